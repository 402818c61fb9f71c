#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include <btBulletDynamicsCommon.h>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace {
// Contact material of every shape. Rolling and spinning friction stop round pieces from rolling
// and turning on for seconds on a flat floor. Bullet combines a contact's rolling friction as
// rolling0 * friction1 + friction0 * rolling1, so only round bodies carry it (0.04 * 0.5 = 0.02
// on a floor): on a box's flat contacts it only makes the box rock.
constexpr float kFriction = 0.5f;
constexpr float kRoundRollingFriction = 0.04f;
constexpr float kRoundSpinningFriction = 0.04f;
// Below these speeds (m/s, rad/s) for kSleepSeconds a body, with everything touching it, sleeps.
constexpr float kSleepLinear = 0.15f;
constexpr float kSleepAngular = 1.0f;
constexpr float kSleepSeconds = 0.5f;
// Small pieces have so little inertia that contact impulses in a pile keep setting some of them
// spinning, and a pile sleeps only once all its pieces are still. Three times the solid inertia
// (pieces turn like shells) lets piles of hundreds settle in a few seconds.
constexpr float kInertiaScale = 3.0f;

btVector3 Bt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
btQuaternion Bt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
btTransform Bt(const Vector3& p, const Quaternion& q) {
    return btTransform(Bt(q), Bt(p));
}
Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
Quaternion FromBt(const btQuaternion& q) {
    return glm::normalize(Quaternion(q.w(), q.x(), q.y(), q.z()));
}

// What the pair filter and the trigger scan read from a collision object's user pointer.
struct Proxy {
    enum class Kind { Static, Trigger, Body };
    Kind kind = Kind::Static;
    Rigidbody* body = nullptr;    // the body the shape moves with, if any
    bool dynamic = false;         // a non-kinematic body
    bool empty = false;           // a body without solid colliders touches nothing
    Collider* collider = nullptr; // Static and Trigger: the collider
    std::vector<Collider*> parts; // Body: its solid colliders, by child shape index
    Collider* ColliderAt(int childIndex) const {
        if (kind != Kind::Body) return collider;
        if (parts.size() == 1) return parts[0];
        return childIndex >= 0 && static_cast<size_t>(childIndex) < parts.size() ? parts[childIndex]
                                                                                 : nullptr;
    }
};

Proxy* ProxyOf(const btCollisionObject* o) {
    return static_cast<Proxy*>(o->getUserPointer());
}

// Which shapes meet at all: the parts of one body never; with a trigger involved, when a body is on
// either side; solid shapes, when at least one side is a dynamic body.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const Proxy* a = ProxyOf(static_cast<btCollisionObject*>(p0->m_clientObject));
        const Proxy* b = ProxyOf(static_cast<btCollisionObject*>(p1->m_clientObject));
        if (!a || !b || a->empty || b->empty) return false;
        if (a->body && a->body == b->body) return false;
        if (a->kind == Proxy::Kind::Trigger || b->kind == Proxy::Kind::Trigger) return a->body || b->body;
        return a->dynamic || b->dynamic;
    }
};

std::unique_ptr<btCollisionShape> MakeShape(const ColliderGeometry& g) {
    switch (g.kind) {
    case ColliderGeometry::Kind::Box: {
        Vector3 h = glm::max(g.halfExtents, Vector3(1e-4f));
        auto s = std::make_unique<btBoxShape>(Bt(h));
        // Bullet keeps a box's outer size when its margin changes; a margin beyond a thin box's half
        // size would round it off.
        s->setMargin(std::min(0.04f, 0.2f * std::min({h.x, h.y, h.z})));
        return s;
    }
    case ColliderGeometry::Kind::Sphere:
        return std::make_unique<btSphereShape>(std::max(g.radius, 1e-4f));
    case ColliderGeometry::Kind::Capsule: {
        float r = std::max(g.radius, 1e-4f), h = 2 * g.halfSegment;
        if (g.axis == 0) return std::make_unique<btCapsuleShapeX>(r, h);
        if (g.axis == 2) return std::make_unique<btCapsuleShapeZ>(r, h);
        return std::make_unique<btCapsuleShape>(r, h);
    }
    }
    return nullptr;
}

