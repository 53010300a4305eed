#pragma once

#include "ui/books/profile/UserProfileBook.h"

namespace zanderly::ui {

/// The profile book's chapter of the achievements: two groups to a page, in whole spreads. Its bookmark counts the
/// rewards that wait.
class AchievementsChapter final : public ProfileBookChapter {
public:
    static Ref<Bookmark> makeBookmark();

protected:
    void constructed() override;
};

} // namespace zanderly::ui
