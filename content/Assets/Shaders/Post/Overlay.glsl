// Lays a picture over the camera's: a crack, a handprint, a stain on the lens.
#include "Include/Color.inc"

uniform sampler2D _OverlayTex;
uniform float _Intensity;
uniform float _LuminanceThreshold;  // It shows only where the picture is brighter than this.
uniform float _AutoAspect;          // Keeps its shape, in place of stretching it over the screen.
uniform float _BlendMode;           // Cover, add, multiply or screen.
uniform float _Tiling;              // From once at 0 to sixteen times across at 1.

vec3 Effect(vec2 uv) {
    vec2 stretch = _TargetSize / vec2(textureSize(_OverlayTex, 0));
    vec2 fit = mix(vec2(1.0), stretch / max(stretch.x, stretch.y), _AutoAspect);
    vec4 over = textureLod(_OverlayTex, fract(((uv - 0.5) * fit + 0.5) * exp2(_Tiling * 4.0)), 0.0);

    vec3 under = Source(uv);
    vec3 blended = _BlendMode < 0.5 ? over.rgb
                 : _BlendMode < 1.5 ? under + over.rgb
                 : _BlendMode < 2.5 ? under * over.rgb
                                    : under + over.rgb - under * over.rgb;
    float isLitEnough = smoothstep(_LuminanceThreshold - 0.1, _LuminanceThreshold, Luma(under));
    return mix(under, blended, over.a * _Intensity * isLitEnough);
}
