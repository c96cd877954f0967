#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/tasks/task.h"

namespace orvale {

/// Decodes the pictures that a document names (its ".png" addresses), itself or through the templates that it names,
/// off the main loop, a few side by side and the largest first. Loading the document itself decodes each where it is
/// named, one after another; while these are held, it finds them loaded.
/// A picture that cannot be decoded is left out, for the document's own load to report. Decoding begins in the next
/// frame, once what this one let go of has been freed, so that a scene's pictures and those of the scene before it
/// are not held at once.
Task<std::vector<Asset<Texture>>> DecodePicturesNamedIn(std::string document);

}  // namespace orvale
