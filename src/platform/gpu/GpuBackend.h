#pragma once

#include "platform/gpu/GpuContext.h"
#include "platform/gpu/Overlay.h"

#include <memory>

namespace zanderly::platform {

/// What stands under `Gpu`: it makes contexts, and puts their picture on the screen with an overlay over it.
class GpuBackend {
public:
    virtual ~GpuBackend() = default;

    virtual Ref<GpuContext> createContext() = 0;
    /// An empty picture removes it.
    virtual void setOverlay(const Overlay& overlay) = 0;
    /// Fills the window's buffer; the colour, 0xRRGGBB, shows until a context has presented something.
    virtual void compose(int width, int height, std::uint32_t background) = 0;
    /// The last presented back buffer; empty if there is none.
    virtual Bitmap readScene() = 0;
    /// See `Gpu::setFillingPixels`.
    virtual void setFillingPixels(bool filling) = 0;
};

/// Needs an OpenGL ES 3 context that is current for as long as it exists.
std::unique_ptr<GpuBackend> makeOpenGlBackend();

/// Accepts everything and draws nothing.
std::unique_ptr<GpuBackend> makeNullBackend();

} // namespace zanderly::platform
