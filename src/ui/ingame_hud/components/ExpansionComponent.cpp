/*
 * Builds the panel for an expansion: a lock and heading above a framed box that holds either one
 * line saying why the land cannot be had yet or a row of costs with an unlock button. isRequired
 * stores the expansion that init and dispose work on, so it has to run and accept first. init
 * starts the preview on the map and dispose ends it for the same id. Both the editor button and
 * the paid one end in unlock, but the paid one reaches it only through the callback of the
 * packet's charge.
 */
#include "economy/costs/Packets.h"
#include "interaction/locks/LockManager.h"
#include "link/Content.h"
#include "script/properties/PlayerProperties.h"
#include "shell/G.h"
#include "shell/GameState.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "ui/ingame_hud/IngameHud.h"
#include "ui/ingame_hud/PanelSupport.h"
#include "ui/ingame_hud/components/Components.h"
#include "world/expansions/Expansion.h"
#include "world/expansions/ExpansionManager.h"
#include "world/village/EditorManager.h"

namespace zanderly::ui {
namespace {

constexpr Point kLockAt{0, -580};
constexpr Size kHeadingBox{670, 44};
constexpr Point kHeadingAt{0, -500};
constexpr Size kNameBox{673, 54};
constexpr Point kNameAt{0, -446};
constexpr Point kEditorButtonAt{0, -320};
constexpr int kEditorButtonWidth = 399;

/// The box stands left of the middle, with its portrait further left, and ends above the book tabs along the bottom
/// edge, which a narrow screen draws further left.
constexpr double kBoxMiddle = -150;
constexpr double kBoxTop = 32;
// Half of the width of 760 is taken off the middle, so the box runs from x -530 to 230 and from y
// 32 to 560.
constexpr Rect kBox{kBoxMiddle - 380, kBoxTop, 760, 528};
constexpr Point kPointerAt{kBox.left(), kBoxTop + 338};
constexpr Point kPortraitAt{kBoxMiddle - 540, kBoxTop + 408};
constexpr double kPortraitScale = 0.6;
constexpr Point kTitleAt{kBoxMiddle, kBoxTop + 54};
constexpr Size kInformationBox{543, 115};
constexpr Point kInformationAt{kBoxMiddle, kBoxTop + 298};

constexpr Size kCostCaptionBox{492, 43};
constexpr Point kCostCaptionAt{kBoxMiddle, kBoxTop + 110};
constexpr double kCellPitch = 141;
constexpr double kCellY = kBoxTop + 268;
constexpr double kCellIconSize = 104;
// An unmet amount is set in numbers_40 instead of numbers_30, so its box is taller than that of a
// met one.
constexpr Size kMetBox{127, 40};
constexpr Size kUnmetBox{127, 52};
constexpr Point kAmountAt{0, 74};
constexpr int kUnlockWidth = 231;
constexpr Point kUnlockAt{kBoxMiddle, kBoxTop + 442};

/// Stretches a picture over an area, whatever its own size and offset.
void addStretched(gui::GUIContainer& parent, const std::string& name, const Rect& area) {
    const Ref<gui::GUIImage> piece = gui::asset(name);
    // The factors are taken from the picture's original size: one that is 32 wide gets 4 across an
    // area 128 wide.
    const Point scale{area.width / piece->originalImageWidth, area.height / piece->originalImageHeight};
    // The picture's own offset grows with the scale, so the scaled offset is what has to be taken
    // off for the piece to begin at the area's corner.
    gui::GUIUtil::addTo(parent, *piece, area.x - piece->offsetX * scale.x, area.y - piece->offsetY * scale.y, scale.x,
                        scale.y);
}

// The pieces are placed in the panel's coordinates, not relative to the box, so the finished frame
// has to be added at the origin.
Ref<gui::GUIContainer> makeFrame() {
    const std::string piece = "honey_menu_container_sqr_big_";
    constexpr double kEdge = 64;
    // The inside and the sides reach under their neighbours, so that no seam shows.
    constexpr double kLap = 3;
    auto frame = make<gui::GUIContainer>();
    // The inside starts one edge width in, from x -466 to 166 and y 96 to 496. The lapped one is 3
    // larger on each side, and the four sides take their length from it while the corners keep to
    // the exact edge squares.
    const Rect inner = kBox.inflated(-kEdge, -kEdge);
    const Rect lapped = inner.inflated(kLap, kLap);
    addStretched(*frame, "honey_menu_container_bkgd", lapped);
    addStretched(*frame, piece + "top", {lapped.x, kBox.y, lapped.width, kEdge});
    addStretched(*frame, piece + "bottom", {lapped.x, inner.bottom(), lapped.width, kEdge});
    addStretched(*frame, piece + "left", {kBox.x, lapped.y, kEdge, lapped.height});
    addStretched(*frame, piece + "right", {inner.right(), lapped.y, kEdge, lapped.height});
    addStretched(*frame, piece + "corner_ul", {kBox.x, kBox.y, kEdge, kEdge});
    addStretched(*frame, piece + "corner_ur", {inner.right(), kBox.y, kEdge, kEdge});
    addStretched(*frame, piece + "corner_ll", {kBox.x, inner.bottom(), kEdge, kEdge});
    addStretched(*frame, piece + "corner_lr", {inner.right(), inner.bottom(), kEdge, kEdge});
    frame->add(gui::asset(piece + "arrow"), kPointerAt);

    // The ornaments sit a quarter of the edge, 16 units, inside the box's outline.
    const Rect ornaments = kBox.inflated(-kEdge / 4, -kEdge / 4);
    frame->add(gui::asset(piece + "oranment_01"), ornaments.topLeft());
    frame->add(gui::asset(piece + "oranment_02"), {ornaments.right(), ornaments.top()});
    frame->add(gui::asset(piece + "oranment_03"), {ornaments.left(), ornaments.bottom()});
    frame->add(gui::asset(piece + "oranment_04"), ornaments.bottomRight());
    // The negative horizontal scale mirrors the portrait.
    gui::GUIUtil::addTo(*frame, *gui::asset("portrait_land_official"), kPortraitAt.x, kPortraitAt.y, -kPortraitScale,
                        kPortraitScale);
    return frame;
}

// An entry is a pair of a property id and the amount needed. The owned amount is read once, when
// the cell is built, so the text does not follow later changes.
Ref<gui::GUIContainer> makeCostCell(const Value& entry) {
    auto cell = make<gui::GUIContainer>();
    cell->add(gui::asset("honey_menu_container_sqr_bevel"));
    const auto picture = cell->add(gui::icon(G::cnt->getData(T::PROPERTIES, entry[0])["img"].textOr("thumbnail.png")));
    // The longer side decides, which keeps the proportions: a picture 208 wide and 100 high is
    // halved, while one of 52 by 52 stays as it is because the scale never goes above 1.
    picture->setScale(
        std::min(1.0, kCellIconSize / std::max(picture->originalImageWidth, picture->originalImageHeight)));

    const double owned = G::property->getValue(entry[0].toText()).toNumber();
    // Owning exactly the needed amount counts as met, so 5/5 gets the met look. The result picks
    // the font and the box and does not affect the unlock button.
    const bool isMet = owned >= entry[1].toNumber();
    addCentredText(*cell, text::format("{}/{}", owned, entry[1]), isMet ? "numbers_30" : "numbers_40",
                   isMet ? kMetBox : kUnmetBox, kAmountAt);
    return cell;
}

void unlock(const std::string& id, bool asEditor) {
    IngameHud::destroyCurrent();
    G::expansions->unlockExpansion(id, asEditor);
}

/// Previews a locked expansion on the map, and says what it costs or why it cannot be bought yet.
class ExpansionComponent final : public IngameHudComponent {
public:
    ExpansionComponent() : IngameHudComponent(EXPANSION_COMPONENT) {}

