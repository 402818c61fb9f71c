/*
 * Builds small scenes with the fixture, lets a NullRenderer turn them into a frame, and checks
 * which items the frame holds, in what order and with which view data. BuildFrame returns the list
 * itself for inspection, while RenderFrame leaves its counts in lastFrameStats. The renderer reads
 * the scene anew at each build, so a case can change objects between two builds and compare the
 * results.
 */
#include "RenderFixture.h"

#include "platform/render/Light.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderList.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"

TEST_F(RenderTest, TheFrameHoldsOnlyActiveEnabledRenderersInsideTheView) {
    MakeCamera({0, 0, -10});
    MakeMesh("seen", Meshes::Box(), Color::White(), {0, 0, 0});
    MakeMesh("behind", Meshes::Box(), Color::White(), {0, 0, -20});
    MakeMesh("far left", Meshes::Box(), Color::White(), {-200, 0, 0});
    // Two ways to be left out: here the whole object is inactive, on the next line just the
    // renderer component is disabled.
    MakeMesh("hidden", Meshes::Box(), Color::White())->gameObject().SetActive(false);
    MakeMesh("off", Meshes::Box(), Color::White())->SetEnabled(false);
    GameObject* parent = GameObject::Create("parent");
    MeshRenderer* child = MakeMesh("child", Meshes::Box(), Color::White());
    child->transform().SetParent(&parent->transform());
    // The child's own active flag is untouched; it must vanish because its parent is inactive.
    parent->SetActive(false);
    SpriteRenderer* sprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
    sprite->transform().localPosition = {1, 1, 0};

    NullRenderer r;
    r.RenderFrame();
    const RenderStats& s = r.lastFrameStats();
    EXPECT_EQ(s.Draws(DrawKind::Mesh), 1);
    EXPECT_EQ(s.Draws(DrawKind::Sprite), 1);
    // Seven renderers exist: two are drawn and two culled. The hidden, disabled and child boxes
    // appear in neither count, since culled covers renderers that were candidates but lay outside
    // the view.
    EXPECT_EQ(s.culled, 2) << "the box behind the camera and the one far left";
    // A box has six faces of two triangles, 12 in all, and the sprite is one quad of 2.
    EXPECT_EQ(s.triangles, 12 + 2);
    EXPECT_EQ(r.framesRendered(), 1);
}

TEST_F(RenderTest, TransparentSurfacesComeAfterOpaqueOnesFarthestFirstUnlessOrdered) {
    MakeCamera({0, 0, -10});
    MakeMesh("near", Meshes::Box(), Color(1, 1, 1, 0.5f), {0, 0, 0});
    MakeMesh("far", Meshes::Box(), Color(1, 1, 1, 0.5f), {0, 0, 8});
    MakeMesh("middle", Meshes::Box(), Color(1, 1, 1, 0.5f), {0, 0, 4});
    MakeMesh("solid", Meshes::Box(), Color::White(), {0, 0, 2});
    MeshRenderer* glassFlag = MakeMesh("flagged", Meshes::Box(), Color::White(), {0, 0, 1});
    // The colour has full alpha, so the material flag alone must move this box to the transparent
    // list; the others get there through an alpha of 0.5.
    glassFlag->sharedMaterial()->transparent = true;
    MeshRenderer* onTop = MakeMesh("on top", Meshes::Box(), Color(1, 1, 1, 0.5f), {0, 0, 20});
    onTop->sortingOrder = 1;

    NullRenderer r;
    RenderList frame = r.BuildFrame();
    ASSERT_EQ(frame.opaque.size(), 1u);
    ASSERT_EQ(frame.transparent.size(), 5u);
    std::vector<float> depths;
    for (const DrawItem& d : frame.transparent)
        depths.push_back(d.viewDepth);
    // The camera sits at z = -10 looking along +Z, so depth is z + 10: far 8 gives 18, middle 14,
    // flagged 11, near 10. "on top" has depth 30 and would come first by distance, but its sorting
    // order of 1 puts it after those of order 0.
    EXPECT_EQ(depths, (std::vector<float>{18, 14, 11, 10, 30})) << "sorting order first, then farthest first";
}

