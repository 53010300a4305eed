#pragma once

#include "base/Json.h"
#include "gui/GUIContainer.h"
#include "gui/MobileUIScale.h"
#include "link/Content.h"
#include "platform/Stage.h"
#include "shell/G.h"
#include "views/Layers.h"

namespace zanderly {

/// An empty screen over the HUD of a running game, with its origin in the middle, for trying widgets on.
class WidgetBoard final : public gui::GUIContainer {
public:
    WidgetBoard() {
        setPosition({platform::stage().width() / 2.0, platform::stage().height() / 2.0});
        setScale(G::uiScale->scale());
        G::layers->guiLayer->addChild(node());
    }

    /// A point of the board on the stage.
    Point onStage(Point local) const { return position() + local * scaleX(); }
};

/// Gives a row of the running game's content the fields of a JSON record, and adds it if its id is new.
inline Value putRow(std::string_view table, std::string_view json) {
    Value fields = json::decode(json);
    Value row = G::cnt->getData(table, fields["id"]);
    if (!row.truthy()) {
        const Value tables = G::cnt->tables();
        tables.set(table, tables[table].orElse(Value::list()));
        tables[table].push(fields);
        G::cnt->setTables(tables);
        return fields;
    }
    for (const auto [key, value] : fields.fields())
        row.set(key, value);
    return row;
}

} // namespace zanderly
