#include "ui/books/invitations/SocialInvitationsChapter.h"

#include "economy/alerts/AlertUri.h"
#include "shell/Enums.h"
#include "ui/books/invitations/InvitationsPages.h"
#include "ui/widgets/alerts/AlertCounter.h"

namespace zanderly::ui {
namespace {

constexpr int kTitleText = 2289;
constexpr std::string_view kIcon = "gui_icon_flat_social_window_add_friends";
constexpr std::string_view kFront = "window_paper_index_front_big";
constexpr std::string_view kBack = "window_paper_index_back_big_02";

/// A section of one page, which adds no segment of its own to the path.
class OnePageSection : public Section {
public:
    explicit OnePageSection(Ref<PageContent> content) : _content(std::move(content)) {}

protected:
    void constructed() override {
        Section::constructed();
        const auto page = make<Page>();
        page->setContent(_content);
        addPage(page);
    }

private:
    Ref<PageContent> _content;
};

class InvitationsStatusSection final : public OnePageSection {
public:
    InvitationsStatusSection() : OnePageSection(make<InvitationsStatusPageContent>()) {}
};

class InvitationsFriendsSection final : public OnePageSection {
public:
    InvitationsFriendsSection() : OnePageSection(make<InvitationsSocialPageContent>()) {}
};

} // namespace

Ref<Bookmark> SocialInvitationsChapter::createBookmark() {
    return make<Bookmark>(kTitleText, std::string(kIcon), std::string(kFront), std::string(kBack));
}

void SocialInvitationsChapter::constructed() {
    Chapter::constructed();
    uri->add(shell::AlertEnum::INVITATIONS_REWARDS);
    alert->setUri(*uri).setOrientation(AlertCounter::HORIZONTAL_ALERT_LEFT).create();
    addSection(make<InvitationsStatusSection>());
    addSection(make<InvitationsFriendsSection>());
}

} // namespace zanderly::ui
