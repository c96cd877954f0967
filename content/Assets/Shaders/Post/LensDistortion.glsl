// Swells the picture around a point, or with a negative intensity sucks it in.

uniform float _Intensity;
uniform float _XMultiplier;
uniform float _YMultiplier;
uniform vec2 _Center;
uniform float _Scale;

vec3 Effect(vec2 uv) {
    vec2 reach = (uv - _Center) / _Scale;
    // Nothing moves at the corners' distance, so the picture still fills the screen.
    float swell = _Intensity * (1.0 - 2.0 * dot(reach, reach));
    vec2 from = _Center + reach / max(1.0 + swell * vec2(_XMultiplier, _YMultiplier), 0.05);
    vec2 beyond = max(abs(from - 0.5) - 0.5, 0.0);
    return Source(from) * (1.0 - smoothstep(0.0, 0.03, beyond.x + beyond.y));
}
