#pragma once

#include <cstdint>

#include "engine/maths/vector.h"

namespace orvale {

/// The service behind `Random`. Unless it is seeded, it differs from run to run. Not for secrets.
class RandomSource {
public:
    RandomSource();
    virtual ~RandomSource() = default;

    void Seed(uint64_t seed) { _state = seed; }

    /// Evenly spread over [0, 1).
    virtual double Next();

private:
    uint64_t _state;
};

/// Chance, as the game uses it: the same seed gives the same draws on every machine.
namespace Random {

void Seed(uint64_t seed);

/// From 0 to 1, both included.
float Value();

/// From `low` to `high`, both included.
float Range(float low, float high);

/// From `low` up to but not including `high`; `low` when they are equal.
int Range(int low, int high);

Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();

/// Smooth noise between 0 and 1 that depends on the point alone.
float PerlinNoise(float x, float y);

}  // namespace Random

}  // namespace orvale
