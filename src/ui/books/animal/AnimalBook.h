#pragma once

#include "ui/books/Book.h"

namespace zanderly::ui {

/// The book of the animal shelters: the weekly ranking, then a chapter for each kind of shelter with its construction
/// levels, its animals and, where the content has one, a questionnaire. Its pages are made anew at every opening.
class AnimalBook final : public Book {
public:
    static constexpr std::string_view ID = "animal";

    explicit AnimalBook(std::string id) : Book(std::move(id), BOOKMARK_ALIGN_RIGHT) {}

    void open(const std::optional<Request>& request = {}) override;

protected:
    void constructed() override;
};

} // namespace zanderly::ui
