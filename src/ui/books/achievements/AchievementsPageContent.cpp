/*
 * Lays out one page of achievement slots and leads the player on to the next waiting reward. Each
 * slot is built in open under the page's alert path and disposed in close. When a slot reports a
 * collected reward, the page asks its chapter for a page with a valid alert and flips the book
 * there.
 */
#include "ui/books/achievements/AchievementsPageContent.h"

#include "economy/alerts/AlertUri.h"
#include "economy/alerts/AlertsManager.h"
#include "link/Content.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "ui/books/Book.h"
#include "ui/books/achievements/AchievementGroupSlot.h"
#include "ui/social/WrapperViews.h"

namespace zanderly::ui {

namespace {

/// The games service's button takes the header's place.
constexpr Point kServiceButtonAt{0, -502};
constexpr double kFirstSlotY = -200;
constexpr double kSlotPitch = 525;

} // namespace

void AchievementsPageContent::open(int alignment) {
    PageContent::open(alignment);
    const Ref<Page> holder = page.lock();
    showBookPageNumber(*this);
    const Ref<Section> section = holder ? holder->section.lock() : nullptr;
    // A page that belongs to no section is treated like an even one and gets the header.
    if (!section || section->isEven(*holder))
        setHeader(G::cnt->getLockit(TextIds::ACHIEVEMENTS_HEADER));
    else
        add(make<AchievementsView>(), kServiceButtonAt);

    const economy::AlertPath path = holder ? holder->uri->getGlobal() : economy::AlertPath{};
    for (std::size_t index = 0; index < _groupIds.size(); ++index) {
        // Two slots stand at -200 and 325, with the separator halfway at 62.5.
        const double y = kFirstSlotY + kSlotPitch * static_cast<double>(index);
        if (index > 0)
            addSeparator(y - kSlotPitch / 2);
        const Ref<AchievementGroupSlot> slot = add(make<AchievementGroupSlot>(_groupIds[index], path), {0, y});
        slot->onCollected.addOnce(this, [this] { showNextAchievement(); });
        _slots.push_back(slot);
    }
}

void AchievementsPageContent::close() {
    for (const Ref<AchievementGroupSlot>& slot : _slots)
        slot->dispose();
    _slots.clear();
    PageContent::close();
}

bool AchievementsPageContent::hasValidUri() const {
    const Ref<Page> holder = page.lock();
    if (!holder)
        return false;
    const economy::AlertPath path = holder->uri->getGlobal();
    // Asks by group id instead of through _slots, so the answer also holds while the page is
    // closed and has no slots.
    return std::ranges::any_of(_groupIds, [&](const std::string& group) {
        return G::alertsMgr->isValid(economy::AlertPath(path).append({group}));
    });
}

void AchievementsPageContent::showNextAchievement() {
    const Ref<Page> holder = page.lock();
    const Chapter* chapter = holder ? holder->chapter() : nullptr;
    Book* owner = holder ? holder->book() : nullptr;
    // With no other reward waiting, the book stays where it is.
    if (!chapter || !owner || !chapter->hasPageWithValidUri())
        return;
    if (const Ref<Page> target = chapter->getPageWithValidUri())
        owner->flipToPage(Book::makePageIndexEven(owner->getPageIndex(*target)));
}

} // namespace zanderly::ui
