#pragma once

#include "vexlin/scene/Node.h"

#include <optional>

namespace zanderly::platform {
class VideoStream;
}

namespace zanderly::vexlin {
class Image;
class TextureResource;
} // namespace zanderly::vexlin

namespace zanderly::views {

/// Shows a video file of the package. Configure it, then call `setup` and `play`.
class Video final : public vexlin::Node {
public:
    Signal<> completed;

    Video& setSource(std::string_view fileName);
    /// As large as fits, in the middle.
    Video& fitToRect(const Rect& rect);
    Video& allowAlpha();
    Video& setup();

    void play();
    void stop();
    /// In whole seconds.
    int getCurrentTime() const;
    /// Taking the node off its layer is left to the caller.
    void dispose();

private:
    void showFirstFrame();

    std::string _fileName;
    std::optional<Rect> _fitRect;
    bool _allowAlpha = false;
    Ref<platform::VideoStream> _stream;
    Ref<vexlin::TextureResource> _texture;
    Ref<vexlin::Image> _image;
};

} // namespace zanderly::views
