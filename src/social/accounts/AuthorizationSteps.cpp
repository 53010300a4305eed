#include "link/session/ClientToServer.h"
#include "platform/Clock.h"
#include "shell/G.h"
#include "shell/TimeManager.h"
#include "social/Identity.h"
#include "social/IdentityManager.h"
#include "social/accounts/Authorization.h"
#include "social/accounts/AuthorizationProcess.h"

namespace zanderly::social {
namespace {

using A = Authorization;

constexpr std::string_view kNameProperty = "name";
/// A second request for a reset e-mail this soon after the last waits for the next tick of the second timer.
constexpr platform::Millis kVerificationInterval = 3;

bool isLinkHeld(std::string_view type) {
    return !heldLink(type).isUndefined();
}

class LoginStep final : public AuthorizationProcessStep {
public:
    std::string_view getType() const override { return A::AUTH_LOGIN; }

protected:
    void execute(const StepArguments& arguments) override {
        G::c2s->login_with(
            Value::record({{"email", arguments.email}, {"secret", Authorization::secretOf(arguments.password)}}));
    }

    void onResponse(const std::string& status, const Value& data) override {
        if (status == A::LOGIN_SUCCESSFULL) {
            G::identityMgr->setUser(data["identity"]);
            if (G::identity->isRegistered())
                finish(G::identity->getLogin());
            authorization().unlock();
        } else if (status == A::MISSING || status == A::INVALID_SECRET) {
            authorization().unlock();
        }
    }
};

class VerificationStep final : public AuthorizationProcessStep {
public:
    std::string_view getType() const override { return A::AUTH_VERIFICATION; }
    bool isCompleted() const override {
        return AuthorizationProcessStep::isCompleted() || isLinkHeld(A::REGISTER_LINK);
    }

protected:
    void execute(const StepArguments& arguments) override { G::c2s->email_available(arguments.email); }

    void onResponse(const std::string& status, const Value& data) override {
        if (status == A::EMAIL_AVAILABLE) {
            // The lock stays on until the token is sent.
            G::c2s->email_verify(data["email"].textOr(), A::REGISTER_LINK);
        } else if (status == A::REGISTRATION_TOKEN_SENT) {
            finish(data["email"].textOr());
            authorization().unlock();
        } else if (status == A::EMAIL_UNAVAILABLE || status == A::ALREADY_REGISTERED || status == A::EMAIL_COLLISION) {
            authorization().unlock();
        }
    }
};

class RegistrationStep final : public AuthorizationProcessStep {
public:
    std::string_view getType() const override { return A::AUTH_REGISTRATION; }

protected:
    void execute(const StepArguments& arguments) override {
        _name = arguments.name;
        G::c2s->registerAccount(arguments.email, Authorization::secretOf(arguments.password), arguments.token);
    }

    void onResponse(const std::string& status, const Value& data) override {
        if (status == A::REGISTER_SUCCESSFULL) {
            const std::string email = data["email"].textOr();
            G::identity->setLogin(email);
            G::identity->getProperties().change(kNameProperty, _name);
            G::c2s->set_identity_property(kNameProperty, _name);
            // Finishing completes the authorization, which cleans this step; the reward and the lock still follow.
            finish(email);
            authorization().finalize();
            authorization().unlock();
        } else if (status == A::EMAIL_ALREADY_REGISTERED || status == A::INVALID_TOKEN) {
            authorization().unlock();
        }
    }

private:
    std::string _name;
};

class PasswordVerificationStep final : public AuthorizationProcessStep {
public:
    std::string_view getType() const override { return A::AUTH_SECRET_VERIFICATION; }
    bool isCompleted() const override {
        return AuthorizationProcessStep::isCompleted() || isLinkHeld(A::SECRET_RESET_LINK);
    }
    void clean() override {
        G::timeMgr->timer.remove(this, &PasswordVerificationStep::retry);
        AuthorizationProcessStep::clean();
    }

protected:
    void execute(const StepArguments& arguments) override {
        const platform::Millis now = platform::clock().now();
        if (now - _lastSend < kVerificationInterval) {
            _retryEmail = arguments.email;
            G::timeMgr->timer.addOnce(this, &PasswordVerificationStep::retry);
            return;
        }
        _lastSend = now;
        G::c2s->email_verify(arguments.email, A::SECRET_RESET_LINK);
    }

    void onResponse(const std::string& status, const Value& data) override {
        if (status == A::RESET_TOKEN_SENT) {
            finish(data["email"].textOr());
            authorization().unlock();
        } else if (status == A::VERIFICATION_FAILED_NO_LOGIN || status == A::ALREADY_REGISTERED ||
                   status == A::EMAIL_COLLISION) {
            authorization().unlock();
        }
    }

private:
    void retry() { execute({.email = _retryEmail}); }

    platform::Millis _lastSend = 0;
    std::string _retryEmail;
};

class PasswordResetStep final : public AuthorizationProcessStep {
public:
    std::string_view getType() const override { return A::AUTH_SECRET_RESET; }

protected:
    void execute(const StepArguments& arguments) override {
        G::c2s->secret_reset(arguments.email, Authorization::secretOf(arguments.password), arguments.token);
    }

    void onResponse(const std::string& status, const Value& data) override {
        if (status == A::SECRET_RESET_SUCCESSFUL) {
            finish(data["email"].textOr());
            authorization().unlock();
        } else if (status == A::RESET_TOKEN_INVALID || status == A::SECRET_CHANGE_FAILED ||
                   status == A::VERIFICATION_FAILED_NO_LOGIN) {
            authorization().unlock();
        }
    }
};

class Login final : public AuthorizationProcess {
protected:
    void addSteps() override { addStep(make<LoginStep>()); }
};

class Registration final : public AuthorizationProcess {
public:
    std::string_view getInvokeType() const override { return A::REGISTER_LINK; }

protected:
    void addSteps() override {
        addStep(make<VerificationStep>());
        addStep(make<RegistrationStep>());
    }
};

class PasswordReset final : public AuthorizationProcess {
public:
    std::string_view getInvokeType() const override { return A::SECRET_RESET_LINK; }

protected:
    void addSteps() override {
        addStep(make<PasswordVerificationStep>());
        addStep(make<PasswordResetStep>());
    }
};

} // namespace

Ref<AuthorizationProcess> makeLogin() {
    return make<Login>();
}

Ref<AuthorizationProcess> makeRegistration() {
    return make<Registration>();
}

Ref<AuthorizationProcess> makePasswordReset() {
    return make<PasswordReset>();
}

} // namespace zanderly::social
