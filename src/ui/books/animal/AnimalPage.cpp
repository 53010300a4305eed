/*
 * Lays out one animal's page as two blocks: the photo with its padlock, meter and counts above,
 * the row of release badges below. AnimalPageContent::open() builds both and then gives them alert
 * paths under the page's uri, through which a discovery plays its reveal and a badge gets its
 * marker. Whether the animal is discovered is read once, when the padlock is made; it decides
 * whether the photo starts grey and whether the meter shows. Counts come from the player's
 * statistics, badge tiers and texts from the content.
 */
#include "economy/AnimalShelters.h"
#include "economy/Statistics.h"
#include "economy/alerts/AlertUri.h"
#include "economy/alerts/AlertsManager.h"
#include "gui/Elements.h"
#include "gui/MobileUIScale.h"
#include "link/Content.h"
#include "platform/tween/Tweens.h"
#include "script/properties/PlayerProperties.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "ui/books/Book.h"
#include "ui/books/animal/AnimalPages.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/animals/AnimalNotebook.h"
#include "ui/widgets/alerts/Badge.h"
#include "ui/widgets/controls/LockUIComponent.h"
#include "ui/widgets/meters/ExtinctionMeter.h"
#include "ui/widgets/tooltip/Tooltip.h"
#include "ui/widgets/tooltip/TooltipBadgeContent.h"
#include "ui/widgets/tooltip/TooltipTextContent.h"
#include "world/objects/WorldObject.h"

namespace zanderly::ui {

using namespace gui;
namespace AlertEnum = shell::AlertEnum;

namespace {

constexpr Point kPolaroidAt{0, -255};
constexpr double kPolaroidScale = 0.8;
constexpr Rect kLockTouch{-200, -200, 400, 400};
constexpr Size kDetailsBox{412, 374};
constexpr std::array<Point, 3> kStains{{{-250, -380}, {240, -160}, {-230, -90}}};
constexpr double kStainAlpha = 0.4;
constexpr double kStainScale = 0.5;
// The left sleeve. The right one mirrors it, with x negated to 170 and its image flipped.
constexpr Point kSleeveAt{-170, -215};
constexpr double kRevealSeconds = 3;
constexpr Point kMarkerAt{170, -215};

constexpr Point kMeterAt{0, -15};
constexpr double kMeterScale = 0.76;
constexpr Point kSavedAt{-200, 80};
constexpr Point kReleasedAt{200, 80};
constexpr Point kBredAt{-200, 140};

constexpr double kSeparatorY = 205;
constexpr Rect kBadgesTitleBox{-350, 230, 700, 50};
constexpr double kBadgesY = 365;
constexpr double kBadgePitch = 145;
constexpr Point kBadgeMarkerAt{47, -45};
constexpr double kBadgeMarkerScale = 0.6;

// Gives 0 as long as there is no statistics object, so the page can still be drawn and each tier
// with a positive value stays locked.
double statisticOf(std::string_view group, std::string_view animal) {
    return G::statistics ? G::statistics->getValue(group, animal) : 0;
}

// A property that is not a list counts as nothing discovered yet.
bool hasDiscovered(std::string_view animal) {
    const Value discovered = G::property->getValue(shell::GameEnum::DISCOVERED_ANIMALS);
    return discovered.isList() && discovered.contains(Value(animal));
}

/// The padlock of an animal that the player has not discovered. It shows while undiscovered, whatever the lock of
/// its appearance says; that lock decides only what a touch explains.
class AnimalLockUIComponent final : public LockUIComponent {
public:
    AnimalLockUIComponent(std::string animalId, Value spawnLock)
        : LockUIComponent(std::move(spawnLock)), _discovered(hasDiscovered(animalId)) {}

    bool locked() const override { return !_discovered; }
    /// Whether the lock of the animal's appearance is still closed.
    bool isLocked() const { return LockUIComponent::locked(); }
    bool isDiscovered() const { return _discovered; }

private:
    // Fixed at construction. A discovery made while the page is open does not change it; the page
    // has to be built again.
    bool _discovered;
};

/// The photo, the padlock, the extinction meter and the animal's three counts.
class AnimalInfoSlot final : public AlertActiveReceiver {
public:
    explicit AnimalInfoSlot(Value row) : _row(std::move(row)) {}

    // Needs the padlock, so it may be called only after constructed() has run. The appearance lock
    // is tested at each touch, not here: while it is closed the tooltip lists its conditions, and
    // once it is open the text says that the animal could turn up.
    void watchTouches(vexlin::Node& area) {
        _lock->setTooltip(
            [this] {
                if (_lock->isLocked())
                    make<Tooltip>()->setContent(*make<TooltipLockDescriptionContent>(_lock->lock())).showAbove(*_lock);
                else
                    make<Tooltip>()
                        ->setContent(*make<TooltipTextContent>(G::cnt->getLockit(TextIds::COULD_TURN_UP)))
                        .showAbove(*_lock);
            },
            kLockTouch, area);
    }

