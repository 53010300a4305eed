/*
 * Builds the friends book as a single chapter with one section of friends. Opening creates the
 * book, adds the chapters through the overridable setupChapters and only then hands the request to
 * the base class. Book and chapter both add the friends segment to their alert paths.
 */
#include "ui/books/social/FriendsBook.h"

#include "economy/alerts/AlertUri.h"
#include "shell/Enums.h"
#include "shell/TextIds.h"
#include "ui/books/social/FriendsPages.h"
#include "ui/widgets/alerts/AlertCounter.h"

namespace zanderly::ui {

namespace {

constexpr std::string_view kBookmarkIcon = "gui_icon_flat_social_window_friends_list";
constexpr std::string_view kBookmarkOn = "window_paper_index_front_big";
constexpr std::string_view kBookmarkOff = "window_paper_index_back_big_01";

} // namespace

void FriendsBook::constructed() {
    Book::constructed();
    uri->add(getUriPath());
}

std::string_view FriendsBook::getUriPath() const {
    return shell::AlertEnum::FRIENDS;
}

// The chapters must be in place before Book::open, which receives the request that one of their
// pages may answer.
void FriendsBook::open(const std::optional<Request>& request) {
    create();
    setupChapters();
    Book::open(request);
}

void FriendsBook::setupChapters() {
    addChapter(make<FriendsChapter>(), friendsBookmark());
}

Ref<Bookmark> friendsBookmark() {
    return make<Bookmark>(TextIds::FRIENDS, std::string(kBookmarkIcon), std::string(kBookmarkOn),
                          std::string(kBookmarkOff));
}

void FriendsChapter::constructed() {
    Chapter::constructed();
    uri->add(shell::AlertEnum::FRIENDS);
    alert->setOrientation(AlertCounter::HORIZONTAL_ALERT_LEFT).setUri(*uri).create();
    addSection(make<FriendsSection>());
}

} // namespace zanderly::ui
