#pragma once

#include "link/session/ServerResponseManager.h"

namespace zanderly::link {

/// The player's state, which the dispatcher takes in before its listeners hear it.
extern const Reply kSetState;

/// Routes each line of a server reply to the handler of its declaration (`Reply.h`), if it has one, and then to those
/// who registered for it. Each subject declares the replies that it answers and registers with `responseMgr` for them;
/// the dispatcher knows none of them.
class Dispatcher : public virtual Object {
public:
    ServerResponseManager responseMgr;
    /// Fires once the game has been built again after a reload, from the content that followed the new player state.
    Signal<> gameReinitialized;

    /// Data that is a text is read as JSON first. An action that nobody handles is a content error.
    void dispatchEvent(std::string_view action, const Value& data);
    /// Has the game built anew when the next content is installed, as a reload needs.
    void initializeOnContent();

private:
    void initializer();
};

} // namespace zanderly::link
