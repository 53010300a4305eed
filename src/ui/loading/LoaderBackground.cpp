/*
 * Fetches the picture at the detail its scale on screen needs, at construction and on each screen
 * resize, replacing it only when more is needed.
 */
#include "ui/loading/LoaderBackground.h"

#include "link/assets/AssetManager.h"
#include "shell/G.h"
#include "shell/StageUtil.h"
#include "ui/loading/MenuWindow.h"

#include <algorithm>
#include <cmath>

namespace zanderly::ui {

void LoaderBackground::constructed() {
    Sprite::constructed();
    shell::StageUtil::screenResized().add(this, &LoaderBackground::fitDetail);
    fitDetail();
}

void LoaderBackground::fitDetail() {
    const double shown = MenuWindow::stageScale() * std::max(std::abs(_scale.x), std::abs(_scale.y));
    // A detail of 1 or more is never replaced; at 0.6 a shown scale of 0.5 keeps the picture and
    // 0.8 fetches another.
    if (_picture && (_detail >= 1 || shown <= _detail))
        return;
    const Ref<platform::DisplayObject> picture = G::assetMgr->getAsset(_name, shown);
    picture->setScaleX(_scale.x);
    picture->setScaleY(_scale.y);
    if (_picture)
        removeChild(*_picture);
    addChild(*picture);
    _picture = picture;
    _detail = link::AssetManager::detailOf(*picture);
}

} // namespace zanderly::ui
