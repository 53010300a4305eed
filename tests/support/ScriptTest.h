#pragma once

#include "base/Json.h"
#include "script/BehaviourManager.h"
#include "script/language/ExecutionContext.h"
#include "script/properties/PlayerProperties.h"
#include "support/GameTest.h"
#include "world/objects/WorldObject.h"

namespace zanderly {

/// Matches a value whose content is that of a JSON text.
testing::Matcher<const Value&> IsJson(std::string_view expected);

/// The fixture for scripts, behaviours and whatever else needs the player's properties and the URI tree.
/// It stands up the registry's services and the world's managers, and neither the HUD nor the popup manager: a test
/// whose part asks the screens for something puts a recording in their place (`recordScreens`).
class ScriptTest : public GameTest {
public:
    static Value parse(std::string_view text) { return json::decode(text); }

    /// Installs the tables and the player's properties, and starts the behaviours and a new URI tree.
    void startScripts(std::string_view tables = "{}", std::string_view properties = "{}");
    /// A world object from a record; its identifier, properties and controllers may be left out.
    Ref<world::WorldObject> makeObject(std::string_view record = "{}");
    /// Runs a list of script records, with the object as member 0, and answers the data stack.
    Ref<script::Stack> run(std::string_view records, const Ref<world::WorldObject>& member = nullptr);

protected:
    using GameTest::GameTest;
};

} // namespace zanderly
