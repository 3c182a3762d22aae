#include "appkit/Jpeg.h"
#include "art/jpeg/JpegWriter.h"
#include "base/Volume.h"
#include "mp3/AlbumArt.h"
#include "mp3/Playlist.h"
#include "mp3/TrackTags.h"
#include "tests/fuzz/Target.h"
#include "tests/support/Music.h"
#include "viewer/Exif.h"
#include "viewer/Picture.h"

#include <numeric>
#include <png.h>
#include <sys/mman.h>
#include <unistd.h>

namespace fuzz {
namespace {

using namespace std::string_view_literals;

constexpr std::size_t kFreeMemory = 4 << 20;
constexpr int kSide = 16;

bool SamePixels(const CBitmap& some, const CBitmap& others)
{
    if (!some || !others)
        return !some && !others;
    if (some.Size() != others.Size())
        return false;
    for (int y = 0; y < some.Height(); ++y)
        if (!std::ranges::equal(some.Row(y), others.Row(y)))
            return false;
    return true;
}

Bytes operator+(Bytes first, const Bytes& second)
{
    std::ranges::copy(second, std::back_inserter(first));
    return first;
}

Bytes Jpeg(Size size = {kSide, kSide})
{
    Bytes samples(static_cast<std::size_t>(3 * size.cx * size.cy));
    std::iota(samples.begin(), samples.end(), 0);
    return art::EncodeJpeg(size, samples);
}

Bytes Png()
{
    png_image image{.version = PNG_IMAGE_VERSION, .width = kSide, .height = kSide, .format = PNG_FORMAT_RGBA};
    Bytes file(4096);
    png_alloc_size_t size = file.size();
    png_image_write_to_memory(&image, file.data(), &size, 0, Bytes(4 * kSide * kSide, 99).data(), 0, nullptr);
    file.resize(size);
    return file;
}

Bytes Id3Tag(const std::string& mimeType, const Bytes& picture)
{
    return Seed(tests::Id3Tag(tests::Id3Text("TIT2", "Píseň") + tests::Id3Frame("TPE1", "\1\xFF\xFE\x59\1") +
                              tests::Id3Text("TALB", "") + tests::Id3Text("TCON", "(13)") +
                              tests::Id3Picture(mimeType, std::string(AsText(picture)))));
}

const Target kTags(
    "tags-and-art",
    [] {
        return std::vector<Bytes>{Id3Tag("image/jpeg", Jpeg()), Id3Tag("image/png", Png()),
                                  Seed("TAG") + Bytes(125, 'a')};
    },
    [](ByteView input) {
        UniqueFd file(memfd_create("track", MFD_CLOEXEC));
        WriteAll(file, input);
        lseek(file.Get(), 0, SEEK_SET);
        const mp3::CTagFile tags(std::move(file));
        tags.Read();
        const auto [kind, picture] = tags.Picture();
        const CBitmap art = mp3::DecodeArt(kind, picture, kFreeMemory);
        Require(!art || art.Size() == mp3::kArtSize);
    });

const Target kPlaylist(
    "playlist",
    [] {
        return std::vector<Bytes>{Seed("<?wpl version=\"1.0\"?>\r\n  <media src=\"..\\Song &amp; Dance&apos;.mp3\"/>\n"
                                       "<media src=\"a/../\xF0\x9F\x8E\xB5\xC3.wma\"/>")};
    },
    [](ByteView input) {
        const CString folder = u"\\SDMMC Disk\\Music";
        const mp3::CTrackList entries = mp3::ParseWplPlaylist(input, folder);
        for (const mp3::TrackRecord& entry : entries.Records())
            if (const auto path = DevicePath::Parse(entry.Path()))
                Require(path->volume == Volume::Card && path->names.size() <= 2 && path->names.at(0) == "Music");
    });

// Tall enough for bands, the lower of which is decoded from its coded row on.
Bytes WithExif(std::string_view tiff)
{
    const Bytes jpeg = Jpeg({kSide, 4 * kSide});
    const Bytes segment = Bytes{0xFF, 0xE1, 0, static_cast<BYTE>(tiff.size() + 8)} + Seed("Exif\0\0"sv) + Seed(tiff);
    return Bytes{0xFF, 0xD8} + segment + Bytes(jpeg.begin() + 2, jpeg.end());
}

const Target kExif(
    "exif-and-jpeg",
    [] {
        return std::vector<Bytes>{WithExif("II*\0\x08\0\0\0\1\0\x12\1\3\0\1\0\0\0\6\0\0\0\0\0\0\0"sv),
                                  WithExif("MM\0*\0\0\0\x08\0\1\xA0\5\0\4\0\0\0\1\0\0\0\x08\0\0\0\x08"sv)};
    },
    [](ByteView input) {
        const int orientation = viewer::ProbeExifOrientation(input);
        Require(orientation >= 0 && orientation <= 8);
        // In bands, one after the other, which also tries each band's decoder on what lies before it.
        const SideBySide inTurn = InTurn;
        const CBitmap shown =
            viewer::DecodePicture(input, {viewer::PictureType::Jpeg, {12, 7}}, kFreeMemory, &inTurn).bitmap;
        Require(shown.Width() <= 12 && shown.Height() <= 7);
        if (const auto size = ReadJpegSize(input); size && size->cx * size->cy <= kSide * kSide * 64)
            Require(SamePixels(DecodeJpeg(input, {}, &inTurn), DecodeJpeg(input)));
    });

}
}
