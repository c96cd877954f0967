#pragma once

namespace orvale {

void RegisterAudioComponents();

}  // namespace orvale
