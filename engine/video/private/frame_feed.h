#pragma once

#include <future>
#include <memory>
#include <optional>

#include "engine/video/private/frame_reader.h"

namespace orvale {

/// Decodes a film off the main loop, one frame ahead of the last that was asked for and no further. So a film that
/// nobody draws costs nothing. One that turns out to be damaged is logged and keeps its last good frame.
class FrameFeed {
public:
    /// Starts on the first frame.
    explicit FrameFeed(std::shared_ptr<const MediaFile> file);

    /// Whether the frame being decoded is there; under a stepped clock this waits for it.
    bool IsReady() const;

    /// A frame to show in place of the last one given, if that is out of date and another is ready. It may lag behind
    /// `seconds`, except under a stepped clock. Its `changed` rows, if any, are counted from the last one given.
    std::optional<FilmFrame> Take(double seconds);

    /// Makes the next `Take` give a frame even if the film has not moved.
    void ForgetShown() { _shown = {}; }

private:
    void Request(double seconds);

    std::shared_ptr<const MediaFile> _file;
    std::optional<FrameReader> _reader;
    FilmSpan _shown;
    /// The number of the last frame given.
    uint64_t _taken = 0;

    /// Empty after a failure. Last, because dropping it waits for the work that uses the fields above.
    std::future<FilmFrame> _coming;
};

}  // namespace orvale
