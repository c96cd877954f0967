// Two pictures that sway apart, as when a signal arrives twice.
#pragma gathers

uniform float _Mode;  // 1 keeps the middle single.
uniform float _Intensity;

vec3 Effect(vec2 uv) {
    vec2 sway = vec2(1.0 + 0.2 * sin(_Time * 0.9), 0.3 * sin(_Time * 0.53 + 1.0));
    vec2 apart = sway * 0.03 * _Intensity * mix(1.0, smoothstep(0.1, 0.6, length(uv - 0.5)), _Mode);
    vec3 left = Source(uv - apart), right = Source(uv + apart);
    return mix((left + right) * 0.5, max(left, right), 0.3);
}
