#pragma once

#include "platform/Bitmap.h"

#include <pixman.h>
#include <span>

namespace convolution {

// What a stretch with pixman's separable convolution filter draws, to the bit: the source's part, scaled to the
// size of `to` with the filter's parameters and the scales in pixman's fixed point, into the area of the target
// that lies within `to`, edges repeated. pixman fetches each tap of the filter through its general path, which
// for a large picture reduced to the screen takes longer than its decoding's last steps; here each row's and each
// column's taps are found once. False, having drawn nothing, where the weights of a filter so wide would not fit in
// a table.
bool Stretch(const CBitmap& target, const CRect& area, const CRect& to, const CBitmap& source, const CRect& part,
             std::span<const pixman_fixed_t> filter, pixman_fixed_t scaleX, pixman_fixed_t scaleY);

}