    // The cast comes back empty for an interactable of another kind, and the component is then not
    // wanted.
    bool isRequired(script::IHUDDescriptor& descriptor) override {
        _expansion = descriptor.getInteractable().as<world::Expansion>();
        return static_cast<bool>(_expansion);
    }

    void init(script::IHUDDescriptor& descriptor) override {
        IngameHudComponent::init(descriptor);
        addHead();
        add(makeFrame());
        addCentredText(*this, G::cnt->getLockit(TextIds::ROOM_TO_GROW), "title_and_time", kNameBox, kTitleAt);
        // Has to be matched by the hide in dispose, which uses the same id.
        G::expansions->showExpansionPreview(_expansion->id());

        // One reason is shown at a time: unmet locks come before a missing unlocked neighbour, and
        // the price appears only when neither stands in the way.
        const Value locks = _expansion->getData()["locks"];
        if (!G::unlockMgr->isUnlocked(locks))
            addInformation(G::unlockMgr->getLockText(locks, G::cnt->getLockit(TextIds::EXPANSION_LOCKED)));
        else if (!G::expansions->hasAdjacentUnlocked(_expansion->id()))
            addInformation(G::cnt->getLockit(TextIds::CLEAR_NEIGHBOUR_FIRST));
        else
            addConditions();
    }

