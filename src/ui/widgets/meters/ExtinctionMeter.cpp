/*
 * Draws a progress meter for one animal out of overlapping bars, one for each tier, and raises it
 * when the player gains more of the resource. The amount is read from the player's properties at
 * construction and kept here from then on, so later gains must come through updateBy. The numbers
 * and details helpers read the amount and tier back from the meter when they draw.
 */
#include "ui/widgets/meters/ExtinctionMeter.h"

#include "base/Numbers.h"
#include "gui/Elements.h"
#include "gui/bars/GUIHorizontalProgressBar.h"
#include "link/Content.h"
#include "script/properties/PlayerProperties.h"
#include "shell/G.h"
#include "shell/T.h"

namespace zanderly::ui {
namespace {

constexpr int kBarEnd = 20;
constexpr double kBarInset = 2;
constexpr double kFaceAside = 205;

Ref<gui::GUIImage> piece(std::string_view name) {
    return gui::asset(std::string("extinction_meter_progressbar_").append(name), gui::kWithAlpha);
}

} // namespace

ExtinctionMeter::ExtinctionMeter(std::string_view animalId)
    : _id(animalId), _resource(G::cnt->getData(T::ANIMAL_DETAILS, animalId)["extinction_resource"].textOr()),
      _tiers(G::cnt->getParameter("extinction_tiers")), _amount(G::property->getValue(_resource).toInt32()) {}

void ExtinctionMeter::constructed() {
    GUIContainer::constructed();
    _numbers = make<ExtinctionMeterNumbers>(*this);
    _details = make<ExtinctionMeterDetails>(*this);
    climbTiers();

    add(piece("bkgr"));
    const auto glass = piece("glass");
    addBars(glass->originalImageWidth);
    add(glass);
    add(piece("sad_face"), {-kFaceAside, 0});
    add(piece("smiling_face"), {kFaceAside, 0});
}

void ExtinctionMeter::climbTiers() {
    // Reaching a bound exactly already moves on to the next tier, while the last tier is kept
    // however high the amount goes.
    while (_tierIndex + 1 < _tiers.size() && _amount >= boundOf(_tierIndex))
        ++_tierIndex;
}

// All bars start at the left end, the shortest in front, so the fill shows the tiers' colours in turn.
void ExtinctionMeter::addBars(double length) {
    const std::size_t count = _tiers.size();
    // With bounds 10 and 40 and a length of 400, the first bar is 100 long.
    const auto lengthOf = [&](std::size_t tier) { return length * (boundOf(tier) / boundOf(count - 1)); };
    _bars.resize(count);
    for (std::size_t tier = count; tier-- > 0;) {
        _bars[tier] =
            add(make<gui::GUIHorizontalProgressBar>(lengthOf(tier), false, true), {kBarInset - length / 2, 0});
        _bars[tier]->setStyle(_tiers[tier]["style"].toText(), kBarEnd, tier + 1 < count).create();
        _bars[tier]->setValues(0, boundOf(tier), 0).setValue(_amount);
    }
    for (std::size_t tier = 0; tier + 1 < count; ++tier)
        add(piece("treshold"), {lengthOf(tier) - length / 2, 0});
}

void ExtinctionMeter::updateBy(double gain, double fullTime) {
    // Bars below the tier held before the gain are already full, so the animation starts with that
    // tier's bar.
    const std::size_t firstTier = _tierIndex;
    _amount += toInt32(gain);
    climbTiers();

    // With a last bound of 40, 2.5 seconds make 0.0625 per unit, so a bar with bound 10 gets
    // 0.625.
    const double timePerUnit = fullTime / lastTier()["value"].toNumber();
    for (std::size_t tier = firstTier; tier < _bars.size(); ++tier) {
        _bars[tier]->showGlow("extinction_meter_progressbar_glow");
        _bars[tier]->animateFillTo(
            _amount, [bar = Weak<gui::GUIProgressBar>(_bars[tier])] { bar->hideGlow(); }, timePerUnit * boundOf(tier));
    }
}

void ExtinctionMeter::dispose() {
    GUIContainer::dispose();
    // The helpers hang their nodes on parents passed to their show, not on this container, so they
    // are taken down separately.
    _numbers->hide();
    _details->hide();
    _bars.clear();
}

} // namespace zanderly::ui
