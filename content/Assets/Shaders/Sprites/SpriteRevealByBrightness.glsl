// Uncovers a sprite from its darkest parts to its brightest, or the other way round.
#include "Include/Color.inc"

uniform float _Progress = 0.0;
uniform float _Softness = 0.05;
uniform float _Invert = 0.0;

vec4 Shade() {
    vec4 color = texture(_MainTex, vUv);
    float turn = abs(_Invert - Luma(color.rgb));
    float softness = max(_Softness, 0.001);
    color.a *= smoothstep(turn, turn + softness, _Progress * (1.0 + softness));
    return color * vColor;
}
