#pragma once

#include "base/Value.h"
#include "vexlin/loaders/Loader.h"

#include <optional>

namespace zanderly::platform {
class Bitmap;
struct SharedBitmap;
} // namespace zanderly::platform

namespace zanderly::vexlin {

/// Reads a UTF-8 text.
class TextLoader final : public Loader {
public:
    using Loader::Loader;

    const std::string& getString() const { return _text; }
    /// Throws `DecodeError` if the text is not JSON.
    Value getJSON() const;

private:
    void start() override;
    bool fetch() override;
    void dropData() override { _text = std::string(); }
    bool keep(std::optional<std::string> text);

    std::string _text;
};

/// Reads the bytes of a file.
class BinaryLoader final : public Loader {
public:
    using Loader::Loader;

    const Bytes& getByteArray() const { return _bytes; }
    /// The first AMF3 value. If `compressed`, the bytes are first inflated in place, once. Throws `DecodeError`.
    Value getAMF3(bool compressed = false);

private:
    void start() override;
    bool fetch() override;
    void dropData() override { _bytes = Bytes(); }
    bool keep(std::optional<Bytes> bytes);

    Bytes _bytes;
    bool _inflated = false;
};

/// Reads and decodes an image. It completes in a later turn even when it reads synchronously.
class BitmapLoader final : public Loader {
public:
    using Loader::Loader;

    /// Throws unless the loader has completed.
    const platform::Bitmap& getBitmapData() const;

    bool isUrgent() const override { return true; }

private:
    void start() override;
    bool fetch() override;
    void dropData() override;
    void decode(Bytes file);

    Ref<platform::SharedBitmap> _bitmap;
};

} // namespace zanderly::vexlin
