#pragma once

#include "base/Object.h"

#include <vector>

namespace zanderly::vexlin {
class Node;
}

namespace zanderly::world {

/// The flags and lines that stand where the open tiles meet the fogged ones.
class VillageBorder {
public:
    void create();
    void destroy();
    void update();

private:
    std::vector<Ref<vexlin::Node>> _nodes;
};

} // namespace zanderly::world
