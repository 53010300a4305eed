#pragma once

#include "gui/MobileUIScale.h"
#include "gui/buttons/GUITrigger.h"
#include "interaction/placement/Placeable.h"
#include "interaction/placement/Placement.h"
#include "link/Content.h"
#include "shell/G.h"
#include "support/Journey.h"
#include "ui/hud/shop/ShopPanel.h"
#include "world/camera/Camera.h"
#include "world/objects/IPositioning.h"
#include "world/objects/WorldObject.h"
#include "world/tiles/Tile.h"
#include "world/tiles/TransformationUtil.h"

namespace zanderly {

/// Adds the gestures of shopping and placing to a kind of journey.
template <class Base>
class Shopping : public Base {
public:
    using Base::Base;

    static ui::ShopPanel& shop() { return *screen::all<ui::ShopPanel>().at(0); }
    static Point onStage(int column, int row) {
        return world::TransformationUtil::tileCoordsToStage({.column = column, .row = row});
    }
    static Ref<world::WorldObject> objectAt(int column, int row) { return G::getTile(column, row)->collider(); }

    /// Starts with the camera on the tiles that the sample villages leave free.
    void startOnFreeLand(const std::string& village = "grown") {
        this->start(village);
        this->settle();
        lookAtFreeLand();
    }

    void lookAtFreeLand() {
        G::camera->setCenterPosition(world::TransformationUtil::tileCoordsToWorld({.column = 46, .row = 46}));
        this->frame(2);
    }

    void tapShopButton() {
        for (const Ref<gui::GUIContainer>& child : shop().children()) {
            if (child.template as<gui::GUITrigger>())
                this->tap(child);
        }
        this->settle();
    }

    /// Opens the shop if need be.
    void openTab(std::string_view id) {
        if (!shop().isFullyOut())
            tapShopButton();
        this->tap(screen::control(id));
        this->settle();
    }

    static Point slot(std::string_view shopRowId) { return screen::control(shopRowId)->node().derivedPosition(); }

    /// Opens the slot's tab, and drags its picture onto a tile.
    void dragFromShop(std::string_view shopRowId, int column, int row) {
        openTab(G::cnt->getData("shop_objects", shopRowId)["tab"].toText());
        dragSlot(shopRowId, column, row);
    }

    /// Pulls the picture of a slot on the open tab out to the right, and lets go of it on a tile.
    void dragSlot(std::string_view shopRowId, int column, int row) {
        const Point from = slot(shopRowId);
        this->touchDown(from);
        for (const Point to : {from + Point{40, 0}, from + Point{400, 0} * G::uiScale->scale(), onStage(column, row)}) {
            this->touchMove(to);
            this->frame();
        }
        this->touchUp(onStage(column, row));
        this->settle();
    }

    void tapButton(std::string_view id) {
        this->settle();
        this->tap(screen::control(id));
        this->settle();
    }

    Ref<world::WorldObject> buy(std::string_view shopRowId, int column, int row) {
        dragFromShop(shopRowId, column, row);
        tapButton("accept");
        return objectAt(column, row);
    }
};

} // namespace zanderly
