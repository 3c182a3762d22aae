#pragma once

#include "platform/Types.h"

namespace flick {

enum class VideoSource { Card = 1, Stick = 2, Demo = 11 };

struct VideoRecord {
    CString name;
    CString path;
    VideoSource source = VideoSource::Card;
};

class VideoList {
public:
    static constexpr int kCapacity = 500;

    // The demo, and the videos of the card and the stick, sorted.
    static VideoList Scan();

    // False when the file is no video, its path is too long or the list is full.
    bool Add(const CString& folder, const CString& name, VideoSource source);

    // By code unit, so capitals come first.
    void Sort();

    int Count() const { return static_cast<int>(m_records.size()); }
    const VideoRecord& operator[](int index) const { return m_records[index]; }

private:
    std::vector<VideoRecord> m_records;
};

}
