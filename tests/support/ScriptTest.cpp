/*
 * Gets content tables, player state and managers in place so that a test can run scripts without a
 * server. The test's tables are filled up with minimal ones and installed together with the
 * player's properties before the behaviours and managers start. The camera and the registry's
 * services are made only while `G::camera` is unset, so a further start replaces the content and
 * player state but keeps those. Objects are made and scripts run on top of that state, so
 * `startScripts` comes first.
 */
#include "support/ScriptTest.h"

#include "link/session/ClientToServer.h"
#include "script/language/ReusableContext.h"
#include "script/targets/TargetObject.h"
#include "script/uris/Uris.h"
#include "social/IdentityManager.h"
#include "world/camera/Camera.h"

namespace zanderly {
namespace {

/// The managers report a table that is missing or empty.
constexpr std::string_view kLeastTables = R"({
    "properties": [{"id": "gold"}],
    "achievements": [{"id": "none", "group": "none", "order": 1, "requirements": []}],
    "hero_jobs": [{"id": "none"}],
    "hero_quest_jobs": [{"id": "none"}],
    "categories": [{"id": "none", "satisfies": []}],
    "packets": [{"id": "none"}],
    "template_objects": [{"id": "none"}],
    "parameters": [{"id": "none"}],
    "modifiers": [{"id": "none"}],
    "macros": [],
    "productions": [{"id": "none"}],
    "object_constructions": [{"id": "none", "macro": "none"}],
    "collections": [{"id": "none"}],
    "equipments": [{"id": "none", "property": "gold"}],
    "user_actions": [{"id": "none", "type": "macro", "target": "none"}],
    "show_requirement_fallbacks": [{}],
    "show_reward_fallbacks": [{}]
})";

// Compares by content, so two values decoded separately from the same JSON match; a failure prints
// the expected JSON.
MATCHER_P(HasContent, expected, "is " + json::encode(expected)) {
    return deepEquals(arg, expected);
}

/// Adds the fields of a JSON record that are missing.
Value withDefaults(const Value& record, std::string_view defaults) {
    // Changes the given record itself, since a `Value` is a handle and its constness does not
    // guard the fields. Only the top level is filled in: a table that is present but empty stays
    // empty.
    for (const auto [key, value] : json::decode(defaults).fields()) {
        if (!record.has(key))
            record.set(key, value);
    }
    return record;
}

/// The controllers' descriptors read these as they are made.
Value withPredefinedMacros(const Value& tables) {
    // `orElse` may give a list that does not belong to the tables yet, hence the `set` after the
    // loop.
    const Value macros = tables["macros"].orElse(Value::list());
    for (const char* id : {"release_animal", "claim_donation", "prevent_escape", "allow_escape"})
        macros.push(Value::record({{"id", id}, {"members", Value::list({Value::list()})}, {"actions", Value::list()}}));
    tables.set("macros", macros);
    return tables;
}

} // namespace

testing::Matcher<const Value&> IsJson(std::string_view expected) {
    return HasContent(json::decode(expected));
}

void ScriptTest::startScripts(std::string_view tables, std::string_view properties) {
    const Value content = withPredefinedMacros(withDefaults(parse(tables), kLeastTables));
    // The minimal `object_constructions` entry names the macro "none", so that macro has to exist.
    content["macros"].push(parse(R"({"id": "none", "members": ["none"], "actions": []})"));
    content["macros"].push(parse(R"({"id": "exchange_collection", "members": [[]], "actions": []})"));
    for (const char* id : {"hero_work", "hero_work_quest", "producing", "trader_working"})
        content["macros"].push(Value::record({{"id", id}, {"members", parse("[[]]")}, {"actions", Value::list()}}));
    G::cnt->setTables(content);
    G::playerState = Value::record({{"properties", parse(properties)}});
    if (!G::camera) {
        G::camera = make<world::Camera>();
        G::initNeeded(G::Screens::Left);
        // There is no server: what the managers send at their start goes nowhere.
        G::c2s->disableSending();
        // The game starts only once the server has said who the player is.
        G::identityMgr->setUser(Value::record({{"id", "player"}}));
    }
    G::behaviours->init();
    // The game starts only once the server has told the player's identity.
    if (!G::identity)
        G::identityMgr->setUser(Value::record({{"id", "player"}}));
    // Comes last, when tables, player state, behaviours and identity are all there.
    G::prepareManagers();
}

Ref<world::WorldObject> ScriptTest::makeObject(std::string_view record) {
    const Value data = withDefaults(parse(record), R"({"properties": {}, "controllers": [], "macros": []})");
    // A test that has to refer to the object can give its own `uid`; otherwise a free one is
    // drawn.
    if (!data.has("uid"))
        data.set("uid", script::UId::newFree().getRaw());
    return world::WorldObject::createWorldObject(data);
}

Ref<script::Stack> ScriptTest::run(std::string_view records, const Ref<world::WorldObject>& member) {
    // Without a member the script still gets a list of one target, which is null, not an empty
    // list.
    const auto target = member ? make<script::TargetObject>(*member) : nullptr;
    return script::ReusableContext::of(parse(records))->executeTargets({target});
}

} // namespace zanderly
