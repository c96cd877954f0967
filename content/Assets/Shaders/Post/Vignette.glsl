// Darkens the picture away from a point, as a cheap wide lens does.

uniform vec4 _Color;
uniform vec2 _Center;
uniform float _Intensity;
uniform float _Smoothness;
uniform float _Rounded;  // A circle, in place of an ellipse that follows the screen's shape.

vec3 Effect(vec2 uv) {
    vec2 reach = (uv - _Center) * mix(vec2(1.0), vec2(_TargetSize.x / _TargetSize.y, 1.0), _Rounded);
    float depth = length(reach) * _Intensity * 3.6;
    float shade = smoothstep(0.0, 1.0, (depth - 0.8) / (_Smoothness * 1.4) + 0.5);
    return mix(Source(uv), _Color.rgb, shade);
}
