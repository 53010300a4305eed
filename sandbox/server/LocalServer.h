#pragma once

#include "base/Bytes.h"
#include "platform/AppDescriptor.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/DailyChains.h"
#include "sandbox/server/Ledger.h"
#include "sandbox/server/ServerKey.h"

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>

namespace zanderly::sandbox {

class DatabaseError;

/// Where the local server finds its files and keeps its players.
struct ServerOptions {
    /// The built package. The packer's files for the server lie beside it, in "server".
    std::filesystem::path package;
    std::filesystem::path saves;
    std::string village = "starter";
    /// Seconds since 1970.
    std::function<double()> clock;
    /// The public key of the store whose receipts the server accepts, in its DER form; none if empty.
    Bytes storeKey{};
    /// The application that the store's key is sealed for, as the clients know themselves; a server of its own has no
    /// runtime to ask.
    std::string appId = platform::AppDescriptor{}.id;
    /// Starts the village as a player who has been through the tutorial, as the samples say such a player stands.
    bool finishedTutorial = false;
    /// Gives a new player of a sample village the past that the settings tell of it: the players who have accepted its
    /// invitations, and a day of the calendar waiting at the first start.
    bool history = true;
};

/// Stands in for the game, content and asset servers. It does not replay the rules: it keeps what the client's
/// snapshots say. It knows nothing of sockets, and any thread may call it: only text goes in and out.
///
/// Each login opens a session of its own, which lasts until the same device logs in again or its account lets the
/// device go; other devices' logins leave it alone. A snapshot names its session and reaches only that session's
/// village. What a test does without naming a session is done for the latest login.
class LocalServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        /// For a long poll, which is answered by `answerPoll`.
        std::optional<std::uint64_t> heldPoll;
        std::chrono::milliseconds delay{};
        /// A file to send as the body, read as it is sent: read whole, a large one would be held in memory once for
        /// each reader.
        std::filesystem::path file{};

        /// The body, or the file's bytes if there is a file.
        std::string wholeBody() const;
    };

    /// What a test can do to a request.
    struct Fault {
        /// A message's action, or the end of a file's path.
        std::string target;
        int times = 1;
        /// Refuses it, unheard.
        bool drop = false;
        bool corrupt = false;
        std::chrono::milliseconds delay{};
        /// Ends the server's process inside the request's transaction, as a kill at the worst moment would.
        bool crash = false;
        /// Ends it once the request's transaction has committed, before the files that it holds are written.
        bool crashAfterCommit = false;
    };

    /// Throws, with a line fit for the player, if the samples or the village are missing.
    explicit LocalServer(ServerOptions options);

    /// The address under which the server is reached, ending in "/".
    void setBaseUrl(std::string url);
    /// What every request over the network must carry, kept in the storage folder from the server's first start.
    const ServerKey& key() const { return _key; }

    Reply post(std::string_view body);
    /// The path has no leading "/".
    Reply get(std::string_view path);
    /// The body for a held poll, once there is something to push or a later request has taken its place.
    std::optional<std::string> answerPoll(std::uint64_t poll);

    /// Grows with every message that is heard.
    std::uint64_t requestCount() const;
    /// Whether steps of the tutorial that the session reported wait for its village's next snapshot.
    bool stepsWait(std::string_view session);
    /// Stores a player state for the village that the session plays, with what it holds of the credits granted, in one
    /// transaction; nothing for a session that has ended.
    void saveVillage(std::string_view session, std::string_view json, const HeldCredits& held = {});
    /// For the latest login.
    void saveVillage(std::string_view json);
    /// The game in this process holds the order's credit, and gives it once its village stands again: a request for
    /// the state meanwhile does not credit it a second time.
    void promiseCredit(const std::string& order);
    /// Stores some fields of a player state over those of the stored one, as while the player is away in another's
    /// village and only what the player owns can be told.
    void saveOwnState(std::string_view session, std::string_view json, const HeldCredits& held = {});
    /// The player state stored for the latest login; undefined before anyone has logged in.
    Value village();
    /// The id of the latest login's session; empty before anyone has logged in.
    std::string latestSession() const;
    /// Grows with every player state stored. Two saves can leave a file that looks the same to the system.
    std::uint64_t saveCount() const;
    /// Tries again to store what was played but could not be stored, as while the disk was full; answers whether all is
    /// stored now.
    bool storeUnsaved();
    /// Whether the server's files had been removed during play and were written back since the last call, so that
    /// the game in the same process writes its own again and tells the player.
    bool takeWrittenBack();
    /// The folder of the server's own files.
    const std::filesystem::path& saves() const { return _options.saves; }
    /// What the damaged files of the server came to since the last call, for the player of a game in the same process
    /// to see.
    std::vector<ChainsMishap> takeMishaps();

    /// Sends an action to the latest login, with its held poll, or else with its next reply; before any login, to the
    /// first.
    void push(std::string_view action, const Value& data);
    void interfere(Fault fault);
    /// Changes what the content is announced as, so that the packaged copy is not taken for it.
    void setContentRevision(int revision);
    /// Starts a daily reward chain for the latest login, as a purchase of its pack does, but with its first step
    /// due at the player's next start rather than in the purchase's answer.
    void startDailyChain(const Value& id);
    /// The settings' record of that name; undefined if there is none.
    Value setting(std::string_view name) const;
    /// How long each daily questline that the server hands out runs, in seconds.
    void setDailyQuestlineWindow(double seconds);

    /// The data of the latest messages with that action, oldest first. "type/action" names one family's action alone.
    std::vector<Value> heard(std::string_view action) const;
    /// Undefined if there was none.
    Value last(std::string_view action) const;
    /// How often each action has been heard.
    std::map<std::string, int> heardCounts() const;
    /// The messages that the server knew nothing of since the last call, each named once as "type/action". It answers
    /// them with an error, so that whoever sent one learns of the mistake rather than waiting for an answer.
    std::vector<std::string> takeUnknownMessages();
    /// The mails that the server has sent, oldest first.
    std::vector<std::string> mails() const;
    /// How often a file whose path ends so was asked for.
    int downloads(std::string_view pathEnd) const;

