/*
 * Keeps one Settings object, built on the first call and shared by reference.
 */
#include "shell/BuildConfig.h"

namespace zanderly::BuildConfig {

Settings& settings() {
    static Settings current{.serverAddress = ZANDERLY_SERVER_ADDRESS, .assetsUrl = ZANDERLY_ASSETS_URL};
    return current;
}

} // namespace zanderly::BuildConfig
