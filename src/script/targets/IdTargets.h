#pragma once

#include "script/targets/ITarget.h"

namespace zanderly::script {

/// A target that is no more than an id. It has no actions, and only serves as the source of notifications.
class BaseIdTarget : public ITarget {
public:
    explicit BaseIdTarget(std::string_view id) : _id(id) {}

    Value instance() const override { return _id; }

protected:
    /// Whether the filter begins with that tag and this id.
    bool isNamedBy(const Value& filter, std::string_view tag = "id") const;

    Value _id;
};

/// A visited player. Matches [] and ["id", id].
class TargetFriend final : public BaseIdTarget {
public:
    static constexpr std::string_view TYPE = "friend";

    using BaseIdTarget::BaseIdTarget;
    bool verify(const Value& filter) override;
    std::string_view type() const override { return TYPE; }
};

/// An expansion of the map. Matches only ["id", id].
class TargetExpansion final : public BaseIdTarget {
public:
    static constexpr std::string_view TYPE = "expansions";

    using BaseIdTarget::BaseIdTarget;
    bool verify(const Value& filter) override;
    std::string_view type() const override { return TYPE; }
};

/// A row of "hero_jobs" or "hero_quest_jobs". Matches [], ["id", id] and ["hero_id", the row's hero].
class TargetHeroJob final : public BaseIdTarget {
public:
    static constexpr std::string_view TYPE = "hero_job";

    TargetHeroJob(std::string_view table, std::string_view id) : BaseIdTarget(id), _table(table) {}
    bool verify(const Value& filter) override;
    std::string_view type() const override { return TYPE; }

private:
    std::string _table;
};

/// An id of some kind, such as a started quest. Matches [kind] and [kind, id].
class TargetId final : public BaseIdTarget {
public:
    static constexpr std::string_view TYPE = "id";

    TargetId(std::string_view kind, std::string_view id) : BaseIdTarget(id), _kind(kind) {}
    bool verify(const Value& filter) override;
    std::string_view type() const override { return TYPE; }

private:
    std::string _kind;
};

/// An upgrade of the warehouse. Matches [] and ["id", id].
class TargetWarehouseUpgrade final : public BaseIdTarget {
public:
    static constexpr std::string_view TYPE = "warehouse_upgrades";

    using BaseIdTarget::BaseIdTarget;
    bool verify(const Value& filter) override;
    std::string_view type() const override { return TYPE; }
};

/// An article about an animal. Matches [], ["id", id] and ["animal", an animal that lists it].
class TargetAnimalArticle final : public BaseIdTarget {
public:
    static constexpr std::string_view TYPE = "animal_article";

    using BaseIdTarget::BaseIdTarget;
    bool verify(const Value& filter) override;
    std::string_view type() const override { return TYPE; }
};

} // namespace zanderly::script
