/*
 * Builds the warehouse book from content tables: one chapter per tab row, each with one section
 * that lays its goods or stashed objects out over pages of alternating size. A section first
 * gathers its slots and then makes pages from their count, so the tab row has to be read before
 * both. Apart from its pages, the book publishes the upgrades already reached into the tree of
 * uris and opens itself for hints that concern the warehouse.
 */
#include "ui/books/WarehouseBook.h"

#include "economy/alerts/AlertUri.h"
#include "link/Content.h"
#include "script/properties/PlayerProperties.h"
#include "script/requirements/RequirementTargetDescriptor.h"
#include "script/targets/IdTargets.h"
#include "script/uris/Uris.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "shell/events/ShowMeEvent.h"
#include "ui/books/WarehousePage.h"
#include "ui/books/WarehouseSlots.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/alerts/AlertCounter.h"
#include "world/objects/Stash.h"

#include <algorithm>

namespace zanderly::ui {

namespace {

constexpr int kMinSlots = WarehousePageContent::MIN_NUM_SLOTS;
constexpr int kMaxSlots = WarehousePageContent::MAX_NUM_SLOTS;

/// Where the page after `pages` pages starts, and how many slots it has.
std::pair<int, int> rangeAfter(int pages) {
    // Counting from 0, even pages are small and odd ones large. With six and nine slots, pages 0
    // to 3 cover 0-6, 6-15, 15-21 and 21-30, the end excluded.
    const int start = (pages + 1) / 2 * kMinSlots + pages / 2 * kMaxSlots;
    return {start, start + (pages % 2 == 0 ? kMinSlots : kMaxSlots)};
}

} // namespace

void WarehouseBook::constructed() {
    Book::constructed();
    uri->add(URI_ROOT);
}

void WarehouseBook::open(const std::optional<Request>& request) {
    create();
    int position = 0;
    for (const Value tab : G::cnt->getTable(T::WAREHOUSE_TABS).items()) {
        const std::string id = tab["id"].toText();
        const auto chapter = make<WarehouseCategoryChapter>(id);
        const auto bookmark =
            make<Bookmark>(tab["title_text_id"].toInt32(), tab["img"].toText(), "window_paper_index_front_big",
                           position++ == 0 ? "window_paper_index_back_big_01" : "window_paper_index_back_big_02");
        addChapter(chapter, bookmark);
    }
    Book::open(request);
}

void WarehouseBook::reinitAfterReload() {
    Book::reinitAfterReload();
    // The first start runs this twice on one tree; a reached upgrade is published once into each tree.
    if (!G::uris || !G::property || _publishedTo.get() == G::uris.get())
        return;
    // Held weakly and compared by identity: a reload that replaces G::uris gets its upgrades
    // published again, while the old tree is not kept alive.
    _publishedTo = Weak<Object>(G::uris.get());
    const int storage = G::property->getValue(shell::GameEnum::STORAGE).toInt32();
    std::vector<Ref<script::ITarget>> reached;
    for (const Value row : G::cnt->getTable(T::WAREHOUSE_UPGRADES).items()) {
        // An upgrade that names no capacity is never offered, and never counts as reached.
        if (!row["storage"].isNumber()) {
            G::handleContentError(
                shell::InfoType::MISSING_PROPERTIES,
                Value::record({{"table", T::WAREHOUSE_UPGRADES}, {"id", row["id"]}, {"properties", "storage"}}));
            continue;
        }
        // A capacity equal to the current one counts as reached: at 150, upgrades to 100 and 150
        // are published and one to 200 is not.
        if (row["storage"].toInt32() <= storage)
            reached.push_back(make<script::TargetWarehouseUpgrade>(row["id"].toText()));
    }
    if (!reached.empty())
        G::uris->persist(URI, reached);
}

void WarehouseBook::handleShowMe(const shell::ShowMeEvent& event) {
    Value argument;
    if (event.getType() == shell::ShowMeKind::WAREHOUSE) {
        argument = event.getData();
    } else if (event.getType() == shell::ShowMeKind::REQUIREMENT) {
        const auto descriptor = event.getData().as<script::RequirementTargetDescriptor>();
        if (!descriptor)
            return;
        const script::Uri& path = descriptor->getUri();
        // Hints for other paths return before propagation is stopped, so other listeners can still
        // answer them.
        if (path.empty() || path[0] != URI_ROOT)
            return;
        // The path warehouse/expand gives "expand", the word on which
        // WarehouseCapacity::handleRequest() shows its arrow; the bare root gives a null argument.
        argument = path.size() > 1 ? Value(path[1]) : Value();
    } else {
        return;
    }
    G::popwMgr->removeAllVisiblePopups();
    event.stopImmediatePropagation();
    openBook(Request::showMeRequest(getId(), argument));
}

void WarehouseCategoryChapter::constructed() {
    Chapter::constructed();
    // The chapter's path has no segment of its own: its bookmark counts the book's alerts.
    alert->setOrientation(AlertCounter::HORIZONTAL_ALERT_LEFT).setUri(*uri).create();
    addSection(make<WarehouseCategorySection>(_tabId));
}

void WarehouseCategorySection::constructed() {
    GridSection::constructed();
    _tab = G::cnt->getData(T::WAREHOUSE_TABS, _tabId);
    gatherSlots();
    int pages = 0;
    // A page is added while its first slot exists: 20 items need the pages that start at 0, 6 and
    // 15, but not the one at 21.
    while (rangeAfter(pages).first < static_cast<int>(items().size()))
        addPage(getNextPage()), ++pages;
    // Fills up to whole spreads of two: three pages become four, and an empty tab still gets two.
    while (pages < std::max(2, pages + pages % 2))
        addPage(getNextPage()), ++pages;
}

void WarehouseCategorySection::gatherSlots() {
    if (_tab["type"] == shell::GameEnum::PROPERTIES_STASH) {
        std::vector<Value> rows;
        for (const std::string& id : G::property->stored(shell::GameEnum::STORAGE)) {
            if (G::property->getValue(id).toInt32() > 0)
                rows.push_back(G::cnt->getData(T::PROPERTIES, id));
        }
        // Ids are compared as text, so "10" would come before "2".
        std::ranges::stable_sort(rows, {}, [](const Value& row) { return row["id"].toText(); });
        for (const Value& row : rows) {
            if (row["category"].contains(_tabId))
                addContent(make<WarehouseResourceSlotContent>(row));
        }
    } else if (_tab["type"] == shell::GameEnum::OBJECTS_STASH) {
        // For stashed objects the tab's id doubles as the object type to look up.
        for (const Ref<world::WorldObject>& object : G::stash->getObjectsFromType(_tabId))
            addContent(make<WarehouseWorldObjectSlotContent>(*object));
    }
}

Ref<Page> WarehouseCategorySection::getNextPage() {
    const auto [from, to] = rangeAfter(getNumPages());
    return getPage(from, to);
}

Ref<PageContent> WarehouseCategorySection::getPageContent(int from, int to) {
    const bool objects = _tab["type"] == shell::GameEnum::OBJECTS_STASH;
    // A number in the tab's own empty_text_id wins over the default text for its type.
    const Value own = _tab["empty_text_id"];
    return make<WarehousePageContent>(_items, from, to,
                                      own.isNumber() ? own.toInt32()
                                      : objects      ? TextIds::NOTHING_PUT_AWAY
                                                     : TextIds::NOTHING_KEPT);
}

void WarehouseCategorySection::dispose() {
    GridSection::dispose();
    _tab = Value();
}

} // namespace zanderly::ui
