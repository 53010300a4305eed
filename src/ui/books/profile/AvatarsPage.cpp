/*
 * Fills a book page with two sources of avatars, a row of social network pictures above a
 * scrolling grid of the game's own, and applies the one the player taps.
 * AvatarsPageContent::open() hands both containers the same Choice, so a tap in either ends in
 * choose(), which stores the picture, sends it to the server and puts the login page in place of
 * this one. The tiles build their visuals when the scroll views show them and drop them when
 * hidden, keeping the data needed for a rebuild. Both containers unregister their swipe ids before
 * their children are disposed.
 */
#include "gui/Elements.h"
#include "gui/grids/GUIGridScrollView.h"
#include "gui/grids/IGridSlot.h"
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
#include "social/wrappers/SocialManager.h"
#include "social/wrappers/WrappersManager.h"
#include "ui/books/profile/ProfilePages.h"
#include "ui/social/WrapperViews.h"
#include "ui/widgets/controls/LockUIComponent.h"
#include "ui/widgets/players/Avatar.h"
#include "ui/widgets/tooltip/Tooltip.h"
#include "ui/widgets/tooltip/TooltipTextContent.h"

namespace zanderly::ui {

using namespace gui;
namespace IdentityProperty = shell::IdentityProperty;

namespace {

constexpr std::string_view kFrame = "gui_polaroid_front_small";
constexpr double kAvatarScale = 0.771;
constexpr Size kTitleBox{600, 50};
constexpr Point kTitleAt{-330, -135};

constexpr Point kSocialAt{0, -300};
constexpr std::string_view kSocialSwipeId = "social_avatars_swipe_id";
constexpr int kSocialPositions = 3;
constexpr double kSocialSpacing = 216;
constexpr Rect kSocialArea{-360, -110, 720, 220};
constexpr Point kLoginAt{0, 0};
constexpr double kSeparatorY = -180;

constexpr Point kInGameAt{0, 70};
constexpr Point kInGameTitleAt{-330, -205};
constexpr std::string_view kInGameSwipeId = "in_game_avatars_swipe_id";
constexpr int kInGameLines = 3;
constexpr int kAvatarsInLine = 3;
constexpr double kInGameSpacing = 222;
constexpr double kLineSpacing = 184;
constexpr Point kListAt{0, -80};
constexpr Point kScrollBarAt{345, -172};
constexpr Rect kInGameArea{-360, -180, 720, 560};
constexpr Point kLockAt{0, 80};
constexpr double kLockScale = 0.549;
/// The whole avatar, in the units of its padlock.
constexpr Rect kLockTouch{-175, -320, 350, 360};

using Choice = std::function<void(const std::string&)>;

// Without an identity the result is empty, so no picture that has an address is marked as the
// player's own.
std::string currentAvatar() {
    return G::identity ? G::identity->getProperties().obtain(IdentityProperty::AVATAR).textOr() : std::string();
}

/// Whether a stage point lies in a rectangle of the element's own units.
bool within(const GUIContainer& element, const Rect& area, Point stagePoint) {
    // Undoes the element's placement and then its scale. With the origin at (500, 400) and a scale
    // of 2, the stage point (520, 300) becomes (10, -50). One scale serves both axes, so the
    // element has to be scaled evenly and stay unrotated.
    const double scale = element.derivedScaleX();
    return area.contains(
        Point{(stagePoint.x - element.derivedX()) / scale, (stagePoint.y - element.derivedY()) / scale});
}

/// A social network's profile picture, built while its place in the row can be seen.
class SocialAvatar final : public SelectableAvatar, public IScrollableItem {
public:
    SocialAvatar(std::string url, const Choice& choice)
        : SelectableAvatar([choice](SelectableAvatar& avatar) { choice(avatar.getUrl()); }), _address(std::move(url)) {}

    void show() override {
        if (_built)
            return;
        _built = true;
        setStyle(kFrame).setUrl(_address).allowAlpha().create();
        if (_address == currentAvatar())
            select();
    }

    // Strips listeners as well as children and clears the flag, so that the next show() starts
    // from an empty element.
    void hide() override {
        _built = false;
        removeListenersOf(this);
        removeAllChildren();
    }

private:
    std::string _address;
    bool _built = false;
};

/// The pictures of the social networks whose profile is known, or the button that logs in to one.
class SocialAvatarsContainer final : public GUIContainer {
public:
    explicit SocialAvatarsContainer(Choice choice) : _choice(std::move(choice)) {}