float SmallestSize(const ColliderGeometry& g) {
    switch (g.kind) {
    case ColliderGeometry::Kind::Box:
        return std::min({g.halfExtents.x, g.halfExtents.y, g.halfExtents.z});
    default:
        return g.radius;
    }
}

bool SameShape(const ColliderGeometry& a, const ColliderGeometry& b) {
    return a.kind == b.kind && a.halfExtents == b.halfExtents && a.radius == b.radius &&
           a.halfSegment == b.halfSegment && a.axis == b.axis;
}

// The pose of a collider's shape centre relative to its body's frame (the body object's position
// and rotation, with its scale still applied), taken from local poses only, so that it does not
// drift as the body moves.
void PoseInBody(const Transform& bodyTransform, const Collider& c, Vector3& pos, Quaternion& rot) {
    Vector3 p = c.center;
    Quaternion r(1, 0, 0, 0);
    for (const Transform* t = &c.transform(); t && t != &bodyTransform; t = t->parent()) {
        p = t->localPosition + t->localRotation * (t->localScale * p);
        r = t->localRotation * r;
    }
    pos = bodyTransform.lossyScale() * p;
    rot = r;
}

// One solid collider as a part of its body's shape.
struct Part {
    Collider* collider;
    ColliderGeometry geometry; // its size; the pose is the part's pose in the body
    bool operator==(const Part& o) const {
        return collider == o.collider && SameShape(geometry, o.geometry) &&
               geometry.position == o.geometry.position && geometry.rotation == o.geometry.rotation;
    }
};

// A static or trigger collider: a collision object of its own.
struct ColliderProxy {
    Proxy proxy;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    ColliderGeometry geometry; // as Bullet has it
};

struct BodyProxy {
    Proxy proxy;
    // The parts' shapes, then a compound of them if there is more than one.
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::unique_ptr<btRigidBody> body;
    std::vector<Part> partsKey; // what the shape was built from
    bool dirty = true;          // a part went away: rebuild at the next step
    // The body's frame relative to its object's pose: the shape centre of a single part, else none.
    btTransform offset = btTransform::getIdentity();
    // The transform's pose when the world last wrote or read it; a different pose means it was moved.
    Vector3 seenPosition{NAN, 0, 0};
    Quaternion seenRotation{1, 0, 0, 0};
    Vector3 seenVelocity{0, 0, 0}, seenAngularVelocity{0, 0, 0};
    bool kinematic = false;
    bool activeBeforeStep = false;
    bool moveTargetSet = false;
    Vector3 movePosition{0, 0, 0};
    Quaternion moveRotation{1, 0, 0, 0};
};

} // namespace

struct PhysicsWorld::Impl {
    PairFilter filter;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    // Freed before the world (members go in reverse order); ~Impl takes every object out of the
    // world first, as the world's own destructor would touch them.
    std::unordered_map<const Collider*, std::unique_ptr<ColliderProxy>> colliders;
    std::unordered_map<const Rigidbody*, std::unique_ptr<BodyProxy>> bodies;

    Impl() {
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        world.setGravity(btVector3(0, 0, 0));
        // Sleeping and static shapes keep their boxes; the world refreshes those it moves itself.
        world.setForceUpdateAllAabbs(false);
        gDeactivationTime = kSleepSeconds;
    }
    ~Impl() {
        for (int i = world.getNumCollisionObjects() - 1; i >= 0; --i) {
            btCollisionObject* o = world.getCollisionObjectArray()[i];
            if (auto* rb = btRigidBody::upcast(o))
                world.removeRigidBody(rb);
            else
                world.removeCollisionObject(o);
        }
    }

