/*
 * Plays a conversation line by line. Building the popup loads the lines, sets up the cloud column
 * and the two speaker places, and brings the first line; taps on the backdrop bring the others.
 * For each line continueDialog() finds the speaker's side, changing a portrait if needed, then
 * adds a cloud and scrolls the column by one place. When the lines run out, finishDialog() takes
 * over. The initializers wait for the popup's showed signal instead of running during
 * construction.
 */
#include "ui/quests/DialogPopup.h"

#include "gui/ControlIds.h"
#include "gui/Elements.h"
#include "gui/MobileUIScale.h"
#include "gui/scroll/GUIScrollView.h"
#include "link/Content.h"
#include "platform/tween/Tweens.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "ui/popups/PopupEntry.h"
#include "ui/popups/ScreenSide.h"
#include "vexlin/Events.h"
#include "world/objects/WorldObject.h"

namespace zanderly::ui {
namespace {

constexpr double kBackdropScale = 60;
/// Seen from the skip control: the caption ends left of it.
constexpr Rect kSkipCaptionBox{-520, -30, 420, 60};
constexpr Rect kContinueBox{-500, 520, 1000, 60};

// The column of clouds: the upper place 0 stands at its origin.
constexpr Point kColumnAt{0, -300};
constexpr Point kCloudStep{0, 335};
constexpr int kVisibleClouds = 2;
// The places just outside the visible 0 and 1. setupColumn() gives them no size and no opacity, so
// clouds shrink and fade as they leave or enter.
constexpr int kOutsidePlaces[] = {-2, -1, 2, 3};
/// Lines start in the lower place.
constexpr int kLeadingEmptySlots = 2;

constexpr double kPointerFromMiddle = 291;
constexpr double kPointerDegrees = 102.5;
/// Low on the cloud's side, since the speakers stand in the screen's lower corners.
constexpr double kPointerBelowMiddle = 25;
constexpr Size kCloudTextBox{516, 193};

/// From the screen's lower corners towards the middle.
constexpr Point kCharacterInset{260, 270};

} // namespace

namespace dialog {
namespace {

// The sides serve as factors for positions and mirroring, and sideFor() negates one to get the
// other, so they must stay -1 and 1.
constexpr int LEFT_CHARACTER = -1;
constexpr int RIGHT_CHARACTER = 1;

constexpr double kPortraitScale = 0.9;
constexpr double kSlideSeconds = 0.5;
// Where a portrait waits, relative to its slot: 1000 outwards on its own side and 100 lower.
constexpr Point kStartPoint{1000, 100};

/// An empty place in the column.
class EmptySlot final : public gui::GUIContainer, public gui::IScrollableItem {
public:
    // Nothing to draw: the slot only takes up a place in the column.
    void show() override {}
    void hide() override {}
};

/// One line, in a balloon whose pointer turns to the speaker.
class TextCloud final : public gui::GUIContainer, public gui::IScrollableItem {
public:
    explicit TextCloud(Value textNumber) : _textNumber(std::move(textNumber)) {}

    // Has to be called before show(), which reads the side while it builds the pointer.
    void setCharacter(int side) { _side = side; }

    void show() override {
        // One quarter picture, mirrored across both axes, makes up the whole balloon.
        for (const double sideX : {1, -1}) {
            for (const double sideY : {1, -1}) {
                const Ref<gui::GUIImage> quarter = gui::asset("gui_txt_baloon_small_qtr", gui::kWithAlpha);
                add(quarter)->setScaleX(sideX);
                quarter->setScaleY(sideY);
            }
        }
        const Ref<gui::GUIImage> pointer = gui::asset("gui_txt_baloon_arrow", gui::kWithAlpha);
        // The pointer leans, so a right speaker's is the mirror image of a left one's.
        add(pointer, {_side * kPointerFromMiddle, kPointerBelowMiddle});
        // For a right speaker (1) the pointer stands at x 291 with scale -1; for a left one (-1)
        // it stands at -291, unmirrored.
        pointer->setScaleX(-_side);
        pointer->setRotation(kPointerDegrees);
        const auto text = add(gui::label(G::cnt->getLockit(_textNumber), "describe_black_40", kCloudTextBox),
                              {-kCloudTextBox.width / 2, -kCloudTextBox.height / 2});
        text->setVAlign(gui::VAlign::Middle);
    }

