#pragma once

#include "views/drops/DropView.h"

namespace zanderly::gui {
class GUIImage;
}

namespace zanderly::views {

/// A drop's view of a picture that content names. Only the picture takes touches.
class DropViewImage final : public DropView {
public:
    explicit DropViewImage(std::string imageName) : _imageName(std::move(imageName)) {}

    void callWhenReady(std::function<void()> callback) override;

    // Of the picture within the view.
    double dropScaleX() const override;
    double dropScaleY() const override;
    void setDropScaleX(double scale) override;
    void setDropScaleY(double scale) override;

private:
    void addPicture(int maxSize) override;
    std::vector<Ref<vexlin::Node>> touchNodes() const override;

    std::string _imageName;
    Ref<gui::GUIImage> _image;
};

} // namespace zanderly::views
