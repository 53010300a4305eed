#include "base/Text.h"
#include "fuzz/FuzzedGame.h"
#include "gui/text/GUIInputTextField.h"
#include "platform/Loop.h"
#include "shell/BuildConfig.h"
#include "support/Screen.h"
#include "ui/accounts/EditablePropertyContainer.h"
#include "ui/books/Books.h"
#include "ui/books/HudBooks.h"

using namespace zanderly;

namespace {

/// Parts the input into the texts of the fields, in their order on the screen.
constexpr char kFieldBreak = '\x1e';
constexpr int kFramesToOpen = 30;
/// Enough for the answer to a request that a form sent.
constexpr int kFramesAfter = 8;

/// The screens that hold forms, with the fields that each shows a guest: the first byte of an input picks one.
enum class Forms : std::uint8_t {
    /// The profile book's first spread: the registration's address and the login's address and password.
    Profile,
    /// The mailed link of a registration, with the first two texts as its address and code: the name, code and
    /// repeated password.
    Registration,
    /// The mailed link of a password reset: the code and the repeated new password.
    PasswordReset,
    /// A friend's invitation link, with the first text as its code: the social book's code field.
    Invitation,
    Count,
};

std::string link(std::string_view purpose, std::string_view query) {
    return text::format("{}://{}?{}", BuildConfig::schemeURL, purpose, query);
}

void open(Forms forms, const std::vector<std::string>& texts) {
    FuzzedGame& fuzzed = FuzzedGame::instance();
    const std::string first = text::percentEncode(texts.empty() ? "" : texts[0]);
    const std::string second = text::percentEncode(texts.size() < 2 ? "" : texts[1]);
    if (forms == Forms::Profile)
        platform::loop().runTurn([] { ui::openBook(ui::Request::openRequest(ui::HudBooks::USER_PROFILE_BOOK, 0)); });
    else if (forms == Forms::Registration)
        fuzzed.platform.invoke(link("register", text::format("email={}&token={}", first, second)));
    else if (forms == Forms::PasswordReset)
        fuzzed.platform.invoke(link("secret_reset", text::format("email={}&token={}", first, second)));
    else
        fuzzed.platform.invoke(link("invitation", "token=" + first));
    fuzzed.platform.frame(kFramesToOpen);
}

/// Taps each field on the screen, types its text as a player would and leaves it, which runs its validator.
void fill(const std::vector<std::string>& texts) {
    FuzzedGame& fuzzed = FuzzedGame::instance();
    std::size_t next = 0;
    for (const Ref<ui::EditablePropertyContainer>& field : screen::all<ui::EditablePropertyContainer>()) {
        const std::optional<Point> at = screen::findPointOn(*field->input);
        if (!at || !field->isEnabled() || next == texts.size())
            continue;
        fuzzed.platform.tap(*at);
        fuzzed.platform.typeText(texts[next++]);
        fuzzed.platform.pressKey(platform::KeyCode::Enter);
        fuzzed.platform.frame();
    }
}

} // namespace

// Each input is the texts that a player types into the fields of one of the screens with forms, whatever their
// characters: every kind of field that the forms use, each with its limits and validators, in the running village.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedGame& fuzzed = FuzzedGame::instance();
    fuzzed.keepsTheVillage = true;
    if (size == 0)
        return 0;
    fuzzed.awaitVillage();
    const auto forms = static_cast<Forms>(data[0] % static_cast<std::uint8_t>(Forms::Count));
    const std::vector<std::string> texts = text::split(asText({data + 1, size - 1}), std::string_view(&kFieldBreak, 1));
    open(forms, texts);
    fill(texts);
    fuzzed.platform.frame(kFramesAfter);
    platform::loop().runTurn([] { ui::closeCurrentBook(); });
    fuzzed.platform.frame(kFramesAfter);
    fuzzed.refuseErrors();
    return 0;
}
