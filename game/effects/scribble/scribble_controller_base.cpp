/*
 * Gives the shared line settings their defaults and copies them to the material. `ResetLines`
 * changes only the fields, so its values reach the material with the next `PushLines`.
 */
#include "game/effects/scribble/scribble_controller_base.h"

namespace orvale {

void ScribbleControllerBase::ResetLines() {
    animationSpeed = 3;
    lineIntensity = 1.5f;
    // This and `centerRadius` come from the pen: 10 and 0.5 for a sprite, 2 and 0.3 for an image.
    lineThickness = _pen.thickness;
    lineDensity = 8;
    frameRate = 8;
    chaosLevel = 2;
    centerRadius = _pen.centerRadius;
    centerFalloff = 0.5f;
    randomSeed = 42;
    lineColor = {1, 0, 0, 1};
}

void ScribbleControllerBase::PushLines() {
    SetProperty("_AnimationSpeed", animationSpeed);
    SetProperty("_LineIntensity", lineIntensity);
    SetProperty("_LineThickness", lineThickness);
    SetProperty("_LineDensity", lineDensity);
    SetProperty("_FrameRate", frameRate);
    SetProperty("_ChaosLevel", chaosLevel);
    SetProperty("_CenterRadius", centerRadius);
    SetProperty("_CenterFalloff", centerFalloff);
    SetProperty("_RandomSeed", randomSeed);
    SetProperty("_LineColor", lineColor);
}

}  // namespace orvale
