/*
 * Shows a login form until the authorization is complete and the account's other villages after
 * that, with the social network button below in either case. LoginPageContent::setupContent()
 * chooses between the two and runs again when the form completes, so the switch happens in place.
 * In the village list a tap marks one tile and enables the button, which sends that tile's id to
 * the server. The mark is kept in the tile rather than in its picture, because the grid can
 * destroy and rebuild the picture.
 */
#include "gui/Elements.h"
#include "gui/grids/GUIGridScrollView.h"
#include "gui/grids/IGridSlot.h"
#include "gui/scroll/GUIScrollBar.h"
#include "gui/scroll/SwipeUtil.h"
#include "link/Content.h"
#include "link/session/ClientToServer.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "social/Identity.h"
#include "social/accounts/Authorization.h"
#include "ui/accounts/LoginForm.h"
#include "ui/books/profile/ProfilePages.h"
#include "ui/social/WrapperViews.h"
#include "ui/widgets/players/Avatar.h"
#include "ui/widgets/players/Name.h"

namespace zanderly::ui {

using namespace gui;

namespace {

/// The forms are drawn for a whole page; here the upper part of one holds them.
constexpr Point kUpperAt{0, -95};
constexpr double kFormScale = 0.72;
constexpr double kSeparatorY = 250;
constexpr Point kSocialAt{0, 330};
constexpr Size kSocialHeadingBox{546, 60};
constexpr Point kSocialButtonAt{0, 130};

constexpr std::string_view kVillagesSwipeId = "villages_swipe_id";
constexpr int kVisibleRows = 2;
constexpr int kVillagesInRow = 3;
constexpr double kVillageSpacing = 220;
constexpr double kRowSpacing = 205;
constexpr double kVillageScale = 0.771;
constexpr Point kListAt{0, -235};
constexpr Point kScrollBarAt{345, -335};
constexpr Rect kListArea{-360, -355, 720, 420};
constexpr Point kSelectAt{0, 160};
constexpr int kSelectWidth = 440;
constexpr double kNoVillageY = -200;

constexpr std::string_view kVillageFrame = "gui_polaroid_front_small";
constexpr std::string_view kVillagePicture = "expansion_photos/photo_expansion_01";
constexpr Point kDeviceAt{0, -112};
constexpr Size kDeviceBox{210, 40};
constexpr Point kLevelAt{0, 100};
constexpr double kLevelScale = 0.6;
constexpr Size kLevelBox{80, 44};

/// The heading and the button that logs in to the social network or out of it.
class SocialLoginContainerInfo final : public GUIContainer {
protected:
    void constructed() override {
        GUIContainer::constructed();
        // The label is placed by its top left corner, so half of the 546 by 60 box is taken off:
        // (-273, -30) puts its middle on the container's origin.
        const auto heading = add(label(TextIds::PLAY_WITH_FRIENDS, "book_heading_50", kSocialHeadingBox),
                                 {-kSocialHeadingBox.width / 2, -kSocialHeadingBox.height / 2});
        heading->setHAlign(HAlign::Center);
        heading->setVAlign(VAlign::Middle);
        add(make<SocialNetworkLoginView>(true), kSocialButtonAt);
    }
};

class StateInfoSlot;
using StateCallback = std::function<void(StateInfoSlot&)>;

/// One village of the account: its photo, the device it began on and its level.
class StateInfoSlot final : public GUIContainer, public IGridSlot {
public:
    StateInfoSlot(social::IdentityStateData data, StateCallback callback)
        : id(data.id()), _data(std::move(data)), _callback(std::move(callback)) {}

    // Has to stay declared before _data. Members are initialised in order of declaration, and the
    // constructor reads data.id() for this one before it moves data into the next.
    const std::string id;

    void init() override {
        if (_inited)
            return;
        _inited = true;
        _avatar = make<SelectableAvatar>([this](SelectableAvatar&) {
            // Calls a local copy, so that the function stays alive even if the call leads to
            // dispose(), which empties _callback.
            if (const StateCallback callback = _callback)
                callback(*this);
        });
        _avatar->setStyle(kVillageFrame).setUrl(kVillagePicture).allowAlpha().create();
        add(_avatar);
        const auto device = make<Name>();
        device
            ->setTextStyle("book_text_ink_30", static_cast<int>(kDeviceBox.width), static_cast<int>(kDeviceBox.height))
            .setName(_data.registrationDevice())
            .create();
        device->setMouseEnabled(false);
        add(device, kDeviceAt);
        const auto level = add(asset("gui_icon_level", kWithAlpha), kLevelAt, kLevelScale);
        level->setMouseEnabled(false);
        const auto number = add(label(std::to_string(_data.level()), "describe_30", kLevelBox),
                                {kLevelAt.x - kLevelBox.width / 2, kLevelAt.y - kLevelBox.height / 2});
        number->setHAlign(HAlign::Center);
        number->setVAlign(VAlign::Middle);
        number->setMouseEnabled(false);
        // A village that was chosen and then scrolled out of view gets its frame back here.
        if (_selected)
            _avatar->select();
    }

    // _selected is left as it is, so the choice survives until the next init(). The avatar
    // reference is cleared so that select() and unselect() on an unbuilt slot change just the
    // flag.
    void destroy() override {
        _inited = false;
        _avatar = nullptr;
        removeAllChildren(true);
    }

    bool isInited() const override { return _inited; }

    void select() {
        _selected = true;
        if (_avatar)
            _avatar->select();
    }
    void unselect() {
        _selected = false;
        if (_avatar)
            _avatar->unselect();
    }

