#include "ui/books/HudBooks.h"

#include "behaviours/animals/ControllerAnimal.h"
#include "gui/ControlIds.h"
#include "gui/Elements.h"
#include "gui/GUIUtil.h"
#include "gui/MobileUIScale.h"
#include "link/Content.h"
#include "platform/tween/Tweens.h"
#include "shell/Enums.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/GameState.h"
#include "shell/StageUtil.h"
#include "shell/T.h"
#include "shell/events/ScreenEvents.h"
#include "ui/books/BookIndexSlot.h"
#include "ui/books/PageFlipper.h"
#include "ui/books/WarehouseBook.h"
#include "ui/books/WishlistBook.h"
#include "ui/books/animal/AnimalBook.h"
#include "ui/books/profile/UserProfileBook.h"
#include "ui/books/social/SocialBook.h"
#include "ui/widgets/tooltip/Tooltip.h"

#include <algorithm>
#include <cmath>

namespace zanderly::ui {

using namespace gui;
using namespace shell;
using platform::Ease;

namespace {

constexpr double kHalfway = (HudBooks::BOTTOM_MOST_POSITION + HudBooks::UP_MOST_POSITION) / 2;
constexpr double kFullSlideSeconds = 0.5;
/// The id by which the tutorial and hints find the control that closes a screen: while a book is up, its own tab.
/// The book waits below the screen's bottom edge, and rises with the tab row into the middle.
constexpr Point kBookAt{0, 480};
constexpr double kTabsAbove = 60;
constexpr double kFirstTabX = 884;
constexpr double kTabSpacing = 175;
/// Raised, the row stands that much further left, so that its last tab ends inside the book's top right corner.
constexpr double kRaisedTabsShift = 124;
/// How far the settings button in the bottom right corner reaches left of the screen's edge, and a little room.
constexpr double kSettingsReach = 230;
/// The last stretch of the ornaments' way, over which they pass from behind the book to before it.
constexpr double kOrnamentFade = 30;

constexpr Point kBlendAt{0, -768};
constexpr double kBlendScaleX = 51.35;
constexpr double kBlendScaleY = 55;
// The title and the sprig that follows it crown the book's top edge, level with the tab row.
constexpr Point kOrnamentAt{-kRaisedTabsShift, -120};
constexpr Size kTitleBox{928, 125};
/// Left of the middle, so that the longest title and its sprig end before the first tab of the raised row.
constexpr Point kTitleAt{-kTitleBox.width / 2 - 210 - kRaisedTabsShift, -190};
/// From the end of the title's text to the middle of its sprig, so that every book's title looks the same.
constexpr double kSprigAfterTitle = 80;

} // namespace

void HudBooks::initialize() {
    createBooks();
    setupGraphics();
    createTabs();
    StageUtil::screenResized().add(this, &HudBooks::layoutTabs);
    addAnimalDropDestinations();
    reinitAfterReload();
}

void HudBooks::createBooks() {
    _flipper = make<PageFlipper>();
    _books.emplace(FRIENDS_BOOK, make<FriendsBook>(std::string(FRIENDS_BOOK)));
    _books.emplace(SOCIAL_BOOK, make<SocialBook>(std::string(SOCIAL_BOOK)));
    _books.emplace(WAREHOUSE_BOOK, make<WarehouseBook>(std::string(WAREHOUSE_BOOK)));
    _books.emplace(WISHLIST_BOOK, make<WishlistBook>(std::string(WISHLIST_BOOK)));
    _books.emplace(ANIMAL_BOOK, make<AnimalBook>(std::string(ANIMAL_BOOK)));
    _books.emplace(USER_PROFILE_BOOK, make<UserProfileBook>(std::string(USER_PROFILE_BOOK)));
    for (const auto& [id, each] : _books)
        each->setFlipper(*_flipper);
}

void HudBooks::addAnimalDropDestinations() {
    const auto found = _tabsById.find(ANIMAL_BOOK);
    if (found == _tabsById.end())
        return;
    // Trust and the animals' comeback fly into the animal book, whose tab waits at the bottom edge.
    const Point at = _main->position() + _tabRow->position() + found->second->getDropPoint();
    addDropDestination(behaviours::ControllerAnimal::TRUST, at);
    for (const Value row : G::cnt->getTable(T::ANIMAL_DETAILS).items()) {
        if (!row["extinction_resource"].textOr().empty())
            addDropDestination(row["extinction_resource"].toText(), at);
    }
}

Ref<Book> HudBooks::book(std::string_view id) const {
    const auto found = _books.find(id);
    return found == _books.end() ? nullptr : found->second;
}

std::vector<std::string> HudBooks::bookIds() const {
    std::vector<std::string> ids;
    ids.reserve(_books.size());
    for (const auto& [id, each] : _books)
        ids.push_back(id);
    std::ranges::sort(ids);
    return ids;
}

void HudBooks::setupGraphics() {
    _blendLayer = add(make<GUIContainer>());
    _main = add(make<GUIContainer>());
    _bottomOrnaments = _main->add(make<GUIContainer>());
    _bookLayer = _main->add(make<GUIContainer>());
    _tabBands = _bookLayer->add(make<GUIContainer>());
    _tabBands->setMouseEnabled(false);
    _tabRow = _bookLayer->add(make<GUIContainer>());
    _topOrnaments = _main->add(make<GUIContainer>());
    _topOrnaments->setMouseEnabled(false);
    _bottomOrnaments->setMouseEnabled(false);
    for (const Ref<GUIContainer>& layer : {_bottomOrnaments, _topOrnaments})
        _sprigs.push_back(layer->add(asset("windows_ornament_leaf_02", kWithAlpha), kOrnamentAt));
    _title = _topOrnaments->add(label("", "vignette_yellow_95", kTitleBox), kTitleAt);
    _title->setHAlign(HAlign::Center);
    _title->setVAlign(VAlign::Middle);
    _topOrnaments->setAlpha(0);
    onSlide();
}

void HudBooks::showTitle(std::string_view title) {
    _title->setText(title);
    // Until its font has come, the title measures as wide as its box.
    _title->whenLaidOut(*this, [this] { placeSprigs(); });
}

void HudBooks::placeSprigs() {
    const double end = kTitleAt.x + (kTitleBox.width + _title->getProperTextWidth()) / 2;
    for (const Ref<GUIImage>& sprig : _sprigs)
        sprig->setX(end + kSprigAfterTitle);
}

void HudBooks::createTabs() {
    const Value rows = G::cnt->getTable(T::BOOK_TABS);
    for (int index = static_cast<int>(rows.size()) - 1; index >= 0; --index) {
        const Value row = rows[index];
        const std::string id = row["id"].toText();
        const Ref<Book> owner = book(id);
        if (!owner) {
            G::handleContentError(InfoType::SCRIPT_ERROR,
                                  Value::record({{"problem", text::format("Book tab \"{}\" has no book", id)}}));
            continue;
        }
        const auto tab = make<BookIndexSlot>(4 - row["position"].toInt32(), row["states"], *owner);
        tab->setTrigger(row["style"].toText(), row["img"].toText()).create();
        tab->onTapSignal.add(this, &HudBooks::onTabTriggered);
        _tabsById.emplace(id, tab);
        _tabs.push_back(tab);
    }
    layoutTabs();
}

void HudBooks::update() {
    HudElement::update();
    if (_tabRow)
        layoutTabs();
}

void HudBooks::layoutTabs() {
    _tabRow->removeAllChildren();
    _tabBands->removeAllChildren();
    const std::string& mode = G::stateMgr->getCurrentState();
    double right = 0;
    for (const Ref<BookIndexSlot>& tab : _tabs) {
        if (tab->states.contains(mode)) {
            const Point at{kFirstTabX - kTabSpacing * static_cast<double>(_tabRow->numChildren()), -kTabsAbove};
            _tabRow->add(tab, at);
            _tabBands->add(tab->decoration(), at);
            right = std::max(right, at.x + BookIndexSlotDecorator::reach(tab->index));
        }
    }
    // Where the screen is too narrow for the row and the settings button, the resting row yields to the left; raised
    // above the book, away from that button, it keeps to the book's top edge.
    _tabsYield = std::max(0.0, right - (StageUtil::stageWidth() / G::uiScale->scale() / 2 - kSettingsReach));
    onSlide();
}

void HudBooks::cleanBeforeReload() {
    G::eventBus->removeEventListener(OpenEvent::TYPE, this, &HudBooks::onOpenEvent);
    // The calendar of the next village reads the mark of the reload while the book is closing.
    for (const auto& [id, each] : _books)
        each->cleanBeforeReload();
    // A book that was to follow the one going down would rise over the next village.
    _nextTab = nullptr;
    if (_currentBook) {
        lower();
        if (_slide)
            _slide->kill();
        onLowered();
    }
}

void HudBooks::reinitAfterReload() {
    listenToOpen();
    for (const auto& [id, each] : _books)
        each->reinitAfterReload();
}

void HudBooks::listenToOpen() {
    G::eventBus->addEventListener(OpenEvent::TYPE, this, &HudBooks::onOpenEvent);
}

void HudBooks::dispose() {
    for (const auto& [id, each] : _books)
        each->dispose();
    if (_flipper)
        _flipper->clean();
    HudElement::dispose();
}

void HudBooks::onTabTriggered(BookIndexSlot& tab) {
    if (_busy)
        return;
    _nextTab = nullptr;
    const Ref<Book> tabBook = tab.book.lock();
    if (!_currentBook) {
        _currentBook = tabBook;
        _currentTab = tab;
    } else if (_currentBook.get() != tabBook.get()) {
        _nextTab = tab;
    }
    _busy = true;
    if (_main->y() > kHalfway) {
        showTitle(G::cnt->getLockit(_currentBook->getTitleId()));
        if (const Ref<BookIndexSlot> current = _currentTab.lock()) {
            _tabRow->removeChild(*current);
            _tabRow->add(current, current->position());
        }
        raise();
    } else {
        lower();
    }
}

void HudBooks::raise() {
    const Ref<Book> book = _currentBook.lock();
    if (!book || book->isOpened())
        return;
    G::eventBus->addEventListener(CloseEvent::TYPE, this, &HudBooks::onCloseEvent);
    _blend = _blendLayer->add(asset("popup_big_blende", kWithAlpha), kBlendAt);
    _blend->setScaleX(kBlendScaleX);
    _blend->setScaleY(kBlendScaleY);
    _blend->containerId = DIM_ID;
    _blend->addListener(vexlin::events::kTouchBegin, this, [this] { lower(); });
    // Behind the tab row, which stays in front while the book rises out of the pocket.
    _bookLayer->addChildAt(*book, 0);
    book->setPosition(kBookAt);

    const Ref<BookIndexSlot> tab = _currentTab.lock();
    if (tab)
        tab->containerId = ControlIds::CLOSE;
    std::optional<Request> request = tab ? std::exchange(tab->request, std::nullopt) : std::nullopt;
    try {
        book->open(request);
    } catch (...) {
        // A book that cannot open leaves the element at rest, not behind its dim.
        _busy = false;
        lower();
        if (_slide)
            _slide->kill();
        onLowered();
        throw;
    }
    slideTo(UP_MOST_POSITION, true);
    G::eventBus->dispatchEvent(OpeningEvent(OpeningEvent::TYPE_HUD, BOOK_TARGET));
}

void HudBooks::lower() {
    if (!_currentBook || _lowering)
        return;
    _lowering = true;
    // A balloon opened on a page would hang in the air while the page slides away under it.
    Tooltip::removeCurrent();
    if (_blend)
        _blend->removeListenersOf(this);
    G::eventBus->dispatchEvent(ClosingEvent(ClosingEvent::TYPE_HUD, BOOK_TARGET));
    G::eventBus->removeEventListener(CloseEvent::TYPE, this, &HudBooks::onCloseEvent);
    slideTo(BOTTOM_MOST_POSITION, false);
}

void HudBooks::onLowered() {
    if (!std::exchange(_lowering, false))
        return;
    _slide = nullptr;
    _blendLayer->discard(_blend);
    _title->setText("");
    const Ref<Book> book = _currentBook.lock();
    // Also a book whose opening failed half way: its frame, pages and swipes go with it.
    if (book)
        book->close();
    layoutTabs();
    if (book)
        takeOffBook(*book);
    _busy = false;
    _currentBook = nullptr;
    if (const Ref<BookIndexSlot> tab = std::exchange(_currentTab, nullptr).lock())
        tab->containerId.clear();
    _main->setY(BOTTOM_MOST_POSITION);
    onSlide();
    G::eventBus->dispatchEvent(ClosedEvent(ClosedEvent::TYPE_HUD, BOOK_TARGET));
    if (const Ref<BookIndexSlot> next = std::exchange(_nextTab, nullptr).lock())
        onTabTriggered(*next);
}

void HudBooks::takeOffBook(Book& book) {
    _bookLayer->removeChild(book);
}

void HudBooks::slideTo(double target, bool up) {
    // Each slide takes over from the one before, so that no step of a slide runs twice.
    if (_slide)
        _slide->kill();
    const double seconds = kFullSlideSeconds * std::abs(target - _main->y()) / -UP_MOST_POSITION;
    _slide = platform::tween(*_main, seconds)
                 .y(target)
                 .ease(up ? Ease::elasticOut(1, 0.4) : Ease::quadInOut())
                 .onUpdate(this, &HudBooks::onSlide)
                 .onComplete(this, [this, up] {
                     _slide = nullptr;
                     if (!up) {
                         onLowered();
                         return;
                     }
                     _busy = false;
                     G::eventBus->dispatchEvent(OpenedEvent(OpenedEvent::TYPE_HUD, BOOK_TARGET));
                 });
}

void HudBooks::onSlide() {
    const double offset = ORNAMENTS_BOTTOM_MOST_POSITION * (_main->y() - UP_MOST_POSITION) / -UP_MOST_POSITION;
    const double front = GUIUtil::clamp((offset - kOrnamentFade) / -kOrnamentFade, 0, 1);
    _topOrnaments->setAlpha(front);
    _bottomOrnaments->setAlpha(1 - front);
    _topOrnaments->setY(offset);
    _bottomOrnaments->setY(offset);
    // The tabs' leather bands belong to the resting row: they fade with the ornaments below the book, leaving the
    // raised tabs on the book's top edge clear of the title.
    if (_tabRow) {
        _tabBands->setAlpha(1 - front);
        const double lowered = GUIUtil::clamp(offset / ORNAMENTS_BOTTOM_MOST_POSITION, 0, 1);
        _tabRow->setX(-_tabsYield * lowered - kRaisedTabsShift * (1 - lowered));
        _tabBands->setX(_tabRow->x());
    }
}

void HudBooks::onOpenEvent(const OpenEvent& event) {
    if (event.getTarget() != BOOK_TARGET)
        return;
    const Request request = Request::fromValue(event.getArgs());
    const Ref<Book> current = _currentBook.lock();
    if (current && current->getId() == request.target && !_lowering) {
        // A rising book is open already, and turns while it rises.
        if (current->isOpened())
            current->moveTo(request);
        else if (const Ref<BookIndexSlot> tab = _currentTab.lock())
            tab->request = request;
        return;
    }
    const auto found = _tabsById.find(request.target);
    if (found == _tabsById.end())
        return;
    found->second->request = request;
    found->second->trigger();
}

void HudBooks::onCloseEvent(const CloseEvent& event) {
    if (event.getTarget() == BOOK_TARGET)
        lower();
}

} // namespace zanderly::ui
