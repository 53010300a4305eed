/*
 * Keeps a tally of the screens a monkey meets, under string keys made of a kind and a name, such
 * as "hud gift". listWhatExists fills the set of known keys from the game's tables and the HUD,
 * and it has to run once the HUD and content are there. After that, look compares the screen with
 * what it remembered from the previous look and passes whatever has newly appeared to note, which
 * raises its count. counts and unreached then set the known keys against the seen ones, and
 * unreached also drops the keys that carry a reason. The spelling of a key must therefore agree
 * wherever it is built.
 */
#include "monkey/Reach.h"

#include "link/Content.h"
#include "quests/tutorial/Tutorial.h"
#include "quests/tutorial/TutorialChain.h"
#include "shell/G.h"
#include "shell/T.h"
#include "support/Screen.h"
#include "ui/accounts/Form.h"
#include "ui/books/Book.h"
#include "ui/books/HudBooks.h"
#include "ui/books/Page.h"
#include "ui/hud/HUD.h"
#include "ui/hud/HudElementIds.h"
#include "ui/popups/PopupEntry.h"
#include "ui/popups/PopupManager.h"

#include <cxxabi.h>

#include <memory>

namespace zanderly::monkey {
namespace {

/// A class's own name, without its namespaces.
std::string kindOf(const Object& object) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. If it fails
    // it returns null and a nonzero status, and the raw type name is used instead.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status), std::free);
    const std::string full = status == 0 ? name.get() : typeid(object).name();
    const std::size_t colons = full.rfind("::");
    // The 2 skips the colons themselves: "zanderly::ui::PageContent" becomes "PageContent".
    return colons == std::string::npos ? full : full.substr(colons + 2);
}

/// What the content of a sample village never opens, with the reason.
const std::map<std::string, std::string>& cannotShow(const std::string& village) {
    // The inner keys are matched as whole strings against the known ones, so a popup renamed in
    // the game must be renamed here too, or it turns up as unreached.
    static const std::map<std::string, std::map<std::string, std::string>> byVillage = {
        {"starter",
         {
             {"popup animalLevelUpPopup", "only the hedgehog's present opens it, which lies in the grown villages"},
             {"popup collectionsPopup", "only the collector opens it, who stands in the grown villages"},
             {"popup collectionDropPopup", "only the finds of the grown village drop what a collection holds"},
             {"popup slotMachineDrawPopup", "only the fortune stall opens it, which stands in the grown village"},
             {"popup supplyCenterPopup", "only the market opens it, which stands in the grown villages"},
         }},
        {"grown",
         {
             {"popup questCompletedPopup", "only the lost parcel opens it, which lies in the new village"},
             {"popup questlineDialogPopup", "only Rose opens it, the quest giver of the new village"},
         }},
    };
    // Static because the function returns a reference, which must outlive the call for a village
    // without an entry.
    static const std::map<std::string, std::string> none;
    const auto found = byVillage.find(village);
    return found == byVillage.end() ? none : found->second;
}

/// Adds the popups whose buttons on the HUD are among the reasons, with their buttons' reasons.
std::map<std::string, std::string> withTheirButtons(std::map<std::string, std::string> reasons) {
    // With a reason for "hud gift", a popup whose button is the element "gift" gains an entry of
    // its own. Only "popup" keys are added while "hud" keys are looked up, so the order of the
    // names does not matter, and emplace keeps a reason already given for a popup.
    for (const std::string& popup : ui::PopupClass::names()) {
        const std::optional<ui::HudButton> button = ui::HudButton::of(popup);
        const auto found = button ? reasons.find("hud " + std::string(button->element)) : reasons.end();
        if (found != reasons.end())
            reasons.emplace("popup " + popup, text::format("its button on the HUD never shows: {}", found->second));
    }
    return reasons;
}

} // namespace

Ref<ui::HudBooks> hudBooks() {
    if (!G::gui)
        return nullptr;
    // Searches only the direct children of the GUI, not what is nested in them.
    for (const Ref<gui::GUIContainer>& element : G::gui->children())
        if (auto found = element.as<ui::HudBooks>())
            return found;
    return nullptr;
}

const std::map<std::string, std::string>& Reach::neverOpened() {
    // Built once, at the first call, so the popup names are read only then.
    static const std::map<std::string, std::string> reasons = withTheirButtons({
        {"popup speedUpPopup", "no content or control of the game opens it"},
        // The sample content offers no opener of a screen that would open empty.
        {"book wishlist", "its tab stands in no mode while there are no wishes to show"},
        {"hud gift", "its lock never opens while the gifts' shop has nothing to give"},
    });
    return reasons;
}

