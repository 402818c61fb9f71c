/*
 * Simulates particles on the CPU and gives them out as one mesh per system in Collect, or as quads
 * in BuildOverlayQuads for the overlay space. Update passes the frame time to Simulate, which
 * emits for the elapsed span, then ages and moves the particles and removes the expired ones.
 * Positions stay in the system's own simulation space until they are read or drawn. Play and Stop
 * switch emission in _run; particles already alive go on until their lifetime ends, unless they
 * are cleared.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/RenderList.h"
#include "platform/render/RenderResources.h"

namespace {
constexpr float kGravity = 9.81f;

std::shared_ptr<Texture> MakeSpot(ParticleLook look) {
    const int n = 32;
    auto t = std::make_shared<Texture>(n, n, look == ParticleLook::Soft ? "SoftSpot" : "RoundSpot");
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Pixel centres mapped to -1..1: x = 0 gives -0.969.
            const float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1,
                        dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Soft is opaque up to d = 0.35 and fades to nothing at 1, passing 0.5 at d = 0.675.
            // The other look stays opaque up to d = 0.9375, so its edge fades over a single pixel.
            const float a = look == ParticleLook::Soft ? 1 - Mathf::Clamp01((d - 0.35f) / 0.65f)
                                                       : Mathf::Clamp01((1 - d) * n * 0.5f);
            t->SetPixel(x, y, {1, 1, 1, a});
        }
    return t;
}
} // namespace

float FloatRange::Pick() const {
    return min == max ? min : Random::Range(min, max);
}

void ParticleSystem::Play(bool withChildren) {
    auto start = [](ParticleSystem& ps) {
        // Restarting the clock makes the start delay and the bursts run again; living particles
        // are kept.
        ps._run.played = ps._run.emitting = true;
        ps._run.time = 0;
        ps._run.rateCarry = 0;
    };
    if (!withChildren) {
        start(*this);
        return;
    }
    for (ParticleSystem* ps : gameObject().GetComponentsInChildren<ParticleSystem>(true))
        start(*ps);
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    auto stop = [clear](ParticleSystem& ps) {
        ps._run.played = ps._run.emitting = false;
        if (clear) ps._run.particles.clear();
    };
    if (!withChildren) {
        stop(*this);
        return;
    }
    for (ParticleSystem* ps : gameObject().GetComponentsInChildren<ParticleSystem>(true))
        stop(*ps);
}

void ParticleSystem::Clear(bool withChildren) {
    if (!withChildren) {
        _run.particles.clear();
        return;
    }
    for (ParticleSystem* ps : gameObject().GetComponentsInChildren<ParticleSystem>(true))
        ps->_run.particles.clear();
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    _run.played = _run.emitting = false;
    _run.particles.clear();
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        EmitOne();
}

void ParticleSystem::EmitOne() {
    // At the limit new particles are dropped, not queued for later.
    if (static_cast<int>(_run.particles.size()) >= maxParticles) return;
    Vector3 pos, dir;
    if (shape == ParticleShape::Cone) {
        // The same q sets place and direction: the centre shoots straight along +Z and the rim
        // leans out furthest. At 45 degrees spread is 1, so q = (1, 0) flies along (1, 0, 1). The
        // clamp keeps the tangent finite.
        const Vector2 q = Random::insideUnitCircle();
        const float spread = std::tan(Mathf::Clamp(shapeAngle, 0.0f, 89.0f) * Mathf::Deg2Rad);
        pos = Vector3(q * shapeRadius, 0);
        dir = glm::normalize(Vector3(q.x * spread, q.y * spread, 1));
    } else {
        dir = Random::onUnitSphere();
        pos = dir * (shapeRadius * Random::value());
    }
    Particle p;
    const float speed = startSpeed.Pick();
    // SizeAt and ColorAt divide by the lifetime, so it must stay above zero.
    p.lifetime = std::max(0.01f, startLifetime.Pick());
    p.size = startSize.Pick();
    p.roll = startRotation.Pick();
    p.spin = angularSpeed.Pick();
    p.rotation = Random::rotationUniform();
    p.spinAxis = Random::onUnitSphere();
    p.phase = Random::value();
    p.color = startColor;
    if (!colorPalette.empty()) {
        const Color& c =
            colorPalette[static_cast<size_t>(Random::Range(0, static_cast<int>(colorPalette.size())))];
        p.color = {p.color.r * c.r, p.color.g * c.g, p.color.b * c.b, p.color.a * c.a};
    }
    // Converted once at birth, so particles in world space stay behind when the object moves; in
    // the other spaces they move with it.
    if (space == ParticleSpace::World) {
        pos = transform().TransformPoint(pos);
        dir = transform().TransformDirection(dir);
    }
    p.position = pos;
    p.velocity = dir * speed;
    _run.particles.push_back(p);
}

void ParticleSystem::EmitOver(float from, float to) {
    // Times are negative while the start delay runs; nothing is emitted for that part.
    from = std::max(from, 0.0f);
    if (!looping) to = std::min(to, duration);
    if (to <= from) return;
    // Carries the fraction over between frames. At 10 per second and 0.016 s a frame, each adds
    // 0.16; the seventh reaches 1.12, emits one particle and keeps 0.12.
    _run.rateCarry += std::max(0.0f, emissionRate) * (to - from);
    const int byRate = static_cast<int>(_run.rateCarry);
    _run.rateCarry -= static_cast<float>(byRate);
    Emit(byRate);
    // Bursts whose time in some cycle falls in [from, to).
    const float cycle = duration > 0 ? duration : 1e9f;
    // A step can cross a cycle's end. With duration 2, the span 1.9 to 2.1 covers cycles 0 and 1,
    // and a burst at time 0 fires at 2.
    const int firstCycle = static_cast<int>(std::floor(from / cycle)),
              lastCycle = static_cast<int>(std::floor(to / cycle));
    for (int k = firstCycle; k <= lastCycle; ++k)
        for (const ParticleBurst& b : bursts) {
            if (b.time >= cycle && k > 0) continue;
            const float at = static_cast<float>(k) * cycle + b.time;
            // The end is excluded because the next step starts exactly there; including it would
            // fire a burst twice.
            if (at >= from && at < to) Emit(b.count);
        }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    if (_run.emitting) {
        const float before = _run.time - startDelay;
        _run.time += dt;
        const float now = _run.time - startDelay;
        EmitOver(before, now);
        // Ends emission only; the loop below still moves the particles that are left.
        if (!looping && now >= duration) _run.emitting = false;
    }
    // Particles that live in the object's axes fall along the world's (or the screen's) down.
    Vector3 gravity(0, -kGravity * gravityModifier, 0);
    if (space != ParticleSpace::World) gravity = transform().InverseTransformDirection(gravity);
    // Clamped at zero, so strong drag or a long step stops a particle instead of reversing it.
    // Drag 2 over 0.1 s keeps 0.8 of the velocity.
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    for (Particle& p : _run.particles) {
        p.age += dt;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.roll += p.spin * dt;
        // The turn is applied on the left, so the spin axis stays fixed in simulation space. Mesh
        // particles use this rotation, billboards use roll.
        if (p.spin != 0) p.rotation = AngleAxis(p.spin * dt, p.spinAxis) * p.rotation;
    }
    // Runs after ageing, so the survivors' age / lifetime stays below 1 for SizeAt and ColorAt.
    std::erase_if(_run.particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

glm::mat4 ParticleSystem::SimulationToWorld() const {
    return space == ParticleSpace::World ? glm::mat4(1) : transform().localToWorldMatrix();
}

float ParticleSystem::SizeAt(const Particle& p) const {
    // endSize is a factor on the start size: size 2 with endSize 0.5 is 2 * 0.75 = 1.5 at half
    // life.
    return p.size * Mathf::LerpUnclamped(1, endSize, p.age / p.lifetime);
}

Color ParticleSystem::ColorAt(const Particle& p) const {
    Color c = p.color;
    // Full opacity for the first half of the life, then a linear fade: at three quarters the
    // factor is 0.5.
    if (fadeOut) c.a *= Mathf::Clamp01(2 - 2 * p.age / p.lifetime);
    return c;
}

Vector3 ParticleSystem::ParticlePosition(int index) const {
    // at() throws on an index out of range, here and in ParticleColor.
    return Vector3(SimulationToWorld() *
                   glm::vec4(_run.particles.at(static_cast<size_t>(index)).position, 1));
}

Color ParticleSystem::ParticleColor(int index) const {
    return ColorAt(_run.particles.at(static_cast<size_t>(index)));
}

void ParticleSystem::BuildBillboards(Mesh& out, const Vector3& right, const Vector3& up,
                                     const Vector3& normal) const {
    const glm::mat4 m = SimulationToWorld();
    // The length of the matrix's X column stands for the scale in both directions, so uneven
    // scaling of the object does not stretch billboards.
    const float scale = space == ParticleSpace::World ? 1.0f : glm::length(Vector3(m[0]));
    for (const Particle& p : _run.particles) {
        const Vector3 c(m * glm::vec4(p.position, 1));
        const float s = SizeAt(p) * scale * 0.5f;
        float h = s * aspect;
        // The height swings through zero to negative, which looks like a piece turning over. A
        // negative height also reverses the winding, so the quad must be drawn from both sides.
        // The phase keeps particles out of step.
        if (flutter > 0) h *= std::cos(2 * Mathf::PI * (flutter * p.age + p.phase));
        const float ca = std::cos(p.roll * Mathf::Deg2Rad), sa = std::sin(p.roll * Mathf::Deg2Rad);
        const Vector3 r = (right * ca + up * sa) * s, u = (up * ca - right * sa) * h;
        const Color col = ColorAt(p);
        const uint32_t base = static_cast<uint32_t>(out.vertices.size());
        out.vertices.push_back({c - r + u, normal, {0, 0}, col});
        out.vertices.push_back({c + r + u, normal, {1, 0}, col});
        out.vertices.push_back({c + r - u, normal, {1, 1}, col});
        out.vertices.push_back({c - r - u, normal, {0, 1}, col});
        out.AddTriangle(base, base + 1, base + 2);
        out.AddTriangle(base, base + 2, base + 3);
    }
    // The vertices were pushed directly, so the bounds are stale until this call.
    out.RecalculateBounds();
}

void ParticleSystem::BuildMeshes(Mesh& out, const Mesh& shapeMesh) const {
    const glm::mat4 m = SimulationToWorld();
    for (const Particle& p : _run.particles) {
        // Read from the right: the shape is scaled, rotated, moved to the particle's position and
        // then taken to world space.
        const glm::mat4 pose =
            glm::scale(glm::translate(m, p.position) * glm::mat4_cast(p.rotation), Vector3(SizeAt(p)));
        out.Append(shapeMesh, pose, ColorAt(p));
    }
}

void ParticleSystem::Collect(RenderList& list) {
    if (space == ParticleSpace::Overlay || _run.particles.empty()) return;
    const RenderResources& res = RenderResources::Of(list);
    // The mesh is created once and refilled on each call, so it keeps its id and the renderer's
    // cached copy can be updated.
    if (!_run.drawMesh) _run.drawMesh = std::make_shared<Mesh>();
    Mesh& out = *_run.drawMesh;
    out.Clear();
    DrawItem item;
    item.kind = DrawKind::Particles;
    item.sortingOrder = sortingOrder;
    if (renderMode == ParticleRenderMode::Billboard) {
        BuildBillboards(out, list.cameraRight, list.cameraUp, -list.cameraForward);
        item.material = material ? material.get() : res.particleMaterial.get();
        item.twoSided = true;
        item.params[0] = static_cast<float>(look);
    } else {
        BuildMeshes(out, mesh ? *mesh : *res.cube);
        // Flat pieces (confetti) show both faces as they tumble.
        item.twoSided = true;
        item.material = material ? material.get()
                                 : (fadeOut ? res.particleMeshFadeMaterial : res.particleMeshMaterial).get();
    }
    // The mesh was rebuilt in place; the new revision tells the renderer to upload it again.
    out.Touch();
    item.mesh = _run.drawMesh;
    // Particles count in the statistics only if the list accepts the item.
    if (list.Add(std::move(item))) list.stats.particles += particleCount();
}

void ParticleSystem::BuildOverlayQuads(std::vector<DrawQuad>& out) {
    // The spot texture is kept between calls and made again only when the look changes; rectangles
    // are drawn without one.
    if (look != ParticleLook::Rectangle && (!_run.overlaySpot || _run.spotLook != look)) {
        _run.overlaySpot = MakeSpot(look);
        _run.spotLook = look;
    }
    const glm::mat4 m = transform().localToWorldMatrix();
    const float scale = glm::length(Vector3(m[0]));
    for (const Particle& p : _run.particles) {
        const Vector3 c(m * glm::vec4(p.position, 1));
        const float s = SizeAt(p) * scale * 0.5f;
        float h = s * aspect;
        if (flutter > 0) h *= std::cos(2 * Mathf::PI * (flutter * p.age + p.phase));
        const float ca = std::cos(p.roll * Mathf::Deg2Rad), sa = std::sin(p.roll * Mathf::Deg2Rad);
        // The same roll as in BuildBillboards, but in the XY plane; the centre's z is dropped.
        const Vector2 r(ca * s, sa * s), u(-sa * h, ca * h);
        const Vector2 centre(c.x, c.y);
        DrawQuad q;
        q.corners[0] = centre - r - u;
        q.corners[1] = centre - r + u;
        q.corners[2] = centre + r + u;
        q.corners[3] = centre + r - u;
        // v counts from the top of the texture, so the two corners on the -u side take v = 1.
        q.uv[0] = {0, 1};
        q.uv[1] = {0, 0};
        q.uv[2] = {1, 0};
        q.uv[3] = {1, 1};
        q.color = ColorAt(p);
        if (look != ParticleLook::Rectangle) q.texture = _run.overlaySpot;
        out.push_back(q);
    }
}
