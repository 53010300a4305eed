#include "gui/Elements.h"
#include "ui/books/invitations/InvitationTree.h"

#include <cmath>
#include <numbers>
#include <span>

// The looks of the tree's seven stages. Every picture has its place in the artwork's layout; the layouts are written
// as the areas over which a stage spreads its copies, so that each stage reads as a larger tree than the one before.
namespace zanderly::ui {

using namespace gui;

namespace {

constexpr std::string_view kPrefix = "tree_window_ornament_";
constexpr double kGoldenAngle = 2.39996322972865332;

/// Copies of one picture spread over an ellipse, or along a line when it has no height.
struct Spread {
    std::string_view suffix;
    int count = 1;
    Point centre{};
    Size reach{};
    /// Every second copy is mirrored, and copies turn by up to this many degrees either way.
    double turn = 0;
    /// The opacities of the first copies; the rest are opaque.
    std::span<const double> alphas{};
};

Ref<GUIImage> piece(std::string_view suffix, bool withAlpha) {
    return asset(std::string(kPrefix) + std::string(suffix), {.center = true, .allowAlpha = withAlpha});
}

void lay(GUIContainer& holder, const Spread& spread) {
    for (int copy = 0; copy < spread.count; ++copy) {
        Point at = spread.centre;
        if (spread.count > 1 && spread.reach.height > 0) {
            // A sunflower's pattern fills the ellipse evenly, the same way every time.
            const double radius = std::sqrt((copy + 0.5) / spread.count);
            const double angle = copy * kGoldenAngle;
            at.x += spread.reach.width * radius * std::cos(angle);
            at.y += spread.reach.height * radius * std::sin(angle);
        } else if (spread.count > 1) {
            at.x += spread.reach.width * (2.0 * copy / (spread.count - 1) - 1);
        }
        const bool faded = copy < static_cast<int>(spread.alphas.size());
        const Ref<GUIImage> image = holder.add(piece(spread.suffix, faded), at);
        if (copy % 2 == 1)
            image->setScaleX(-1);
        if (spread.turn != 0)
            image->setRotation(spread.turn * std::sin(copy * 1.7 + spread.centre.x));
        if (faded)
            image->setAlpha(spread.alphas[copy]);
    }
}

Ref<GUIContainer> build(std::span<const Spread> spreads) {
    auto holder = make<GUIContainer>();
    holder->setMouseEnabled(false);
    for (const Spread& spread : spreads)
        lay(*holder, spread);
    return holder;
}

/// A look given by three tables of spreads.
class LaidOutStyle : public IInvStyle {
public:
    LaidOutStyle(std::span<const Spread> top, std::span<const Spread> bottom, std::span<const Spread> decorations)
        : _top(top), _bottom(bottom), _decorations(decorations) {}

