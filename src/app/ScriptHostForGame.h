#pragma once

#include "script/language/ScriptHost.h"

namespace zanderly::app {

/// The interpreter's way into the game: the registry's script services and world, the drops, the content, the locks,
/// prices and the texts that float over the world, as they stand at each call, since a reload replaces some of them.
class ScriptHostForGame final : public script::ScriptHost {
public:
    script::BehaviourManager& behaviours() override;
    script::MacroManager& macros() override;
    script::Uris& uris() override;
    script::Properties& properties() override;

    void drop(Point position, const Value& rewards) override;
    Ref<world::WorldObject> firstWithCategories(const Value& categories) override;
    Ref<world::Tile> tile(std::int32_t column, std::int32_t row) override;
    Value parameter(const Value& id) override;
    Ref<script::Sequence> modifiersActions(const std::vector<Ref<script::ITarget>>& members,
                                           const Value& macroId) override;

    bool isUnlocked(const Value& lock, const Ref<world::WorldObject>& object) override;
    std::string lockText(const Value& lock, std::string_view textTemplate) override;
    Ref<script::Price> price(const Value& cost) override;
    void floatText(std::string_view text, std::optional<Point> position) override;
    void floatCost(std::string_view text, Point position) override;
};

} // namespace zanderly::app
