#pragma once

#include "ui/books/Book.h"

namespace zanderly::ui {

/// The book of a visit's wishes: one blank spread for now, with the alerts of "requests" on its tab.
class WishlistBook final : public Book {
public:
    explicit WishlistBook(std::string id) : Book(std::move(id), BOOKMARK_ALIGN_RIGHT) {}

    void open(const std::optional<Request>& request = {}) override;

protected:
    void constructed() override;
};

} // namespace zanderly::ui
