#pragma once

#include "platform/Types.h"

#include <chrono>
#include <memory>

class CWnd;

// A filter graph plays one media file at the pace of the device's clock. Any thread may call it.

using REFERENCE_TIME = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr int WholeSeconds(REFERENCE_TIME time)
{
    return static_cast<int>(time / std::chrono::seconds(1));
}

enum FILTER_STATE { State_Stopped, State_Paused, State_Running };

enum MediaEvent {
    EC_COMPLETE = 1,   // all has been played; the graph still counts as running
    EC_ERRORABORT = 3, // the file can no longer be read
    EC_PAUSED = 14,
    EC_VIDEO_RUNNING = 73, // a graph with a video window has started or resumed
};

// None of these moves the position: a stopped graph runs on from where it stood.
struct IMediaControl {
    virtual ~IMediaControl() = default;
    virtual void Run() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    virtual FILTER_STATE GetState() = 0;
};

struct IMediaSeeking {
    virtual ~IMediaSeeking() = default;
    virtual REFERENCE_TIME GetDuration() = 0; // 0 when the file does not tell
    virtual REFERENCE_TIME GetCurrentPosition() = 0;
    virtual void SetPositions(REFERENCE_TIME current) = 0;
};

struct IBasicAudio {
    static constexpr int kSilence = -10000;

    virtual ~IBasicAudio() = default;

    // In hundredths of a decibel, from kSilence up to 0.
    virtual void put_Volume(int volume) = 0;
};

struct IVideoWindow {
    virtual ~IVideoWindow() = default;

    // Before RenderFile, which otherwise plays only the sound, and on the same thread. The picture fills the owner
    // as far as its proportions allow, and lets touches through to it. The owner must outlive the graph.
    virtual void put_Owner(CWnd& owner) = 0;
};

struct IMediaEventEx {
    virtual ~IMediaEventEx() = default;

    // The message is posted for each event.
    virtual void SetNotifyWindow(HWND window, UINT message) = 0;

    // Takes the oldest event, without waiting.
    virtual std::optional<MediaEvent> GetEvent() = 0;
};

struct IGraphBuilder : IMediaControl, IMediaSeeking, IBasicAudio, IVideoWindow, IMediaEventEx {
    // Once for each graph; false when there is nothing in the file that can be played. The content decides how it
    // is read (MP3, WAV or ASF), and can never make the graph open anything else.
    virtual bool RenderFile(CStringView path) = 0;
};

std::unique_ptr<IGraphBuilder> CreateFilterGraph();
