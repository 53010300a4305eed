#pragma once

#include "ui/books/profile/UserProfileBook.h"

namespace zanderly::ui {

/// The profile book's chapter of the daily rewards: the help page and the calendar, and for an editor a page that
/// deletes the player's state. Its bookmark counts the days that wait.
class DailyRewardsChapter final : public ProfileBookChapter {
public:
    static Ref<Bookmark> makeBookmark();

protected:
    void constructed() override;
};

} // namespace zanderly::ui
