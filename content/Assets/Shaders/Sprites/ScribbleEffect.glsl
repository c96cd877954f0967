// Lines in the sprite's own colours keep to its outline; those of one colour run over it.
#include "Include/Scribble.inc"

uniform float _ShowSprite = 0.0;
uniform float _UseTextureColor = 1.0;
uniform float _ColorSampleOffset = 0.02;

vec4 Shade() {
    vec2 stray = vec2(Clouds(vUv * 30.0), Clouds(vUv * 30.0 + 50.0)) * 2.0 - 1.0;
    vec4 pen = mix(_LineColor, texture(_MainTex, vUv + stray * _ColorSampleOffset), _UseTextureColor);
    vec4 sprite = texture(_MainTex, vUv);
    return Over(vec4(pen.rgb, pen.a * Ink(0.0008)), vec4(sprite.rgb, sprite.a * _ShowSprite)) * vColor;
}
