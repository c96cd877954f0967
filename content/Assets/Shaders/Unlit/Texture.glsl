// The texture as it is, hiding whatever lies behind it.
#pragma blend Opaque

vec4 Shade() {
    return vec4(texture(_MainTex, vUv).rgb, 1.0);
}
