/*
 * Paints the pictures and clips that match some patterns onto one sheet and encodes it as a PNG.
 * makeContactSheet walks the manifests, paints what is wanted through one shared studio and passes
 * it to a Gallery. For each exhibit the gallery first reserves room, which yields a matrix from
 * the exhibit's units to the sheet, and then paints and marks the origin through that matrix. The
 * pen and the bottom edge carry the layout from one exhibit to the next, and the background comes
 * last, when the height is known.
 */
#include "sandbox/pack/art/ContactSheet.h"

#include "base/Numbers.h"
#include "sandbox/pack/art/ArtSources.h"
#include "sandbox/pack/art/ClipRecipe.h"
#include "sandbox/pack/paint/Formula.h"
#include "sandbox/pack/paint/Lettering.h"
#include "sandbox/pack/paint/Png.h"

#include <fnmatch.h>

#include <algorithm>

namespace zanderly::pack {

namespace {

constexpr double kSheetWidth = 1800;
constexpr double kLargestExhibit = 560;
constexpr double kGap = 16;
constexpr double kCaptionSize = 14;
constexpr double kClipZoom = 1.5;
constexpr Color kBackground{0.56, 0.68, 0.5};
constexpr Color kMarks{1, 0, 0.5, 0.8};

/// Lays exhibits out in rows.
class Gallery {
public:
    void show(const std::string& caption, const Sprite& sprite) {
        const Matrix toSheet = reserve(caption, sprite.area, 1);
        paint(sprite, {toSheet});
        mark(toSheet, {4, 4});
    }

    /// Each animation a quarter of the way through, over the tile at its origin.
    void show(const ClipRecipe& clip, const std::vector<Sprite>& sprites) {
        for (const ClipAnimation& animation : clip.animations()) {
            // Frame 10 of 40, or frame 0 when there are fewer than four. A quarter of the way in,
            // things that start at no size have had time to grow.
            const int frame = animation.frameCount / 4;
            Rect area{-kHalfTile.x, -kHalfTile.y, 2 * kHalfTile.x, 2 * kHalfTile.y};
            // The room must be known before painting starts, so the posed parts are measured in a
            // pass of their own.
            for (const ClipPart& part : animation.parts)
                area = area.united(animation.poseOf(part, frame).matrix.transformBounds(sprites[part.drawing].area));
            const Matrix toSheet = reserve(clip.name() + ": " + animation.name, area, kClipZoom);
            for (const ClipPart& part : animation.parts)
                paint(sprites[part.drawing], animation.poseOf(part, frame).within({toSheet}));
            mark(toSheet, kHalfTile);
        }
    }

    Raster finish() const {
        _canvas.setMatrix({});
        _canvas.setColor(kBackground);
        // Fills beneath what is already drawn. The operator is not set back, so nothing should be
        // shown after this.
        cairo_set_operator(_canvas, CAIRO_OPERATOR_DEST_OVER);
        cairo_rectangle(_canvas, 0, 0, kSheetWidth, _bottom);
        cairo_fill(_canvas);
        return _canvas.developed();
    }

private:
    /// Finds room, writes the caption and answers the way from the exhibit's units to the sheet.
    Matrix reserve(const std::string& caption, Rect area, double zoom) {
        // Brings the origin into view for the mark and keeps both sides at 2 or more, so the
        // division below never meets zero.
        area = area.united({-1, -1, 2, 2});
        // Shrinks large exhibits but never exceeds the zoom: at zoom 1.5, a side of 400 is scaled
        // by 1.4 and a side of 200 by 1.5.
        const double scale = std::min(zoom, kLargestExhibit / std::max(area.width, area.height));
        const Lettering lettering{.text = caption, .size = kCaptionSize};
        // Measured on a throwaway canvas, since tracing on the real one would leave the caption's
        // outline in its path.
        const double width = std::max(area.width * scale, lettering.trace(Canvas()));
        // Starts a new row below the lowest exhibit so far. With the pen at 1400, a width of 400
        // needs 1816 and wraps.
        if (_pen.x + width + kGap > kSheetWidth)
            _pen = {kGap, _bottom};
        // Follows the wrap, as it depends on where the pen ended up. The caption's baseline lies
        // 14 below the pen and the exhibit begins at 21.
        const Point corner = _pen + Point{0, kCaptionSize * 1.5};
        _canvas.setMatrix({.tx = _pen.x, .ty = _pen.y + kCaptionSize});
        _canvas.setColor({});
        lettering.trace(_canvas);
        cairo_fill(_canvas);
        _pen.x += width + kGap;
        _bottom = std::max(_bottom, corner.y + area.height * scale + kGap);
        return Matrix().translate(-area.x, -area.y).scale(scale, scale).translate(corner.x, corner.y);
    }

