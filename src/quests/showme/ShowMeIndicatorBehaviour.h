#pragma once

#include "quests/showme/Arrow.h"
#include "views/indicators/IIndicatorBehaviour.h"

namespace zanderly::quests {

/// A hint's arrow over a world object. A tap on it is a tap on the object.
class ShowMeIndicatorBehaviour final : public views::IIndicatorBehaviour {
public:
    vexlin::Node& setup() override {
        _arrow = make<Arrow>(false);
        return *_arrow;
    }

    void destroy() override {
        if (const Ref<Arrow> arrow = std::exchange(_arrow, nullptr))
            arrow->clean();
    }

    Ref<vexlin::Node> tapArea() const override { return _arrow; }

private:
    Ref<Arrow> _arrow;
};

} // namespace zanderly::quests