    // Only the pictures go. The text id and side stay, so show() can build the cloud again.
    void hide() override { removeAllChildren(true); }

private:
    Value _textNumber;
    int _side = RIGHT_CHARACTER;
};

} // namespace

/// The place of one speaker, into which the portrait of whoever speaks from that side slides.
class CharacterSlot final : public gui::GUIContainer {
public:
    explicit CharacterSlot(int side) : _side(side) {}

    const std::string& getCharacterId() const { return _characterId; }

    // Swaps the portrait in two steps: the old one slides out, and when it has arrived
    // bringPortrait() slides the new one in. An empty slot skips the first step. A speaker who is
    // already here changes nothing.
    void showCharacter(const std::string& characterId) {
        if (characterId == _characterId)
            return;
        // Stored before the slide ends, so sideFor() finds the newcomer at once. If a third
        // speaker is named while the first slides out, only the third is brought in.
        _characterId = characterId;
        // Otherwise two tweens would pull at one portrait, and the older one's completion could
        // still fire.
        platform::cancel(_slide);
        if (_portrait) {
            _slide = platform::tween(*_portrait, kSlideSeconds)
                         .position(startPoint())
                         .onComplete(this, &CharacterSlot::bringPortrait);
        } else {
            bringPortrait();
        }
    }

    void dispose() override {
        // The slide's completion calls back into this slot, so it must not outlive it.
        platform::cancel(_slide);
        GUIContainer::dispose();
    }

private:
    Point startPoint() const { return {_side * kStartPoint.x, kStartPoint.y}; }

    void bringPortrait() {
        discard(_portrait);
        // Starts outside and slides to the slot's origin.
        _portrait = add(gui::asset("portrait_" + _characterId), startPoint());
        _portrait->setMouseEnabled(false);
        _portrait->containerId = ControlIds::named(ControlIds::PORTRAIT_PREFIX, _characterId);
        // The left side's -1 mirrors the portrait, so speakers on the two sides face opposite
        // ways.
        _portrait->setScaleX(_side * kPortraitScale);
        _portrait->setScaleY(kPortraitScale);
        _slide = platform::tween(*_portrait, kSlideSeconds).position({});
    }

