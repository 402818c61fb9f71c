/*
 * Checks Physics::Raycast and RaycastAll against colliders placed in an otherwise empty world.
 * Most tests cast one ray straight down from y = 10 and stack boxes under it, so the object hit
 * and its distance tell which colliders were considered. They cover the surface of each shape,
 * layer masks, trigger settings, colliders that are switched off or destroyed, rays that start
 * inside a collider, and transforms changed without a physics step.
 */
#include "PhysicsFixture.h"

namespace {
// The direction has length 1, so a surface facing up at height h is hit at distance 10 - h.
const Ray kDown{{0, 10, 0}, {0, -1, 0}};

struct ShapeCase {
    const char* what;
    // Adds the collider to a fresh object at the origin and may also turn or scale that object.
    std::function<void(GameObject&)> make;
    float distance; // from (0, 10, 0) straight down
    Vector3 normal;
};
} // namespace

TEST_F(PhysicsTest, RayEntersEachShapeKindWhereItsSurfaceIs) {
    const ShapeCase cases[] = {
        {"unit box", [](GameObject& o) { o.AddComponent<BoxCollider>(); }, 9.5f, {0, 1, 0}},
        {"box with centre and size",
         [](GameObject& o) {
             auto* b = o.AddComponent<BoxCollider>();
             // The top is the centre plus half the height, 1 + 4 / 2 = 3, so the distance is 7.
             b->center = {0, 1, 0};
             b->size = {2, 4, 2};
         },
         7.0f,
         {0, 1, 0}},
        {"box scaled by its transform",
         [](GameObject& o) {
             // The default box is 1 high; scaled by 6 its top is at 3.
             o.transform().localScale = {1, 6, 1};
             o.AddComponent<BoxCollider>();
         },
         7.0f,
         {0, 1, 0}},
        {"long box turned on end",
         [](GameObject& o) {
             // A quarter turn about x stands the 3 long z side upright, which puts the top at 1.5.
             o.transform().SetEulerAngles({90, 0, 0});
             o.AddComponent<BoxCollider>()->size = {1, 1, 3};
         },
         8.5f,
         {0, 1, 0}},
        {"sphere", [](GameObject& o) { o.AddComponent<SphereCollider>()->radius = 2; }, 8.0f, {0, 1, 0}},
        {"sphere keeps round under non-uniform scale",
         [](GameObject& o) {
             // The largest scale applies to the whole radius: 0.5 * 3 = 1.5, so the distance is
             // 8.5.
             o.transform().localScale = {1, 3, 1};
             o.AddComponent<SphereCollider>();
         },
         8.5f,
         {0, 1, 0}},
        {"upright capsule, hit on its cap",
         [](GameObject& o) {
             auto* c = o.AddComponent<CapsuleCollider>();
             c->radius = 0.5f;
             // The height includes both caps, so the top is at 3 / 2 = 1.5 and not at 1.5 + 0.5.
             c->height = 3;
         },
         8.5f,
         {0, 1, 0}},
        {"lying capsule, hit on its side",
         [](GameObject& o) {
             auto* c = o.AddComponent<CapsuleCollider>();
             // Lying along x, the capsule is as high as its radius of 0.5; its length does not
             // affect the distance.
             c->direction = CapsuleCollider::X;
             c->height = 5;
         },
         9.5f,
         {0, 1, 0}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* o = GameObject::Create("shape");
        c.make(*o);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(kDown, hit));
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        EXPECT_NEAR(hit.point.y, 10 - c.distance, 1e-4f);
        // The dot product of two unit vectors is 1 when they point the same way.
        EXPECT_NEAR(glm::dot(hit.normal, c.normal), 1.0f, 1e-4f);
        EXPECT_EQ(hit.gameObject(), o);
        // Without this the next case's ray could hit the shape left by this one.
        World::Current().DestroyScene(true);
    }
}

TEST_F(PhysicsTest, RaycastReturnsTheNearestHitOfTheAllowedLayersAndRaycastAllSortsThem) {
    GameObject* far = Box("far", {0, 0, 0});
    GameObject* nearer = Box("near", {0, 3, 0});
    // Stands beside the ray, so RaycastAll must leave it out and return two hits.
    GameObject* side = Box("side", {5, 3, 0});
    nearer->layer = 8;
    (void)side;

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kDown, hit));
    EXPECT_EQ(hit.gameObject(), nearer);
    // The mask has one bit per layer; inverting bit 8 allows all layers but that of `near`.
    ASSERT_TRUE(Physics::Raycast(kDown, hit, Physics::Infinity, ~(1 << 8)));
    EXPECT_EQ(hit.gameObject(), far) << "a collider of a masked-out layer was hit";
    EXPECT_FALSE(Physics::Raycast(kDown, hit, Physics::Infinity, 1 << 3));
    // The top of `near` is at 3.5, so the closest hit is 6.5 away.
    EXPECT_FALSE(Physics::Raycast(kDown, hit, 6.0f)) << "a hit beyond maxDistance";

    std::vector<RaycastHit> all = Physics::RaycastAll(kDown);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].gameObject(), nearer);
    EXPECT_EQ(all[1].gameObject(), far);
    EXPECT_LT(all[0].distance, all[1].distance);
}

