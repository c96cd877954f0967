#pragma once

#include <chrono>
#include <cstdint>

/// Time as the current frame sees it, in seconds.
namespace orvale::Time {

/// The length of the last frame, at most 1/3 s, times the scale.
float DeltaTime();
float UnscaledDeltaTime();

/// The sums of the two above.
float Now();
float UnscaledNow();

/// Read from the clock at each call, not once a frame.
float RealSinceStart();
std::chrono::system_clock::time_point UtcNow();

/// 0 until the first frame begins.
int64_t FrameCount();

float Scale();

/// Takes effect with the next frame. Must be above 0: pausing is the game's business, so that fades and delays go on.
void SetScale(float scale);

/// Samples the clock for a new frame; called by the `Runtime`.
void BeginFrame();

}  // namespace orvale::Time
