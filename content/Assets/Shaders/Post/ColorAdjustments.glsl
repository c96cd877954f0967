// Exposure, contrast, hue and saturation, and last a filter, which so tints even a picture drained of colour.
#include "Include/Color.inc"

uniform float _PostExposure;  // In stops.
uniform float _Contrast;      // In per cent.
uniform vec4 _ColorFilter;
uniform float _HueShift;      // In degrees.
uniform float _Saturation;    // In per cent.

vec3 Effect(vec2 uv) {
    const float MiddleGrey = 0.42;
    vec3 color = Source(uv) * exp2(_PostExposure / 2.2);
    color = (color - MiddleGrey) * (1.0 + _Contrast / 100.0) + MiddleGrey;

    const vec3 GreyAxis = vec3(0.57735);
    float turn = radians(_HueShift);
    color = mix(GreyAxis * dot(GreyAxis, color), color, cos(turn)) + cross(GreyAxis, color) * sin(turn);

    color = mix(vec3(Luma(color)), color, 1.0 + _Saturation / 100.0);
    return max(color, 0.0) * _ColorFilter.rgb;
}
