#include "social/accounts/AuthorizationProcess.h"

#include "shell/G.h"
#include "social/Identity.h"
#include "social/accounts/Authorization.h"
#include "social/invoke/InvokeManager.h"

namespace zanderly::social {

Value heldLink(std::string_view type) {
    return G::invokeMgr->getArgs(type);
}

void dropLink(std::string_view type) {
    G::invokeMgr->clearArgs(type);
}

Authorization& AuthorizationProcessStep::authorization() {
    return *G::authorization;
}

void AuthorizationProcessStep::init() {
    authorization().onResponseResult.add(this, &AuthorizationProcessStep::onResponse);
}

void AuthorizationProcessStep::clean() {
    authorization().onResponseResult.remove(this, &AuthorizationProcessStep::onResponse);
    onComplete.removeAll();
}

void AuthorizationProcessStep::proceed(const StepArguments& arguments) {
    if (authorization().isLocked())
        return;
    authorization().lock();
    execute(arguments);
}

bool AuthorizationProcessStep::isCompleted() const {
    return G::identity && G::identity->isRegistered();
}

void AuthorizationProcessStep::onResponse(const std::string&, const Value&) {}

void AuthorizationProcessStep::finish(const std::string& email) {
    onComplete.dispatch(email);
}

void AuthorizationProcess::update() {
    setup();
    verify();
}

void AuthorizationProcess::setup() {
    addSteps();
    if (!isInvokable())
        return;
    G::invokeMgr->onInvoked.add(this, &AuthorizationProcess::lookForLink);
    if (const Value link = heldLink(getInvokeType()); !link.isUndefined())
        _processedEmail = link["email"].textOr();
}

void AuthorizationProcess::verify() {
    while (_current && _current->isCompleted())
        advance();
    if (!_current) {
        G::invokeMgr->onInvoked.remove(this, &AuthorizationProcess::lookForLink);
        onComplete.dispatch();
    }
}

void AuthorizationProcess::proceed(const StepArguments& arguments) {
    if (_current)
        _current->proceed(arguments);
}

void AuthorizationProcess::terminate() {
    if (G::authorization->isLocked())
        return;
    if (isInvokable())
        dropLink(getInvokeType());
    _processedEmail.reset();
    reset();
}

void AuthorizationProcess::clean() {
    G::authorization->onLockChanged.remove(this, &AuthorizationProcess::lookForLink);
    G::invokeMgr->onInvoked.remove(this, &AuthorizationProcess::lookForLink);
    if (isInvokable())
        dropLink(getInvokeType());
    cancelNextFrame();
    onComplete.removeAll();
    onStepComplete.removeAll();
    for (const Ref<AuthorizationProcessStep>& step : _steps)
        step->clean();
    _steps.clear();
    _pending.clear();
    _current = nullptr;
    _processedEmail.reset();
}

std::string AuthorizationProcess::status() const {
    return isCompleted() ? std::string(Authorization::AUTH_COMPLETED) : std::string(_current->getType());
}

std::string AuthorizationProcess::token() const {
    return isInvokable() ? heldLink(getInvokeType())["token"].textOr() : std::string();
}

void AuthorizationProcess::addStep(const Ref<AuthorizationProcessStep>& step) {
    _steps.push_back(step);
    _pending.push_back(step);
    if (!_current)
        advance();
}

void AuthorizationProcess::advance() {
    if (_current)
        _current->clean();
    if (_pending.empty()) {
        _current = nullptr;
        return;
    }
    _current = _pending.front();
    _pending.pop_front();
    _current->init();
    _current->onComplete.addOnce(this, &AuthorizationProcess::onStepFinished);
}

void AuthorizationProcess::onStepFinished(const std::string& email) {
    _processedEmail = email;
    advance();
    if (!_current) {
        onComplete.dispatch();
        return;
    }
    if (_current->isCompleted()) {
        _finishedEmail = email;
        G::enterFrame.addOnce(this, &AuthorizationProcess::onNextFrame);
    }
    onStepComplete.dispatch();
}

void AuthorizationProcess::onNextFrame() {
    onStepFinished(std::string(_finishedEmail));
}

void AuthorizationProcess::cancelNextFrame() {
    G::enterFrame.remove(this, &AuthorizationProcess::onNextFrame);
}

void AuthorizationProcess::reset() {
    cancelNextFrame();
    _pending.assign(_steps.begin(), _steps.end());
    advance();
    G::authorization->onCancel.dispatch();
    verify();
}

void AuthorizationProcess::lookForLink() {
    const Value link = heldLink(getInvokeType());
    if (link.isUndefined())
        return;
    if (G::authorization->isLocked()) {
        G::authorization->onLockChanged.addOnce(this, &AuthorizationProcess::lookForLink);
        return;
    }
    _processedEmail = link["email"].textOr();
    reset();
    if (!isCompleted())
        G::authorization->onInvoked.dispatch();
}

} // namespace zanderly::social
