/*
 * Draws a RenderList with OpenGL into a multisampled framebuffer, resolves it into a plain one
 * and, if asked, copies that to the window. Create links the shader programs, and Draw then runs
 * the passes in a fixed order: opaque surfaces, shadow blobs, transparent surfaces, overlay quads.
 * GPU copies of meshes and textures are cached by id, refreshed when the source's revision changes
 * and swept once the source is gone. CaptureFrame reads the resolved picture of the last Draw. The
 * GL context has to be current from Create until the renderer is destroyed.
 */
#include "platform/render/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "platform/core/Screen.h"
#include "platform/render/GlShaders.h"

namespace {
// A linked shader program with its uniform locations. A location of -1 means that the program has
// no such active uniform, and GL ignores writes to it.
struct Program {
    GLuint id = 0;
    GLint uModel = -1, uViewProj = -1, uNormalMatrix = -1, uUvRect = -1, uColor = -1, uTexture = -1,
          uHasTexture = -1, uLightDir = -1, uLightColor = -1, uAmbient = -1, uCameraPos = -1, uParams = -1,
          uFeatureColor = -1, uMouthColor = -1, uBlushColor = -1, uSickColor = -1, uScreen = -1;
    // Starts at -1, which no drawn frame matches, so the first Use of the program sets its view
    // and light.
    long frame = -1; // the frame whose view and light were last set
};

// GPU copy of one mesh, with the revision it was last filled from. The weak pointer lets Sweep
// notice that the mesh is gone without keeping it alive.
struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    uint64_t revision = 0;
    std::weak_ptr<const Mesh> source;
};

// GPU copy of one texture. Size, revision and filter are remembered so that Bind can tell whether
// storage, pixels or filtering are out of date.
struct GpuTexture {
    GLuint id = 0;
    uint64_t revision = 0;
    int width = 0, height = 0;
    bool smooth = true;
    std::weak_ptr<Texture> source;
};

// Vertex layout of the overlay buffer; the attribute pointers in DrawOverlay are derived from
// these members.
struct OverlayVertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

// On success the caller owns `shader`. On failure it is deleted here and `error` receives the log,
// cut to the size of the buffer.
bool Compile(GLenum type, const std::string& source, GLuint& shader, std::string& error) {
    shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return true;
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = log;
    glDeleteShader(shader);
    return false;
}

// Compiles both stages, links them and looks up the uniforms. After a failed link p.id stays set,
// and the destructor of State deletes the program.
bool Link(GlProgramKind kind, Program& p, std::string& error) {
    GLuint vs = 0, fs = 0;
    if (!Compile(GL_VERTEX_SHADER, GlVertexSource(kind), vs, error)) return false;
    if (!Compile(GL_FRAGMENT_SHADER, GlFragmentSource(kind), fs, error)) {
        glDeleteShader(vs);
        return false;
    }
    p.id = glCreateProgram();
    glAttachShader(p.id, vs);
    glAttachShader(p.id, fs);
    glLinkProgram(p.id);
    // GL only marks an attached shader for deletion here and keeps it until the program goes, so
    // the link result is not affected.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p.id, sizeof log, nullptr, log);
        error = log;
        return false;
    }
    auto at = [&](const char* name) { return glGetUniformLocation(p.id, name); };
    p.uModel = at("uModel");
    p.uViewProj = at("uViewProj");
    p.uNormalMatrix = at("uNormalMatrix");
    p.uUvRect = at("uUvRect");
    p.uColor = at("uColor");
    p.uTexture = at("uTexture");
    p.uHasTexture = at("uHasTexture");
    p.uLightDir = at("uLightDir");
    p.uLightColor = at("uLightColor");
    p.uAmbient = at("uAmbient");
    p.uCameraPos = at("uCameraPos");
    p.uParams = at("uParams");
    p.uFeatureColor = at("uFeatureColor");
    p.uMouthColor = at("uMouthColor");
    p.uBlushColor = at("uBlushColor");
    p.uSickColor = at("uSickColor");
    p.uScreen = at("uScreen");
    glUseProgram(p.id);
    // Samplers read from texture unit 0, the one Bind uses. The value is stored in the program, so
    // setting it once is enough, but the program has to be in use at that moment.
    if (p.uTexture >= 0) glUniform1i(p.uTexture, 0);
    return true;
}

