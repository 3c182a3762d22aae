#pragma once

#include "platform/Types.h"

namespace viewer {

enum class PictureType { Bmp = 1, Jpeg };

// Nothing when it is not the name of a picture.
std::optional<PictureType> PictureTypeOf(CStringView name);

struct PictureFile {
    CString name;
    PictureType type;
};

struct PictureFolder {
    CString path;
    CString name;
    std::vector<PictureFile> pictures; // never empty

    CString PathOf(const PictureFile& picture) const { return path + u'\\' + picture.name; }
};

// The folders that hold pictures, in the order in which their first picture was met.
class Catalogue {
public:
    static constexpr std::size_t kMostFolders = 500;
    static constexpr std::size_t kMostPictures = 300; // in each folder

    // Leaves out what is no picture, and what is beyond the limits.
    void Add(const CString& folderPath, CStringView folderName, const CString& fileName);

    bool IsEmpty() const { return m_folders.empty(); }
    int FolderCount() const { return static_cast<int>(m_folders.size()); }
    const PictureFolder& Folder(int index) const { return m_folders.at(index); }

    // 0 when there is no such folder.
    int PictureCount(int folder) const;

    // The first folder of exactly that name.
    std::optional<int> FindFolder(CStringView name) const;

private:
    std::vector<PictureFolder> m_folders;
};

// The pictures of the card or, when there is no card, of the stick.
Catalogue ScanStorage();

}
