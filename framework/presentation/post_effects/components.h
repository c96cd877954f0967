#pragma once

namespace orvale {

/// Also registers the effects that a profile can name.
void RegisterPostEffectComponents();

}  // namespace orvale
