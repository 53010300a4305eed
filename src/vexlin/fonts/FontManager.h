#pragma once

#include "base/Text.h"
#include "vexlin/fonts/Font.h"

namespace zanderly::vexlin {

class Device;

/// The fonts library, and the one font of each name.
class FontManager : public virtual Object {
public:
    explicit FontManager(Device& device);

    /// Replaces the library by a record of asset descriptors under their font names. Existing fonts stay as they are.
    void loadFontsConfigFromObject(const Value& library);

    /// Answers at once; the first request has the file read in a later frame. Throws for a name without a file in the
    /// library. A file that is missing or damaged is logged, and the font stays unloaded.
    Ref<Font> getFont(std::string_view name);

private:
    Ref<Font> createFont(std::string_view name);

    Weak<Device> _device;
    text::Map<std::string> _fontsConfig;
    text::Map<Ref<Font>> _fontByName;
};

} // namespace zanderly::vexlin
