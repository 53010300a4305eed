#pragma once

#include "platform/ExtensionHost.h"

#include <deque>
#include <functional>

namespace zanderly::extensions {

/// A native call that is answered later, by the first status event with one of its codes.
struct AsyncRequest {
    std::string function;
    Value arguments = Value::list();
    std::vector<std::string_view> answerCodes;
    /// The event's level carries the data. Empty if nobody waits for the answer.
    std::function<void(const platform::StatusEvent&)> handleResponse;
};

/// Makes an extension's asynchronous calls one at a time, since their answers carry no identifier. There is no
/// time-out.
class RequestQueue : public virtual Object {
public:
    explicit RequestQueue(platform::ExtensionContext& context) : _context(context) {}

    /// A request made while an answer is being handled starts right after that.
    void execute(AsyncRequest request);

private:
    void constructed() override;
    void startFirst();
    void onStatus(const platform::StatusEvent& event);

    Ref<platform::ExtensionContext> _context;
    /// The first is the pending one.
    std::deque<AsyncRequest> _requests;
};

} // namespace zanderly::extensions
