/*
 * Checks a form in up to two stages. validate disables the fields and, when validators are still
 * busy on their own, waits on _awaited and then starts over; otherwise run performs them all while
 * _group counts their ends. onCompleted then enables the fields and reports one overall verdict.
 * Calls to validate are ignored while either stage is under way.
 */
#include "social/validation/ValidatorsGroup.h"

#include "social/validation/IFilterable.h"
#include "social/validation/SignalGroup.h"
#include "social/validation/Validator.h"

#include <algorithm>

namespace zanderly::social {

void ValidatorsGroup::constructed() {
    _group = make<SignalGroup>();
    _group->onCompleted.add(this, &ValidatorsGroup::onCompleted);
    _awaited = make<SignalGroup>();
    _awaited->onCompleted.add(this, &ValidatorsGroup::onWaited);
}

void ValidatorsGroup::addValidator(const Ref<Validator>& validator) {
    _validators.push_back(validator);
}

void ValidatorsGroup::addValidators(const std::vector<Ref<Validator>>& validators) {
    _validators.insert(_validators.end(), validators.begin(), validators.end());
}

bool ValidatorsGroup::isValid() const {
    return std::ranges::all_of(_validators, [](const Ref<Validator>& validator) { return validator->isValid(); });
}

void ValidatorsGroup::setFieldsEnabled(bool enabled) {
    for (const Ref<Validator>& validator : std::vector(_validators)) {
        if (const Ref<IFilterable> field = validator->getTarget())
            enabled ? field->enable() : field->disable();
    }
}

void ValidatorsGroup::validate() {
    if (_running || _waiting)
        return;
    setFieldsEnabled(false);
    _awaited->removeAll();
    for (const Ref<Validator>& validator : _validators)
        if (validator->isValidating())
            _awaited->addSignal(*validator, validator->onCompleted);
    if (_awaited->numSignals() > 0) {
        _waiting = true;
        _awaited->prepare();
        return;
    }
    run();
}

void ValidatorsGroup::onWaited() {
    // Cleared first, or validate would return at its guard. Starting over looks again for busy
    // validators before the run.
    _waiting = false;
    validate();
}

void ValidatorsGroup::run() {
    _running = true;
    const std::vector<Ref<Validator>> validators = _validators;
    _group->removeAll();
    for (const Ref<Validator>& validator : validators)
        _group->addSignal(*validator, validator->onCompleted);
    // The group must listen before the validators are performed: one whose text is unchanged
    // completes inside perform, and its signal would be missed.
    _group->prepare();
    // With no signals the group never fires, so an empty form is finished by hand; isValid is true
    // for it and onSuccess follows.
    if (validators.empty()) {
        onCompleted();
        return;
    }
    for (const Ref<Validator>& validator : validators)
        validator->perform();
}

void ValidatorsGroup::onCompleted() {
    // Cleared before the signals go out, so that a listener may call validate again.
    _running = false;
    setFieldsEnabled(true);
    if (isValid())
        onSuccess.dispatch();
    else
        onFailed.dispatch();
}

void ValidatorsGroup::dispose() {
    onSuccess.removeAll();
    onFailed.removeAll();
    for (const Ref<Validator>& validator : std::exchange(_validators, {}))
        validator->dispose();
    _group->dispose();
    _awaited->dispose();
}

} // namespace zanderly::social
