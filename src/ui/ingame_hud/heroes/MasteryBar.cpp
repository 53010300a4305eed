/*
 * Draws a job's progress towards mastery as two bars laid over one background, with step labels
 * and dividers on top. The pending bar goes in first, so the current one covers its start and only
 * the expected gain stays visible beyond it. Both fills are capped at the mastery value.
 */
#include "ui/ingame_hud/heroes/MasteryBar.h"

#include "gui/ControlIds.h"
#include "gui/bars/GUIHorizontalProgressBar.h"
#include "link/Content.h"
#include "shell/G.h"
#include "ui/ingame_hud/PanelSupport.h"

#include <cmath>

namespace zanderly::ui {
namespace {

constexpr int kEndPiece = 18;
constexpr double kLabelHeight = 44;
constexpr Point kLaurelAt{MasteryBar::kWidth + 30, 0};

} // namespace

void MasteryBar::constructed() {
    GUIContainer::constructed();
    add(gui::asset("progressbar_herohut_bkgd"), {kWidth / 2, 0});

    const auto pending = add(make<gui::GUIHorizontalProgressBar>(kWidth));
    pending->setStyle("progressbar_job_blue", kEndPiece, false)
        .create()
        .setValues(0, _mastery, std::min(_count + _pending, _mastery));
    pending->showGlow("progressbar_shelter_blue_glow");

    const auto current = add(make<gui::GUIHorizontalProgressBar>(kWidth, true));
    current->containerId = ControlIds::MASTERY;
    const Value styles =
        Value::list({Value::list({"progressbar_shelter_blue", 0}), Value::list({"job_mastery_progressbar", 1})});
    current->setMultiStyle(styles, kEndPiece, false).create().setValues(0, _mastery, std::min(_count, _mastery));

    addSteps();
    if (_count >= _mastery)
        add(gui::asset("job_mastery_laurel"), kLaurelAt);
}

void MasteryBar::addSteps() {
    const int steps = G::cnt->getParameter("hero_jobs_mastery_steps").toInt32();
    // Only the part of the multiplier above 1 is a bonus, shared evenly: a maximum of 1.5 over 5
    // steps gives 0.1, so the labels run from +10% to +50%.
    const double bonus = (G::cnt->getParameter("hero_jobs_max_multiplier").toNumber() - 1) / steps;
    const double stepWidth = kWidth / steps;
    // A mastery of 50 in 5 steps makes each worth 10, so a count of 25 gives 2 and the first two
    // labels use the reached style.
    const int reached = toInt32(_count / (_mastery / steps));
    for (int step = 0; step < steps; ++step) {
        const int percent = toInt32(std::floor((step + 1) * bonus * 100 + 0.5));
        addCentredText(*this, text::format("+{}%", percent), step < reached ? "buttons_30" : "describe_28",
                       {stepWidth, kLabelHeight}, {(step + 0.5) * stepWidth, 0});
        if (step > 0)
            add(gui::asset("progressbar_herohut_treshold"), {step * stepWidth, 0});
    }
}

} // namespace zanderly::ui
