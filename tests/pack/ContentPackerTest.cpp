/*
 * Packs a small base document together with one theme document per case and checks the packed
 * result, or the fault that packing reports. Both documents are YAML written in place, so a case
 * shows its whole input. Results are read back through decoders: tables from the package's AMF
 * entry, villages from the server's JSON, while texts are compared as raw lines. Each call packs
 * base and theme anew, so no case depends on another.
 */
#include "sandbox/pack/content/ContentPacker.h"

#include "base/Amf3.h"
#include "base/Json.h"
#include "sandbox/pack/content/ContentSources.h"

#include <gmock/gmock.h>

namespace zanderly::pack {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr const char* kBase = R"(languages: [{id: en_us}, {id: de_de}]
texts: {7: [Yes, Ja]}
tables:
  template_objects:
    - id: oak
      positioning: {_type_: positioning_tile}
      controllers: [{_type_: controller_state, state: young, kept: true}]
villages: {all: {properties: {gold: 5}}}
references:
  shop.name: text
  shop.cost.*.0: properties or template_objects
  "**.assets.*.id": clip
)";

// The theme is the second source, so a clash is reported at the theme's line and points back to
// base.yaml. Oak is the one clip handed to the packer, which is why an asset called elm is
// refused.
PackedContent packWith(const std::string& theme) {
    const ContentSources sources({Node::parse(kBase, "base.yaml"), Node::parse(theme, "theme.yaml")});
    return packContent(sources, {{"clip", {"oak"}}});
}

Value tablesOf(const PackedContent& packed) {
    return amf3::decode(packed.package.at("content/sample.amf"));
}

Value villageOf(const PackedContent& packed, const std::string& name) {
    return json::decode(asText(packed.server.at("villages/" + name + ".json")));
}

TEST(ContentPacker, JoinsRowsOfSeveralFiles) {
    // Birch is like oak, and its second controller is the one that extend adds to oak: the copy
    // has to see the extended row, although the extend section stands after birch.
    const PackedContent packed = packWith(R"(
required: [avatars, template_objects]
tables: {template_objects: [{id: birch, _like_: oak, size: 2, code: "12"}]}
extend: {template_objects: {oak: {assets: [{id: oak}], controllers: [{_type_: controller_popup}]}}})");
    const Value templates = tablesOf(packed)["template_objects"];
    ASSERT_EQ(templates.size(), 2U);
    EXPECT_EQ(templates[1]["id"], "birch");
    // A bare 2 stays a number, and a quoted "12" stays a string.
    EXPECT_EQ(templates[1]["size"], 2);
    EXPECT_EQ(templates[1]["code"], "12");
    EXPECT_EQ(templates[1]["controllers"][1]["_type_"], "controller_popup");
    // A required table that neither document fills is still packed, with one entry.
    EXPECT_EQ(tablesOf(packed)["avatars"].size(), 1U);
    EXPECT_NE(packed.package.at("content/content.config"), packWith("").package.at("content/content.config"));
}

TEST(ContentPacker, NumbersTextsAndWritesEachLanguage) {
    // Text 7 repeats the base's wordings exactly, which is allowed; different wordings for the
    // same number are a fault.
    const PackedContent packed = packWith(R"(
texts: {7: [Yes, Ja], 3: ["a\nb", c]}
tables: {shop: [{id: a, name: !text [Oak, Eiche]}, {id: b, name: !text [Oak, Eiche]}]})");
    // Both rows word their name alike and share one text, so the second row gets 5000 too and the
    // books below hold a single line for it.
    EXPECT_EQ(tablesOf(packed)["shop"][1]["name"], 5000);
    // Lines stand in order of number, so 3 precedes 7 although the theme lists it later. The line
    // break in text 3 is written as a backslash and an n, since a real one would split the entry.
    EXPECT_EQ(asText(packed.package.at("lang/Lockit_EN_US.lockit")), "3#+#a\\nb\n7#+#Yes\n5000#+#Oak\n");
    EXPECT_EQ(asText(packed.package.at("lang/Lockit_DE_DE.lockit")), "3#+#c\n7#+#Ja\n5000#+#Eiche\n");
}

TEST(ContentPacker, PlacesObjectsInTheNamedVillages) {
    // One key names two villages, and the second of them is read back below. The lone object is
    // index 0, the grid of 3 by 2 fills 1 to 6 and the point is 7, which makes 8 objects.
    const PackedContent packed = packWith(R"(
villages:
  grown, crowded:
    objects:
      - {_from_: oak, uid: 7, _at_: [1, 2], controllers: [{_type_: controller_state, state: old}]}
      - {_from_: oak, _at_: [10, 20], _grid_: [3, 2, 2, 5]}
      - {_from_: oak, _at_: [0, 1], positioning: {_type_: positioning_point}})");
    // A village without a section of its own still receives what stands under all.
    EXPECT_EQ(json::encode(villageOf(packed, "starter")), R"({"properties":{"gold":5}})");
    const Value objects = villageOf(packed, "crowded")["objects"];
    ASSERT_EQ(objects.size(), 8U);
    EXPECT_EQ(json::encode(objects[0]["uid"]), R"({"id":7,"source":"server","origin":null,"type":"object"})");
    // Controllers are merged by their _type_: the object's state replaces young, while kept comes
    // through from the template.
    EXPECT_EQ(json::encode(objects[0]["controllers"]), R"([{"_type_":"controller_state","state":"old","kept":true}])");
    // The grid's last cell is two steps of 2 and one step of 5 away from [10, 20]: 10 + 2 * 2 = 14
    // and 20 + 1 * 5 = 25.
    EXPECT_EQ(json::encode(objects[6]["positioning"]), R"({"_type_":"positioning_tile","col":14,"row":25})");
    // The first object brings its own uid of 7. The sixth one without a uid has 1005, which fits a
    // count from 1000.
    EXPECT_EQ(objects[6]["uid"]["id"], 1005);
    EXPECT_TRUE(objects[6]["macros"].isList());
    // With positioning_point, _at_ becomes coordinates instead of a col and a row.
    EXPECT_EQ(objects[7]["positioning"]["y"], 78.75);
}

