#include "art/Gallery.h"
#include "art/Landscape.h"

// The pictures on the sample card.
namespace art {
namespace {

constexpr Size kWide{1200, 800};

Landscape AlpineLake()
{
    return Landscape(kWide, 11)
        .Sky(60, {0x2F5FA8, 0x8FA9D9, 0xF7C9B6, 0xFFE3B0})
        .Sun({104, 30}, 4, 0xFFF1C9)
        .Ridge(36, 13, 0.55, 0x8C86B8, 0xE9C3BC)
        .Ridge(48, 9, 0.55, 0x4F5A94, 0xA99AB8)
        .Ridge(59, 5, 0.5, 0x27406B, 0x51628F)
        .Firs(66, 22, 0x10263A)
        .Water(66, 0x16386B);
}

Landscape Dunes()
{
    return Landscape(kWide, 5)
        .Sky(58, {0x1E6FB8, 0x7DBBDD, 0xFCE6BC})
        .Sun({38, 24}, 5, 0xFFF8DC)
        .Ridge(54, 4, 0.2, 0xE8B57C, 0xF5D3A0)
        .Ridge(63, 7, 0.15, 0xE39A52, 0xB8693A)
        .Ridge(75, 9, 0.15, 0xF0A64F, 0x9A4A28)
        .Ridge(90, 9, 0.15, 0xC9692E, 0x64291C);
}

Landscape MistyHills()
{
    return Landscape(kWide, 29)
        .Sky(50, {0x7FC4CC, 0xE6F2D9, 0xFFF4CF})
        .Sun({58, 27}, 5, 0xFFFBE6)
        .Ridge(42, 7, 0.45, 0x93C2B5, 0xDDEBD3)
        .Ridge(54, 8, 0.45, 0x5FA199, 0xB8D9C4)
        .Ridge(67, 8, 0.45, 0x35797A, 0x86B8A8)
        .Ridge(81, 7, 0.45, 0x1B5259, 0x4A8880)
        .Firs(102, 46, 0x0B2B33);
}

Landscape Lighthouse()
{
    constexpr double kAxis = 44;
    constexpr Colour kIron = 0x1C1730;
    Landscape scene({800, 1200}, 3);
    scene.Sky(74, {0x1B2559, 0x6B3F86, 0xE8697A, 0xFFC27A}).Stars(35).Sun({15, 69}, 4, 0xFFE2A0).Water(74, 0x1B2559);
    scene.Shape({{kAxis, 29}, {0, 20}, {0, 34}}, 0xFFF2C0, 0.22);
    for (int band = 0; band < 5; ++band) {
        const double top = 33 + band * 10;
        const double half = 3.2 + band * 0.6;
        scene.Shape({{kAxis - half, top},
                     {kAxis + half, top},
                     {kAxis + half + 0.6, top + 10.1},
                     {kAxis - half - 0.6, top + 10.1}},
                    band % 2 ? 0xC23B4B : 0xF6E3DA);
    }
    return scene.Shape({{kAxis + 1, 33}, {kAxis + 3.2, 33}, {kAxis + 6.2, 83}, {kAxis + 2, 83}}, kIron, 0.3)
        .Block({kAxis - 2.4, 26.5}, 4.8, 5.5, 0xFFE9A3)
        .Block({kAxis - 4.4, 31.8}, 8.8, 1.4, kIron)
        .Shape({{kAxis, 22.5}, {kAxis + 3.6, 26.7}, {kAxis - 3.6, 26.7}}, kIron)
        .Glow({kAxis, 29}, 13, 0xFFF2C0, 0.9)
        .Shape({{8, 100}, {19, 91}, {26, 89}, {32, 83}, {38, 81}, {52, 80}, {59, 83}, {67, 82}, {67, 100}}, kIron)
        .Ridge(95, 3, 0.6, 0x120F22, 0x0A0814);
}

Landscape NorthernLights()
{
    return Landscape(kWide, 17)
        .Sky(70, {0x040818, 0x0A2140, 0x14505E})
        .Stars(65)
        .Aurora(36, 0x35E0C0)
        .Aurora(50, 0x5CFF9D)
        .Ridge(62, 8, 0.55, 0x24435E, 0x0A1A2B)
        .Firs(74, 20, 0x030A12)
        .Water(74, 0x04101F);
}

void AddTowers(Landscape& scene, double ground, double tallest, Colour wall, double lit)
{
    for (double x = 0; x < scene.Width();) {
        const int columns = static_cast<int>(scene.Random(3, 7));
        const double top = ground - tallest * scene.Random(0.3, 1) * (1 - std::abs(x / scene.Width() - 0.45));
        scene.Block({x, top}, columns * 1.6 + 0.8, ground - top, wall);
        for (double y = top + 1.2; y < ground - 1.5; y += 2)
            for (int column = 0; column < columns; ++column)
                if (scene.Random(0, 1) < lit)
                    scene.Block({x + 0.8 + column * 1.6, y}, 0.8, 1, 0xFFD98A, scene.Random(0.4, 1));
        x += columns * 1.6 + scene.Random(0.6, 2);
    }
}

Landscape Harbour()
{
    Landscape scene({720, 408}, 7);
    scene.Sky(70, {0x0A1038, 0x35286E, 0xB0508A, 0xF59A6B}).Stars(40).Sun({146, 17}, 3.5, 0xDDE4FF);
    AddTowers(scene, 70, 52, 0x3A2A63, 0.12);
    AddTowers(scene, 70, 38, 0x131230, 0.45);
    return scene.Block({0, 69}, scene.Width(), 1, 0x0A0A1E).Water(70, 0x0A1038);
}

const Collection kSamplePictures([](const Gallery& gallery) {
    gallery.File("Card/Pictures/Holiday/Alpine lake.jpg", AlpineLake().ToJpeg());
    gallery.File("Card/Pictures/Holiday/Dunes.jpg", Dunes().ToJpeg());
    gallery.File("Card/Pictures/Holiday/Lighthouse.jpg", Lighthouse().ToSidewaysJpeg());
    gallery.File("Card/Pictures/Holiday/Misty hills.jpg", MistyHills().ToJpeg());
    gallery.File("Card/Pictures/Night/Harbour.bmp", Harbour().ToBmp());
    gallery.File("Card/Pictures/Night/Northern lights.jpg", NorthernLights().ToJpeg());
});

}
}
