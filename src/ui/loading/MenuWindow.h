#pragma once

#include "base/Value.h"
#include "platform/display/Sprite.h"

namespace zanderly::ui {

inline constexpr std::string_view PLAIN_LOADER_CONFIG = "plain_loader_config";
inline constexpr std::string_view FULL_LOADER_CONFIG = "full_loader_config";
inline constexpr std::string_view TEXT_LOADER_CONFIG = "text_loader_config";

/// The record of a loading screen's settings: the parameter of that name, over the built-in defaults.
Value getLoaderConfig(std::string_view name);

/// A screen on the display list, laid out around the middle of the stage in a space 768 units high.
class MenuWindow : public platform::Sprite {
public:
    /// How many times larger than its own units a menu window is shown.
    static double stageScale();

protected:
    void constructed() override;

private:
    void fitToStage();
};

/// The plain picture that covers the game while the connection is being made again.
class RefreshBackground : public MenuWindow {
protected:
    void constructed() override;
};

} // namespace zanderly::ui
