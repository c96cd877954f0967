// A picture that burns away like film stuck in its gate.
#include "Include/Noise.inc"

uniform float _Alpha = 1.0;
uniform float _NoiseScale = 2.0;
uniform float _EdgeWidth = 0.1;
uniform vec4 _EdgeColor = vec4(0.8, 0.2, 0.2, 1.0);
uniform float _DistortionStrength = 0.1;
uniform vec4 _Color = vec4(1.0);

vec4 Shade() {
    vec2 at = vUv * _NoiseScale * 2.5;
    float grain = Clouds(at) * 0.55 + Clouds(at * 2.7 + 9.0) * 0.3 + Clouds(at * 8.3 + 31.0) * 0.15;

    // The front starts and ends beyond all grain, so that 1 is untouched and 0 is gone.
    float width = max(_EdgeWidth, 0.001);
    float ahead = (grain - mix(1.0, -width, _Alpha)) / width;
    float edge = 1.0 - smoothstep(0.0, 1.0, ahead);

    vec2 writhe = vec2(Clouds(at * 2.0 + _Time), Clouds(at * 2.0 + 17.0 + _Time)) - 0.5;
    vec4 color = texture(_MainTex, vUv + writhe * _DistortionStrength * max(edge, 1.0 - _Alpha));
    color.rgb *= _Color.rgb * (1.0 - edge);
    color.rgb += _EdgeColor.rgb * _EdgeColor.a * edge * edge * edge;
    return vec4(color.rgb, color.a * vColor.a * smoothstep(0.0, 0.08, ahead));
}
