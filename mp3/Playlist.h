#pragma once

#include "mp3/Track.h"

namespace mp3 {

// The entries of a WPL playlist, in its order. The folders in an entry are ignored: its file is looked for
// in the playlist's own. A file that is no playlist has no entries.
CTrackList ParseWplPlaylist(ByteView file, const CString& folder);
CTrackList ReadWplPlaylist(const CString& folder, const CString& fileName);

}
