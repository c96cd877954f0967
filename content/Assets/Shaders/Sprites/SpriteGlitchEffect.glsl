// The glitch and the brightness show where the mask is white.
#include "Include/Glitch.inc"

uniform float _Brightness = 1.0;
uniform sampler2D _MaskTex;

vec4 Shade() {
    vec4 mask = texture(_MaskTex, vUv);
    float cover = mask.r * mask.a;
    vec4 color = Glitched(cover) * vColor;
    return vec4(color.rgb * mix(1.0, _Brightness, cover), color.a);
}
