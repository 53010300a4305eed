/*
 * Drives one text field of 200 by 40 on a 240 by 80 stage, by calls that set it up and by the
 * keys, typed text and taps a user would give. Layout is checked by the field's own measurements
 * and by where pixels of a colour appear. Editing is checked by the text that is left, the events
 * counted and the clipboard. Typing reaches the field only while it has the focus, which edit() or
 * a tap on it gives.
 */
#include "platform/display/TextField.h"

#include "platform/Window.h"
#include "platform/display/DisplayList.h"
#include "platform/gpu/Gpu.h"
#include "platform/text/Fonts.h"
#include "support/PlatformTest.h"

namespace zanderly::platform {
namespace {

constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;

/// The rectangle around all pixels of a colour.
Rect areaOf(const Bitmap& bitmap, std::uint32_t argb) {
    // Stays empty if the colour does not occur, which the drawing test checks before it compares
    // areas.
    Rect area;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            // Only exact matches count, so the blended pixels at the edges of smoothed letters are
            // left out.
            if (bitmap.pixel(x, y) == argb)
                area = area.united({static_cast<double>(x), static_cast<double>(y), 1, 1});
        }
    }
    return area;
}

struct TextFieldTest : PlatformTest {
    TextFieldTest() : PlatformTest({.size = {240, 80}}) {
        // The field is a member and so is made before this body runs, though it is declared
        // further down.
        field->setFormat({.size = 30, .color = kRed, .bold = true});
        field->setBox({200, 40});
        displayList().addChild(*field);
    }

    void edit(std::string_view text = {}) {
        field->setText(text);
        field->setEditable(true);
        // With everything selected, the first text typed replaces what was set.
        field->selectAll();
        displayList().setFocus(field);
    }

    const Ref<TextField> field = make<TextField>();
};

TEST_F(TextFieldTest, MeasuresAtOnceAndBreaksLinesOnlyWhenAsked) {
    EXPECT_EQ(field->textHeight(), 0);
    field->setText("Żółw and Ёжик\nare very good friends");
    const double line = field->firstLineHeight();
    // Until the field is multiline, the line break in the text adds no height.
    EXPECT_EQ(field->textHeight(), line);
    field->setMultiline(true);
    EXPECT_NEAR(field->textHeight(), 2 * line, 1);
    // Unwrapped text is measured past the box of 200. Wrapping brings it within the box and needs
    // at least a third line, hence more than 2.5.
    EXPECT_GT(field->textWidth(), 200);
    field->setWordWrap(true);
    EXPECT_GT(field->textHeight(), 2.5 * line);
    EXPECT_LE(field->textWidth(), 200);
    // The index after the last character has no bounds.
    EXPECT_FALSE(field->charBounds(field->length()));
}

TEST_F(TextFieldTest, DrawsAlignedWithItsRangesWhereItSaysTheCharactersAre) {
    TextFormat format = field->format();
    format.align = TextAlign::Right;
    field->setFormat(format);
    field->setText("ÖHH");
    format.color = kBlue;
    // Colours only the first H: the end of the range is not part of it, and indices count
    // characters, so the two bytes of Ö in UTF-8 do not shift them.
    field->setFormatRange(format, 1, 2);
    EXPECT_NEAR(field->charBounds(2)->right(), 200, 0.1);

    Bitmap drawn(240, 80);
    field->drawInto(drawn);
    // The field sits at 0, 0, so its character bounds can be compared directly with pixels of the
    // bitmap and of the stage.
    for (const Bitmap& picture : {drawn, gpu().screenshot()}) {
        EXPECT_FALSE(areaOf(picture, kBlue).isEmpty());
        EXPECT_TRUE(field->charBounds(1)->contains(areaOf(picture, kBlue)));
        EXPECT_TRUE(areaOf(picture, kRed).contains(areaOf(picture, kBlue)));
    }
}

TEST_F(TextFieldTest, AFileThatIsNoFontIsRefused) {
    packageFiles().writeText("broken.ttf", "no font");
    EXPECT_FALSE(fonts().registerFile(package().nativePath("broken.ttf")));
}