    int _side;
    std::string _characterId;
    Ref<gui::GUIImage> _portrait;
    Ref<platform::Tween> _slide;
};

} // namespace dialog

DialogPopup::DialogPopup(std::string dialogId, Ref<world::WorldObject> target, script::Initializers initializers)
    : _dialogId(std::move(dialogId)), _target(std::move(target)), _initializers(std::move(initializers)) {}

void DialogPopup::constructed() {
    PopupWindow::constructed();
    _dialogData = G::cnt->getData(T::DIALOGS, _dialogId);
    setupBase();
    setupColumn();
    // With the origin at the screen's middle, half the height is the lower edge; the slots stand
    // 270 above it.
    const double cornerY = gui::MobileUIScale::kGuiHeight / 2 - kCharacterInset.y;
    _leftCharacter = ScreenSide::addTo(*this, ScreenSide::Side::Left)
                         ->add(make<dialog::CharacterSlot>(dialog::LEFT_CHARACTER), {kCharacterInset.x, cornerY});
    _rightCharacter = ScreenSide::addTo(*this, ScreenSide::Side::Right)
                          ->add(make<dialog::CharacterSlot>(dialog::RIGHT_CHARACTER), {-kCharacterInset.x, cornerY});
    // Brings the first line without a tap. It uses the dialog data, the column and both character
    // slots, so it must come after them.
    continueDialog();
    showed.addOnce(this, &DialogPopup::onPopupShown);
}

Ref<gui::GUIImage> DialogPopup::getBlend() {
    Ref<gui::GUIImage> blend = backdrop("popup_big_blende", kBackdropScale);
    // The whole backdrop is the button for the next line.
    blend->onTap(this, &DialogPopup::continueDialog);
    return blend;
}

void DialogPopup::setupBase() {
    // Skipping is closing: the popup's ordinary close button gets a caption.
    _skipTrigger = addCloseButton();
    // The caption rides on the control, which keeps to the screen's edge.
    _skipText =
        _skipTrigger->add(gui::label(TextIds::SKIP, "buttons_30", kSkipCaptionBox.size()), kSkipCaptionBox.topLeft());
    _skipText->setHAlign(gui::HAlign::Right);
    _skipText->setVAlign(gui::VAlign::Middle);
    _skipText->setMouseEnabled(false);
    _continueText =
        add(gui::label(TextIds::TAP_TO_CONTINUE, "buttons_30", kContinueBox.size()), kContinueBox.topLeft());
    // Leaves a tap on the hint to the backdrop, which moves the dialog on. The column is set up
    // the same way.
    _continueText->setMouseEnabled(false);
}

void DialogPopup::setupColumn() {
    _scrollView = add(make<gui::GUIScrollView>(), kColumnAt);
    _scrollView->initialize(kCloudStep, kVisibleClouds);
    for (const int place : kOutsidePlaces)
        _scrollView->setPositionParams(place, {.scaleX = 0, .scaleY = 0, .alpha = 0});
    _scrollView->setMouseEnabled(false);
    for (int slot = 0; slot < kLeadingEmptySlots; ++slot)
        _scrollView->addScrollableItem(*make<dialog::EmptySlot>());
}

void DialogPopup::continueDialog() {
    // dispose() has emptied the column and slot references, so a late tap must stop here.
    if (disposed())
        return;
    const Value lines = _dialogData["lines"];
    if (++_currentStep >= static_cast<int>(lines.size())) {
        finishDialog();
        return;
    }
    // A line holds the speaker's id and then the text's id.
    const Value line = lines[_currentStep];
    const auto cloud = make<dialog::TextCloud>(line[1]);
    _lastTalkingHero = sideFor(line[0].toText());
    cloud->setCharacter(_lastTalkingHero);
    _scrollView->addScrollableItem(*cloud);
    _scrollView->moveToItem(_currentStep + 1);
}

// A speaker who already has a side keeps it; a new one gets the side opposite the last speaker. As
// the last side starts as right, A goes left and B right; if C follows B, C replaces A on the
// left.
int DialogPopup::sideFor(const std::string& characterId) {
    if (_leftCharacter->getCharacterId() == characterId)
        return dialog::LEFT_CHARACTER;
    if (_rightCharacter->getCharacterId() == characterId)
        return dialog::RIGHT_CHARACTER;
    const int side = -_lastTalkingHero;
    (side == dialog::LEFT_CHARACTER ? _leftCharacter : _rightCharacter)->showCharacter(characterId);
    return side;
}

void DialogPopup::startInitializers() {
    for (const Ref<script::Initializer>& initializer : _initializers)
        initializer->perform(_target);
}

void DialogPopup::dispose() {
    PopupWindow::dispose();
    // The popup shares ownership of the target and the initializers, and gives up its part here.
    _target = nullptr;
    _initializers.clear();
    _scrollView = nullptr;
    _leftCharacter = nullptr;
    _rightCharacter = nullptr;
}

namespace {

const PopupEntry<DialogPopup, std::string, Ref<world::WorldObject>, script::Initializers>
    kEntry(PopupEnum::DIALOG_POPUP);

} // namespace
} // namespace zanderly::ui
