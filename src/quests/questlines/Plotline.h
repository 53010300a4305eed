#pragma once

#include "quests/questlines/Questline.h"

namespace zanderly::quests {

/// A story questline, which starts when its locks open. Its icon is a polaroid of its picture.
class Plotline final : public Questline {
public:
    explicit Plotline(Value row);

    Ref<gui::GUIContainer> getQuestIcon(double rotation = 0, std::function<void()> onTap = {}) override;
};

} // namespace zanderly::quests
