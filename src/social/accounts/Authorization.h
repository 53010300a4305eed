#pragma once

#include "base/Signal.h"
#include "base/Value.h"

#include <string>

namespace zanderly::social {

class AuthorizationProcess;
class SNS;

/// Lets a guest register an e-mail address, log in to a registered account, and reset a forgotten password. Each is a
/// process of steps; one lock keeps at most one account request in flight.
class Authorization final : public virtual Object {
public:
    // The states of the processes, which are also the types of their steps.
    static constexpr std::string_view AUTH_COMPLETED = "completed";
    static constexpr std::string_view AUTH_VERIFICATION = "verification";
    static constexpr std::string_view AUTH_REGISTRATION = "registration";
    static constexpr std::string_view AUTH_LOGIN = "login";
    static constexpr std::string_view AUTH_SECRET_VERIFICATION = "password_verification";
    static constexpr std::string_view AUTH_SECRET_RESET = "password_reset";

    // The words of the server's answers, spelt as the server spells them.
    static constexpr std::string_view EMAIL_AVAILABLE = "email_available";
    static constexpr std::string_view EMAIL_UNAVAILABLE = "email_unavailable";
    static constexpr std::string_view REGISTRATION_TOKEN_SENT = "registration_token_sent";
    static constexpr std::string_view ALREADY_REGISTERED = "already_registered";
    static constexpr std::string_view EMAIL_COLLISION = "email_collision";
    static constexpr std::string_view RESET_TOKEN_SENT = "reset_token_sent";
    static constexpr std::string_view REGISTER_SUCCESSFULL = "register_successfull";
    static constexpr std::string_view EMAIL_ALREADY_REGISTERED = "email_already_registered";
    static constexpr std::string_view INVALID_TOKEN = "invalid_token";
    static constexpr std::string_view LOGIN_SUCCESSFULL = "login_successfull";
    static constexpr std::string_view MISSING = "missing";
    static constexpr std::string_view INVALID_SECRET = "invalid_secret";
    static constexpr std::string_view LOGIN_COLLISION = "login_collision";
    static constexpr std::string_view HTTP_ERROR = "http_error";
    static constexpr std::string_view HTTP_FAILURE = "http_failure";
    static constexpr std::string_view UNKNOWN_SOCIAL = "unknown_social";
    static constexpr std::string_view INVALID_LOGIN = "invalid_login";
    static constexpr std::string_view PENDING = "pending";
    static constexpr std::string_view SECRET_RESET_SUCCESSFUL = "secret_reset_successful";
    static constexpr std::string_view SECRET_CHANGE_FAILED = "secret_change_failed";
    static constexpr std::string_view SECRET_CHANGE_FAILED_NO_LOGIN = "secret_change_failed_no_login";
    static constexpr std::string_view VERIFICATION_FAILED_NO_LOGIN = "verification_failed_no_login";
    static constexpr std::string_view RESET_TOKEN_INVALID = "reset_token_invalid";

    /// The types of the links that the e-mails carry.
    static constexpr std::string_view REGISTER_LINK = "register";
    static constexpr std::string_view SECRET_RESET_LINK = "secret_reset";

    /// Fires only when the lock really changes.
    Signal<> onLockChanged;
    /// Every account answer: its status word and its data.
    Signal<const std::string&, const Value&> onResponseResult;
    Signal<> onComplete;
    /// A process went back to its start.
    Signal<> onCancel;
    /// A link brought a process to a step that needs the player.
    Signal<> onInvoked;

    /// At every initialisation of the game; a registered player completes here.
    void init();
    /// Before a reload.
    void clean();

    AuthorizationProcess& login() const { return *_login; }
    AuthorizationProcess& registration() const { return *_registration; }
    AuthorizationProcess& passwordReset() const { return *_passwordReset; }
    /// The linking of social-network accounts, which shares the lock and the answers.
    SNS& sns() const { return *_sns; }

    /// The player's identity is registered.
    bool isCompleted() const;
    bool isLocked() const { return _locked; }
    void lock() { setLocked(true); }
    void unlock() { setLocked(false); }

    /// Hands out the registration reward and closes the open book.
    void finalize();
    /// An answer of the account requests.
    void handleAuthorization(const Value& data);

    /// The digest that goes to the server in place of a password: never the password itself.
    static std::string secretOf(std::string_view password);

protected:
    void constructed() override;

private:
    void setLocked(bool locked);
    void onProcessComplete();

    Ref<AuthorizationProcess> _login;
    Ref<AuthorizationProcess> _registration;
    Ref<AuthorizationProcess> _passwordReset;
    Ref<SNS> _sns;
    bool _locked = false;
};

} // namespace zanderly::social
