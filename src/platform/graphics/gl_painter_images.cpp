/*
 * Draws pictures and text by queuing textured boxes in the current batch. Both have two routes:
 * under an upright transform, an image baked at exactly the size shown is laid texel on pixel;
 * otherwise a baked image is stretched and sampled smoothly. The exact routes snap positions to
 * pixels themselves, while the stretched ones leave placement to the transform. Text goes line by
 * line from the typesetter to one of two glyph routines, which must fetch from the atlas before
 * they ask for its texture, since a fetch can replace it.
 */
#include "platform/graphics/gl_painter.h"

namespace platform {
namespace {

using engine::Affine;
using engine::Rect;
using engine::Vec2;
using Shading = FlatBatch::Shading;

/// Maps texels, which count from the top, onto a box.
Affine stretch(Rect texels, Rect box) {
    // Texels (1, 1) to (11, 21) on a box from (0, 0) to (20, 20) give the scale (2, -1) and the
    // origin (-2, 21), so that texel (1, 1) lands on the top left corner (0, 20).
    const Vec2 scale = box.size() / texels.size() * Vec2(1, -1);
    return {{scale.x, 0}, {0, scale.y}, box.at({0, 1}) - texels.min * scale};
}

float shareBefore(engine::Align align) {
    return align == engine::Align::Start ? 0 : align == engine::Align::Centre ? 0.5f : 1;
}

} // namespace

void GlPainter::drawPicture(std::string_view picture, Rect box, Color tint) {
    tint = tint * state_.tint;
    if (picture.empty() || box.empty() || tint.a <= 0 || !(magnification_ > 0))
        return;
    // Rounded up, so that pictures laid side by side leave no gap.
    constexpr float noise = 0.01f;
    // The noise keeps a rounding error from adding a pixel: 100.005 becomes 100, while 100.3 still
    // becomes 101.
    const Vec2 pixels = glm::ceil(box.size() * pixelsPerUnit_ - noise);
    const BakedPicture* baked = pictures_.baked(picture, pixels, frame_);
    if (!baked)
        return;

    constexpr float border = BakedPicture::border;
    const Rect texels{Vec2(border), baked->size + border};
    Affine placement = toPixels_ * stretch(texels, box);
    if (!upright_ || baked->size != pixels) {
        batch_->setStyle({Shading::SmoothTexels, baked->texture});
        return batch_->image(texels.grown(border), placement, tint);
    }

    // Only the signs of the axes are kept, at one pixel a texel, so that a mirrored picture stays
    // mirrored.
    placement = {{glm::sign(placement.xAxis.x), 0}, {0, glm::sign(placement.yAxis.y)}, {}};
    // The lower left corner goes to the nearest whole pixel; with the noise, 10.495 and 10.5 both
    // give 11.
    placement.origin = glm::floor(toPixels_(box).min + 0.5f + noise) - placement(texels).min;
    const auto draw = [&](const std::vector<Rect>& parts, bool blend) {
        for (const Rect& part : parts) {
            batch_->setStyle({Shading::ExactTexels, baked->texture, blend});
            batch_->image({part.min + border, part.max + border}, placement, tint);
        }
    };
    // A faded tint makes even the opaque parts translucent, so they need blending too.
    draw(baked->opaqueParts, tint.a < 1);
    draw(baked->translucentParts, true);
}

void GlPainter::drawText(std::string_view text, const engine::TextStyle& style, Rect box, bool wrap, Color color) {
    const float pixelSize = style.size * magnification_;
    const Premultiplied ink = color * state_.tint;
    if (text.empty() || ink.a == 0 || !(pixelSize > 0))
        return;
    constexpr float sizeSteps = 16, slightestStretch = 1e-3f;
    // The policy is asked last, and so only about sizes that could be drawn crisply at all. It
    // counts in sixteenths of a pixel: 20.03 becomes 320.
    const bool crisp = upright_ && toPixels_.xAxis.x > 0 && pixelSize <= GlyphAtlas::largestSize &&
                       std::abs(toPixels_.yAxis.y / toPixels_.xAxis.x - 1) < slightestStretch &&
                       textPolicy_.deservesOwnImage(static_cast<int>(std::lround(pixelSize * sizeSteps)), frame_);

    float baseline = box.max.y - Typesetter::baseline * style.size;
    for (const TextBlock::Line& line : typesetter_.set(text, style, wrap ? box.width() : 0).lines) {
        const Vec2 start(box.min.x + (box.width() - line.width * style.size) * shareBefore(style.align), baseline);
        const Rect extent = Rect{start, start + Vec2(line.width * style.size, 0)}.grown(style.size);
        // Lowered before the clip test, so that a skipped line still takes up its height.
        baseline -= engine::TextMetrics::lineHeight * style.size;
        if (!state_.toScreen(extent).touches(state_.clip))
            continue;
        for (const TextBlock::Glyph& glyph : line.glyphs) {
            if (crisp)
                drawCrispGlyph(glyph, glm::round(toPixels_(start)) + glyph.offset * pixelSize,
                               std::round(pixelSize * sizeSteps) / sizeSteps, ink);
            else
                drawScaledGlyph(glyph, start + glyph.offset * style.size, style.size, ink);
        }
    }
}

void GlPainter::drawCrispGlyph(const TextBlock::Glyph& glyph, Vec2 pixel, float pixelSize, Premultiplied color) {
    constexpr float largestToPhase = 48; // Half a pixel does not show between larger letters.
    const float steps = pixelSize <= largestToPhase ? GlyphAtlas::phases : 1;
    // Up to the limit, 10.3 becomes 10.25, which is origin 10 and phase 1; 10.9 becomes 11, which
    // is origin 11 and phase 0. Above it, phase is always 0.
    const float x = std::round(pixel.x * steps) / steps;
    const Vec2 origin(std::floor(x), std::round(pixel.y));
    const auto phase = static_cast<int>((x - origin.x) * GlyphAtlas::phases);
    const auto [pixels, texels] = glyphs_.get(typesetter_, glyph, pixelSize, phase);
    if (pixels.empty())
        return;
    batch_->setStyle({Shading::ExactTexels, glyphs_.texture()});
    batch_->image(texels, stretch(texels, {origin + pixels.min, origin + pixels.max}), color);
}

void GlPainter::drawScaledGlyph(const TextBlock::Glyph& glyph, Vec2 origin, float size, Premultiplied color) {
    const float bakedSize = std::min(BakePolicy::coarse(size * magnification_), GlyphAtlas::largestSize);
    const auto [pixels, texels] = glyphs_.get(typesetter_, glyph, bakedSize, 0);
    if (pixels.empty())
        return;
    const float scale = size / bakedSize;
    const Rect box{origin + pixels.min * scale, origin + pixels.max * scale};
    batch_->setStyle({Shading::SmoothTexels, glyphs_.texture()});
    batch_->image(texels, toPixels_ * stretch(texels, box), color);
}

} // namespace platform
