// A clear film with the faults of a worn monitor on it. The image gives only its shape and its opacity.
#include "Include/Noise.inc"

uniform float _ScanlineIntensity = 0.3;
uniform float _ScanlineCount = 200.0;
uniform float _ScanlineSpeed = 1.0;
uniform float _NoiseIntensity = 0.1;
uniform float _GlitchIntensity = 0.1;
uniform float _GlitchSpeed = 2.0;
uniform float _VignetteIntensity = 0.3;
uniform float _FlickerSpeed = 10.0;
uniform float _FlickerIntensity = 0.05;

// `film` is multiplied by its opacity.
vec4 Coat(vec4 film, vec3 color, float opacity) {
    return mix(film, vec4(color, 1.0), clamp(opacity, 0.0, 1.0));
}

vec4 Shade() {
    const vec3 Black = vec3(0.0);

    vec4 speck = Random4(vec3(vUv * vec2(420.0, 300.0), _Time * 24.0));
    vec4 film = Coat(vec4(0.0), vec3(speck.x * speck.y * 1.4), _NoiseIntensity);

    // Dropouts: bands in which the signal breaks into streaks.
    float tick = _Time * _GlitchSpeed * 5.0;
    vec4 band = Random4(vec3(0.0, vUv.y * 46.0, tick));
    float streak = Drift(vec2(vUv.x * 24.0 + band.y * 99.0, vUv.y * 300.0));
    float dropout = step(band.x + 0.002, _GlitchIntensity * 0.35) * smoothstep(0.5, 0.0, abs(vUv.x - band.z) * band.w);
    film = Coat(film, streak * streak * vec3(0.85, 1.0, 0.92), dropout * (0.2 + _GlitchIntensity * 0.7));

    float line = vUv.y * _ScanlineCount + _Time * _ScanlineSpeed * 2.0;
    float resolved = 1.0 - smoothstep(0.35, 0.55, fwidth(line));
    float hum = 0.5 + 0.5 * sin(vUv.y * 5.0 + _Time * _ScanlineSpeed);
    film = Coat(film, Black, _ScanlineIntensity * (0.4 + 0.4 * cos(line * 6.2832) * resolved + 0.2 * hum));

    film = Coat(film, Black, _VignetteIntensity * smoothstep(0.25, 0.72, length(vUv - 0.5)));
    film = Coat(film, Black, _FlickerIntensity * Drift(vec2(_Time * _FlickerSpeed, 0.0)));
    return vec4(film.rgb / max(film.a, 0.001), film.a * texture(_MainTex, vUv).a * vColor.a);
}
