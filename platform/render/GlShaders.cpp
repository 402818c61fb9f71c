/*
 * Holds the GLSL text of the GL programs as string pieces and joins them on request. A surface
 * program pairs the common vertex shader with a fragment source made of a version line, a shared
 * head and one main; the overlay has its own complete pair. The vertex outputs and the head's
 * inputs must agree in name and type, or linking fails. The uParams array is shared by the surface
 * programs, but each main gives its slots its own meaning, so the caller has to fill them for the
 * program it is about to use.
 */
#include "platform/render/GlShaders.h"

namespace {
// The world position is passed on because both the lighting and the liquid's cut work in world
// space. vRawUv stays unscaled so that shapes drawn from it ignore the texture rectangle: with
// uUvRect (0.5, 0, 0.5, 1), an aUv.x of 0.5 gives a vUv.x of 0.75 but a vRawUv.x of 0.5.
const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec4 uUvRect;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec2 vRawUv;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = uUvRect.xy + aUv * uUvRect.zw;
    vRawUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * world;
}
)";

// uLightDir points the way the light travels, so Shade negates it to get the direction towards the
// light. The wrapped diffuse is 1 facing the light, 0.5 side-on and 0 facing away, where ambient
// and rim remain. The step on ndl removes the highlight from surfaces turned away from the light,
// which the half vector alone could still produce.
const char* kSurfaceFragmentHead = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec2 vRawUv;
in vec4 vColor;
out vec4 fragColor;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform bool uHasTexture;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform float uParams[16];

// Soft, bright shading: wrapped diffuse so the dark side never goes black, a sky-to-ground
// ambient, a small highlight and a faint rim that separates shapes from the background.
vec3 Shade(vec3 albedo, vec3 n) {
    vec3 l = -normalize(uLightDir);
    vec3 v = normalize(uCameraPos - vWorld);
    float ndl = dot(n, l);
    float wrap = clamp(ndl * 0.5 + 0.5, 0.0, 1.0);
    vec3 ambient = uAmbient * mix(0.72, 1.0, n.y * 0.5 + 0.5);
    vec3 diffuse = uLightColor * wrap * 0.55;
    vec3 h = normalize(l + v);
    float shine = pow(max(dot(n, h), 0.0), 40.0) * 0.2 * step(0.0, ndl);
    float rim = pow(1.0 - clamp(dot(n, v), 0.0, 1.0), 3.0) * 0.1;
    return albedo * (ambient * 0.62 + diffuse) + (shine + rim) * uLightColor;
}

vec4 BaseColor() {
    vec4 c = uColor * vColor;
    if (uHasTexture) c *= texture(uTexture, vUv);
    return c;
}
)";

// Interpolation shortens normals, hence the normalize. Back faces flip theirs, so a thin sheet is
// lit by the side the viewer sees.
const char* kLitMain = R"(
void main() {
    vec4 c = BaseColor();
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    fragColor = vec4(Shade(c.rgb, n), c.a);
}
)";

const char* kUnlitMain = R"(
void main() { fragColor = BaseColor(); }
)";

// uParams: 0 fill (0..1), 1 wobble x, 2 wobble z, 3 and 4 the world height of the empty and the
// full level, 5 and 6 the world x and z of the surface's pivot, 7..10 the top colour.
const char* kLiquidMain = R"(
void main() {
    float level = mix(uParams[3], uParams[4], clamp(uParams[0], 0.0, 1.0));
    float surface = level + uParams[1] * (vWorld.x - uParams[5]) + uParams[2] * (vWorld.z - uParams[6]);
    if (uParams[0] <= 0.0 || vWorld.y > surface) discard;
    vec4 c = BaseColor();
    if (gl_FrontFacing) {
        fragColor = vec4(Shade(c.rgb, normalize(vNormal)), c.a);
    } else {
        // Seen through the cut, the inside of the far wall stands for the flat surface.
        vec3 up = normalize(vec3(-uParams[1], 1.0, -uParams[2]));
        vec4 top = vec4(uParams[7], uParams[8], uParams[9], uParams[10]);
        fragColor = vec4(Shade(top.rgb, up), top.a);
    }
}
)";

// uParams[0]: the outline without a texture: 0 a soft spot, 1 a round drop, 2 a rectangle.
const char* kParticleMain = R"(
void main() {
    vec4 c = uColor * vColor;
    if (uHasTexture) {
        c *= texture(uTexture, vUv);
    } else if (uParams[0] < 1.5) {
        float d = length(vRawUv * 2.0 - 1.0);
        float w = max(fwidth(d), 1e-4);
        c.a *= uParams[0] < 0.5 ? 1.0 - smoothstep(0.35, 1.0, d) : 1.0 - smoothstep(1.0 - w * 1.5, 1.0, d);
    }
    if (c.a <= 0.002) discard;
    fragColor = c;
}
)";

