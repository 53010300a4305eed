#pragma once

#include "base/Object.h"

#include <string_view>
#include <vector>

namespace zanderly::script {
class BehaviourDescriptor;
}

/// The behaviour and controller kinds that the program was linked with.
namespace zanderly::script::KindRegistry {

struct Entry {
    std::string_view kind;
    Ref<BehaviourDescriptor> (*makeDescriptor)();
};

void add(Entry entry);
/// In a fixed order that does not depend on the linker's.
std::vector<Entry> entries();

} // namespace zanderly::script::KindRegistry
