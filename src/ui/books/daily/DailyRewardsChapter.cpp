/*
 * Assembles the daily rewards chapter from a single section: the help page, then the rewards page,
 * and in the editor a page for resetting state. The chapter counts the alerts under DAILY_REWARDS.
 */
#include "ui/books/daily/DailyRewardsChapter.h"

#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "ui/books/Page.h"
#include "ui/books/ResetStatePageContent.h"
#include "ui/books/daily/DailyRewardsPages.h"
#include "world/village/EditorManager.h"

namespace zanderly::ui {

namespace {

constexpr std::string_view kIcon = "gui_icon_flat_user_5_day_collection";
constexpr std::string_view kFront = "window_paper_index_front_big";
constexpr std::string_view kBack = "window_paper_index_back_big_02";

// Wraps content in a new page, since a section takes pages and not bare content.
Ref<Page> pageOf(const Ref<PageContent>& content) {
    auto page = make<Page>();
    page->setContent(content);
    return page;
}

} // namespace

Ref<Bookmark> DailyRewardsChapter::makeBookmark() {
    return make<Bookmark>(TextIds::DAILY_REWARDS, std::string(kIcon), std::string(kFront), std::string(kBack));
}

void DailyRewardsChapter::constructed() {
    ProfileBookChapter::constructed();
    countAlertsUnder(shell::AlertEnum::DAILY_REWARDS);
    // The section and its pages add nothing to the path: each card answers to its day right under the chapter's.
    auto section = make<Section>();
    section->addPage(pageOf(make<DailyRewardsHelpPageContent>()));
    section->addPage(pageOf(make<DailyRewardsPageContent>()));
    // The manager may be null, so it is tested before it is asked; without one the chapter has two
    // pages.
    if (G::editorMgr && G::editorMgr->isEditor())
        section->addPage(pageOf(make<ResetStatePageContent>()));
    addSection(section);
}

} // namespace zanderly::ui
