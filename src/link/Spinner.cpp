#include "link/Spinner.h"

namespace zanderly::link {

void Spinner::showCategory(Category category) {
    if (category == ANY_CATEGORY)
        return;
    std::erase(_categories, category);
    _categories.push_back(category);
    updateView();
}

void Spinner::hide(Category category) {
    if (category == ANY_CATEGORY && !_categories.empty())
        category = _categories.back();
    if (std::erase(_categories, category) > 0)
        updateView();
}

void Spinner::updateView() {
    // TODO(platform): with no category take _clip off the display list; otherwise get G::assetMgr's "anim_trogger" once
    // (and define that display class), and add it on top, playing, at (stage width - 25, 25) with scale 0.25
}

} // namespace zanderly::link
