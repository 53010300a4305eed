#pragma once

#include "base/Value.h"
#include "platform/Folder.h"
#include "sandbox/server/Mailbox.h"

#include <memory>
#include <optional>
#include <stdexcept>

namespace zanderly::sandbox {

class Database;

/// Who is logged in: the account, how the client knows it, and which of its villages it plays.
struct Session {
    std::int64_t account = 0;
    /// The account's identity id.
    std::string identity;
    /// The device that logged in.
    std::string device;
    std::string village;
    /// The device met the server for the first time, and got an account of its own.
    bool fresh = false;
};

/// Thrown by a login that would make a new account while the server has made as many as it makes in a while: nothing
/// is made, and the device may try again shortly.
class TooManyNewAccounts : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One of an account's villages as the identity record describes it.
struct VillageState {
    std::string id;
    std::int64_t level = 1;
    std::int64_t lastActionTime = 0;
    std::string registrationDevice;
    std::int64_t registrationTime = 0;
};

/// The players that the local server knows: their accounts, devices and villages, in a database in its folder.
class Accounts {
public:
    /// A player without a saved village gets a copy of the sample one.
    Accounts(platform::Folder folder, std::string villageName, std::string sampleVillage,
             std::function<double()> clock);
    ~Accounts();

    /// Where the database lies in a server's folder.
    static std::filesystem::path databaseFile(const std::filesystem::path& saves);
    /// The steps from an empty file to the schema that this server knows.
    static const std::vector<std::string_view>& schema();
    /// The player state kept of the latest village played from that sample, read from outside the server.
    static std::optional<std::string> storedVillage(const std::filesystem::path& saves, std::string_view sample);

    /// An unknown device gets an account of its own with the secret, unless so many were made lately that it throws
    /// `TooManyNewAccounts`; a known one must give the same secret. Counts a session. A new village is registered on
    /// the device of that name, as the client calls it, or else on the device's id.
    std::optional<Session> logIn(const std::string& device, const std::string& secret,
                                 const std::string& deviceName = {});

    /// The player state. A damaged save is moved aside with a message, and the sample village stands in.
    Value loadVillage(const std::string& village);
    void saveVillage(const std::string& village, std::string_view json);
    /// The player starts again from the sample village at the next login.
    void forgetVillage(const std::string& village);
    /// The name of the sample that the village was made from; empty for a village that does not exist.
    std::string sampleOf(const std::string& village);

    /// The account known by that id, which may be any of its aliases.
    std::optional<std::int64_t> accountOf(std::string_view alias);
    /// The registered account of that e-mail address, which must be written as `normalAddress` gives it.
    std::optional<std::int64_t> accountOfLogin(std::string_view address);
    /// The sample player of that id in the settings.
    std::optional<std::int64_t> accountOfSample(std::string_view id);
    /// The id that the account is known by; empty for an account that does not exist.
    std::string identityOf(std::int64_t account);
    /// All the ids of the account, its own first.
    std::vector<std::string> aliasesOf(std::int64_t account);
    /// Its login, or nothing for a guest.
    std::optional<std::string> loginOf(std::int64_t account);
    /// Its named properties, with the session count that the server keeps.
    Value properties(std::int64_t account);
    void setProperty(std::int64_t account, std::string_view key, const Value& value);
    /// The villages of the account, the one played first, then the latest.
    std::vector<VillageState> villages(std::int64_t account, const std::string& played);
    /// The code that other players invite the account with; made when it is first asked for.
    std::string invitationToken(std::int64_t account);

    /// The account that the device logs in to; nothing for a device that the server does not know.
    std::optional<std::int64_t> accountOfDevice(const std::string& device);

    /// Makes a guest account registered under the address, with a sealed copy of the secret, which the device then
    /// counts as having shown.
    void registerLogin(std::int64_t account, const std::string& address, std::string_view secret,
                       const std::string& device);
    /// A new secret, set by a device that has shown the old one; the account's other devices stay logged in, but must
    /// show the new one before they can change it again.
    void changeSecret(std::int64_t account, std::string_view secret, const std::string& device);
    /// A new secret, set by a mailed code: every device of the account but the one that spent the code is logged out
    /// of it for good, and starts as a guest at its next login.
    void resetSecret(std::int64_t account, std::string_view secret, const std::string& device);
    /// Whether the secret is that of the account. The same work is done for an account that does not exist or has no
    /// secret, so that the time taken tells nothing.
    bool secretMatches(std::optional<std::int64_t> account, std::string_view secret);
    /// The device has shown the account's present secret: it logged in with it, registered it, or set it, also by a
    /// mailed code. It is known to the account from then on, until a reset from elsewhere lets it go.
    void proveSecret(std::int64_t account, const std::string& device);
    /// Whether the device has ever shown the account's secret, and no reset has let it go since.
    bool isKnownDevice(std::int64_t account, const std::string& device);
    /// Whether the device of the account has shown its present secret.
    bool knowsSecret(std::int64_t account, const std::string& device);
    /// Makes the session play that village of its account from the next login on; false for another's village.
    bool chooseVillage(Session& session, const std::string& village);
    /// Whether the session's device may join the account: always where it belongs or is known already, otherwise while
    /// the account, with the devices that would come along, has no more devices than any player has.
    bool hasRoomFor(const Session& session, std::int64_t account);
    /// Moves the session's device to another account. A guest account goes into it whole: its ids, villages, friends
    /// and messages become the account's, so nothing the player did as a guest is lost.
    void join(Session& session, std::int64_t account);

    /// "Name@Example.org " as "name@example.org", with every way of writing the same letters folded to one (fullwidth
    /// letters, composed or decomposed accents, case) and the domain mapped as internationalised domain names are, so
    /// that "ann@bücher.de", "ann@xn--bcher-kva.de" and "ann@bücher。de" are one; nothing if it is no
    /// plausible address or holds a character that shows nothing, such as a zero-width space.
    static std::optional<std::string> normalAddress(std::string_view written);
    /// Whether every character of a normal address is drawn: none is a blank such as the braille blank or a Hangul
    /// filler, which Unicode counts as letters. Addresses registered before holding one still log in.
    static bool showsWhole(std::string_view address);
    /// What a normal address reads as, with each look-alike of a Latin letter taken for that letter, so that two
    /// addresses that a reader cannot tell apart have one skeleton.
    static std::string skeletonOf(std::string_view address);
    /// The registered account whose address reads as this one, its own included.
    std::optional<std::int64_t> accountLookingLike(std::string_view address);

    /// The database, for the routes that keep more of the player than this class does.
    Database& database() { return *_db; }
    double now() const { return _clock(); }
    /// The server's own folder.
    const platform::Folder& folder() const { return _folder; }
    /// The mails that the server sends, in its folder.
    Mailbox& mailbox() { return _mailbox; }

    /// The id that a new device's account is known by: safe in a file name, and gives nothing of the device away.
    static std::string identityOf(const std::string& device);

private:
    void foldStoredLogins();
    void countNewAccount();
    std::int64_t deviceCount(std::int64_t account);
    std::int64_t createAccount(const std::string& device, const std::string& secret, const std::string& deviceName);
    std::string villageToPlay(std::int64_t account, const std::string& deviceName);
    std::string createVillage(std::int64_t account, const std::string& deviceName, const std::string& state);
    void importFiles(std::int64_t account, const std::string& device, const std::string& deviceName);

    platform::Folder _folder;
    std::string _villageName;
    std::string _sampleVillage;
    std::function<double()> _clock;
    std::unique_ptr<Database> _db;
    Mailbox _mailbox;
};

} // namespace zanderly::sandbox