void SetColor(GLint loc, const Color& c) {
    if (loc >= 0) glUniform4f(loc, c.r, c.g, c.b, c.a);
}

Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
} // namespace

// Owns the renderer's GL objects and carries what has to last from one frame to the next. Its
// destructor makes GL calls, so it must run while the context is current.
struct GlRenderer::State {
    Options options;
    Program programs[static_cast<int>(GlProgramKind::Count)];
    std::unordered_map<uint64_t, GpuMesh> meshes;
    std::unordered_map<uint64_t, GpuTexture> textures;
    GLuint drawFbo = 0, drawColor = 0, drawDepth = 0, resolveFbo = 0, resolveColor = 0;
    int width = 0, height = 0, samples = 0;
    GLuint overlayVao = 0, overlayVbo = 0;
    long frame = 0;
    bool hasFrame = false;

    ~State() {
        for (auto& [id, m] : meshes)
            Free(m);
        for (auto& [id, t] : textures)
            glDeleteTextures(1, &t.id);
        for (Program& p : programs)
            if (p.id) glDeleteProgram(p.id);
        FreeTargets();
        glDeleteBuffers(1, &overlayVbo);
        glDeleteVertexArrays(1, &overlayVao);
    }

    static void Free(GpuMesh& m) {
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
        glDeleteVertexArrays(1, &m.vao);
    }

    // GL ignores the name 0 in these calls, so this also works before the first targets exist.
    // Zeroing the names keeps a second call from deleting them again.
    void FreeTargets() {
        glDeleteFramebuffers(1, &drawFbo);
        glDeleteFramebuffers(1, &resolveFbo);
        glDeleteRenderbuffers(1, &drawColor);
        glDeleteRenderbuffers(1, &drawDepth);
        glDeleteRenderbuffers(1, &resolveColor);
        drawFbo = resolveFbo = drawColor = drawDepth = resolveColor = 0;
    }

    // Makes the framebuffers match the given size and returns at once when they already do. The
    // multisampled one takes the drawing; the single-sampled one receives the resolved picture,
    // which can be read back.
    void EnsureTargets(int w, int h) {
        if (w == width && h == height && drawFbo) return;
        FreeTargets();
        width = w;
        height = h;
        glGenRenderbuffers(1, &drawColor);
        glBindRenderbuffer(GL_RENDERBUFFER, drawColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
        glGenRenderbuffers(1, &drawDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, drawDepth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, w, h);
        glGenFramebuffers(1, &drawFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, drawFbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, drawColor);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, drawDepth);
        glGenRenderbuffers(1, &resolveColor);
        glBindRenderbuffer(GL_RENDERBUFFER, resolveColor);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
        glGenFramebuffers(1, &resolveFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor);
        // The new resolve buffer holds no picture until Draw reaches its blit.
        hasFrame = false;
    }

