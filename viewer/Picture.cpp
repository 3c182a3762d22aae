#include "viewer/Picture.h"

#include "appkit/Jpeg.h"
#include "appkit/PictureMemory.h"
#include "appkit/Skin.h"
#include "platform/File.h"
#include "platform/Process.h"
#include "viewer/Exif.h"

#include <thread>

namespace viewer {
namespace {

// How the stored picture is turned and mirrored to stand upright: the two axes are exchanged first, and then
// either of them may run backwards. Every Exif orientation is one of these.
struct Turn {
    bool exchangesAxes = false;
    bool mirrorsAcross = false; // the columns run from right to left
    bool mirrorsDown = false;   // the rows run from the bottom up

    bool operator==(const Turn&) const = default;
};

constexpr Turn kUpright{};
constexpr Turn kClockwise{true, false, true};
constexpr Turn kCounterClockwise{true, true, false};

Turn TurnForExif(int orientation)
{
    switch (orientation) {
    case 2: return {false, true, false};
    case 3: return {false, true, true};
    case 4: return {false, false, true};
    case 5: return {true, false, false};
    case 6: return kClockwise;
    case 7: return {true, true, true};
    case 8: return kCounterClockwise;
    default: return kUpright;
    }
}

Turn TurnFor(const ByteSource& file, const PictureRequest& request)
{
    if (request.rotation != Rotation::No)
        return request.rotation == Rotation::Left ? kCounterClockwise : kClockwise;
    return request.type == PictureType::Jpeg ? TurnForExif(ProbeExifOrientation(file)) : kUpright;
}

CSize Turned(CSize size, Turn turn)
{
    return turn.exchangesAxes ? CSize{size.cy, size.cx} : size;
}

CBitmap Turned(const CBitmap& picture, Turn turn)
{
    if (turn == kUpright)
        return picture;
    const CBitmap turned(Turned(picture.Size(), turn));
    for (int y = 0; y < turned.Height(); ++y) {
        for (int x = 0; x < turned.Width(); ++x) {
            CPoint from = turn.exchangesAxes ? CPoint{y, x} : CPoint{x, y};
            if (turn.mirrorsAcross)
                from.x = picture.Width() - 1 - from.x;
            if (turn.mirrorsDown)
                from.y = picture.Height() - 1 - from.y;
            turned.Row(y)[x] = picture.Row(from.y)[from.x];
        }
    }
    return turned;
}

// One of the tiles when a size is cut into that many columns and rows.
CRect Tile(CSize whole, CSize tiles, CPoint tile)
{
    const auto edge = [](std::int64_t length, int index, int count) {
        return static_cast<int>(length * index / count);
    };
    return {edge(whole.cx, tile.x, tiles.cx), edge(whole.cy, tile.y, tiles.cy), edge(whole.cx, tile.x + 1, tiles.cx),
            edge(whole.cy, tile.y + 1, tiles.cy)};
}

// In one piece, unless it is a panorama longer than a single stretch can take. Each row is drawn from the whole
// picture as if it were drawn alone, so the rows that lie wholly on one band of the decoded picture are drawn as
// soon as that band is decoded, on its job, and the rest once all bands are.
class CReduction {
public:
    CReduction(CSize size) : m_reduced(size), m_drawn(static_cast<std::size_t>(size.cy), 0) {}

    // The rows of each band write only their own flags.
    void OnBand(const CBitmap& picture, int top, int bottom)
    {
        if (Tiles(picture) != CSize{1, 1})
            return;
        const double scale = static_cast<double>(picture.Height()) / m_reduced.Height();
        const double reach = (scale + 1) / 2 + 2; // the filter's, and a margin for its rounding
        int first = m_reduced.Height();
        int end = 0;
        for (int y = 0; y < m_reduced.Height(); ++y) {
            const double middle = (y + 0.5) * scale;
            if ((top == 0 || middle - reach >= top) && (bottom == picture.Height() || middle + reach < bottom)) {
                first = std::min(first, y);
                end = y + 1;
            }
        }
        Draw(picture, first, end);
    }

