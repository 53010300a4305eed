/*
 * Joins two HUD descriptors into one. Actions are gathered from the halves by role, whereas
 * settings come from whichever half first() finds, the main one being preferred.
 */
#include "script/interfaces/HUDPairDescriptor.h"

#include <algorithm>
#include <stdexcept>

namespace zanderly::script {

HUDPairDescriptor& HUDPairDescriptor::setMainDescriptor(Ref<HUDDescriptor> half) {
    _main = std::move(half);
    return *this;
}

HUDPairDescriptor& HUDPairDescriptor::setSecondaryDescriptor(Ref<HUDDescriptor> half) {
    _secondary = std::move(half);
    return *this;
}

// Lists the main half's actions before the secondary's: with two and three of them this gives
// five, and getActiveInitializers gives two.
Initializers HUDPairDescriptor::getAllInitializers() const {
    Initializers all = getActiveInitializers();
    if (_secondary)
        std::ranges::copy(_secondary->getAllInitializers(), std::back_inserter(all));
    return all;
}

// Without a main half nothing is on offer, even though first() then takes the settings from the
// secondary one.
Initializers HUDPairDescriptor::getActiveInitializers() const {
    return _main ? _main->getActiveInitializers() : Initializers();
}

void HUDPairDescriptor::destroy() {
    // Both members are emptied before either half is destroyed, and the temporary list keeps the
    // halves alive until the loop ends.
    for (const Ref<HUDDescriptor>& half : {std::exchange(_main, nullptr), std::exchange(_secondary, nullptr)}) {
        if (half)
            half->destroy();
    }
}

HUDDescriptor& HUDPairDescriptor::first() const {
    if (!_main && !_secondary)
        throw std::logic_error("There should be at least one descriptor");
    return _main ? *_main : *_secondary;
}

} // namespace zanderly::script
