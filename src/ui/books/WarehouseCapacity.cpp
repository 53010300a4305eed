/*
 * Shows how full the warehouse is and sells its next upgrade. The bar follows the property and
 * stash signals through updateBar(), while the upgrade box is rebuilt only by update(), as after a
 * purchase. A tap on the button buys at once if the price can be paid; otherwise it closes the
 * book and leaves the rest to a popup, whose callback buys and reopens the book at the same
 * spread. performWarehouseUpgrade() serves both paths and books the result locally right after
 * telling the server.
 */
#include "ui/books/WarehouseCapacity.h"

#include "economy/costs/CostUtil.h"
#include "gui/ControlIds.h"
#include "gui/Elements.h"
#include "gui/GUIUtil.h"
#include "gui/bars/GUIHorizontalProgressBar.h"
#include "link/Content.h"
#include "link/session/ClientToServer.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tweens.h"
#include "quests/showme/Arrow.h"
#include "script/properties/PlayerProperties.h"
#include "script/properties/Storage.h"
#include "script/targets/IdTargets.h"
#include "script/uris/Uris.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "ui/books/Book.h"
#include "ui/books/HudBooks.h"
#include "ui/books/WarehouseBook.h"
#include "ui/popups/general/MissingRequirementsPopup.h"
#include "vexlin/scene/Node.h"
#include "world/objects/Stash.h"