    // The component's own reference to the expansion is still held after the base has been
    // disposed, so the id can be read here.
    void dispose() override {
        IngameHudComponent::dispose();
        G::expansions->hideExpansionPreview(_expansion->id());
    }

private:
    void addHead() {
        add(gui::asset("gui_icon_lock"), kLockAt);
        addCentredText(*this, G::cnt->getLockit(TextIds::WILD_LAND), "buttons_30", kHeadingBox, kHeadingAt);
        // An id of zero or less stands for an expansion without a name; it gets an empty text and
        // no lookup.
        const int name = _expansion->getData()["name_text_id"].toInt32();
        addCentredText(*this, name > 0 ? G::cnt->getLockit(name) : std::string(), "title_and_time", kNameBox, kNameAt,
                       static_cast<gui::VAlign>(_descriptor->getNameTextAlign()));
        // The editor manager can be null, so it is tested before it is asked. The button is left
        // out while visiting, and it unlocks without going through a packet.
        if (G::editorMgr && G::editorMgr->isEditor() && !G::stateMgr->isInVisitMode()) {
            add(gui::button("button_orange", kEditorButtonWidth, "EDITOR UNLOCK"), kEditorButtonAt)
                ->tapped.add(this, [id = _expansion->id()] { unlock(id, true); });
        }
    }

    // Takes the area where the cost cells would stand, so a panel gets either this or
    // addConditions.
    void addInformation(std::string_view information) {
        addCentredText(*this, information, "describe_30", kInformationBox, kInformationAt);
    }

    void addConditions() {
        addCentredText(*this, G::cnt->getLockit(TextIds::EXPANSION_PRICE), "describe_30", kCostCaptionBox,
                       kCostCaptionAt);
        const Value cost = _expansion->getData()["cost"];
        // Centres the row on the box. Three costs start at -150 - 141 * 2 / 2 = -291 and go on at
        // -150 and -9; a single cost stands on the middle itself.
        double x = kBoxMiddle - kCellPitch * (static_cast<double>(cost.size()) - 1) / 2;
        for (const Value entry : cost.items()) {
            add(makeCostCell(entry), {x, kCellY});
            x += kCellPitch;
        }
        // The payment may come after the panel has gone.
        add(gui::button("button_green", kUnlockWidth, TextIds::UNLOCK, "buttons_30"), kUnlockAt)
            ->tapped.add(this, [price = G::packets->getPacket(cost), id = _expansion->id()] {
                // The callback captures a copy of the id and not the component, so it does not
                // need the panel to be there when it runs.
                price->charge("expansion", [id] { unlock(id, false); });
            });
    }

    // Set by isRequired, before init.
    Ref<world::Expansion> _expansion;
};

} // namespace

Ref<IngameHudComponent> makeExpansionComponent() {
    return make<ExpansionComponent>();
}

} // namespace zanderly::ui
