/*
 * Holds the GLSL bodies that ShaderLibrary pairs into programs. They carry no #version line, since
 * ShaderProgram adds one, and the fragment bodies also get the curves and any defines put in
 * front. Within a pair, each `in` of the fragment body must match an `out` of the vertex body by
 * name and type, so a vertex body shared by several programs has to serve them all. Attribute
 * names must stay as ShaderProgram binds them. Only the shaded variants of LIT_FRAGMENT pass
 * through linear light and the tone curve; the other fragment bodies blend colours as they are
 * given.
 */
#include "platform/render/ShaderSources.h"

namespace engine {

namespace ShaderSources {

// The curves of ColorCurves (see there), prepended to every fragment shader.
const char* const COLOR_CURVES = R"(
vec3 ToLinear(vec3 c) {
    c = clamp(c, 0.0, 1.0);
    return c * (c * (c * 0.305306011 + 0.682171111) + 0.012522878);
}
vec3 ToSrgb(vec3 c) {
    c = clamp(c, 0.0, 1.0);
    vec3 s1 = sqrt(c);
    vec3 s2 = sqrt(s1);
    vec3 s3 = sqrt(s2);
    return clamp(0.662002687 * s1 + 0.684122060 * s2 - 0.323583601 * s3 - 0.0225411470 * c, 0.0, 1.0);
}
vec3 ToneMap(vec3 x) {
    x = max(x, 0.0);
    return x * (x * 2.51 + 0.03) / (x * (x * 2.43 + 0.59) + 0.14) * (2.43 / 2.51);
}
vec3 ToDisplay(vec3 lit) { return ToSrgb(ToneMap(lit * 1.15)); }
)";

// Shared by the lit, unlit and water tank programs. uMainTexST scales the texture coordinates by
// xy and then shifts them by zw: (2, 2, 0.5, 0) takes uv (0.25, 1) to (1, 2). vLocalPos is passed
// on before uModel is applied, so the tank's water level is measured in the mesh's own height
// however the object is scaled or placed. vNormal may leave here at any length, because
// LIT_FRAGMENT normalizes it after interpolation.
const char* const MESH_VERTEX = R"(
in vec3 aPosition;
in vec3 aNormal;
in vec2 aUv;
in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uViewProj;
uniform vec4 uMainTexST;
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vLocalPos;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPos = world.xyz;
    vNormal = mat3(uNormalMatrix) * aNormal;
    vUv = aUv * uMainTexST.xy + uMainTexST.zw;
    vColor = aColor;
    vLocalPos = aPosition;
    gl_Position = uViewProj * world;
}
)";

// Lighting runs on linear light: authored colours and textures are decoded from sRGB,
// lit, put through the filmic curve and encoded for the screen again, so a white road
// keeps its stripes and bright colours stay bright without clipping. Soft, casual
// shading on top: half-lambert wrap with a gentle band, a cool hemisphere ambient so
// shadow sides stay colourful, a rim that lifts silhouettes.
const char* const LIT_FRAGMENT = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vLocalPos;
out vec4 fragColor;
uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform int uTextured;
uniform vec3 uCameraPos;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform int uPointCount;
uniform vec4 uPointPosRange[8];
uniform vec4 uPointColor[8];
uniform vec4 uFogColor;
uniform vec2 uFogRange;
uniform float uTime;
uniform float _Emission;
uniform float _Specular;
uniform float _Rim;
#ifdef WATER_FILL
uniform float _WaterFill;
uniform float _FillMin;
uniform float _FillMax;
#endif
vec3 Shade(vec3 albedo, vec3 n) {
    vec3 v = normalize(uCameraPos - vWorldPos);
    float wrap = clamp(dot(n, uLightDir) * 0.5 + 0.5, 0.0, 1.0);
    float soft = mix(wrap, smoothstep(0.35, 0.65, wrap), 0.5);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 light = ambient + uLightColor * soft * 0.75;
    for (int i = 0; i < 8; ++i) {
        if (i >= uPointCount) break;
        vec3 toLight = uPointPosRange[i].xyz - vWorldPos;
        float d = length(toLight);
        float fade = clamp(1.0 - d / uPointPosRange[i].w, 0.0, 1.0);
        light += uPointColor[i].rgb * fade * fade * (dot(n, toLight / max(d, 1e-4)) * 0.5 + 0.5);
    }
    vec3 h = normalize(uLightDir + v);
    // Powers by repeated squaring: pow() costs software GL several times more.
    float s = max(dot(n, h), 0.0);
    s *= s; s *= s; s *= s; s *= s; s *= s;
    float shine = s * _Specular;
    float r = 1.0 - max(dot(n, v), 0.0);
    float rim = r * r * r * _Rim;
    return albedo * light + uLightColor * shine + uAmbientSky * rim;
}

