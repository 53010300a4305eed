#include "sandbox/server/LocalServer.h"

#include "base/Crypto.h"
#include "base/Json.h"
#include "base/Text.h"
#include "sandbox/server/Database.h"
#include "sandbox/server/Inbox.h"
#include "sandbox/server/Payments.h"
#include "sandbox/server/Rankings.h"
#include "sandbox/server/RequestLimits.h"
#include "sandbox/server/Routes.h"
#include "sandbox/server/SampleAccount.h"
#include "sandbox/server/Secrets.h"
#include "sandbox/server/Terminal.h"
#include "sandbox/server/Tutorials.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include <signal.h>
#include <unistd.h>

namespace zanderly::sandbox {
namespace {

using platform::Folder;

constexpr int kBadRequest = 400;
constexpr int kForbidden = 403;
constexpr int kNotFound = 404;
constexpr int kNotImplemented = 501;
constexpr int kUnavailable = 503;
constexpr std::size_t kMostRemembered = 2000;
/// Past this many sessions, the one heard from least lately ends. A game that runs keeps its own fresh with its polls.
constexpr std::size_t kMostSessions = 256;
/// What the record of heard messages may hold of their data, all together.
constexpr std::size_t kMostRememberedBytes = std::size_t{32} << 20;
/// Actions beyond so many different ones are heard uncounted.
constexpr std::size_t kMostCountedActions = 1000;
constexpr std::string_view kDownload = "GET";
/// Runs of a message that may each stop for a secret's work; past them the work is done under the lock, so that a
/// message whose secrets keep changing meanwhile still comes to an end.
constexpr int kMostDeferredRuns = 4;

std::string readSampleVillage(const Folder& package, const Folder& samples, const std::string& name) {
    if (!package.isThere())
        throw std::runtime_error(text::format("There is no game package folder at {}", package.root().string()));
    // The build puts the server's samples beside the package.
    if (!samples.exists("server.json"))
        throw std::runtime_error(text::format(
            "{} has no sample server beside it, in {}: give the package folder of a build, whose samples are built",
            package.root().string(), samples.root().string()));
    const std::string path = text::format("villages/{}.json", name);
    if (name.find_first_of("/.") != std::string::npos || !samples.exists(path))
        throw std::runtime_error(
            text::format("There is no village \"{}\"; the samples are {}", name,
                         text::replaceAll(text::join(samples.list("villages"), ", "), ".json", "")));
    return samples.readText(path);
}

} // namespace

std::string LocalServer::Reply::wholeBody() const {
    return file.empty() ? body
                        : std::string(asText(
                              Folder(file.parent_path(), Folder::Access::ReadOnly).read(file.filename().string())));
}

LocalServer::LocalServer(ServerOptions options)
    : _options(std::move(options)), _key(_options.saves), _package(_options.package, Folder::Access::ReadOnly),
      _samples((_options.package / ".." / "server").lexically_normal(), Folder::Access::ReadOnly),
      _accounts(Folder(_options.saves), _options.village,
                Tutorials::startingVillage(readSampleVillage(_package, _samples, _options.village),
                                           _options.finishedTutorial
                                               ? json::decode(_samples.readText("server.json"))["finished_tutorial"]
                                               : Value()),
                _options.clock),
      _settings(json::decode(_samples.readText("server.json"))),
      _dailyChains(Folder(_options.saves), _accounts.database(), _settings, nullptr, &_mishaps) {
    _accounts.database().transaction([this] {
        keepSamplePlayers(_accounts, _settings);
        keepSampleAccount(_accounts, _settings);
        // The games that promised credits have ended: what they held and no snapshot kept waits again.
        Ledger(_accounts.database()).forgetPromises();
    });
    // An order whose process ended before its chain was written. Its chain stays recorded on the order, so a server
    // that cannot write it now starts anyway and tries again with the next purchase or start.
    try {
        withStorage([this] {
            startPaidChains(_accounts, _dailyChains);
            return Reply{};
        });
    } catch (const std::exception& error) {
        std::cerr << "A bought daily chain could not be started yet (" << error.what() << "); it starts later.\n";
    }
    checkLedger();
    if (!_options.storeKey.empty()) {
        if (!_settings["store"].isRecord())
            _settings.set("store", Value::record());
        _settings["store"].set("public_key", crypto::toBase64(_options.storeKey));
        _settings["store"].set("app_id", _options.appId);
    }
}

void LocalServer::checkLedger() {
    std::vector<std::string> found;
    try {
        found = Ledger(_accounts.database()).disagreements();
    } catch (const DatabaseError& error) {
        found.emplace_back(error.what());
    }
    if (found.empty())
        return;
    constexpr std::size_t kMostTold = 3;
    if (found.size() > kMostTold) {
        const std::size_t more = found.size() - kMostTold;
        found.resize(kMostTold);
        found.push_back(text::format("and {} more", more));
    }
    std::cerr << text::format("The server's records {} and the villages' snapshots disagree: {}. What the records say "
                              "was paid is kept, and nothing is paid twice.\n",
                              Accounts::databaseFile(_options.saves).string(), text::join(found, "; "));
    _mishaps.push_back(ChainsMishap::RecordsDisagree);
}

void LocalServer::setBaseUrl(std::string url) {
    const std::lock_guard lock(_mutex);
    _baseUrl = std::move(url);
}

LocalServer::Reply LocalServer::post(std::string_view body) {
    // A message outside a session costs a look at its envelope, and the rest of it is decoded outside the lock.
    const std::optional<Envelope> envelope = readEnvelope(body);
    if (!envelope)
        return {.status = kBadRequest};
    if (envelope->action != "login" && !inSession(envelope->sid))
        return {.status = kForbidden};
    Value message;
    try {
        message = json::decode(body);
    } catch (const DecodeError&) {
        return {.status = kBadRequest};
    }
    Reply reply;
    {
        std::unique_lock lock(_mutex);
        const std::optional<Fault> fault = takeFault(message["action"].textOr());
        if (fault) {
            _crashing = fault->crash;
            _crashingAfterCommit = fault->crashAfterCommit;
        }
        reply = withFault(fault, [&] {
            return withStorage([&] {
                keepUnsaved();
                return answerMessage(message, lock);
            });
        });
    }
    // Outside the lock, so that nobody's message waits while old mails go.
    _accounts.mailbox().prune();
    return reply;
}

void LocalServer::withSecrets(std::unique_lock<std::mutex>& lock, const std::function<void()>& work) {
    secrets::Deferral deferral;
    for (int run = 1;; ++run) {
        if (run == kMostDeferredRuns)
            deferral.stop();
        try {
            work();
            return;
        } catch (const secrets::WorkNeeded&) { // NOLINT(bugprone-empty-catch): the hash it needs is worked out below
            // What the run wrote has been undone with its transaction.
        }
        lock.unlock();
        deferral.workOut();
        lock.lock();
    }
}

void LocalServer::writeHeld(const HeldFiles& files) {
    for (const auto& [path, text] : files) {
        try {
            _accounts.folder().writeText(path, text);
        } catch (const platform::FileError& error) {
            const std::filesystem::path file = _accounts.folder().nativePath(path);
            std::error_code unknown;
            const std::filesystem::space_info space = std::filesystem::space(_accounts.folder().root(), unknown);
            throw DatabaseError(error.what(),
                                !unknown && space.available < kLeastRoom ? StorageFault::Full : StorageFault::Unknown,
                                file);
        }
    }
}

void LocalServer::writeHeldOrKeep(const HeldFiles& files) {
    try {
        writeHeld(files);
    } catch (const DatabaseError& error) {
        // The records hold what the message did, and its files follow them: they are written before anything else is
        // answered, and until then play is not saved.
        _unsaved = [this, files] { writeHeld(files); };
        tellOfStorage(error);
    }
}

LocalServer::Reply LocalServer::withStorage(const std::function<Reply()>& answer) {
    try {
        Reply reply = answer();
        // Told once while anything waits to be written.
        _storageFailing = _storageFailing && _unsaved != nullptr;
        tellIfWrittenBack();
        return reply;
    } catch (const DatabaseError& error) {
        tellOfStorage(error);
        // The client offers to try again; by then there may be room.
        return {.status = kUnavailable};
    }
}

void LocalServer::tellOfStorage(const DatabaseError& error) {
    if (std::exchange(_storageFailing, true))
        return;
    const std::filesystem::path database = _options.saves / "server.db";
    const bool elsewhere = !error.file().empty() && error.file() != database;
    const std::string file = (elsewhere ? error.file() : database).string();
    std::cerr << (error.full() ? text::format("The disk of the server's {} {} is full. The game keeps what is "
                                              "played and tries again when asked; free some space before quitting.\n",
                                              elsewhere ? "file" : "database", file)
                               : text::format("{} ({}). The game tries again when asked.\n", error.what(), file));
}

void LocalServer::tellIfWrittenBack() {
    if (!_accounts.database().takeWrittenBack())
        return;
    _writtenBack = true;
    std::cerr << text::format("The server's database {} was removed while the game ran. The game has written it back "
                              "from what it held, and plays on.\n",
                              (_options.saves / "server.db").string());
}

bool LocalServer::takeWrittenBack() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_writtenBack, false);
}

