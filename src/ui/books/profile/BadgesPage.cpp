/*
 * Shows a scrolling list with a row for each animal and a badge for each tier, and lets the player
 * wear one that is unlocked. Rows build their badges when they scroll into view, from the release
 * statistics, the tier table and the badge now worn. A tap passes from the badge through its row's
 * callback to BadgesPageContent::choose(), which stores the pair of tier and animal, sends it to
 * the server and returns to the login page. Alert addresses follow the same nesting, from page to
 * animal to tier.
 */
#include "economy/Statistics.h"
#include "economy/alerts/AlertUri.h"
#include "economy/alerts/AlertsManager.h"
#include "gui/Elements.h"
#include "gui/scroll/GUIScrollBar.h"
#include "gui/scroll/GUIScrollView.h"
#include "gui/scroll/SwipeUtil.h"
#include "link/Content.h"
#include "link/session/ClientToServer.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "social/Identity.h"
#include "social/IdentityData.h"
#include "ui/books/profile/ProfilePages.h"
#include "ui/widgets/alerts/Badge.h"

namespace zanderly::ui {

using namespace gui;
namespace AlertEnum = shell::AlertEnum;
namespace IdentityProperty = shell::IdentityProperty;

namespace {

constexpr std::string_view kSwipeId = "badges_swipe_id";
constexpr int kVisibleRows = 4;
constexpr double kRowSpacing = 218;
constexpr double kRowScale = 0.86;
constexpr Point kListAt{0, -385};
constexpr Rect kListArea{-400, -500, 800, 900};
constexpr Point kScrollBarAt{350, -494};

constexpr double kBadgePitch = 145;
constexpr Point kMarkerAt{47, -45};
constexpr double kMarkerScale = 0.6;
constexpr Point kBoxAt{0, 62};
constexpr double kBoxScale = 0.42;
constexpr double kLockScale = 0.55;
constexpr double kCheckScale = 0.67;

using BadgeChoice = std::function<void(const std::string&, const std::string&)>;

/// A badge of the picker, with the box under it that shows a padlock or the check mark of the badge worn.
class SelectableBadge final : public Badge {
public:
    SelectableBadge& create() override {
        Badge::create();
        _box = add(asset("container_sqr_small_hollow", kWithAlpha), kBoxAt, kBoxScale);
        _box->setMouseEnabled(false);
        // lockHere() has to come before create(), because the flag is read here. A locked badge
        // gets the padlock in its box and takes no mouse input, so it can't be chosen.
        if (_lockedHere) {
            add(asset("gui_icon_lock", kWithAlpha), kBoxAt, kLockScale)->setMouseEnabled(false);
            setMouseEnabled(false);
        }
        return *this;
    }

    SelectableBadge& lockHere(bool locked) {
        _lockedHere = locked;
        setLock(locked);
        return *this;
    }

    // Draws over the box that create() adds, so it must follow create(). A locked badge ignores
    // the call and keeps its padlock.
    void select() {
        if (!_lockedHere)
            add(asset("gui_icon_flat_ok_big", kWithAlpha), kBoxAt, kCheckScale)->setMouseEnabled(false);
    }

protected:
    void notify() override {
        Badge::notify();
        // Seen here, the new badge is no longer new: the marker stays while this row shows, the pulse stops.
        unregister();
    }

private:
    Ref<GUIImage> _box;
    bool _lockedHere = false;
};

// Missing statistics count as 0 releases, which locks any tier with a threshold above zero.
double releasedOf(std::string_view animalId) {
    return G::statistics ? G::statistics->getValue("animals_released", animalId) : 0;
}

/// One animal's badges, one for each tier, built while the row can be seen.
class BadgesViewInfoSlot final : public AlertUriContainer, public IScrollableItem {
public:
    BadgesViewInfoSlot(std::string animalId, Ref<economy::AlertUri> parentUri, BadgeChoice callback)
        : _animalId(std::move(animalId)), _parentUri(std::move(parentUri)), _callback(std::move(callback)) {}