TEST(ContentPacker, TakesTheControlsThatTheScreensName) {
    // By name, by a row's id, by a prefix and a row's id, and by a prefix alone; and a hint's other anchors.
    EXPECT_NO_THROW(packWith(R"(tables:
  properties: [{id: wheat}]
  expansions: [{id: "7"}]
  tutorial_steps:
    - {id: accept, type: [honey_perform], target: [accept]}
    - {id: sell, type: [hud_perform], target: wheat}
    - {id: vote, type: [popup_perform], target: [[surveyPopup, mapPopup], [vote_yes, plot_7]]}
    - {id: amount, type: [popup_input], target: [sellPropertyPopup, amount, [not_smaller, 2]]}
    - {id: open, type: [popup_open], target: [questDetailPopup, questlinePopup]}
  tutorial_hints:
    - {id: tap, type: tap, position: [close, 0, 0]}
    - {id: cloud, type: hint, position: [center, 0, 420]}
    - {id: hand, type: tap, position: [target, 0, 40]}
    - {id: corner, type: tap, position: [-20, 20]}
)"));
}

TEST(ContentPacker, RefusesFaultsWithFileAndLine) {
    // Each pair is a one-line theme and the message it must give. "Well, well, Na" is three
    // wordings, because YAML splits at the comma. Parameters must match across languages and rise
    // strictly within a wording, so even a repeated %p{0} is refused. In the cost list oak passes
    // as a template object, and only wood is in neither table. The last pair expects no wording,
    // just the file and line of the syntax error.
    const std::pair<const char*, const char*> cases[] = {
        {"tables: {shop: [{name: 8}]}", "'8' is not found in text"},
        {"tables: {shop: [{cost: [[oak, 1], [wood, 2]]}]}", "'wood' is not found in properties or template_objects"},
        {"villages: {grown: {objects: [{_from_: oak, assets: [{id: elm}]}]}}", "'elm' is not found in clip"},
        {"villages: {grown: {objects: [{_from_: elm}]}}", "'elm' is no row of template_objects"},
        {"villages: {grown: {properties: {gold: 6}}}", "'gold' has another value at base.yaml:8"},
        {"villages: {tiny: {}}", "'tiny' is no village"},
        {"tables: {template_objects: [{id: oak}]}", "template_objects already has a row 'oak' at base.yaml:5"},
        {"extend: {shop: {elm: {}}}", "'elm' is no row of shop"},
        {"texts: {7: [No, Nein]}", "text 7 is already worded at base.yaml:2"},
        {"texts: {8: [Well, well, Na]}", "a text is a list of 2 wordings"},
        {"texts: {8: ['%p{0}', none]}", "the wordings differ in their parameters"},
        {"texts: {8: ['%p{0} of %p{1}', '%p{0} von %p{2}']}", "the wordings differ in their parameters"},
        {"texts: {8: ['%p{0} for %p{1} days', '%p{1} Tage lang %p{0}']}",
         "a wording's parameters stand in the order of their numbers"},
        {"texts: {8: ['%p{1} and %p{0}', '%P{1} und %p{0}']}",
         "a wording's parameters stand in the order of their numbers"},
        {"tables: {shop: [{name: !text ['%p{0}, %p{0}', '%p{0}, %p{0}']}]}",
         "a wording's parameters stand in the order of their numbers"},
        {"tables: {tutorial_steps: [{id: tap, type: [hud_perform], target: shoop}]}",
         "'shoop' is no control's id (tutorial_steps.target)"},
        {"tables: {tutorial_steps: [{id: tap, type: [popup_perform], target: [sellPropertyPopup, [sell, sel]]}]}",
         "'sel' is no control's id (tutorial_steps.target)"},
        {"tables: {tutorial_steps: [{id: drag, type: [honey_perform], target: [productions, bake]}]}",
         "'bake' is no control's id (tutorial_steps.target)"},
        {"tables: {tutorial_hints: [{id: hand, type: tap, position: [plot_7, 0, 0]}]}",
         "'plot_7' is no control's id (tutorial_hints.position)"},
        {"tables: {hud_elements: [{id: blend}, {id: books}, {id: shop}]}",
         "hud_elements has no row for the HUD's element 'actions', 'collections', 'friend_avatar', 'gift', 'home', "
         "'quests', 'resources', 'settings', 'warehouse'"},
        {"tabels: {}", "'tabels' is no section"},
        {"tables: ]", ""},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { packWith(std::string("# A theme\n") + fault.first); },
                    ThrowsMessage<ContentProblem>(HasSubstr(std::string("theme.yaml:2: ") + fault.second)));
    }
}

} // namespace
} // namespace zanderly::pack