TEST_F(PhysicsTest, TriggersAreHitUnlessTheQueryOrTheGlobalSettingSaysNot) {
    Box("solid", {0, 0, 0});
    GameObject* zone = Box("zone", {0, 3, 0}, Vector3(1), true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kDown, hit));
    EXPECT_EQ(hit.gameObject(), zone);
    ASSERT_TRUE(
        Physics::Raycast(kDown, hit, Physics::Infinity, Physics::AllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.gameObject()->name, "solid");
    Physics::SetQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::Raycast(kDown, hit));
    EXPECT_EQ(hit.gameObject()->name, "solid");
    // An explicit Collide or Ignore overrides the global setting, which is still off here.
    ASSERT_TRUE(Physics::Raycast(kDown, hit, Physics::Infinity, Physics::AllLayers,
                                 QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.gameObject(), zone);
}

TEST_F(PhysicsTest, DisabledInactiveAndDestroyedCollidersAreNotHit) {
    Box("floor", {0, 0, 0});
    GameObject* a = Box("a", {0, 3, 0});
    GameObject* parent = GameObject::Create("parent");
    GameObject* b = Box("b", {0, 4, 0});
    b->transform().SetParent(&parent->transform());
    GameObject* c = Box("c", {0, 5, 0});
    // Each of the three boxes above the floor is taken out in a different way: its collider
    // disabled, its parent inactive, or the object destroyed.
    a->GetComponent<BoxCollider>()->SetEnabled(false);
    parent->SetActive(false);
    Destroy(c); // still in the world until the frame ends, but already out of reach
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kDown, hit));
    EXPECT_EQ(hit.gameObject()->name, "floor");

    a->GetComponent<BoxCollider>()->SetEnabled(true);
    parent->SetActive(true);
    ASSERT_TRUE(Physics::Raycast(kDown, hit));
    // With `a` and `b` back, `b` is nearer because its top is at 4.5 against 3.5; `c` stays gone.
    EXPECT_EQ(hit.gameObject(), b);
}

TEST_F(PhysicsTest, RayFromInsideAColliderSeesWhatLiesBeyondIt) {
    // An object casting down from its own centre must find the surface below, not itself.
    GameObject* piece = Box("piece", {0, 2, 0});
    Box("surface", {0, 0, 0}, {4, 0.2f, 4});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray{piece->transform().position(), {0, -1, 0}}, hit, 150));
    EXPECT_EQ(hit.gameObject()->name, "surface");
    // From y = 2 down to the surface's top at 0.1 is 1.9.
    EXPECT_NEAR(hit.distance, 1.9f, 1e-5f);
}

TEST_F(PhysicsTest, RaysSeeATransformMovedSinceTheLastStep) {
    GameObject* shelf = Box("shelf", {0, 0, 0});
    Steps(1);
    shelf->transform().SetPosition({5, 0, 0});
    // No step runs after the move, so the query itself must pick up the new transform.
    EXPECT_FALSE(Physics::Raycast(kDown));
    EXPECT_TRUE(Physics::Raycast(Ray{{5, 10, 0}, {0, -1, 0}}));
    shelf->transform().localScale = {1, 10, 1};
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray{{5, 10, 0}, {0, -1, 0}}, hit));
    // Scaled to a height of 10 around y = 0, the shelf has its top at 5.
    EXPECT_NEAR(hit.distance, 5.0f, 1e-5f);
}

TEST_F(PhysicsTest, HitOnAChildColliderNamesTheChildAndItsBody) {
    GameObject* root = Ball("root", {0, 0, 0}, 0.5f);
    root->GetComponent<Rigidbody>()->useGravity = false;
    GameObject* arm = Box("arm", {0, 0, 0});
    // Passing false keeps the local values instead of the world position; the next line then puts
    // the arm at x = 3, clear of the root's sphere.
    arm->transform().SetParent(&root->transform(), false);
    arm->transform().localPosition = {3, 0, 0};
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray{{3, 10, 0}, {0, -1, 0}}, hit));
    EXPECT_EQ(hit.gameObject(), arm);
    // The arm has no body of its own, so the hit reports the one on its parent.
    EXPECT_EQ(hit.rigidbody(), root->GetComponent<Rigidbody>());
}
