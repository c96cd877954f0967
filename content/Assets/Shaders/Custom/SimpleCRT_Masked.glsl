// A picture on the curved tube of a security monitor, as seen by a plain, an infrared or a heat camera.
#include "Include/Color.inc"
#include "Include/Noise.inc"
// Plain, or the mode that its keyword names. A uniform would not do: without a graphics card, both sides of a branch
// are worked out for every pixel.
#pragma variants _DISPLAYMODE_NIGHTVISION _DISPLAYMODE_THERMO
#pragma keeps opacity
// Its noise is the only thing that moves, and it moves on 24 times a second.
#pragma time steps 24

uniform float _DistortionAmount = 0.02;
uniform float _ChromaticAberration = 0.003;
uniform float _Brightness = 1.0;
uniform float _Contrast = 1.0;
uniform float _NightContrast = 0.982;
uniform float _NightSaturation = 0.13;
uniform float _NightLift = 0.0;
uniform float _NightGain = 0.817;
uniform float _NightGamma = 0.577;          // An exponent: below 1 it opens the shadows.
uniform float _ThermoIntensity = 0.8;
uniform float _ThermoContrastBoost = 1.0;
uniform float _ThermoPixelDensity = 500.0;  // Sensor cells across the picture; 0 for as many as are drawn.
uniform float _ThermoEdgeStrength = 0.2;
uniform float _ThermoEdgeSize = 1.5;
uniform float _ThermoEdgeThreshold = 0.05;
uniform float _ThermoHeatCeiling = 1.0;

vec3 Seen(vec2 uv) {
    return texture(_MainTex, uv).rgb;
}

vec3 NightVision(vec3 color) {
    color = mix(vec3(Luma(color)), color, _NightSaturation);
    color = pow(max(color, 0.0), vec3(_NightGamma)) * _NightGain;
    color += _NightLift * (1.0 - color);
    return (color - 0.5) * _NightContrast + 0.5;
}

vec3 Thermography(vec3 color, vec2 uv) {
    vec2 shape = vec2(1.0, _MainTexSize.y / _MainTexSize.x);
    vec2 cells = max(_ThermoPixelDensity, 1.0) * shape;
    vec2 at = _ThermoPixelDensity > 0.0 ? (floor(uv * cells) + 0.5) / cells : uv;

    vec2 reach = _ThermoEdgeSize / (900.0 * shape);
    float above = Luma(Seen(at + reach * vec2(0.0, 1.0)));
    float left = Luma(Seen(at + reach * vec2(-0.87, -0.5)));
    float right = Luma(Seen(at + reach * vec2(0.87, -0.5)));
    float mean = (above + left + right) / 3.0;
    float slope = length(vec2(right - left, (above - mean) * 1.73));

    float heat = (sqrt(mean) - 0.4) * _ThermoContrastBoost + 0.27;
    heat += max(slope - _ThermoEdgeThreshold, 0.0) * _ThermoEdgeStrength * 2.0;
    return mix(color, HeatColor(min(heat, _ThermoHeatCeiling)), _ThermoIntensity);
}

vec4 Shade() {
    vec2 fromMiddle = vUv * 2.0 - 1.0;
    vec2 bent = fromMiddle * (1.0 + dot(fromMiddle, fromMiddle) * _DistortionAmount);
    vec2 uv = bent * 0.5 + 0.5;

    // The three guns meet in the middle of the tube and part towards its sides.
    vec2 parting = bent * _ChromaticAberration * 0.6;
    vec4 middle = texture(_MainTex, uv);
    vec3 color = vec3(Seen(uv + parting).r, middle.g, Seen(uv - parting).b);
#if defined(_DISPLAYMODE_THERMO)
    color = Thermography(color, uv);
#elif defined(_DISPLAYMODE_NIGHTVISION)
    // The camera's own lamp reaches only the middle of the room.
    color = NightVision(color * (1.5 - 1.2 * smoothstep(0.1, 1.3, length(bent))));
#endif
    color = max((color - 0.35) * _Contrast + 0.35, 0.0);

    // Lit phosphor glows into the gaps between the lines, which fade away where they are too fine to draw.
    const float Lines = 240.0;
    float gap = 0.5 + 0.5 * cos(uv.y * Lines * 6.2832);
    float resolved = 1.0 - smoothstep(0.3, 0.5, fwidth(uv.y) * Lines);
    color *= 1.0 + (0.5 - gap) * 0.3 * resolved * (1.0 - min(Luma(color), 1.0));
    color += vec3(0.004, 0.014, 0.009) + (Random4(vec3(uv * vec2(560.0, Lines), _Time * 24.0)).x - 0.5) * 0.03;

    vec2 glass = 1.0 - smoothstep(0.985, 1.0, abs(bent));
    color *= glass.x * glass.y * (1.0 - 0.16 * dot(bent, bent));
    return vec4(color * _Brightness, middle.a) * vColor;
}
