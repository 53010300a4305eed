#pragma once

#include "script/uris/ProgressDescriptor.h"

namespace zanderly::script {
class Initializer;
}

namespace zanderly::quests {

/// What the player lacks. Each entry follows the game until whoever shows it destroys it.
using MissingDescriptors = std::vector<Ref<script::ProgressDescriptor>>;

/// One entry for each property of a resource list of which the player has too little. Repeated ones add up.
MissingDescriptors costMissingDescriptors(const Value& cost);
/// The resources that an initializer's unmet requirements ask for, and the busy objects that they wait for.
MissingDescriptors initializerMissingDescriptors(script::Initializer& initializer);

} // namespace zanderly::quests
