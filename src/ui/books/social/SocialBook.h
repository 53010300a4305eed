#pragma once

#include "ui/books/social/FriendsBook.h"

namespace zanderly::ui {

/// The player's book of other players at home: the friends grid, the rewards for bringing friends in, the invitation
/// code with the suggested players, and the inbox of invitations sent and received. An invitation link opens it at
/// the code, and a hint about a friend at the friend's card.
class SocialBook final : public FriendsBook {
public:
    using FriendsBook::FriendsBook;

    void open(const std::optional<Request>& request = {}) override;
    void close() override;

protected:
    void constructed() override;
    void setupChapters() override;
    std::string_view getUriPath() const override;
    void handleShowMe(const shell::ShowMeEvent& event) override;

private:
    void onInvoked(const std::string& type);
};

} // namespace zanderly::ui
