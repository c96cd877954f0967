/*
 * Each decode runs as a task of its own, and `_coming` holds the one result. A new task starts
 * only after the last result is taken, so `_reader` never serves two at once.
 */
#include "engine/video/private/frame_feed.h"

#include <cmath>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/time/clock.h"

namespace orvale {

FrameFeed::FrameFeed(std::shared_ptr<const MediaFile> file) : _file(std::move(file)) {
    Request(0);
}

bool FrameFeed::IsReady() const {
    // After a failure this is true, so that nobody waits for a frame that will not come.
    if (!_coming.valid()) return true;
    if (Service<Clock>().IsStepped()) _coming.wait();
    return _coming.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::optional<FilmFrame> FrameFeed::Take(double seconds) {
    if (_shown.Holds(seconds) || !_coming.valid() || !IsReady()) return std::nullopt;
    try {
        FilmFrame frame = _coming.get();
        if (!frame.span.Holds(seconds)) {
            Request(seconds);
            if (Service<Clock>().IsStepped()) frame = _coming.get();
        }
        // A frame spanning 2.0 to 2.5 asks for the one at 2.5. The last has no end, so the first
        // is decoded again, ready for a loop.
        if (!_coming.valid()) Request(std::isfinite(frame.span.end) ? frame.span.end : 0);
        // Its changed rows are counted from the frame the reader gave before it, which may not have been taken.
        if (frame.number != std::exchange(_taken, frame.number) + 1) frame.changed.reset();
        _shown = frame.span;
        return frame;
    } catch (const DataError& error) {
        Log::Error(error.what());
        return std::nullopt;
    }
}

void FrameFeed::Request(double seconds) {
    _coming = std::async(std::launch::async, [this, seconds] {
        if (!_reader) _reader.emplace(_file);
        return _reader->Read(seconds);
    });
}

}  // namespace orvale
