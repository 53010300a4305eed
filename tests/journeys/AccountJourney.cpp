#include "gui/buttons/GUITrigger.h"
#include "gui/text/GUIInputTextField.h"
#include "gui/text/GUITextField.h"
#include "journeys/BookJourney.h"
#include "link/Content.h"
#include "platform/Storage.h"
#include "platform/display/DisplayList.h"
#include "platform/display/TextField.h"
#include "platform/image/Bitmap.h"
#include "sandbox/server/LocalServer.h"
#include "shell/TextIds.h"
#include "social/Identity.h"
#include "social/accounts/Authorization.h"
#include "social/accounts/AuthorizationProcess.h"
#include "ui/accounts/EditablePropertyContainer.h"
#include "ui/widgets/players/Avatar.h"
#include "vexlin/scene/Node.h"

#include <filesystem>
#include <fstream>
#include <regex>

namespace zanderly {
namespace {

using platform::KeyCode;
using social::Authorization;

constexpr std::string_view kAddress = "ann@example.com";

/// The sides of the profile book's first spread: the profile with the registration's forms, and the login.
enum class Side { Profile, Login };

class AccountJourney : public Reading<ScreenJourney> {
protected:
    /// Raises the profile book by its tab; the fields that the test fills are those of that side.
    void openAccountPage(Side side) {
        tapTab("user_profile");
        // A reward that waits opens the book on its own chapter: the profile's bookmark is the first.
        if (openBook()->getCurrentPageIndex() != 0) {
            tap(bookmark(0));
            awaitTurn();
        }
        _side = side;
    }
    /// The fields of the other side from now on, as a form there takes over.
    void turnTo(Side side) { _side = side; }

    std::vector<Ref<ui::EditablePropertyContainer>> fields() const {
        std::vector<Ref<ui::EditablePropertyContainer>> found = screen::all<ui::EditablePropertyContainer>();
        const double middle = onBook({}).x;
        std::erase_if(found, [&](const Ref<ui::EditablePropertyContainer>& field) {
            return (field->derivedX() < middle) != (_side == Side::Profile);
        });
        return found;
    }

    /// Taps the field, types over its text and leaves it.
    void fill(std::size_t field, std::string_view text) {
        tap(fields().at(field)->input);
        typeText(std::string(text));
        pressKey(KeyCode::Enter);
        frame();
    }

