// A lit area of the tube, which shows its scan lines. They lie on whole pixels, so that no window size makes them beat.
vec4 Shade() {
    float pitch = max(2.0, floor(_TargetSize.y / 270.0 + 0.5));
    float gap = step(pitch * 0.5, mod(floor(gl_FragCoord.y), pitch));
    vec4 lit = texture(_MainTex, vUv) * vColor;
    return vec4(lit.rgb * (1.0 - 0.11 * gap), lit.a);
}
