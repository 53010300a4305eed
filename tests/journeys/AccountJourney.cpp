#include "gui/buttons/GUITrigger.h"
#include "gui/text/GUIInputTextField.h"
#include "journeys/BookJourney.h"
#include "link/session/ClientToServer.h"
#include "platform/Storage.h"
#include "sandbox/server/LocalServer.h"
#include "social/Identity.h"
#include "social/accounts/Authorization.h"
#include "social/accounts/AuthorizationProcess.h"
#include "ui/accounts/AccountForm.h"
#include "ui/accounts/EditablePropertyContainer.h"
#include "ui/accounts/LoginForm.h"
#include "ui/accounts/PasswordResetForm.h"
#include "ui/accounts/RegistrationForm.h"
#include "ui/accounts/VerificationForm.h"

#include <filesystem>
#include <fstream>
#include <regex>

namespace zanderly {
namespace {

using platform::KeyCode;
using social::Authorization;

/// Until the profile book hosts the account forms, this page does, as the book's pages will: on the login side the
/// login form, or the password-reset form once its token is sent; on the profile side the form of the registration's
/// state. Each form is replaced by a fresh one when it completes.
class AccountPage final : public ui::PageContent {
public:
    enum class Side { Login, Profile };
    explicit AccountPage(Side side) : _side(side) {}

    Ref<ui::Form> form;

    void open(int alignment) override {
        ui::PageContent::open(alignment);
        showForm();
    }
    void close() override {
        if (form)
            form->dispose();
        form = nullptr;
        ui::PageContent::close();
    }

private:
    void showForm() {
        if (form) {
            removeChild(*form);
            form->dispose();
        }
        form = add(makeForm());
        form->onComplete.add(this, &AccountPage::showForm);
        G::authorization->passwordReset().onStepComplete.add(this, &AccountPage::showForm);
        G::authorization->onInvoked.add(this, &AccountPage::showForm);
    }

    Ref<ui::Form> makeForm() {
        Authorization& authorization = *G::authorization;
        if (_side == Side::Login && !authorization.isCompleted())
            return authorization.passwordReset().status() == Authorization::AUTH_SECRET_RESET
                       ? Ref<ui::Form>(make<ui::PasswordResetForm>(*this))
                       : Ref<ui::Form>(make<ui::LoginForm>(*this));
        const std::string status = authorization.registration().status();
        if (status == Authorization::AUTH_VERIFICATION)
            return make<ui::VerificationForm>(*this);
        if (status == Authorization::AUTH_REGISTRATION)
            return make<ui::RegistrationForm>(*this);
        return make<ui::AccountForm>(*this);
    }

    Side _side;
};

constexpr std::string_view kAddress = "ann@example.com";

class AccountJourney : public Reading<ScreenJourney> {
protected:
    /// Raises a book by its tab and puts the account page on its right-hand side, where the profile book will have it.
    Ref<AccountPage> openAccountPage(AccountPage::Side side) {
        tapTab("warehouse");
        auto page = make<AccountPage>(side);
        openBook()->rightPage()->setContent(page);
        settle();
        return page;
    }

    static std::vector<Ref<ui::EditablePropertyContainer>> fields() {
        return screen::all<ui::EditablePropertyContainer>();
    }

    /// Taps the field, types over its text and leaves it.
    void fill(std::size_t field, std::string_view text) {
        tap(fields().at(field)->input);
        typeText(std::string(text));
        pressKey(KeyCode::Enter);
        frame();
    }

    void tapButton(int label) {
        tap(screen::text(label));
        settle();
    }

    /// What the newest mail that the server has sent holds: the token, or the link that opens the game.
    std::string mailed(const char* pattern) {
        const std::vector<std::string> mails = server().mails();
        std::smatch found;
        EXPECT_TRUE(!mails.empty() && std::regex_search(mails.back(), found, std::regex(pattern)));
        return found.size() > 1 ? found[1].str() : std::string();
    }
    std::string mailedToken() { return mailed("token=([a-z0-9]{8})"); }
    std::string mailedLink() { return mailed("'([^']+://[^']+)'"); }