TEST_F(RenderTest, TheViewTakesTheMainCamerasBackgroundAndTheFirstEnabledLight) {
    NullRenderer r;
    r.clearColorWithoutCamera = Color(0.1f, 0.2f, 0.3f, 1);
    int overlayCalls = 0;
    // The provider fills the list it is given, and its size becomes the overlay count. It is asked
    // once per build, with or without a camera, hence two calls by the end.
    r.SetOverlayProvider([&](std::vector<DrawQuad>& quads) {
        ++overlayCalls;
        quads.resize(3);
    });
    MakeMesh("box", Meshes::Box(), Color::White());
    RenderList noCamera = r.BuildFrame();
    EXPECT_FALSE(noCamera.hasCamera);
    EXPECT_EQ(noCamera.clearColor, Color(0.1f, 0.2f, 0.3f, 1));
    EXPECT_EQ(noCamera.stats.TotalDraws(), 0) << "no camera, no 3D view";
    EXPECT_EQ(noCamera.stats.overlayQuads, 3) << "a scene of UI only still shows its UI";

    GameObject* other = GameObject::Create("other camera");
    // Created before the tagged camera, so choosing by creation order would give black instead of
    // 0xFFEEDD.
    other->AddComponent<Camera>()->backgroundColor = Color(0, 0, 0, 1);
    MakeCamera({0, 0, -10}, Color::Hex(0xFFEEDD));
    GameObject* offLight = GameObject::Create("off light");
    offLight->AddComponent<Light>()->intensity = 9;
    // This light also comes first and is far brighter; an intensity of 0.5 in the frame shows that
    // a disabled light is passed over.
    offLight->GetComponent<Light>()->SetEnabled(false);
    GameObject* sun = GameObject::Create("sun");
    sun->AddComponent<Light>()->intensity = 0.5f;
    // Unrotated, a light points along +Z; a pitch of 90 degrees turns that to -Y.
    sun->transform().SetEulerAngles({90, 0, 0});

    RenderList frame = r.BuildFrame();
    EXPECT_EQ(frame.clearColor, Color::Hex(0xFFEEDD)) << "the camera tagged MainCamera draws";
    EXPECT_EQ(frame.light.intensity, 0.5f);
    EXPECT_NEAR(frame.light.direction.y, -1, 1e-5f) << "pitched 90 degrees down, the light shines downwards";
    EXPECT_EQ(overlayCalls, 2);
}

TEST_F(RenderTest, ShadowCastersPutABlobOnTheirBaseAndOthersDoNot) {
    MakeCamera({0, 5, -10});
    MeshRenderer* jar = MakeMesh("jar", Meshes::Cylinder(0.5f, 2), Color::White(), {3, 1.5f, 0});
    jar->castShadows = true;
    MakeMesh("plain", Meshes::Box(), Color::White(), {-3, 0, 0});
    NullRenderer r;
    RenderList frame = r.BuildFrame();
    ASSERT_EQ(frame.shadows.size(), 1u);
    const ShadowBlob& b = frame.shadows[0];
    // The cylinder is 2 high and centred at y = 1.5, so its base is at 1.5 - 2 / 2 = 0.5.
    EXPECT_NEAR(b.center.y, 0.5f, 0.01f) << "the blob lies at the jar's bottom";
    EXPECT_NEAR(b.center.x, 3, 0.5f);
    EXPECT_GT(b.radii.x, 0.5f) << "a little wider than the jar";
    EXPECT_GT(b.opacity, 0);
}

TEST_F(RenderTest, AWorldLabelIsAnchoredAboutItsOriginByItsAlignment) {
    MakeCamera({0, 0, -10});
    WorldText* label = GameObject::Create("caption")->AddComponent<WorldText>();
    label->text = "All Sweet";
    label->fontSize = 1;
    NullRenderer r;
    const struct {
        TextAnchor alignment;
        float x, y; // where the block's box sits: 0 starts at the origin, 1 ends there, 0.5 centred
    } cases[] = {{TextAnchor::MiddleCenter, 0.5f, 0.5f},
                 {TextAnchor::UpperLeft, 0, 1},
                 {TextAnchor::LowerRight, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        label->alignment = c.alignment;
        RenderList frame = r.BuildFrame();
        ASSERT_GE(frame.stats.Draws(DrawKind::Text), 1) << "no font? fonts-dejavu-core provides it";
        // Grows to the union of the glyph items' bounds. The label is the sole renderer in the
        // scene, so everything in the transparent list belongs to it.
        MeshBounds ink;
        for (const DrawItem& d : frame.transparent) {
            ink.Encapsulate(d.worldBounds.min);
            ink.Encapsulate(d.worldBounds.max);
        }
        const Vector2 size = label->size();
        EXPECT_GT(size.x, 3) << "nine characters of one unit per em";
        // Glyph ink sits a little inside the layout box; allow a tenth of the size.
        EXPECT_NEAR(ink.min.x, -c.x * size.x, 0.15f);
        EXPECT_NEAR(ink.max.x, (1 - c.x) * size.x, 0.15f);
        // Height is checked more loosely than width: these letters have no descenders, so their
        // ink need not reach the bottom of the box. It must stay inside, with its centre within a
        // quarter of the height.
        EXPECT_LT(ink.max.y, (1 - c.y) * size.y + 0.1f);
        EXPECT_GT(ink.min.y, -c.y * size.y - 0.1f);
        EXPECT_NEAR(ink.center().y, (0.5f - c.y) * size.y, size.y * 0.25f);
    }
    label->text = "";
    EXPECT_EQ(r.BuildFrame().stats.Draws(DrawKind::Text), 0);
}
