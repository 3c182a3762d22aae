#pragma once

#include "platform/media/FilterGraph.h"

namespace media {

// Presents one stream of the file from a thread of its own, and tells the event queue when it has ended.
class Renderer {
public:
    virtual ~Renderer() = default;

    // Starts the thread, which gets ready to present from there. It follows Halt, and leaves the renderer paused.
    virtual void Cue(REFERENCE_TIME position) = 0;
    virtual void SetRunning(bool running) = 0;

    // Joins the thread and drops what was not yet presented.
    virtual void Halt() = 0;

    virtual REFERENCE_TIME Position() const = 0;
};

}
