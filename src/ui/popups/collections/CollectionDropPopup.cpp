/*
 * Plays the banner that shows a collection drop. The popup builds the banner above the screen with
 * one slot per element, holding the counts from before the drop. Once the popup has animated in, a
 * paused timeline is filled and played: the banner falls, the found elements land one after the
 * other and raise their slots' counts, and the banner leaves. A touch kills that timeline and
 * fades the banner out instead. Both ways end in removing the popup, and disposal stops whatever
 * is left.
 */
#include "gui/Elements.h"
#include "gui/GUIUtil.h"
#include "gui/MobileUIScale.h"
#include "gui/images/GUIImage.h"
#include "gui/text/GUITextField.h"
#include "link/Content.h"
#include "platform/InputEvents.h"
#include "platform/tween/Tweens.h"
#include "script/properties/PlayerProperties.h"
#include "shell/G.h"
#include "shell/StageUtil.h"
#include "shell/T.h"
#include "shell/input/UserInputManager.h"
#include "ui/popups/PopupEntry.h"
#include "ui/popups/collections/CollectionLook.h"

namespace zanderly::ui {
namespace {

using platform::Ease;
using platform::tween;

constexpr double kBlendScale = 4;
constexpr Rect kNameBox{-700, -245 - 35, 1400, 70};
constexpr double kItemSpacing = 205;
constexpr double kCountBelow = 222;
constexpr Size kCountBox{200, 50};

constexpr double kFallSeconds = 1;
constexpr double kLandingPause = 0.25;
constexpr double kLandingSeconds = 0.5;
constexpr double kDeparturePause = 0.5;
constexpr double kDepartureSeconds = 1;
constexpr double kPulseSeconds = 0.15;
constexpr double kEarlyEndSeconds = 0.5;
constexpr double kEarlyEndScale = 5;

/// One element of the banner, whose count rises when its find lands.
class DropItemSlot final : public gui::GUIContainer {
public:
    DropItemSlot(std::string id, double value, double amount) : id(std::move(id)), value(value), _amount(amount) {}

    const std::string id;
    /// What the drop brings.
    const double value;

    // Rebuilds the whole slot, since the first find also turns a grey picture into a coloured one.
    // The pulse starts after `build`, because that replaces `_container`.
    void update() {
        _amount += value;
        build();
        tween(*_container, kPulseSeconds).scale(2).onComplete(this, [this] {
            tween(*_container, kPulseSeconds).scale(1);
        });
    }

private:
    void constructed() override {
        GUIContainer::constructed();
        build();
    }

    void build() {
        removeAllChildren(true);
        const Ref<gui::GUIImage> image = add(gui::icon(collections::elementImage(id), true));
        if (_amount <= 0)
            image->grayOut();
        _container = add(make<GUIContainer>(), {0, kCountBelow});
        _container->add(collections::countLabel(_amount, kCountBox), {-kCountBox.width / 2, -kCountBox.height / 2});
    }

    double _amount;
    Ref<GUIContainer> _container;
};

/// A banner with a collection falls in, the finds of a drop land in it one after the other and count up, and it flies
/// away again. A touch ends it early. The drop has stored the finds already.
class CollectionDropPopup final : public PopupWindow {
public:
    CollectionDropPopup(std::string id, Value dropped) : _id(std::move(id)), _dropped(std::move(dropped)) {}

    void dispose() override;

private:
    void constructed() override;
    void runShow();
    void endEarly();
    // One stage height above the middle, in the popup's own units: a stage 1500 high at a UI scale
    // of 0.75 gives -2000.
    double offScreenY() const { return -shell::StageUtil::stageHeight() / G::uiScale->scale(); }

