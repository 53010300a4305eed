/*
 * Offers the exchange of a collection: the created initializer requires one of each listed element
 * and then runs a fixed macro. The descriptor parses that same macro when it is built, and takes
 * both the action time and the "interval" argument from the row's exchange time.
 */
#include "interaction/initializers/CollectionInitializerDescriptor.h"

#include "interaction/requirements/ResourceRequirement.h"
#include "script/initializers/Initializer.h"
#include "script/targets/TargetObject.h"
#include "shell/T.h"
#include "world/objects/WorldObject.h"

namespace zanderly::interaction {

namespace {

constexpr std::string_view kMacro = "exchange_collection";

class CollectionInitializer final : public script::Initializer {
public:
    using Initializer::Initializer;

    bool perform(const Ref<world::IInteractable>& interactable) override {
        if (!Initializer::perform(interactable))
            return false;
        runMacro(kMacro);
        // True tells the caller that the macro was started; a failed base check has already
        // answered false.
        return true;
    }
};

} // namespace

CollectionInitializerDescriptor::CollectionInitializerDescriptor(const Value& row)
    : InitializerDescriptor(T::COLLECTIONS, row["id"]) {
    setData(row).parseMacro(kMacro);
    setTooltipDetails(
        Value::record({{"name_text_id", row["name_text_id"]}, {"tooltip_text_id", row["tooltip_text_id"]}}));
}

Ref<script::Initializer> CollectionInitializerDescriptor::create(script::ITarget& target) {
    script::Requirements requirements;
    // An element listed twice makes two separate requirements of 1, not one requirement of 2.
    for (const Value element : getData()["elements"].items())
        requirements.push_back(make<ResourceRequirement>(element.toText(), 1));
    return make<CollectionInitializer>(target.worldObject(), *this, std::move(requirements));
}

std::uint32_t CollectionInitializerDescriptor::getActionTime() const {
    return getData()["exchange_time"].toUint32();
}

Value CollectionInitializerDescriptor::getArgs(const Ref<script::ITarget>&) const {
    // Reads the same field as getActionTime, so the two agree: an exchange time of 60 gives
    // [["interval", 60]].
    return Value::list({Value::list({"interval", getData()["exchange_time"]})});
}

} // namespace zanderly::interaction
