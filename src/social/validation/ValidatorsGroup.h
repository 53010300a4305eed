#pragma once

#include "base/Signal.h"

#include <vector>

namespace zanderly::social {

class SignalGroup;
class Validator;

/// Runs the validators of one form together, with their fields disabled, and tells whether all passed.
class ValidatorsGroup final : public virtual Object {
public:
    Signal<> onSuccess;
    Signal<> onFailed;

    void addValidator(const Ref<Validator>& validator);
    void addValidators(const std::vector<Ref<Validator>>& validators);
    void removeAllValidators() { _validators.clear(); }
    const std::vector<Ref<Validator>>& getValidators() const { return _validators; }

    void validate();
    bool isValidating() const { return _running; }
    bool isValid() const;
    void dispose();

protected:
    void constructed() override;

private:
    void run();
    void onWaited();
    void onCompleted();
    void setFieldsEnabled(bool enabled);

    std::vector<Ref<Validator>> _validators;
    Ref<SignalGroup> _group;
    /// Validators that were already running on their own when the group was asked.
    Ref<SignalGroup> _awaited;
    bool _running = false;
    bool _waiting = false;
};

} // namespace zanderly::social