    void dispose() override {
        // The swipe registration and the signal both point back at this container, so they are
        // removed while it is still whole. A profile that became ready later would otherwise call
        // build() on a disposed object.
        G::swipeUtil->unregisterFromSwiping(this, kSocialSwipeId);
        social::SocialManager::current()->onProfileReady.remove(this, &SocialAvatarsContainer::build);
        GUIContainer::dispose();
    }

protected:
    void constructed() override {
        GUIContainer::constructed();
        build();
        social::SocialManager::current()->onProfileReady.add(this, &SocialAvatarsContainer::build);
    }

private:
    // Runs at construction and again when a profile becomes ready, so it first takes down the
    // previous result. The swipe registration goes before the children because it refers to the
    // row that is disposed with them.
    void build() {
        G::swipeUtil->unregisterFromSwiping(this, kSocialSwipeId);
        removeAllChildren(true);
        const auto title = add(label(TextIds::SOCIAL_NETWORK_AVATARS, "book_text_36", kTitleBox), kTitleAt);
        title->setHAlign(HAlign::Left);
        const auto row = add(make<GUIScrollView>());
        row->initialize({kSocialSpacing, 0}, kSocialPositions);
        for (const int position : {-2, -1, kSocialPositions, kSocialPositions + 1})
            row->setPositionParams(position, ProfilePieces::kOutOfView);
        // Centres three positions on x 0: the shift is -216 * 2 / 2 = -216, which puts them at
        // -216, 0 and 216.
        row->setX(-kSocialSpacing * (kSocialPositions - 1) / 2);
        int count = 0;
        for (const Ref<social::ISocialNetwork>& network : G::wrappersMgr->getWrappers<social::ISocialNetwork>()) {
            // A ready profile may have no picture; it offers none rather than an empty frame.
            const std::string address = network->isProfileReady() ? network->getProfilePictureUrl() : std::string();
            if (address.empty())
                continue;
            const auto avatar = make<SocialAvatar>(address, _choice);
            avatar->setScale(kAvatarScale);
            row->addScrollableItem(*avatar);
            ++count;
        }
        // With no picture to offer, the row is detached and disposed, and the login button takes
        // its place. The early return also leaves the swipe id unregistered.
        if (count == 0) {
            removeChild(*row);
            row->dispose();
            add(make<SocialNetworkLoginView>(false), kLoginAt);
            return;
        }
        // Three pictures fit without scrolling, so swiping starts with the fourth.
        if (count > kSocialPositions) {
            G::swipeUtil->registerScrollView(this, kSocialSwipeId, gui::SwipeAxis::X, *row,
                                             [this](Point at) { return within(*this, kSocialArea, at); });
        }
    }

    Choice _choice;
};

/// One of the game's own avatars, perhaps behind a lock, built while its line can be seen.
class InGameAvatar final : public SelectableAvatar, public IGridSlot {
public:
    InGameAvatar(std::string picture, Value lock, const Choice& choice)
        : SelectableAvatar([choice](SelectableAvatar& avatar) { choice(avatar.getUrl()); }),
          _pictureName(std::move(picture)), _lockRecord(std::move(lock)) {}

    void init() override {
        if (_inited)
            return;
        _inited = true;
        setStyle(kFrame).setUrl(_pictureName).allowAlpha().create();
        // A nullish record means the avatar has no lock. A record that is present gets its padlock
        // component and tooltip whether or not the lock is closed at the moment.
        if (!_lockRecord.isNullish()) {
            _lock = add(make<LockUIComponent>(_lockRecord), kLockAt, kLockScale);
            // The tooltip callback may run after the avatar is gone or its visuals are dropped, so
            // it holds a weak reference and also checks _lock, which destroy() clears.
            const Weak<InGameAvatar> weak(*this);
            // kLockTouch shrinks with the padlock. At 0.549 its 350 by 360 units cover about 192
            // by 198 of the avatar's, and with the padlock at y 80 they reach from about y -96 to
            // 102.
            _lock->setTooltip(
                [weak] {
                    if (const Ref<InGameAvatar> avatar = weak.lock(); avatar && avatar->_lock)
                        make<Tooltip>()
                            ->setContent(*make<TooltipLockDescriptionContent>(avatar->_lock->lock()))
                            .showAbove(*avatar);
                },
                kLockTouch, node());
            // The lock as it stands now decides until the line is built again.
            if (_lock->locked()) {
                // Without the tap listener a locked avatar can't report a choice, while the
                // tooltip set above still explains the lock.
                removeListener(vexlin::events::kTouchTap, this, &InGameAvatar::onTouchTap);
                _frame->grayOut(1, 0);
                _picture->grayOut(1, 0);
            }
        }
        if (_pictureName == currentAvatar())
            select();
    }

