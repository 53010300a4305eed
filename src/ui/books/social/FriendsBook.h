#pragma once

#include "ui/books/Book.h"

namespace zanderly::ui {

/// The book of the player's friends while visiting: a grid of player cards, the default friends first, whose pictures
/// offer a visit. Its pages are made anew at every opening, from the friend list of that moment.
class FriendsBook : public Book {
public:
    explicit FriendsBook(std::string id) : Book(std::move(id), BOOKMARK_ALIGN_RIGHT) {}

    void open(const std::optional<Request>& request = {}) override;

protected:
    void constructed() override;
    virtual void setupChapters();
    /// The book's own segment of the alert tree.
    virtual std::string_view getUriPath() const;
};

/// The friends grid behind its bookmark, which counts the alerts of the book's friends.
class FriendsChapter final : public Chapter {
protected:
    void constructed() override;
};

/// The friends chapter's bookmark.
Ref<Bookmark> friendsBookmark();

} // namespace zanderly::ui
