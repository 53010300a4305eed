#pragma once

#include "link/ServerResponseManager.h"

namespace zanderly::link {

/// Routes each line of a server reply to its own handler of that action, and then to those who registered for it.
class Dispatcher : public virtual Object {
public:
    ServerResponseManager responseMgr;

    /// Data that is a text is read as JSON first. An action that nobody handles is a content error.
    void dispatchEvent(std::string_view action, const Value& data);

private:
    using Handler = void (*)(Dispatcher& dispatcher, const Value& data);
    static Handler handlerOf(std::string_view action);

    void set_state(const Value& data);
    void initializer();
    void update_required(const Value& data);
    void invalid_authentication();
    void multiple_logins();
};

} // namespace zanderly::link