    void WakeAround(const btCollisionObject& o) {
        btVector3 lo, hi;
        o.getCollisionShape()->getAabb(o.getWorldTransform(), lo, hi);
        WakeAround(lo, hi);
    }
    void WakeAround(const btVector3& lo, const btVector3& hi) {
        struct Waker : btBroadphaseAabbCallback {
            bool process(const btBroadphaseProxy* p) override {
                auto* o = static_cast<btCollisionObject*>(p->m_clientObject);
                if (auto* rb = btRigidBody::upcast(o); rb && !rb->isStaticOrKinematicObject())
                    rb->activate(true);
                return true;
            }
        } waker;
        broadphase.aabbTest(lo, hi, waker);
    }

    void RemoveObject(ColliderProxy& p) {
        if (!p.object) return;
        WakeAround(*p.object);
        world.removeCollisionObject(p.object.get());
        p.object.reset();
        p.shape.reset();
    }
    void RemoveBody(BodyProxy& p) {
        if (!p.body) return;
        WakeAround(*p.body);
        world.removeRigidBody(p.body.get());
        p.body.reset();
        p.shapes.clear();
    }
};

PhysicsWorld& PhysicsWorld::Current() {
    static PhysicsWorld world;
    return world;
}

PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;

size_t PhysicsWorld::TriggerPairCount() const {
    return _triggers.size();
}

void PhysicsWorld::Reset() {
    _impl.reset();
    _triggers.Clear();
    _gravity = Vector3(0, -9.81f, 0);
    _queriesHitTriggers = true;
}

void PhysicsWorld::Add(Collider& c) {
    assert(std::find(_colliders.begin(), _colliders.end(), &c) == _colliders.end() && "collider added twice");
    _colliders.push_back(&c);
}

void PhysicsWorld::Add(Rigidbody& b) {
    assert(std::find(_bodies.begin(), _bodies.end(), &b) == _bodies.end() && "rigidbody added twice");
    _bodies.push_back(&b);
}

void PhysicsWorld::Remove(Collider& c) {
    auto it = std::find(_colliders.begin(), _colliders.end(), &c);
    if (it == _colliders.end()) return;
    _colliders.erase(it);
    if (_impl) {
        Impl& w = *_impl;
        if (auto p = w.colliders.find(&c); p != w.colliders.end()) {
            w.RemoveObject(*p->second);
            w.colliders.erase(p);
        }
        for (auto& [rb, body] : w.bodies)
            for (Collider*& part : body->proxy.parts)
                if (part == &c) {
                    part = nullptr;
                    body->dirty = true;
                }
    }
    // Exits go out now, while the collider still exists; their handlers may remove more.
    _triggers.Remove(c);
    if (_colliders.empty() && _bodies.empty()) _impl.reset();
}

void PhysicsWorld::Remove(Rigidbody& b) {
    auto it = std::find(_bodies.begin(), _bodies.end(), &b);
    if (it == _bodies.end()) return;
    _bodies.erase(it);
    if (!_impl) return;
    if (auto p = _impl->bodies.find(&b); p != _impl->bodies.end()) {
        _impl->RemoveBody(*p->second);
        _impl->bodies.erase(p);
    }
    if (_colliders.empty() && _bodies.empty()) _impl.reset();
}