    void paint(const Sprite& sprite, const Pose& pose) const {
        const Raster& raster = sprite.raster;
        // A part scaled to nothing has a matrix without an inverse, which cairo treats as an
        // error.
        if (std::abs(pose.matrix.determinant()) < 1e-6)
            return;
        // From raster pixels to the sprite's units: the raster's corner goes to zero, its size
        // becomes the area's, and the pose follows.
        _canvas.setMatrix(Matrix()
                              .translate(-raster.left, -raster.top)
                              .scale(sprite.area.width / raster.width, sprite.area.height / raster.height)
                              .translate(sprite.area.x, sprite.area.y)
                              .then(pose.matrix));
        _canvas.paint(raster, pose.alpha);
    }

    /// A diamond around the origin.
    void mark(const Matrix& toSheet, Point half) const {
        _canvas.setMatrix(toSheet);
        for (const Point corner : {Point{0, -half.y}, Point{half.x, 0}, Point{0, half.y}, Point{-half.x, 0}})
            cairo_line_to(_canvas, corner.x, corner.y);
        cairo_close_path(_canvas);
        // The path keeps its corners when the matrix is reset, while the line is now one sheet
        // unit wide at whatever zoom.
        _canvas.setMatrix({});
        _canvas.setColor(kMarks);
        cairo_set_line_width(_canvas, 1);
        cairo_stroke(_canvas);
    }

    Canvas _canvas;
    Point _pen{kGap, kGap};
    double _bottom = kGap;
};

bool matchesAny(const std::vector<std::string>& patterns, const std::string& name) {
    return std::ranges::any_of(patterns, [&](const std::string& pattern) {
        // The second try lets a pattern match behind a folder, so "button_*" finds
        // "shop/button_ok". Without flags, a star also matches slashes.
        return fnmatch(pattern.c_str(), name.c_str(), 0) == 0 ||
               fnmatch(("*/" + pattern).c_str(), name.c_str(), 0) == 0;
    });
}

} // namespace

Bytes makeContactSheet(const ArtSources& sources, const std::vector<std::string>& patterns, Output& output) {
    Studio studio(sources.palette, output);
    Gallery gallery;
    for (const Manifest& manifest : sources.manifests) {
        const auto isWanted = [&](const Node& recipe) {
            return matchesAny(patterns, recipe.key) || matchesAny(patterns, manifest.name + ".yaml");
        };
        for (const auto* list : {&manifest.pictures, &manifest.textures, &manifest.files}) {
            for (const Node& recipe : *list) {
                // The caption is what follows the last slash. Without a slash, rfind gives npos,
                // and adding 1 wraps to 0, so the whole key is kept.
                if (isWanted(recipe))
                    gallery.show(recipe.key.substr(recipe.key.rfind('/') + 1), Picture(recipe, studio).paint(studio));
            }
        }
        for (const Node& recipe : manifest.clips) {
            if (!isWanted(recipe))
                continue;
            const ClipRecipe clip(recipe, studio);
            gallery.show(clip, clip.paint(studio));
        }
    }
    return encodePng(gallery.finish());
}

} // namespace zanderly::pack
