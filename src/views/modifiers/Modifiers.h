#pragma once

#include "script/language/Macro.h"

namespace zanderly::script {
class DummyContext;
class Initializer;
} // namespace zanderly::script

/// The bonuses that the village's layout gives to actions. A modifier's value on an object is the property of its id.
namespace zanderly::views::Modifiers {

/// What runs ahead of a macro's own script: for each modifier that lists the macro and whose capped sum over the
/// members is not 0, a push of that sum and the modifier's actions. With `recursive`, holders' values count too.
Ref<script::Sequence> getModifiersActions(const script::Macro::Members& members, const Value& macroId,
                                          bool recursive = true);

/// Plays those actions out for an initializer's target. The data stack holds its arguments as they would then be.
Ref<script::DummyContext> exploreModifiersActions(const script::Initializer& initializer, bool recursive);

/// The modifier's value in a record of properties; 0 unless that is a number.
double valueIn(const Value& properties, const Value& modifier);

/// Whether the object is in one of the categories that the modifier's row affects.
bool isAffectable(const world::WorldObject& object, const Value& modifier);

/// Turns [modifier id, value] into [row, value]; null if there is no such row.
Value checkModifierArgs(const Value& pair);

} // namespace zanderly::views::Modifiers
