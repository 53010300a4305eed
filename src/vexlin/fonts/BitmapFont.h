#pragma once

#include "base/Value.h"
#include "vexlin/fonts/Font.h"

namespace zanderly::vexlin {

class Device;

/// A font from a JSON file and a distance-field atlas. It is loaded once both have arrived, and says so again at every
/// later upload of the atlas.
class BitmapFont final : public Font {
public:
    explicit BitmapFont(Device& device);

    /// Takes a parsed font file. One that is malformed or names an unknown atlas is logged, and gives no glyphs.
    void fromObject(const Value& object);

    void requestTexture() override;
    bool isLoaded() const override { return _isLoaded; }

private:
    void read(const Value& object);
    void awaitTexture();
    void calculateGlyphsUv();

    Weak<Device> _device;
    bool _isLoaded = false;
};

} // namespace zanderly::vexlin
