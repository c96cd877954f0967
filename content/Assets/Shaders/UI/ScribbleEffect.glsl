#include "Include/Scribble.inc"

vec4 Shade() {
    vec4 ink = vec4(_LineColor.rgb, _LineColor.a * Ink(0.003) * vColor.a);
    return Over(ink, texture(_MainTex, vUv) * vColor);
}