TEST_F(TextFieldTest, KeysMoveSelectAndDeleteWholeCharacters) {
    int changes = 0;
    field->changed.add(owner.get(), [&] { ++changes; });
    edit("old");
    typeText("aż🐶cd");
    pressKey(KeyCode::Left);
    pressKey(KeyCode::Left);
    // The caret is now between the dog and "cd". Backspace takes the dog whole, Delete takes the
    // "c", and Enter does nothing in a single line.
    pressKey(KeyCode::Backspace);
    pressKey(KeyCode::Delete);
    pressKey(KeyCode::Enter);
    EXPECT_EQ(field->text(), "ażd");
    pressKey(KeyCode::Home, {.shift = true});
    pressKey(KeyCode::X, {.ctrl = true});
    pressKey(KeyCode::End);
    pressKey(KeyCode::V, {.ctrl = true});
    EXPECT_EQ(field->text(), "daż");
    // Typing, Backspace, Delete, cut and paste make one change each; setText() in edit() and the
    // refused Enter make none.
    EXPECT_EQ(changes, 5);
}

TEST_F(TextFieldTest, TakesOnlyWhatIsAllowedAndFits) {
    // Allowed set, limit, typed, kept. A limit of 0 is none, and the limit counts what is kept, so
    // "1a2b3c4" gives three digits. A capital becomes small where only small letters are allowed.
    // A leading ^ starts from everything, a later one takes away, and a backslash makes ^ and -
    // plain. The dog counts as more than one, so it does not fit after "ab" and is dropped whole.
    const std::tuple<const char*, std::size_t, const char*, const char*> cases[] = {
        {"a-z 0-9?", 0, "Ab 1!?ż", "ab 1?"}, {"^0-9", 0, "a1\n-2", "a-"},  {"a-z^q", 0, "pqr", "pr"},
        {"\\^\\-x", 0, "^-yx", "^-x"},       {"0-9", 3, "1a2b3c4", "123"}, {"^", 3, "ab🐶", "ab"},
    };
    for (const auto& [allowed, maxChars, typed, kept] : cases) {
        edit();
        field->restrict(allowed);
        field->setMaxChars(maxChars);
        typeText(typed);
        EXPECT_EQ(field->text(), kept) << allowed;
    }
}

TEST_F(TextFieldTest, AMaskedTextIsNeitherShownNorCopied) {
    field->setText("***");
    const Bitmap stars = gpu().screenshot();
    field->setMasked(true);
    field->setText("key");
    // Three masked characters look exactly like three typed asterisks.
    EXPECT_TRUE(gpu().screenshot() == stars);

    edit("key");
    pressKey(KeyCode::C, {.ctrl = true});
    // Cutting must not delete either, since the text could not be pasted back.
    pressKey(KeyCode::X, {.ctrl = true});
    EXPECT_EQ(stage().window().clipboardText(), "");
    EXPECT_EQ(field->text(), "key");
}

TEST_F(TextFieldTest, APressPlacesTheCaretAndOneElsewhereOrLeavingTheStageTakesTheFocus) {
    int losses = 0;
    field->focusLost.add(owner.get(), [&] { ++losses; });
    field->setText("HHH");
    field->setEditable(true);
    // The left edge of the third H puts the caret before it, so the dash lands at "HH-H".
    tap(field->charBounds(2)->topLeft());
    EXPECT_TRUE(stage().isSoftKeyboardShown());
    typeText("-");
    // Outside the field's box but on the stage, so the focus goes and "lost" is typed to nobody.
    tap({220, 70});
    typeText("lost");
    EXPECT_EQ(field->text(), "HH-H");
    EXPECT_EQ(losses, 1);

    // The press that makes a listener give the focus does not take it away again.
    stage().addEventListener(TouchEvent::kBegin, owner.get(), [this] { edit(); });
    tap({220, 70});
    EXPECT_EQ(displayList().focus(), field);
    field->removeFromParent();
    // The loss of focus is looked for only after a frame has followed the removal.
    frame();
    EXPECT_EQ(losses, 2);
    EXPECT_FALSE(stage().isSoftKeyboardShown());
}

TEST_F(TextFieldTest, TheBackKeyIsEscapeWhileTyping) {
    std::vector<KeyCode> heard;
    stage().addEventListener(KeyboardEvent::kDown, owner.get(),
                             [&](const KeyboardEvent& key) { heard.push_back(key.keyCode); });
    pressKey(KeyCode::Back);
    // With the focus in an editable field, the same key arrives as Escape.
    edit();
    pressKey(KeyCode::Back);
    EXPECT_THAT(heard, testing::ElementsAre(KeyCode::Back, KeyCode::Escape));
}

} // namespace
} // namespace zanderly::platform
