/*
 * Builds a book of one chapter with two empty pages and ties it to the "requests" alert path.
 */
#include "ui/books/WishlistBook.h"

#include "economy/alerts/AlertUri.h"
#include "ui/books/Page.h"

namespace zanderly::ui {

void WishlistBook::constructed() {
    Book::constructed();
    uri->add("requests");
}

void WishlistBook::open(const std::optional<Request>& request) {
    create();
    const auto chapter = make<Chapter>();
    const auto section = make<Section>();
    section->addPage(Page::createEmpty());
    section->addPage(Page::createEmpty());
    chapter->addSection(section);
    addChapter(chapter, make<Bookmark>(0, "gui_icon_flat_animal_ranking", "window_paper_index_front_big",
                                       "window_paper_index_back_big_01"));
    // Comes last, so that the base opens with the chapter and its bookmark already in place.
    Book::open(request);
}

} // namespace zanderly::ui
