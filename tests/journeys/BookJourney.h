#pragma once

#include "base/Text.h"
#include "gui/MobileUIScale.h"
#include "gui/buttons/GUITrigger.h"
#include "gui/images/GUIImage.h"
#include "gui/text/GUITextField.h"
#include "link/Content.h"
#include "script/properties/PlayerProperties.h"
#include "shell/G.h"
#include "support/Journey.h"
#include "ui/books/Book.h"
#include "ui/books/BookIndexSlot.h"
#include "ui/books/HudBooks.h"
#include "ui/books/Page.h"
#include "ui/books/WarehouseSlots.h"
#include "ui/hud/HUD.h"
#include "ui/popups/PopupEnum.h"
#include "vexlin/scene/Node.h"

namespace zanderly {

/// Adds the gestures of the books to a kind of journey.
template <class Base>
class Reading : public Base {
public:
    using Base::Base;

    static ui::HudBooks& books() {
        for (const Ref<gui::GUIContainer>& element : G::gui->children())
            if (const auto found = element.template as<ui::HudBooks>())
                return *found;
        throw std::runtime_error("The HUD has no books");
    }
    static Ref<ui::Book> openBook() {
        const Ref<ui::Book> book = books().currentBook();
        return book && book->isOpened() ? book : nullptr;
    }

    static Ref<ui::BookIndexSlot> tab(std::string_view bookId) {
        for (const Ref<ui::BookIndexSlot>& slot : screen::all<ui::BookIndexSlot>()) {
            if (const Ref<ui::Book> book = slot->book.lock(); book && book->getId() == bookId)
                return slot;
        }
        throw std::runtime_error(text::format("No tab of the book \"{}\" is on the screen", bookId));
    }

    /// Gives the player one each of that many goods more, whose ids come after all the others.
    static void stockMoreGoods(int count) {
        for (int each = 0; each < count; ++each) {
            const std::string id = text::format("zz_good_{:02}", each);
            Base::putRow("properties", text::format(R"({{"id": "{}", "img": "resources/wheat", "category": ["goods"],
                                                       "minimum": 0, "sell_price": [["gold", 1]]}})",
                                                    id));
            G::property->setValue(id, 1);
        }
        // As the player's properties are read at a load: new rows fill the storage too.
        G::property->setup(G::property->getRaw().clone());
    }

    /// Taps the tab and lets the book rise or fall.
    void tapTab(std::string_view bookId) {
        this->tap(tab(bookId));
        this->settle();
    }

    /// The sell button of a resource's slot on the open spread of the warehouse.
    static Ref<gui::GUITrigger> sellButtonOf(std::string_view id) {
        for (const Ref<ui::WarehouseResourceSlotContent>& slot : screen::all<ui::WarehouseResourceSlotContent>())
            if (slot->id() == id)
                for (const Ref<gui::GUIContainer>& child : slot->children())
                    if (const auto button = child.template as<gui::GUITrigger>())
                        return button;
        throw std::runtime_error(text::format("No sell button of \"{}\" is shown", id));
    }

    /// Opens the box that sells a resource by the button of its slot in the open warehouse.
    void openSale(std::string_view id) {
        this->tap(sellButtonOf(id));
        this->awaitPopup(ui::PopupEnum::SELL_PROPERTY_POPUP);
    }

    /// Taps the button of the sale's slider that steps the amount up (1) or down (-1).
    void stepAmount(int direction) {
        Ref<gui::GUITrigger> end;
        for (const Ref<gui::GUIContainer>& child : screen::control("amount")->children())
            if (const auto button = child.template as<gui::GUITrigger>();
                button && (!end || (button->x() - end->x()) * direction > 0))
                end = button;
        if (!end)
            throw std::runtime_error("The slider of the amount has no buttons");
        this->tap(end);
        this->settle();
    }

    /// Taps the button of that caption, and not a heading of the same words.
    void tapButtonOf(std::string_view wording) {
        for (const Ref<gui::IText>& field : screen::all<gui::IText>()) {
            if (field->getText() != wording)
                continue;
            for (Ref<vexlin::Node> up = field->node().parent(); up; up = up->parent()) {
                const Ref<gui::GUIContainer> owner = gui::GUIContainer::of(*up);
                if (owner && owner.template as<gui::GUITrigger>())
                    return this->tap(owner);
            }
        }
        this->tap(screen::text(wording));
    }

    /// Lets the page turns play out: the clips run by frames, not by tweens.
    void awaitTurn() {
        this->frame(45);
        this->settle();
    }

    /// Where a point of the open book lies on the stage.
    static Point onBook(Point local) {
        const Ref<ui::Book> book = books().currentBook();
        return book->node().derivedPosition() + local * G::uiScale->scale();
    }
    static Point bookmark(int index) { return onBook({860, -361 + 161.0 * index}); }
    static Point liftedCorner(int alignment) { return onBook({(430.0 + 338) * alignment, 95.0 + 588}); }
    /// The dim beside the raised book.
    static Ref<gui::GUIContainer> dim() { return screen::control(ui::HudBooks::DIM_ID); }

    /// The open book's title ends in its sprig, just after the words and clear of the tabs.
    static void expectSprigAfterTitle() {
        const Ref<ui::Book> book = openBook();
        ASSERT_TRUE(book);
        const std::string words = G::cnt->getLockit(book->getTitleId());
        const auto title = screen::text(words).template as<gui::GUITextField>();
        ASSERT_TRUE(title) << words;
        Ref<gui::GUIImage> sprig;
        for (const Ref<gui::GUIContainer>& sibling : gui::GUIContainer::of(*title->node().parent())->children())
            if (const auto image = sibling.template as<gui::GUIImage>(); image && image.get() != title.get())
                sprig = image;
        ASSERT_TRUE(sprig) << words;
        const double scale = G::uiScale->scale();
        const Rect last = title->getCharBoundaries(static_cast<int>(text::utf16Length(words)) - 1);
        const double wordsEnd = title->derivedX() + last.right() * scale;
        const Rect leaves = sprig->getBounds().value_or(Rect{});
        EXPECT_GT(leaves.right(), wordsEnd) << words;
        EXPECT_LT(leaves.left(), wordsEnd + 80 * scale) << words << ": the sprig stands apart from the title";
        for (const Ref<ui::BookIndexSlot>& slot : screen::all<ui::BookIndexSlot>())
            EXPECT_FALSE(leaves.intersects(slot->getBounds().value_or(Rect{}))) << words << ": the sprig lies on a tab";
    }

    /// The text of the page number on a side of the open book.
    static std::string pageNumber(const Ref<ui::Page>& page) {
        for (const Ref<gui::GUIContainer>& child : page->getContent()->children())
            if (const auto field = child.template as<gui::GUITextField>(); field && field->y() == 577)
                return field->getText();
        return {};
    }
};

} // namespace zanderly
