#pragma once

#include "base/Signal.h"

namespace zanderly::social {

/// Reads and asks for the social network's permissions of the current access token.
class PermissionUpdater : public virtual Object {
public:
    Signal<> onGranted;
    /// Also when the request was cancelled or failed.
    Signal<> onDeclined;

    static bool isGranted(std::string_view permission);
    static bool isDeclined(std::string_view permission);

    void requestForPublish(std::string_view permission);
    void requestForRead(std::string_view permission);

private:
    void request(bool publish, std::string_view permission);
};

} // namespace zanderly::social
