/*
 * Reads the level from the player's properties and keeps the conversion there as a mark, so
 * convert answers true only while that mark is not yet set.
 */
#include "script/properties/PlayerForAnalytics.h"

#include "script/properties/PlayerProperties.h"
#include "shell/Enums.h"
#include "shell/G.h"

namespace zanderly::script {

namespace {

constexpr std::string_view kConverted = "converted";

} // namespace

Value PlayerForAnalytics::level() const {
    return G::property->getValue(shell::GameEnum::LEVEL);
}

bool PlayerForAnalytics::convert() {
    if (G::property->getValue(kConverted).truthy())
        return false;
    G::property->setValue(kConverted, true);
    return true;
}

} // namespace zanderly::script
