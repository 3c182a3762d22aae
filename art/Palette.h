#pragma once

#include "art/Picture.h"

namespace art {

// A BMP file of 8 bits a pixel, with the picture's 256 commonest colours.
Bytes ToPalettedBmp(const Picture& picture);

}
