#include "dmb/Tunerflash/FwImage.h"

#include "platform/File.h"
#include "platform/Process.h"

namespace tunerflash {

FwImage ReadImage(CStringView path, const std::function<void(int percent)>& progress)
{
    constexpr std::size_t kChunk = 65536;
    if (!GetFileAttributes(path))
        return {};
    const CFile file(path);
    if (!file)
        return {.error = u"File Open Error"};
    const std::uint64_t size = file.GetLength();
    if (size >= std::min<std::uint64_t>(GetAvailableMemory(), MAXDWORD))
        return {.error = u"memory is not enough"};

    Bytes image(size);
    for (std::size_t done = 0; done < size;) {
        const auto chunk = std::span(image).subspan(done, std::min(kChunk, image.size() - done));
        if (file.Read(chunk) != chunk.size())
            return {.error = u"File Read Error"};
        done += chunk.size();
        progress(static_cast<int>(done * 100 / size));
    }
    return {.bytes = std::move(image)};
}

}
