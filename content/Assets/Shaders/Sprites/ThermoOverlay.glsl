// A sprite's shape as a patch of heat or cold. It is drawn in grey, as the heat camera takes brightness for warmth.
#include "Include/Noise.inc"

uniform float _HeatBase = 0.65;
uniform float _HeatVariation = 0.25;
uniform float _AnimSpeed = 1.0;
uniform float _NoiseScale = 6.0;
uniform float _ShimmerStrength = 0.01;
uniform float _EdgeGlow = 0.1;
uniform float _Intensity = 1.0;
uniform float _Chaos = 0.0;

float Cover(vec2 uv) {
    return texture(_MainTex, uv).a;
}

vec4 Shade() {
    float time = _Time * _AnimSpeed;
    vec4 slice = Random4(vec3(0.0, vUv.y * 22.0, time * 5.0));
    vec2 uv = vUv + vec2(sin(vUv.y * 40.0 - time * 5.0), sin(vUv.x * 27.0 + time * 3.0)) * _ShimmerStrength * 0.5;
    uv.x += (slice.x - 0.5) * step(0.6, slice.y) * _Chaos * 0.2;

    const vec2 Reach = vec2(0.015, -0.015);
    float cover = Cover(uv);
    float around = (Cover(uv + Reach.xx) + Cover(uv + Reach.xy) + Cover(uv + Reach.yx) + Cover(uv + Reach.yy)) / 4.0;
    float edge = 4.0 * around * (1.0 - around);

    // Warm air rises.
    vec2 at = uv * _NoiseScale + vec2(0.0, 4096.0 - time * 0.6);
    float mottle = Clouds(at) * 1.4 + Clouds(at * 2.3) * 0.6 - 1.0;
    float heat = clamp(_HeatBase + mottle * _HeatVariation + edge * _EdgeGlow + (slice.z - 0.5) * _Chaos * 0.5, 0.0, 1.0);
    return vec4(vec3(heat * heat), mix(cover, around, 0.6) * _Intensity * vColor.a);
}
