#pragma once

#include "ui/books/Page.h"

namespace zanderly::gui {
class GUITextField;
}
namespace zanderly::social {
class IAppInvite;
struct SocialRequest;
} // namespace zanderly::social

/// The two pages of the social book's chapter on bringing friends into the game.
namespace zanderly::ui {

class InvitableFriendsView;
class InvitationTree;

/// The reward tiers for friends brought into the game, climbing a tree that grows with their count.
class InvitationsStatusPageContent final : public PageContent {
public:
    /// The tree's height, from its base line to the top of the page's drawing area.
    static constexpr double TREE_LENGTH = 849;

    void open(int alignment) override;
    void close() override;

    InvitationTree* tree() const { return _tree.get(); }

private:
    void updateInvitations();
    void layOutCount();

    Ref<InvitationTree> _tree;
    Ref<gui::GUIContainer> _countLine;
    Ref<gui::GUITextField> _caption;
    Ref<gui::GUITextField> _count;
};

/// The player's friends on the social network who do not play yet, to be chosen and sent the network's game request.
class InvitationsSocialPageContent final : public PageContent {
public:
    void open(int alignment) override;
    void close() override;

    InvitableFriendsView* view() const { return _view.get(); }

private:
    void update();
    void onInvite(const std::vector<std::string>& ids);
    void onRequestResult(const std::string& type, const social::SocialRequest& result);

    Ref<InvitableFriendsView> _view;
    Ref<social::IAppInvite> _wrapper;
};

} // namespace zanderly::ui
