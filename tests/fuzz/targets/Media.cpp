#include "base/Volume.h"
#include "mp3/AlbumArt.h"
#include "mp3/Playlist.h"
#include "mp3/TrackTags.h"
#include "tests/fuzz/Target.h"
#include "viewer/Exif.h"
#include "viewer/Picture.h"

#include <cstdio>
#include <jpeglib.h>
#include <png.h>
#include <sys/mman.h>
#include <unistd.h>

namespace fuzz {
namespace {

using namespace std::string_view_literals;

constexpr std::size_t kFreeMemory = 4 << 20;
constexpr int kSide = 16;

Bytes operator+(Bytes first, const Bytes& second)
{
    std::ranges::copy(second, std::back_inserter(first));
    return first;
}

Bytes Jpeg()
{
    jpeg_error_mgr errors{};
    jpeg_compress_struct info{.err = jpeg_std_error(&errors)};
    jpeg_create_compress(&info);
    Bytes file(4096);
    unsigned char* buffer = file.data();
    unsigned long size = file.size();
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = info.image_height = kSide;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    for (Bytes row(3 * kSide, 200); info.next_scanline < kSide; row[info.next_scanline] = 0) {
        JSAMPROW rows = row.data();
        jpeg_write_scanlines(&info, &rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    file.resize(size);
    return file;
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

// A size as four big-endian digits of that many bits.
Bytes Id3Size(std::size_t size, int bits)
{
    Bytes digits;
    for (const int place : {3, 2, 1, 0})
        digits.push_back(size >> bits * place & ((1 << bits) - 1));
    return digits;
}

Bytes Id3Frame(std::string_view id, const Bytes& body)
{
    return Seed(id) + Id3Size(body.size(), 8) + Bytes(2) + body;
}

Bytes Id3Tag(std::string_view mimeType, const Bytes& picture)
{
    const Bytes frames = Id3Frame("TIT2", Seed("\0Title"sv)) + Id3Frame("TPE1", Seed("\1\xFF\xFEx\0\x59\x01"sv)) +
                         Id3Frame("TALB", {0}) + Id3Frame("TCON", Seed("\0(13)"sv)) +
                         Id3Frame("APIC", Bytes{0} + Seed(mimeType) + Bytes{0, 3, 0} + picture);
    return Seed("ID3\3\0\0"sv) + Id3Size(frames.size(), 7) + frames;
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
        for (const mp3::TrackRecord& entry : mp3::ParseWplPlaylist(input, folder))
            if (const auto path = DevicePath::Parse(entry.path))
                Require(path->volume == Volume::Card && path->names.size() <= 2 && path->names.at(0) == "Music");
    });

Bytes WithExif(std::string_view tiff)
{
    const Bytes jpeg = Jpeg();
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
        const CBitmap shown = viewer::DecodePicture(input, {viewer::PictureType::Jpeg, {12, 7}}, kFreeMemory).bitmap;
        Require(shown.Width() <= 12 && shown.Height() <= 7);
    });

}
}
