/*
 * Draws one line of a form and keeps its look in step with typing, checks and locks. Three labels
 * lie on one spot and two hints on another, and the methods choose which of them is visible. A
 * check goes from `prepare`, with the spinner, to `validate` or `invalidate`, and the next change
 * of the text withdraws a tick or a cross. Whether the field can be edited is kept apart from its
 * look, in `_enabled` and `_locked`.
 */
#include "ui/accounts/EditablePropertyContainer.h"

#include "gui/Elements.h"
#include "gui/images/GUIImage.h"
#include "gui/text/GUIInputTextField.h"
#include "gui/text/GUITextField.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "ui/widgets/effects/Throbber.h"

#include <array>

namespace zanderly::ui {
namespace {

constexpr double kLeft = -EditablePropertyContainer::WIDTH / 2;
constexpr Size kLabelBox{EditablePropertyContainer::WIDTH, 40};
// The label spans -72 to -32 and ends where the input, -32 to 32, begins; the dots follow at 40
// and the hint at 46.
constexpr Point kLabelAt{kLeft, -72};
constexpr Size kInputBox{620, 64};
// Shifted 20 to the left, the input runs from -330 to 290, which leaves 30 before the middle of
// the icon at 320.
constexpr Point kInputAt{-kInputBox.width / 2 - 20, -32};
constexpr int kKeyboardMargin = 107;
constexpr std::array kDotsAt{-252.0, -84.0, 84.0, 252.0};
constexpr double kDotsY = 40;
/// The writing line's left end: four rows of dots, 168 units apart, each reaching 70 units and a dot to either side.
constexpr double kLineLeft = -322;
/// Under the line and from its left end, so that an error reads as the line's own and never as the centred label of
/// the field below, which shares its red.
constexpr Size kHintBox{-2 * kLineLeft, 34};
constexpr Point kHintAt{kLineLeft, 46};
constexpr Point kStatusAt{320, 0};
constexpr double kStatusScale = 0.65;

} // namespace

/// The icon at the end of a field: nothing, a padlock, a tick, a cross, or the spinner while the field is checked.
class FieldStatus final : public gui::GUIContainer {
public:
    static constexpr int NONE = 0;
    static constexpr int LOCK = 1;
    static constexpr int VALID = 2;
    static constexpr int INVALID = 3;
    static constexpr int IN_PROGRESS = 4;

