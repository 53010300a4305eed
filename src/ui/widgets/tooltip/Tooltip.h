#pragma once

#include "gui/GUIContainer.h"

#include <functional>
#include <optional>

namespace zanderly::ui {

class ITooltipContent;
class ITooltipStyle;

/// The one information balloon. It keeps on the screen and clear of the finger, and closes on a press outside it or
/// when another is shown. Nobody needs to hold it.
///
///     make<Tooltip>()->setContent(*make<TooltipTextContent>(hint)).showAbove(*_lock);
class Tooltip : public gui::GUIContainer {
public:
    // The direction in which the balloon reaches from its anchor, in degrees.
    static constexpr int VERTICAL_TOOLTIP_TOP = 0;
    static constexpr int VERTICAL_TOOLTIP_BOTTOM = 180;
    static constexpr int HORIZONTAL_TOOLTIP_LEFT = -90;
    static constexpr int HORIZONTAL_TOOLTIP_RIGHT = 90;

    static constexpr int TOOLTIP_STANDARD_STYLE = 0;
    static constexpr int TOOLTIP_NO_ICON_STYLE = 1;
    static constexpr int TOOLTIP_SMALL_STYLE = 2;

    // Type icons.
    static constexpr std::string_view SHELTER = "gui_icon_flat_shelters_white";
    static constexpr std::string_view SHELTER_DECO = "gui_icon_flat_shelters_deco_white";
    static constexpr std::string_view PREMIUM = "gui_icon_flat_premium_white";
    static constexpr std::string_view PLANTS = "gui_icon_flat_plants_white";
    static constexpr std::string_view DECO = "gui_icon_flat_decos_white";
    static constexpr std::string_view BUILDINGS = "gui_icon_flat_buildings_white";
    static constexpr std::string_view BUILDINGS_DECO = "gui_icon_flat_buildings_deco_white";
    static constexpr std::string_view BOOST = "gui_icon_flat_boost_white";
    static constexpr std::string_view HERO_JOB = "gui_icon_flat_hero_work_white";
    static constexpr std::string_view HERO_JOB_MASTERY = "job_mastery_laurel_icon";
    static constexpr std::string_view RESOURCE = "gui_icon_flat_resources_white";

    /// The one that is shown, if any.
    static Ref<Tooltip> current();
    static void removeCurrent();

    /// Takes the container, style, dimensions and type marker that the content has now.
    Tooltip& setContent(ITooltipContent& content);
    Tooltip& setContainer(gui::GUIContainer& container);
    Tooltip& setStyleType(int styleType);
    Tooltip& setTypeIcon(std::string_view assetName);
    Tooltip& setTypeText(std::string_view text);
    Tooltip& setDimensions(int size, int orientation = VERTICAL_TOOLTIP_TOP);
    Tooltip& setCloseCallback(std::function<void()> callback);
    /// For a tooltip with controls, which must not dodge the finger that reaches for them.
    Tooltip& setTouchable(bool touchable);

    /// The anchor is a point on the stage.
    void show(Point anchor);
    /// Anchored that many GUI units above an element.
    void showAbove(const gui::GUIContainer& element, double gap = 60);
    /// Hovers over the finger until that lifts, or leaves the given part of the stage.
    void showFollowing(std::optional<Rect> followRect = {});

    /// The part of the stage that a shown tooltip claims.
    Rect footprint() const;

    void dispose() override;

private:
    void open();
    void build();
    void updateScale();
    void followFinger();
    void keepClear();
    void onPress();
    void onMove();
    void onRelease();

    int _styleType = TOOLTIP_STANDARD_STYLE;
    int _size = 0;
    int _orientation = VERTICAL_TOOLTIP_TOP;
    Ref<ITooltipStyle> _style;
    Ref<ITooltipContent> _content;
    Ref<gui::GUIContainer> _container;
    std::string _typeIcon;
    std::string _typeText;
    bool _follows = false;
    bool _touchable = false;
    std::optional<Rect> _followRect;
    std::function<void()> _closeCallback;
};

} // namespace zanderly::ui
