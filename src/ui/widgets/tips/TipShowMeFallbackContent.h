#pragma once

#include "shell/events/ShowMeEvent.h"
#include "ui/widgets/tips/TipContent.h"

#include <optional>

namespace zanderly::ui {

/// A hint in words. With an event, it has a button that asks for that hint in turn.
class TipShowMeFallbackContent final : public TipContent {
public:
    TipShowMeFallbackContent(std::string_view title, std::string_view text, std::optional<shell::ShowMeEvent> event)
        : _title(title), _text(text), _event(std::move(event)) {}

    bool handlesClosing() const override { return _event.has_value(); }

private:
    void build() override;

    std::string _title;
    std::string _text;
    std::optional<shell::ShowMeEvent> _event;
};

} // namespace zanderly::ui