    // Returns the mesh's GPU copy, filled if it is new or changed, and leaves its vertex array
    // bound. DrawSurface and DrawShadows rely on that binding for their draw calls.
    GpuMesh& Upload(const std::shared_ptr<const Mesh>& mesh) {
        GpuMesh& g = meshes[mesh->Id()];
        if (!g.vao) {
            glGenVertexArrays(1, &g.vao);
            glGenBuffers(1, &g.vbo);
            glGenBuffers(1, &g.ibo);
            // The vertex array records the attribute pointers and the index buffer bound while it
            // is active, so later draws need to bind just this one object.
            glBindVertexArray(g.vao);
            glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
            const GLsizei stride = sizeof(Vertex);
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(offsetof(Vertex, position)));
            glEnableVertexAttribArray(1);
            glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(offsetof(Vertex, normal)));
            glEnableVertexAttribArray(2);
            glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(offsetof(Vertex, uv)));
            glEnableVertexAttribArray(3);
            glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(offsetof(Vertex, color)));
            g.source = mesh;
        }
        glBindVertexArray(g.vao);
        if (g.revision != mesh->Revision()) {
            // The GL_ARRAY_BUFFER binding is not part of the vertex array and must be set again.
            // The index buffer came back with the glBindVertexArray above.
            glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices.size() * sizeof(Vertex)),
                         mesh->vertices.data(), GL_DYNAMIC_DRAW);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                         static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(uint32_t)),
                         mesh->indices.data(), GL_DYNAMIC_DRAW);
            g.revision = mesh->Revision();
        }
        return g;
    }

    // Binds the texture to unit 0, uploading it first when it is new or changed.
    void Bind(const std::shared_ptr<Texture>& tex) {
        GpuTexture& g = textures[tex->Id()];
        if (!g.id) {
            glGenTextures(1, &g.id);
            g.source = tex;
        }
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, g.id);
        if (g.revision != tex->Revision() || g.smooth != tex->smooth) {
            glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
            // A new entry has size 0 x 0, so its first upload allocates storage here. Later
            // uploads of the same size write into the existing storage.
            if (g.width != tex->width() || g.height != tex->height())
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tex->width(), tex->height(), 0, GL_RGBA,
                             GL_UNSIGNED_BYTE, tex->Pixels().data());
            else
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, tex->width(), tex->height(), GL_RGBA,
                                GL_UNSIGNED_BYTE, tex->Pixels().data());
            const GLint filter = tex->smooth ? GL_LINEAR : GL_NEAREST;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            g.width = tex->width();
            g.height = tex->height();
            g.revision = tex->Revision();
            g.smooth = tex->smooth;
        }
    }

    // Frees the GPU copies of meshes and textures that no longer exist.
    void Sweep() {
        // Erasing hands back the next iterator; advancing the erased one would be invalid.
        for (auto it = meshes.begin(); it != meshes.end();) {
            if (it->second.source.expired()) {
                Free(it->second);
                it = meshes.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = textures.begin(); it != textures.end();) {
            if (it->second.source.expired()) {
                glDeleteTextures(1, &it->second.id);
                it = textures.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Selects a program and sends it the view and the light on its first use in a frame. Uniforms
    // stay in the program, so if 50 surfaces share one program, these values are sent once and not
    // 50 times.
    Program& Use(GlProgramKind kind, const RenderList& list) {
        Program& p = programs[static_cast<int>(kind)];
        glUseProgram(p.id);
        if (p.frame != frame) {
            p.frame = frame;
            if (p.uViewProj >= 0) glUniformMatrix4fv(p.uViewProj, 1, GL_FALSE, &list.viewProjection[0][0]);
            const FrameLight& l = list.light;
            if (p.uLightDir >= 0) glUniform3f(p.uLightDir, l.direction.x, l.direction.y, l.direction.z);
            // Intensity is folded into the colour: a red of 0.5 at intensity 2 is sent as 1.0.
            if (p.uLightColor >= 0)
                glUniform3f(p.uLightColor, l.color.r * l.intensity, l.color.g * l.intensity,
                            l.color.b * l.intensity);
            if (p.uAmbient >= 0) glUniform3f(p.uAmbient, l.ambient.r, l.ambient.g, l.ambient.b);
            if (p.uCameraPos >= 0)
                glUniform3f(p.uCameraPos, list.cameraPosition.x, list.cameraPosition.y,
                            list.cameraPosition.z);
        }
        return p;
    }

    // Draws one submesh with its material. Depth testing, depth writes and blending are left as
    // Draw set them for the pass; culling is set here for each item.
    void DrawSurface(const DrawItem& item, const RenderList& list) {
        const Material& mat = *item.material;
        Program& p = Use(ProgramFor(mat.shader), list);
        Upload(item.mesh);
        // A texture on the item takes precedence over the material's own.
        const std::shared_ptr<Texture>& tex = item.texture ? item.texture : mat.texture;
        if (tex) Bind(tex);
        glUniform1i(p.uHasTexture, tex ? 1 : 0);
        glUniformMatrix4fv(p.uModel, 1, GL_FALSE, &item.model[0][0]);
        // The inverse transpose keeps normals perpendicular to the surface under uneven scaling:
        // with a scale of (2, 1, 1) a normal's x is multiplied by 0.5, not by 2.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
        glUniformMatrix3fv(p.uNormalMatrix, 1, GL_FALSE, &normalMatrix[0][0]);
        glUniform4f(p.uUvRect, item.uvRect.x, item.uvRect.y, item.uvRect.z, item.uvRect.w);
        const Color color = Multiply(mat.color, item.tint);
        SetColor(p.uColor, color);
        // A copy, because a liquid replaces the values. A face passes on the weights that
        // FaceRenderer::Collect put there.
        std::array<float, 16> params = item.params;
        if (mat.shader == ShaderKind::Liquid) {
            // Without a colour of its own the top is the material's colour moved 35% towards
            // white: a channel of 0.2 becomes 0.2 + 0.35 x 0.8 = 0.48.
            const Color top = mat.HasColor("_TopColor") ? mat.GetColor("_TopColor")
                                                        : Lerp(mat.color, Color::White(), 0.35f);
            // The order is a contract with the liquid shader. Slots 0 to 2 hold fill and wobble, 3
            // and 4 the lowest and highest world y, 5 and 6 the centre's x and z, 7 to 10 the
            // tinted top colour; the other five become 0. The top's alpha is multiplied by that of
            // the body, which already contains the tint's.
            params = {mat.GetFloat("_Fill", 1),    mat.GetFloat("_WobbleX"), mat.GetFloat("_WobbleZ"),
                      item.worldBounds.min.y,      item.worldBounds.max.y,   item.worldBounds.center().x,
                      item.worldBounds.center().z, top.r * item.tint.r,      top.g * item.tint.g,
                      top.b * item.tint.b,         top.a * color.a};
        } else if (mat.shader == ShaderKind::Face) {
            // The fallbacks equal the default colours in FaceRenderer, so a face material without
            // these entries looks like a default face.
            SetColor(p.uFeatureColor, mat.GetColor("_FeatureColor", Color::Hex(0x33303F)));
            SetColor(p.uMouthColor, mat.GetColor("_MouthColor", Color::Hex(0xA8344A)));
            SetColor(p.uBlushColor, mat.GetColor("_BlushColor", Color::Hex(0xFF8FA8)));
            SetColor(p.uSickColor, mat.GetColor("_SickColor", Color::Hex(0x8CCB4A)));
        }
        if (p.uParams >= 0) glUniform1fv(p.uParams, 16, params.data());
        // Set for each item, since the item before or the shadow pass may have left culling in
        // another state.
        if (item.twoSided) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            // A mirroring scale turns the mesh's clockwise fronts anticlockwise on screen.
            glFrontFace(glm::determinant(glm::mat3(item.model)) < 0 ? GL_CCW : GL_CW);
        }
        // sub.start counts indices, but GL wants a byte offset into the bound index buffer: a
        // start of 6 becomes 24.
        const Mesh::SubMesh sub = item.mesh->GetSubMesh(item.subMesh);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sub.count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(sub.start) * sizeof(uint32_t)));
    }

    // Draws each blob as the same flat quad, uploaded once and placed by its own model matrix.
    // Culling is off, so the quad shows whichever way it is wound.
    void DrawShadows(const RenderList& list, const std::shared_ptr<const Mesh>& quad) {
        if (list.shadows.empty()) return;
        Program& p = Use(GlProgramKind::Shadow, list);
        Upload(quad);
        glDisable(GL_CULL_FACE);
        const glm::mat3 identity(1);
        glUniformMatrix3fv(p.uNormalMatrix, 1, GL_FALSE, &identity[0][0]);
        glUniform4f(p.uUvRect, 0, 0, 1, 1);
        const Mesh::SubMesh sub = quad->GetSubMesh(0);
        for (const ShadowBlob& b : list.shadows) {
            // The unit quad lies in XY; turn it flat onto XZ and stretch it to the blob's radii.
            glm::mat4 m(1);
            // These are columns: the quad's x goes to world X, its y to world Z and its normal to
            // world Y. The factor 2 turns a radius into a width, so a radius of 0.3 makes the unit
            // quad 0.6 wide.
            m[0] = {b.radii.x * 2, 0, 0, 0};
            m[1] = {0, 0, b.radii.y * 2, 0};
            m[2] = {0, 1, 0, 0};
            m[3] = {b.center.x, b.center.y, b.center.z, 1};
            glUniformMatrix4fv(p.uModel, 1, GL_FALSE, &m[0][0]);
            // The opacity goes into slot 0, and the other 15 are zero-initialised.
            float params[16] = {b.opacity};
            glUniform1fv(p.uParams, 16, params);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sub.count), GL_UNSIGNED_INT, nullptr);
        }
    }

    // Puts the quads into one vertex buffer in list order and draws them in runs. It uses blending
    // as the caller has set it.
    void DrawOverlay(const RenderList& list) {
        if (list.overlay.empty()) return;
        std::vector<OverlayVertex> verts;
        // Each quad becomes two triangles, 0-1-2 and 0-2-3, which share the diagonal from corner 0
        // to corner 2.
        verts.reserve(list.overlay.size() * 6);
        for (const DrawQuad& q : list.overlay)
            for (int k : {0, 1, 2, 0, 2, 3})
                verts.push_back({q.corners[k], q.uv[k], q.color});
        if (!overlayVao) {
            glGenVertexArrays(1, &overlayVao);
            glGenBuffers(1, &overlayVbo);
            glBindVertexArray(overlayVao);
            glBindBuffer(GL_ARRAY_BUFFER, overlayVbo);
            const GLsizei stride = sizeof(OverlayVertex);
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(offsetof(OverlayVertex, position)));
            glEnableVertexAttribArray(1);
            glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(offsetof(OverlayVertex, uv)));
            glEnableVertexAttribArray(2);
            glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(offsetof(OverlayVertex, color)));
        }
        glBindVertexArray(overlayVao);
        glBindBuffer(GL_ARRAY_BUFFER, overlayVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(OverlayVertex)),
                     verts.data(), GL_STREAM_DRAW);
        // Not chosen through Use, because this pass sends the target's size in pixels in place of
        // a camera and light.
        Program& p = programs[static_cast<int>(GlProgramKind::Overlay)];
        glUseProgram(p.id);
        glUniform2f(p.uScreen, static_cast<float>(width), static_cast<float>(height));
        // With no depth test, list order decides what is on top, and the quads cover the 3D scene
        // whatever its depth.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        // Quads that share a texture and a clip go out in one draw.
        size_t start = 0;
        // Only neighbouring quads are joined, because reordering them would change what covers
        // what. Textures A, A, B, A therefore take three draws, of 12, 6 and 6 vertices.
        while (start < list.overlay.size()) {
            const DrawQuad& first = list.overlay[start];
            size_t end = start + 1;
            while (end < list.overlay.size() && list.overlay[end].texture == first.texture &&
                   list.overlay[end].clip == first.clip)
                ++end;
            // A negative clip width means no clipping, while a width of 0 hides the quads
            // entirely. Negative heights are raised to 0, since glScissor rejects negative sizes.
            // The rectangle goes to GL unchanged, so it is measured from the bottom left.
            if (first.clip.z >= 0) {
                glEnable(GL_SCISSOR_TEST);
                glScissor(static_cast<GLint>(first.clip.x), static_cast<GLint>(first.clip.y),
                          static_cast<GLsizei>(std::max(0.0f, first.clip.z)),
                          static_cast<GLsizei>(std::max(0.0f, first.clip.w)));
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            // A quad without a texture leaves the previous one bound and sends 0 in uHasTexture.
            if (first.texture) Bind(first.texture);
            glUniform1i(p.uHasTexture, first.texture ? 1 : 0);
            glBindVertexArray(overlayVao);
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(start * 6),
                         static_cast<GLsizei>((end - start) * 6));
            start = end;
        }
        // The scissor test would also cut the blits that follow in Draw to the last clip.
        glDisable(GL_SCISSOR_TEST);
    }
};

