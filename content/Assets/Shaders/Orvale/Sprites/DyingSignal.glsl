#include "Include/Noise.inc"
#pragma blend Opaque

// A picture that barely comes through. The tint's opacity is the signal's strength: at 0 there is only snow.

vec4 Shade() {
    float field = floor(_Time * 25.0);
    float loss = 1.0 - vColor.a;
    float tear = smoothstep(0.6, 1.0, Drift(vec2(vUv.y * 9.0, field)));
    float jitter = Random(vec2(vUv.y * 270.0, field)) - 0.5;
    vec2 uv = vUv + vec2(tear * (0.006 + 0.06 * loss) + jitter * (0.002 + 0.01 * loss), 0.0);

    vec3 picture = texture(_MainTex, uv).rgb * vColor.rgb;
    float snow = Random4(vec3(vUv * vec2(420.0, 270.0), field)).x;
    vec3 color = mix(picture * (0.8 + 0.4 * snow), vec3(0.42, 0.47, 0.44) * snow * snow, 0.08 + 0.92 * loss);

    float corners = 1.0 - 1.5 * dot(vUv - 0.5, vUv - 0.5);
    return vec4(color * corners, 1.0);
}