    void tapButton(int label) {
        tapButtonOf(G::cnt->getLockit(label));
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
        openAccountPage(Side::Profile);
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

    /// The hint under a field, if it shows one.
    static bool showsHint(std::string_view hint) { return screen::shows(hint); }

    /// How far, on average over the strip at the screen's left edge, the colours of two pictures lie apart.
    static double leftEdgeDifference(const platform::Bitmap& one, const platform::Bitmap& other) {
        double sum = 0;
        int count = 0;
        for (int y = one.height() / 3; y < one.height() * 2 / 3; ++y) {
            for (int x = 0; x < 16; ++x, ++count) {
                const std::uint32_t a = one.pixel(x, y);
                const std::uint32_t b = other.pixel(x, y);
                for (int shift : {0, 8, 16})
                    sum += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
            }
        }
        return sum / count / 3;
    }

    Side _side = Side::Profile;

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
    openAccountPage(Side::Profile);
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
    EXPECT_TRUE(screen::shows("At least 8 characters")) << "the token";
    EXPECT_TRUE(screen::shows("The passwords differ"));
    EXPECT_EQ(sent("awarded_register"), 0);
    screenshot("account-registration-refused");

    fill(0, "Al");
    tapButton(1871);
    EXPECT_TRUE(screen::shows("At least 4 characters")) << "the name";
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
    openAccountPage(Side::Profile);
    EXPECT_TRUE(screen::shows("Your account"));
    screenshot("account-view");
}

TEST_P(AccountJourney, AnotherDeviceResetsThePasswordLogsInAndPlaysTheAccountsOtherVillage) {
    start();
    registerAs(kAddress, "Annie", "secret1");
    const std::string firstVillage = G::identity->getState().id();
    startOnAnotherDevice();
    EXPECT_FALSE(G::authorization->isCompleted());
    openAccountPage(Side::Login);
    EXPECT_EQ(fields().at(0)->getText(), "");
    screenshot("account-login");

    fill(0, "nobody@example.com");
    fill(1, "secret1");
    tapButton(1741);
    // The server tells nobody whether an address has an account: it refuses the password. A refusal while guesses
    // must wait reads the same, so the words name both.
    EXPECT_TRUE(screen::shows("Wrong password, or too many tries"));
    screenshot("account-login-refused");
    // The password was emptied, so nothing more is sent until one is typed.
    tapButton(1741);
    EXPECT_EQ(sent("login_with"), 1);

    fill(0, kAddress);
    tapButton(1742);
    EXPECT_EQ(G::authorization->passwordReset().status(), "password_reset");
    // The profile's side takes the new password.
    turnTo(Side::Profile);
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

    turnTo(Side::Login);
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

    // The login page now lists the account's other village, which the player chooses to play.
    settle();
    EXPECT_TRUE(screen::shows("Your villages"));
    const std::vector<Ref<ui::SelectableAvatar>> villages = screen::all<ui::SelectableAvatar>();
    ASSERT_EQ(villages.size(), 1U) << "the other village";
    tap(villages.back());
    tapButton(1966);
    EXPECT_EQ(server().last("select_state")["state"], firstVillage);
    awaitLoad();
    EXPECT_EQ(G::identity->getState().id(), firstVillage);
}

TEST_P(AccountJourney, AnAccountWhoseDeviceLostItsFilesIsToldThatItsLoginBringsTheVillageBack) {
    start();
    registerAs(kAddress, "Annie", "secret1");
    const std::filesystem::path storage = platform::storage().root();
    quit();
    for (const auto& entry : std::filesystem::directory_iterator(storage))
        if (entry.path().filename() != "server")
            std::filesystem::remove_all(entry.path());
    startServer();
    launch();
    playUntil([this] { return device().showing.has_value(); });
    EXPECT_THAT(device().showing->message, testing::AllOf(testing::HasSubstr(G::cnt->getLockit(4731)),
                                                          testing::HasSubstr(G::cnt->getLockit(4732))));
    device().choose();
    awaitLoad();
}

TEST_P(AccountJourney, TheNameTakenFromALongAddressKeepsToTheNameFieldsLettersAndLength) {
    start();
    openAccountPage(Side::Profile);
    fill(0, "anna.maria-1990_bellweather.longname@example.com");
    tapButton(1738);
    ASSERT_EQ(fields().size(), 4U);
    EXPECT_EQ(fields()[0]->getText(), "annamariabellweatherlongn");
}

TEST_P(AccountJourney, AResetLinkOpensTheProfileOnTheNewPasswordAndTheTabOnTheRegistration) {
    start();
    registerAs(kAddress, "Annie", "secret1");
    startOnAnotherDevice();
    openAccountPage(Side::Login);
    fill(0, kAddress);
    tapButton(1742);
    tap(dim());
    settle();
    ASSERT_FALSE(openBook());

    invoke(mailedLink());
    settle();
    ASSERT_TRUE(openBook()) << "the link opens the profile book";
    EXPECT_EQ(openBook()->getId(), "user_profile");
    turnTo(Side::Profile);
    ASSERT_EQ(fields().size(), 3U);
    EXPECT_EQ(fields()[0]->getText(), mailedToken());

    tap(dim());
    settle();
    openAccountPage(Side::Profile);
    EXPECT_EQ(fields().size(), 1U) << "from its tab, the book shows the form of the registration: the address";
}

TEST_P(AccountJourney, ARegisteredPlayerChangesNameAndPassword) {
    start();
    registerAs(kAddress, "Annie", "secret1");
    openAccountPage(Side::Profile);
    EXPECT_TRUE(screen::shows("Registered"));
    tapButton(1879);
    // A login of another kind still waits for its answer: the account's own changes do not wait for it.
    G::authorization->lock();
    ASSERT_EQ(fields().size(), 4U);
    EXPECT_TRUE(fields()[1]->isLocked());
    fill(0, "Bo");
    fill(2, "short");
    tapButton(1880);
    EXPECT_TRUE(screen::shows("At least 4 characters")) << "the name";
    EXPECT_TRUE(screen::shows("At least 6 characters")) << "the password";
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
    G::authorization->unlock();

    restart();
    EXPECT_EQ(G::identity->getProperties().obtain("name"), "Annabel");
}

TEST_P(AccountJourney, TheVillageStaysBehindTheBookWhileAFieldIsEdited) {
    start();
    openAccountPage(Side::Profile);
    settle();
    const platform::Bitmap before = picture();
    tap(fields().at(0)->input);
    typeText("ann");
    const platform::Bitmap editing = picture();
    screenshot("account-field-editing");
    EXPECT_LT(leftEdgeDifference(before, editing), 8) << "the world behind the book is still drawn";
    pressKey(KeyCode::Enter);
    frame();
    EXPECT_LT(leftEdgeDifference(before, picture()), 8);
}

TEST_P(AccountJourney, AFieldsErrorShowsOnlyOnceThePlayerLeftItAndGoesWhileTheyType) {
    start();
    openAccountPage(Side::Profile);
    // Passing through the address field and leaving it untouched is no edit: nothing is said of it.
    tap(fields().at(0)->input);
    pressKey(KeyCode::Tab);
    frame();
    pressKey(KeyCode::Enter);
    frame();
    EXPECT_FALSE(showsHint("Please fill this in"));
    EXPECT_FALSE(showsHint("Looks like name@example.com"));

    tapButton(1738);
    EXPECT_TRUE(showsHint("Please fill this in")) << "the button asks";
    tap(fields().at(0)->input);
    typeText("ann");
    frame();
    EXPECT_FALSE(showsHint("Please fill this in")) << "the error goes as the player types";
    pressKey(KeyCode::Enter);
    frame();
    EXPECT_TRUE(showsHint("Looks like name@example.com")) << "and the new text is judged once the player leaves it";

    // Typing back to the text that was judged brings that judgement back.
    tap(fields().at(0)->input);
    typeText("annie");
    frame();
    EXPECT_FALSE(showsHint("Looks like name@example.com"));
    pressKey(platform::KeyCode::A, {.ctrl = true});
    typeText("ann");
    pressKey(KeyCode::Enter);
    frame();
    EXPECT_TRUE(showsHint("Looks like name@example.com"));
    tapButton(1738);
    EXPECT_EQ(sent("email_available"), 0);
}

// Going on from the password to its repetition is no mistake in the repetition; once it holds something, it follows
// the password.
TEST_P(AccountJourney, ARepetitionSaysNothingUntilWrittenAndThenFollowsThePassword) {
    start();
    const auto passOnToTheRepetition = [&](std::string_view password) {
        tap(fields().at(2)->input);
        typeText(std::string(password));
        tap(fields().at(3)->input);
        frame();
    };
    openAccountPage(Side::Profile);
    fill(0, kAddress);
    tapButton(1738);
    ASSERT_EQ(fields().size(), 4U);
    passOnToTheRepetition("secret1");
    EXPECT_FALSE(showsHint("Please fill this in")) << "the registration's repetition, before anything is typed";
    typeText("secret2");
    pressKey(KeyCode::Enter);
    frame();
    EXPECT_TRUE(showsHint("The passwords differ"));
    fill(2, "secret2");
    EXPECT_FALSE(showsHint("The passwords differ")) << "the repetition follows the password";
    fill(1, mailedToken());
    fill(0, "Annie");
    tapButton(1871);
    ASSERT_TRUE(G::authorization->isCompleted());

    openAccountPage(Side::Profile);
    tapButton(1879);
    ASSERT_EQ(fields().size(), 4U);
    passOnToTheRepetition("better1");
    EXPECT_FALSE(showsHint("The passwords differ")) << "the account's repetition, before anything is typed";
}

TEST_P(AccountJourney, TabGoesRoundTheFieldsOfOneFormAndNeverWakesTheLogin) {
    start();
    openAccountPage(Side::Profile);
    fill(0, kAddress);
    tapButton(1738);
    ASSERT_EQ(fields().size(), 4U);
    tap(fields().at(0)->input);
    for (int field = 0; field < 6; ++field) {
        typeText("x");
        pressKey(KeyCode::Tab);
        frame();
    }
    pressKey(KeyCode::Enter);
    frame();
    turnTo(Side::Login);
    for (const Ref<ui::EditablePropertyContainer>& field : fields())
        EXPECT_EQ(field->getText(), "") << "Tab stayed in the registration form";
    EXPECT_FALSE(showsHint("Please fill this in"));
}

TEST_P(AccountJourney, ANameOfLettersBeyondAsciiIsKeptAsTyped) {
    start();
    registerAs(kAddress, "Jürgen Ñoño", "secret1");
    EXPECT_EQ(G::identity->getProperties().obtain("name"), "Jürgen Ñoño");
    EXPECT_EQ(server().last("set")["changes"]["value"], "Jürgen Ñoño");
    restart();
    openAccountPage(Side::Profile);
    EXPECT_EQ(fields().at(0)->getText(), "Jürgen Ñoño");
    EXPECT_TRUE(screen::shows("Jürgen Ñoño"));
}

TEST_P(AccountJourney, ALongAddressKeepsToItsLengthAndToOneReadableLineAtRest) {
    start();
    openAccountPage(Side::Profile);
    const std::string longest = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa@example.com"; // 50 characters
    std::string overlong = longest;
    overlong.append(250, 'b');
    tap(fields().at(0)->input);
    typeText(overlong);
    frame();
    EXPECT_TRUE(showsHint("At most 50 characters")) << "the field tells of its limit as it cuts";
    screenshot("account-address-limit");
    pressKey(KeyCode::Backspace);
    frame();
    EXPECT_FALSE(showsHint("At most 50 characters")) << "and not once there is room again";
    typeText("m");
    pressKey(KeyCode::Enter);
    frame();
    EXPECT_EQ(fields().at(0)->getText(), longest) << "at most 50 characters";
    const auto shown = screen::all<gui::GUITextField>();
    const auto resting = std::ranges::find_if(shown, [](const Ref<gui::GUITextField>& text) {
        return text->getText().starts_with("aaaa") && text->visible();
    });
    ASSERT_NE(resting, shown.end());
    EXPECT_EQ((*resting)->getNumLines(), 1);
    EXPECT_TRUE((*resting)->getText().ends_with("\u2026")) << "cut short rather than shrunk into a smear";
    screenshot("account-long-address");
}

// An everyday address is written whole on the line, and the text stands where it stood when the player taps it.
TEST_P(AccountJourney, AnAddressFitsItsLineAndStaysInPlaceAsItIsEdited) {
    start();
    openAccountPage(Side::Profile);
    for (const std::string_view address : {"juergen@example.com", "ann@mail.com"}) {
        fill(0, address);
        const Ref<gui::GUIInputTextField> input = fields().at(0)->input;
        const auto shown = screen::all<gui::GUITextField>();
        const auto resting = std::ranges::find_if(
            shown, [&](const Ref<gui::GUITextField>& text) { return text->getText() == address && text->visible(); });
        ASSERT_NE(resting, shown.end()) << address << " is cut short at rest";
        const auto middleOf = [](double x, double scale, Rect first, Rect last) {
            return x + (first.left() + last.right()) / 2 * scale;
        };
        const int last = static_cast<int>(address.size()) - 1;
        const double restingMiddle = middleOf((*resting)->derivedX(), (*resting)->derivedScaleX(),
                                              (*resting)->getCharBoundaries(0), (*resting)->getCharBoundaries(last));

        tap(input);
        pressKey(KeyCode::End);
        frame();
        const Ref<platform::TextField> editing = platform::displayList().focus();
        ASSERT_TRUE(editing);
        EXPECT_EQ(editing->scrollRect().value().x, 0) << address << " has to scroll while it is edited";
        const double editingMiddle = middleOf(editing->x(), editing->scaleX(), editing->charBounds(0).value(),
                                              editing->charBounds(last).value());
        // The two fonts differ a little in width, so the text keeps its middle, to well under half a letter.
        EXPECT_NEAR(editingMiddle, restingMiddle, 12 * editing->scaleX()) << address << " jumps sideways";
        screenshot("account-address-editing");
        pressKey(KeyCode::Enter);
        frame();
    }
}

// The line under a field that tells what is wrong with it belongs to that field, and stands clear of the next one's
// label.
TEST_P(AccountJourney, AFieldsErrorStandsClearOfTheNextLabel) {
    start();
    openAccountPage(Side::Profile);
    fill(0, kAddress);
    tapButton(1738);
    ASSERT_EQ(fields().size(), 4U);
    fill(0, "Stinker");
    fill(2, "abc");
    fill(3, "abcd");
    tapButton(1871);
    screenshot("account-registration-errors");
    const auto glyphs = [](std::string_view wording) {
        const Ref<gui::GUITextField> text = screen::text(wording).as<gui::GUITextField>();
        const Rect first = text->getCharBoundaries(0);
        return std::pair{text->derivedY() + first.top() * text->derivedScaleY(),
                         text->derivedY() + first.bottom() * text->derivedScaleY()};
    };
    const double scale = fields().at(0)->derivedScaleY();
    const std::pair<std::string_view, std::string_view> below[] = {
        {"Please choose a kinder name", "Code from the e-mail"},
        {"At least 6 characters", "Repeat the password"},
        {"The passwords differ", "Confirm"},
    };
    for (const auto& [error, next] : below)
        EXPECT_GE(glyphs(next).first - glyphs(error).second, 16 * scale) << error << " stands against " << next;
    // An error begins where its field's writing line begins, unlike the centred label below it.
    constexpr double kLineLeft = -322;
    for (std::size_t field = 0; field < 3; ++field) {
        const Rect error = screen::inkOf(*screen::text(below[field].first));
        const double lineLeft = fields().at(field == 0 ? 0 : field + 1)->derivedX() + kLineLeft * scale;
        EXPECT_NEAR(error.left(), lineLeft, 12 * scale) << below[field].first << " stands apart from its line";
    }
}

// The gems that registering brings read at the size of the ink words above them, not shrunk into the loop's width.
TEST_P(AccountJourney, TheRegistrationRewardsAmountReadsAsLargeAsItsWords) {
    start();
    openAccountPage(Side::Profile);
    const Rect amount = screen::inkOf(*screen::text("x10"));
    const Rect words = screen::inkOf(*screen::text(TextIds::REGISTER_AND_GET));
    EXPECT_GE(amount.height, 0.6 * words.height) << "the amount is " << amount.height << " high";
    screenshot("account-registration-reward");
}

// The arrow beside Confirm goes back to the address, and asks first once that would drop what the player typed.
TEST_P(AccountJourney, TheBackArrowAsksBeforeItDropsWhatWasTyped) {
    start();
    const auto tapBack = [&] {
        const Ref<gui::GUIContainer> confirm = screen::text("Confirm");
        std::vector<Ref<gui::GUITrigger>> left;
        for (const Ref<gui::GUITrigger>& button : screen::all<gui::GUITrigger>()) {
            const Rect area = screen::touchArea(*button);
            const Rect beside = screen::touchArea(*confirm);
            if (area.right() < beside.left() && area.contains(Point{area.center().x, beside.center().y}))
                left.push_back(button);
        }
        ASSERT_EQ(left.size(), 1U) << "one arrow beside Confirm";
        tap(left.front());
        settle();
    };
    openAccountPage(Side::Profile);
    fill(0, kAddress);
    tapButton(1738);
    ASSERT_EQ(fields().size(), 4U);
    tapBack();
    EXPECT_FALSE(device().showing) << "nothing typed yet: nothing to ask";
    ASSERT_EQ(fields().size(), 1U);
    EXPECT_EQ(fields()[0]->getText(), "");

    fill(0, kAddress);
    tapButton(1738);
    fill(2, "secret1");
    tapBack();
    ASSERT_TRUE(device().showing);
    EXPECT_EQ(device().showing->title, "Go back?");
    device().dismiss();
    settle();
    ASSERT_EQ(fields().size(), 4U) << "staying keeps the form";
    EXPECT_EQ(fields()[2]->getText(), "secret1");
    tapBack();
    device().choose();
    settle();
    EXPECT_EQ(fields().size(), 1U);
    EXPECT_EQ(G::authorization->registration().status(), "verification");
}

} // namespace
} // namespace zanderly
