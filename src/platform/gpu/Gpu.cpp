#include "platform/gpu/Gpu.h"

#include "platform/Stage.h"
#include "platform/Window.h"
#include "platform/gpu/GpuBackend.h"

namespace zanderly::platform {

Gpu::Gpu(std::unique_ptr<GpuBackend> backend)
    : _backend(std::move(backend)), _presentListener(loop().framePresent.addUnowned([this] { showFrame(); })) {}

Gpu::~Gpu() {
    loop().framePresent.remove(_presentListener);
    loop().cancel(_creation);
    if (_context)
        _context->dispose();
}

void Gpu::requestContext() {
    if (!loop().isPending(_creation))
        _creation = loop().afterUnowned(0, [this] { createContext(); });
}

void Gpu::loseContext() {
    if (!_context)
        return;
    _context->dispose();
    requestContext();
}

Bitmap Gpu::setOverlay(Overlay overlay) {
    Bitmap replaced = std::exchange(_overlay, std::move(overlay)).picture;
    _isCoveredPictureShown = false;
    _backend->setOverlay(_overlay);
    return replaced;
}

bool Gpu::hidesScene() {
    composing.dispatch();
    return _overlay.covers(stage().width(), stage().height());
}

Bitmap Gpu::screenshot() {
    constexpr std::uint32_t kOpaque = 0xFF000000;
    composing.dispatch();
    Bitmap picture = _backend->readScene();
    if (picture.empty())
        picture = Bitmap(stage().width(), stage().height(), kOpaque | stage().color());
    picture.drawOver(_overlay.picture, _overlay.left, _overlay.top);
    return picture;
}

void Gpu::setFillingPixels(bool filling) {
    _backend->setFillingPixels(filling);
}

void Gpu::createContext() {
    if (_context)
        _context->dispose();
    _context = _backend->createContext();
    contextCreated.dispatch();
}

void Gpu::showFrame() {
    composing.dispatch();
    // Until there is a scene or an overlay, a frame would be the bare stage colour: the window stays as it is (at
    // first, unshown), so that the player's first sight is the splash rather than a blank flash.
    if (!_hasShown && !_context && _overlay.picture.empty())
        return;
    // Under an overlay that hides everything the window keeps its picture until the overlay changes, which spares a
    // software renderer the whole screen 30 times a second behind a loading screen that changes a few times.
    const bool isCovered = _overlay.covers(stage().width(), stage().height());
    if (isCovered && _isCoveredPictureShown)
        return;
    _isCoveredPictureShown = isCovered;
    _hasShown = true;
    _backend->compose(stage().width(), stage().height(), stage().color());
    stage().window().swapBuffers();
}

} // namespace zanderly::platform
