#pragma once

#include "base/Signal.h"

#include <optional>
#include <string>
#include <vector>

namespace zanderly::social {

class Filter;
class IFilterable;
class SignalGroup;

/// Runs a chain of filters over one field; the first that fails decides the field's error. Every finished edit of the
/// field runs it again.
class Validator final : public virtual Object {
public:
    explicit Validator(IFilterable& target) : _target(target) {}

    Signal<> onCompleted;

    void addFilter(const Ref<Filter>& filter);
    /// Runs the filters, unless the text is what the last run saw.
    void perform();
    void validate(std::string_view message = {});
    void invalidate(std::string_view reason = {});
    bool isValidating() const;
    bool isValid() const { return !isValidating() && _valid; }
    Ref<IFilterable> getTarget() const { return _target.lock(); }
    const std::vector<Ref<Filter>>& getFilters() const { return _filters; }
    void dispose();

protected:
    void constructed() override;

private:
    bool isRunNeeded(const std::string& text) const;
    void onFilterCompleted(Filter& filter);
    void onRunCompleted();
    void showVerdict(IFilterable& target) const;

    Weak<IFilterable> _target;
    std::vector<Ref<Filter>> _filters;
    std::vector<Ref<Filter>> _queue;
    Ref<SignalGroup> _group;
    std::optional<std::string> _lastText;
    std::string _message;
    std::string _reason;
    bool _valid = false;
    bool _performAgain = false;
    bool _comparing = false;
    bool _disposed = false;
};

} // namespace zanderly::social
