#pragma once

#include "shell/events/IngameEvent.h"

namespace zanderly::shell {

/// What a hint points at. Content names these by number.
enum class ShowMeKind { INVALID, INTERACTABLES, REWARD, REQUIREMENT, SHOP, EXPANSION, WAREHOUSE, ANIMAL };

/// Asks for a hint at what to tap next. The first listener that gives one stops the event.
class ShowMeEvent : public IngameEvent {
public:
    static constexpr std::string_view TYPE = "show_me";

    ShowMeEvent(ShowMeKind kind, Value id, Value data = nullptr)
        : IngameEvent(TYPE), _kind(kind), _id(std::move(id)), _data(std::move(data)) {}

    ShowMeKind getType() const { return _kind; }
    /// A text, or null.
    const Value& getId() const { return _id; }
    /// By kind: a list of handles on interactables, a requirement's target descriptor, or a request.
    const Value& getData() const { return _data; }

private:
    ShowMeKind _kind;
    Value _id;
    Value _data;
};

} // namespace zanderly::shell
