#pragma once

#include <stdexcept>

namespace zanderly::platform {

/// The base of what the runtime owns exactly one of. It makes that instance findable for as long as it exists.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& current() {
        if (!_instance)
            throw std::logic_error("A platform service was used without a runtime");
        return static_cast<T&>(*_instance);
    }

    /// For destructors, which may run after the runtime has gone.
    static bool isAvailable() { return _instance != nullptr; }

protected:
    Service() {
        if (_instance)
            throw std::logic_error("Only one runtime can exist at a time");
        _instance = this;
    }
    ~Service() { _instance = nullptr; }

private:
    static inline Service* _instance = nullptr;
};

} // namespace zanderly::platform
