#pragma once

#include <string_view>
#include <vector>

namespace zanderly {
class Value;
}

namespace zanderly::link {

/// A reply that the server sends, declared once, as a constant in the source file of whoever answers it:
///
///     const link::Reply kIdentities{"identities"};
///     ...
///     G::dispatcher->responseMgr.registerListener(this, kIdentities, &IdentityManager::onIdentities);
///
/// The declaration is all that the dispatcher needs to know of a reply: an action that nothing declares is a content
/// error. A declared reply that arrives while nobody has registered for it, as before the game stands or during a
/// reload, is taken quietly, unless it is declared `Unheard::IsAnError` because its subject is always there to hear
/// it. A reply that needs no subject names its handler, which the dispatcher runs before the listeners.
class Reply {
public:
    using Handler = void (*)(const Value& data);
    enum class Unheard { Quiet, IsAnError };

    explicit Reply(std::string_view action, Unheard unheard = Unheard::Quiet);
    Reply(std::string_view action, Handler handler);
    Reply(const Reply&) = delete;
    Reply& operator=(const Reply&) = delete;

    /// So that a declaration stands wherever an action is named.
    operator std::string_view() const { return _action; }
    std::string_view action() const { return _action; }
    Handler handler() const { return _handler; }
    /// Whether the reply is a content error when it has no handler and nobody has registered for it.
    bool isAnErrorUnheard() const { return _unheard == Unheard::IsAnError && !_handler; }

    /// The declaration of the action; null if there is none.
    static const Reply* find(std::string_view action);
    /// Every declaration that the program was linked with, in no fixed order.
    static const std::vector<const Reply*>& all();

private:
    std::string_view _action;
    Handler _handler = nullptr;
    Unheard _unheard = Unheard::Quiet;
};

} // namespace zanderly::link