    void dispose() override {
        // The photo's listeners capture this object, so they go before the base class tears it
        // down. The check covers a slot whose photo was never made.
        if (_front)
            _front->removeListenersOf(this);
        AlertActiveReceiver::dispose();
    }

protected:
    void constructed() override {
        AlertActiveReceiver::constructed();
        const std::string id = _row["id"].toText();
        // Made ahead of the rest because the meter and the grey photo depend on its answer, but
        // added as a child only after them, so that it comes to lie over the photo.
        _lock = make<AnimalLockUIComponent>(id, G::cnt->getData(T::RANDOM_SPAWNS, id)["locks"]);
        addPolaroid();
        _meter = add(make<ExtinctionMeter>(id), kMeterAt, kMeterScale);
        _meter->setMouseEnabled(false);
        // The photo's touch handler tests this same visibility, so hiding the meter also keeps its
        // details from an undiscovered animal.
        _meter->setVisible(_lock->isDiscovered());
        if (!_lock->isDiscovered())
            addGreyCopies();
        add(_lock, kPolaroidAt);
        add(AnimalBookPieces::statistic(TextIds::SAVED, statisticOf("animals_saved", id)), kSavedAt);
        add(AnimalBookPieces::statistic(TextIds::BORN_HERE, statisticOf("animals_bred", id)), kBredAt);
        add(AnimalBookPieces::statistic(TextIds::RELEASED, statisticOf("animals_released", id)), kReleasedAt);
    }

    // Plays the discovery. The coloured photo is covered with fresh grey copies, which then fade
    // out over three seconds and uncover it. The padlock is teased at the start of the fade.
    void notify() override {
        AlertActiveReceiver::notify();
        addGreyCopies();
        setMarker(kMarkerAt);
        _lock->tease();
        platform::tween(*_greyOut, kRevealSeconds).alpha(0);
    }

private:
    void addPolaroid() {
        const auto photo = add(make<GUIContainer>(), kPolaroidAt, kPolaroidScale);
        for (const Point stain : kStains) {
            const auto paw = add(asset("window_paper_stain_paw_print", kWithAlpha), stain, kStainScale);
            paw->setAlpha(kStainAlpha);
            paw->setMouseEnabled(false);
        }
        photo->add(asset("gui_polaroid_shadow", kWithAlpha))->setMouseEnabled(false);
        _front = photo->add(asset("gui_polaroid_front", kWithAlpha));
        photo->add(icon(_row["big_img"].textOr(), true), AnimalNotebook::kPictureAt)->setMouseEnabled(false);
        // Stays empty for a discovered animal until notify() fills it. Its place among the
        // children matters: after the frame and picture, so that it covers them, and before the
        // sleeves, which keep their colour.
        _greyOut = photo->add(make<GUIContainer>());
        _greyOut->setMouseEnabled(false);
        const auto left = photo->add(asset("polaroid_sleeve", kWithAlpha), kSleeveAt);
        const auto right = photo->add(asset("polaroid_sleeve", kWithAlpha), {-kSleeveAt.x, kSleeveAt.y});
        right->setScaleX(-1);
        left->setMouseEnabled(false);
        right->setMouseEnabled(false);
        _front->addListener(vexlin::events::kTouchBegin, this, [this] {
            if (_meter->visible())
                _meter->details().show(node(), {kPolaroidAt.x, kPolaroidAt.y, kDetailsBox.width, kDetailsBox.height});
        });
        // Hides the details without testing the meter, so a touch that showed nothing ends here as
        // well.
        _front->addListener(vexlin::events::kTouchEnd, this, [this] { _meter->details().hide(); });
    }

    // Can be called repeatedly: it empties the layer first, so copies do not pile up, and sets the
    // alpha back to 1, which an earlier fade may have left at 0. The copies repeat the coloured
    // frame and picture at the same positions, so that they cover them exactly.
    void addGreyCopies() {
        _greyOut->removeAllChildren(true);
        _greyOut->setAlpha(1);
        _greyOut->add(asset("gui_polaroid_front", kWithAlpha))->grayOut(1, 0);
        _greyOut->add(icon(_row["big_img"].textOr(), true), AnimalNotebook::kPictureAt)->grayOut(1, 0);
    }

    Value _row;
    Ref<AnimalLockUIComponent> _lock;
    Ref<ExtinctionMeter> _meter;
    Ref<GUIImage> _front;
    Ref<GUIContainer> _greyOut;
};

/// The badges of the tiers that releasing this kind of animal earns.
class BadgesViewInfoSlot final : public AlertUriContainer {
public:
    explicit BadgesViewInfoSlot(std::string animalId) : _animalId(std::move(animalId)) {}

