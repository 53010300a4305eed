/*
 * Picks the components for a descriptor, then adds and initializes them in the order picked. A map
 * layout gets its one component unasked and no highlight; any other asks the candidates whether
 * they are required.
 */
#include "ui/ingame_hud/IngameHudLayout.h"

#include "script/interfaces/IInterfaceDescriptor.h"
#include "ui/ingame_hud/components/Components.h"
#include "views/effects/ObjectHighlight.h"

namespace zanderly::ui {
namespace {

using Maker = Ref<IngameHudComponent> (*)();

constexpr Maker kShared[] = {
    makeObjectSelectionComponent, makeButtonsComponent, makeHealthComponent,
    makeModifiersComponent,       makeUpgradeComponent,
};

/// Only the first of these that is required is shown.
constexpr Maker kExclusive[] = {
    makeExpansionComponent, makeAnimalDetailComponent, makeEquipmentComponent, makeHeroJobComponent,
    makeBoutComponent,      makeQueueComponent,        makeTimeComponent,
};

} // namespace

IngameHudLayout::IngameHudLayout(script::IHUDDescriptor& descriptor) {
    if (descriptor.getLayout() == script::IngameHudLayout::MAP_LAYOUT) {
        _components.push_back(makeMapButtonsComponent());
    } else {
        chooseHoneycombComponents(descriptor);
        views::ObjectHighlight::create(descriptor.getTarget());
    }
    for (const Ref<IngameHudComponent>& component : _components) {
        addChild(*component);
        component->init(descriptor);
    }
}

void IngameHudLayout::chooseHoneycombComponents(script::IHUDDescriptor& descriptor) {
    const auto take = [&](Maker makeComponent) {
        const Ref<IngameHudComponent> component = makeComponent();
        const bool required = component->isRequired(descriptor);
        // One that is not required is let go here, without having been added or initialized.
        if (required)
            _components.push_back(component);
        return required;
    };
    for (const Maker shared : kShared)
        take(shared);
    // The order of the list is the priority: if equipment and queue are both required, only
    // equipment is shown.
    for (const Maker exclusive : kExclusive) {
        if (take(exclusive))
            break;
    }
}

void IngameHudLayout::dispose() {
    // The call names no layout, so an old layout has to be disposed before its successor creates a
    // highlight.
    views::ObjectHighlight::clean();
    GUIContainer::dispose();
}

} // namespace zanderly::ui