    void show() override {
        if (_shown)
            return;
        _shown = true;
        const auto path = make<economy::AlertUri>();
        // The row's address is the page's plus the animal. It must be set before the loop, where
        // each badge extends it by its tier.
        path->setParent(_parentUri).add(_animalId);
        setUri(*path);
        const Value row = G::cnt->getData(T::ANIMAL_DETAILS, _animalId);
        const std::string category = row["shelter_category"].textOr();
        const social::IdentityBadgeData worn(G::identity ? G::identity->getProperties().obtain(IdentityProperty::BADGE)
                                                         : Value::record());
        _releasedAnimalsAmount = releasedOf(_animalId);
        const Value tiers = G::cnt->getParameter("badges_tiers");
        // Centres the badges on x 0. Four tiers give -145 * 3 / 2 = -217.5 for the first, and the
        // others follow at -72.5, 72.5 and 217.5.
        const double first = -kBadgePitch * (static_cast<double>(tiers.size()) - 1) / 2;
        int index = 0;
        for (const Value tier : tiers.items()) {
            const std::string tierId = tier["id"].textOr();
            // True while the alert for this same badge is still valid under the animal's shelter
            // category. Such a badge stays locked here even with enough releases: for a threshold
            // of 10, 9 releases lock it, and 10 open it only if that alert is not valid.
            const bool waitsInAnimalBook = G::alertsMgr->isValid(
                {AlertEnum::SHELTERS, category, AlertEnum::ANIMALS, _animalId, AlertEnum::BADGES, tierId});
            const auto badge = make<SelectableBadge>();
            badge->lockHere(_releasedAnimalsAmount < tier["value"].toNumber() || waitsInAnimalBook);
            badge->setId(tierId)
                .setAnimalId(_animalId)
                .setData(tier)
                .setStyle(tier["image"].textOr())
                .setMarkerProperties(kMarkerAt, kMarkerScale, kMarkerScale)
                .allowAlpha();
            badge->create();
            badge->onTouchTapSignal.add(this, [this](Badge& tapped) {
                // The callback is copied to a local before the call. Choosing replaces the page
                // content and so disposes this row, and dispose() empties _callback while the
                // function is still running.
                if (const BadgeChoice callback = _callback)
                    callback(tapped.id(), tapped.animalId());
            });
            const auto badgePath = make<economy::AlertUri>();
            badgePath->setParent(_uri).add(tierId);
            badge->setUri(*badgePath);
            // Both parts must match, since the same tier ids are used for every animal.
            if (worn.getId().textOr() == tierId && worn.getAnimalId().textOr() == _animalId)
                badge->select();
            add(badge, {first + kBadgePitch * index++, 0});
        }
    }

    // Clearing the flag makes the next show() read the statistics, alerts and worn badge again
    // instead of keeping old locks.
    void hide() override {
        _shown = false;
        removeAllChildren(true);
    }

    void dispose() override {
        _callback = {};
        AlertUriContainer::dispose();
    }

private:
    std::string _animalId;
    Ref<economy::AlertUri> _parentUri;
    BadgeChoice _callback;
    double _releasedAnimalsAmount = 0;
    bool _shown = false;
};

/// The list of every animal's badges, which follows vertical swipes inside it.
class BadgesList final : public GUIContainer {
public:
    BadgesList(Ref<economy::AlertUri> pageUri, BadgeChoice choice)
        : _pageUri(std::move(pageUri)), _choice(std::move(choice)) {}

    void dispose() override {
        // The swipe callback captures this list, so it is unregistered before the base class takes
        // the list apart.
        G::swipeUtil->unregisterFromSwiping(this, kSwipeId);
        GUIContainer::dispose();
    }

protected:
    void constructed() override {
        GUIContainer::constructed();
        const auto list = add(make<GUIScrollView>());
        list->initialize({0, kRowSpacing}, kVisibleRows);
        for (const int position : {-2, -1, kVisibleRows, kVisibleRows + 1})
            list->setPositionParams(position, ProfilePieces::kOutOfView);
        for (const Value row : G::cnt->getTable(T::ANIMAL_DETAILS).items()) {
            const auto slot = make<BadgesViewInfoSlot>(row["id"].textOr(), _pageUri, _choice);
            slot->setScale(kRowScale);
            list->addScrollableItem(*slot);
        }
        G::swipeUtil->registerScrollView(this, kSwipeId, gui::SwipeAxis::Y, *list, [this](Point at) {
            const double scale = derivedScaleX();
            return kListArea.contains(Point{(at.x - derivedX()) / scale, (at.y - derivedY()) / scale});
        });
        // kScrollBarAt is given in page units, while this container already sits at kListAt. The
        // difference is the bar's place inside it: (350, -494) - (0, -385) = (350, -109).
        const auto bar =
            add(make<GUIVerticalScrollBar>(kRowSpacing * kVisibleRows), kScrollBarAt - Point{kListAt.x, kListAt.y});
        bar->setStyle("swipe_bar").setTarget(*list).allowAlpha().create();
    }

private:
    Ref<economy::AlertUri> _pageUri;
    BadgeChoice _choice;
};

} // namespace

void BadgesPageContent::open(int alignment) {
    PageContent::open(alignment);
    setHeader(G::cnt->getLockit(TextIds::BADGES_FOR_RELEASING));
    showBookPageNumber(*this);
    const Ref<Page> holder = page.lock();
    const auto pageUri = make<economy::AlertUri>();
    if (holder)
        pageUri->setParent(holder->uri);
    add(make<BadgesList>(pageUri, [this](const std::string& tier, const std::string& animal) { choose(tier, animal); }),
        kListAt);
    _outsideTaps = make<OutsideTaps>(*this);
    _outsideTaps->start();
}

void BadgesPageContent::close() {
    if (_outsideTaps)
        _outsideTaps->stop();
    _outsideTaps = nullptr;
    PageContent::close();
}

void BadgesPageContent::choose(const std::string& tierId, const std::string& animalId) {
    // The same raw record goes to the local identity and to the server, so show() can later read
    // both ids back and find the worn badge. Without an identity just the server gets it.
    social::IdentityBadgeData badge;
    badge.setId(tierId);
    badge.setAnimalId(animalId);
    if (G::identity)
        G::identity->getProperties().change(IdentityProperty::BADGE, badge.raw());
    G::c2s->set_identity_property(IdentityProperty::BADGE, badge.raw());
    // This content is disposed here, and nothing of it is used afterwards.
    ProfilePieces::returnToLogin(*this);
}

} // namespace zanderly::ui
