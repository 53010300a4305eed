#pragma once

#include "base/Value.h"

#include <functional>

namespace zanderly::world {
class IInteractable;
class WorldObject;
} // namespace zanderly::world

namespace zanderly::script {

/// One condition that gates a player action: it is updated, tested, and either falls back or is committed.
class RequirementDescription : public virtual Object {
public:
    static constexpr std::string_view CATEGORIES_REQUIREMENT = "categories";
    static constexpr std::string_view DROP_REQUIREMENT = "drop";
    static constexpr std::string_view MULTI_REQUIREMENT = "multi";
    static constexpr std::string_view RESOURCE_REQUIREMENT = "resource";
    static constexpr std::string_view POSITIONING_REQUIREMENT = "positioning";
    static constexpr std::string_view PRODUCTION_QUEUE_REQUIREMENT = "production_queue";
    static constexpr std::string_view CUSTOM_SATISFIES_REQUIREMENT = "custom_satisfies";
    static constexpr std::string_view EQUIPMENT_SLOT_REQUIREMENT = "requirement_slot";
    static constexpr std::string_view COST_REQUIREMENT = "cost_requirement";
    static constexpr std::string_view HERO_REQUIREMENT = "hero_requirement";
    static constexpr std::string_view NO_CHILDREN_REQUIREMENT = "no_children_requirement";

    using TextUpdater = std::function<void(const std::string&)>;

    /// Empty for a requirement that gets no button of its own.
    const std::string& getIconPath() const { return _iconPath; }
    /// The updater gets the progress text at every update, beginning with one now. An empty one detaches.
    void setIconTextUpdater(TextUpdater updater);
    virtual std::string getProgressText() const;

    /// Brings it up to date for the action's target. An override calls this one last.
    virtual void update(const Ref<world::WorldObject>& object = nullptr);
    virtual bool isFullfilled() const { return false; }
    /// Reacts to being unmet. True means that the player has been told; false leads to the missing-requirements popup.
    virtual bool fallback(const Ref<world::IInteractable>& interactable);
    /// Applies it, as by charging. The source is for analytics. Throws `std::invalid_argument` if it is unmet.
    virtual void commit(std::string_view source);
    /// Appends what floats over the target when the action starts.
    virtual void addFloatingTexts(std::vector<std::string>& texts) const;

    /// The resource, category or hero that it is about, if any.
    virtual std::string getId() const { return {}; }
    virtual std::string_view getType() const = 0;
    virtual std::int32_t getRequired() const { return 1; }

protected:
    explicit RequirementDescription(std::string iconPath = {}) : _iconPath(std::move(iconPath)) {}

private:
    std::string _iconPath;
    TextUpdater _iconTextUpdater;
};

using Requirements = std::vector<Ref<RequirementDescription>>;

/// A requirement that counts what is available against what is required.
class MultiRequirementDescription : public RequirementDescription {
public:
    explicit MultiRequirementDescription(std::string iconPath, std::int32_t required = 0, std::int32_t available = 0)
        : RequirementDescription(std::move(iconPath)), _available(available), _required(required) {}

    std::int32_t getAvailable() const { return _available; }
    std::int32_t getRequired() const override { return _required; }
    void setRequired(std::int32_t required) { _required = required; }

    std::string_view getType() const override { return MULTI_REQUIREMENT; }
    /// As in 3/5.
    std::string getProgressText() const override;
    bool isFullfilled() const override { return _available >= _required; }

protected:
    void setAvailable(std::int32_t available) { _available = available; }

private:
    std::int32_t _available;
    std::int32_t _required;
};

} // namespace zanderly::script
