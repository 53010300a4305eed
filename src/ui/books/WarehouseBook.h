#pragma once

#include "script/uris/UriPath.h"
#include "ui/books/Book.h"
#include "ui/books/GridSection.h"

namespace zanderly::ui {

/// What the player keeps in store: the goods of the warehouse and the objects put away, one chapter per tab of
/// "warehouse_tabs". It also answers the hints about a full or growing warehouse.
class WarehouseBook final : public Book {
public:
    /// The book's alert segment, and the first segment of the hints that it answers.
    static constexpr std::string_view URI_ROOT = "warehouse";
    /// Where the reached warehouse upgrades persist, for the requirements that count them.
    static inline const script::Uri URI{std::string(URI_ROOT), "expand"};

    explicit WarehouseBook(std::string id) : Book(std::move(id), BOOKMARK_ALIGN_RIGHT) {}

    void open(const std::optional<Request>& request = {}) override;
    void reinitAfterReload() override;

protected:
    void constructed() override;
    void handleShowMe(const shell::ShowMeEvent& event) override;

private:
    /// The upgrade targets published into the tree of this game, so that a second run adds none.
    Weak<Object> _publishedTo;
};

/// The goods or objects of one warehouse tab.
class WarehouseCategoryChapter final : public Chapter {
public:
    explicit WarehouseCategoryChapter(std::string tabId) : _tabId(std::move(tabId)) {}

protected:
    void constructed() override;

private:
    std::string _tabId;
};

/// The slots of one tab over pages of six and nine frames by turns, six first.
class WarehouseCategorySection final : public GridSection {
public:
    explicit WarehouseCategorySection(std::string tabId) : _tabId(std::move(tabId)) {}

    void dispose() override;

protected:
    void constructed() override;
    Ref<Page> getNextPage() override;
    Ref<PageContent> getPageContent(int from, int to) override;

private:
    void gatherSlots();

    std::string _tabId;
    Value _tab;
};

} // namespace zanderly::ui
