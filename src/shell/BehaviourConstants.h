/*
 * Spells the answers of script steps and the words of scripts once, as compile-time constants, and
 * holds no logic. The answers are ints; the words are views of string literals, which last as long
 * as the program, so a view may be kept without copying its text. Renaming a constant touches only
 * the code that uses it, while changing its text changes what is matched or sent. As all the words
 * share one type, the compiler does not notice an action name passed where a controller kind
 * belongs.
 */
#pragma once

#include <string_view>

/// The vocabulary of scripts: a contract with the content and the server.
namespace zanderly::shell::BehaviourConstants {

// What a step of a script answers.
inline constexpr int COMPLETED = 0;
// The answers from here on have one bit each, so several fit in one int: PAUSED | FAILED is 10,
// and 10 & PAUSED gives 2. COMPLETED is 0 and has no bit, so it can only be recognised by
// comparing the whole value. Read as a bool, an answer is false for COMPLETED and true for OK and
// FAILED alike. A further answer would need the next free bit, 16, to stay distinguishable in a
// mask.
inline constexpr int OK = 1;
inline constexpr int PAUSED = 2;
inline constexpr int SKIPPED = 4;
inline constexpr int FAILED = 8;

// Action types.
inline constexpr std::string_view ACTION = "action";
inline constexpr std::string_view CLIENT = "client";
inline constexpr std::string_view OBTAIN = "obtain";
inline constexpr std::string_view SATISFIES = "satisfies";

// Behaviour kinds and slots.
inline constexpr std::string_view PROPERTIES = "properties";
inline constexpr std::string_view CONTROLLERS = "controllers";
inline constexpr std::string_view MACROS = "macros";
inline constexpr std::string_view POSITIONING = "positioning";
// This and the next word begin with the whole of POSITIONING, so a test for that beginning would
// take all three for the same. They have to be compared in full.
inline constexpr std::string_view POSITIONING_TILE = "positioning_tile";
inline constexpr std::string_view POSITIONING_POINT = "positioning_point";
inline constexpr std::string_view ASSETS = "assets";
inline constexpr std::string_view MISCELLANEOUS = "miscellaneous";
inline constexpr std::string_view DIALOG = "dialog";
inline constexpr std::string_view SPAWN = "spawn";
inline constexpr std::string_view STATISTICS = "statistics";
inline constexpr std::string_view GAME = "game";
inline constexpr std::string_view STACK = "stack";

// Controller kinds.
inline constexpr std::string_view CONTROLLER_STATE = "controller_state";
// The kinds share the 11 characters of "controller_", and some also begin with another kind:
// "controller_animal" starts "controller_animal_moods", "controller_hero" starts
// "controller_hero_hut", and "controller_collect" starts "controller_collection". Only a
// comparison of the whole text tells them apart.
inline constexpr std::string_view CONTROLLER_ANIMAL = "controller_animal";
inline constexpr std::string_view CONTROLLER_ANTAGONIST = "controller_antagonist";
inline constexpr std::string_view CONTROLLER_BOUT = "controller_bout";
inline constexpr std::string_view CONTROLLER_BUILDING = "controller_building";
inline constexpr std::string_view CONTROLLER_COLLECT = "controller_collect";
inline constexpr std::string_view CONTROLLER_HERO = "controller_hero";
inline constexpr std::string_view CONTROLLER_OWNERSHIP = "controller_ownership";
inline constexpr std::string_view CONTROLLER_POPUP = "controller_popup";
inline constexpr std::string_view CONTROLLER_PRODUCTION = "controller_production";
inline constexpr std::string_view CONTROLLER_TIMEOUT = "controller_timeout";
inline constexpr std::string_view CONTROLLER_EQUIPMENT = "controller_equipment";
inline constexpr std::string_view CONTROLLER_HERO_HUT = "controller_hero_hut";
inline constexpr std::string_view CONTROLLER_STASH = "controller_stash";
inline constexpr std::string_view CONTROLLER_SUPPLY_CENTER = "controller_supply_center";
inline constexpr std::string_view CONTROLLER_SUPPLY_TRADER = "controller_supply_trader";
inline constexpr std::string_view CONTROLLER_UPGRADE = "controller_upgrade";
inline constexpr std::string_view CONTROLLER_WAREHOUSE = "controller_warehouse";
inline constexpr std::string_view CONTROLLER_QUEST_GIVER = "controller_quest_giver";
inline constexpr std::string_view CONTROLLER_GROUND_PATCH = "controller_ground_patch";
inline constexpr std::string_view CONTROLLER_COLLECTION = "controller_collection";
inline constexpr std::string_view CONTROLLER_ANIMAL_MOODS = "controller_animal_moods";

// The properties of an object with something to collect, in which the reward, its origin and the macro that follows
// are kept.
inline constexpr std::string_view COLLECT_RESOURCES = "collect_resources";
inline constexpr std::string_view COLLECT_SOURCE = "collect_source";
// The macro takes two keys, its id here and its arguments in the next. The four keys of this group
// are separate texts, so writing or deleting one leaves the others as they were.
inline constexpr std::string_view COLLECT_MACRO_ID = "collect_macro_id";
inline constexpr std::string_view COLLECT_MACRO_ARGS = "collect_macro_args";

// Action names.
inline constexpr std::string_view PROPERTY = "property";
// The action name just above is the singular "property", whereas the slot PROPERTIES is
// "properties". Neither contains the other, so mixing them up simply never matches.
inline constexpr std::string_view CREATE_CONTROLLER = "create_controller";
inline constexpr std::string_view DROP_CONTROLLER = "drop_controller";
inline constexpr std::string_view ADD_RESOURCES = "add_resources";
// Begins like the controller kinds without being one of them, so the beginning "controller_" does
// not prove that a word names a kind.
inline constexpr std::string_view CONTROLLER_TYPE = "controller_type";
inline constexpr std::string_view HAS_CONTROLLER = "has_controller";
inline constexpr std::string_view BUSY = "busy";
inline constexpr std::string_view FREE = "free";
// Also the beginning of "drop_controller", "drop_asset" and "drop_macro", which are words of their
// own.
inline constexpr std::string_view DROP = "drop";
inline constexpr std::string_view SUSPEND = "suspend";
inline constexpr std::string_view SELL = "sell";
inline constexpr std::string_view CLONE_TEMPLATE = "clone_template";
inline constexpr std::string_view DESTROY = "destroy";
inline constexpr std::string_view VISUAL_DRAW = "visual_draw";
inline constexpr std::string_view IDENTITY = "identity";
inline constexpr std::string_view PLACE_ON_MAP = "place_on_map";
inline constexpr std::string_view REMOVE_FROM_MAP = "remove_from_map";
inline constexpr std::string_view MOVE = "move";
inline constexpr std::string_view MOVE_TO = "move_to";
inline constexpr std::string_view CHANGE_MASK = "change_mask";
inline constexpr std::string_view ANCHOR_TILE = "anchor_tile";
inline constexpr std::string_view ANCHOR_POINT = "anchor_point";
// PLAY_ANIMATION_LOOPS is this text with an ending. Code that picks an action by its beginning
// would have to try the longer one first; comparing in full needs no such order.
inline constexpr std::string_view PLAY_ANIMATION = "play_animation";
inline constexpr std::string_view SELECT_ASSET = "select_asset";
inline constexpr std::string_view SET_VISIBLE = "set_visible";
inline constexpr std::string_view SET_ALPHA = "set_alpha";
inline constexpr std::string_view DROP_ASSET = "drop_asset";
inline constexpr std::string_view POP_ASSET = "pop_asset";
inline constexpr std::string_view PUSH_ASSET = "push_asset";
inline constexpr std::string_view PLAY_ANIMATION_LOOPS = "play_animation_loops";
inline constexpr std::string_view FADE_OUT = "fade_out";
inline constexpr std::string_view FADE_IN = "fade_in";
inline constexpr std::string_view ASSET = "asset";
inline constexpr std::string_view ANIMATION_DATA = "animation_data";
inline constexpr std::string_view ANIMATION_NAME = "animation_name";
inline constexpr std::string_view ASSET_NAME = "asset_name";
inline constexpr std::string_view UPDATE_STATISTICS = "update_statistics";
inline constexpr std::string_view CURRENT_TIME = "current_time";
inline constexpr std::string_view MULTIPLY_RESOURCES = "multiply_resources";
inline constexpr std::string_view INCREASE_REWARDS_CHANCE = "increase_rewards_chance";
inline constexpr std::string_view DRAW_REWARDS = "draw_rewards";
inline constexpr std::string_view CONDITIONAL_DROP = "conditional_drop";
// Three words here speak of drawing, "visual_draw", "draw_rewards" and "draw", and none stands for
// another.
inline constexpr std::string_view DRAW = "draw";
inline constexpr std::string_view ADD_TRUST = "add_trust";
inline constexpr std::string_view UPDATE_TRUST = "update_trust";
inline constexpr std::string_view UPDATE_DONATION = "update_donation";
inline constexpr std::string_view QUEUE_TRUST_UPDATE = "queue_trust_update";
inline constexpr std::string_view QUEUE_DONATION_UPDATE = "queue_donation_update";
inline constexpr std::string_view CLAIM_DONATION = "claim_donation";
inline constexpr std::string_view BADGE_REWARDS = "badge_rewards";
inline constexpr std::string_view DISCOVER = "discover";
inline constexpr std::string_view ESCAPE = "escape";
inline constexpr std::string_view ANIMAL_ID = "animal_id";
inline constexpr std::string_view DONATION_MODIFIER = "donation_modifier";
inline constexpr std::string_view RELEASE_REWARDS = "release_rewards";
inline constexpr std::string_view SHELTER_CATEGORY = "shelter_category";
inline constexpr std::string_view ENTER_CONDITION = "enter_condition";
inline constexpr std::string_view LEAVE_CONDITION = "leave_condition";
inline constexpr std::string_view TIMEOUT_CONDITION = "timeout_condition";
inline constexpr std::string_view UPDATE_MOODS = "update_moods";
inline constexpr std::string_view UNLOCK_MOOD = "unlock_mood";
inline constexpr std::string_view MOOD_STATE = "mood_state";
// The one text here in capitals. Views compare by character code, so "ko" does not equal it, and
// lowering the case of incoming words would lose the match.
inline constexpr std::string_view KO = "KO";
inline constexpr std::string_view UPDATE_HEALTH = "update_health";
inline constexpr std::string_view CONFRONT = "confront";
inline constexpr std::string_view BUILDING_STEP = "building_step";
// Starts both the "collect_" properties above and the "collection_" words below, so a search for
// this text inside another finds all of those as well.
inline constexpr std::string_view COLLECT = "collect";
inline constexpr std::string_view COLLECTION_ID = "collection_id";
inline constexpr std::string_view COLLECTION_IMG = "collection_img";
inline constexpr std::string_view COLLECTION_REWARDS = "collection_rewards";
inline constexpr std::string_view EXPAND_EQUIPMENT = "expand_equipment";
inline constexpr std::string_view ADD_EQUIPMENT = "add_equipment";
inline constexpr std::string_view REMOVE_EQUIPMENT = "remove_equipment";
inline constexpr std::string_view USE_EQUIPMENT = "use_equipment";
inline constexpr std::string_view UPDATE_EQUIPMENT = "update_equipment";
inline constexpr std::string_view SET_PATCH_VISIBILITY = "set_patch_visibility";
inline constexpr std::string_view BANTER = "banter";
inline constexpr std::string_view BANTER_RESOURCE = "banter_resource";
inline constexpr std::string_view BANTER_ACCEPT = "banter_accept";
inline constexpr std::string_view BANTER_CANCEL = "banter_cancel";
inline constexpr std::string_view BANTER_COOLDOWN = "banter_cooldown";
inline constexpr std::string_view WALK_TO = "walk_to";
inline constexpr std::string_view WALK_TO_POINT = "walk_to_point";
inline constexpr std::string_view HERO_JOB_FINISH = "hero_job_finish";
inline constexpr std::string_view HERO_QUEST_JOB_FINISH = "hero_quest_job_finish";
inline constexpr std::string_view MULTIPLIER = "multiplier";
inline constexpr std::string_view OCCUPANT = "occupant";
inline constexpr std::string_view OWNER = "owner";
inline constexpr std::string_view START_PRODUCTION = "start_production";
inline constexpr std::string_view COMPLETE_PRODUCTION = "complete_production";
inline constexpr std::string_view EXPAND_QUEUE = "expand_queue";
inline constexpr std::string_view PRODUCTION_TYPE = "production_type";
inline constexpr std::string_view START_QUESTLINE = "start_questline";
inline constexpr std::string_view STASH = "stash";
inline constexpr std::string_view PLACE_FROM_STASH = "place_from_stash";
inline constexpr std::string_view UPDATE = "update";
inline constexpr std::string_view REDRAW_ITEMS = "redraw_items";
inline constexpr std::string_view BUY_ITEM = "buy_item";
inline constexpr std::string_view ADD_SLOT = "add_slot";
inline constexpr std::string_view HIRE_TRADER = "hire_trader";
inline constexpr std::string_view BUY_TRADER_ITEM = "buy_trader_item";
inline constexpr std::string_view HASTEN_TRADER = "hasten_trader";
// Occurs at the start of "timeout_event" and "timeout_condition" and at the end of
// "interrupt_timeout" and "controller_timeout". Finding it inside a word therefore says nothing
// about which of them it is.
inline constexpr std::string_view TIMEOUT = "timeout";
inline constexpr std::string_view INTERRUPT_TIMEOUT = "interrupt_timeout";
inline constexpr std::string_view TIMEOUT_EVENT = "timeout_event";
inline constexpr std::string_view START_UPGRADE = "start_upgrade";

// Expressions that the sequence handles itself.
inline constexpr std::string_view PUSH_MACRO = "push_macro";
// Neither type nor spelling sets these apart from the action names. A further word of this group
// takes effect only once the sequence handles it too; listing it here is not enough.
inline constexpr std::string_view QUEUE_MACRO = "queue_macro";
inline constexpr std::string_view WAIT = "wait";

// Initializer types.
inline constexpr std::string_view SCHEDULE_INITIALIZER = "schedule";
// In this group the constant ends in INITIALIZER but its text does not: PREDEFINED_INITIALIZER is
// "predefined". The keys INITIALIZER_TYPE and INITIALIZER_ID below do carry the word in their
// text.
inline constexpr std::string_view PREDEFINED_INITIALIZER = "predefined";
// Plural, unlike "equipment" in action names such as "add_equipment" and unlike the singular
// "building" next to it. The text cannot be derived from the name.
inline constexpr std::string_view EQUIPMENT_INITIALIZER = "equipments";
inline constexpr std::string_view BUILDING_INITIALIZER = "building";

// Schedules.
inline constexpr std::string_view INITIALIZER_TYPE = "initializer_type";
inline constexpr std::string_view INITIALIZER_ID = "initializer_id";
// Alone it is a different word from "hasten_boost" and from the action "hasten_trader".
inline constexpr std::string_view HASTEN = "hasten";
inline constexpr std::string_view HASTEN_BOOST = "hasten_boost";
inline constexpr std::string_view INTERRUPT = "interrupt";
inline constexpr std::string_view INTERVAL = "interval";
inline constexpr std::string_view TIME = "time";

// Operations on a property.
inline constexpr std::string_view OPERATOR = "operator";
inline constexpr std::string_view SET = "set";
// With PROPERTIES this spells the beginning of a path such as {"properties", "add", key}. An
// `UnheardPath` made with 2 fixed segments takes those two for granted and compares from the key
// on.
inline constexpr std::string_view ADD = "add";
inline constexpr std::string_view SUBTRACT = "subtract";
// `delete` is a C++ keyword, as are `operator`, `default`, `and`, `or` and `xor`, so such words
// need names in another case. DELETE is also a macro in the Windows headers; where that is
// defined, this name is replaced before the compiler sees it and the declaration fails.
inline constexpr std::string_view DELETE = "delete";
inline constexpr std::string_view EXISTS = "exists";
inline constexpr std::string_view NOT_EXISTS = "not_exists";

// Operators.
inline constexpr std::string_view OP_EQUALS = "equals";
inline constexpr std::string_view OP_DIFFERS = "differs";
inline constexpr std::string_view OP_GREATER = "greater";
inline constexpr std::string_view OP_SMALLER = "smaller";
// "At least" and "at most" have no words of their own here and are written as negations, this one
// and the next.
inline constexpr std::string_view OP_NOT_SMALLER = "not_smaller";
inline constexpr std::string_view OP_NOT_GREATER = "not_greater";
inline constexpr std::string_view OP_AND = "and";
inline constexpr std::string_view OP_OR = "or";
inline constexpr std::string_view OP_XOR = "xor";
// The text is the three letters "imp", one fewer than the name suggests; "impl" would not match.
inline constexpr std::string_view OP_IMPL = "imp";
// Arithmetic uses signs, whereas the operations on a property use words. ADD is "add" and this is
// "+", so the two cannot stand in for each other, and neither can SUBTRACT and OP_SUBSTRACT.
inline constexpr std::string_view OP_ADD = "+";
inline constexpr std::string_view OP_SUBSTRACT = "-";
inline constexpr std::string_view OP_MULTIPLY = "*";
inline constexpr std::string_view OP_DIVIDE = "/";
inline constexpr std::string_view OP_MODULO = "%";
inline constexpr std::string_view OP_MAX = "max";
inline constexpr std::string_view OP_MIN = "min";
inline constexpr std::string_view OP_APPEND_LEFT = "append_left";
inline constexpr std::string_view OP_APPEND_RIGHT = "append_right";
inline constexpr std::string_view OP_CONCAT = "concat";

// Other keys.
inline constexpr std::string_view INDEX = "index";
// Ordinary text as far as a comparison goes: it equals "any" and nothing else. A wider meaning has
// to come from the code that reads it, and the same holds for DEFAULT.
inline constexpr std::string_view ANY = "any";
inline constexpr std::string_view HERO = "hero";
inline constexpr std::string_view MOVING_FORBIDDEN = "moving_forbidden";
inline constexpr std::string_view INTERCEPT = "intercept";
inline constexpr std::string_view DEFAULT = "default";
inline constexpr std::string_view LOCK_DESTROY = "lock_destroy";
inline constexpr std::string_view CORNER = "corner";
inline constexpr std::string_view CENTER = "center";
// The four directions are listed clockwise, but the texts carry no such order: sorted they run
// down, left, right, up. Turning from one to the next needs a mapping of its own.
inline constexpr std::string_view UP = "up";
inline constexpr std::string_view RIGHT = "right";
inline constexpr std::string_view DOWN = "down";
inline constexpr std::string_view LEFT = "left";

// Known to the server, and not acted on here.
inline constexpr std::string_view INIT = "init";
inline constexpr std::string_view DROP_MACRO = "drop_macro";
inline constexpr std::string_view RANDOM_SET = "random_set";
inline constexpr std::string_view FRUIT_TREE_ANIMATION = "fruit_tree_animation";
// Resembles "expand_equipment" and "expand_queue", yet belongs to this group and not to the action
// names above.
inline constexpr std::string_view EXPAND_WAREHOUSE = "expand_warehouse";
inline constexpr std::string_view AWAIT_QUESTLINE = "await_questline";
inline constexpr std::string_view NEARBY_EMPTY_TILE = "nearby_empty_tile";
inline constexpr std::string_view NEARBY_EMPTY_POINT = "nearby_empty_point";
inline constexpr std::string_view ICON = "icon";
// Begins with the whole of INTERVAL, the schedule key, so a loose match on that key would pick
// this one up as well.
inline constexpr std::string_view INTERVAL_MODIFIER = "interval_modifier";

} // namespace zanderly::shell::BehaviourConstants
