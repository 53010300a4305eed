#pragma once

#include "base/Value.h"
#include "gui/GUIContainer.h"

namespace zanderly::gui {
class GUIHorizontalProgressBar;
class GUITextField;
class GUITrigger;
} // namespace zanderly::gui
namespace zanderly::platform {
class Timeline;
}

namespace zanderly::shell {
struct BookRequest;
}

namespace zanderly::ui {

using Request = shell::BookRequest;

class Book;

/// How full the warehouse is, and the next upgrade with its price and the button that buys it.
class WarehouseCapacity final : public gui::GUIContainer {
public:
    /// The book whose spread, as it stands when the expansion is asked for, is where it opens again.
    explicit WarehouseCapacity(Weak<Book> book) : _book(std::move(book)) {}

    void handleRequest(const Request& request);
    void update();
    void dispose() override;

protected:
    void constructed() override;

private:
    void updateBar();
    void buildExpandGroup();
    void expand();
    void highlightFull();
    void pointAtExpand();
    void stopHighlight();

    Weak<Book> _book;
    Ref<gui::GUIContainer> _barGroup;
    Ref<gui::GUIHorizontalProgressBar> _bar;
    Ref<gui::GUITextField> _fullText;
    Ref<gui::GUIContainer> _expandGroup;
    Ref<gui::GUITrigger> _expandButton;
    Value _nextUpgrade;
    Ref<platform::Timeline> _highlight;
};

/// One pair of the next upgrade's price: the resource, what the player holds and what is needed.
class ExpandSlot final : public gui::GUIContainer {
public:
    explicit ExpandSlot(Value price) : _price(std::move(price)) {}

    void dispose() override;

protected:
    void constructed() override;

private:
    void build();
    void onPropertyChanged(std::string_view key, const Value& from, const Value& to);

    Value _price;
};

/// Buys a warehouse upgrade: tells the server, pays, raises the capacity and publishes the upgrade as reached.
void performWarehouseUpgrade(const Value& upgrade);
/// The cheapest upgrade above the capacity reached, or null.
Value nextWarehouseUpgrade();

} // namespace zanderly::ui
