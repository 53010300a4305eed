#pragma once

#include "shell/events/IngameEvent.h"

namespace zanderly::shell {

// The target of these four is one of `TargetEnum`, the name of a popup, or empty for a tip.

/// A panel or popup has been asked for.
class OpeningEvent : public IngameEvent {
public:
    static constexpr std::string_view TYPE_HUD = "OE.hud";
    static constexpr std::string_view TYPE_INGAME_HUD = "OE.ingame_hud";
    static constexpr std::string_view TYPE_POPUP = "OE.popup";

    explicit OpeningEvent(std::string_view type, std::string_view target = {}) : IngameEvent(type), _target(target) {}

    const std::string& getTarget() const { return _target; }

private:
    std::string _target;
};

/// A panel, popup or tip is on the screen.
class OpenedEvent : public Event {
public:
    static constexpr std::string_view TYPE_HUD = "OdE.hud";
    static constexpr std::string_view TYPE_INGAME_HUD = "OdE.ingame_hud";
    static constexpr std::string_view TYPE_POPUP = "OdE.popup";
    static constexpr std::string_view TYPE_TIP = "OdE.tip";
    /// A popup that was announced as asked for could not be built, and will never show.
    static constexpr std::string_view TYPE_POPUP_FAILED = "OdE.popup_failed";

    explicit OpenedEvent(std::string_view type, std::string_view target = {}) : Event(type), _target(target) {}

    const std::string& getTarget() const { return _target; }

private:
    std::string _target;
};

/// A panel, popup or tab begins to close.
class ClosingEvent : public IngameEvent {
public:
    static constexpr std::string_view TYPE_HUD = "CE.hud";
    static constexpr std::string_view TYPE_INGAME_HUD = "CE.ingame_hud";
    static constexpr std::string_view TYPE_POPUP = "CE.popup";
    static constexpr std::string_view TYPE_CUSTOM = "CE.custom";

    explicit ClosingEvent(std::string_view type, std::string_view target = {}) : IngameEvent(type), _target(target) {}

    const std::string& getTarget() const { return _target; }

private:
    std::string _target;
};

/// A panel, popup or tip has gone.
class ClosedEvent : public IngameEvent {
public:
    static constexpr std::string_view TYPE_HUD = "CdE.hud";
    static constexpr std::string_view TYPE_INGAME_HUD = "CdE.ingame_hud";
    static constexpr std::string_view TYPE_POPUP = "CdE.popup";
    static constexpr std::string_view TYPE_TIP = "CdE.tip";

    explicit ClosedEvent(std::string_view type, std::string_view target = {}) : IngameEvent(type), _target(target) {}

    const std::string& getTarget() const { return _target; }

private:
    std::string _target;
};

/// Asks the HUD to open a book at a request.
class OpenEvent : public IngameEvent {
public:
    static constexpr std::string_view TYPE = "open";

    OpenEvent(std::string_view target, Value args) : IngameEvent(TYPE), _target(target), _args(std::move(args)) {}

    const std::string& getTarget() const { return _target; }
    const Value& getArgs() const { return _args; }

private:
    std::string _target;
    Value _args;
};

/// A book asks to be closed.
class CloseEvent : public IngameEvent {
public:
    static constexpr std::string_view TYPE = "close";

    explicit CloseEvent(std::string_view target) : IngameEvent(TYPE), _target(target) {}

    const std::string& getTarget() const { return _target; }

private:
    std::string _target;
};

/// A popup window has finished opening, or was destroyed. The server hears its data with the popup's name added.
class PopupEvent : public IngameEvent {
public:
    const std::string& getName() const { return _name; }
    const Value& getData() const { return _data; }

protected:
    PopupEvent(std::string_view type, std::string_view name, Value data)
        : IngameEvent(type), _name(name), _data(std::move(data)) {}

private:
    QueuedEvent::ServerData serverData() const override {
        return [name = _name, data = _data] {
            Value named = data.isRecord() ? data.clone() : Value::record();
            named.set("name", name);
            return named;
        };
    }

    std::string _name;
    Value _data;
};

class PopupOpenedEvent : public PopupEvent {
public:
    static constexpr std::string_view TYPE = "POPUP_OPENED_EVENT";

    explicit PopupOpenedEvent(std::string_view name, Value data = nullptr) : PopupEvent(TYPE, name, std::move(data)) {}
};

class PopupClosedEvent : public PopupEvent {
public:
    static constexpr std::string_view TYPE = "POPUP_CLOSED_EVENT";

    explicit PopupClosedEvent(std::string_view name, Value data = nullptr) : PopupEvent(TYPE, name, std::move(data)) {}
};

/// A tutorial chain starts or stops.
class TutorialEvent : public Event {
public:
    static constexpr std::string_view ACTIVATED = "TE.activated";
    static constexpr std::string_view DEACTIVATED = "TE.deactivated";

    using Event::Event;
};

} // namespace zanderly::shell