namespace {
// A body without solid colliders still turns, as a small ball would.
btVector3 Inertia(const btCollisionShape& shape, float mass, bool empty) {
    if (empty) return btVector3(0.1f, 0.1f, 0.1f) * mass;
    btVector3 inertia;
    shape.calculateLocalInertia(mass, inertia);
    return inertia * kInertiaScale;
}

void ApplyMaterial(btCollisionObject& o, bool round) {
    o.setFriction(kFriction);
    o.setRollingFriction(round ? kRoundRollingFriction : 0);
    o.setSpinningFriction(round ? kRoundSpinningFriction : 0);
    o.setRestitution(0);
}

// Builds or rebuilds a body's Bullet object when its parts or its kind changed; returns whether it
// was (re)built.
bool BuildBody(btDiscreteDynamicsWorld& world, Rigidbody& rb, BodyProxy& p, std::vector<Part>&& parts) {
    bool kinematic = rb.isKinematic;
    if (p.body && !p.dirty && p.partsKey == parts && p.kinematic == kinematic) return false;

    btVector3 velocity(0, 0, 0), angular(0, 0, 0);
    bool had = static_cast<bool>(p.body);
    if (had) {
        velocity = p.body->getLinearVelocity();
        angular = p.body->getAngularVelocity();
        world.removeRigidBody(p.body.get());
        p.body.reset();
    }
    p.shapes.clear();
    p.proxy.parts.clear();
    for (const Part& part : parts)
        p.proxy.parts.push_back(part.collider);

    btCollisionShape* shape = nullptr;
    float smallest = INFINITY;
    p.offset = btTransform::getIdentity();
    if (parts.empty()) {
        p.shapes.push_back(std::make_unique<btEmptyShape>());
        shape = p.shapes.back().get();
    } else if (parts.size() == 1) {
        p.shapes.push_back(MakeShape(parts[0].geometry));
        shape = p.shapes.back().get();
        p.offset = Bt(parts[0].geometry.position, parts[0].geometry.rotation);
        smallest = SmallestSize(parts[0].geometry);
    } else {
        auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(parts.size()));
        for (const Part& part : parts) {
            p.shapes.push_back(MakeShape(part.geometry));
            compound->addChildShape(Bt(part.geometry.position, part.geometry.rotation),
                                    p.shapes.back().get());
            smallest = std::min(smallest, SmallestSize(part.geometry));
        }
        shape = compound.get();
        p.shapes.push_back(std::move(compound));
    }

    assert(rb.mass > 0 && "a Rigidbody's mass must be positive");
    float mass = std::max(rb.mass, 1e-4f);
    btVector3 inertia = Inertia(*shape, mass, parts.empty());
    btRigidBody::btRigidBodyConstructionInfo info(kinematic ? 0 : mass, nullptr, shape,
                                                  kinematic ? btVector3(0, 0, 0) : inertia);
    p.body = std::make_unique<btRigidBody>(info);
    btRigidBody& body = *p.body;
    bool round = !parts.empty() && std::all_of(parts.begin(), parts.end(), [](const Part& part) {
        return part.geometry.kind != ColliderGeometry::Kind::Box;
    });
    ApplyMaterial(body, round);
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setSleepingThresholds(kSleepLinear, kSleepAngular);
    if (kinematic) {
        int flags = body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT;
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    } else if (std::isfinite(smallest)) {
        // Small, fast pieces would pass through thin walls within one step without this.
        body.setCcdMotionThreshold(smallest);
        body.setCcdSweptSphereRadius(smallest * 0.8f);
    }
    p.kinematic = kinematic;
    p.proxy.kind = Proxy::Kind::Body;
    p.proxy.body = &rb;
    p.proxy.dynamic = !kinematic;
    p.proxy.empty = parts.empty();
    body.setUserPointer(&p.proxy);
    p.partsKey = std::move(parts);
    p.dirty = false;
    // A new object has not been placed yet: its pose is taken from its transform.
    p.seenPosition = Vector3(NAN, 0, 0);
    if (had && !kinematic) {
        body.setLinearVelocity(velocity);
        body.setAngularVelocity(angular);
    }
    world.addRigidBody(&body, 1, -1);
    return true;
}
} // namespace