    // Returns the slot to its state before init() but keeps the picture name and lock record, so
    // the grid can build it again and the lock is then evaluated afresh.
    void destroy() override {
        _inited = false;
        _lock = nullptr;
        removeListenersOf(this);
        removeAllChildren();
    }

    bool isInited() const override { return _inited; }

private:
    std::string _pictureName;
    Value _lockRecord;
    Ref<LockUIComponent> _lock;
    bool _inited = false;
};

/// The game's avatars, three to a line, opened at the line of the player's own.
class InGameAvatarsContainer final : public GUIContainer {
public:
    explicit InGameAvatarsContainer(Choice choice) : _choice(std::move(choice)) {}

    void dispose() override {
        G::swipeUtil->unregisterFromSwiping(this, kInGameSwipeId);
        GUIContainer::dispose();
    }

protected:
    void constructed() override {
        GUIContainer::constructed();
        const auto title = add(label(TextIds::VILLAGE_AVATARS, "book_text_36", kTitleBox), kInGameTitleAt);
        title->setHAlign(HAlign::Left);
        const auto list = add(make<GUIGridScrollView>(), kListAt);
        list->initialize({kInGameSpacing, kLineSpacing}, kInGameLines, kAvatarsInLine);
        for (const int position : {-2, -1, kInGameLines, kInGameLines + 1})
            list->setPositionParams(position, ProfilePieces::kOutOfView);
        const auto bar = add(make<GUIVerticalScrollBar>(kLineSpacing * kInGameLines), kScrollBarAt);
        bar->setStyle("swipe_bar").setTarget(*list).allowAlpha().create();
        G::swipeUtil->registerScrollView(this, kInGameSwipeId, gui::SwipeAxis::Y, *list,
                                         [this](Point at) { return within(*this, kInGameArea, at); });
        const std::string current = currentAvatar();
        int index = 0;
        int currentLine = 0;
        for (const Value row : G::cnt->getTable(T::AVATARS).items()) {
            const std::string url = row["url"].textOr();
            if (url == current)
                currentLine = index / kAvatarsInLine;
            const auto avatar = make<InGameAvatar>(url, row["locks"], _choice);
            avatar->setScale(kAvatarScale);
            list->addSlot(*avatar);
            ++index;
        }
        list->goToLine(currentLine);
    }

private:
    Choice _choice;
};

} // namespace

void AvatarsPageContent::open(int alignment) {
    PageContent::open(alignment);
    setHeader(G::cnt->getLockit(TextIds::CHOOSE_YOUR_AVATAR));
    showBookPageNumber(*this);
    // Both containers keep a copy of this callback, which holds a bare pointer to this content, so
    // their tiles must not report a tap after the content is gone.
    const Choice choice = [this](const std::string& picture) { choose(picture); };
    _social = add(make<SocialAvatarsContainer>(choice), kSocialAt);
    addSeparator(kSeparatorY);
    _inGame = add(make<InGameAvatarsContainer>(choice), kInGameAt);
    _outsideTaps = make<OutsideTaps>(*this);
    _outsideTaps->start();
}

void AvatarsPageContent::close() {
    if (_outsideTaps)
        _outsideTaps->stop();
    _outsideTaps = nullptr;
    PageContent::close();
    _social = nullptr;
    _inGame = nullptr;
}

void AvatarsPageContent::choose(const std::string& picture) {
    // The local property changes first, so currentAvatar() gives the new picture the next time
    // tiles are built. Without an identity the server is told all the same.
    if (G::identity)
        G::identity->getProperties().change(IdentityProperty::AVATAR, picture);
    G::c2s->set_identity_property(IdentityProperty::AVATAR, picture);
    // This content is disposed here, and nothing of it is used afterwards.
    ProfilePieces::returnToLogin(*this);
}

} // namespace zanderly::ui