void LocalServer::keepUnsaved() {
    if (const auto unsaved = std::exchange(_unsaved, nullptr))
        keepOrHold(unsaved);
}

void LocalServer::keepOrHold(const std::function<void()>& save) {
    try {
        save();
    } catch (const DatabaseError&) {
        // Played, but not kept: the next message tries again, and fails until it can.
        _unsaved = save;
        throw;
    }
}

bool LocalServer::inSession(std::string_view sid) {
    const std::lock_guard lock(_mutex);
    return liveSession(sid) != nullptr;
}

LocalServer::Reply LocalServer::get(std::string_view path) {
    // Only what lies in the folders below is served, whatever steps a path takes.
    for (const std::string& segment : text::split(path, "/"))
        if (segment.empty() || segment == "." || segment == ".." ||
            segment.find_first_of(std::string_view("\\\0", 2)) != std::string::npos)
            return {.status = kNotFound};
    std::optional<Fault> fault;
    {
        const std::lock_guard lock(_mutex);
        remember(std::string(kDownload), std::string(path));
        fault = takeFault(path);
    }
    // Files are read outside the lock: the largest takes long enough to hold up every message.
    return withFault(fault, [&] { return serveFile(path); });
}

std::optional<LocalServer::Fault> LocalServer::takeFault(std::string_view name) {
    const auto fault = std::ranges::find_if(
        _faults, [name](const Fault& each) { return each.times > 0 && name.ends_with(each.target); });
    if (fault == _faults.end())
        return std::nullopt;
    --fault->times;
    return *fault;
}

