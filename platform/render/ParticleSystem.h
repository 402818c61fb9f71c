#pragma once
// Particles for confetti, coins, puffs, drips and streams. A system emits over a cycle of `duration`
// seconds (repeated while `looping`): `emissionRate` particles a second plus `bursts` at set times.
// Each particle starts with a lifetime, speed, size, rotation and colour drawn from the start ranges
// with the engine's Random (so a seeded run repeats exactly), then moves under gravity and drag on
// scaled game time (Time::deltaTime: a time scale of 0 freezes it).
//
// The emitter shape is placed at the object and points along its forward (+Z) axis: a cone opening
// by `shapeAngle` from a disc of `shapeRadius`, or a sphere emitting outwards. Particles live in
// the object's local space (moving with it), in world space (left behind as it moves), or in the
// 2D overlay: there the object's world matrix is taken to map to screen pixels (as a UI element's
// does), particles are drawn by the UI through BuildOverlayQuads, and the 3D view skips them.
//
// Play and Stop act on the systems of the object's children too (unless told otherwise).
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Texture.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderComponent.h"

// A value drawn uniformly from [min, max] for each particle.
struct FloatRange {
    float min = 0, max = 0;
    CS_FIELDS(min, max)
    FloatRange() = default;
    FloatRange(float v) : min(v), max(v) {}
    FloatRange(float lo, float hi) : min(lo), max(hi) {}
    float Pick() const;
};

struct ParticleBurst {
    float time = 0; // seconds into the cycle
    int count = 10;
    CS_FIELDS(time, count)
};

enum class ParticleShape { Cone, Sphere };
enum class ParticleSpace { Local, World, Overlay };
// Billboard: flat pieces facing the camera; Mesh: `mesh` copies turning in 3D, lit.
enum class ParticleRenderMode { Billboard, Mesh };
// The outline of a billboard: a soft round spot (puffs), a round drop, a rectangle (confetti).
enum class ParticleLook { Soft, Round, Rectangle };

class ParticleSystem : public RenderComponent {
    CS_COMPONENT(ParticleSystem, RenderComponent, duration, looping, playOnAwake, startDelay, startLifetime,
                 startSpeed, startSize, startRotation, angularSpeed, startColor, colorPalette,
                 gravityModifier, drag, emissionRate, bursts, shape, shapeAngle, shapeRadius, space,
                 maxParticles, renderMode, look, aspect, flutter, endSize, fadeOut)
public:
    float duration = 1; // seconds of one emission cycle
    bool looping = false;
    bool playOnAwake = false;             // plays whenever the object becomes active
    float startDelay = 0;                 // seconds from Play to the first emission
    FloatRange startLifetime{1.0f, 1.5f}; // seconds
    FloatRange startSpeed{2.0f, 3.0f};    // world units (overlay: local units) per second
    FloatRange startSize{0.2f, 0.3f};     // world units across
    FloatRange startRotation{0, 0};       // degrees
    FloatRange angularSpeed{0, 0};        // degrees per second
    // A particle's colour is startColor times a random entry of the palette (white when empty).
    Color startColor = Color::White();
    std::vector<Color> colorPalette;
    float gravityModifier = 0; // times 9.81 units/s^2, downwards (overlay: along local -Y)
    float drag = 0;            // fraction of speed lost per second
    float emissionRate = 0;    // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Cone;
    float shapeAngle = 25; // degrees from the axis
    float shapeRadius = 0.1f;
    ParticleSpace space = ParticleSpace::Local;
    int maxParticles = 1000;
    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
    ParticleLook look = ParticleLook::Soft;
    float aspect = 1;                   // billboard height / width
    float flutter = 0;                  // turns a second of a billboard flipping like paper; 0: flat
    float endSize = 1;                  // size at the end of life, times the start size
    bool fadeOut = true;                // alpha falls to 0 over the second half of life
    std::shared_ptr<Mesh> mesh;         // the shape of Mesh particles (a small cube when null)
    std::shared_ptr<Material> material; // null: the renderer's particle material for the mode

    // Starts a new cycle (and, with children, on every system below this object).
    void Play(bool withChildren = true);
    // Ends emission; living particles finish their lives unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    // Emits `count` particles now, as the shape would.
    void Emit(int count);
    // Advances by `seconds` of game time (Update does this each frame).
    void Simulate(float seconds);

    // Played and not stopped, and still emitting or with particles alive.
    bool isPlaying() const { return _run.played && (_run.emitting || !_run.particles.empty()); }
    bool isEmitting() const { return _run.emitting; }
    bool IsAlive() const { return _run.emitting || !_run.particles.empty(); }
    int particleCount() const { return static_cast<int>(_run.particles.size()); }
    // A living particle's position: world space, or overlay pixels in Overlay space.
    Vector3 ParticlePosition(int index) const;
    Color ParticleColor(int index) const;

    // For Overlay space: appends one quad per particle, in screen pixels.
    void BuildOverlayQuads(std::vector<DrawQuad>& out);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Collect(RenderList& list) override;

private:
    struct Particle {
        Vector3 position, velocity; // in the simulation space
        Quaternion rotation{1, 0, 0, 0};
        Vector3 spinAxis{0, 0, 1};
        float spin = 0; // degrees per second
        float roll = 0; // billboard rotation, degrees
        float size = 1, age = 0, lifetime = 1, phase = 0;
        Color color;
    };
    void EmitOne();
    void EmitOver(float from, float to);
    glm::mat4 SimulationToWorld() const;
    float SizeAt(const Particle& p) const;
    Color ColorAt(const Particle& p) const;
    void BuildBillboards(Mesh& out, const Vector3& right, const Vector3& up, const Vector3& normal) const;
    void BuildMeshes(Mesh& out, const Mesh& shape) const;

    // What a running system holds; a copy of the component (Instantiate) starts with none of it.
    struct Run {
        std::vector<Particle> particles;
        bool played = false, emitting = false;
        float time = 0;                       // seconds since Play
        float rateCarry = 0;                  // the part of a particle the emission rate still owes
        std::shared_ptr<Mesh> drawMesh;       // rebuilt each frame
        std::shared_ptr<Texture> overlaySpot; // the overlay's spot picture for `spotLook`
        ParticleLook spotLook = ParticleLook::Rectangle;
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) { return *this; }
    } _run;
};
