#pragma once

#include "platform/Loop.h"
#include "platform/gpu/Overlay.h"

namespace zanderly::platform {

class GpuBackend;
class GpuContext;

/// Hands out the GPU context, and ends each frame by showing its picture with the display list's over it, from the
/// first frame that has either.
class Gpu : public Service<Gpu> {
public:
    explicit Gpu(std::unique_ptr<GpuBackend> backend);
    ~Gpu();

    /// In a later turn after `requestContext`, and again after every loss.
    Signal<> contextCreated;
    /// Just before the screen is put together: the moment to bring the overlay up to date.
    Signal<> composing;

    void requestContext();
    /// The latest context, which may be lost; empty before the first.
    const Ref<GpuContext>& context() const { return _context; }
    /// Loses the context as a phone would. A new one follows in a later turn.
    void loseContext();

    /// An empty picture removes it, and costs nothing. Answers the picture that it replaces, whose memory the caller
    /// may reuse for the next.
    Bitmap setOverlay(Overlay overlay);
    /// Whether the overlay, brought up to date, hides the whole stage, so that a scene drawn now would not show.
    bool hidesScene();

    /// What the screen shows.
    Bitmap screenshot();
    /// Without, frames make every call as usual but fill no pixel of the screen (drawing into textures still does),
    /// which spares a software renderer nearly all of its work in a frame that nobody will look at. A screenshot
    /// then shows the last frame that was drawn while filling.
    void setFillingPixels(bool filling);

private:
    void createContext();
    void showFrame();

    std::unique_ptr<GpuBackend> _backend;
    Ref<GpuContext> _context;
    Overlay _overlay;
    CallId _creation{};
    bool _hasShown = false;
    /// The window shows the overlay that now covers the whole stage.
    bool _isCoveredPictureShown = false;
    ListenerId _presentListener;
};

inline Gpu& gpu() {
    return Gpu::current();
}

} // namespace zanderly::platform