// A soft round shadow: darkest at the centre, fading to nothing at the rim. uParams[0] opacity.
const char* kShadowMain = R"(
void main() {
    float d = length(vRawUv * 2.0 - 1.0);
    float a = 1.0 - smoothstep(0.35, 1.0, d);
    fragColor = vec4(0.16, 0.14, 0.26, uParams[0] * a);
}
)";

// The drawn face on a patch of the head. uParams hold the expression weights (0..1) by index:
//  0 blink left, 1 blink right, 2 eyes wide, 3 smile, 4 mouth round, 5 blush, 6 happy eyes,
//  7 mouth open, 8 brows worried, 9 look left, 10 look right, 11 brows angry, 12 sick, 13 frown.
// Left and right are the figure's own: its left eye is on the viewer's right.
const char* kFaceMain = R"(
uniform vec4 uFeatureColor;
uniform vec4 uMouthColor;
uniform vec4 uBlushColor;
uniform vec4 uSickColor;

float W(int i) { return clamp(uParams[i], 0.0, 1.0); }
float Cover(float d) {
    float w = max(fwidth(d), 1e-4);
    return 1.0 - smoothstep(-w, w, d);
}
float Ellipse(vec2 p, vec2 r) { return (length(p / r) - 1.0) * min(r.x, r.y); }
float Segment(vec2 p, vec2 a, vec2 b, float r) {
    vec2 pa = p - a, ba = b - a;
    float h = clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0);
    return length(pa - ba * h) - r;
}
vec4 Over(vec4 dst, vec3 rgb, float a) { return vec4(mix(dst.rgb, rgb, a), a + dst.a * (1.0 - a)); }

float Eye(vec2 p, float side, float blink) {
    float wide = W(2), happy = W(6);
    vec2 c = vec2(0.16 * side + 0.05 * (W(10) - W(9)), 0.06);
    vec2 q = p - c;
    float open = (1.0 - blink) * (1.0 - 0.85 * happy);
    q.y += happy * 5.0 * q.x * q.x - happy * 0.012;
    vec2 r = vec2(0.052, 0.072) * (1.0 + 0.3 * wide);
    return Ellipse(q, vec2(r.x, max(r.y * open, 0.013)));
}

void main() {
    vec2 p = vec2(vRawUv.x - 0.5, 0.5 - vRawUv.y);
    float sick = W(12);
    vec4 col = vec4(0.0);

    // Sickness: a green flush over the whole face, fading out towards the patch's edge.
    float edge = 1.0 - smoothstep(0.22, 0.5, length(p * vec2(1.0, 1.2)));
    col = Over(col, uSickColor.rgb, sick * 0.55 * edge);

    float blush = (0.4 + 0.6 * W(5)) * (1.0 - sick);
    for (int s = -1; s <= 1; s += 2) {
        float d = length((p - vec2(0.25 * float(s), -0.06)) / vec2(1.0, 0.7));
        col = Over(col, uBlushColor.rgb, blush * 0.55 * (1.0 - smoothstep(0.02, 0.07, d)));
    }

    float blinkViewerLeft = W(1), blinkViewerRight = W(0);
    for (int s = -1; s <= 1; s += 2) {
        float side = float(s);
        float blink = s < 0 ? blinkViewerLeft : blinkViewerRight;
        col = Over(col, uFeatureColor.rgb, Cover(Eye(p, side, blink)));
        float open = (1.0 - blink) * (1.0 - 0.85 * W(6));
        vec2 glint = vec2(0.16 * side + 0.05 * (W(10) - W(9)) - 0.016, 0.06 + 0.028 * open);
        col = Over(col, vec3(1.0), smoothstep(0.55, 0.8, open) * Cover(length(p - glint) - 0.015));
    }

    float angry = W(11), worried = W(8);
    float browShow = clamp((angry + worried) * 3.0, 0.0, 1.0);
    if (browShow > 0.0) {
        float tilt = 0.04 * angry - 0.03 * worried;
        float y = 0.19 + 0.03 * worried + 0.02 * W(2) - 0.015 * angry;
        for (int s = -1; s <= 1; s += 2) {
            float side = float(s);
            vec2 outer = vec2(0.22 * side, y + tilt);
            vec2 inner = vec2(0.09 * side, y - tilt);
            col = Over(col, uFeatureColor.rgb, browShow * Cover(Segment(p, outer, inner, 0.014)));
        }
    }

    float smile = W(3), frown = W(13), openW = W(7), round = W(4);
    vec2 m = p - vec2(0.0, -0.15);
    float halfWidth = 0.1 + 0.05 * smile + 0.03 * openW;
    float bend = 1.6 + 3.2 * smile - 6.2 * frown;
    float x = clamp(m.x, -halfWidth, halfWidth);
    float upper = bend * (x * x - halfWidth * halfWidth * 0.5);
    float depth = 0.05 * smile + 0.13 * openW;
    float lower = upper - depth * (1.0 - (x * x) / (halfWidth * halfWidth));
    float line = length(vec2(m.x - x, m.y - upper)) - 0.013;
    float inside = max(max(m.y - upper, lower - m.y), abs(m.x) - halfWidth);
    float curveAlpha = 1.0 - round;
    col = Over(col, uMouthColor.rgb, curveAlpha * Cover(inside));
    float tongue = Ellipse(m - vec2(0.0, lower * 0.0 + (upper + lower) * 0.5 - depth * 0.22), vec2(halfWidth * 0.5, depth * 0.35 + 0.001));
    col = Over(col, vec3(1.0, 0.55, 0.6), curveAlpha * step(0.02, depth) * Cover(max(tongue, inside)));
    col = Over(col, uFeatureColor.rgb, curveAlpha * Cover(line));
    vec2 o = vec2(0.045, 0.06) * (0.6 + 0.4 * round);
    col = Over(col, uMouthColor.rgb, round * Cover(Ellipse(m - vec2(0.0, -0.01), o)));
    col = Over(col, uFeatureColor.rgb, round * Cover(abs(Ellipse(m - vec2(0.0, -0.01), o)) - 0.008));

    if (col.a <= 0.002) discard;
    fragColor = col;
}
)";

