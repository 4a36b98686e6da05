#include "platform/render/ShaderSources.h"

namespace engine {

namespace ShaderSources {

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

// Soft, bright shading for a casual look: half-lambert wrap with a gentle band, a cool
// hemisphere ambient so shadow sides stay colourful, a rim that lifts silhouettes.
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
    vec3 color = albedo * light + uLightColor * shine + uAmbientSky * rim;
    return mix(color, albedo, clamp(_Emission, 0.0, 1.0));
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
    vec3 color = Shade(base.rgb, n);
#endif
    if (uFogRange.y > uFogRange.x) {
        float f = clamp((length(vWorldPos - uCameraPos) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
        color = mix(color, uFogColor.rgb, f * uFogColor.a);
    }
    fragColor = vec4(color, base.a);
}
)";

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
