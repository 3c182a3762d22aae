#pragma once

namespace setting {

enum class ResetResult { Done, Failed, NavigationRuns };

bool IsNavigationRunning();

// Puts the navigation application's defaults in place of its preferences.
ResetResult ResetNavigationSettings();

// Ends the music player, and deletes the three players' settings files.
ResetResult ResetMultimediaSettings();

}
