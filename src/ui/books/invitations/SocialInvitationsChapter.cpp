/*
 * Sets up the chapter's tab and its two single-page sections, the reward tiers first and the
 * friends to invite second, and ties its alert marker to the invitation rewards.
 */
#include "ui/books/invitations/SocialInvitationsChapter.h"

#include "economy/alerts/AlertUri.h"
#include "shell/Enums.h"
#include "shell/TextIds.h"
#include "ui/books/invitations/InvitationsPages.h"
#include "ui/widgets/alerts/AlertCounter.h"

namespace zanderly::ui {
namespace {

constexpr std::string_view kIcon = "gui_icon_flat_social_window_add_friends";
constexpr std::string_view kFront = "window_paper_index_front_big";
constexpr std::string_view kBack = "window_paper_index_back_big_02";

} // namespace

Ref<Bookmark> SocialInvitationsChapter::createBookmark() {
    return make<Bookmark>(TextIds::FRIEND_REWARDS, std::string(kIcon), std::string(kFront), std::string(kBack));
}

void SocialInvitationsChapter::constructed() {
    Chapter::constructed();
    // The path is extended before the alert counter receives it, so the counter is created with
    // the rewards entry already included.
    uri->add(shell::AlertEnum::INVITATIONS_REWARDS);
    alert->setUri(*uri).setOrientation(AlertCounter::HORIZONTAL_ALERT_LEFT).create();
    addSection(singlePageSection(make<InvitationsStatusPageContent>()));
    addSection(singlePageSection(make<InvitationsSocialPageContent>()));
}

} // namespace zanderly::ui