// Positions use the same units as uScreen, with the origin at the bottom left: on an 800 by 600
// screen (0, 0) maps to (-1, -1) and (400, 300) to the centre (0, 0). Depth is a constant 0.
const char* kOverlayVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// There is no colour uniform here; any tint has to come in through the vertex colours.
const char* kOverlayFragment = R"(
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uTexture;
uniform bool uHasTexture;
void main() {
    vec4 c = vColor;
    if (uHasTexture) c *= texture(uTexture, vUv);
    fragColor = c;
}
)";
} // namespace

// Shadow and Overlay have no ShaderKind, so this never returns them; the renderer has to name them
// itself. Without a default label, compilers can warn when a new ShaderKind is left out.
GlProgramKind ProgramFor(ShaderKind kind) {
    switch (kind) {
    case ShaderKind::Lit:
        return GlProgramKind::Lit;
    case ShaderKind::Unlit:
        return GlProgramKind::Unlit;
    case ShaderKind::Liquid:
        return GlProgramKind::Liquid;
    case ShaderKind::Face:
        return GlProgramKind::Face;
    case ShaderKind::Particle:
        return GlProgramKind::Particle;
    }
    // Reached only by a value outside the enum, which is then drawn as Lit.
    return GlProgramKind::Lit;
}

std::string GlVertexSource(GlProgramKind kind) {
    // GLSL wants the version directive ahead of all other code, so it is put in front here and the
    // pieces must not carry their own.
    return std::string("#version 330 core\n") +
           (kind == GlProgramKind::Overlay ? kOverlayVertex : kSurfaceVertex);
}

std::string GlFragmentSource(GlProgramKind kind) {
    std::string s = "#version 330 core\n";
    // Overlay leaves before the head is added: the head would declare vUv, vColor and fragColor a
    // second time.
    if (kind == GlProgramKind::Overlay) return s + kOverlayFragment;
    // The head goes before the main because GLSL needs functions and uniforms declared before use.
    s += kSurfaceFragmentHead;
    switch (kind) {
    case GlProgramKind::Lit:
        return s + kLitMain;
    case GlProgramKind::Unlit:
        return s + kUnlitMain;
    // With fill 0.5 between heights 1 and 3 the level is 2; a wobble x of 0.1 raises it to 2.1 one
    // unit along x from the pivot. Fragments above that are discarded, and a fill of 0 discards
    // everything. The top surface is painted on back faces, so it shows only if they are not
    // culled.
    case GlProgramKind::Liquid:
        return s + kLiquidMain;
    // Layers are painted in order over a transparent start: sickness, blush, eyes, brows, mouth,
    // so moving one changes what covers what. Coordinates are centred with y up, v = 0 being the
    // top. An eye's half height is 0.072 when open and 0.036 at half blink, but never under 0.013,
    // so a closed eye remains a line. Mouth bend goes from 1.6 at rest to 4.8 for a full smile and
    // -4.6 for a full frown. The round mouth fades in as the curved one fades out.
    case GlProgramKind::Face:
        return s + kFaceMain;
    // The distance d is 0 at the quad's centre and 1 at the middle of its edges. A soft spot keeps
    // full alpha up to 0.35 and has half of it at 0.675. The drop's edge follows fwidth, so it
    // stays about as sharp at any size. From 1.5 up the whole quad is filled.
    case GlProgramKind::Particle:
        return s + kParticleMain;
    // Takes only the opacity from uParams; uColor, the vertex colour and the texture have no
    // effect. The quad's corners lie beyond d = 1 and come out fully transparent.
    case GlProgramKind::Shadow:
        return s + kShadowMain;
    // Count ends up here and gets the unlit main, so the result is a complete shader for it too.
    default:
        return s + kUnlitMain;
    }
}
