/*
 * Opens the panel for a HUD descriptor and hands it the descriptor itself.
 */
#include "script/interfaces/IInterfaceDescriptor.h"
#include "shell/G.h"
#include "shell/Screens.h"

namespace zanderly::script {

void IHUDDescriptor::perform() {
    G::screens->openPanel(Ref<IHUDDescriptor>(*this));
}

} // namespace zanderly::script
