#pragma once

#include "gui/images/GUIImage.h"

namespace zanderly::gui {

/// The face of a button.
class ITriggerStyle : public virtual Object {
public:
    /// Builds the element that shows the style, which is also the button's touch area.
    virtual Ref<GUIContainer> setup(bool allowAlpha) = 0;
    virtual int getWidth() const = 0;
    virtual int getHeight() const = 0;

    void grayOut();
    void clearGrayOut();

protected:
    std::vector<Ref<GUIImage>> _images;
};

/// One picture.
class RegularStyle final : public ITriggerStyle {
public:
    explicit RegularStyle(std::string_view name) : _name(name) {}

    Ref<GUIContainer> setup(bool allowAlpha) override;
    int getWidth() const override;
    int getHeight() const override;

private:
    std::string _name;
};

/// Two caps, each `graphicWidth` wide, and a middle that is stretched between them.
class ExtendableStyle final : public ITriggerStyle {
public:
    /// Without two endings, the right cap is the left one mirrored.
    ExtendableStyle(std::string_view name, int graphicWidth, int width, bool hasTwoEndings = true);

    Ref<GUIContainer> setup(bool allowAlpha) override;
    int getWidth() const override { return _width; }
    int getHeight() const override;

private:
    std::string _name;
    int _graphicWidth;
    int _width;
    bool _hasTwoEndings;
    Ref<GUIImage> _middle;
};

} // namespace zanderly::gui
