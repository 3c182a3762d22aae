#include "viewer/Catalogue.h"

#include "appkit/MediaFolders.h"
#include "platform/File.h"

namespace viewer {
namespace {

constexpr std::size_t kLongestFolderName = 199;

Catalogue Scan(CStringView root, CStringView rootName)
{
    Catalogue catalogue;
    WalkMediaFolders(CString(root), [&](const CString& folder, const CString& file) {
        const bool inHiddenFolder = folder.find(u"\\.") != folder.npos;
        const CStringView name = folder == root ? rootName : CStringView(folder).substr(folder.rfind(u'\\') + 1);
        if (!inHiddenFolder)
            catalogue.Add(folder, name, file);
    });
    return catalogue;
}

}

std::optional<PictureType> PictureTypeOf(CStringView name)
{
    // Some desktop computers leave a file of attributes under such a name beside each picture.
    if (name.starts_with(u"._"))
        return std::nullopt;
    if (EndsWithNoCase(name, u".bmp"))
        return PictureType::Bmp;
    if (EndsWithNoCase(name, u".jpg") || EndsWithNoCase(name, u".jpeg"))
        return PictureType::Jpeg;
    return std::nullopt;
}

void Catalogue::Add(const CString& folderPath, CStringView folderName, const CString& fileName)
{
    const auto type = PictureTypeOf(fileName);
    if (!type || folderName.size() > kLongestFolderName || folderPath.size() + fileName.size() >= kLongestMediaPath)
        return;

    // From the end, where the folder that is being walked nearly always is.
    const auto folder = std::ranges::find(m_folders.rbegin(), m_folders.rend(), folderPath, &PictureFolder::path);
    if (folder == m_folders.rend()) {
        if (m_folders.size() < kMostFolders)
            m_folders.push_back({folderPath, CString(folderName), {{fileName, *type}}});
    } else if (folder->pictures.size() < kMostPictures) {
        folder->pictures.push_back({fileName, *type});
    }
}

int Catalogue::PictureCount(int folder) const
{
    return folder >= 0 && folder < FolderCount() ? static_cast<int>(m_folders[folder].pictures.size()) : 0;
}

std::optional<int> Catalogue::FindFolder(CStringView name) const
{
    const auto found = std::ranges::find(m_folders, name, &PictureFolder::name);
    return found == m_folders.end() ? std::nullopt : std::optional<int>(found - m_folders.begin());
}

Catalogue ScanStorage()
{
    return GetFileAttributes(kCardRoot) ? Scan(kCardRoot, u"SDMMC") : Scan(kStickRoot, u"USB");
}

}
