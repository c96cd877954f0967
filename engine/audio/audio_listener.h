#pragma once

#include "engine/scene/component.h"

namespace orvale {

/// The player's ears. Sounds have no position, so all that the oldest active listener decides is how loud everything
/// is.
class AudioListener : public Component {
public:
    float volume = 1;

    ORVALE_FIELDS(AudioListener, Component, volume)
};

}  // namespace orvale
