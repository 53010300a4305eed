#include "script/interfaces/IInterfaceDescriptor.h"

#include "ui/ingame_hud/IngameHud.h"

namespace zanderly::script {

void IHUDDescriptor::perform() {
    ui::IngameHud::createIngameHud(Ref<IHUDDescriptor>(*this));
}

} // namespace zanderly::script