    Ref<GUIContainer> getTop() const override { return build(_top); }
    Ref<GUIContainer> getBottom() const override { return build(_bottom); }
    Ref<GUIContainer> getDecorations() const override { return build(_decorations); }

private:
    std::span<const Spread> _top;
    std::span<const Spread> _bottom;
    std::span<const Spread> _decorations;
};

// The sapling, before the first friend.
constexpr Spread kNoFriendsTop[] = {
    {"leaf_01", 1, {0, -62}},
    {"leaf_02", 2, {0, -50}, {22, 0}, 20},
    {"leaf_03", 1, {0, -76}},
};
constexpr Spread kNoFriendsBottom[] = {{"trunk_01", 1, {0, -28}}, {"grass_01", 1, {0, -8}}};

// A young tree on a short trunk of its own.
constexpr double kYoungTrunkTop = -92;
constexpr Spread kOneFriendTop[] = {
    {"leaf_01", 3, {0, kYoungTrunkTop - 8}, {34, 0}, 25},
    {"leaf_02", 1, {0, kYoungTrunkTop - 36}},
    {"leaf_03", 2, {0, kYoungTrunkTop - 20}, {18, 0}, 15},
};
constexpr Spread kOneFriendBottom[] = {
    {"trunk_02", 1, {0, kYoungTrunkTop / 2}}, {"roots_01", 1, {0, -6}}, {"grass_01", 1, {0, -8}}};

// From the first tier on, each crown is wider and fuller than the one before, and the widest stays within the tier
// rows' pictures. A crown is centred a little above the top of the trunk and hides the trunk's upper end; its vines
// hang from its lower edge, behind the leaves.
constexpr Spread kFirstTierTop[] = {{"branches_01", 1, {0, -24}}, {"leafs_01", 1, {0, -50}}};
constexpr Spread kFirstTierBottom[] = {
    {"roots_01", 1, {0, -6}}, {"grass_01", 1, {0, -8}}, {"silhuette_01", 1, {-150, -30}}};

constexpr Spread kSecondTierTop[] = {
    {"branches_02", 1, {0, -30}},
    {"liana_01", 1, {-52, 60}},
    {"liana_02", 1, {56, 48}},
    {"leafs_02", 1, {0, -104}},
    {"leafs_03", 3, {0, -46}, {46, 30}, 20},
    {"leafs_04", 2, {0, 14}, {44, 0}, 15},
};
constexpr Spread kSecondTierBottom[] = {
    {"roots_02", 1, {0, -8}},        {"grass_01", 1, {0, -8}},         {"silhuette_01", 1, {-190, -34}},
    {"silhuette_02", 1, {200, -40}}, {"silhuette_03", 1, {-270, -26}},
};
constexpr Spread kSecondTierDecorations[] = {
    {"texture_01", 1, {-6, -40}}, {"texture_02", 1, {8, -100}}, {"texture_03", 1, {-4, -150}}};

constexpr Spread kThirdTierTop[] = {
    {"branches_03", 1, {0, -40}},
    {"liana_01", 2, {0, 84}, {92, 0}},
    {"liana_02", 2, {0, 70}, {52, 0}},
    {"leafs_02", 3, {0, -118}, {50, 20}, 15},
    {"leafs_03", 5, {0, -44}, {74, 46}, 25},
    {"leafs_04", 3, {0, 32}, {74, 0}, 20},
};
constexpr Spread kThirdTierBottom[] = {
    {"roots_03", 1, {0, -10}},        {"grass_01", 3, {0, -8}, {120, 0}}, {"silhuette_01", 1, {-230, -34}},
    {"silhuette_02", 1, {240, -40}},  {"silhuette_03", 1, {-300, -26}},   {"silhuette_04", 1, {300, -30}},
    {"silhuette_05", 1, {-150, -22}},
};
constexpr Spread kThirdTierDecorations[] = {
    {"texture_01", 2, {0, -70}, {16, 0}}, {"texture_02", 2, {0, -160}, {20, 0}}, {"texture_03", 2, {0, -250}, {14, 0}}};

constexpr Spread kFourthTierTop[] = {
    {"branches_03", 1, {0, -20}},
    {"branches_04", 1, {0, -60}},
    {"liana_01", 4, {0, 110}, {122, 0}},
    {"liana_02", 2, {0, 96}, {70, 0}},
    {"leafs_02", 6, {0, -136}, {80, 34}, 15},
    {"leafs_03", 13, {0, -42}, {104, 84}, 25},
    {"leafs_04", 7, {0, 52}, {104, 0}, 20},
};
constexpr Spread kFourthTierBottom[] = {
    {"roots_03", 1, {0, -10}},
    {"grass_01", 3, {0, -8}, {140, 0}},
    {"silhuette_01", 2, {0, -34}, {250, 0}},
    {"silhuette_02", 2, {0, -40}, {290, 0}},
    {"silhuette_03", 1, {-320, -26}},
    {"silhuette_04", 2, {0, -30}, {200, 0}},
    {"silhuette_05", 1, {320, -22}},
};
constexpr Spread kFourthTierDecorations[] = {{"texture_01", 3, {0, -110}, {30, 0}},
                                             {"texture_02", 2, {0, -240}, {26, 0}},
                                             {"texture_03", 3, {0, -360}, {30, 0}}};

// The fourteen faded silhouettes of the greatest tree, from far to near, and one that has gone.
constexpr double kFifthTierShadows[] = {0.19, 0.22, 0.26, 0.3, 0.33, 0.37, 0.41, 0.45,
                                        0.49, 0.53, 0.57, 0.6, 0.64, 0.68, 0};
constexpr Spread kFifthTierTop[] = {
    {"branches_04", 1, {0, -20}},
    {"branches_05", 1, {0, -70}},
    {"liana_01", 7, {0, 130}, {150, 0}},
    {"liana_02", 2, {0, 116}, {90, 0}},
    {"leafs_02", 12, {0, -150}, {106, 44}, 15},
    {"leafs_03", 19, {0, -40}, {138, 108}, 25},
    {"leafs_04", 15, {0, 62}, {138, 34}, 20},
};
constexpr Spread kFifthTierBottom[] = {
    {"roots_04", 1, {0, -12}},
    {"grass_01", 3, {0, -8}, {150, 0}},
    {"silhuette_01", 4, {0, -34}, {300, 0}, 0, std::span(kFifthTierShadows).first(4)},
    {"silhuette_02", 4, {0, -40}, {290, 0}, 0, std::span(kFifthTierShadows).subspan(4, 4)},
    {"silhuette_03", 6, {0, -26}, {320, 0}, 0, std::span(kFifthTierShadows).subspan(8, 6)},
    {"silhuette_04", 5, {0, -30}, {270, 0}, 0, std::span(kFifthTierShadows).subspan(14, 1)},
    {"silhuette_05", 5, {0, -22}, {240, 0}},
};
constexpr Spread kFifthTierDecorations[] = {{"texture_01", 5, {0, -140}, {60, 0}},
                                            {"texture_02", 3, {0, -300}, {50, 0}},
                                            {"texture_03", 3, {0, -440}, {40, 0}}};

class NoFriendsStyle final : public LaidOutStyle {
public:
    NoFriendsStyle() : LaidOutStyle(kNoFriendsTop, kNoFriendsBottom, {}) {}
};

class OneFriendsStyle final : public LaidOutStyle {
public:
    OneFriendsStyle() : LaidOutStyle(kOneFriendTop, kOneFriendBottom, {}) {}

