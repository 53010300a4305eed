/*
 * Shows a styled text in a box with the renderer's atlas fonts, and stands inline icons and a
 * strike-through line on its characters. A text goes through the markup, which fills parameters
 * and pulls the icon names out, and then to `show`, which skips it if nothing changed. Changes of
 * style, alignment or box end in `updateDecorations`, since each can move the characters that the
 * icons and the line are measured by. The first text waits for `constructed`, as the constructor
 * only stores it.
 */
#include "gui/text/GUITextField.h"

#include "base/Text.h"
#include "gui/GUIUtil.h"
#include "gui/ToolkitContext.h"
#include "gui/images/GUIAssets.h"
#include "gui/text/FontAtlasManager.h"
#include "platform/Stage.h"
#include "platform/image/Bitmap.h"
#include "vexlin/Device.h"
#include "vexlin/fonts/FontManager.h"
#include "vexlin/materials/MaterialManager.h"
#include "vexlin/text/MaterialDistanceFieldOutline.h"
#include "vexlin/text/Text.h"

namespace zanderly::gui {
namespace {

constexpr int kTextSlot = 1;
constexpr double kNoOutline = -1;

constexpr double kSmoothing = 5.12;
constexpr double kSmallStageWidth = 1024;
constexpr double kSmoothingPerPixelOfSmallStage = 0.009;

constexpr int kLineThickness = 2;
constexpr double kLineLead = 2;
constexpr double kLineExtraLength = 8;
constexpr std::uint32_t kOpaque = 0xFF000000;

std::string_view atlasFontOf(const TextStyle& style) {
    if (text::contains(style.font, "GROBOLD"))
        return "grobold";
    if (text::contains(style.font, "Avenir Next LT Pro Heavy"))
        return "avenir_heavy_condensed";
    return "avenir_medium_condensed";
}

// The edge narrows as the font grows. On a stage 800 wide it is 800 * 0.009 = 7.2, which at size
// 24 gives 0.3 for a font name with "avenir" and half of that, 0.15, for others. From a width of
// 1024 up it starts from 5.12.
double smoothingOf(std::string_view fontName, double size) {
    const double stageWidth = platform::stage().width();
    const double edge = stageWidth < kSmallStageWidth ? stageWidth * kSmoothingPerPixelOfSmallStage : kSmoothing;
    return text::contains(fontName, "avenir") ? edge / size : edge / size / 2;
}

Ref<GUIImage> lineOfColor(std::uint32_t color) {
    Ref<GUIImage> line = make<GUIImage>();
    // The name carries the colour, so lines of different colours do not share a bitmap.
    GUIAssets::setExternalBitmapData(text::format("strikeThrough_{}", color), *line,
                                     [color](const std::string&, const auto& deliver) {
                                         deliver(platform::Bitmap(kLineThickness, kLineThickness, kOpaque | color));
                                     });
    return line;
}

} // namespace

// `_markedText` holds the raw first text until `constructed` takes it. The class declares the
// material before the text, so it exists when the text is made with it.
GUITextField::GUITextField(std::string_view style, double width, double height, std::string_view text,
                           TextParameters parameters)
    : IText(style, {width, height}),
      _cutoutTextColor(ToolkitContext::installed()->device().materialMgr().newMaterialDistanceFieldOutline()),
      _textFront(make<vexlin::Text>(*_cutoutTextColor)), _markedText(text), _firstParameters(std::move(parameters)) {}

void GUITextField::constructed() {
    IText::constructed();
    setMouseEnabled(false);
    node().addRenderableAt(*_textFront, kTextSlot);
    ToolkitContext::installed()->fonts().fontsChanged.add(this, [this] { setStyle(_styleName); });
    // Taken out first, so that `setStyle` finds an empty text and `show` does not compare the
    // first text with itself.
    const std::string firstText = std::exchange(_markedText, {});
    setStyle(_styleName);
    setText(firstText, std::exchange(_firstParameters, {}));
}

void GUITextField::revalidateAll() {
    ToolkitContext::installed()->fonts().fontsChanged.dispatch();
}

void GUITextField::setStyle(std::string_view style) {
    _styleName = std::string(style);
    // Remembers that wrap was off, so that `show` does not skip the next text even if it is the
    // same one.
    _wrapChanged |= !_textFront->wordWrap();
    _textFront->setWordWrap(true);
    _textFront->setDownscaleToLimits(true);
    _textFront->setWidthLimit(_box.width);
    _textFront->setHeightLimit(_box.height);
    // The stored alignment comes back here, which ends what `setTextBehaviour` set.
    _textFront->setHorizontalAlignment(forRenderer(_hAlign));
    _textFront->setVerticalAlignment(forRenderer(_vAlign));
    applyFont();
    updateDecorations();
}

void GUITextField::applyFont() {
    const TextStyle& style = TextUtil::getTextStyle(_styleName);
    const std::string fontName = ToolkitContext::installed()->fonts().getFontName(atlasFontOf(style));
    const Ref<vexlin::Font> font = ToolkitContext::installed()->device().fontMgr().getFont(fontName);
    _textFront->setFontSize(style.size);
    _textFront->setFont(*font);
    // The characters have no final places until the font is there, so the icons and the line are
    // placed again when it loads.
    if (!font->isLoaded())
        font->addSingleTimeListener(vexlin::events::kFontLoaded, this, &GUITextField::updateDecorations);

    _cutoutTextColor->setColor(style.color);
    _cutoutTextColor->setSmoothing(smoothingOf(fontName, style.size));
    // Relative to the font size: a blur of 3 at size 24 gives 2 * 3 / 24 = 0.25.
    _cutoutTextColor->setOutlineWidth(style.outline ? 2 * style.outline->blurX / style.size : kNoOutline);
    if (style.outline)
        _cutoutTextColor->setOutlineColor(style.outline->color);
}

void GUITextField::setText(std::string_view text, const TextParameters& parameters) {
    // Parameters go in before escapes and icons are read, so a parameter's value may itself hold
    // either.
    std::string marked = text::formatEscapedCharacters(markup::fillParameters(text, parameters));
    std::vector<std::string> icons = markup::extractIcons(marked);
    show(std::move(marked), std::move(icons));
}

void GUITextField::setLiteralText(std::string_view text) {
    show(std::string(text), {});
}

void GUITextField::show(std::string marked, std::vector<std::string> icons) {
    marked = markup::inCaseOfStyle(std::move(marked), _styleName);
    // The text alone does not tell, as two texts can differ only in their icons, which all leave
    // the same marker behind.
    if (marked == _markedText && icons == _inlineImages && !_wrapChanged)
        return;
    _markedText = std::move(marked);
    _inlineImages = std::move(icons);
    _wrapChanged = false;
    // With icons, `placeIcons` sets the text itself, as it has to lay it out twice.
    if (_inlineImages.empty())
        _textFront->setText(_markedText);
    updateDecorations();
}

std::string GUITextField::getText() const {
    return _textFront->text();
}

void GUITextField::setTextBehaviour(std::string_view justify) {
    _textFront->setHorizontalAlignment(forRenderer(markup::alignmentNamed(justify)));
    updateDecorations();
}

void GUITextField::setHAlign(HAlign align) {
    _hAlign = align;
    _textFront->setHorizontalAlignment(forRenderer(align));
    updateDecorations();
}

void GUITextField::setVAlign(VAlign align) {
    _vAlign = align;
    _textFront->setVerticalAlignment(forRenderer(align));
    updateDecorations();
}

bool GUITextField::multiline() const {
    return _textFront->wordWrap();
}

void GUITextField::setMultiline(bool multiline) {
    _wrapChanged |= multiline != _textFront->wordWrap();
    _textFront->setWordWrap(multiline);
}

void GUITextField::updateDimensions(int width, int height) {
    const Size box{static_cast<double>(width), static_cast<double>(height)};
    if (std::exchange(_box, box) == box)
        return;
    _textFront->setWidthLimit(width);
    _textFront->setHeightLimit(height);
    updateDecorations();
}

Rect GUITextField::getCharBoundaries(int index) const {
    return _textFront->getCharBoundaries(index);
}

std::optional<Rect> GUITextField::characterSpan() const {
    // An empty text has no first character, and its last index would be -1.
    if (_markedText.empty())
        return std::nullopt;
    const Rect first = getCharBoundaries(0);
    // Holds after `placeIcons` too, which swaps one UTF-16 unit for one and so keeps the length.
    const Rect last = getCharBoundaries(static_cast<int>(text::utf16Length(_markedText)) - 1);
    return Rect::fromEdges(first.left(), first.top(), last.right(), last.bottom());
}

double GUITextField::getProperTextWidth() const {
    const std::optional<Rect> span = characterSpan();
    if (!span)
        return 0;
    // A span of zero width gives the width of the box instead.
    return Value(span->width).truthy() ? span->width : _box.width;
}

double GUITextField::getProperTextHeight() const {
    const std::optional<Rect> span = characterSpan();
    if (!span)
        return 0;
    return Value(span->height).truthy() ? span->height : _box.height;
}

void GUITextField::whenLaidOut(Object& owner, std::function<void()> callback) {
    const Ref<vexlin::Font>& font = _textFront->font();
    // With no font there is nothing to wait for. The callback then runs before this returns, so
    // the caller must be ready for it.
    if (!font || font->isLoaded()) {
        callback();
        return;
    }
    // After the text's own listener, which lays it out.
    font->addSingleTimeListener(vexlin::events::kFontLoaded, &owner, std::move(callback));
}

int GUITextField::getNumLines() const {
    return _textFront->numLines();
}

void GUITextField::strikeThrough(std::uint32_t color) {
    _strikeThroughColor = color;
    updateStrikeThrough();
}

void GUITextField::clearStrikeThrough() {
    _strikeThroughColor.reset();
    updateStrikeThrough();
}

void GUITextField::dispose() {
    _strikeThroughColor.reset();
    _strikeThroughImg.reset();
    _graphicsList.clear();
    node().removeRenderable(*_textFront);
    IText::dispose();
}

// The icons and the line stand on the characters, so they follow every layout.
void GUITextField::updateDecorations() {
    if (disposed())
        return;
    updateIcons();
    updateStrikeThrough();
}

void GUITextField::updateIcons() {
    // The old icons go last, so that a sheet that only they use is not freed and loaded again.
    std::vector<Ref<GUIImage>> old = std::exchange(_graphicsList, {});
    if (!_inlineImages.empty())
        placeIcons();
    for (Ref<GUIImage>& icon : old)
        discard(icon);
}

// An icon is as wide as the tab that makes room for it, and stands as high as the marker stood.
void GUITextField::placeIcons() {
    // Set again even when the text is the same, since the last run left it with the markers
    // swapped out. This first layout gives the height at which each marker stands.
    _textFront->setText(_markedText);
    std::u16string units = text::toUtf16(_markedText);
    std::vector<std::pair<int, Rect>> markers;
    for (std::size_t at = 0; at < units.size() && markers.size() < _inlineImages.size(); ++at) {
        if (units[at] != markup::ICON_MARKER)
            continue;
        units[at] = markup::NO_ICON_MARKER;
        markers.emplace_back(static_cast<int>(at), getCharBoundaries(static_cast<int>(at)));
    }
    // The second layout makes the room for the icons, so their x and width are read only after it.
    _textFront->setText(text::fromUtf16(units));

    for (const auto& [index, marker] : markers) {
        const Rect room = getCharBoundaries(index);
        // `updateIcons` has emptied the list, so its size is the index of the next icon.
        const auto icon =
            GUIAssets::getImage(_inlineImages[_graphicsList.size()], {.center = true, .allowAlpha = true});
        icon->setMouseEnabled(false);
        // A room of 24 for an image 48 wide gives a scale of 0.5.
        _graphicsList.push_back(add(icon, {room.center().x, marker.center().y}, room.width / icon->originalImageWidth));
    }
}

void GUITextField::updateStrikeThrough() {
    Ref<GUIImage> old = std::exchange(_strikeThroughImg, nullptr);
    if (_strikeThroughColor && !_markedText.empty()) {
        const Rect first = getCharBoundaries(0);
        _strikeThroughImg = lineOfColor(*_strikeThroughColor);
        // The line starts 2 before the text and is 8 longer: for a text 92 wide it is 100 long, 50
        // times the bitmap's width of 2.
        GUIUtil::addTo(*this, *_strikeThroughImg, first.x - kLineLead, first.center().y - kLineThickness / 2.0,
                       (getProperTextWidth() + kLineExtraLength) / kLineThickness);
    }
    discard(old);
}

} // namespace zanderly::gui