    // Gives each badge a path of its own, this block's uri followed by the tier's id. The badges
    // have to exist by then, so the call belongs after constructed(); earlier it would reach none
    // of them.
    void setUri(economy::AlertUri& uri) override {
        AlertUriContainer::setUri(uri);
        for (const Ref<Badge>& badge : _badges) {
            const auto path = make<economy::AlertUri>();
            path->setParent(_uri).add(badge->id());
            badge->setUri(*path);
        }
    }

protected:
    void constructed() override {
        AlertUriContainer::constructed();
        const double released = statisticOf("animals_released", _animalId);
        const Value tiers = G::cnt->getParameter("badges_tiers");
        // Centres the row on the page for however many tiers there are. With five tiers the first
        // badge stands at -145 * 4 / 2 = -290 and the others at -145, 0, 145 and 290; with four
        // the row starts at -217.5.
        const double first = -kBadgePitch * (static_cast<double>(tiers.size()) - 1) / 2;
        int index = 0;
        for (const Value tier : tiers.items()) {
            const auto badge = make<Badge>();
            // The tier's value is the number of releases it takes, and reaching it is enough: a
            // tier of 10 is locked at 9 released animals and open at 10.
            badge->setId(tier["id"].toText())
                .setAnimalId(_animalId)
                .setData(tier)
                .setStyle(tier["image"].textOr())
                .setMarkerProperties(kBadgeMarkerAt, kBadgeMarkerScale, kBadgeMarkerScale)
                .setLock(released < tier["value"].toNumber())
                .allowAlpha()
                .create();
            badge->disableTouchEffect();
            badge->onTouchBeginSignal.add(this, &BadgesViewInfoSlot::onBadgeTouched);
            badge->onTouchEndSignal.add(this, [] { Tooltip::removeCurrent(); });
            badge->onTouchTapSignal.add(this, &BadgesViewInfoSlot::onBadgeTapped);
            add(badge, {first + kBadgePitch * index++, kBadgesY});
            _badges.push_back(badge);
        }
        const auto title =
            GUIUtil::addLabel(*this, G::cnt->getLockit(TextIds::BADGES_FOR_RELEASING), "book_text_36", kBadgesTitleBox);
        title->setHAlign(HAlign::Center);
    }

private:
    // Touch and tap share the badge between them: one that is not ready explains itself while
    // held, and one that is ready answers only to the tap.
    void onBadgeTouched(Badge& badge) {
        if (!badge.isReady())
            make<Tooltip>()->setContent(*make<TooltipBadgeContent>(badge)).showAbove(badge);
    }

    void onBadgeTapped(Badge& badge) {
        if (!badge.isReady())
            return;
        // The alert is taken off this page first and then registered under the profile's badges,
        // with the animal's and the tier's ids, so that the news moves on to the player's profile.
        badge.unregister(badge.node().derivedPosition());
        G::alertsMgr->registerAndNotify({AlertEnum::PROFILE, AlertEnum::BADGES, _animalId, badge.id()});
    }

    std::string _animalId;
    std::vector<Ref<Badge>> _badges;
};

} // namespace

void AnimalPageContent::open(int alignment) {
    PageContent::open(alignment);
    const Value row = G::cnt->getData(T::ANIMAL_DETAILS, _animalId);
    setHeader(G::cnt->getLockit(row["name_text_id"]));
    showBookPageNumber(*this);
    addHelpButton(*this, [this] { onHelp(); });
    const auto info = add(make<AnimalInfoSlot>(row));
    // The block's own node is the touch area. The padlock exists by now, since the block has been
    // constructed.
    info->watchTouches(info->node());
    addSeparator(kSeparatorY);
    const auto badges = add(make<BadgesViewInfoSlot>(_animalId));
    // The page is held weakly and may be gone. The blocks are then still drawn, but without alert
    // paths.
    if (const Ref<Page> holder = page.lock()) {
        const auto path = make<economy::AlertUri>();
        path->setParent(holder->uri);
        info->setUri(*path);
        const auto badgesPath = make<economy::AlertUri>();
        // One segment deeper than the photo's path, which keeps badge alerts apart from the
        // discovery alert of the animal itself.
        badgesPath->setParent(holder->uri).add(AlertEnum::BADGES);
        badges->setUri(*badgesPath);
    }
}

void AnimalPageContent::onHelp() {
    // An animal that lives in one of the shelters has its popup opened and the book closed; for
    // one that does not, a tip is shown and the book stays open.
    if (const Ref<world::WorldObject> animal = G::shelters->getAnimalFromShelters(_animalId)) {
        G::popwMgr->addPopup(PopupEnum::ANIMAL_INFO_POPUP, *animal);
        Book::closeCurrent();
        return;
    }
    showHelpTip(TextIds::NOTHING_TO_SHOW, TextIds::ANIMAL_HELP);
}

} // namespace zanderly::ui