namespace zanderly::ui {

using namespace gui;
using platform::tween;
using shell::GameEnum::STORAGE;

namespace {

// The capacity panel, in the empty top line of a six-frame page.
constexpr Point kBarMiddle{0, -450};
constexpr double kBarLength = 548;
constexpr int kBarEndLength = 18;
constexpr double kBarLabelHeight = 40;
constexpr Size kFullTextBox{548, 50};
constexpr double kOrangeFrom = 0.5;
constexpr double kRedFrom = 0.9;

constexpr Point kExpandAt{0, -303};
// Tall enough for the caption under its top edge and the price below the caption.
constexpr Size kExpandFrame{660, 200};
/// How deep the frame's wooden-edged band reaches in from the box's edge.
constexpr double kFrameBand = 32;
constexpr Size kCaptionBox{430, 36};
constexpr Point kCaptionAt{-325, -379};
constexpr double kPriceSpacing = 186;
constexpr double kPriceMiddle = -110;
constexpr double kPriceY = 12;
constexpr Point kButtonAt{210, 0};
constexpr Size kNoUpgradeBox{640, 110};

constexpr Point kPriceIconAt{0, 10};
constexpr Size kPriceAmountBox{180, 40};
constexpr Point kPriceAmountAt{-90, 36};

constexpr int kPulses = 3;
constexpr double kPulseStep = 0.5;
constexpr double kPulseFade = 0.25;
constexpr double kPulseScale = 1.2;

const script::Storage& warehouse() {
    return G::property->getStorage(STORAGE);
}

int reachedStorage() {
    return G::property->getValue(STORAGE).toInt32();
}

// Each style is paired with the filled share of the bar from which it applies, in rising order.
Value barStyles() {
    return Value::list({Value::list({"progressbar_shelter_blue", 0}),
                        Value::list({"progressbar_warehouse_orange", kOrangeFrom}),
                        Value::list({"progressbar_red", kRedFrom})});
}

} // namespace

// Goes by capacity and not by price or row order: with 100 reached and rows of 200, 150 and 100 it
// picks 150. Rows without a numeric capacity are skipped, and null comes back when nothing is
// larger.
Value nextWarehouseUpgrade() {
    Value next;
    for (const Value row : G::cnt->getTable(T::WAREHOUSE_UPGRADES).items()) {
        const int storage = row["storage"].toInt32();
        if (row["storage"].isNumber() && storage > reachedStorage() &&
            (next.isNullish() || storage < next["storage"].toInt32()))
            next = row;
    }
    return next;
}

// Does not test the price itself, so that is up to the caller. The server call names no upgrade;
// price and capacity are booked here from the row passed in.
void performWarehouseUpgrade(const Value& upgrade) {
    G::c2s->expand_warehouse();
    for (const Value price : upgrade["cost"].items())
        G::property->subtract(price[0].toText(), price[1].toNumber());
    G::property->setValue(STORAGE, upgrade["storage"].toInt32());
    // The same kind of target that WarehouseBook::reinitAfterReload() publishes for upgrades
    // reached earlier, so a new one counts without a reload.
    G::uris->persist(WarehouseBook::URI, *make<script::TargetWarehouseUpgrade>(upgrade["id"].toText()));
}

void WarehouseCapacity::constructed() {
    GUIContainer::constructed();
    _barGroup = add(make<GUIContainer>(), kBarMiddle);
    _barGroup->add(asset("progressbar_herohut_bkgd"));
    _bar = _barGroup->add(make<GUIHorizontalProgressBar>(kBarLength, false, true), {-kBarLength / 2, 0});
    _bar->setMultiStyle(barStyles(), kBarEndLength, true).create();
    _bar->addTextField("buttons_30", kBarLabelHeight);
    _barGroup->add(asset("progressbar_herohut_glass"));
    _fullText = _barGroup->add(label(TextIds::FULL, "numbers_40", kFullTextBox),
                               {-kFullTextBox.width / 2, -kFullTextBox.height / 2});
    _fullText->setHAlign(HAlign::Center);
    _fullText->setVAlign(VAlign::Middle);
    // Lies invisible over the bar until highlightFull() fades it in, and takes no mouse input.
    _fullText->setAlpha(0);
    _fullText->setMouseEnabled(false);
    update();
    G::property->changed.add(this, [this](std::string_view, const Value&, const Value&) { updateBar(); });
    G::stash->changed.add(this, &WarehouseCapacity::updateBar);
}

void WarehouseCapacity::update() {
    if (_expandGroup)
        discard(_expandGroup);
    // The button went with the old group, and pointAtExpand() takes null to mean that nothing is
    // for sale.
    _expandButton = nullptr;
    _nextUpgrade = nextWarehouseUpgrade();
    updateBar();
    buildExpandGroup();
}

void WarehouseCapacity::updateBar() {
    const int limit = warehouse().getLimit();
    const int amount = warehouse().getAmount();
    // The bar stops at the limit but the text does not: 120 of 100 draws a full bar with
    // "120/100".
    _bar->setValues(0, limit, std::min(amount, limit));
    _bar->setText(text::format("{}/{}", amount, limit));
}

void WarehouseCapacity::buildExpandGroup() {
    _expandGroup = add(make<GUIContainer>(), kExpandAt);
    if (_nextUpgrade.isNullish()) {
        const auto note = _expandGroup->add(label(TextIds::WAREHOUSE_CANNOT_GROW, "vignette_orange_95", kNoUpgradeBox),
                                            {-kNoUpgradeBox.width / 2, -kNoUpgradeBox.height / 2});
        note->setHAlign(HAlign::Center);
        note->setVAlign(VAlign::Middle);
        return;
    }
    const Rect frame{-kExpandFrame.width / 2, -kExpandFrame.height / 2, kExpandFrame.width, kExpandFrame.height};
    GUIUtil::addBoxFrame(*_expandGroup, frame);
    // The band's inner corners are rounded as well, each a mirror of the top left one.
    const Rect inside = frame.inflated(-kFrameBand, -kFrameBand);
    for (const auto [x, flipX] : {std::pair{inside.left(), 1.0}, std::pair{inside.right(), -1.0}})
        for (const auto [y, flipY] : {std::pair{inside.top(), 1.0}, std::pair{inside.bottom(), -1.0}})
            GUIUtil::addTo(*_expandGroup, *asset("window_container_corner_in", kWithAlpha), x, y, flipX, flipY);

    // The caption is placed in the panel's coordinates and the subtraction moves it into the
    // group's: -379 less -303 leaves y at -76.
    const auto caption =
        _expandGroup->add(label(TextIds::NEXT_WAREHOUSE_UPGRADE, "describe_30", kCaptionBox), kCaptionAt - kExpandAt);
    caption->setHAlign(HAlign::Center);
    const Value cost = _nextUpgrade["cost"];
    // Centres the row of prices on kPriceMiddle: one price sits at -110, two at -203 and -17,
    // three at -296, -110 and 76.
    const double first = kPriceMiddle - kPriceSpacing * (cost.size() - 1) / 2;
    int index = 0;
    for (const Value price : cost.items())
        _expandGroup->add(make<ExpandSlot>(price), {first + kPriceSpacing * index++, kPriceY});

    // The button shows the gain and not the new total: from 100 to 150 it reads "+50".
    const int gained = _nextUpgrade["storage"].toInt32() - reachedStorage();
    _expandButton = make<GUITrigger>();
    _expandButton->setStyle("button_orange_sqr")
        .addTextField("buttons_30", HAlign::Center, VAlign::Middle)
        .allowAlpha();
    _expandButton->create();
    _expandButton->setText(text::format("+{}", gained));
    _expandButton->containerId = ControlIds::UPGRADE;
    _expandGroup->add(_expandButton, kButtonAt);
    _expandButton->tapped.add(this, &WarehouseCapacity::expand);
}

void WarehouseCapacity::expand() {
    const Value upgrade = _nextUpgrade;
    if (upgrade.isNullish())
        return;
    if (economy::CostUtil::canAffordList(upgrade["cost"])) {
        performWarehouseUpgrade(upgrade);
        update();
        stopHighlight();
        return;
    }
    // The panel is gone by the time the popup calls back: the upgrade and the spread travel as values.
    const Ref<Book> owner = _book.lock();
    // Read before the book closes; with no book left, index 0 is used.
    const int spread = owner ? owner->getCurrentPageIndex() : 0;
    MissingRequirementsPopup::fromCost(upgrade["cost"], [upgrade, spread] {
        // The upgrade is booked before the book opens, so the new panel is built with the new
        // capacity and the upgrade after it.
        performWarehouseUpgrade(upgrade);
        openBook(Request::openRequest(HudBooks::WAREHOUSE_BOOK, spread));
    });
    Book::closeCurrent();
}

void WarehouseCapacity::handleRequest(const Request& request) {
    if (request.args == "full")
        highlightFull();
    else if (request.args == "expand")
        pointAtExpand();
}

void WarehouseCapacity::highlightFull() {
    // A second request reuses the timeline and adds three more pulses to its end.
    if (!_highlight)
        _highlight = platform::timeline(*this);
    for (int pulse = 0; pulse < kPulses; ++pulse) {
        // A pulse takes two steps of 0.5, so three pulses take 3 in all. In the first step the
        // group grows while the amount gives way to the full text.
        _highlight->appendTogether({tween(*_barGroup, kPulseStep).scale(kPulseScale),
                                    tween(*_bar->getLabel(), kPulseFade).alpha(0),
                                    tween(*_fullText, kPulseFade).alpha(1)});
        // The full text fades during the first 0.25 and the amount returns during the next 0.25,
        // so the two do not overlap on the way back and both are done within the step.
        _highlight->appendTogether({tween(*_barGroup, kPulseStep).scale(1),
                                    tween(*_bar->getLabel(), kPulseFade).alpha(1).delay(kPulseFade),
                                    tween(*_fullText, kPulseFade).alpha(0)});
    }
}

void WarehouseCapacity::stopHighlight() {
    if (_highlight) {
        _highlight->kill();
        _highlight = nullptr;
    }
    // Killing the timeline may leave a pulse half done, so the resting values are put back by
    // hand.
    _barGroup->setScale(1);
    _fullText->setAlpha(0);
    _bar->getLabel()->setAlpha(1);
}

void WarehouseCapacity::pointAtExpand() {
    if (!_expandButton)
        return;
    const auto arrow = make<quests::Arrow>();
    // The arrow goes into the same group as the button, so the button's position holds for it
    // unchanged.
    arrow->setPosition(_expandButton->x(), _expandButton->y());
    arrow->setScaleX(_expandButton->scaleX());
    arrow->setScaleY(_expandButton->scaleY());
    _expandGroup->node().addChild(*arrow);
}

void WarehouseCapacity::dispose() {
    // Comes first, as it still touches the bar and its label.
    stopHighlight();
    G::property->changed.removeOwner(this);
    G::stash->changed.removeOwner(this);
    GUIContainer::dispose();
}

void ExpandSlot::constructed() {
    GUIContainer::constructed();
    build();
    G::property->changed.add(this, &ExpandSlot::onPropertyChanged);
}

// Rebuilds the whole slot each time. The price is a pair of property id and amount: 3 held of 5
// needed reads "3/5" in numbers_40, and 5 of 5 changes to numbers_30.
void ExpandSlot::build() {
    removeAllChildren(true);
    const std::string id = _price[0].toText();
    const int needed = _price[1].toInt32();
    const int held = G::property->getValue(id).toInt32();
    add(icon(G::cnt->getData(T::PROPERTIES, id)["img"].toText(), true), kPriceIconAt);
    const auto amount =
        add(label(text::format("{}/{}", held, needed), held < needed ? "numbers_40" : "numbers_30", kPriceAmountBox),
            kPriceAmountAt);
    amount->setHAlign(HAlign::Center);
}

void ExpandSlot::onPropertyChanged(std::string_view key, const Value&, const Value&) {
    if (key == _price[0].toText())
        build();
}

void ExpandSlot::dispose() {
    // The signal belongs to G::property, which lives on when update() discards the slots.
    G::property->changed.removeOwner(this);
    GUIContainer::dispose();
}

} // namespace zanderly::ui
