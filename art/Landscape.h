#pragma once

#include "art/Picture.h"

#include <random>

namespace art {

// A painted scene for the sample card, built up from the sky to the foreground.
// Places and lengths are in percent of its height, from the top left.
class Landscape {
public:
    struct Spot {
        double x;
        double y;
    };

    Landscape(Size size, unsigned seed);

    double Width() const { return 100.0 * m_picture.Bounds().Width() / m_picture.Bounds().Height(); }
    double Random(double least, double most);

    // The colours are spread evenly from the top down to the horizon.
    Landscape& Sky(double horizon, const std::vector<Colour>& colours);
    Landscape& Glow(Spot centre, double radius, Colour colour, double opacity);
    Landscape& Sun(Spot centre, double radius, Colour colour);
    Landscape& Stars(double horizon);
    Landscape& Aurora(double height, Colour colour);

    // A roughness near 0.55 gives mountains, and one near 0.2 dunes. Its foot fades into the haze.
    Landscape& Ridge(double height, double swing, double roughness, Colour crest, Colour haze);
    Landscape& Firs(double ground, double tallest, Colour colour);
    Landscape& Shape(const std::vector<Spot>& corners, Colour colour, double opacity = 1);
    Landscape& Block(Spot corner, double width, double height, Colour colour, double opacity = 1);

    // Mirrors all that is painted so far in the rippling water below the shore.
    Landscape& Water(double shore, Colour tint);

    Bytes ToBmp() const { return m_picture.ToBmp(); }
    Bytes ToJpeg() const;

    // As a camera that was held upright stores it: on its side, with the Exif orientation that mends that.
    Bytes ToSidewaysJpeg() const;

private:
    Landscape& Paint(const std::function<void(cairo_t*)>& paint);

    Picture m_picture;
    std::minstd_rand m_random;
};

}