LocalServer::Reply LocalServer::withFault(const std::optional<Fault>& fault, const std::function<Reply()>& answer) {
    if (!fault)
        return answer();
    Reply reply = fault->drop ? Reply{.status = kUnavailable} : answer();
    if (fault->corrupt) {
        reply.body = reply.wholeBody();
        reply.file.clear();
        reply.body.resize(reply.body.size() / 2);
    }
    reply.delay = fault->delay;
    return reply;
}

LocalServer::Reply LocalServer::answerMessage(const Value& message, std::unique_lock<std::mutex>& lock) {
    const std::string action = message["action"].textOr();
    if (action == "login")
        return logIn(message, lock);
    const Value sid = message["sid"];
    Live* const live = sid.isText() ? liveSession(sid.text()) : nullptr;
    if (live == nullptr)
        return {.status = kForbidden};

    ++_requestCount;
    live->latestRequest = _requestCount;
    live->heardAt = ++_heardCount;
    if (action == "long_poll")
        return {.heldPoll = _requestCount};
    remember(action, json::encode(message["data"]), message["type"].textOr());
    if (!knows(message["type"].textOr(), action))
        return refuseUnknown(message["type"].textOr(), action);
    Reply reply;
    withSecrets(lock, [&] {
        // Each run starts afresh from what the lock holds now: the session may have ended, or its account changed,
        // while the lock was let go.
        Live* const current = liveSession(sid.text());
        if (current == nullptr) {
            reply = {.status = kForbidden};
            return;
        }
        Session session = current->session;
        Exchange exchange{message["data"].clone(), session, _accounts, _samples, _settings, _baseUrl, _accounts.now()};
        exchange.waitingSteps = current->waitingSteps;
        // A request changes the player's records as a whole or not at all.
        try {
            _accounts.database().transaction([&] {
                route(message["type"].textOr(), action, exchange);
                if (std::exchange(_crashing, false))
                    ::kill(::getpid(), SIGKILL);
            });
        } catch (const Refusal&) {
            _mishaps.insert(_mishaps.end(), exchange.mishaps.begin(), exchange.mishaps.end());
            reply = {.status = kBadRequest};
            return;
        } catch (const Unavailable& busy) {
            _mishaps.insert(_mishaps.end(), exchange.mishaps.begin(), exchange.mishaps.end());
            if (_toldUnavailable.insert(busy.what()).second)
                std::cerr << busy.what() << '\n';
            reply = {.status = kUnavailable};
            return;
        }
        // A damaged file was set aside whether or not the message's records were kept.
        _mishaps.insert(_mishaps.end(), exchange.mishaps.begin(), exchange.mishaps.end());
        if (std::exchange(_crashingAfterCommit, false))
            ::kill(::getpid(), SIGKILL);
        writeHeldOrKeep(exchange.heldFiles);
        if (action == "purchased")
            startPaidChains(_accounts, _dailyChains);
        // What waited for a snapshot of another village is not this one's (a guard: no message moves a session to
        // another village yet).
        if (session.village != current->session.village)
            current->waitingSteps = Value();
        current->session = std::move(session);
        current->stateDeleted = current->stateDeleted || exchange.stateDeleted;
        reply = {.body = exchange.lines + std::exchange(current->pushes, {})};
    });
    return reply;
}

