#include "platform/text/Fonts.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#ifdef __has_feature
#if __has_feature(address_sanitizer)
#define ZANDERLY_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>

// Pango matches fonts on a thread of its own, which may still hold a font map, and with it the patterns and the
// configuration that Fontconfig allocated for it, when the process ends. With only the library's name to go by in
// such a report, memory that Fontconfig itself allocated is passed over; how much a runtime leaves behind is measured
// by the fonts' own test.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so";
}

// The sanitizer sometimes misjudges the bounds of a loaded library's thread-local storage, and then crashes in its
// final search. That storage is searched anyway, as memory of the dynamic linker.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
#endif

namespace zanderly::platform {

_PangoFontMap* newFontMap() {
#ifdef ZANDERLY_LEAK_CHECKED
    // The process's configuration, which Pango reads on a thread of its own as the first font map starts, lives until
    // the process ends, and some of what it holds is reached only by offsets that the leak checker cannot follow. Read
    // here first, it is passed over; every configuration and font map of our own is still checked.
    {
        const __lsan::ScopedDisabler keptForGood;
        FcInit();
    }
#endif
    return pango_cairo_font_map_new();
}

struct Fonts::Library {
    Library() {
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
        // The map takes a reference to the configuration that its own end does not give back. It is given back as the
        // map's very last step, whenever that comes: Pango's matching thread may still hold the map when we let go of
        // it, so taking the configuration away from the map earlier would pull it from under that thread.
        g_object_set_data_full(G_OBJECT(map), "zanderly-font-configuration", config,
                               [](gpointer held) { FcConfigDestroy(static_cast<FcConfig*>(held)); });

        // Without hinting a text has the same measure at whatever scale it is drawn.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(context, false);
    }

    ~Library() {
        g_object_unref(context);
        g_object_unref(map);
        FcConfigDestroy(config);
    }

    PangoFontMap* map = newFontMap();
    /// Our own, so that the application's fonts go into it and not into the process's.
    FcConfig* config = FcInitLoadConfigAndFonts();
    PangoContext* context = pango_font_map_create_context(map);
};

Fonts::Fonts() = default;

Fonts::~Fonts() = default;

bool Fonts::registerFile(const std::filesystem::path& file) {
    if (!FcConfigAppFontAddFile(library().config, reinterpret_cast<const FcChar8*>(file.c_str())))
        return false;
    pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(library().map));
    return true;
}

PangoContext* Fonts::context() {
    return library().context;
}

Fonts::Library& Fonts::library() {
    if (!_library)
        _library = std::make_unique<Library>();
    return *_library;
}

} // namespace zanderly::platform