    void dispose() override {
        _callback = {};
        GUIContainer::dispose();
    }

private:
    social::IdentityStateData _data;
    StateCallback _callback;
    Ref<SelectableAvatar> _avatar;
    bool _inited = false;
    bool _selected = false;
};

/// The account's other villages, one of which the player may choose to play; the game then reloads into it.
class StatesInfoSlot final : public GUIContainer {
public:
    explicit StatesInfoSlot(PageContent& page) : _page(page) {}

    void dispose() override {
        G::swipeUtil->unregisterFromSwiping(this, kVillagesSwipeId);
        GUIContainer::dispose();
    }

protected:
    void constructed() override {
        GUIContainer::constructed();
        const Ref<PageContent> page = _page.lock();
        page->setHeader(G::cnt->getLockit(TextIds::YOUR_VILLAGES));
        if (G::identity) {
            const social::IdentityStateData current = G::identity->getState();
            _states = G::identity->getStates({current.id()});
        }
        // The sign is set on the page and not in this container, so removing the container doesn't
        // take it away; setupContent() calls removeInfo() for that. After this return there is
        // neither a button nor a list.
        if (_states.empty()) {
            page->setInfo("sign_no_village", G::cnt->getLockit(TextIds::NO_OTHER_VILLAGE), kNoVillageY);
            return;
        }
        _btnSelect = add(button("button_green", kSelectWidth, TextIds::PLAY_THIS_VILLAGE, "buttons_40"), kSelectAt);
        // Stays disabled until onChosen() records a village, so that a tap has something to send.
        _btnSelect->disable();
        _btnSelect->tapped.add(this, &StatesInfoSlot::onSelect);

        _scrollView = add(make<GUIGridScrollView>(), kListAt);
        _scrollView->initialize({kVillageSpacing, kRowSpacing}, kVisibleRows, kVillagesInRow);
        for (const int position : {-2, -1, kVisibleRows, kVisibleRows + 1})
            _scrollView->setPositionParams(position, ProfilePieces::kOutOfView);
        for (const social::IdentityStateData& state : _states) {
            const auto slot = make<StateInfoSlot>(state, [this](StateInfoSlot& tapped) { onChosen(tapped); });
            slot->setScale(kVillageScale);
            _scrollView->addSlot(*slot);
        }
        // Rounds up to whole rows: 7 villages give (7 + 2) / 3 = 3 rows, more than the 2 visible,
        // and get swiping; 6 give 8 / 3 = 2 and don't need it.
        const int rows = (static_cast<int>(_states.size()) + kVillagesInRow - 1) / kVillagesInRow;
        if (rows > kVisibleRows) {
            G::swipeUtil->registerScrollView(this, kVillagesSwipeId, gui::SwipeAxis::Y, *_scrollView,
                                             [this](Point at) { return acceptsSwipe(at); });
        }
        const auto bar = add(make<GUIVerticalScrollBar>(kRowSpacing * kVisibleRows), kScrollBarAt);
        bar->setStyle("swipe_bar").setTarget(*_scrollView).allowAlpha().create();
    }

private:
    bool acceptsSwipe(Point stagePoint) const {
        const double scale = derivedScaleX();
        const Point local{(stagePoint.x - derivedX()) / scale, (stagePoint.y - derivedY()) / scale};
        return kListArea.contains(local);
    }

    // Keeps at most one village marked. Tapping A marks it, tapping B then moves the mark, and
    // tapping B again clears it and disables the button.
    void onChosen(StateInfoSlot& tapped) {
        const Ref<StateInfoSlot> chosen = _newState.lock();
        if (chosen.get() == &tapped) {
            // The tap has already hidden its frame.
            tapped.unselect();
            _newState = nullptr;
            _btnSelect->disable();
            return;
        }
        if (chosen)
            chosen->unselect();
        tapped.select();
        _newState = Weak<StateInfoSlot>(tapped);
        _btnSelect->enable();
    }

    void onSelect() {
        // If the slot no longer exists, the weak reference yields nothing and no request is sent.
        if (const Ref<StateInfoSlot> chosen = _newState.lock())
            G::c2s->select_state(chosen->id);
    }

    Weak<PageContent> _page;
    std::vector<social::IdentityStateData> _states;
    Weak<StateInfoSlot> _newState;
    Ref<GUITrigger> _btnSelect;
    Ref<GUIGridScrollView> _scrollView;
};

} // namespace

void LoginPageContent::open(int alignment) {
    PageContent::open(alignment);
    showBookPageNumber(*this);
    // setupContent() returns at once without this container, so it is made first.
    _container = add(make<GUIContainer>(), kUpperAt);
    setupContent();
    addSeparator(kSeparatorY);
    add(make<SocialLoginContainerInfo>(), kSocialAt);
}

void LoginPageContent::setupContent() {
    // If the form completes when the page is no longer open, nothing is rebuilt.
    if (!_container || !isOpened())
        return;
    _container->removeAllChildren(true);
    // An earlier login form leaves the scale at 0.72, while the village list is laid out for full
    // size.
    _container->setScale(1);
    if (G::authorization->isCompleted()) {
        _container->add(make<StatesInfoSlot>(*this));
        return;
    }
    // Takes away the sign that an empty village list may have left on the page.
    removeInfo();
    _container->setScale(kFormScale);
    const auto form = _container->add(make<LoginForm>(*this));
    // One subscription is enough, since completion runs setupContent() again and that discards
    // this form.
    form->onComplete.addOnce(this, &LoginPageContent::setupContent);
}

} // namespace zanderly::ui
