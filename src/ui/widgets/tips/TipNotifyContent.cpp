#include "ui/widgets/tips/TipNotifyContent.h"

#include "gui/buttons/GUITrigger.h"

namespace zanderly::ui {

void TipNotifyContent::build() {
    addSpeech(_header, _text, true);
    addButtons();
}

void TipNotifyContent::addButtons() {
    setExitCallback(_callback);
    addAnswer(okButton(), {0, kButtonsY}, std::exchange(_callback, {}));
}

void TipConfirmationContent::addButtons() {
    setExitCallback(_cancel);
    addYesAndNo(kButtonsY, std::exchange(_callback, {}), std::exchange(_cancel, {}));
}

} // namespace zanderly::ui
