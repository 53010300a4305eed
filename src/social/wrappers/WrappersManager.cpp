#include "social/wrappers/WrappersManager.h"

#include "social/wrappers/FacebookWrapper.h"
#include "social/wrappers/GamesServicesWrapper.h"

#include <algorithm>

namespace zanderly::social {

WrappersManager::WrappersManager() = default;

void WrappersManager::constructed() {
    Object::constructed();
    registerWrapper(*make<FacebookWrapper>());
    registerWrapper(*make<GamesServicesWrapper>());
}

void WrappersManager::registerWrapper(IWrapper& wrapper) {
    const std::string type = wrapper.getType();
    if (!_wrappers.contains(type))
        _order.push_back(type);
    _wrappers[type] = wrapper;
}

void WrappersManager::setDefault(const IWrapper& wrapper) {
    const auto found = std::ranges::find(_order, wrapper.getType());
    if (found != _order.end())
        std::rotate(_order.begin(), found, found + 1);
}

Ref<IWrapper> WrappersManager::getWrapper(std::string_view type) const {
    const auto found = _wrappers.find(type);
    return found == _wrappers.end() ? nullptr : found->second;
}

} // namespace zanderly::social