GlRenderer::GlRenderer(std::unique_ptr<State> state) : _gl(std::move(state)) {}
// Defined here because the unique_ptr needs the complete State in order to delete it.
GlRenderer::~GlRenderer() = default;

std::unique_ptr<GlRenderer> GlRenderer::Create(const Options& options, std::string& error) {
    // epoxy reports the version as ten times major plus minor, so 33 is 3.3 and 46 is printed as
    // "4.6".
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is needed; the context offers " + std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10);
        return nullptr;
    }
    auto state = std::make_unique<State>();
    state->options = options;
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Kept within what the driver offers: asking for 8 where 4 is the maximum gives 4, and a
    // negative request gives 0.
    state->samples = std::clamp(options.samples, 0, static_cast<int>(maxSamples));
    // Linking the whole set up front makes a broken shader fail here and not in the middle of a
    // frame. An early return destroys the state, and with it the programs linked so far.
    for (int k = 0; k < static_cast<int>(GlProgramKind::Count); ++k) {
        std::string why;
        if (!Link(static_cast<GlProgramKind>(k), state->programs[k], why)) {
            error = "shader " + std::to_string(k) + " failed: " + why;
            return nullptr;
        }
    }
    return std::unique_ptr<GlRenderer>(new GlRenderer(std::move(state)));
}

