#pragma once

#include "appkit/SideBySide.h"
#include "platform/Bitmap.h"
#include "viewer/Catalogue.h"
#include "viewer/Config.h"

namespace viewer {

enum class Notice { None, NoImages, TooLarge, InvalidFile };

// A picture at the size at which it is drawn, or what is said in its place. With neither, the place is black.
struct Picture {
    CBitmap bitmap;
    Notice notice = Notice::None;
};

struct PictureRequest {
    PictureType type;
    CSize room;
    Rotation rotation = Rotation::No; // without one, a JPEG is turned as its Exif data asks
};

// In its own proportions, never enlarged, and at least one pixel each way.
CSize FitSize(CSize picture, CSize room);

// Decodes, reduces and turns. What is too large for the free memory is refused by its header. The file is read a
// piece at a time, so what it holds beyond its picture costs no memory. Given a way to run jobs side by side, the
// decoding and the reduction are each cut into jobs; the picture is the same to the bit.
Picture DecodePicture(const ByteSource& file, const PictureRequest& request, std::size_t freeMemory,
                      const SideBySide* run = nullptr);

inline Picture DecodePicture(ByteView file, const PictureRequest& request, std::size_t freeMemory,
                             const SideBySide* run = nullptr)
{
    return DecodePicture(MemorySource(file), request, freeMemory, run);
}
Picture LoadPicture(CStringView path, const PictureRequest& request);

}
