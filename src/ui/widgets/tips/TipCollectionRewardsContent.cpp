/*
 * Shows a collection's rewards as slots, each with a heading, a row of stars and a grid of
 * rewards, above a line with the exchanges made so far. The last tier gets a single slot with wide
 * rows, while an earlier one stands to the left of its successor in narrow rows. Tiers count from
 * zero and index both the collection's rewards and the tier parameter, whose length also sets the
 * number of stars.
 */
#include "ui/widgets/tips/TipCollectionRewardsContent.h"

#include "base/Numbers.h"
#include "economy/Statistics.h"
#include "gui/Elements.h"
#include "gui/GUIUtil.h"
#include "link/Content.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "ui/widgets/rewards/RewardView.h"
#include "vexlin/materials/MaterialManager.h"
#include "vexlin/scene/Image.h"

#include <algorithm>

namespace zanderly::ui {
namespace {

constexpr Size kTitleBox{814, 72};
constexpr double kTitleTop = -360;

constexpr Size kHeadingBox{520, 56};
constexpr Point kHeadingAt{-260, -265};
constexpr double kSlotAside = 320;
constexpr int kWideRow = 5;
constexpr int kNarrowRow = 3;

constexpr double kStarsY = -145;
constexpr double kStarStep = 107;
constexpr double kStarScale = 0.785;
constexpr std::uint32_t kUnlitTint = 0x997700;

constexpr double kRewardsY = 90;
constexpr double kRewardStep = 170;
constexpr double kRewardSize = 100;
constexpr double kRewardScale = 1.2;

constexpr Size kNextTierStartBox{520, 50};
constexpr Point kNextTierStartAt{-260, 268};

constexpr Size kExchangesBox{700, 72};
constexpr double kExchangesGap = 25;
constexpr double kExchangesY = 330;
constexpr double kExchangesYBelowTwoSlots = 380;

/// Where one of `count` things stands, if they are a step apart and centred.
double centred(int index, int count, double step) {
    // Three things 107 apart stand at -107, 0 and 107, and two at -53.5 and 53.5. Dividing by 2.0
    // keeps the half step.
    return (index - (count - 1) / 2.0) * step;
}

void addStars(gui::GUIContainer& slot, int tier, int tiers) {
    const auto unlit = vexlin::MaterialManager::getMaterialColor();
    unlit->setColorFromRGB(kUnlitTint);
    for (int index = 0; index < tiers; ++index) {
        const auto star =
            slot.add(gui::asset("gui_icon_level"), {centred(index, tiers, kStarStep), kStarsY}, kStarScale);
        // Tier 1 of 3 leaves the stars 0 and 1 lit and tints star 2.
        if (index > tier)
            star->image()->setMaterial(*unlit);
    }
}

void addRewards(gui::GUIContainer& slot, const Value& rewards, int perRow) {
    const int count = static_cast<int>(rewards.size());
    // Rounds up: 7 rewards in rows of 3 need 3 rows. Without rewards there are no rows, and the
    // loop does not run.
    const int rows = (count + perRow - 1) / perRow;
    for (int index = 0; index < count; ++index) {
        const int row = index / perRow;
        // The last row is centred by what is left in it. Of 7 rewards in rows of 3, the last
        // stands alone at x 0, and its row at y 90 + 170 = 260.
        const Point at{centred(index % perRow, std::min(perRow, count - row * perRow), kRewardStep),
                       kRewardsY + centred(row, rows, kRewardStep)};
        const auto view = make<RewardView>(rewards[index]);
        view->setSize(kRewardSize).setBackground("honey_menu_container_sqr_bevel").setText("describe_36");
        slot.add(view->create(), at, kRewardScale);
    }
}

} // namespace

TipCollectionRewardsContent::TipCollectionRewardsContent(int tier, std::string_view collectionId)
    : _tier(tier), _collectionId(collectionId), _collection(G::cnt->getData(T::COLLECTIONS, collectionId)),
      _tiers(G::cnt->getParameter("collections_tiers")) {}

void TipCollectionRewardsContent::build() {
    addText(G::cnt->getLockit(_collection["name_text_id"]), "vignette_container_brown_50", kTitleBox, kTitleTop);
    // There is no next tier to read from here on, so this branch has to return before the second
    // slot is built.
    if (isLastTier()) {
        add(slot(_tier, TextIds::CURRENT_TIER_REWARDS, kWideRow));
        addExchanges(kExchangesY);
        return;
    }
    add(slot(_tier, TextIds::CURRENT_TIER_REWARDS, kNarrowRow), {-kSlotAside, 0});
    const auto next = add(slot(_tier + 1, TextIds::NEXT_TIER, kNarrowRow), {kSlotAside, 0});
    // A tier's value is taken as the last count within it, so a value of 10 announces the next
    // tier at 11 exchanges.
    const double firstExchange = _tiers[_tier]["value"].toNumber() + 1;
    // Added to the slot and not to the tip, so its position counts from the slot's middle.
    next->add(gui::label(TextIds::EXCHANGES_NEEDED, "describe_black_36", kNextTierStartBox, {firstExchange}),
              kNextTierStartAt);
    addExchanges(kExchangesYBelowTwoSlots);
}

// Everything is placed around the slot's own origin, which lets the caller put it in the middle or
// 320 to either side.
Ref<gui::GUIContainer> TipCollectionRewardsContent::slot(int tier, int headingText, int perRow) const {
    auto slot = make<gui::GUIContainer>();
    slot->add(gui::label(headingText, "describe_black_40", kHeadingBox), kHeadingAt);
    addStars(*slot, tier, static_cast<int>(_tiers.size()));
    addRewards(*slot, _collection["rewards"][tier], perRow);
    return slot;
}

void TipCollectionRewardsContent::addExchanges(double y) {
    const double exchanges = G::statistics->getValue("collections_exchanged", _collectionId);
    const auto line =
        gui::GUIUtil::alignTexts({gui::label(TextIds::EXCHANGES_SO_FAR, "describe_black_40", kExchangesBox),
                                  gui::label(toText(exchanges), "vignette_container_brown_50", kExchangesBox)},
                                 gui::HAlign::Center, gui::VAlign::Middle, kExchangesGap);
    // Aligning the two texts has settled x, so only y is replaced.
    add(line, {line->x(), y});
}

} // namespace zanderly::ui
