#pragma once

#include "base/Object.h"

#include <string_view>

namespace zanderly::platform {
class DisplayObject;
}

namespace zanderly::link {

/// Makes one of the display objects that are built into the application.
using DisplayClass = Ref<platform::DisplayObject> (*)();

/// Enters a display class under its name. Define one beside the code that draws it:
///
///     const link::DisplayClassEntry kEntry("anim_trogger", &createThrobber);
struct DisplayClassEntry {
    DisplayClassEntry(std::string_view name, DisplayClass displayClass);
};

/// Finds the built-in display classes by name, for the screens that are shown before the renderer is up.
class AssetManager : public virtual Object {
public:
    /// Null if there is none, which is a content error unless `showError` is off.
    DisplayClass getClass(std::string_view name, bool showError = true) const;
    /// A new instance, or else the package's picture "library/NAME.png" around its origin. Throws if there is neither.
    /// A picture that is never shown larger than `largestScale` is kept at no more detail than that needs.
    Ref<platform::DisplayObject> getAsset(std::string_view name, double largestScale = 1) const;
    /// The pixels to a unit that `getAsset` kept a picture at, and 1 for anything else.
    static double detailOf(const platform::DisplayObject& asset);
};

} // namespace zanderly::link
