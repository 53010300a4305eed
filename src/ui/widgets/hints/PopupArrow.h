#pragma once

#include "base/Text.h"
#include "ui/widgets/hints/PointerPlace.h"

namespace zanderly::script {
class Initializer;
}

namespace zanderly::ui {

/// Points at a popup's control when a hint has marked the action behind it.
class PopupArrow {
public:
    explicit PopupArrow(text::Map<Ref<script::Initializer>> initializersById = {})
        : _initializers(std::move(initializersById)) {}

    /// Adds one arrow if any of these initializers is marked, and answers whether it did.
    bool showArrow(const std::vector<std::string>& ids, vexlin::Node& parent, const PointerPlace& place = {}) const;
    void clean() { _initializers.clear(); }

private:
    text::Map<Ref<script::Initializer>> _initializers;
};

} // namespace zanderly::ui