    /// Registers the guest of this device by touch.
    void registerAs(std::string_view address, std::string_view name, std::string_view password) {
        openAccountPage(AccountPage::Side::Profile);
        fill(0, address);
        tapButton(1738);
        fill(0, name);
        fill(1, mailedToken());
        fill(2, password);
        fill(3, password);
        tapButton(1871);
        settle();
        ASSERT_TRUE(G::authorization->isCompleted());
    }

    /// Starts the game on another device: every file of this one goes, except the server's.
    void startOnAnotherDevice() {
        const std::filesystem::path storage = platform::storage().root();
        quit();
        for (const auto& entry : std::filesystem::directory_iterator(storage))
            if (entry.path().filename() != "server")
                std::filesystem::remove_all(entry.path());
        launch();
        awaitLoad();
    }

    int sent(std::string_view action) { return static_cast<int>(server().heard(action).size()); }

    void TearDown() override {
        // The inbox, which is not in this game yet, is the one to hear the server's count of unread messages.
        std::vector<std::string> problems = takeProblems();
        std::erase_if(problems, [](const std::string& problem) {
            return problem.find("Tried to call:message_counter") != std::string::npos;
        });
        EXPECT_THAT(problems, testing::IsEmpty());
    }
};

INSTANTIATE_SCREENS(AccountJourney);

TEST_P(AccountJourney, AGuestRegistersWithTheMailedTokenAfterItsMistakesAreRefusedOnTheDevice) {
    start();
    openAccountPage(AccountPage::Side::Profile);
    screenshot("account-verification");
    fill(0, "ann@mail");
    tapButton(1738);
    EXPECT_TRUE(screen::shows("Not a valid address"));
    EXPECT_EQ(sent("email_available"), 0);

    fill(0, kAddress);
    tapButton(1738);
    EXPECT_EQ(sent("email_verify"), 1);
    EXPECT_EQ(G::authorization->registration().status(), "registration");
    EXPECT_FALSE(G::authorization->isLocked());
    ASSERT_EQ(fields().size(), 4U);
    EXPECT_EQ(fields()[0]->getText(), "ann");
    const std::string token = mailedToken();

    // A profane name, a short token and a repetition of an earlier password are all refused before anything is sent.
    fill(0, "Stinker");
    fill(1, token.substr(0, 7));
    fill(2, "secret1");
    fill(3, "secret1");
    fill(2, "secret2");
    tapButton(1871);
    EXPECT_TRUE(screen::shows("Please choose a kinder name"));
    EXPECT_TRUE(screen::shows("Too short"));
    EXPECT_TRUE(screen::shows("The passwords differ"));
    EXPECT_EQ(sent("awarded_register"), 0);
    screenshot("account-registration-refused");

    fill(0, "Al");
    tapButton(1871);
    EXPECT_TRUE(screen::shows("Too short"));
    fill(0, "Annie");
    fill(1, token);
    fill(3, "secret2");
    const double gems = stock("premium");
    tapButton(1871);
    EXPECT_EQ(sent("awarded_register"), 1);
    EXPECT_EQ(server().last("awarded_register")["secret"], Authorization::secretOf("secret2"));
    settle();
    EXPECT_TRUE(G::authorization->isCompleted());
    EXPECT_EQ(G::identity->getLogin(), kAddress);
    EXPECT_EQ(G::identity->getProperties().obtain("name"), "Annie");
    EXPECT_EQ(server().last("set")["changes"]["value"], "Annie");
    EXPECT_FALSE(openBook()) << "the book closes on the reward";
    wait(std::chrono::seconds(5));
    settle();
    EXPECT_EQ(stock("premium"), gems + 10);

    // Neither the password nor its digest nor the token is kept on the device.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(platform::storage().root())) {
        if (!entry.is_regular_file() || entry.path().string().find("/server") != std::string::npos)
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        for (const std::string& secret : {std::string("secret2"), Authorization::secretOf("secret2"), token})
            EXPECT_EQ(bytes.find(secret), std::string::npos) << entry.path();
    }

