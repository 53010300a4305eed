#pragma once

#include <string>

namespace zanderly::platform {

/// How the application is known to the system that it is installed on.
struct AppDescriptor {
    std::string id = "com.quindle.Zanderly";
    std::string filename = "Zanderly";
    std::string versionNumber = "1.0.0";
};

const AppDescriptor& appDescriptor();

} // namespace zanderly::platform