LocalServer::Reply LocalServer::logIn(const Value& message, std::unique_lock<std::mutex>& lock) {
    const std::string device = message["id"].textOr();
    std::optional<Session> session;
    HeldFiles held;
    try {
        withSecrets(lock, [&] {
            held.clear();
            _accounts.database().transaction([&] {
                session = _accounts.logIn(device, message["data"]["secret"].textOr(),
                                          message["data"]["device_name"].textOr());
                if (session && session->fresh)
                    welcomeWithInvitations(_accounts, _settings, session->account, _accounts.now());
                if (session && session->fresh && _options.history) {
                    welcomeWithAcceptances(_accounts, _settings, _options.village, session->account, _accounts.now());
                    DailyChains(Folder(_options.saves), _accounts.database(), _settings, &held, nullptr,
                                _accounts.now())
                        .welcome(_accounts, session->village);
                }
            });
        });
    } catch (const TooManyNewAccounts&) {
        if (!std::exchange(_newAccountsRefused, true))
            std::cerr << "The local server makes no more new accounts for a minute: a program is making them by the "
                         "dozen. Devices that have played here before play on.\n";
        // As for a server that is briefly away: the client offers to try again.
        return {.status = kUnavailable};
    }
    if (session && session->fresh)
        _newAccountsRefused = false;
    writeHeldOrKeep(held);
    if (!session)
        return {.body = replyLine("invalid_authentication", Value::record())};

    ++_requestCount;
    remember("login", json::encode(device));
    const std::string id = crypto::toHex(crypto::strongRandom(16));
    const Value inited = Value::record({{"session_id", id}, {"identity_id", session->identity}});
    openSession(std::move(*session), id);
    return {.body = replyLine("session_inited", inited) +
                    replyLine("set_time", Value::record({{"timestamp", std::floor(_accounts.now())}})) +
                    storeKeyLine(device, _settings)};
}

/// A device plays in one session at a time: its new login ends the one before, and takes over what still waited to be
/// pushed to it.
void LocalServer::openSession(Session session, const std::string& id) {
    std::string pushes = std::exchange(_unaddressedPushes, {});
    std::erase_if(_sessions, [&](const auto& each) {
        const bool same = each.second.session.device == session.device;
        if (same)
            pushes += each.second.pushes;
        return same;
    });
    if (_sessions.size() >= kMostSessions)
        _sessions.erase(std::ranges::min_element(_sessions, {}, [](const auto& each) { return each.second.heardAt; }));
    _sessions.emplace(id, Live{.session = std::move(session), .pushes = std::move(pushes), .heardAt = ++_heardCount});
    _latestSession = id;
}

LocalServer::Live* LocalServer::liveSession(std::string_view id) {
    const auto found = _sessions.find(id);
    if (found == _sessions.end())
        return nullptr;
    // A password reset elsewhere may have let the device go.
    if (_accounts.accountOfDevice(found->second.session.device) != found->second.session.account) {
        _sessions.erase(found);
        return nullptr;
    }
    return &found->second;
}

LocalServer::Reply LocalServer::serveFile(std::string_view path) const {
    constexpr std::string_view kDigestEnding = ".md5";
    if (path.starts_with("content/")) {
        const bool wantsDigest = path.ends_with(kDigestEnding);
        path.remove_suffix(wantsDigest ? kDigestEnding.size() : 0);
        if (_package.exists(path))
            return wantsDigest ? Reply{.body = crypto::md5Hex(_package.read(path))}
                               : Reply{.file = _package.nativePath(path)};
    } else if (path.starts_with("web/") && _package.exists(path)) {
        // The pictures that stand in for the web's, such as the social network's people.
        return {.file = _package.nativePath(path)};
    } else if (path.starts_with("assets/")) {
        // Every platform and version gets the same packs.
        const std::string file = "assets" + std::string(path.substr(path.rfind('/')));
        if (_samples.exists(file))
            return {.file = _samples.nativePath(file)};
    }
    return {.status = kNotFound};
}

