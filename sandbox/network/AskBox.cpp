/*
 * Puts a question to the player without holding up the code that asks it. askInBox packs the texts
 * and the callback into a Question and queues it on the loop; when its turn comes, show() opens
 * the dialog through showBox, waits there, and passes a bool to the callback.
 */
#include "sandbox/network/AskBox.h"

#include "platform/Loop.h"

#include <memory>

namespace zanderly::sandbox {
namespace {

/// Holds the question until the loop turns, so that the answer never comes inside the call that asked.
struct Question {
    std::string title;
    std::string text;
    std::string yes;
    std::function<void(bool)> answered;

    void show() {
        constexpr int kYes = 1;
        constexpr int kNo = 0;
        const std::optional<int> chosen =
            showBox(title, text, {{kYes, yes, true, false}, {kNo, "Cancel", false, true}});
        // No id at all counts as kYes, so only a button other than "yes" gives false.
        answered(chosen.value_or(kYes) == kYes);
    }
};

} // namespace

std::optional<int> showBox(const std::string& title, const std::string& question,
                           const std::vector<BoxButton>& buttons) {
    return platform::askInGameDialog(title, question, buttons);
}

void askInBox(const std::string& title, const std::string& question, const std::string& yes,
              std::function<void(bool)> answered) {
    // The queued closure shares ownership, which keeps the question alive after this function
    // returns.
    const auto asked = std::make_shared<Question>();
    asked->title = title;
    asked->text = question;
    asked->yes = yes;
    asked->answered = std::move(answered);
    platform::loop().afterUnowned(0, [asked] { asked->show(); });
}

} // namespace zanderly::sandbox
