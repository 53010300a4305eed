/*
 * Chooses and draws the picture for a reward. The factory looks the id up in the content data and
 * returns one of two views: a flat icon for a resource or a fitted preview for a world object.
 * Both read the size and the alpha setting inside create(), so those must be set before it, and
 * graying out needs the element that create() makes.
 */
#include "ui/widgets/rewards/IRewardView.h"

#include "gui/Elements.h"
#include "link/Content.h"
#include "shell/G.h"
#include "shell/T.h"
#include "ui/widgets/rewards/ObjectPreview.h"
#include "ui/widgets/tooltip/TooltipItemContents.h"

#include <algorithm>

namespace zanderly::ui {
namespace {

class ResourceRewardView final : public IRewardView {
public:
    explicit ResourceRewardView(Value resource) : _resource(std::move(resource)) {}

    IRewardView& create() override {
        _image = gui::icon(_resource["img"].textOr(), isAlphaAllowed());
        // The longer side is fitted to the wanted size, but a small picture is not enlarged. At
        // size 100, a 128-unit image is scaled by 0.78 and a 64-unit one keeps scale 1.
        add(_image, {}, std::min(1.0, getSize() / std::max(_image->originalImageWidth, _image->originalImageHeight)));
        return *this;
    }

    void grayOut(double contrast, double brightness) override { _image->grayOut(contrast, brightness); }
    void clearGrayOut() override { _image->clearGrayOut(); }
    Ref<ITooltipContent> getTooltipContent() const override { return make<TooltipResourceContent>(_resource); }

private:
    Value _resource;
    Ref<gui::GUIImage> _image;
};

class WorldObjectRewardView final : public IRewardView {
public:
    explicit WorldObjectRewardView(Value objectTemplate) : _template(std::move(objectTemplate)) {}

    IRewardView& create() override {
        const double side = getSize();
        // The rectangle is centred on the origin: size 100 gives -50 to 50 on both axes.
        _preview =
            add(make<ObjectPreview>(_template["assets"], Rect{-side / 2, -side / 2, side, side}, isAlphaAllowed()));
        return *this;
    }

    void grayOut(double contrast, double brightness) override { _preview->grayOut(contrast, brightness); }
    void clearGrayOut() override { _preview->clearGrayOut(); }
    Ref<ITooltipContent> getTooltipContent() const override {
        return make<TooltipWorldObjectContent>(TooltipWorldObjectContent::getDataFromTemplate(_template));
    }

private:
    Value _template;
    Ref<ObjectPreview> _preview;
};

} // namespace

// Resources are looked up first, so an id found in both tables gives the resource's picture. The
// result is null when neither table knows the id, and callers must check for that. The view is
// returned before create(), still to be configured.
Ref<IRewardView> RewardViewFactory::build(const Value& reward) {
    if (const Value resource = G::cnt->getData(T::PROPERTIES, reward[0]); resource.truthy())
        return make<ResourceRewardView>(resource);
    if (const Value objectTemplate = G::cnt->getData(T::TEMPLATE, reward[0]); objectTemplate.truthy())
        return make<WorldObjectRewardView>(objectTemplate);
    return nullptr;
}

} // namespace zanderly::ui
