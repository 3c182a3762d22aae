#include "art/Band.h"
#include "art/Gallery.h"

// The sample card's music as it leaves the studio. image/Music.cmake encodes and tags it.
namespace art {
namespace {

constexpr std::pair<const char*, Tune> kTunes[] = {
    {"blue-hour", {3, 84, "64156451", "c--ba-6- 6--ac--- c-ba5--- 7--ab--- c--ec-a- d-c-a-6- 5-7-b-7- a-------"}},
    {"coast-road", {7, 116, "15641451", "5-35a-5- 7-5-2--- 3-6-a-76 6---4-6- 5-35a-c- d-c-a-6- b-a-7-5- a-------"}},
    {"ferry", {5, 76, "13413251", "3-5-a--7 7---5-3- 4-6-a-6- 5---3--- 3-5-7-c- d--cb-6- 5-6-7-b- a-------"}},
    {"river", {2, 96, "62566456", "6-7ac--- d-cb6--- 7-b-b-a7 a-6-3--- 6-7ac-e- d--ca-6- 7--ab-7- 6-------"}},
    {"snow", {9, 88, "14251451", "a-5-3-5- 6--54--- 2-4-6-a- 7--65--- a-5-c-b- a--64-6- 5-2-5-7- a-------"}},
    {"bridge", {0, 124, "14154151", "5a-5c-a- d-c-a-6- 5a-5c-e- b---7-5- 6a-6d-f- e-c-a-c- b-5-7-b- a-------"}},
    {"lullaby", {10, 72, "1451", "3-5-3-1- 4-6-a-6- 5--42-5- 1-------"}},
};

Picture Cover(Colour top, Colour bottom, const std::string& icon)
{
    Picture cover({300, 300});
    return cover.Gradient(cover.Bounds(), top, bottom).Ring({150, 150}, 112, kWhite, 6).Icon(icon, {150, 150}, 140);
}

const Collection kSampleMusic([](const Gallery& gallery) {
    for (const auto& [name, tune] : kTunes)
        gallery.Wave("Masters/" + std::string(name) + ".wav", Perform(tune));
    gallery.File("Masters/night.bmp", Cover(0xF2994A, 0x6B3FA0, "nights_stay").ToBmp());
    gallery.File("Masters/water.bmp", Cover(0x43C6AC, 0x1A4F8B, "waves").ToBmp());
    gallery.File("Masters/winter.bmp", Cover(0x8EC5FC, 0x5B4FCF, "ac_unit").ToBmp());
});

}
}
