#pragma once

#include "base/Signal.h"
#include "base/Text.h"
#include "base/Value.h"

namespace zanderly::social {

/// Reads the links that open the game (of the types of `shell::InvokeType`), such as a mailed verification or a
/// friend's invitation, into a type and named arguments, once the game has loaded and the tutorial is over. The
/// arguments wait until a consumer takes them.
class InvokeManager : public virtual Object {
public:
    /// Longer links are refused unread.
    static constexpr std::size_t MAX_LINK_LENGTH = 4096;

    /// Fires with the type of each link read.
    Signal<const std::string&> onInvoked;

    bool hasArgs(std::string_view type) const { return _args.contains(type); }
    /// Undefined when none are kept.
    Value getArgs(std::string_view type) const;
    Value clearArgs(std::string_view type);

    /// The type and arguments of a link: what follows its last "/", decoded.
    static std::pair<std::string, Value> parse(std::string_view link);

protected:
    void constructed() override;

private:
    void onInvoke(const std::vector<std::string>& arguments);
    void run();
    void handle();

    std::vector<std::string> _lastArguments;
    text::Map<Value> _args;
};

} // namespace zanderly::social
