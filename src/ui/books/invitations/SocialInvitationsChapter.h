#pragma once

#include "ui/books/Chapter.h"

namespace zanderly::ui {

/// The social book's spread of rewards for bringing friends into the game: the tiers on their tree, facing the
/// network's friends who can still be invited.
class SocialInvitationsChapter final : public Chapter {
public:
    /// Its tab: the title, the icon and the two faces.
    static Ref<Bookmark> createBookmark();

protected:
    void constructed() override;
};

} // namespace zanderly::ui
