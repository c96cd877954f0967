// Surveillance tape. A small weight is a healthy recording, sharp enough to search: grain, smeared colour, a glow
// around lamps. As the weight grows the tape fails: lines tear, tracking slips and snow buries the picture.
#include "Include/Color.inc"
#include "Include/Noise.inc"
#pragma gathers

uniform float _Weight;
uniform float _Tape;        // Creases: a band of torn lines that crawls up the picture.
uniform float _Shades;      // Brightness falls into fewer steps.
uniform float _Rocking;     // Lines wobble sideways.
uniform float _Squeeze;     // The vertical hold fails: the picture buckles and jumps.
uniform float _Density;     // How much is lost to white dropouts and snow.
uniform float _Intensity;   // Of the grain.
uniform float _Scale;       // Of the grain.
uniform float _Flickering;
uniform vec4 _Color;        // Of the phosphor: it tints the glow, the snow and the blacks.
uniform float _Bleed;       // Colour lags behind brightness.
uniform float _Flow;        // A bar of mains hum rolls down.
uniform float _Pulsation;   // The picture swells and sinks.

const float TapeLines = 360.0;

// From 0 to 1 and back, once for each whole number: much cheaper than a sine.
float TapeWave(float phase) {
    return smoothstep(0.0, 1.0, abs(fract(phase) * 2.0 - 1.0));
}

vec3 Effect(vec2 uv) {
    float look = min(sqrt(_Weight) * 3.0, 1.0);
    float frame = floor(_Time * 30.0);
    float line = floor(uv.y * TapeLines);
    vec4 ofFrame = Random4(vec3(0.0, -1.0, frame));
    vec4 ofLine = Random4(vec3(-1.0, line, frame));
    vec4 ofGrain = Random4(vec3(uv * vec2(760.0, 540.0) / _Scale + vec2(ofLine.w * 64.0, 0.0), frame));

    float crease = max(1.0 - abs(fract(uv.y * 0.8 - _Time * 0.07) - 0.5) / (0.004 + 0.08 * _Weight), 0.0);
    crease *= _Tape * mix(_Weight, 1.0, 0.15);
    float headSwitch = max(1.0 - uv.y / 0.014, 0.0) * look;
    float buckle = _Squeeze * _Weight;

    vec2 at = 0.5 + (uv - 0.5) * (1.0 - _Pulsation * _Weight * 0.04 * TapeWave(_Time * 0.8));
    at.y += buckle * ((TapeWave(uv.y * 1.3 + _Time * 1.7) - 0.5) * 0.22 + (ofFrame.x - 0.5) * 0.12);
    float wobble = (TapeWave(uv.y * 2.3 + _Time * 0.9) - 0.5) * (0.3 + ofFrame.y) + (ofLine.x - 0.5) * 0.7;
    at.x += wobble * _Rocking * (0.0004 * look + 0.02 * _Weight);
    at.x -= crease * ofLine.y * 0.16 + headSwitch * (0.008 + ofLine.y * 0.012);

    // Tape keeps brightness sharp and colour blurred. Samples that are scattered anew for each grain stand in for
    // wide blurs, and what they leave rough passes for noise.
    vec3 sharp = Source(at);
    vec3 lagging = Source(at - vec2(_Bleed * look * (0.002 + 0.004 * ofGrain.z + 0.016 * _Weight), 0.0));
    vec3 nearby = Source(at + (ofGrain.zw - ofGrain.yx) * vec2(0.022, 0.03));

    float luma = Luma(sharp);
    luma += (luma - Luma(lagging)) * 0.12;
    float steps = mix(48.0, 4.0, _Shades);
    luma = mix(luma, floor(luma * steps + 0.5) / steps, min(_Shades * 4.0, 1.0) * look);
    vec3 color = luma + (lagging - Luma(lagging)) * (1.0 - 0.15 * look - 0.5 * _Weight);
    color += _Color.rgb * look * (max(Luma(nearby) - max(luma, 0.3), 0.0) * 0.12 + 0.012);

    float grain = (0.02 * look + _Intensity * (0.05 * look + 0.35 * _Weight)) * (0.45 + min(luma * 2.0, 0.8));
    color += (ofGrain.x + ofGrain.y - 1.0) * grain + (ofLine.zyx - 0.5) * grain * 0.12;

    // A dropout is a white dash that fades along its line.
    float along = uv.x * (3.0 + ofLine.z * 14.0) + ofLine.x;
    float loss = _Density * _Weight;
    float dropout = step(Random(vec2(along, line + frame * TapeLines)), loss * (0.004 + loss * 0.16) + crease * 0.5);
    float tail = 1.0 - fract(along);
    color = mix(color, _Color.rgb, dropout * tail * tail * tail * (0.35 + 0.55 * ofGrain.w));
    color = mix(color, _Color.rgb * ofGrain.x * (0.55 + 0.4 * ofLine.w), min(loss * loss * 0.85 + headSwitch * 0.1, 1.0));

    float hum = _Flow * (0.06 * look + 0.35 * _Weight) * TapeWave(uv.y * 0.8 + _Time * 0.11);
    float flicker = _Flickering * (0.03 * look + 0.4 * _Weight) * (ofFrame.z - 0.5);
    float raster = 0.05 * look * (TapeWave(gl_FragCoord.y / max(floor(_TargetSize.y / TapeLines), 2.0) + 0.25) - 0.5);
    return color * (1.0 - hum + flicker + raster);
}
