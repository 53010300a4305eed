#pragma once

#include "ui/books/Book.h"

namespace zanderly::ui {

/// The player's own book: the account with its forms, avatar and badge, then the achievements and the daily reward
/// chains. Its chapters and pages are made anew at every opening, so each opening starts with the login page beside
/// the profile.
class UserProfileBook final : public Book {
public:
    static constexpr std::string_view ID = "user_profile";
    /// What the book is asked when a link from an e-mail needs the player.
    static constexpr std::string_view AUTHORIZATION = "authorization";

    explicit UserProfileBook(std::string id) : Book(std::move(id), BOOKMARK_ALIGN_RIGHT) {}

    void open(const std::optional<Request>& request = {}) override;

protected:
    void constructed() override;

private:
    void onAuthorizationInvoked();
};

/// A chapter of the profile book, whose bookmark counts the alerts under its own segment of the book's path.
class ProfileBookChapter : public Chapter {
protected:
    void countAlertsUnder(std::string_view segment);
};

} // namespace zanderly::ui
