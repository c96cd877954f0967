// A sprite made brighter or darker, all over or only where its mask is white.

uniform float _Brightness = 1.0;
uniform sampler2D _MaskTex;
uniform float _UseMask = 0.0;

vec4 Shade() {
    vec4 color = texture(_MainTex, vUv) * vColor;
    vec4 mask = texture(_MaskTex, vUv);
    float cover = mix(1.0, mask.r * mask.a, _UseMask);
    return vec4(color.rgb * mix(1.0, _Brightness, cover), color.a);
}