private:
    struct Heard {
        std::string action;
        std::string data;
        /// The message's family, if it has one.
        std::string type{};
    };

    /// One login's session.
    struct Live {
        Session session;
        /// Set when the player's state is deleted: the client still runs the old village until it logs in again.
        bool stateDeleted = false;
        /// What waits for the session's held poll or next reply.
        std::string pushes{};
        /// The number of the session's latest request, which names its held poll.
        std::uint64_t latestRequest = 0;
        /// When it was last heard from, in requests and polls of any session.
        std::uint64_t heardAt = 0;
        /// The tutorial's counts heard since the village's last snapshot, kept with the next one; undefined until the
        /// game has first snapshotted the village (as a server that serves another game's client never is).
        Value waitingSteps{};
    };

    bool inSession(std::string_view sid);
    /// The first fault that waits for a request of that name, which it spends.
    std::optional<Fault> takeFault(std::string_view name);
    static Reply withFault(const std::optional<Fault>& fault, const std::function<Reply()>& answer);
    /// Runs the work, which the lock holds, again from its start each time that it needs a secret sealed or matched:
    /// the lock is let go while that is worked out, since it takes long.
    static void withSecrets(std::unique_lock<std::mutex>& lock, const std::function<void()>& work);
    void writeHeld(const HeldFiles& files);
    /// Writes a committed message's files, or holds them as unsaved play when they cannot be written yet.
    void writeHeldOrKeep(const HeldFiles& files);
    /// Turns a failure of the database into a refusal that the client offers to try again, told once on the terminal.
    Reply withStorage(const std::function<Reply()>& answer);
    void tellOfStorage(const DatabaseError& error);
    /// A player state that could not be stored is stored before anything else is answered.
    void keepUnsaved();
    void tellIfWrittenBack();
    void keepOrHold(const std::function<void()>& save);
    void storeVillage(std::string_view session, std::string_view json, const HeldCredits& held);
    void storeOwnState(std::string_view session, std::string_view json, const HeldCredits& held);
    /// Says on the terminal, and to the player, where the ledger and the snapshots disagree.
    void checkLedger();
    Reply answerMessage(const Value& message, std::unique_lock<std::mutex>& lock);
    Reply logIn(const Value& message, std::unique_lock<std::mutex>& lock);
    void openSession(Session session, const std::string& id);
    /// The session of that id while its device still belongs to its account; an ended one is forgotten.
    Live* liveSession(std::string_view id);
    Reply serveFile(std::string_view path) const;
    void remember(std::string action, std::string data, std::string type = {});
    /// Tells the terminal of each message once, until a test takes them.
    Reply refuseUnknown(std::string_view type, std::string_view action);

    mutable std::mutex _mutex;
    ServerOptions _options;
    const ServerKey _key;
    platform::Folder _package;
    platform::Folder _samples;
    Accounts _accounts;
    Value _settings;
    DailyChains _dailyChains;
    std::string _baseUrl;

    std::map<std::string, Live, std::less<>> _sessions;
    std::string _latestSession;
    /// Pushed before anyone logged in, for the first login.
    std::string _unaddressedPushes;
    /// Grows with each request and poll that a session makes, to tell which session was heard from least lately.
    std::uint64_t _heardCount = 0;
    std::uint64_t _requestCount = 0;
    std::uint64_t _saveCount = 0;
    std::vector<Fault> _faults;
    bool _crashing = false;
    bool _crashingAfterCommit = false;
    std::function<void()> _unsaved;
    bool _writtenBack = false;
    std::vector<ChainsMishap> _mishaps;
    bool _storageFailing = false;
    /// Told on the terminal once a flood of new devices is refused, and again after a new account is made.
    bool _newAccountsRefused = false;
    /// What the server has said on its terminal of the messages it cannot answer for now, each said once.
    std::set<std::string, std::less<>> _toldUnavailable;
    std::deque<Heard> _heard;
    /// Of the heard messages' texts.
    std::size_t _heardBytes = 0;
    std::map<std::string, int> _heardCounts;
    /// The messages not known since a test last took them.
    std::set<std::string, std::less<>> _unknown;
};

} // namespace zanderly::sandbox
