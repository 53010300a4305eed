#pragma once

#include "vexlin/gpu/ShaderId.h"

#include <string>

namespace zanderly::vexlin {

/// The GLSL of one program.
struct ShaderSource {
    std::string vertexCode;
    std::string fragmentCode;
};

ShaderSource sourceOf(ShaderId shader);

} // namespace zanderly::vexlin
