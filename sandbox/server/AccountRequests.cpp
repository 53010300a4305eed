#include "base/Text.h"
#include "sandbox/server/Database.h"
#include "sandbox/server/Guesses.h"
#include "sandbox/server/Identities.h"
#include "sandbox/server/Routes.h"
#include "sandbox/server/Secrets.h"
#include "sandbox/server/Terminal.h"
#include "sandbox/server/Tokens.h"
#include "shell/BuildConfig.h"

#include <cmath>
#include <functional>
#include <iostream>

namespace zanderly::sandbox {
namespace {

/// The answers to the account requests, which end each request.
namespace Status {
constexpr std::string_view kEmailAvailable = "email_available";
constexpr std::string_view kEmailUnavailable = "email_unavailable";
constexpr std::string_view kRegistrationTokenSent = "registration_token_sent";
constexpr std::string_view kAlreadyRegistered = "already_registered";
constexpr std::string_view kEmailCollision = "email_collision";
constexpr std::string_view kResetTokenSent = "reset_token_sent";
constexpr std::string_view kRegistered = "register_successfull";
constexpr std::string_view kEmailAlreadyRegistered = "email_already_registered";
constexpr std::string_view kInvalidToken = "invalid_token";
constexpr std::string_view kLoggedIn = "login_successfull";
constexpr std::string_view kInvalidSecret = "invalid_secret";
constexpr std::string_view kLoginCollision = "login_collision";
constexpr std::string_view kUnknownSocial = "unknown_social";
constexpr std::string_view kInvalidLogin = "invalid_login";
constexpr std::string_view kSecretReset = "secret_reset_successful";
constexpr std::string_view kSecretChangeFailed = "secret_change_failed";
constexpr std::string_view kSecretChangeFailedNoLogin = "secret_change_failed_no_login";
constexpr std::string_view kNoLogin = "verification_failed_no_login";
constexpr std::string_view kResetTokenInvalid = "reset_token_invalid";
} // namespace Status

constexpr std::string_view kRegistrationReply = "registration";
constexpr std::string_view kLoginReply = "login_with";
constexpr std::string_view kRegisterPurpose = "register";
constexpr std::string_view kResetPurpose = "secret_reset";
/// Confirms that the player wants a network account that belongs to another player, for this session alone.
constexpr std::string_view kTakeOverPurpose = "sns_take_over";
constexpr double kRegisterTokenLife = 24 * 3600;
constexpr double kResetTokenLife = 3600;
constexpr double kTakeOverLife = 600;
/// How long an address gets no further mail of a purpose after one, whoever asks, and how many it gets in a while: a
/// request in between is answered as mailed, and rightly, since the codes already mailed serve that device too.
constexpr double kMailPause = 60;
constexpr double kMailWindow = 3600;
constexpr int kMostMailsInWindow = 3;
/// A player asks for a code or two, for an address or two: a device gets no more mails than this in the window,
/// whatever addresses it names.
constexpr std::int64_t kMostMailsToDevice = 5;
/// The mails that the server writes for every device together, in a minute and in the window: far more than the
/// players of one machine ask for, and few enough that the mail folder stays small whatever a program asks.
constexpr std::int64_t kMostMailsInMinute = 20;
constexpr std::int64_t kMostServerMailsInWindow = 100;
constexpr std::size_t kSecretLength = 32;
/// Addresses are at most 254 bytes; a path names the storage folder, which may be deep.
constexpr std::size_t kLongestAddressShown = 254;
constexpr std::size_t kLongestPathShown = 1024;

std::int64_t wholeSeconds(double seconds) {
    return static_cast<std::int64_t>(std::floor(seconds));
}

void answer(Exchange& exchange, std::string_view action, std::string_view status, Value more = Value::record()) {
    more.set("status", status);
    exchange.reply(action, more);
}

/// The digest that the client sends in place of a password: 32 lower-case hexadecimal digits.
bool isSecret(const Value& secret) {
    return secret.isText() && secret.text().size() == kSecretLength &&
           secret.text().find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::optional<std::string> addressOf(const Exchange& exchange) {
    return exchange.data["email"].isText() ? Accounts::normalAddress(exchange.data["email"].textOr()) : std::nullopt;
}

bool isRegistered(Exchange& exchange) {
    return exchange.accounts.loginOf(exchange.session.account).has_value();
}

Tokens tokensOf(Exchange& exchange) {
    return {exchange.accounts.database(), exchange.now};
}

/// What a guess of a password answers for: the device that makes it, and the address it is about, if any. A device
/// known to the address's account is judged by its own misses alone, so that no stranger can make the owner wait; all
/// the others share the address's.
std::vector<std::string> guessedFor(Exchange& exchange, const std::optional<std::string>& address,
                                    std::optional<std::int64_t> account) {
    std::vector<std::string> keys{Guesses::ofDevice(exchange.session.device)};
    if (address && !(account && exchange.accounts.isKnownDevice(*account, exchange.session.device)))
        keys.push_back(Guesses::ofAddress(*address));
    return keys;
}

/// Checks a guess of a password unless its address or device must wait; a miss makes the next wait longer, and the
/// right answer clears the count it was judged by. Codes need no such guard: a device may try only a few, and a new
/// one takes a mail.
bool guess(Exchange& exchange, const std::optional<std::string>& address, std::optional<std::int64_t> account,
           const std::function<bool()>& check) {
    Guesses guesses(exchange.accounts.database(), exchange.now);
    const std::vector<std::string> keys = guessedFor(exchange, address, account);
    if (!guesses.mayGuess(keys))
        return false;
    if (!check()) {
        guesses.missed(keys);
        return false;
    }
    guesses.forget(keys.back());
    return true;
}

/// Writes the mail as a file of the server's, named by its number and purpose alone, with the link that opens the game
/// at the form that takes the code.
void mailToken(Exchange& exchange, const std::string& address, std::string_view purpose, const std::string& token) {
    const platform::Folder& folder = exchange.accounts.folder();
    const std::string link =
        text::format("{}://{}?email={}&token={}", BuildConfig::schemeURL, purpose, text::percentEncode(address), token);
    const bool registering = purpose == kRegisterPurpose;
    const std::string body = text::format(
        "To: {}\nSubject: {}\n\n{}\n\n    {}\n\nOr start the game at that form:\n\n    ./play --open '{}'\n\n"
        "The code works once. If you did not ask for it, nothing needs doing.\n",
        address, registering ? "Your Zanderly registration code" : "Your Zanderly password reset code",
        registering ? "Type this code into the registration form to finish registering:"
                    : "Type this code into the password form to choose a new password:",
        token, link);
    const std::string name = exchange.accounts.mailbox().write(purpose, body);
    exchange.accounts.database().execute("INSERT INTO mails (requester, sent) VALUES (?, ?)",
                                         {exchange.session.device, wholeSeconds(exchange.now)});
    // At once, also where the output goes to a pipe or a file rather than a terminal.
    std::cout << text::format("The local server mailed {}: {}", forTerminal(address, kLongestAddressShown),
                              forTerminal(folder.nativePath(name).string(), kLongestPathShown))
              << std::endl;
}

/// Why the server writes no mail for the device now, if it writes none: the device has had its share of the window,
/// or the server has written as many as it writes in a minute or in the window.
std::optional<std::string> mailRefusal(Exchange& exchange) {
    Database& db = exchange.accounts.database();
    const std::int64_t now = wholeSeconds(exchange.now);
    db.execute("DELETE FROM mails WHERE sent <= ?", {now - wholeSeconds(kMailWindow)});
    const auto count = [&db](std::string_view where, const std::vector<Field>& values) {
        return std::get<std::int64_t>(*db.scalar(text::format("SELECT count(*) FROM mails WHERE {}", where), values));
    };
    if (count("requester = ?", {exchange.session.device}) >= kMostMailsToDevice)
        return text::format("The local server mails one device at most {} codes an hour, and one asks for more.",
                            kMostMailsToDevice);
    if (count("sent > ?", {now - 60}) >= kMostMailsInMinute || count("1", {}) >= kMostServerMailsInWindow)
        return text::format("The local server writes at most {} mails a minute and {} an hour, and a program asks for "
                            "more: it writes none for now.",
                            kMostMailsInMinute, kMostServerMailsInWindow);
    return std::nullopt;
}

/// Whether an address may be registered, as it is: the normal form of a plausible address that shows whole. Whether
/// another account reads alike is asked apart.
bool mayBeRegistered(const std::optional<std::string>& address) {
    return address && Accounts::showsWhole(*address);
}

/// Whether an account has the address, or one that nobody could tell from it.
bool isTaken(Exchange& exchange, const std::string& address) {
    return exchange.accounts.accountOfLogin(address) || exchange.accounts.accountLookingLike(address);
}

void checkAvailable(Exchange& exchange) {
    const std::optional<std::string> address = addressOf(exchange);
    if (isRegistered(exchange))
        return answer(exchange, kRegistrationReply, Status::kAlreadyRegistered);
    if (!mayBeRegistered(address) || isTaken(exchange, *address))
        return answer(exchange, kRegistrationReply, Status::kEmailUnavailable);
    answer(exchange, kRegistrationReply, Status::kEmailAvailable, Value::record({{"email", *address}}));
}

void verifyAddress(Exchange& exchange) {
    const std::optional<std::string> address = addressOf(exchange);
    const Value type = exchange.data["type"];
    if (type != kRegisterPurpose && type != kResetPurpose)
        return;
    if (isRegistered(exchange))
        return answer(exchange, kRegistrationReply, Status::kAlreadyRegistered);
    const bool registering = type == kRegisterPurpose;
    const bool taken = address && exchange.accounts.accountOfLogin(*address);
    if (registering && (!mayBeRegistered(address) || taken || exchange.accounts.accountLookingLike(*address)))
        return answer(exchange, kRegistrationReply,
                      mayBeRegistered(address) ? Status::kEmailCollision : Status::kEmailUnavailable);
    if (!registering && !taken)
        return answer(exchange, kRegistrationReply, Status::kNoLogin);
    const std::string purpose(registering ? kRegisterPurpose : kResetPurpose);
    Tokens tokens = tokensOf(exchange);
    const double life = registering ? kRegisterTokenLife : kResetTokenLife;
    // An address can be mailed for one purpose alone at a time: registration while nobody has it, reset after.
    const bool addressMayBeMailed = tokens.issuedWithin(*address, purpose, kMailPause) == 0 &&
                                    tokens.issuedWithin(*address, purpose, kMailWindow) < kMostMailsInWindow;
    const std::optional<std::string> refused = addressMayBeMailed ? mailRefusal(exchange) : std::nullopt;
    if (addressMayBeMailed && !refused) {
        mailToken(exchange, *address, purpose, tokens.issue(*address, purpose, exchange.session.device, life));
    } else {
        // Past the device's or the server's bound, the codes already mailed to the address serve the device as well;
        // with none, saying that one was sent would leave the player waiting for a mail that never comes.
        if (refused && !tokens.hasLive(*address, purpose))
            throw Unavailable(*refused);
        tokens.ask(*address, purpose, exchange.session.device, life);
    }
    answer(exchange, kRegistrationReply, registering ? Status::kRegistrationTokenSent : Status::kResetTokenSent,
           Value::record({{"email", *address}}));
}

void registerAccount(Exchange& exchange) {
    const std::optional<std::string> address = addressOf(exchange);
    if (isRegistered(exchange) || (address && isTaken(exchange, *address)))
        return answer(exchange, kRegistrationReply, Status::kEmailAlreadyRegistered);
    const Value token = exchange.data["token"];
    if (!address || !isSecret(exchange.data["secret"]) || !token.isText() ||
        !tokensOf(exchange).spend(*address, std::string(kRegisterPurpose), exchange.session.device, token.text()))
        return answer(exchange, kRegistrationReply, Status::kInvalidToken);
    exchange.accounts.registerLogin(exchange.session.account, *address, exchange.data["secret"].textOr(),
                                    exchange.session.device);
    answer(exchange, kRegistrationReply, Status::kRegistered, Value::record({{"email", *address}}));
}

/// A code that misses gets the same refusal, after the same work, whether or not the address has an account, so that
/// guessing tells nobody which addresses are registered. The new password logs every other device out.
void resetSecret(Exchange& exchange) {
    const std::optional<std::string> address = addressOf(exchange);
    const std::optional<std::int64_t> account = address ? exchange.accounts.accountOfLogin(*address) : std::nullopt;
    if (!isSecret(exchange.data["secret"]))
        return answer(exchange, kRegistrationReply, Status::kSecretChangeFailed);
    const Value token = exchange.data["token"];
    if (!address || !token.isText() ||
        !tokensOf(exchange).spend(*address, std::string(kResetPurpose), exchange.session.device, token.text()) ||
        !account)
        return answer(exchange, kRegistrationReply, Status::kResetTokenInvalid);
    exchange.accounts.resetSecret(*account, exchange.data["secret"].textOr(), exchange.session.device);
    answer(exchange, kRegistrationReply, Status::kSecretReset, Value::record({{"email", *address}}));
}

/// Only the session's own account, under its own address, and only from a device that has shown the present password:
/// the client sends the new password alone, so the old one must have been shown before, by a login with it, the
/// registration or an earlier change. Success has no answer.
void changeSecret(Exchange& exchange) {
    const std::optional<std::string> login = exchange.accounts.loginOf(exchange.session.account);
    if (!login)
        return answer(exchange, kRegistrationReply, Status::kSecretChangeFailedNoLogin);
    if (addressOf(exchange) != login || !isSecret(exchange.data["secret"]) ||
        !exchange.accounts.knowsSecret(exchange.session.account, exchange.session.device))
        return answer(exchange, kRegistrationReply, Status::kSecretChangeFailed);
    exchange.accounts.changeSecret(exchange.session.account, exchange.data["secret"].textOr(), exchange.session.device);
}

void loggedIn(Exchange& exchange, std::int64_t account, Value more = Value::record()) {
    exchange.accounts.join(exchange.session, account);
    more.set("identity", ownIdentity(exchange.accounts, exchange.session));
    answer(exchange, kLoginReply, Status::kLoggedIn, more);
}

/// An address that nobody has gets the refusal of a wrong password, after the same work, so that a login tells nobody
/// which addresses are registered.
void logInByAddress(Exchange& exchange) {
    const std::optional<std::string> address = addressOf(exchange);
    const std::optional<std::int64_t> account = address ? exchange.accounts.accountOfLogin(*address) : std::nullopt;
    if (!exchange.data["secret"].isText() || !guess(exchange, address, account, [&] {
            return exchange.accounts.secretMatches(account, exchange.data["secret"].textOr());
        }))
        return answer(exchange, kLoginReply, Status::kInvalidSecret);
    // A full account reads as a wrong password, the one refusal that the login form knows: it leads the owner to the
    // reset, which lets every other device go.
    if (!exchange.accounts.hasRoomFor(exchange.session, *account))
        return answer(exchange, kLoginReply, Status::kInvalidSecret);
    loggedIn(exchange, *account);
    exchange.accounts.proveSecret(*account, exchange.session.device);
}

/// A network account id is its network's alias twice and the id there, joined by hyphens. The id may hold hyphens.
std::optional<std::pair<std::string, std::string>> splitNetworkId(std::string_view id) {
    const std::size_t first = id.find('-');
    if (first == 0 || first == std::string_view::npos)
        return std::nullopt;
    const std::string_view alias = id.substr(0, first);
    const std::string_view rest = id.substr(first + 1);
    if (!rest.starts_with(alias) || rest.size() <= alias.size() + 1 || rest[alias.size()] != '-')
        return std::nullopt;
    return std::pair(std::string(alias), std::string(rest.substr(alias.size() + 1)));
}

/// The network's word for the account and its access token: the sandbox's networks are the scripted accounts of the
/// server's settings, which keep only a digest of each token.
std::optional<std::string_view> checkNetworkLogin(const Exchange& exchange, std::string_view id, const Value& token) {
    const auto parts = splitNetworkId(id);
    const Value networks = exchange.settings["social_networks"];
    if (!parts || !networks[parts->first].isRecord())
        return Status::kUnknownSocial;
    const Value digest = networks[parts->first]["accounts"][parts->second];
    if (!token.isText() || !digest.isText() || !secrets::sameText(secrets::digestHex(token.text()), digest.text()))
        return Status::kInvalidLogin;
    return std::nullopt;
}

void logInByNetwork(Exchange& exchange) {
    const Value id = exchange.data["id"];
    if (!id.isText())
        return answer(exchange, kLoginReply, Status::kInvalidLogin);
    const std::string networkId(id.text());
    Tokens tokens = tokensOf(exchange);
    const std::string takeOverAddress = networkId + "/" + exchange.session.identity;
    const bool forced = exchange.data["force"] == true;
    if (forced) {
        // The token is then the confirmation that a collision handed out, which stands for the checked access token.
        if (!exchange.data["token"].isText() || !tokens.spend(takeOverAddress, std::string(kTakeOverPurpose),
                                                              exchange.session.device, exchange.data["token"].textOr()))
            return answer(exchange, kLoginReply, Status::kInvalidLogin);
    } else if (const std::optional<std::string_view> refused =
                   checkNetworkLogin(exchange, networkId, exchange.data["token"])) {
        return answer(exchange, kLoginReply, *refused);
    }
    const std::optional<Field> owner =
        exchange.accounts.database().scalar("SELECT account FROM sns WHERE id = ?", {networkId});
    const Value more = Value::record({{"id", networkId}});
    if (!owner) {
        exchange.accounts.database().execute("INSERT INTO sns (id, account) VALUES (?, ?)",
                                             {networkId, exchange.session.account});
        return loggedIn(exchange, exchange.session.account, more);
    }
    const std::int64_t account = std::get<std::int64_t>(*owner);
    if (!exchange.accounts.hasRoomFor(exchange.session, account))
        return answer(exchange, kLoginReply, Status::kInvalidLogin);
    if (account == exchange.session.account || forced)
        return loggedIn(exchange, account, more);
    const std::string confirmation =
        tokens.issue(takeOverAddress, std::string(kTakeOverPurpose), exchange.session.device, kTakeOverLife);
    answer(exchange, kLoginReply, Status::kLoginCollision, Value::record({{"id", networkId}, {"token", confirmation}}));
}

void logIn(Exchange& exchange) {
    if (exchange.data.has("email"))
        logInByAddress(exchange);
    else
        logInByNetwork(exchange);
}

void selectVillage(Exchange& exchange) {
    const Value village = exchange.data["state"];
    const bool chosen =
        village.isText() && exchange.accounts.chooseVillage(exchange.session, std::string(village.text()));
    exchange.reply("select_state", Value::record({{"status", chosen ? "success" : "failure"}}));
}

constexpr Route kRoutes[] = {
    {"vnode_identity", "email_available", checkAvailable}, {"vnode_identity", "email_verify", verifyAddress},
    {"player", "awarded_register", registerAccount},       {"vnode_identity", "secret_reset", resetSecret},
    {"vnode_identity", "secret_change", changeSecret},     {"vnode_identity", "login_with", logIn},
    {"vnode_identity", "select_state", selectVillage},
};

} // namespace

std::span<const Route> accountRoutes() {
    return kRoutes;
}

} // namespace zanderly::sandbox
