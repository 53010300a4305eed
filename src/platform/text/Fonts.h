#pragma once

#include "platform/Service.h"

#include <filesystem>
#include <memory>

struct _PangoContext;
struct _PangoFontMap;

namespace zanderly::platform {

/// The fonts that the text engine can use: the system's, and those that come with the application.
class Fonts : public Service<Fonts> {
public:
    Fonts();
    ~Fonts();

    /// Makes the families in a font file usable by name. Answers false if it is no font.
    bool registerFile(const std::filesystem::path& file);

    /// For `TextLayout`.
    _PangoContext* context();

private:
    struct Library;

    /// Opened at its first use, as looking through the system's fonts takes a moment.
    Library& library();

    std::unique_ptr<Library> _library;
};

/// A font map over the system's fonts, for text that is drawn apart from the game's. Its last reference frees it and
/// all that it has looked up.
_PangoFontMap* newFontMap();

inline Fonts& fonts() {
    return Fonts::current();
}

} // namespace zanderly::platform