void Reach::listWhatExists(const std::string& village, bool withTutorial) {
    // The reasons are replaced on each call, whereas the known keys below only accumulate.
    _elsewhere = withTheirButtons(cannotShow(village));
    for (const std::string& name : ui::PopupClass::names())
        _existing.insert("popup " + name);
    if (const Ref<ui::HudBooks> books = hudBooks()) {
        // A row of the table counts only if the HUD holds a book for it.
        for (const Value row : G::cnt->getTable(T::BOOK_TABS).items())
            if (books->book(row["id"].textOr()))
                _existing.insert("book " + row["id"].toText());
    }
    // HUD_BLEND is passed over here and in look alike; leaving it out of just one would make it
    // either unreached forever or counted as a screen.
    for (const Ref<gui::GUIContainer>& element : G::gui->children())
        if (const auto hud = element.as<ui::HudElement>(); hud && hud->type != HudElementIds::HUD_BLEND)
            _existing.insert("hud " + hud->type);
    if (!withTutorial) {
        _elsewhere.emplace("popup tutorialCompletePopup", "only the tutorial opens it, which leads a new village");
        return;
    }
    for (const Value row : G::cnt->getTable("tutorials").items())
        _existing.insert("tutorial " + row["id"].toText());
}

void Reach::note(const std::string& what) {
    // Whatever was not listed beforehand becomes known on first sight. Forms enter the list only
    // this way, so they never appear as unreached.
    _existing.insert(what);
    ++_seen[what];
}

void Reach::noteChange(const std::string& kind, const std::string& name, std::string& last) {
    // The exchange stores the new name even when it is empty, so closing and reopening counts
    // again: the looks "a", "a", "", "a" give two sights of "a".
    if (std::exchange(last, name) != name && !name.empty())
        note(kind + " " + name);
}

void Reach::look() {
    noteChange("popup", G::popwMgr->getCurrentPopupType(), _lastPopup);
    lookAtBook();
    // The HUD's elements, the forms and the tutorial's chains count each time they come into sight.
    std::set<std::string> shown;
    if (G::tutorial)
        for (const Ref<quests::TutorialChain>& chain : G::tutorial->runningChains())
            shown.insert("tutorial " + chain->id());
    for (const Ref<gui::GUIContainer>& element : screen::elements()) {
        if (const auto hud = element.as<ui::HudElement>(); hud && hud->type != HudElementIds::HUD_BLEND)
            shown.insert("hud " + hud->type);
        else if (const auto form = element.as<ui::Form>())
            shown.insert("form " + kindOf(*form));
    }
    // Only what was absent at the previous look counts, so an element that stays on the screen for
    // ten looks counts once. Being a set, it also counts two elements with the same key as one.
    for (const std::string& each : shown)
        if (!_lastShown.contains(each))
            note(each);
    _lastShown = std::move(shown);
}

void Reach::lookAtBook() {
    const Ref<ui::HudBooks> books = hudBooks();
    const Ref<ui::Book> book = books ? books->currentBook() : nullptr;
    if (!book || !book->isOpened()) {
        // Forgetting both makes the same book and pages count anew when the book is opened again.
        _lastBook.clear();
        _lastPages.clear();
        return;
    }
    noteChange("book", book->getId(), _lastBook);
    // Each kind of page that the open book holds exists, and the two that face the reader are seen.
    for (const Ref<ui::Page>& page : book->getPages())
        if (const Ref<ui::PageContent>& content = page->getContent(); content && kindOf(*content) != "PageContent")
            _existing.insert(text::format("page {} {}", book->getId(), kindOf(*content)));
    // Both facing pages form one string that is compared as a whole. If the kinds go from A and B
    // to A and C, A is noted again along with C; turning to pages of the same kinds notes nothing.
    std::string facing;
    for (const Ref<ui::Page>& page : {book->leftPage(), book->rightPage()})
        if (page && page->getContent() && kindOf(*page->getContent()) != "PageContent")
            facing += text::format("page {} {}\n", book->getId(), kindOf(*page->getContent()));
    if (std::exchange(_lastPages, facing) != facing)
        for (const std::string& each : text::split(facing, "\n"))
            if (!each.empty())
                note(each);
}

std::map<std::string, int> Reach::counts() const {
    std::map<std::string, int> all;
    // The zeros go in first so that the real counts can overwrite them.
    for (const std::string& each : _existing)
        all[each] = 0;
    for (const auto& [what, count] : _seen)
        all[what] = count;
    return all;
}

std::vector<std::string> Reach::unreached() const {
    std::vector<std::string> missing;
    // A key with a reason is left out here but still appears in counts with its 0.
    for (const std::string& each : _existing)
        if (!_seen.contains(each) && !neverOpened().contains(each) && !_elsewhere.contains(each))
            missing.push_back(each);
    return missing;
}

} // namespace zanderly::monkey
