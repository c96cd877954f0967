#include "Include/Glitch.inc"

vec4 Shade() {
    return Glitched(1.0) * vColor;
}
