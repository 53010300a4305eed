#pragma once

#include "views/indicators/IIndicatorBehaviour.h"

#include <string>

namespace zanderly::gui {
class GUIContainer;
}

namespace zanderly::platform {
class Animation;
class Ease;
} // namespace zanderly::platform

namespace zanderly::views {

/// A hero's small speech bubble, which grows into a balloon with their line when the player answers.
class HeroBanterIndicator final : public IIndicatorBehaviour {
public:
    /// The type is that of a row of "hero_banters".
    HeroBanterIndicator(std::string type, std::string text) : _type(std::move(type)), _text(std::move(text)) {}

    /// At the end of every animation.
    Signal<> onAnimComplete;

    vexlin::Node& setup() override;
    void destroy() override;
    Ref<vexlin::Node> tapArea() const override;
    bool continuousUpdate() const override { return true; }

    /// A request never shows its text.
    void extend();
    /// Shrinks the balloon away.
    void hide();

private:
    void addSign();
    void buildBalloon();
    void animate(gui::GUIContainer& shown, double fromScale, double toScale, platform::Ease ease);

    std::string _type;
    std::string _text;
    Ref<gui::GUIContainer> _container;
    Ref<gui::GUIContainer> _normalContainer;
    Ref<gui::GUIContainer> _extendedContainer;
    Ref<platform::Animation> _animation;
};

} // namespace zanderly::views