std::string GlRenderer::Describe() const {
    auto str = [](GLenum what) {
        // glGetString returns null on an error, and a std::string must not be built from that.
        const GLubyte* s = glGetString(what);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
    };
    return str(GL_VERSION) + " on " + str(GL_RENDERER) + ", " + std::to_string(_gl->samples) +
           "x multisampling";
}

void GlRenderer::Draw(const RenderList& list) {
    State& gl = *_gl;
    // Advanced before the first Use, so each program sees a new number and refreshes its view and
    // light.
    ++gl.frame;
    gl.EnsureTargets(Screen::width(), Screen::height());
    glBindFramebuffer(GL_FRAMEBUFFER, gl.drawFbo);
    glViewport(0, 0, gl.width, gl.height);
    // glClear obeys both the scissor test and the depth mask, so leftovers from earlier drawing
    // could limit the clear.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(list.clearColor.r, list.clearColor.g, list.clearColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Without a camera the frame is just the clear colour and the overlay.
    if (list.hasCamera) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glCullFace(GL_BACK);
        glDisable(GL_BLEND);
        for (const DrawItem& item : list.opaque)
            gl.DrawSurface(item, list);

        glEnable(GL_BLEND);
        // Alpha has its own source factor so that the target stays opaque: alpha 0.5 drawn over 1
        // gives 0.5 + 1 x 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Blended surfaces are still hidden by opaque ones in front, but no longer write depth, so
        // they cannot cut holes into one another.
        glDepthMask(GL_FALSE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // The negative offset pulls the blobs slightly towards the viewer, which keeps them from
        // flickering against the ground they lie on.
        glPolygonOffset(-1, -1);
        gl.DrawShadows(list, RenderResources::Of(list).quad);
        glDisable(GL_POLYGON_OFFSET_FILL);
        for (const DrawItem& item : list.transparent)
            gl.DrawSurface(item, list);
        glDepthMask(GL_TRUE);
    }
    glEnable(GL_BLEND);
    // Set again because the camera block above may have been skipped.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl.DrawOverlay(list);
    glDisable(GL_BLEND);

    glBindFramebuffer(GL_READ_FRAMEBUFFER, gl.drawFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, gl.resolveFbo);
    // This blit resolves the samples into one value per pixel. GL requires equal source and
    // destination sizes for a multisampled source.
    glBlitFramebuffer(0, 0, gl.width, gl.height, 0, 0, gl.width, gl.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    if (gl.options.presentToWindow) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, gl.resolveFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // The window's back buffer gets the resolved copy; it appears once Display::Present swaps
        // the buffers.
        glBlitFramebuffer(0, 0, gl.width, gl.height, 0, 0, gl.width, gl.height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    gl.hasFrame = true;
    // The caches are searched for dead entries every 120th frame, about every two seconds at 60
    // frames a second.
    if (gl.frame % 120 == 0) gl.Sweep();
}

void GlRenderer::Finish() {
    // Blocks until GL has completed the commands issued so far.
    glFinish();
}

std::shared_ptr<Texture> GlRenderer::CaptureFrame() {
    State& gl = *_gl;
    // Before the first Draw there is no resolved picture to read.
    if (!gl.hasFrame) return nullptr;
    auto picture = std::make_shared<Texture>(gl.width, gl.height, "Frame");
    std::vector<uint32_t> rows(static_cast<size_t>(gl.width) * static_cast<size_t>(gl.height));
    // glReadPixels cannot read a multisampled framebuffer, hence the resolved one.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, gl.resolveFbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, gl.width, gl.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL rows run from the bottom; a Texture's from the top.
    std::vector<uint32_t>& out = picture->MutablePixels();
    const size_t w = static_cast<size_t>(gl.width);
    for (int y = 0; y < gl.height; ++y) {
        // With a height of 4, output row 0 takes GL row 3 and output row 3 takes GL row 0.
        const uint32_t* src = rows.data() + static_cast<size_t>(gl.height - 1 - y) * w;
        uint32_t* dst = out.data() + static_cast<size_t>(y) * w;
        // Forces the top byte, alpha in this packing, to full, so the picture is opaque whatever
        // blending left there: 0x40112233 becomes 0xFF112233.
        for (size_t x = 0; x < w; ++x)
            dst[x] = src[x] | 0xFF000000u;
    }
    return picture;
}
