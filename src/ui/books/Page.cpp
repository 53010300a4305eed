/*
 * Builds up and tears down what a book shows on its pages, and finds a page's way up to its book.
 * A Page places its PageContent on the left or right half of the spread and passes opening,
 * closing, showing and hiding on to it. The alignment handed down in opening, -1 for left and 1
 * for right, then mirrors the help button and the lifted corner. A tap on that corner climbs from
 * content to page, section, chapter and book, which turns the page. These upward links are weak,
 * so each step copes with an owner that is gone.
 */
#include "ui/books/Page.h"

#include "economy/alerts/AlertUri.h"
#include "economy/alerts/AlertsManager.h"
#include "gui/ControlIds.h"
#include "gui/Elements.h"
#include "link/Content.h"
#include "platform/tween/Tweens.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "ui/books/Book.h"
#include "ui/widgets/effects/Throbber.h"
#include "ui/widgets/tips/HeroTip.h"
#include "ui/widgets/tips/TipDefaultContent.h"
#include "vexlin/scene/Node.h"

namespace zanderly::ui {

using namespace gui;

namespace {

// Multiplied by the alignment, so a left page's content stands at x -430 and a right page's at
// 430.
constexpr double kContentOffsetX = 430;
constexpr double kContentOffsetY = 95;
constexpr double kHeaderTop = -552;
constexpr Size kNumberBox{78, 35};
constexpr Point kNumberAt{-39, 577};
constexpr Point kDotsLeftAt{-183, 0};
constexpr Point kDotsRightAt{180, 0};
constexpr Point kHelpAt{318, -514};
constexpr Point kCornerAt{338, 588};
constexpr double kFadeInSeconds = 1;
constexpr double kInfoX = 15;
constexpr Size kInfoTextBox{656, 166};
constexpr Point kInfoTextAt{-313, 189};

} // namespace

// Does nothing for an element without a parent, or when the parent node belongs to no
// GUIContainer.
void takeOff(GUIContainer& element) {
    if (const Ref<vexlin::Node> holder = element.node().parent())
        if (const Ref<GUIContainer> owner = GUIContainer::of(*holder))
            owner->removeChild(element);
}

void addHelpButton(PageContent& page, std::function<void()> onTap) {
    const auto help = make<GUITrigger>();
    help->setStyle("button_sqr_wiki").allowAlpha().create();
    help->containerId = ControlIds::HELP;
    help->tapped.add(&page, std::move(onTap));
    page.setHelp(*help);
}

void showHelpTip(int titleText, int text) {
    make<HeroTip>(shell::HeroesEnum::JEFF)
        ->setContent(*make<TipDefaultContent>(G::cnt->getLockit(titleText), G::cnt->getLockit(text)))
        .show();
}

void showBookPageNumber(PageContent& page) {
    const Ref<Page> holder = page.page.lock();
    if (const Book* owner = holder ? holder->book() : nullptr)
        page.setNumber(owner->getFormattedPageNumber(*holder));
}

void PageContent::open(int alignment) {
    setVisible(true);
    setAlpha(1);
    // Must be set before the page switcher, which uses it to choose the direction, the side and
    // the mirroring of the corner.
    _alignment = alignment;
    setPageSwitcher();
    _opened = true;
}

// Leaves the page link and the alignment alone, so that the content can be opened again. The
// fields are cleared because their elements have just been removed, and the setters would
// otherwise discard or reuse them at the next opening.
void PageContent::close() {
    _opened = false;
    platform::tweens().killTweensOf(*this);
    removeThrobber();
    removeAllChildren(true);
    _header = nullptr;
    _number = nullptr;
    _corner = nullptr;
    _info = nullptr;
}

void PageContent::show() {
    // Transparent before it becomes visible, so that the content does not flash up at full
    // strength before the fade.
    setAlpha(0);
    setVisible(true);
    platform::tween(*this, kFadeInSeconds).alpha(1);
}

void PageContent::hide() {
    // A fade still running stops here, perhaps half way; the next open or show sets the alpha
    // anew.
    platform::tweens().killTweensOf(*this);
    setVisible(false);
}

void PageContent::refresh() {
    close();
    open(_alignment);
}

bool PageContent::hasValidUri() const {
    const Ref<Page> holder = page.lock();
    return holder && G::alertsMgr->isValid(holder->uri->getGlobal());
}

void PageContent::setHeader(std::string_view text, std::string_view style, Size box) {
    discard(_header);
    // Half the box width to the left centres the header: the default box, 546 wide, starts at x
    // -273.
    _header = add(label(text, style, box), {-box.width / 2, kHeaderTop});
    _header->setHAlign(HAlign::Center);
    _header->setVAlign(VAlign::Middle);
}

void PageContent::setNumber(std::string_view number, std::string_view style) {
    discard(_number);
    _number = add(label(number, style, kNumberBox), kNumberAt);
    _number->setHAlign(HAlign::Center);
    _number->setVAlign(VAlign::Bottom);
}

void PageContent::addSeparator(double y) {
    add(asset("book_dots_2"), kDotsLeftAt + Point{0, y});
    add(asset("book_dots_2"), kDotsRightAt + Point{0, y})->setScaleX(-1);
}

// The side comes from the alignment, so call this once open has stored it: x is 318 on a right
// page and -318 on a left one.
void PageContent::setHelp(GUITrigger& button) {
    add(button, {kHelpAt.x * _alignment, kHelpAt.y});
}

void PageContent::setThrobber(double x, double y) {
    removeThrobber();
    _throbber = make<Throbber>();
    // Hung on the node directly, not added as a GUI child, which is why removeThrobber takes it
    // off the same way.
    node().addChild(*_throbber);
    _throbber->show({x, y});
}

void PageContent::removeThrobber() {
    if (const Ref<Throbber> throbber = std::exchange(_throbber, nullptr)) {
        throbber->hide();
        node().removeChild(*throbber);
    }
}

void PageContent::setInfo(std::string_view image, std::string_view text, double y) {
    if (!_info)
        _info = make<GUIContainer>();
    // The container is reused between calls, so it leaves its old place before it is added at the
    // new height.
    takeOff(*_info);
    add(_info, {kInfoX, y});
    _info->add(asset(image));
    const Ref<GUITextField> field = _info->add(label(text, "describe_black_40", kInfoTextBox), kInfoTextAt);
    field->setHAlign(HAlign::Center);
    field->setVAlign(VAlign::Top);
}

// Empties the container but keeps it for the next setInfo; close is what lets go of it.
void PageContent::removeInfo() {
    if (_info)
        _info->removeAllChildren(true);
}

void PageContent::dispose() {
    if (_opened)
        close();
    GUIContainer::dispose();
    page = nullptr;
    _corner = nullptr;
}

Book* PageContent::book() const {
    const Ref<Page> holder = page.lock();
    return holder ? holder->book() : nullptr;
}

void PageContent::removeAndDispose(Ref<GUIContainer>& child) {
    discard(child);
}

// A left page leads only backwards and a right page only forwards; without a book there is nowhere
// to turn.
bool PageContent::canSwitchPages() const {
    const Book* owner = book();
    if (!owner)
        return false;
    return _alignment == Page::ALIGN_LEFT ? owner->hasPreviousPage() : owner->hasNextPage();
}

void PageContent::setPageSwitcher() {
    if (!canSwitchPages())
        return;
    _corner = add(asset("paper_corner_lifted"), {kCornerAt.x * _alignment, kCornerAt.y});
    _corner->setScaleX(_alignment);
    _corner->onTap(this, [this] { onSwitch(); });
}

void PageContent::onSwitch() {
    // The corner answers one tap; the next opening brings a new one.
    if (_corner)
        _corner->removeListenersOf(this);
    Book* owner = book();
    if (!owner)
        return;
    if (_alignment == Page::ALIGN_LEFT)
        owner->flipToPreviousPage();
    else
        owner->flipToNextPage();
}

Ref<Page> Page::createEmpty() {
    Ref<Page> page = make<Page>();
    page->setContent(make<PageContent>());
    return page;
}

void Page::constructed() {
    GUIContainer::constructed();
    uri = make<economy::AlertUri>();
}

void Page::open(int alignment) {
    _opened = true;
    add(_content, {kContentOffsetX * alignment, kContentOffsetY});
    _content->open(alignment);
}

void Page::close() {
    _opened = false;
    removeChild(*_content);
    _content->close();
}

void Page::show() {
    _content->show();
}

void Page::hide() {
    _content->hide();
}

// On a closed page this only stores the content, and open places it later. On an open page the new
// content takes over the side of the old one, which is removed and disposed first.
void Page::setContent(const Ref<PageContent>& content) {
    const Ref<PageContent> old = std::exchange(_content, content);
    // Set before the content opens, since opening asks the book through this link whether a corner
    // is needed.
    content->page = Weak<Page>(*this);
    if (!_opened || !old)
        return;
    const int alignment = old->alignment();
    removeChild(*old);
    old->dispose();
    add(content, {kContentOffsetX * alignment, kContentOffsetY});
    content->open(alignment);
}

// Indices count from zero through the book, so 0, 2 and 4 lie on the left and 1, 3 and 5 on the
// right. Without a book both isLeft and isRight are false, so neither is the plain opposite of the
// other.
bool Page::isLeft() const {
    const Book* owner = book();
    return owner && owner->getPageIndex(*this) % 2 == 0;
}

bool Page::isRight() const {
    const Book* owner = book();
    return owner && owner->getPageIndex(*this) % 2 == 1;
}

// The returned pointer is borrowed: it does not keep the chapter alive, so don't store it.
Chapter* Page::chapter() const {
    const Ref<Section> owner = section.lock();
    return owner ? owner->chapter.lock().get() : nullptr;
}

Book* Page::book() const {
    const Chapter* owner = chapter();
    return owner ? owner->book.lock().get() : nullptr;
}

void Page::dispose() {
    // A second call returns at once, so the content and the uri are disposed through here only
    // once.
    if (std::exchange(_disposed, true))
        return;
    GUIContainer::dispose();
    section = nullptr;
    if (_content)
        _content->dispose();
    uri->dispose();
    _opened = false;
}

} // namespace zanderly::ui