    Ref<GUIContainer> getBottom() const override {
        Ref<GUIContainer> bottom = LaidOutStyle::getBottom();
        bottom->getChildAt(0)->setScaleX(kTrunkScaleX);
        bottom->getChildAt(0)->setScaleY(kTrunkScaleY);
        return bottom;
    }

private:
    static constexpr double kTrunkScaleX = 0.441;
    static constexpr double kTrunkScaleY = 9.45;
};

class FirstTierStyle final : public LaidOutStyle {
public:
    FirstTierStyle() : LaidOutStyle(kFirstTierTop, kFirstTierBottom, {}) {}
};

class SecondTierStyle final : public LaidOutStyle {
public:
    SecondTierStyle() : LaidOutStyle(kSecondTierTop, kSecondTierBottom, kSecondTierDecorations) {}
};

class ThirdTierStyle final : public LaidOutStyle {
public:
    ThirdTierStyle() : LaidOutStyle(kThirdTierTop, kThirdTierBottom, kThirdTierDecorations) {}
};

class FourthTierStyle final : public LaidOutStyle {
public:
    FourthTierStyle() : LaidOutStyle(kFourthTierTop, kFourthTierBottom, kFourthTierDecorations) {}
};

class FifthTierStyle final : public LaidOutStyle {
public:
    FifthTierStyle() : LaidOutStyle(kFifthTierTop, kFifthTierBottom, kFifthTierDecorations) {}
};

} // namespace

void addInvitationStages(InvitationTree& tree, const std::array<double, 5>& thresholds, double length) {
    const auto [t0, t1, t2, t3, t4] = thresholds;
    const auto stage = [&](Point range, Ref<IInvStyle> style, double scaleX, double low, double high, bool ghost) {
        tree.addStage(make<InvTreeStage>(
            range, std::move(style),
            InvDimensions{.scaleX = scaleX, .minScaleY = low, .maxScaleY = high, .length = length}, ghost));
    };
    stage({0, 0}, make<NoFriendsStyle>(), 0, 0, 0, false);
    stage({0, 1}, make<OneFriendsStyle>(), 0, 0, 0, false);
    stage({0, t0 - 1}, make<FirstTierStyle>(), 0.441, 0, 0.13, false);
    stage({t0, t1 - 1}, make<SecondTierStyle>(), 1, 0.14, 0.27, true);
    stage({t1, t2 - 1}, make<ThirdTierStyle>(), 2.67, 0.27, 0.42, true);
    stage({t2, t3 - 1}, make<FourthTierStyle>(), 2.67, 0.42, 0.58, true);
    stage({t3, t4 - 1}, make<FifthTierStyle>(), 5.4, 0.5, 0.7, true);
}

} // namespace zanderly::ui
