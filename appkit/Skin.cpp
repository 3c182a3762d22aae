#include "appkit/Skin.h"

#include "platform/Debug.h"

void CSkinImages::LoadAll(const SkinTable& table)
{
    for (const SkinImageEntry& entry : table.entries) {
        const CString path = table.PathOf(entry);
        const CBitmap bitmap = SHLoadDIBitmap(path);
        if (!bitmap && table.debugTag)
            DebugPrint("{}Image not found: {}\r\n", *table.debugTag, path);
        Add(entry.id, entry.position, bitmap);
    }
}
