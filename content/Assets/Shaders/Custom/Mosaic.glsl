// A censor's mosaic. An animation mode chooses what moves; without one, each movement has a keyword of its own.
#include "Include/Color.inc"
#include "Include/Noise.inc"

uniform float _BlockSize = 24.0;            // In pixels of the texture.
uniform float _Strength = 1.0;
uniform float _JitterIntensity = 0.002;
uniform float _JitterSpeed = 3.0;
uniform float _SizeAnimIntensity = 0.1;
uniform float _SizeAnimSpeed = 2.0;
uniform float _FlickerIntensity = 0.05;
uniform float _FlickerSpeed = 15.0;
uniform float _Brightness = 0.0;
uniform float _Contrast = 0.0;
uniform float _Saturation = 0.0;
uniform float _ColorReduction = 256.0;
uniform float _EdgeDarkness = 0.08;
uniform float _NoiseAmount = 0.05;
uniform float _ScanlineIntensity = 0.03;
uniform sampler2D _MaskTex;
uniform float _MaskFeather = 0.05;

// 1 for each of jitter, pulsing and flicker that runs.
vec3 Movements() {
    vec3 runs = vec3(0.0);
#if defined(_ANIMMODE_SUBTLE)
    runs = vec3(1.0, 0.0, 1.0);
#elif defined(_ANIMMODE_VIDEO)
    runs = vec3(1.0);
#elif defined(_ANIMMODE_GLITCH)
    runs = vec3(1.0, 1.0, 0.0);
#else
#ifdef _USE_POSITION_JITTER
    runs.x = 1.0;
#endif
#ifdef _USE_SIZE_ANIMATION
    runs.y = 1.0;
#endif
#ifdef _USE_COLOR_FLICKER
    runs.z = 1.0;
#endif
#endif
    return runs;
}

float Masked() {
#ifdef _USE_MASK
    float sum = 0.0;
    for (float tap = 0.5; tap < 12.0; ++tap) {
        vec2 spiral = vec2(cos(tap * 2.4), sin(tap * 2.4)) * sqrt(tap / 12.0);
        vec4 mask = texture(_MaskTex, vUv + spiral * _MaskFeather);
        sum += mask.r * mask.a;
    }
    return sum / 12.0;
#else
    return 1.0;
#endif
}

vec4 Shade() {
    vec3 runs = Movements();
    float size = max(_BlockSize * (1.0 + sin(_Time * _SizeAnimSpeed) * _SizeAnimIntensity * runs.y), 1.0);
    vec2 origin = 0.5 + (Random4(vec3(0.0, 0.0, _Time * _JitterSpeed)).xy * 2.0 - 1.0) * _JitterIntensity * runs.x;
    vec2 blocks = _MainTexSize / size;
    vec2 grid = (vUv - origin) * blocks;

    vec4 block = textureLod(_MainTex, (floor(grid) + 0.5) / blocks + origin, 0.0);
    vec3 color = block.rgb;
    color *= 1.0 + (Random4(vec3(grid, _Time * _FlickerSpeed)).rgb - 0.5) * 4.0 * _FlickerIntensity * runs.z;
#ifdef _COLOR_GRADING
    color = mix(vec3(Luma(color)), color, 1.0 + _Saturation);
    color = (color - 0.5) * (1.0 + _Contrast) + 0.5 + _Brightness;
#endif
    float steps = max(_ColorReduction - 1.0, 1.0);
    color = round(color * steps) / steps;

    vec2 inBlock = abs(fract(grid) - 0.5);
    color *= 1.0 - _EdgeDarkness * smoothstep(0.3, 0.5, max(inBlock.x, inBlock.y));
    color += (Random4(vec3(vUv * _MainTexSize / 2.0, _Time * 24.0)).x - 0.5) * _NoiseAmount;
    color *= 1.0 - _ScanlineIntensity * step(0.5, fract(vUv.y * _MainTexSize.y / 6.0));
    return mix(texture(_MainTex, vUv), vec4(color, block.a), _Strength * Masked()) * vColor;
}
