/*
 * Shows a native dialog with a single button and runs the caller's function when the answer is
 * that button's label; the second overload only looks up the three texts by number first.
 */
#include "link/Notice.h"

#include "link/Content.h"
#include "shell/G.h"
#include "shell/NativeDialogManager.h"

namespace zanderly::link {

void showNotice(std::string title, std::string message, std::string button, std::function<void()> chosen,
                std::function<void()> dismissed) {
    // Copies the label because button is used again below. chosen is called without a test, so it
    // must hold a function.
    const auto onAnswer = [button, chosen = std::move(chosen)](std::string_view label) {
        if (label == button)
            chosen();
    };
    G::dialogMgr->addDialog({.title = std::move(title),
                             .message = std::move(message),
                             .buttons = {button},
                             .callback = onAnswer,
                             .isUserAnswerRequired = true,
                             .dismissed = std::move(dismissed)});
}

void showNotice(const NoticeTexts& texts, std::function<void()> chosen) {
    showNotice(G::cnt->getLockit(texts.title), G::cnt->getLockit(texts.message), G::cnt->getLockit(texts.button),
               std::move(chosen));
}

} // namespace zanderly::link