void main() {
    vec4 base = uColor * vColor;
    if (uTextured != 0) base *= texture(uMainTex, vUv);
    vec3 n = normalize(vNormal);
#ifdef WATER_FILL
    // _WaterFill runs from -2 (empty) to 2 (full) across the mesh's local height.
    float level = mix(_FillMin, _FillMax, clamp((_WaterFill + 2.0) * 0.25, 0.0, 1.0));
    level += sin(vLocalPos.x * 9.0 + uTime * 4.0) * 0.012 + sin(vLocalPos.z * 7.0 + uTime * 3.0) * 0.01;
    if (vLocalPos.y > level) discard;
    if (!gl_FrontFacing) {
        // Through the cut the inside shows: paint it as the water's flat, bright surface.
        n = vec3(0.0, 1.0, 0.0);
        base.rgb = mix(base.rgb, vec3(1.0), 0.35);
    } else if (level - vLocalPos.y < 0.03) {
        base.rgb = mix(base.rgb, vec3(1.0), 0.6);
    }
#endif
#ifdef UNLIT
    vec3 color = base.rgb;
#else
    vec3 lit = ToDisplay(Shade(ToLinear(base.rgb), n));
    vec3 color = mix(lit, base.rgb, clamp(_Emission, 0.0, 1.0));
#endif
    // Fog blends on the screen's colours, so the far road meets the sky's horizon exactly.
    if (uFogRange.y > uFogRange.x) {
        float f = clamp((length(vWorldPos - uCameraPos) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
        color = mix(color, uFogColor.rgb, f * uFogColor.a);
    }
    fragColor = vec4(color, base.a);
}
)";

// The water stream: a translucent tapered tube whose streaks run from the nozzle to
// where it lands, wobbling more the further the water has flown. Brighter at its
// silhouette, where a real jet of water catches the light.
const char* const WATER_VERTEX = R"(
in vec3 aPosition;
in vec3 aNormal;
in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uViewProj;
uniform float uTime;
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vFlow;
void main() {
    // The mesh runs from y = -1 at the nozzle to y = 1 where the water lands.
    float along = aPosition.y * 0.5 + 0.5;
    float worldLength = length(uModel[1].xyz) * 2.0;
    float wave = sin(along * worldLength * 2.5 - uTime * 16.0) * 0.07 * along;
    vec3 p = vec3(aPosition.x * (1.0 + wave), aPosition.y, aPosition.z * (1.0 + wave));
    vec4 world = uModel * vec4(p, 1.0);
    vWorldPos = world.xyz;
    vNormal = mat3(uNormalMatrix) * aNormal;
    vFlow = vec2(aUv.x, along * worldLength);
    gl_Position = uViewProj * world;
}
)";

// vFlow.y is the distance from the nozzle in world units. The streak pattern repeats 1.6 times per
// unit, so streaks lie 1 / 1.6 = 0.625 apart, and the time factor moves them at 9.6 / 1.6 = 6
// units a second; change the spacing alone and the speed changes with it. The twist makes three
// whole waves as vFlow.x goes from 0 to 1, so both ends of that range meet without a seam. `edge`
// is 0 where the surface faces the camera and 1 at the silhouette; abs() gives the inner and outer
// sides the same value.
const char* const WATER_FRAGMENT = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vFlow;
out vec4 fragColor;
uniform vec4 uColor;
uniform vec3 uCameraPos;
uniform float uTime;
void main() {
    vec3 n = normalize(vNormal);
    vec3 v = normalize(uCameraPos - vWorldPos);
    float edge = 1.0 - abs(dot(n, v));
    // Streaks a little over half a metre apart, flowing at 6 m/s, twisted round the tube.
    float flow = vFlow.y * 1.6 - uTime * 9.6 + sin(vFlow.x * 18.85) * 0.3;
    float streak = sin(flow * 6.2831853) * 0.5 + 0.5;
    streak *= streak;
    vec3 foam = vec3(0.93, 0.98, 1.0);
    vec3 color = mix(uColor.rgb, foam, clamp(edge * edge * 0.7 + streak * 0.22, 0.0, 1.0));
    float alpha = uColor.a * clamp(0.6 + edge * 0.4 + streak * 0.15, 0.0, 1.0);
    fragColor = vec4(color, alpha);
}
)";

// Needs no vertex attributes: a draw of three vertices gives the corners (-1, -1), (3, -1) and
// (-1, 3) from gl_VertexID 0, 1 and 2, which together cover the whole -1 to 1 square. The depth
// stays a hair inside the far plane, so the sky lies behind nearly everything and is still nearer
// than a depth buffer cleared to 1.
const char* const SKY_VERTEX = R"(
uniform mat4 uInvViewProj;
out vec4 vFarPoint;
void main() {
    // One triangle that covers the screen, at the far plane. The unprojected far point is
    // linear in screen space before its divide, so it can be interpolated.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vFarPoint = uInvViewProj * vec4(p, 1.0, 1.0);
    gl_Position = vec4(p, 0.99999, 1.0);
}
)";

