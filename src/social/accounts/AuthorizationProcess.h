#pragma once

#include "base/Signal.h"
#include "base/Value.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace zanderly::social {

class Authorization;

/// What a form hands to a step: the e-mail address, and what else the step sends.
struct StepArguments {
    std::string email;
    std::string password;
    std::string token;
    std::string name;
};

/// One request of a process and its reaction to the answers. It hears the answers only while it is current.
class AuthorizationProcessStep : public virtual Object {
public:
    /// With the e-mail address that the step reports.
    Signal<const std::string&> onComplete;

    void init();
    virtual void clean();
    /// Locks the authorization and sends, unless a request is already in flight.
    void proceed(const StepArguments& arguments);
    /// Whether the process can go past this step.
    virtual bool isCompleted() const;
    virtual std::string_view getType() const = 0;

protected:
    virtual void execute(const StepArguments& arguments) = 0;
    virtual void onResponse(const std::string& status, const Value& data);
    void finish(const std::string& email);
    static Authorization& authorization();
};

/// An ordered list of steps, taken one after another as each is done.
class AuthorizationProcess : public virtual Object {
public:
    Signal<> onComplete;
    Signal<> onStepComplete;

    void update();
    /// Adds the steps, and follows the links of the process's type.
    void setup();
    /// Goes past every step that is done.
    void verify();
    /// Hands the arguments to the current step.
    void proceed(const StepArguments& arguments);
    /// Back to the first step that is not done, forgetting the link; not while a request is in flight.
    void terminate();
    void clean();

    bool isCompleted() const { return !_current && _pending.empty(); }
    /// "completed", or the type of the current step.
    std::string status() const;
    const std::optional<std::string>& processedEmail() const { return _processedEmail; }
    /// The token of the held link, or the empty text.
    std::string token() const;

    bool isInvokable() const { return !getInvokeType().empty(); }
    virtual std::string_view getInvokeType() const { return {}; }

protected:
    virtual void addSteps() = 0;
    void addStep(const Ref<AuthorizationProcessStep>& step);

private:
    void advance();
    void onStepFinished(const std::string& email);
    void onNextFrame();
    void reset();
    void lookForLink();
    void cancelNextFrame();

    std::vector<Ref<AuthorizationProcessStep>> _steps;
    std::deque<Ref<AuthorizationProcessStep>> _pending;
    Ref<AuthorizationProcessStep> _current;
    std::optional<std::string> _processedEmail;
    std::string _finishedEmail;
};

/// The three processes of the authorization.
Ref<AuthorizationProcess> makeLogin();
Ref<AuthorizationProcess> makeRegistration();
Ref<AuthorizationProcess> makePasswordReset();

/// The held arguments of a link of that type, or undefined.
Value heldLink(std::string_view type);
void dropLink(std::string_view type);

} // namespace zanderly::social