std::optional<std::string> LocalServer::answerPoll(std::uint64_t poll) {
    const std::lock_guard lock(_mutex);
    // The client abandons a poll whenever it sends something else, so pushes must not go to one that is not the latest
    // of its session.
    const auto polling =
        std::ranges::find_if(_sessions, [poll](const auto& each) { return each.second.latestRequest == poll; });
    if (polling == _sessions.end())
        return "";
    Live& live = polling->second;
    live.heardAt = ++_heardCount;
    return live.pushes.empty() ? std::nullopt : std::optional(std::exchange(live.pushes, {}));
}

std::uint64_t LocalServer::requestCount() const {
    const std::lock_guard lock(_mutex);
    return _requestCount;
}

bool LocalServer::stepsWait(std::string_view session) {
    const std::lock_guard lock(_mutex);
    // Asked every frame: the session's record first, the device behind it only once steps wait. A snapshot held for
    // want of room takes what waits when it is kept, and is tried again at the usual pace.
    const auto found = _sessions.find(session);
    if (found == _sessions.end() || _unsaved || found->second.stateDeleted || !found->second.waitingSteps.isRecord() ||
        found->second.waitingSteps.empty())
        return false;
    return liveSession(session) != nullptr;
}

void LocalServer::saveVillage(std::string_view session, std::string_view json, const HeldCredits& held) {
    const std::lock_guard lock(_mutex);
    withStorage([&] {
        keepOrHold([this, session = std::string(session), json = std::string(json), held] {
            storeVillage(session, json, held);
        });
        return Reply{};
    });
}

void LocalServer::promiseCredit(const std::string& order) {
    const std::lock_guard lock(_mutex);
    withStorage([&] {
        _accounts.database().transaction([&] { Ledger(_accounts.database()).promise(order); });
        return Reply{};
    });
}

void LocalServer::saveVillage(std::string_view json) {
    saveVillage(latestSession(), json);
}

void LocalServer::saveOwnState(std::string_view session, std::string_view json, const HeldCredits& held) {
    const std::lock_guard lock(_mutex);
    withStorage([&] {
        keepOrHold([this, session = std::string(session), json = std::string(json), held] {
            storeOwnState(session, json, held);
        });
        return Reply{};
    });
}

void LocalServer::storeVillage(std::string_view session, std::string_view json, const HeldCredits& held) {
    Live* const live = liveSession(session);
    if (live == nullptr || live->stateDeleted)
        return;
    Value alerts;
    // The snapshot and what it holds of the ledger are kept together, or neither is.
    _accounts.database().transaction([&] {
        alerts = Value();
        const Value stored = _accounts.loadVillage(live->session.village);
        const Value village =
            Tutorials::merge(stored,
                             Rankings::merge(_accounts, stored, json::decode(json), live->session.device,
                                             live->session.village, _settings, _options.clock(), alerts),
                             live->waitingSteps);
        Tutorials::keepWaiting(village, Tutorials::counts(held.steps));
        _accounts.saveVillage(live->session.village, json::encode(village));
        Ledger(_accounts.database()).keep(live->session.village, held, village["alerts"]);
        // After what the snapshot claimed, so that the tree shows no day twice.
        if (alerts.isRecord())
            alerts = _dailyChains.treeWith(live->session.village, alerts);
    });
    live->waitingSteps = Value::record();
    if (alerts.isRecord())
        live->pushes += replyLine("alerts_update", alerts);
    ++_saveCount;
}

void LocalServer::storeOwnState(std::string_view session, std::string_view json, const HeldCredits& held) {
    Live* const live = liveSession(session);
    if (live == nullptr || live->stateDeleted)
        return;
    _accounts.database().transaction([&] {
        const Value stored = _accounts.loadVillage(live->session.village);
        if (!stored.isRecord())
            return;
        for (const auto [field, value] : json::decode(json).fields())
            stored.set(field, value);
        Tutorials::keepWaiting(stored, live->waitingSteps);
        Tutorials::keepWaiting(stored, Tutorials::counts(held.steps));
        _accounts.saveVillage(live->session.village, json::encode(stored));
        // The village's alerts are not in it: only the orders are told.
        Ledger(_accounts.database()).keep(live->session.village, {.orders = held.orders}, stored["alerts"]);
    });
    live->waitingSteps = Value::record();
    ++_saveCount;
}

