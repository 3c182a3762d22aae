#pragma once

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace media {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(&object); }
};

// Owns one of FFmpeg's objects, whose release functions take the address of the pointer.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

}
