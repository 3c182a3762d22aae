#pragma once

#include "platform/Types.h"

namespace viewer {

enum class Rotation : std::int32_t { No, Left, Right };

// What the settings page changes.
struct Settings {
    int slideShowSeconds = 5;
    Rotation rotation = Rotation::No;
    bool showNames = true;

    void StepSlideShowTime();
    void StepRotation();
    bool operator==(const Settings&) const = default;
};

struct ViewerConfig {
    CString lastFolder;
    Settings settings;

    bool operator==(const ViewerConfig&) const = default;
};

// The record in Viewer.cfg. A short one is good for the bytes it has; a value out of range reads as its default.
ViewerConfig DecodeViewerConfig(ByteView file);
Bytes EncodeViewerConfig(const ViewerConfig& config);

// The defaults when there is no file.
ViewerConfig LoadViewerConfig();
bool SaveViewerConfig(const ViewerConfig& config);

}
