// The cover between scenes: the picture drains away like a failing monitor's, where the mask is dark first.

uniform sampler2D _MaskTex;
uniform vec4 _Color = vec4(0.0, 0.0, 0.0, 1.0);

// 0 hides the screen and 1 shows it.
uniform float _Range = 0.0;

// How much of the fade each point takes to turn; the mask decides when it begins.
const float Softness = 0.65;

vec4 Shade() {
    float lateness = texture(_MaskTex, vUv).r * (1.0 - Softness);
    float cover = smoothstep(0.0, 1.0, (1.0 - _Range - lateness) / Softness);

    // Grain, strongest halfway and none at either end, which also hides the mask's steps.
    vec2 cell = floor(gl_FragCoord.xy) + 61.0 * floor(fract(_Time) * 24.0);
    vec3 mixed = fract(cell.xyx * 0.1031);
    mixed += dot(mixed, mixed.yzx + 33.33);
    float grain = fract((mixed.x + mixed.y) * mixed.z) - 0.5;
    cover += grain * 0.5 * cover * (1.0 - cover);

    return vec4(_Color.rgb, _Color.a * cover) * vColor;
}
