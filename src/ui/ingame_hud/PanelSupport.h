#pragma once

#include "gui/Elements.h"
#include "script/interfaces/IInterfaceDescriptor.h"

// What several components of the panel need.
namespace zanderly::ui {

/// The object that holds this one, as a shelter holds an animal; empty if there is none.
Ref<world::WorldObject> holderOf(const world::WorldObject& object);

/// The rows of the table "modifiers" that have a look and affect the object, in the order of showing.
std::vector<Value> visibleModifiersOf(const world::WorldObject& object);

/// Whether it has productions, and is not under construction.
bool isProductionBuilding(const world::WorldObject& object);

/// Whether the first active initializer is that of a construction or an upgrade.
bool offersBuilding(const script::IHUDDescriptor& descriptor);

/// Adds a text whose box is centred on a point.
Ref<gui::GUITextField> addCentredText(gui::GUIContainer& parent, std::string_view text, std::string_view style,
                                      Size box, Point middle, gui::VAlign align = gui::VAlign::Middle);

/// Under the name at the head of the panel, which stage of a construction of more than one the object is at: the one
/// it asks for next, or the one it is building while it waits. Placing counts as the first.
void addConstructionStage(gui::GUIContainer& parent, const world::WorldObject& object);

/// The square button that buys one more place. Its label is the price.
Ref<gui::GUITrigger> makeExpandButton();

/// The localised caption of an empty place.
std::string emptyCaption();

} // namespace zanderly::ui