// The divide by w happens here, per pixel, because the vertex stage passes the far point on
// undivided. The square root makes the horizon colour give way quickly: at dir.y = 0.25 the mix is
// already half way to the top colour. The texture is a full panorama that tints the gradient;
// direction (0, 0, 1) reads its centre, (0.5, 0.5), and the clamp keeps rounding from pushing asin
// out of its range. uSunDir points the way the sunlight travels, so the disc appears opposite to
// it, and it is added last so that the texture does not tint it.
const char* const SKY_FRAGMENT = R"(
in vec4 vFarPoint;
out vec4 fragColor;
uniform vec3 uCameraPos;
uniform vec4 uTopColor;
uniform vec4 uHorizonColor;
uniform vec4 uBottomColor;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform sampler2D uMainTex;
uniform int uUseTexture;
uniform vec4 uMainTexST;
void main() {
    vec3 dir = normalize(vFarPoint.xyz / vFarPoint.w - uCameraPos);
    vec3 color;
    float up = sqrt(abs(dir.y));
    color = mix(uHorizonColor.rgb, dir.y >= 0.0 ? uTopColor.rgb : uBottomColor.rgb, up);
    if (uUseTexture != 0) {
        vec2 uv = vec2(atan(dir.x, dir.z) / 6.2831853 + 0.5, asin(clamp(dir.y, -1.0, 1.0)) / 3.1415927 + 0.5);
        color *= texture(uMainTex, uv * uMainTexST.xy + uMainTexST.zw).rgb;
    }
    float sun = max(dot(dir, -uSunDir), 0.0);
    float halo = sun * sun; halo *= halo; halo *= halo; halo *= halo;      // sun^16
    float disc = halo * halo; disc *= disc; disc *= disc; disc *= disc;    // sun^256
    color += uSunColor * (disc * 0.8 + halo * 0.18);
    fragColor = vec4(color, 1.0);
}
)";

// There is no model matrix: positions must already be in world space when the vertices are filled
// in. vWorldPos is passed on only for the fog distance.
const char* const PARTICLE_VERTEX = R"(
in vec3 aPosition;
in vec2 aUv;
in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorldPos;
void main() {
    vUv = aUv;
    vColor = aColor;
    vWorldPos = aPosition;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// The texture is sampled without a switch, so a plain coloured particle needs a white one bound.
// The fog formula is the one in LIT_FRAGMENT and should change together with it, or particles
// would fade differently from the meshes around them. With a range of (20, 100), a particle 60
// away gets f = 0.5, and a fog alpha of 0.8 makes the mix 0.4. A range whose end is not beyond its
// start turns fog off, which also avoids a divide by zero. Fog leaves alpha alone.
const char* const PARTICLE_FRAGMENT = R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vWorldPos;
out vec4 fragColor;
uniform sampler2D uMainTex;
uniform vec4 uColor;
uniform vec3 uCameraPos;
uniform vec4 uFogColor;
uniform vec2 uFogRange;
void main() {
    vec4 c = uColor * vColor * texture(uMainTex, vUv);
    if (uFogRange.y > uFogRange.x) {
        float f = clamp((length(vWorldPos - uCameraPos) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
        c.rgb = mix(c.rgb, uFogColor.rgb, f * uFogColor.a);
    }
    fragColor = c;
}
)";

// Shared by sprites and text. Maps pixels with a bottom-left origin to clip space: on a 540 by 960
// screen, pixel (270, 960) becomes (0, 1), the middle of the top edge. Both parts of uScreenSize
// must be above zero. The z of aPosition is ignored and depth is constant, so what covers what
// depends on draw order.
const char* const SCREEN_VERTEX = R"(
in vec3 aPosition;
in vec2 aUv;
in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.xy / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Sampling is unconditional here too: a white texel leaves vColor unchanged, which is how a quad
// without an image can use the same program. Alpha is not multiplied into the colour.
const char* const SPRITE_FRAGMENT = R"(
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uMainTex;
void main() {
    fragColor = vColor * texture(uMainTex, vUv);
}
)";

// Glyphs are signed distance fields: 0.5 is the outline of the letter.
const char* const TEXT_FRAGMENT = R"(
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uMainTex;
uniform vec4 uOutlineColor;
uniform float uOutlineWidth;
uniform float uSoftness;
void main() {
    float d = texture(uMainTex, vUv).r;
    float w = max(fwidth(d) * 0.75, 1e-3) + uSoftness;
    float fill = smoothstep(0.5 - w, 0.5 + w, d);
    float outline = smoothstep(0.5 - uOutlineWidth - w, 0.5 - uOutlineWidth + w, d);
    vec4 c = mix(uOutlineColor, vColor, fill);
    c.a *= uOutlineWidth > 0.0 ? outline : fill;
    fragColor = c;
}
)";

}  // namespace ShaderSources

}  // namespace engine
