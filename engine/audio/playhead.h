#pragma once

namespace orvale {

/// How far a sound or a film has got. It follows the real clock, whatever the time scale.
class Playhead {
public:
    enum class State { Stopped, Playing, Paused };

    State GetState() const { return _state; }
    double Seconds() const { return _seconds; }

    /// Runs on from where it stands.
    void Play();
    void Pause();

    /// Goes back to 0.
    void Stop() { *this = {}; }
    void MoveTo(double seconds);

    /// Adds the time that has passed while playing. Gives whether that reached `length`: a loop then wraps round, and
    /// anything else stays there.
    bool Advance(double length, bool isLooping);

private:
    State _state = State::Stopped;
    double _seconds = 0;
    double _lastTick = 0;
};

}  // namespace orvale
