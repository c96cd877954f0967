#pragma once

#include "engine/base/event.h"

namespace orvale {

/// The steps of a frame, in order. Drawing is not among them: it reads what they leave, and may be skipped.
enum class Phase {
    Input,        ///< What the devices did becomes this frame's input.
    Network,      ///< Requests and online calls complete.
    Scenes,       ///< Loaded scenes activate and unloaded ones go.
    Tasks,        ///< Waiting tasks resume.
    Pointer,      ///< The UI receives its pointer and key events.
    Update,       ///< First-frame hooks, update hooks, routines.
    Animation,    ///< Animators and tweens.
    LateUpdate,   ///< Late-update hooks.
    Destruction,  ///< What was destroyed during the frame goes.
    Layout,       ///< The UI is laid out.
    Media,        ///< Sounds and films advance.
    Count,
};

/// Raised once a frame. An engine service joins the loop by subscribing when it is made.
Event<>& OnPhase(Phase phase);

}  // namespace orvale
