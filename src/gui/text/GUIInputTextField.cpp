/*
 * Swaps between two forms of one text: a rendered field in the scene while at rest, and a native
 * field on the display list while editing. `onFocusIn` places and focuses the native field, hides
 * the element and pauses swipes; `onFocusOut` undoes this through `removeFocus` and, if something
 * was typed, stores the trimmed text and announces completion. `_editing` is switched before any
 * focus change, so the events that follow from it find nothing left to do. While the soft keyboard
 * is up, a timer raises the scene and the native field together.
 */
#include "gui/text/GUIInputTextField.h"

#include "extensions/Device.h"
#include "gui/ToolkitContext.h"
#include "gui/scroll/SwipeUtil.h"
#include "gui/text/FontAtlasManager.h"
#include "gui/text/GUITextField.h"
#include "gui/text/GUIUnicodeTextField.h"
#include "gui/text/StageTextField.h"
#include "platform/Stage.h"
#include "platform/display/DisplayList.h"
#include "platform/tween/Tweens.h"
#include "vexlin/Device.h"

#include <algorithm>

namespace zanderly::gui {
namespace {

using platform::displayList;
using platform::KeyCode;

constexpr platform::Millis kKeyboardRiseTime = 500;
constexpr double kSceneMoveSeconds = 0.25;
/// Room for the caret beside the last character.
constexpr double kCaretRoom = 4;
/// A text at rest keeps to one line and shrinks to no less than this part of its size; a longer one is cut short.
constexpr double kSmallestRestingScale = 0.7;
constexpr std::u32string_view kCut = U"\u2026";

/// Visits the fields that can be seen, in the order of drawing.
void collectFields(const vexlin::Node& node, const GUIInputTextField& editing, auto visit) {
    const Ref<GUIInputTextField> field = GUIContainer::of(node).as<GUIInputTextField>();
    // The field being edited has hidden itself, yet it must be in the list for its successor to be
    // found.
    if (field && (node.isVisible() || field == &editing))
        visit(*field);
    if (!node.isVisible())
        return;
    for (const Ref<vexlin::Node>& child : node.children())
        collectFields(*child, editing, visit);
}

void lowerSceneUnlessEditing() {
    // Another field may have taken the focus since the last edit ended; the scene then stays
    // raised for it.
    if (!displayList().focus())
        ToolkitContext::installed()->device().rootNode().setY(0);
}

} // namespace

GUIInputTextField::GUIInputTextField(std::string_view style, double width, double height)
    : _style(style), _box{width, height}, _nativeTextField(make<platform::TextField>()),
      _measure(make<platform::TextField>()) {
    platform::TextFormat format = getTextFormat(style);
    // The native text is always left-aligned, since `followCaret` and `placeNativeField` do the
    // aligning by moving the field. `_measure` shares the format, so widths can be taken without
    // touching what is being edited.
    format.align = platform::TextAlign::Left;
    _measure->setFormat(format);
    _nativeTextField->setFormat(format);
    _nativeTextField->setBox(_box);
    _nativeTextField->setAutoSize(platform::TextAlign::Left);
    _nativeTextField->setEditable(true);
}

GUIInputTextField::~GUIInputTextField() {
    // The display list is separate from the scene, so the native field would not leave the screen
    // along with this element.
    _nativeTextField->removeFromParent();
}

void GUIInputTextField::constructed() {
    GUIContainer::constructed();
    // Creates `_guiText`, which the alignment setters use without a check.
    showText({});
    addListener(vexlin::events::kTouchBegin, this, &GUIInputTextField::onFocusIn);
    _nativeTextField->focusLost.add(this, &GUIInputTextField::onFocusOut);
    _nativeTextField->keyPressed.add(this, &GUIInputTextField::onKeyDown);
    _nativeTextField->changed.add(this, [this] {
        // Marks the text as changed by the user; without this, `onFocusOut` neither stores it nor
        // announces completion.
        _typed = true;
        followCaret();
        onChangeSignal.dispatch();
    });
    _nativeTextField->limitReached.add(this, [this] { onLimitSignal.dispatch(); });
}

void GUIInputTextField::setText(std::string_view text, const TextParameters& parameters) {
    // An equal text returns early, so new parameters alone have no effect. During an edit the
    // native field keeps its own content, and typed text replaces this one when the edit ends.
    if (text == _text)
        return;
    _text = std::string(text);
    showText(parameters);
}

void GUIInputTextField::setTypedText(std::string_view text) {
    setText(text::trim(_nativeTextField->typedForm(text)));
}

void GUIInputTextField::setStrippedText(std::string_view characterSet, std::string_view text,
                                        const TextParameters& parameters) {
    // A temporary editor judges the characters, which leaves the restriction of the field itself
    // as it is.
    platform::TextEditor sieve;
    sieve.restrict(characterSet);
    std::u32string kept = text::toCodePoints(text);
    std::erase_if(kept, [&](char32_t character) { return !sieve.allows(character); });
    setText(text::fromCodePoints(kept), parameters);
}

void GUIInputTextField::showText(const TextParameters& parameters) {
    // One asterisk for each code point rather than each byte, so a two-byte letter shows as one.
    // The font check below then looks at the asterisks and not at the hidden text.
    const std::string shown = _nativeTextField->isMasked() ? std::string(text::toCodePoints(_text).size(), '*') : _text;
    const bool needsUnicode = ToolkitContext::installed()->fonts().containsUnsupportedCharacter(shown);
    // The field is rebuilt only when the text needs the other kind; otherwise the present one just
    // gets the new text.
    if (!_guiText || needsUnicode != static_cast<bool>(_guiText.as<GUIUnicodeTextField>()))
        createTextField(needsUnicode);
    _guiText->setText(restingForm(shown), parameters);
}

std::string GUIInputTextField::restingForm(const std::string& shown) const {
    // The width a text may have at full size and still fit once shrunk: a box of 140 gives 140 /
    // 0.7 = 200.
    const double room = _box.width / kSmallestRestingScale;
    const auto widthOf = [this](std::u32string_view characters) {
        _measure->setText(text::fromCodePoints(characters));
        return _measure->textWidth();
    };
    const std::u32string characters = text::toCodePoints(shown);
    if (widthOf(characters) <= room)
        return shown;
    // The longest start that fits with the mark of the cut.
    std::size_t fits = 0;
    // Halves the gap between a length that fits and one that does not. With 10 characters of which
    // 6 fit, the pair goes (0, 10), (5, 10), (5, 7), (6, 7) and stops at 6. Length 0 is taken to
    // fit unmeasured, so a very narrow box shows the mark alone.
    for (std::size_t tooLong = characters.size(); tooLong - fits > 1;) {
        const std::size_t middle = (fits + tooLong) / 2;
        if (widthOf(characters.substr(0, middle) + std::u32string(kCut)) <= room)
            fits = middle;
        else
            tooLong = middle;
    }
    return text::fromCodePoints(characters.substr(0, fits) + std::u32string(kCut));
}

void GUIInputTextField::createTextField(bool needsUnicode) {
    discard(_guiText);
    if (needsUnicode)
        _guiText = add(make<GUIUnicodeTextField>(_style, _box.width, _box.height));
    else
        _guiText = add(make<GUITextField>(_style, _box.width, _box.height));
    // A new field knows nothing of earlier settings, so the stored alignments are applied again.
    _guiText->setHAlign(_hAlign);
    _guiText->setVAlign(_vAlign);
    _guiText->setMouseEnabled(true);
}

void GUIInputTextField::setHAlign(HAlign align) {
    _hAlign = align;
    _guiText->setHAlign(align);
}

void GUIInputTextField::setVAlign(VAlign align) {
    _vAlign = align;
    _guiText->setVAlign(align);
}

void GUIInputTextField::setMaxChars(int maxChars) {
    _maxChars = std::max(maxChars, 0);
    _nativeTextField->setMaxChars(static_cast<std::size_t>(std::max(maxChars, 0)));
}

void GUIInputTextField::restrict(std::string_view characterSet) {
    _nativeTextField->restrict(characterSet);
}

void GUIInputTextField::displayAsPassword(bool masked) {
    _nativeTextField->setMasked(masked);
    showText({});
}

void GUIInputTextField::disable() {
    // The edit ends through `removeFocus` and not `onFocusOut`, so text typed so far is dropped
    // and completion is not announced.
    _enabled = false;
    removeFocus();
}

void GUIInputTextField::dispose() {
    // Ending the edit first takes the native field away and gives swipes back before the element
    // is torn down.
    disable();
    onChangeSignal.removeAll();
    onCompleteSignal.removeAll();
    onLimitSignal.removeAll();
    GUIContainer::dispose();
}

void GUIInputTextField::onFocusIn() {
    // The order of the two tests matters: a disabled field returns before `_editing` is set. A
    // repeated touch during an edit also stops here, which keeps the typed text and the selection.
    if (!_enabled || std::exchange(_editing, true))
        return;
    _typed = false;
    placeNativeField();
    // First, since the field that loses the focus undoes all that follows.
    displayList().setFocus(_nativeTextField);
    setVisible(false);
    ToolkitContext::installed()->swipes().disable();
    platform::stage().addEventListener(platform::Stage::kSoftKeyboardActivate, this,
                                       &GUIInputTextField::onSoftKeyboardActivate);
}

void GUIInputTextField::placeNativeField() {
    platform::TextField& field = *_nativeTextField;
    field.setText(_text);
    field.selectAll();
    field.setScrollRect(Rect{0, 0, _box.width, _box.height});
    // The field shrinks with the scene but is never enlarged beyond its own size.
    field.setScale(std::min({derivedScaleX(), derivedScaleY(), 1.0}));
    // The height left over around a line of text. An empty text has no first character to measure,
    // so the font size stands in for its height.
    const double spare =
        std::max(0.0, _box.height - field.charBounds(0).value_or(Rect{0, 0, 0, field.format().size}).height);
    field.setPosition({derivedX(), derivedY() + vexlin::alignedOffset(forRenderer(_vAlign), spare) * field.scaleY()});
    displayList().addChild(field);
    // Comes after the scroll rectangle is set, because it reads that without a check.
    followCaret();
}

void GUIInputTextField::onFocusOut() {
    // `removeFocus` takes the focus away itself, which can bring the focus event back here;
    // `_editing` is false by then.
    if (!_editing)
        return;
    removeFocus();
    ToolkitContext::installed()->forgetTouches();
    if (!_typed)
        return;
    const std::string typed = _nativeTextField->text();
    setText(text::trim(typed));
    onCompleteSignal.dispatch();
}

void GUIInputTextField::removeFocus() {
    if (!std::exchange(_editing, false))
        return;
    // When the focus has already passed to another field, clearing it would end that field's edit.
    if (displayList().focus() == _nativeTextField)
        displayList().setFocus(nullptr);
    _nativeTextField->removeFromParent();
    setVisible(true);
    ToolkitContext::installed()->swipes().enable();

    const ToolkitContext& toolkit = *ToolkitContext::installed();
    platform::stage().removeEventListeners(this);
    // The pending start and the repeating update both go, or they would raise the scene again
    // after the edit.
    platform::loop().cancel(_positionUpdatesStart);
    toolkit.everySecond().removeOwner(this);
    // A rise still running would work against the return to 0 scheduled below. That return waits
    // for a frame, which gives a next field time to take the focus.
    platform::tweens().killTweensOf(toolkit.device().rootNode());
    platform::tweens().killTweensOf(*_nativeTextField);
    // Owned by the scene, since the field may be gone by then.
    toolkit.enterFrame().addOnce(&toolkit.device().rootNode(), [] { lowerSceneUnlessEditing(); });
}

void GUIInputTextField::onKeyDown(const platform::KeyboardEvent& key) {
    if (key.keyCode != KeyCode::Enter && key.keyCode != KeyCode::Escape && key.keyCode != KeyCode::Tab) {
        followCaret();
        return;
    }
    key.stopImmediatePropagation();
    key.preventDefault();
    // Escape keeps the typed text just as Enter does. Tab needs no call of its own to finish: when
    // the next field takes the focus, this one hears of the loss and stores its text. If this is
    // the only field, `onFocusIn` returns at once and the edit goes on.
    if (key.keyCode != KeyCode::Tab)
        onFocusOut();
    else if (const Ref<GUIInputTextField> next = nextField())
        next->onFocusIn();
}

Ref<GUIInputTextField> GUIInputTextField::nextField() const {
    std::vector<Ref<GUIInputTextField>> fields;
    // Without a living tab group, the search covers the whole scene.
    const Ref<GUIContainer> group = _tabGroup.lock();
    collectFields(group ? group->node() : ToolkitContext::installed()->device().rootNode(), *this,
                  [&](GUIInputTextField& field) {
                      if (field._enabled)
                          fields.emplace_back(field);
                  });
    const auto own = std::ranges::find(fields, this, &Ref<GUIInputTextField>::get);
    if (own == fields.end())
        return nullptr;
    // After the last field the order wraps round to the first.
    return own + 1 == fields.end() ? fields.front() : *(own + 1);
}

void GUIInputTextField::followCaret() {
    platform::TextField& field = *_nativeTextField;
    // A text that fits stands where it stands at rest, rather than jumping to the left edge as it is tapped.
    const double spare = std::max(0.0, _box.width - field.textWidth() - kCaretRoom);
    field.setX(derivedX() + vexlin::alignedOffset(forRenderer(_hAlign), spare) * field.scaleX());
    const std::size_t caret = field.caretIndex();
    // The character before the caret decides the scrolling; at the very start an empty rectangle
    // at 0 scrolls back to the beginning.
    const Rect character = caret == 0 ? Rect{} : field.charBounds(caret - 1).value_or(Rect{});
    Rect window = field.scrollRect().value();
    // Scrolls right just until that character and the caret fit: with a right edge at 230 and a
    // window 200 wide, x becomes 230 + 4 - 200 = 34.
    window.x = std::max(window.x, character.right() + kCaretRoom - window.width);
    // Scrolls left when the character lies before the window, or when the text has become shorter
    // and would leave a gap at its end: deleting down to a width of 210 moves x from 34 to 14. It
    // never goes below 0.
    window.x = std::max(0.0, std::min({window.x, character.left(), field.textWidth() + kCaretRoom - window.width}));
    field.setScrollRect(window);
}

void GUIInputTextField::onSoftKeyboardActivate() {
    // A repeated activation restarts the wait instead of adding a second timer. The height is read
    // after the wait, when the keyboard has had time to rise, and then every second in case it
    // changes.
    platform::loop().cancel(_positionUpdatesStart);
    _positionUpdatesStart = platform::loop().after(this, kKeyboardRiseTime, [this] {
        updatePosition();
        ToolkitContext::installed()->everySecond().add(this, &GUIInputTextField::updatePosition);
    });
}

void GUIInputTextField::updatePosition() {
    vexlin::Node& scene = ToolkitContext::installed()->device().rootNode();
    platform::TextField& field = *_nativeTextField;
    const double covered = extensions::Device::virtualKeyboardHeight() + _keyboardMargin * derivedScaleY();
    // How far the field's lower edge reaches under the keyboard; negative when there is room to
    // spare. On a stage 1000 high with 400 covered, an edge at 700 gives 100, and the scene moves
    // from 0 to -100. If the covered height then falls to 350, the edge at 600 gives -50 and the
    // scene sinks back to -50.
    const int overlap = toInt32(field.y() + field.height() - (platform::stage().height() - covered));
    // The scene rises just far enough, and never sinks below its place.
    const double rise = std::max(overlap, scene.y());
    platform::tween(scene, kSceneMoveSeconds).y(scene.y() - rise).ease(platform::Ease::linear());
    // The native field is not part of the scene, so it gets the same shift over the same time to
    // stay in line with it.
    platform::tween(field, kSceneMoveSeconds).y(field.y() - rise).ease(platform::Ease::linear());
}

} // namespace zanderly::gui
