#pragma once

#include "gui/GUIContainer.h"
#include "ui/books/Books.h"

#include <optional>

namespace zanderly::gui {
class GUITrigger;
}

namespace zanderly::ui {

class AlertCounter;
class Book;

/// One leather index tab of the books element, with its book's alert counter. A request waits on it until its book
/// next opens.
class BookIndexSlot final : public gui::GUIContainer {
public:
    BookIndexSlot(int index, Value states, Book& book) : index(index), states(std::move(states)), book(book) {}

    const int index;
    const Value states;
    const Weak<Book> book;
    std::optional<Request> request;
    Signal<BookIndexSlot&> onTapSignal;

    BookIndexSlot& setTrigger(std::string_view style, std::string_view picture);
    BookIndexSlot& create();
    void trigger() { onTapSignal.dispatch(*this); }
    /// Where trophies fly, in the element's book layer.
    Point getDropPoint() const;
    /// The tab's leather band, which the row lays behind every tab's button so that no band hides a button.
    const Ref<gui::GUIContainer>& decoration() const { return _decoration; }

private:
    std::string _style;
    std::string _picture;
    Ref<gui::GUIContainer> _decoration;
    Ref<gui::GUITrigger> _button;
    Ref<AlertCounter> _alert;
};

/// The leather artwork behind a tab, one of four variants that each stand 175 units right of the previous.
struct BookIndexSlotDecorator {
    static Ref<gui::GUIContainer> getStyle(int index);
    /// How far the tab of that decoration, with its band, reaches right of its place.
    static double reach(int index);
};

} // namespace zanderly::ui
