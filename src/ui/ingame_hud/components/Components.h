#pragma once

#include "ui/ingame_hud/IngameHudComponent.h"

// The kinds of component. Each class is private to the file of its name.
namespace zanderly::ui {

Ref<IngameHudComponent> makeBoutComponent();
Ref<IngameHudComponent> makeAnimalDetailComponent();
Ref<IngameHudComponent> makeButtonsComponent();
Ref<IngameHudComponent> makeEquipmentComponent();
Ref<IngameHudComponent> makeExpansionComponent();
Ref<IngameHudComponent> makeHealthComponent();
Ref<IngameHudComponent> makeHeroJobComponent();
Ref<IngameHudComponent> makeMapButtonsComponent();
Ref<IngameHudComponent> makeModifiersComponent();
Ref<IngameHudComponent> makeObjectSelectionComponent();
Ref<IngameHudComponent> makeQueueComponent();
Ref<IngameHudComponent> makeTimeComponent();
Ref<IngameHudComponent> makeUpgradeComponent();

} // namespace zanderly::ui
