/*
 * Builds the settings of a loading screen and keeps menu windows centred and scaled to the stage.
 * getLoaderConfig starts from a built-in record and lays the matching rows of the parameters table
 * over it, so a screen has its settings even before content has arrived. MenuWindow fits itself
 * once when constructed and again on each resize, and RefreshBackground adds the full loader's
 * picture to that.
 */
#include "ui/loading/MenuWindow.h"

#include "gui/MobileUIScale.h"
#include "link/Content.h"
#include "shell/Common.h"
#include "shell/G.h"
#include "shell/StageUtil.h"
#include "shell/T.h"
#include "ui/loading/LoaderBackground.h"

#include <cmath>

namespace zanderly::ui {
namespace {

constexpr double kGuiUnitsToAUnit = 2;
constexpr double kRefreshBackgroundScale = 0.5;

Value defaultsOf(std::string_view name) {
    if (name == FULL_LOADER_CONFIG) {
        return Value::record({{"background", "loader_bg_ipad"},
                              {"background_scaleX", 0.5},
                              {"background_scaleY", 0.5},
                              {"copyright_style", "describe_30"},
                              {"copyright_x", -314},
                              {"copyright_y", 340},
                              {"version_style", "describe_30"},
                              {"version_x", 338},
                              {"version_y", 346},
                              {"tips_style", "describe_36"},
                              {"download_style", "loading_20_dark_green"},
                              {"tips_x", -331},
                              {"tips_y", 195},
                              {"progress_x", 0},
                              {"progress_y", 306}});
    }
    if (name == TEXT_LOADER_CONFIG) {
        return Value::record({{"background", "visiting_friend_loading_screen"},
                              {"background_scaleX", 1},
                              {"background_scaleY", 1},
                              {"loading_style", "extinction_meter_60"},
                              {"loading_x", -104},
                              {"loading_y", 175}});
    }
    // Other names, PLAIN_LOADER_CONFIG among them, start from an empty record and get their
    // settings from the table alone.
    return Value::record();
}

} // namespace

Value getLoaderConfig(std::string_view name) {
    Value config = defaultsOf(name);
    // Not by `getParameter`: the row may be missing, and so may all content when the first connection fails.
    if (!G::cnt->hasTable(T::PARAMETERS))
        return config;
    // The loop does not stop at the first match, so if two rows share the id, the later one wins
    // field by field.
    for (const Value row : G::cnt->getTable(T::PARAMETERS).items()) {
        if (row["id"] != name)
            continue;
        // Only the fields that the row names are replaced: one that gives just tips_y leaves
        // tips_x at -331.
        for (const auto [key, value] : shell::Common::arrayToDict(row["value"], 0, 1).fields())
            config.set(key, value);
    }
    return config;
}

double MenuWindow::stageScale() {
    return G::uiScale->scale() * kGuiUnitsToAUnit;
}

void MenuWindow::constructed() {
    Sprite::constructed();
    shell::StageUtil::screenResized().add(this, &MenuWindow::fitToStage);
    // The signal tells only of later changes, so the first fit is made by hand.
    fitToStage();
}

void MenuWindow::fitToStage() {
    // Truncation keeps the origin on a whole pixel: a stage 1025 wide gives 512, not 512.5.
    setPosition({std::trunc(shell::StageUtil::stageWidth() / 2), std::trunc(shell::StageUtil::stageHeight() / 2)});
    setScale(stageScale());
}

void RefreshBackground::constructed() {
    MenuWindow::constructed();
    addChild(*make<LoaderBackground>(getLoaderConfig(FULL_LOADER_CONFIG)["background"].toText(),
                                     Point{kRefreshBackgroundScale, kRefreshBackgroundScale}));
}

} // namespace zanderly::ui
