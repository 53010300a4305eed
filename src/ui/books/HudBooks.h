#pragma once

#include "base/Text.h"
#include "ui/books/Books.h"
#include "ui/hud/HudElement.h"

namespace zanderly::gui {
class GUIImage;
class GUITextField;
} // namespace zanderly::gui
namespace zanderly::platform {
class Tween;
}
namespace zanderly::shell {
class CloseEvent;
class OpenEvent;
} // namespace zanderly::shell

namespace zanderly::ui {

class Book;
class BookIndexSlot;
class PageFlipper;

/// The row of leather tabs along the bottom edge, one for each book of the game mode. A tab raises its book over the
/// dimmed village; the same tab, the dim or a "close" event lowers it again.
class HudBooks final : public HudElement {
public:
    static constexpr std::string_view WAREHOUSE_BOOK = "warehouse";
    static constexpr std::string_view ANIMAL_BOOK = "animal";
    static constexpr std::string_view USER_PROFILE_BOOK = "user_profile";
    static constexpr std::string_view SOCIAL_BOOK = "social";
    static constexpr std::string_view FRIENDS_BOOK = "friends";
    static constexpr std::string_view WISHLIST_BOOK = "wishlist";
    /// The id of the dim behind a raised book, which lowers it when touched.
    static constexpr std::string_view DIM_ID = "book_dim";

    static constexpr double BOTTOM_MOST_POSITION = 0;
    static constexpr double UP_MOST_POSITION = -1244;
    static constexpr double ORNAMENTS_BOTTOM_MOST_POSITION = 300;
    static constexpr int MAX_VISIBLE_BOOKS = 4;

    void initialize() override;
    void cleanBeforeReload() override;
    void reinitAfterReload() override;
    void dispose() override;

    /// The book that is up or on its way, if any.
    Ref<Book> currentBook() const { return _currentBook.lock(); }
    Ref<Book> book(std::string_view id) const;
    /// The ids of every book, in alphabetical order.
    std::vector<std::string> bookIds() const;
    bool isBusy() const { return _busy; }

protected:
    void update() override;

private:
    void setupGraphics() override;
    void createBooks();
    void createTabs();
    void addAnimalDropDestinations();
    void layoutTabs();
    void listenToOpen();

    void onTabTriggered(BookIndexSlot& tab);
    void raise();
    void lower();
    void onLowered();
    /// Shows the current book's title with its sprig just after the text.
    void showTitle(std::string_view title);
    void placeSprigs();
    void takeOffBook(Book& book);
    void slideTo(double target, bool up);
    void onSlide();
    void onOpenEvent(const shell::OpenEvent& event);
    void onCloseEvent(const shell::CloseEvent& event);

    text::Map<Ref<Book>> _books;
    text::Map<Ref<BookIndexSlot>> _tabsById;
    /// Highest position first.
    std::vector<Ref<BookIndexSlot>> _tabs;
    Weak<Book> _currentBook;
    Weak<BookIndexSlot> _currentTab;
    Weak<BookIndexSlot> _nextTab;
    bool _busy = false;
    /// A book is on its way down; the steps that end its fall are still to run.
    bool _lowering = false;
    Ref<PageFlipper> _flipper;

    Ref<gui::GUIContainer> _blendLayer;
    Ref<gui::GUIContainer> _main;
    Ref<gui::GUIContainer> _bottomOrnaments;
    Ref<gui::GUIContainer> _bookLayer;
    Ref<gui::GUIContainer> _tabBands;
    Ref<gui::GUIContainer> _tabRow;
    /// How far the resting row moves left to leave the settings button free.
    double _tabsYield = 0;
    Ref<gui::GUIContainer> _topOrnaments;
    Ref<gui::GUIImage> _blend;
    Ref<gui::GUITextField> _title;
    /// The ornament in each ornament layer, which follows the title's text.
    std::vector<Ref<gui::GUIImage>> _sprigs;
    Ref<platform::Tween> _slide;
};

} // namespace zanderly::ui
