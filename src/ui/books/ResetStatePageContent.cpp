/*
 * Puts one button on a book page and, when it is tapped, asks for confirmation where a dialog is
 * supported and then sends the server a null state.
 */
#include "ui/books/ResetStatePageContent.h"

#include "extensions/Device.h"
#include "gui/Elements.h"
#include "link/session/ClientToServer.h"
#include "shell/G.h"
#include "shell/NativeDialogManager.h"

namespace zanderly::ui {

using namespace gui;

namespace {

constexpr int kButtonGraphicWidth = 40;
constexpr int kButtonWidth = 301;
constexpr std::string_view kButtonText = "Reset state";
constexpr std::string_view kTitle = "DELETE STATE";
constexpr std::string_view kQuestion = "ARE YOU SURE, YOU WANT TO DELETE YOUR STATE?";
constexpr std::string_view kConfirm = "Hell yeah";
constexpr std::string_view kCancel = "Oh noes!";

void deleteState() {
    G::c2s->change_state(Value::null());
}

} // namespace

void ResetStatePageContent::open(int alignment) {
    PageContent::open(alignment);
    const Ref<GUITrigger> button = make<GUITrigger>();
    button->setExtendableStyle("button_green", kButtonGraphicWidth, kButtonWidth)
        .addTextField("buttons_40", HAlign::Center, VAlign::Middle)
        .allowAlpha()
        .create();
    button->setText(kButtonText);
    button->tapped.add(this, [] { resetState(); });
    add(button);
}

void ResetStatePageContent::resetState() {
    // Without dialog support the tap itself counts as consent and the state is deleted at once.
    if (!extensions::Device::isSupported()) {
        deleteState();
        return;
    }
    G::dialogMgr->addDialog({.title = std::string(kTitle),
                             .message = std::string(kQuestion),
                             .buttons = {std::string(kConfirm)},
                             .cancel = std::string(kCancel),
                             .callback = [](const std::string& chosen) {
                                 // The answer comes back as the text of the chosen button, so the
                                 // label and this test share kConfirm; the cancel answer, or any
                                 // other text, changes nothing.
                                 if (chosen == kConfirm)
                                     deleteState();
                             }});
}

} // namespace zanderly::ui
