#include "script/interfaces/IInterfaceDescriptor.h"

#include "ui/ingame_hud/IngameHud.h"

namespace zanderly::script {

void IHUDDescriptor::perform() {
    ui::IngameHud::createIngameHud(*this);
}

} // namespace zanderly::script
