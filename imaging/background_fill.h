// The background pixels of one box or of a page: what the box shows as its
// own background (colour, gradient style, numbered pattern, decoration
// tile, picture file), drawn by the same builders as the written pictures,
// so the pixels equal what the site shows.
#pragma once

#include "imaging/pictures/pattern_cache.h"
#include "model/types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CBackgroundStyle;
class CLayoutBox;

// The picture of a numbered pattern (background kind 3), or null.
using CPatternLookup = std::function<std::shared_ptr<const CPatternImage>(int32_t index)>;

// Buffers larger than this are not painted (a box of absurd size from a
// file must not exhaust memory).
constexpr int64_t kMaxBackgroundPixels = int64_t(1) << 25;

// Whether a buffer of these sides may be painted: both above 0, within the cap.
bool BackgroundSidesAllowed(int64_t width, int64_t height);

// Resizes the buffer to count pixels; the pixels the resize adds take the
// colour, those already present stay.
void FillPixels(std::vector<uint32_t>& pixels, size_t count, COLORREF colour);

// The page background by its kind: white (0, 2, 3), its plain colour held in
// gradient colour 1 (1), a vertical (4) or horizontal (5) linear gradient
// from gradient colour 1 to 2; any other kind leaves the buffer empty.
void FillPageBackground(
    const CBackgroundStyle& page, int32_t width, int32_t height, std::vector<uint32_t>& pixels);

// The box's own background into its buffer, by kind: 1 colour, 2 gradient
// style, 3 numbered pattern, 4 decoration tile, 5 nothing, 10 picture
// file over the under colour or the pixels already present, anything else
// white. Nothing for a box of width or height below 1.
void FillBoxBackground(const CLayoutBox& box, std::vector<uint32_t>& pixels, const CPatternLookup& patterns);
