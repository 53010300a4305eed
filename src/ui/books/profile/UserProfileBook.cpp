#include "ui/books/profile/UserProfileBook.h"

#include "economy/alerts/AlertUri.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "social/accounts/Authorization.h"
#include "ui/books/Page.h"
#include "ui/books/achievements/AchievementsChapter.h"
#include "ui/books/daily/DailyRewardsChapter.h"
#include "ui/books/profile/ProfilePages.h"
#include "ui/widgets/alerts/AlertCounter.h"

namespace zanderly::ui {

namespace AlertEnum = shell::AlertEnum;

namespace {

constexpr std::string_view kProfileIcon = "gui_icon_flat_user_account";
constexpr std::string_view kFront = "window_paper_index_front_big";
constexpr std::string_view kFirstBack = "window_paper_index_back_big_01";

/// The profile and, facing it, the page that the profile turns into the avatar or badge picker.
class ProfileSection final : public Section {
protected:
    void constructed() override {
        Section::constructed();
        for (const Ref<PageContent>& content :
             {Ref<PageContent>(make<ProfilePageContent>()), Ref<PageContent>(make<LoginPageContent>())}) {
            const auto page = make<Page>();
            page->setContent(content);
            addPage(page);
        }
    }
};

/// The account: its bookmark counts the new badges that wait in the badge picker.
class ProfileChapter final : public ProfileBookChapter {
protected:
    void constructed() override {
        ProfileBookChapter::constructed();
        countAlertsUnder(AlertEnum::BADGES);
        addSection(make<ProfileSection>());
    }
};

} // namespace

void ProfileBookChapter::countAlertsUnder(std::string_view segment) {
    uri->add(segment);
    alert->setUri(*uri).setOrientation(AlertCounter::HORIZONTAL_ALERT_LEFT).create();
}

void UserProfileBook::constructed() {
    Book::constructed();
    uri->add(AlertEnum::PROFILE);
    G::authorization->onInvoked.add(this, &UserProfileBook::onAuthorizationInvoked);
}

void UserProfileBook::open(const std::optional<Request>& request) {
    create();
    addChapter(make<ProfileChapter>(), make<Bookmark>(TextIds::PROFILE, std::string(kProfileIcon), std::string(kFront),
                                                      std::string(kFirstBack)));
    addChapter(make<AchievementsChapter>(), AchievementsChapter::makeBookmark());
    addChapter(make<DailyRewardsChapter>(), DailyRewardsChapter::makeBookmark());
    Book::open(request);
}

void UserProfileBook::onAuthorizationInvoked() {
    // The books element opens the book with it, or turns the open book to the profile.
    openBook(Request::invokeRequest(getId(), AUTHORIZATION));
}

} // namespace zanderly::ui
