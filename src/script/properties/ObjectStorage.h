#pragma once

#include "base/Text.h"
#include "script/properties/Storage.h"

namespace zanderly::script {

class ObjectStorage;

using ObjectStorages = text::Map<Ref<ObjectStorage>>;
/// The room left in each storage while a list of rewards is being tested.
using RunningLimits = std::unordered_map<Ref<Storage>, std::int64_t>;

/// The storages that one property, or one category of stashed objects, fills or enlarges.
class ObjectStorage final : public virtual Object {
public:
    /// Enters under the key what a list of rows of "property_categories" take and provide, if anything, and counts the
    /// current value in those storages of `G::property`.
    static void initRelations(std::string_view key, const Value& categories, ObjectStorages& storages,
                              std::int32_t value = 0);

    void addRelation(Storage& storage, Storage::Change type, std::string operation);
    void changeFrom(std::int32_t oldValue, std::int32_t newValue);

    /// Takes the amount off the running limit of every related storage, and answers whether it fitted.
    bool canStore(std::int32_t amount, RunningLimits& limits) const;
    bool takesStorage(std::string_view name) const;

private:
    struct Relation {
        Ref<Storage> storage;
        Storage::Change type;
        std::string operation;

        bool operator==(const Relation&) const = default;
    };

    std::vector<Relation> _relations;
};

} // namespace zanderly::script
