/*
 * Builds the achievements chapter as it is constructed: the group table is read in order, cut into
 * pages of two ids and gathered into one section. The section is added to the chapter only once
 * its pages are complete.
 */
#include "ui/books/achievements/AchievementsChapter.h"

#include "link/Content.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "ui/books/Page.h"
#include "ui/books/achievements/AchievementsPageContent.h"

namespace zanderly::ui {

namespace {

constexpr std::string_view kIcon = "gui_icon_flat_user_achievements";
constexpr std::string_view kFront = "window_paper_index_front_big";
constexpr std::string_view kBack = "window_paper_index_back_big_02";
constexpr std::size_t kGroupsPerPage = 2;

void addPage(Section& section, std::vector<std::string> groups) {
    auto page = make<Page>();
    page->setContent(make<AchievementsPageContent>(std::move(groups)));
    section.addPage(page);
}

} // namespace

Ref<Bookmark> AchievementsChapter::makeBookmark() {
    return make<Bookmark>(TextIds::ACHIEVEMENTS, std::string(kIcon), std::string(kFront), std::string(kBack));
}

void AchievementsChapter::constructed() {
    ProfileBookChapter::constructed();
    countAlertsUnder(shell::AlertEnum::ACHIEVEMENTS);
    auto section = make<Section>();
    std::vector<std::string> groups;
    for (const Value row : G::cnt->getTable(T::ACHIEVEMENT_GROUPS).items()) {
        groups.push_back(row["id"].toText());
        // The exchange hands the full list to the page and leaves an empty one for the next.
        if (groups.size() == kGroupsPerPage)
            addPage(*section, std::exchange(groups, {}));
    }
    // Takes the remainder of an odd number of groups. Five groups make pages of 2, 2 and 1, and
    // the check below then adds a fourth page without groups.
    if (!groups.empty())
        addPage(*section, std::move(groups));
    // Whole spreads of achievement pages, rather than the book's blank filler.
    if (section->getNumPages() % 2 == 1)
        addPage(*section, {});
    addSection(section);
}

} // namespace zanderly::ui
