#include "social/validation/Validator.h"

#include "social/validation/Filters.h"
#include "social/validation/IFilterable.h"
#include "social/validation/SignalGroup.h"

namespace zanderly::social {

void Validator::constructed() {
    _group = make<SignalGroup>();
    _group->onCompleted.add(this, &Validator::onRunCompleted);
}

void Validator::addFilter(const Ref<Filter>& filter) {
    _filters.push_back(filter);
    // Heard before the group hears it, so that the run ends with the verdict settled.
    filter->onCompleted().add(this, &Validator::onFilterCompleted);
    _group->addSignal(*filter, filter->onCompleted());
    // A repetition must follow the text it repeats even when its own text stays as it was.
    _comparing = _comparing || filter.as<CompareFilter>();
    if (const Ref<IFilterable> target = _target.lock())
        target->getTypingCompleteSignal().add(this, &Validator::perform);
}

bool Validator::isValidating() const {
    return !_group->isCompleted();
}

bool Validator::isRunNeeded(const std::string& text) const {
    return !_lastText || _comparing || (text != *_lastText && !_filters.empty());
}

void Validator::perform() {
    const Ref<IFilterable> target = _target.lock();
    if (!target)
        return;
    if (isValidating()) {
        _performAgain = true;
        return;
    }
    const std::string text = target->getText();
    if (!isRunNeeded(text)) {
        // The verdict stands, and shows again where typing had cleared the look of it.
        showVerdict(*target);
        onCompleted.dispatch();
        return;
    }
    _valid = true;
    _message.clear();
    _reason.clear();
    // A run that saw an empty text does not count, so the empty field is checked again next time.
    _lastText = text.empty() ? std::nullopt : std::optional(text);
    target->prepare();
    _group->prepare();
    if (_group->numSignals() == 0) {
        onRunCompleted();
        return;
    }
    _queue = _filters;
    while (!_queue.empty() && isValidating()) {
        const Ref<Filter> filter = _queue.front();
        _queue.erase(_queue.begin());
        filter->perform(*target);
        if (!_valid)
            _group->terminate();
    }
}

void Validator::onFilterCompleted(Filter& filter) {
    if (filter.getResult() == FilterEnum::OK || !_valid)
        return;
    _valid = false;
    _reason = filter.getReason(filter.getResult());
    _queue.clear();
}

void Validator::showVerdict(IFilterable& target) const {
    if (_valid)
        target.validate(_message);
    else
        target.invalidate(_reason);
}

void Validator::onRunCompleted() {
    if (const Ref<IFilterable> target = _target.lock())
        showVerdict(*target);
    if (std::exchange(_performAgain, false))
        perform();
    else
        onCompleted.dispatch();
}

void Validator::validate(std::string_view message) {
    if (isValidating())
        return;
    _valid = true;
    _message = std::string(message);
    if (const Ref<IFilterable> target = _target.lock())
        target->validate(message);
}

void Validator::invalidate(std::string_view reason) {
    if (isValidating())
        return;
    _valid = false;
    _reason = std::string(reason);
    if (const Ref<IFilterable> target = _target.lock())
        target->invalidate(reason);
}

void Validator::dispose() {
    if (std::exchange(_disposed, true))
        return;
    onCompleted.removeAll();
    for (const Ref<Filter>& filter : _filters)
        filter->dispose();
    _group->dispose();
    if (const Ref<IFilterable> target = _target.lock())
        target->getTypingCompleteSignal().remove(this, &Validator::perform);
    _target = nullptr;
}

} // namespace zanderly::social
