// Raises or lowers the shadows, the middle tones and the highlights. Of each wheel, w moves all three channels;
// x, y and z only tint, so any grey leaves the colour alone.
#include "Include/Color.inc"

uniform vec4 _Lift;
uniform vec4 _Gamma;
uniform vec4 _Gain;

vec3 WheelOffset(vec4 wheel) {
    return wheel.rgb - Luma(wheel.rgb) + wheel.w;
}

vec3 Effect(vec2 uv) {
    // Gain scales light, which is about the square of what the screen is given.
    vec3 color = Source(uv) * sqrt(max(1.0 + WheelOffset(_Gain), 0.0));
    color += WheelOffset(_Lift) * (1.0 - color);

    // The curve starts a little way up, where it is less steep: brightening must not turn black into fog.
    const float Toe = 0.02;
    vec3 power = 1.0 / max(1.0 + WheelOffset(_Gamma), 0.01);
    vec3 black = exp2(log2(Toe) * power);
    return (pow(Toe + max(color, 0.0) * (1.0 - Toe), power) - black) / (1.0 - black);
}
