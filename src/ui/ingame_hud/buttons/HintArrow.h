#pragma once

#include "gui/GUIContainer.h"
#include "platform/Clock.h"

namespace zanderly::vexlin {
class Clip;
}

namespace zanderly::ui {

/// Shows which way a button is dragged: it plays a few times, rests, and begins again. It hides during a tutorial.
class HintArrow final : public gui::GUIContainer {
public:
    HintArrow(int plays, platform::Millis rest) : _plays(plays), _rest(rest) {}

private:
    void constructed() override;
    void play();

    int _plays;
    platform::Millis _rest;
    Ref<vexlin::Clip> _clip;
};

} // namespace zanderly::ui