void PhysicsWorld::Step(float seconds) {
    if (!(seconds > 0)) return;
    if (!_impl) _impl = std::make_unique<Impl>();
    Impl& w = *_impl;
    btDiscreteDynamicsWorld& world = w.world;

    // Which colliders are parts of which bodies this step.
    std::unordered_set<const Rigidbody*> registered(_bodies.begin(), _bodies.end());
    std::unordered_map<const Rigidbody*, std::vector<Part>> partsOf;
    std::vector<std::pair<Collider*, Rigidbody*>> own; // static and trigger colliders, with their body
    for (Collider* c : _colliders) {
        Rigidbody* rb = c->attachedRigidbody();
        if (rb && !registered.count(rb)) rb = nullptr;
        if (rb && !c->isTrigger) {
            Part part{c, c->Geometry()};
            PoseInBody(rb->transform(), *c, part.geometry.position, part.geometry.rotation);
            partsOf[rb].push_back(part);
            if (auto was = w.colliders.find(c); was != w.colliders.end()) {
                w.RemoveObject(*was->second);
                w.colliders.erase(was);
            }
        } else {
            own.emplace_back(c, rb);
        }
    }

    // Bodies: shape, settings, then pose and velocity from the component.
    for (Rigidbody* rb : _bodies) {
        auto& slot = w.bodies[rb];
        if (!slot) slot = std::make_unique<BodyProxy>();
        BodyProxy& p = *slot;
        auto found = partsOf.find(rb);
        bool rebuilt =
            BuildBody(world, *rb, p, found != partsOf.end() ? std::move(found->second) : std::vector<Part>{});
        btRigidBody& body = *p.body;
        bool wake = rebuilt || rb->_step.wakeRequested;
        rb->_step.wakeRequested = false;

        if (!p.kinematic) {
            float mass = std::max(rb->mass, 1e-4f);
            if (body.getInvMass() != 1.0f / mass) {
                body.setMassProps(mass, Inertia(*body.getCollisionShape(), mass, p.proxy.empty));
                body.updateInertiaTensor();
                wake = true;
            }
            btVector3 g = rb->useGravity ? Bt(_gravity) : btVector3(0, 0, 0);
            if (body.getGravity() != g) {
                body.setGravity(g);
                wake = true;
            }
            body.setDamping(1 - std::exp(-std::max(rb->drag, 0.0f)),
                            1 - std::exp(-std::max(rb->angularDrag, 0.0f)));
            int k = rb->constraints;
            btVector3 linear(k & FreezePositionX ? 0 : 1, k & FreezePositionY ? 0 : 1,
                             k & FreezePositionZ ? 0 : 1);
            btVector3 angular(k & FreezeRotationX ? 0 : 1, k & FreezeRotationY ? 0 : 1,
                              k & FreezeRotationZ ? 0 : 1);
            body.setLinearFactor(linear);
            body.setAngularFactor(angular);
        }

        const Transform& t = rb->transform();
        Vector3 pos = t.position();
        Quaternion rot = t.rotation();
        if (pos != p.seenPosition || rot != p.seenRotation) {
            // Placed or moved by the game: a teleport, with no sweep.
            btTransform frame = Bt(pos, rot) * p.offset;
            body.setWorldTransform(frame);
            body.setInterpolationWorldTransform(frame);
            p.seenPosition = pos;
            p.seenRotation = rot;
            wake = true;
        }
        p.moveTargetSet = rb->_step.hasMovePosition || rb->_step.hasMoveRotation;
        if (p.moveTargetSet) {
            p.movePosition = rb->_step.hasMovePosition ? rb->_step.movePosition : pos;
            p.moveRotation = rb->_step.hasMoveRotation ? rb->_step.moveRotation : rot;
            rb->_step.hasMovePosition = rb->_step.hasMoveRotation = false;
            btTransform frame = Bt(p.movePosition, p.moveRotation) * p.offset;
            // A kinematic body keeps its previous pose as the start of the sweep, so Bullet gives
            // it the velocity that carries it there and it pushes what is in the way.
            body.setWorldTransform(frame);
            if (!p.kinematic) body.setInterpolationWorldTransform(frame);
            wake = true;
        }
        if (!p.kinematic) {
            if (rb->velocity != p.seenVelocity) {
                body.setLinearVelocity(Bt(rb->velocity));
                wake = true;
            }
            if (rb->angularVelocity != p.seenAngularVelocity) {
                body.setAngularVelocity(Bt(rb->angularVelocity * Mathf::Deg2Rad));
                wake = true;
            }
            if (rb->_step.force != Vector3(0)) {
                body.applyCentralForce(Bt(rb->_step.force));
                rb->_step.force = Vector3(0);
                wake = true;
            }
        }
        if (wake) body.activate(true);
        p.activeBeforeStep = body.isActive();
    }

    // Static and trigger colliders follow their transforms.
    for (auto& [c, rb] : own) {
        auto& slot = w.colliders[c];
        if (!slot) slot = std::make_unique<ColliderProxy>();
        ColliderProxy& p = *slot;
        ColliderGeometry g = c->Geometry();
        Proxy::Kind kind = c->isTrigger ? Proxy::Kind::Trigger : Proxy::Kind::Static;
        bool rebuild = !p.object || p.proxy.kind != kind || p.proxy.body != rb || !SameShape(p.geometry, g);
        if (rebuild) {
            w.RemoveObject(p);
            p.proxy = Proxy{};
            p.proxy.kind = kind;
            p.proxy.body = rb;
            p.proxy.collider = c;
            p.shape = MakeShape(g);
            p.object = std::make_unique<btCollisionObject>();
            p.object->setCollisionShape(p.shape.get());
            p.object->setUserPointer(&p.proxy);
            ApplyMaterial(*p.object, false);
            int flags = btCollisionObject::CF_STATIC_OBJECT;
            if (kind == Proxy::Kind::Trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            p.object->setCollisionFlags(flags);
            p.object->setWorldTransform(Bt(g.position, g.rotation));
            // A trigger that rides on a body moves every step and must keep looking for overlaps,
            // even against sleeping or static shapes; everything else rests until moved.
            p.object->forceActivationState(rb ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
            world.addCollisionObject(p.object.get(), 1, -1);
            p.geometry = g;
            w.WakeAround(*p.object);
        } else if (g.position != p.geometry.position || g.rotation != p.geometry.rotation) {
            w.WakeAround(*p.object);
            p.object->setWorldTransform(Bt(g.position, g.rotation));
            world.updateSingleAabb(p.object.get());
            w.WakeAround(*p.object);
            p.geometry = g;
        }
    }

    world.stepSimulation(seconds, 0, seconds);

    // Dynamic bodies write their poses and velocities back; kinematic ones land on their targets.
    for (Rigidbody* rb : _bodies) {
        BodyProxy& p = *w.bodies[rb];
        btRigidBody& body = *p.body;
        Transform& t = rb->transform();
        if (p.kinematic) {
            if (p.moveTargetSet) {
                t.SetPosition(p.movePosition);
                t.SetRotation(p.moveRotation);
                p.seenPosition = t.position();
                p.seenRotation = t.rotation();
            }
            rb->_step.sleeping = false;
            continue;
        }
        if (p.activeBeforeStep || body.isActive()) {
            btTransform pose = body.getWorldTransform() * p.offset.inverse();
            t.SetPosition(FromBt(pose.getOrigin()));
            t.SetRotation(FromBt(pose.getRotation()));
            p.seenPosition = t.position();
            p.seenRotation = t.rotation();
            rb->velocity = p.seenVelocity = FromBt(body.getLinearVelocity());
            rb->angularVelocity = p.seenAngularVelocity = FromBt(body.getAngularVelocity()) * Mathf::Rad2Deg;
        }
        rb->_step.sleeping = body.getActivationState() == ISLAND_SLEEPING;
        if (rb->_step.sleeping)
            rb->velocity = rb->angularVelocity = p.seenVelocity = p.seenAngularVelocity = Vector3(0);
    }

    // Trigger overlaps of this step: pairs with a trigger whose shapes interpenetrate.
    std::vector<std::pair<Collider*, Collider*>> overlapping;
    btDispatcher& dispatcher = *world.getDispatcher();
    for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const Proxy* a = ProxyOf(m->getBody0());
        const Proxy* b = ProxyOf(m->getBody1());
        if (a->kind != Proxy::Kind::Trigger && b->kind != Proxy::Kind::Trigger) continue;
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            if (pt.getDistance() >= 0) continue;
            Collider* ca = a->ColliderAt(pt.m_index0);
            Collider* cb = b->ColliderAt(pt.m_index1);
            if (ca && cb && ca != cb) overlapping.emplace_back(ca, cb);
        }
    }
    // The handlers may take colliders out of the world, even the last one (dropping the simulation):
    // nothing of it is touched from here on.
    _triggers.Update(overlapping);
}
