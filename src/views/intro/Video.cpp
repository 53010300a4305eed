/*
 * Plays a package file through a stream that feeds a video texture, and shows the texture as an
 * image in this node. `setup` reads the file name and the alpha flag, so those setters must be
 * called before it. The image joins the node only at the texture's first upload, when the frame's
 * size can be used to scale and centre it.
 */
#include "views/intro/Video.h"

#include "base/Text.h"
#include "platform/video/VideoStream.h"
#include "shell/G.h"
#include "vexlin/Device.h"
#include "vexlin/materials/MaterialManager.h"
#include "vexlin/scene/Image.h"
#include "vexlin/textures/TextureManager.h"

namespace zanderly::views {

namespace {

/// The edges of each frame are cut off.
constexpr Rect kShownPart{0.1, 0.1, 0.8, 0.8};

} // namespace

Video& Video::setSource(std::string_view fileName) {
    _fileName = fileName;
    return *this;
}

Video& Video::fitToRect(const Rect& rect) {
    _fitRect = rect;
    return *this;
}

Video& Video::allowAlpha() {
    _allowAlpha = true;
    return *this;
}

Video& Video::setup() {
    const vexlin::MaterialManager& materials = G::device->materialMgr();
    _image =
        make<vexlin::Image>(_allowAlpha ? materials.materialBasicAlphaDefault() : materials.materialBasicDefault());
    _stream = make<platform::VideoStream>();
    _stream->finished.add(this, [this] { completed.dispatch(); });
    _texture = G::device->textureMgr().createVideoTexture(text::hashString(_fileName), *_stream);
    _texture->addSingleTimeListener(vexlin::events::kTextureUploaded, this, &Video::showFirstFrame);
    G::device->addListener(vexlin::events::kContextRecreated, this, &Video::play);
    return *this;
}

void Video::play() {
    _stream->play(_fileName);
}

void Video::stop() {
    _stream->close();
}

int Video::getCurrentTime() const {
    // The stream's time is cut to whole seconds, so 12700 gives 12.
    return _stream ? toInt32(_stream->time() / 1000.0) : 0;
}

void Video::dispose() {
    // An empty stream means that the node was not set up or is already disposed of.
    if (!_stream)
        return;
    endSubscriptions();
    G::device->textureMgr().disposeTexture(_texture->id());
    _stream = nullptr;
}

void Video::showFirstFrame() {
    const double width = _texture->width();
    const double height = _texture->height();
    _image->setShapeRect(0, 0, width, height);
    // The shape keeps the full frame size while the texture coordinates run from 0.1 to 0.9, so
    // the middle of the frame is stretched over it.
    _image->setUVRect(kShownPart.x, kShownPart.y, kShownPart.width, kShownPart.height);
    _image->setTextureResource(_texture);
    if (_fitRect) {
        // The smaller ratio keeps the picture inside: 1280 by 720 in 1024 by 768 gets 0.8, becomes
        // 1024 by 576 and moves down by 96.
        const double scale = std::min(_fitRect->width / width, _fitRect->height / height);
        setScale(scale);
        setPosition(position() + Point{_fitRect->width - width * scale, _fitRect->height - height * scale} / 2);
    }
    addRenderable(*_image);
}

} // namespace zanderly::views