std::uint64_t LocalServer::saveCount() const {
    const std::lock_guard lock(_mutex);
    return _saveCount;
}

std::vector<ChainsMishap> LocalServer::takeMishaps() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_mishaps, {});
}

bool LocalServer::storeUnsaved() {
    const std::lock_guard lock(_mutex);
    withStorage([this] {
        keepUnsaved();
        return Reply{};
    });
    return _unsaved == nullptr;
}

Value LocalServer::village() {
    const std::lock_guard lock(_mutex);
    const Live* const live = liveSession(_latestSession);
    return live != nullptr ? _accounts.loadVillage(live->session.village) : Value();
}

std::string LocalServer::latestSession() const {
    const std::lock_guard lock(_mutex);
    return _latestSession;
}

void LocalServer::push(std::string_view action, const Value& data) {
    const std::lock_guard lock(_mutex);
    Live* const live = liveSession(_latestSession);
    (live != nullptr ? live->pushes : _unaddressedPushes) += replyLine(action, data);
}

void LocalServer::interfere(Fault fault) {
    const std::lock_guard lock(_mutex);
    _faults.push_back(std::move(fault));
}

void LocalServer::setContentRevision(int revision) {
    const std::lock_guard lock(_mutex);
    _settings.set("revision", revision);
}

void LocalServer::startDailyChain(const Value& id) {
    const std::lock_guard lock(_mutex);
    if (const Live* const live = liveSession(_latestSession))
        _dailyChains.start(live->session.village, id);
}

Value LocalServer::setting(std::string_view name) const {
    const std::lock_guard lock(_mutex);
    return _settings[name].clone();
}

void LocalServer::setDailyQuestlineWindow(double seconds) {
    const std::lock_guard lock(_mutex);
    Value daily = _settings["daily_questlines"];
    if (!daily.isRecord()) {
        daily = Value::record();
        _settings.set("daily_questlines", daily);
    }
    daily.set("window", seconds);
}

void LocalServer::remember(std::string action, std::string data, std::string type) {
    if (_heardCounts.size() < kMostCountedActions || _heardCounts.contains(action))
        ++_heardCounts[action];
    _heardBytes += action.size() + data.size() + type.size();
    _heard.push_back({std::move(action), std::move(data), std::move(type)});
    while (_heard.size() > kMostRemembered || _heardBytes > kMostRememberedBytes) {
        _heardBytes -= _heard.front().action.size() + _heard.front().data.size() + _heard.front().type.size();
        _heard.pop_front();
    }
}

std::vector<Value> LocalServer::heard(std::string_view action) const {
    const std::lock_guard lock(_mutex);
    std::vector<Value> messages;
    for (const Heard& message : _heard)
        if (message.action == action || message.type + "/" + message.action == action)
            messages.push_back(json::decode(message.data));
    return messages;
}

LocalServer::Reply LocalServer::refuseUnknown(std::string_view type, std::string_view action) {
    std::string name = text::format("{}/{}", type, action);
    if (_unknown.size() < kMostCountedActions && _unknown.insert(name).second)
        std::cerr << text::format("The local server knows no message {}, and answers it {}.\n", forTerminal(name),
                                  kNotImplemented);
    return {.status = kNotImplemented, .body = "No such message: " + name};
}

std::vector<std::string> LocalServer::takeUnknownMessages() {
    const std::lock_guard lock(_mutex);
    std::vector<std::string> names(_unknown.begin(), _unknown.end());
    _unknown.clear();
    return names;
}

std::map<std::string, int> LocalServer::heardCounts() const {
    const std::lock_guard lock(_mutex);
    return _heardCounts;
}

Value LocalServer::last(std::string_view action) const {
    const std::vector<Value> messages = heard(action);
    return messages.empty() ? Value() : messages.back();
}

std::vector<std::string> LocalServer::mails() const {
    const std::lock_guard lock(_mutex);
    const Folder saves(_options.saves);
    std::vector<std::string> mails;
    for (const std::string& name : saves.list("mail"))
        mails.push_back(saves.readText("mail/" + name));
    return mails;
}

int LocalServer::downloads(std::string_view pathEnd) const {
    const std::lock_guard lock(_mutex);
    return static_cast<int>(std::ranges::count_if(_heard, [pathEnd](const Heard& request) {
        return request.action == kDownload && request.data.ends_with(pathEnd);
    }));
}

} // namespace zanderly::sandbox
