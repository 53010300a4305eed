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
    // What Cancel undoes, such as a lock taken while the question is asked, is undone after OK as well.
    Callback confirm = [confirm = std::exchange(_callback, {}), cancel = _cancel] {
        if (confirm)
            confirm();
        if (cancel)
            cancel();
    };
    addYesAndNo(kButtonsY, std::move(confirm), std::exchange(_cancel, {}));
}

} // namespace zanderly::ui
