#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/track.h"
#include "engine/assets/asset.h"
#include "engine/base/ordered_map.h"

namespace orvale {

/// Properties that change over time: an ".anim" file, or written in place in a controller.
///
///     {"ease": "OutQuad", "tracks": {
///       "CanvasGroup.alpha": [[0, 0], [0.2, 1]],
///       "Panel:scale": [[0, [0.9, 0.9]], [0.3, [1, 1], "OutBack"]]}}
struct AnimationClip {
    std::vector<Track> tracks;

    /// For the keys that name none. A key's ease shapes the way to it.
    Ease ease = Ease::Linear;
    bool loop = false;

    /// In seconds, where the clip does not end with its last key.
    std::optional<float> length;

    float Length() const;

    ORVALE_RECORD(AnimationClip, tracks, ease, loop, length)
};

/// The states that an animator can be in, each of which is a clip: a ".controller" file, or written in place.
struct AnimatorController {
    OrderedMap<std::string, Asset<AnimationClip>> states;

    /// Plays by itself whenever the object is shown, unless another state has been asked for.
    std::string defaultState;

    Asset<AnimationClip> Find(const std::string& state) const;

    ORVALE_RECORD(AnimatorController, states, defaultState)
};

}  // namespace orvale
