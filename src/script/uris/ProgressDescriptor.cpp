/*
 * Keeps a count against a required amount and reports its movement through two signals.
 * `constructed` starts following the source; `destroy` stops that first and then drops the
 * subscribers of both signals. Only `advance`, `setProgress` and a successful `skip` fire
 * anything: the other setters change their field silently, so `setRequired` may complete the
 * progress unannounced.
 */
#include "script/uris/ProgressDescriptor.h"

#include "base/Numbers.h"

namespace zanderly::script {

ProgressDescriptor::ProgressDescriptor(std::int32_t progress, std::int32_t required, bool skippable)
    : _progress(progress), _required(required), _skippable(skippable) {}

void ProgressDescriptor::constructed() {
    Object::constructed();
    registerProgress();
}

void ProgressDescriptor::destroy() {
    unregisterProgress();
    completed.removeAll();
    updated.removeAll();
}

void ProgressDescriptor::skip() {
    // The skip does not raise `_progress` here, and a false answer fires nothing.
    if (skipPerform())
        completed.dispatch(*this);
}

std::int32_t ProgressDescriptor::getMissing() const {
    // Subtracted as doubles, since the difference of two 32-bit numbers may not fit in one.
    return toInt32(static_cast<double>(_required) - _progress);
}

ProgressDescriptor& ProgressDescriptor::advance(std::int32_t delta) {
    // Taken before the change, so that only the crossing completes: with 5 required, a step from 4
    // to 5 fires both signals, one from 5 to 6 only `updated`.
    const bool wasCompleted = isCompleted();
    _progress = toInt32(static_cast<double>(_progress) + delta);
    const bool completesNow = !wasCompleted && isCompleted();
    updated.dispatch(*this);
    if (completesNow)
        completed.dispatch(*this);
    return *this;
}

ProgressDescriptor& ProgressDescriptor::setProgress(std::int32_t progress) {
    _progress = progress;
    (isCompleted() ? completed : updated).dispatch(*this);
    return *this;
}

ProgressDescriptor& ProgressDescriptor::setRequired(std::int32_t required) {
    _required = required;
    return *this;
}

ProgressDescriptor& ProgressDescriptor::setIconPath(std::string iconPath) {
    _iconPath = std::move(iconPath);
    return *this;
}

ProgressDescriptor& ProgressDescriptor::setSkipCost(Value skipCost) {
    _skipCost = std::move(skipCost);
    return *this;
}

ProgressDescriptor& ProgressDescriptor::setSkippable(bool skippable) {
    _skippable = skippable;
    return *this;
}

ProgressDescriptor& ProgressDescriptor::setText(std::string text) {
    _text = std::move(text);
    return *this;
}

void ProgressDescriptor::showMePerform() {
    throw std::logic_error("This kind of progress has no hint");
}

bool ProgressDescriptor::skipPerform() {
    throw std::logic_error("This kind of progress cannot be skipped");
}

} // namespace zanderly::script
