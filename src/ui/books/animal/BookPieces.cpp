#include "base/Numbers.h"
#include "gui/Elements.h"
#include "link/Content.h"
#include "shell/G.h"
#include "ui/books/animal/AnimalPages.h"
#include "ui/popups/animals/AnimalNotebook.h"

#include <algorithm>

namespace zanderly::ui::AnimalBookPieces {

using namespace gui;

namespace {

/// No wider than the half of a page that a column of counts has, so that a long label shrinks rather than runs into
/// the count of the column beside it.
constexpr Size kStatisticLabel{220, 50};
constexpr Point kStatisticLabelAt{-230, -30};
constexpr Point kLeaderAt{45, 8};
constexpr Size kStatisticValue{120, 60};
constexpr Point kStatisticValueAt{100, -36};

} // namespace

Ref<GUIContainer> statistic(int labelText, double value) {
    auto slot = make<GUIContainer>();
    const auto name = slot->add(label(labelText, "book_text_36", kStatisticLabel), kStatisticLabelAt);
    name->setHAlign(HAlign::Right);
    name->setVAlign(VAlign::Middle);
    slot->add(asset("book_dots_1", kWithAlpha), kLeaderAt);
    const double shown = std::isnan(value) ? 0 : std::max(0.0, std::floor(value));
    const auto number = slot->add(label(toText(shown), "book_text_ink_48", kStatisticValue), kStatisticValueAt);
    number->setHAlign(HAlign::Left);
    number->setVAlign(VAlign::Middle);
    slot->setMouseEnabled(false);
    return slot;
}

Ref<GUIContainer> polaroid(std::string_view picture, double scale) {
    auto photo = make<GUIContainer>();
    photo->setMouseEnabled(false);
    photo->add(asset("gui_polaroid_front", kWithAlpha));
    if (!picture.empty())
        photo->add(icon(picture, true), AnimalNotebook::kPictureAt);
    photo->setScale(scale);
    return photo;
}

} // namespace zanderly::ui::AnimalBookPieces
