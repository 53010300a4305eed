#pragma once

#include "gui/ToolkitContext.h"

namespace zanderly::app {

/// The toolkit's renderer, touches, clock and services, as the registry holds them at the time of asking.
class GameForToolkit final : public gui::ToolkitContext {
public:
    vexlin::Device& device() const override;
    gui::FontAtlasManager& fonts() const override;
    const gui::MobileUIScale& scale() const override;
    gui::SwipeUtil& swipes() const override;
    EventDispatcher& touches() const override;
    void forgetTouches() const override;
    Signal<>& enterFrame() const override;
    Signal<>& everySecond() const override;
    void warn(std::string_view line) const override;
};

} // namespace zanderly::app
