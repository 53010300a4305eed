#pragma once

#include "quests/showme/ShowMeHandler.h"

namespace zanderly::quests {

/// A requirement to place something from the shop becomes a request for that shop item.
class ShopCache final : public ShowMeHandler {
public:
    ShopCache() : ShowMeHandler(-10, shell::ShowMeKind::REQUIREMENT) {}

private:
    bool handleShow(const shell::ShowMeEvent& event) override;
};

/// A requirement about an expansion becomes a request for that expansion, known or not.
class ExpansionCache final : public ShowMeHandler {
public:
    ExpansionCache() : ShowMeHandler(-20, shell::ShowMeKind::REQUIREMENT) {}

private:
    bool handleShow(const shell::ShowMeEvent& event) override;
};

/// A requirement that objects persisting at its path meet points at the nearest of them; one to own a shop item of
/// which none is placed becomes a request for that item.
class PersistentObjectHandler final : public ShowMeHandler {
public:
    static constexpr std::int32_t PRIORITY = -30;

    PersistentObjectHandler() : ShowMeHandler(PRIORITY, shell::ShowMeKind::REQUIREMENT) {}

private:
    bool handleShow(const shell::ShowMeEvent& event) override;
};

} // namespace zanderly::quests
