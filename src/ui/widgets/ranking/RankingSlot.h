#pragma once

#include "base/Value.h"
#include "gui/GUIContainer.h"
#include "gui/scroll/IScrollView.h"

namespace zanderly::ui {

/// Whether a point of the stage lies in the area, given in the element's units around its origin.
bool isInArea(const gui::GUIContainer& element, const Rect& area, Point stagePoint);

/// One row of a ranking: a podium look, the player's card, the points and the place. It builds its look only while a
/// scroll view shows it. An unset style leaves its element out.
class RankingSlot : public gui::GUIContainer, public gui::IScrollableItem {
public:
    RankingSlot& setOverlay(std::string_view style);
    RankingSlot& setIdentityId(std::string_view id);
    RankingSlot& setName(std::string_view style);
    RankingSlot& setPoints(const Value& points, std::string_view style);
    RankingSlot& setPlace(int place, std::string_view style);

    void show() override;
    void hide() override;

    const std::string& identityId() const { return _identityId; }
    int place() const { return _place; }

private:
    void addFrame();
    void addPoints();
    void addPlace();

    std::string _overlay;
    std::string _identityId;
    std::string _nameStyle;
    Value _points;
    std::string _pointsStyle;
    int _place = 0;
    std::string _placeStyle;
};

/// A slot of the rewards strip: the prize of a band of places, captioned with the band.
class RankingRewardView : public gui::GUIContainer, public gui::IScrollableItem {
public:
    RankingRewardView& setReward(const Value& reward);
    RankingRewardView& setText(std::string_view text, std::string_view style);

    void show() override;
    void hide() override;

private:
    Value _reward;
    std::string _text;
    std::string _textStyle;
};

} // namespace zanderly::ui
