// A film over a room. In thermography the filter cools it, as the room's own filter does the backdrop.
#pragma keeps opacity

uniform float _FilterAlpha = 0.0;
uniform float _Brightness = 1.0;

vec4 Shade() {
    vec4 color = texture(_MainTex, vUv) * vColor;
    return vec4(color.rgb * _Brightness * (1.0 - _FilterAlpha), color.a);
}
