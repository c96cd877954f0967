#pragma once

#include <cstdint>

/// What the framework does as the application starts, is left, is returned to and quits. Leaving always saves.
namespace orvale::AppLifecycleManager {

/// The start-up hook before the first scene: loads the save and makes the managers that the project settings list.
void OnAppStart();

/// The start-up hook after the first scene's objects exist.
void RegisterQuitHandler();

void OnAppPaused();
void OnAppResumed();
void OnAppUnfocused();
void OnAppFocused();

/// Whether losing focus, or going to the background, pauses the game. Switching one off also lifts its pause.
bool EnableFocusPause();
void SetEnableFocusPause(bool isEnabled);
bool EnableBackgroundPause();
void SetEnableBackgroundPause(bool isEnabled);

/// Names this sitting in the analytics: the Unix second at which it began, and the run's play time at that moment.
int64_t ResumeId();
float ResumeTime();

/// Makes this moment the beginning of the sitting.
void MarkResume();

}  // namespace orvale::AppLifecycleManager
