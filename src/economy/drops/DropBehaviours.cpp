/*
 * Decides what a reward pair stands for, supplies its picture and credits it to the player.
 * Properties are simply added to a total. World objects take two steps: prepare makes their
 * records and reports their uids in the drop data, and addToStorage later creates the objects from
 * those records and stashes them.
 */
#include "economy/drops/DropBehaviours.h"

#include "link/Content.h"
#include "script/language/ExecutionContext.h"
#include "script/language/Macro.h"
#include "script/properties/PlayerProperties.h"
#include "script/targets/TargetObject.h"
#include "shell/G.h"
#include "shell/T.h"
#include "views/drops/DropViewClip.h"
#include "views/drops/DropViewImage.h"
#include "world/objects/WorldObject.h"

namespace zanderly::economy {
namespace {

constexpr int kLargestPicture = 150;

// Goes through the script system: a one-action macro is built with the object as its only member,
// and is executed at once.
void stash(world::WorldObject& object, const Value& positioning) {
    const Value action = Value::record({
        {"type", "action"},
        {"name", "stash"},
        {"target", 0},
        {"args", Value::list({Value::list({"positioning", positioning})})},
    });
    const auto context = make<script::ExecutionContext>();
    context->pushMacro().setMembers({make<script::TargetObject>(object)}).parseExpressions(Value::list({action}));
    context->execute();
}

} // namespace

Ref<IDropBehaviour> makeDropBehaviour(const Value& pair) {
    const std::int32_t amount = pair[1].toInt32();
    // Templates are looked up first; any id without a template row is taken to be a property,
    // without a check that such a property exists.
    if (const Value row = G::cnt->getData(T::TEMPLATE, pair[0]); row.isRecord())
        return make<DropBehaviourStash>(row, amount);
    return make<DropBehaviourProperty>(pair[0].toText(), amount);
}

Ref<views::DropView> IDropBehaviour::build(views::DropView& view) const {
    return view.setMaxSize(kLargestPicture).addAmount(_amount).addGlow().create();
}

Ref<views::DropView> DropBehaviourProperty::getDropView() const {
    return build(*make<views::DropViewImage>(G::cnt->getData(T::PROPERTIES, getId())["img"].textOr()));
}

void DropBehaviourProperty::addToStorage() {
    G::property->add(getId(), getAmount());
}

std::string_view DropBehaviourProperty::getType() const {
    return T::PROPERTIES;
}

// The id is read for the base class, which is initialized before the members, so the row has not
// been moved from yet.
DropBehaviourStash::DropBehaviourStash(Value templateRow, std::int32_t amount)
    : IDropBehaviour(templateRow["id"].toText(), amount), _template(std::move(templateRow)) {}

Ref<views::DropView> DropBehaviourStash::getDropView() const {
    return build(*make<views::DropViewClip>(_template["assets"]));
}

void DropBehaviourStash::prepare(const Value& backendData) {
    // Pieces of the same template share one entry, so an existing list is extended and not
    // replaced.
    if (!backendData.has(getId()))
        backendData.set(getId(), Value::record({{"objects", Value::list()}}));
    for (std::int32_t count = 0; count < getAmount(); ++count) {
        const script::UId uid = script::UId::newFree();
        // Each object gets its own copy, so the uid and the cleared fields do not end up in the
        // template. An amount of 3 gives three records and three uids.
        const Value record = _template.clone();
        record.set("uid", uid.getRaw());
        record.set("positioning", nullptr);
        record.set("macros", Value::list());
        _objects.push_back(record);
        backendData[getId()]["objects"].push(Value::record({{"object_uid", uid.getRaw()}}));
    }
}

void DropBehaviourStash::addToStorage() {
    // The records are taken out first, so a second call stashes nothing, and neither does a call
    // without prepare. The position that was cleared in the record is passed to the stash action
    // from the template instead.
    for (const Value& record : std::exchange(_objects, {}))
        stash(*world::WorldObject::createWorldObject(record), _template["positioning"].clone());
}

std::string_view DropBehaviourStash::getType() const {
    return T::TEMPLATE;
}

} // namespace zanderly::economy
