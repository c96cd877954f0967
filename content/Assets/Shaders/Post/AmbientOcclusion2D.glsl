// Soot gathers wherever the picture is darker than its surroundings, until the room looks burnt in.
#include "Include/Color.inc"
#include "Include/Noise.inc"
#pragma gathers

uniform float _AoOnly;              // Shows the soot alone, on white.
uniform float _Intensity;
uniform float _LuminanceThreshold;  // Differences below this gather none.
uniform float _Distance;            // How far the surroundings reach, in hundredths of the height.
uniform float _BlurAmount;          // How widely the samples are scattered about that.
uniform float _Iterations;          // Rings of four samples.
uniform float _Downscaling;         // The size of the soot's grain, in pixels.

vec3 Effect(vec2 uv) {
    vec3 color = Source(uv);
    float rings = clamp(_Iterations, 1.0, 4.0);
    float around = 0.0;
    for (float ring = 0.0; ring < rings; ++ring) {
        vec2 scatter = Random4(vec3(uv * _TargetSize / max(_Downscaling, 1.0), ring)).xy - 0.5;
        vec2 arm = (vec2(0.7) + scatter * _BlurAmount) * _Distance * 0.01 * (ring + 1.0) / rings;
        vec2 aspect = vec2(_TargetSize.y / _TargetSize.x, 1.0);
        vec2 along = arm * aspect, across = vec2(-arm.y, arm.x) * aspect;
        around += Luma(Source(uv + along) + Source(uv - along) + Source(uv + across) + Source(uv - across));
    }
    around /= 4.0 * rings;

    // Relative to the surroundings, so that a dim room gathers as much as a bright one.
    float hollow = (around - Luma(color)) / (around + 0.03) - _LuminanceThreshold;
    return mix(color, vec3(1.0), _AoOnly) * (1.0 - _Intensity * smoothstep(0.0, 0.2, hollow));
}