    std::string _id;
    Value _dropped;
    Ref<GUIContainer> _container;
    std::vector<Ref<DropItemSlot>> _vecItems;
    Ref<platform::Timeline> _timeline;
};

// Centres the row on 0: three elements stand at -205, 0 and 205. The count must not be 0.
double getItemPosition(std::size_t index, std::size_t count) {
    return (static_cast<double>(index % count) - (static_cast<double>(count) - 1) / 2) * kItemSpacing;
}

void CollectionDropPopup::constructed() {
    PopupWindow::constructed();
    const Value row = G::cnt->getData(T::COLLECTIONS, _id);
    _container = add(make<GUIContainer>(), {0, offScreenY()});
    _container->setVisible(false);
    _container->add(gui::asset("blend_collection_hud", gui::kWithAlpha), {}, kBlendScale);
    gui::GUIUtil::addLabel(*_container, G::cnt->getLockit(row["name_text_id"]), "numbers_50", kNameBox);

    const Value elements = row["elements"];
    for (std::size_t index = 0; index < elements.size(); ++index) {
        const std::string element = elements[index].toText();
        // For a found element the count starts from the record's "old" value. The player's
        // property already includes the find, and counting up from it would add the find twice.
        const Value record = _dropped[element];
        // An element that this drop did not bring shows what the player holds.
        const double before = record.has("old") ? record["old"].toNumber() : G::property->getValue(element).toNumber();
        _vecItems.push_back(_container->add(make<DropItemSlot>(element, record["current"].toNumber(), before),
                                            {getItemPosition(index, elements.size()), 0}));
    }
    _timeline = platform::timeline(*this);
    // The timeline is held until `runShow` has appended all its steps, and `runShow` waits until
    // the popup has animated in.
    _timeline->pause();
    animatedIn.addOnce(this, &CollectionDropPopup::runShow);
}

void CollectionDropPopup::runShow() {
    G::inputMgr->addEventListener(platform::TouchEvent::kBegin, this, &CollectionDropPopup::endEarly);
    _container->setVisible(true);
    _timeline->append(tween(*_container, kFallSeconds).y(0).ease(Ease::elasticOut()));
    int landed = 0;
    for (const Ref<DropItemSlot>& slot : _vecItems) {
        if (!_dropped.has(slot->id))
            continue;
        ++landed;
        // The flying picture starts on its slot's place at twice the size and invisible, and
        // shrinks onto it while it fades in.
        const Ref<gui::GUIImage> find =
            _container->add(gui::icon(collections::elementImage(slot->id), true), slot->position(), 2);
        find->setAlpha(0);
        // The offset given to `append` grows with each find: 0.25 seconds for the first, 0.5 for
        // the second, 0.75 for the third. Elements that the drop did not bring are not counted.
        // The callback holds its slot weakly and does nothing if the slot is gone.
        _timeline->append(tween(*find, kLandingSeconds)
                              .alpha(1)
                              .scale(1)
                              .onComplete(this,
                                          [item = Weak(slot.get())] {
                                              if (const Ref<DropItemSlot> arrived = item.lock())
                                                  arrived->update();
                                          }),
                          kLandingPause * landed);
    }
    // The departure continues the same rule with a further pause: after three finds its offset is
    // 3 * 0.25 + 0.5 = 1.25 seconds, and without a find it is 0.5.
    _timeline->append(tween(*_container, kDepartureSeconds).y(offScreenY()).ease(Ease::elasticIn()),
                      kLandingPause * landed + kDeparturePause);
    _timeline->completed.add(this, [this] { remove(); });
    _timeline->play();
}

void CollectionDropPopup::endEarly() {
    // Listening stops first, so that a second touch does not start another exit. The timeline is
    // killed before the new tween, or its steps would go on moving the banner.
    G::inputMgr->removeEventListeners(this);
    _timeline->kill();
    tween(*_container, kEarlyEndSeconds).scale(kEarlyEndScale).alpha(0).onComplete(this, [this] { remove(); });
}

void CollectionDropPopup::dispose() {
    G::inputMgr->removeEventListeners(this);
    // The timeline is made in `constructed` and is null if that has not run. After `endEarly` this
    // repeats the same cleanup.
    if (_timeline)
        _timeline->kill();
    PopupWindow::dispose();
}

const PopupEntry<CollectionDropPopup, std::string, Value> kEntry(PopupEnum::COLLECTION_DROP_POPUP);

} // namespace
} // namespace zanderly::ui