    // Each picture's index is its constant less one, so LOCK = 1 shows picture 0, and the order in
    // `constructed` must match the constants. NONE and IN_PROGRESS match no picture; the latter
    // turns on the spinner instead.
    void setStatus(int status) {
        for (std::size_t i = 0; i < _pictures.size(); ++i)
            _pictures[i]->setVisible(static_cast<int>(i) + 1 == status);
        _status = status;
        if (status == IN_PROGRESS)
            _spinner->show({});
        else
            _spinner->hide();
    }
    int status() const { return _status; }

protected:
    void constructed() override {
        GUIContainer::constructed();
        _pictures = {add(gui::asset("gui_icon_lock", {.center = true})),
                     add(gui::asset("gui_icon_flat_ok_big", {.center = true})),
                     add(gui::asset("gui_icon_flat_cancel", {.center = true}))};
        _spinner = make<Throbber>();
        node().addChild(*_spinner);
        // Comes last, since it reaches for the pictures and the spinner.
        setStatus(NONE);
    }

private:
    std::array<Ref<gui::GUIImage>, 3> _pictures;
    Ref<Throbber> _spinner;
    int _status = NONE;
};

void EditablePropertyContainer::constructed() {
    GUIContainer::constructed();
    const std::string text = _labelText ? G::cnt->getLockit(_labelText) : std::string();
    const auto labelled = [&](std::string_view style) { return add(gui::label(text, style, kLabelBox), kLabelAt); };
    _label = labelled("book_text_36");
    _invalidLabel = labelled("book_text_36_red");
    _disabledLabel = labelled("book_text_36_grey");
    for (const double x : kDotsAt)
        add(gui::asset("book_dots_1", {.center = true}), {x, kDotsY});

    input = add(make<gui::GUIInputTextField>("book_text_ink_48", kInputBox.width, kInputBox.height), kInputAt);
    input->setHAlign(gui::HAlign::Center);
    input->setVAlign(gui::VAlign::Middle);
    input->setKeyboardMargin(kKeyboardMargin);
    // Called on the input itself, because `_enabled` starts as true and the field's own `enable`
    // would return at once.
    input->enable();
    input->onChangeSignal.add(this, &EditablePropertyContainer::onTyping);
    input->onLimitSignal.add(this, &EditablePropertyContainer::onLimit);

    _invalidHint = add(gui::label("", "book_text_36_red", kHintBox), kHintAt);
    _invalidHint->setHAlign(gui::HAlign::Left);
    _validHint = add(gui::label("", "poll_text_36", kHintBox), kHintAt);
    _validHint->setHAlign(gui::HAlign::Left);
    _status = add(make<FieldStatus>(), kStatusAt, kStatusScale);
    showLabel(Look::Normal);
    hideHints();
}

void EditablePropertyContainer::showLabel(Look look) {
    _label->setVisible(look == Look::Normal);
    _invalidLabel->setVisible(look == Look::Invalid);
    _disabledLabel->setVisible(look == Look::Disabled);
}

void EditablePropertyContainer::onTyping() {
    // Reads the flag and clears it in one step: the notice of the limit lasts until the next
    // change of the text.
    if (std::exchange(_showsLimit, false))
        _validHint->setVisible(false);
    // A verdict on the text before says nothing of the new one; the next check, as the player leaves, gives one.
    const int status = _status->status();
    // A padlock or a spinner stays; only a tick or a cross is withdrawn.
    if (status != FieldStatus::VALID && status != FieldStatus::INVALID)
        return;
    showLabel(Look::Normal);
    hideHints();
    _status->setStatus(FieldStatus::NONE);
}

void EditablePropertyContainer::onLimit() {
    // What did not fit is gone without a trace on the line, so the player hears of the limit as it cuts.
    _validHint->setText(
        link::LockitUtil::getTextWithParameters(G::cnt->getLockit(TextIds::AT_MOST_CHARACTERS), {input->maxChars()}));
    _validHint->setVisible(true);
    // Both hints share one spot, so an error has to make way for the notice.
    _invalidHint->setVisible(false);
    _showsLimit = true;
}

void EditablePropertyContainer::hideHints() {
    _validHint->setVisible(false);
    _invalidHint->setVisible(false);
    _showsLimit = false;
}

Signal<>& EditablePropertyContainer::getTypingCompleteSignal() {
    return input->onCompleteSignal;
}

std::string EditablePropertyContainer::getText() const {
    return input->getText();
}

void EditablePropertyContainer::clearText() {
    input->setText("");
}

// Takes away the marks and the text, but leaves `_enabled` and `_locked` as they are.
void EditablePropertyContainer::reset() {
    showLabel(Look::Normal);
    hideHints();
    _status->setStatus(FieldStatus::NONE);
    clearText();
}

// Opens a check: the marks of the last one go, while the text stays.
void EditablePropertyContainer::prepare() {
    showLabel(Look::Normal);
    hideHints();
    _status->setStatus(FieldStatus::IN_PROGRESS);
}

void EditablePropertyContainer::validate(std::string_view message) {
    showLabel(Look::Normal);
    // From here the element holds the check's message, which `onTyping` must not take for the
    // notice of the limit.
    _showsLimit = false;
    _invalidHint->setVisible(false);
    _validHint->setText(message);
    _validHint->setVisible(true);
    // An empty field can pass, but gets no tick for it.
    _status->setStatus(input->isEmpty() ? FieldStatus::NONE : FieldStatus::VALID);
}

void EditablePropertyContainer::invalidate(std::string_view reason) {
    showLabel(Look::Invalid);
    _showsLimit = false;
    _validHint->setVisible(false);
    _invalidHint->setText(reason);
    _invalidHint->setVisible(true);
    _status->setStatus(FieldStatus::INVALID);
}

void EditablePropertyContainer::enable() {
    if (_enabled)
        return;
    // A form enables its checked fields all together; a locked one among them keeps its input off.
    if (!_locked)
        input->enable();
    input->onChangeSignal.add(this, &EditablePropertyContainer::onTyping);
    _enabled = true;
    setMouseEnabled(true);
}

// Leaves the label and the icon alone; the grey label and the padlock come from `lock`.
void EditablePropertyContainer::disable() {
    if (!_enabled)
        return;
    input->disable();
    _enabled = false;
    setMouseEnabled(false);
}

void EditablePropertyContainer::lock() {
    _locked = true;
    disable();
    // The look is set here even if the field was disabled already and `disable` returned at once.
    showLabel(Look::Disabled);
    _status->setStatus(FieldStatus::LOCK);
}

void EditablePropertyContainer::unlock() {
    // Cleared first, since `enable` leaves the input off while it is set.
    _locked = false;
    enable();
    _status->setStatus(FieldStatus::NONE);
}

} // namespace zanderly::ui