    restart();
    EXPECT_EQ(G::identity->getLogin(), kAddress);
    openAccountPage(AccountPage::Side::Profile);
    EXPECT_TRUE(screen::shows("Your account"));
    screenshot("account-view");
}

TEST_P(AccountJourney, AnotherDeviceResetsThePasswordLogsInAndPlaysTheAccountsOtherVillage) {
    start();
    registerAs(kAddress, "Annie", "secret1");
    const std::string firstVillage = G::identity->getState().id();
    startOnAnotherDevice();
    EXPECT_FALSE(G::authorization->isCompleted());
    openAccountPage(AccountPage::Side::Login);
    EXPECT_EQ(fields().at(0)->getText(), "");
    screenshot("account-login");

    fill(0, "nobody@example.com");
    fill(1, "secret1");
    tapButton(1741);
    EXPECT_TRUE(screen::shows("No account has this address"));
    // The address keeps its error until it changes, so nothing more is sent.
    tapButton(1741);
    EXPECT_EQ(sent("login_with"), 1);

    fill(0, kAddress);
    tapButton(1742);
    EXPECT_EQ(G::authorization->passwordReset().status(), "password_reset");
    // The player opens the mail's link, which brings the token along.
    invoke(mailedLink());
    settle();
    ASSERT_EQ(fields().size(), 3U);
    EXPECT_EQ(fields()[0]->getText(), mailedToken());
    fill(1, "better1");
    fill(2, "better1");
    screenshot("account-password-reset");
    tapButton(1871);
    EXPECT_EQ(server().last("secret_reset")["secret"], Authorization::secretOf("better1"));
    EXPECT_EQ(G::authorization->passwordReset().status(), "completed");

    fill(0, kAddress);
    fill(1, "secret1");
    tapButton(1741);
    EXPECT_TRUE(screen::shows("Wrong password"));
    EXPECT_EQ(fields().at(1)->getText(), "");
    fill(1, "better1");
    tapButton(1741);
    EXPECT_TRUE(G::authorization->isCompleted());
    EXPECT_EQ(G::identity->getLogin(), kAddress);
    EXPECT_EQ(G::identity->getProperties().obtain("name"), "Annie");

    // The list of the account's villages is not in this game yet: the device asks for the other one itself.
    const std::vector<social::IdentityStateData> others = G::identity->getStates({G::identity->getState().id()});
    ASSERT_EQ(others.size(), 1U);
    EXPECT_EQ(others[0].id(), firstVillage);
    G::c2s->select_state(others[0].id());
    awaitLoad();
    EXPECT_EQ(G::identity->getState().id(), firstVillage);
}

TEST_P(AccountJourney, ARegisteredPlayerChangesNameAndPassword) {
    start();
    registerAs(kAddress, "Annie", "secret1");
    openAccountPage(AccountPage::Side::Profile);
    EXPECT_TRUE(screen::shows("Registered"));
    tapButton(1879);
    ASSERT_EQ(fields().size(), 4U);
    EXPECT_TRUE(fields()[1]->isLocked());
    fill(0, "Bo");
    fill(2, "short");
    tapButton(1880);
    EXPECT_TRUE(screen::shows("Too short"));
    EXPECT_EQ(sent("secret_change"), 0);
    screenshot("account-edit-refused");

    fill(0, "Annabel");
    fill(2, "better1");
    fill(3, "better2");
    tapButton(1880);
    EXPECT_TRUE(screen::shows("The passwords differ"));
    fill(3, "better1");
    tapButton(1880);
    EXPECT_EQ(server().last("set")["changes"]["value"], "Annabel");
    EXPECT_EQ(server().last("secret_change")["email"], kAddress);
    EXPECT_EQ(server().last("secret_change")["secret"], Authorization::secretOf("better1"));
    EXPECT_TRUE(screen::shows("Your account"));
    EXPECT_TRUE(screen::shows("Annabel"));

    restart();
    EXPECT_EQ(G::identity->getProperties().obtain("name"), "Annabel");
}

} // namespace
} // namespace zanderly
