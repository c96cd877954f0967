// A heat camera, which takes brightness for warmth. Its sensor is coarse and soft, and each of its columns reads a
// little differently.
#include "Include/Color.inc"
#include "Include/Noise.inc"
#pragma gathers
#pragma rows 360

uniform float _Intensity;
uniform float _ContrastBoost;
uniform float _NoiseIntensity;      // Of the sensor: it changes the temperature that is read.
uniform float _NoiseScale;          // Cells of that noise across the picture.
uniform float _VignetteIntensity;   // The rim reads colder.
uniform float _VignetteSmoothness;
uniform float _PixelDensity;        // Sensor cells across the picture; 0 for as many as are drawn.
uniform float _EdgeStrength;
uniform float _EdgeSize;
uniform float _EdgeThreshold;
uniform float _GrainIntensity;      // Of the display: it lies over the colours.
uniform float _WhiteStart;          // At 1 the hottest reading is white; the higher, the less anything gets there.
uniform float _UseGradientTex;
uniform sampler2D _GradientTex;     // A palette from cold at the left to hot at the right.

vec3 Effect(vec2 uv) {
    vec2 shape = vec2(1.0, _TargetSize.y / _TargetSize.x);
    vec2 cells = max(_PixelDensity, 1.0) * shape;
    vec2 at = _PixelDensity > 0.0 ? (floor(uv * cells) + 0.5) / cells : uv;

    // Three samples around the point give both its soft mean and its slope.
    vec2 reach = _EdgeSize / (900.0 * shape);
    vec3 above = Source(at + reach * vec2(0.0, 1.0));
    vec3 left = Source(at + reach * vec2(-0.87, -0.5));
    vec3 right = Source(at + reach * vec2(0.87, -0.5));
    vec3 seen = (above + left + right) / 3.0;
    float slope = length(vec2(Luma(right - left), Luma(above - seen) * 1.73));

    float heat = (sqrt(Luma(seen)) - 0.4) * _ContrastBoost + 0.27;
    heat += max(slope - _EdgeThreshold, 0.0) * _EdgeStrength * 2.0;

    float frame = _Time * 12.0;
    vec4 speckle = Random4(vec3(at * shape * _NoiseScale, frame));
    float column = Random(vec2(at.x * _NoiseScale, 0.0));
    heat += (speckle.x + speckle.y + column * 0.5 - 1.25) * _NoiseIntensity * 0.6;

    float rim = smoothstep(0.7 - _VignetteSmoothness * 0.7, 0.72, length(uv - 0.5));
    heat *= 1.0 - rim * _VignetteIntensity;

    const float Yellow = 0.85;
    heat = clamp(min(heat, Yellow + (heat - Yellow) / _WhiteStart), 0.0, 1.0);
    vec3 color = HeatColor(heat);
    if (_UseGradientTex > 0.5) color = textureLod(_GradientTex, vec2(heat, 0.5), 0.0).rgb;
    color += (Random(uv * _TargetSize + vec2(0.0, floor(frame) * 512.0)) - 0.5) * _GrainIntensity;
    return mix(seen, color, _Intensity);
}