    CBitmap Finish(const CBitmap& picture)
    {
        for (int y = 0; y < m_reduced.Height();) {
            int end = y;
            while (end < m_reduced.Height() && !m_drawn[end])
                ++end;
            Draw(picture, y, end);
            while (end < m_reduced.Height() && m_drawn[end])
                ++end;
            y = std::max(end, y + 1);
        }
        return m_reduced;
    }

private:
    static constexpr int kLongestPiece = 16384;

    static CSize Tiles(const CBitmap& picture)
    {
        return {picture.Width() / kLongestPiece + 1, picture.Height() / kLongestPiece + 1};
    }

    void Draw(const CBitmap& picture, int first, int end)
    {
        if (first >= end)
            return;
        const CSize size = m_reduced.Size();
        const CSize tiles = Tiles(picture);
        CDC dc(m_reduced);
        dc.IntersectClipRect({0, first, size.cx, end});
        for (int y = 0; y < tiles.cy; ++y)
            for (int x = 0; x < tiles.cx; ++x)
                dc.StretchBlt(Tile(size, tiles, {x, y}), picture, Tile(picture.Size(), tiles, {x, y}));
        std::fill(m_drawn.begin() + first, m_drawn.begin() + end, 1);
    }

    CBitmap m_reduced;
    std::vector<char> m_drawn;
};

// The two reserved words of a BMP's file header are 0; where they are not, its dimensions are damage too.
bool HasDamagedBmpHeader(ByteView head, PictureType type)
{
    constexpr std::size_t kReservedWords = 6;
    return type == PictureType::Bmp && ReadAt<DWORD>(head, kReservedWords) != 0;
}

}

CSize FitSize(CSize picture, CSize room)
{
    if (picture.cx <= room.cx && picture.cy <= room.cy)
        return picture;
    const std::int64_t width = picture.cx;
    const std::int64_t height = picture.cy;
    if (height * room.cx < width * room.cy)
        return {room.cx, std::max(static_cast<int>(height * room.cx / width), 1)};
    return {std::max(static_cast<int>(width * room.cy / height), 1), room.cy};
}

Picture DecodePicture(const ByteSource& file, const PictureRequest& request, std::size_t freeMemory,
                      const SideBySide* run)
{
    constexpr std::size_t kBmpHeaders = 64;
    const bool jpeg = request.type == PictureType::Jpeg;
    const Bytes head = file.Read(0, kBmpHeaders);
    const auto stored = jpeg ? ReadJpegSize(file) : ReadBitmapSize(head);
    if (!stored)
        return {.notice = Notice::InvalidFile};
    const std::uint64_t working = jpeg ? ReadJpegWorkingMemory(file) : 0;
    if (working >= freeMemory || !FitsInMemory(*stored, freeMemory - working))
        return {.notice = HasDamagedBmpHeader(head, request.type) ? Notice::InvalidFile : Notice::TooLarge};

    // Turning comes last, when few pixels are left. The JPEG decoder does the rough part of the reduction, and
    // leaves two pixels for each one that is drawn, to be averaged.
    const Turn turn = TurnFor(file, request);
    const CSize size = FitSize(*stored, Turned(request.room, turn));
    CReduction reduction(size);
    const auto onBand = [&](const CBitmap& picture, int top, int bottom) { reduction.OnBand(picture, top, bottom); };
    const CBitmap decoded = jpeg ? DecodeJpeg(file, CSize{2 * size.cx, 2 * size.cy}, run, onBand) : DecodeBitmap(file);
    if (!decoded)
        return {.notice = Notice::InvalidFile};
    return {Turned(reduction.Finish(decoded), turn)};
}

Picture LoadPicture(CStringView path, const PictureRequest& request)
try {
    const CFileSource file(path);
    static const SideBySide kOnThreads = OnThreads;
    return DecodePicture(file, request, GetAvailableMemory(),
                         std::thread::hardware_concurrency() > 1 ? &kOnThreads : nullptr);
} catch (const std::bad_alloc&) {
    return {.notice = Notice::TooLarge};
}

}
