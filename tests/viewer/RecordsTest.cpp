#include "platform/Format.h"
#include "viewer/Catalogue.h"
#include "viewer/Config.h"
#include "viewer/ListPlace.h"

#include <gtest/gtest.h>

namespace tests {
namespace {

using namespace viewer;

Bytes ConfigFile(std::initializer_list<int> numbers)
{
    Bytes file = ToWideBytes(u"Trip");
    file.resize(1000);
    for (const int number : numbers)
        Append(file, number);
    return file;
}

TEST(Config, KeepsItsLayoutAndReadsBadValuesAsDefaults)
{
    EXPECT_EQ(EncodeViewerConfig({u"Trip", {20, Rotation::Right, true}}), ConfigFile({20, 2, 1}));
    const std::pair<Bytes, Settings> kCases[] = {{ConfigFile({7, 1, 0}), {7, Rotation::Left, false}},
                                                 {ConfigFile({40, 3, 2}), {5, Rotation::No, true}},
                                                 {ConfigFile({4, -1, -1}), {5, Rotation::No, true}},
                                                 {ConfigFile({30}), {30, Rotation::No, false}}};
    for (const auto& [file, settings] : kCases)
        EXPECT_EQ(DecodeViewerConfig(file), (ViewerConfig{u"Trip", settings}));
    EXPECT_EQ(DecodeViewerConfig(Bytes(2000, 'A')).lastFolder.size(), 499);
}

TEST(Config, TheSlideShowTimeStepsRound)
{
    for (const auto& [from, to] : {std::pair{5, 10}, {15, 20}, {20, 30}, {30, 5}, {7, 5}}) {
        Settings settings{from};
        settings.StepSlideShowTime();
        EXPECT_EQ(settings.slideShowSeconds, to);
    }
}

TEST(Catalogue, KnowsPicturesByTheirNames)
{
    EXPECT_EQ(PictureTypeOf(u"x.JPEG"), PictureType::Jpeg);
    EXPECT_EQ(PictureTypeOf(u"a.bmp.jpg"), PictureType::Jpeg);
    EXPECT_EQ(PictureTypeOf(u".bmp"), PictureType::Bmp);
    for (const CStringView name : {u"._photo.jpg", u"jpg", u"a.png", u"a.jpg.txt"})
        EXPECT_FALSE(PictureTypeOf(name)) << ToUtf8(name);
}

TEST(Catalogue, KeepsWhatItHasWhenALimitIsReached)
{
    Catalogue catalogue;
    catalogue.Add(u"\\long", CString(200, u'n'), u"a.jpg");
    catalogue.Add(CString(495, u'p'), u"deep", u"a.jpg");
    EXPECT_TRUE(catalogue.IsEmpty());

    for (int number = 0; number <= 500; ++number)
        catalogue.Add(Format("\\{}", number), Format("{}", number), u"0.jpg");
    for (int number = 1; number <= 300; ++number)
        catalogue.Add(u"\\7", u"7", Format("{}.jpg", number));
    EXPECT_EQ(catalogue.FolderCount(), 500);
    EXPECT_FALSE(catalogue.FindFolder(u"500"));
    EXPECT_EQ(catalogue.PictureCount(7), 300);
    EXPECT_EQ(catalogue.Folder(7).pictures.back().name, u"299.jpg");
}

TEST(ListPlace, CentresTheHighlightAndPlacesTheThumb)
{
    const struct {
        ListPlace place;
        int top, length, offset;
    } kCases[] = {{{5, 4}, 0, 173, 0},   {{6, 5}, 1, 144, 29},    {{20, 1}, 0, 43, 0},
                  {{20, 10}, 8, 43, 69}, {{20, 19}, 15, 43, 130}, {{100, 99}, 95, 12, 161}};
    for (const auto& [place, top, length, offset] : kCases)
        EXPECT_EQ(std::tuple(place.Top(), place.ThumbLength(), place.ThumbOffset()), std::tuple(top, length, offset));
}

}
}
