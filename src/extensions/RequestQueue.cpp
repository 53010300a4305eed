#include "extensions/RequestQueue.h"

#include "base/ScopeGuard.h"

#include <algorithm>

namespace zanderly::extensions {

void RequestQueue::constructed() {
    Object::constructed();
    _context->status.add(this, &RequestQueue::onStatus);
}

void RequestQueue::execute(AsyncRequest request) {
    _requests.push_back(std::move(request));
    if (_requests.size() == 1)
        startFirst();
}

void RequestQueue::startFirst() {
    _context->apply(_requests.front().function, _requests.front().arguments);
}

void RequestQueue::onStatus(const platform::StatusEvent& event) {
    if (_requests.empty() || std::ranges::count(_requests.front().answerCodes, event.code) == 0)
        return;
    // Also after a malformed answer or a failing callback, which must not hold up every later call.
    const ScopeGuard goOn([this] {
        _requests.pop_front();
        if (!_requests.empty())
            startFirst();
    });
    if (const auto& handle = _requests.front().handleResponse)
        handle(event);
}

} // namespace zanderly::extensions
