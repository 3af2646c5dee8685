#pragma once

#include "engine/math/rect.h"
#include "platform/graphics/bake_policy.h"
#include "platform/graphics/gl.h"

#include <QSvgRenderer>

#include <filesystem>
#include <memory>

namespace platform {

/// A picture turned into pixels, inside a clear border that smooths its edges when it is turned.
struct BakedPicture {
    static constexpr int border = 1;

    std::shared_ptr<Texture> texture;
    engine::Vec2 size; ///< Without the border.
    /// Between them these cover all that shows; in texels, from the top left inside the border.
    std::vector<engine::Rect> opaqueParts, translucentParts;
};

/// Software drivers pay for every pixel, and more for blending it: finds, in cells, what can be skipped and what is
/// opaque. The parts are in pixels from the image's first row; only their alpha is looked at. The image holds bytes of
/// red, green, blue and alpha, in that order, as `QImage::Format_RGBA8888_Premultiplied` does.
void divideByCover(const QImage& image, std::vector<engine::Rect>& opaque, std::vector<engine::Rect>& translucent);

/// The SVG art by name, baked on demand. A picture that cannot be read logs one error and gives null.
class Pictures {
public:
    explicit Pictures(const std::filesystem::path& dataFolder) : folder_(dataFolder / "art") {}

    /// Of that size in pixels, or of a similar one while it is being scaled. Good until the next call.
    const BakedPicture* baked(std::string_view name, engine::Vec2 pixels, std::uint64_t frame);
    /// As a repeating texture for meshes.
    std::shared_ptr<Texture> tile(std::string_view name);

    /// Then lets go of the images that were not asked for in between.
    void beginSweep();
    void sweep();

private:
    static constexpr std::size_t cachedPixels = 48'000'000;
    static constexpr std::size_t cachedTiles = 64;
    static constexpr int sizesAtRest = 4;

    struct Source {
        QSvgRenderer svg;
        BakePolicy policy{sizesAtRest};
    };

    Source* source(std::string_view name);

    std::filesystem::path folder_;
    std::map<std::string, Source, std::less<>> sources_;
    RecentCache<std::tuple<const Source*, int, int>, BakedPicture> baked_{cachedPixels};
    RecentCache<const Source*, std::shared_ptr<Texture>> tiles_{cachedTiles};
};

} // namespace platform
