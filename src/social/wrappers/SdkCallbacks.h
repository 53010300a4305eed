/*
 * Turns the SDK's callback interfaces into plain function calls, with a small class for each
 * interface. Each adapter narrows the answer to what its closure takes: a login becomes a flag, a
 * dialog an outcome, a profile change the new profile. The closures are called without a check, so
 * they must not be empty: an empty std::function throws when called.
 */
#pragma once

#include "extensions/facebook/Callbacks.h"

#include <functional>

// Adapters that pass the social network's answers to closures, which hold their target weakly: the SDK's queue keeps a
// callback until its answer, and must not keep a wrapper alive.
namespace zanderly::social::sdk {

// Cancellation and error both arrive as false, so the closure cannot tell them apart.
class LoginCallback final : public extensions::ILoginResultCallback {
public:
    using Done = std::function<void(bool succeeded)>;
    explicit LoginCallback(Done done) : _done(std::move(done)) {}

    void onSuccess() override { _done(true); }
    void onCancel() override { _done(false); }
    void onError(const std::string&) override { _done(false); }

private:
    Done _done;
};

/// A dialog's outcome: undefined on cancellation, an error text, or the result.
class DialogCallback final : public extensions::IDialogCallback {
public:
    // Success is the default state: not cancelled and no error. The value that the dialog returns
    // is not passed on.
    struct Outcome {
        bool cancelled = false;
        // Test whether it is set, not its text: an error with an empty message is still an error.
        std::optional<std::string> error;
    };
    using Done = std::function<void(const Outcome&)>;
    explicit DialogCallback(Done done) : _done(std::move(done)) {}

    void onComplete(const Value&) override { _done({}); }
    void onCancel() override { _done({.cancelled = true}); }
    void onError(const std::string& message) override { _done({.error = message}); }

private:
    Done _done;
};

class GraphCallback final : public extensions::IGraphRequestCallback {
public:
    using Answered = std::function<void(const Value&)>;
    using Failed = std::function<void()>;
    // The default for failures is a closure that does nothing, not an empty function, so onError()
    // can call it unchecked.
    GraphCallback(
        Answered answered, Failed failed = [] {})
        : _answered(std::move(answered)), _failed(std::move(failed)) {}

    void onComplete(const Value& response) override { _answered(response); }
    // The code and message are dropped; the closure learns only that the request failed.
    void onError(int, const std::string&) override { _failed(); }

private:
    Answered _answered;
    Failed _failed;
};

class InitializeCallback final : public extensions::IInitializeCallback {
public:
    explicit InitializeCallback(std::function<void()> done) : _done(std::move(done)) {}
    void onInitialized() override { _done(); }

private:
    std::function<void()> _done;
};

class ProfileCallback final : public extensions::IProfileTrackerCallback {
public:
    using Changed = std::function<void(const std::optional<extensions::Profile>&)>;
    explicit ProfileCallback(Changed changed) : _changed(std::move(changed)) {}

    // Only the new profile is passed on. It may be empty, so closures must check it before use.
    void onCurrentProfileChanged(const std::optional<extensions::Profile>&,
                                 const std::optional<extensions::Profile>& current) override {
        _changed(current);
    }

private:
    Changed _changed;
};

} // namespace zanderly::social::sdk
