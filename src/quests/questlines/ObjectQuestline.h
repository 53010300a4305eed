#pragma once

#include "quests/questlines/Questline.h"

namespace zanderly::quests {

/// A questline that a giver in the village offers. It opens the questline popup when it starts afresh.
class ObjectQuestline final : public Questline {
public:
    /// The kinds of "object_questlines" rows: a giver shows an ellipsis or an exclamation mark.
    static constexpr std::string_view FABULAR = "fabular";
    static constexpr std::string_view TUTORIAL = "tutorial";

    explicit ObjectQuestline(Value row);

    void init(const Value& state = nullptr) override;
    Ref<gui::GUIContainer> getQuestIcon(double rotation = 0, std::function<void()> onTap = {}) override;

    /// Its row of "object_questlines".
    const Value& objectData() const { return _objectData; }
    /// `FABULAR` or `TUTORIAL`.
    std::string objectType() const { return _objectData["type"].toText(); }

private:
    Value _objectData;
};

} // namespace zanderly::quests
