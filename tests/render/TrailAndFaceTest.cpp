/*
 * Moves trails step by step and sets face weights, then checks both the component's own state and
 * what a built frame receives from it. Trail points are laid and aged as the fixture's loop steps,
 * so a move has no effect on the trail until Frames runs. Face weights can be read back at once
 * and are carried into the draw item when the frame is built.
 */
#include "RenderFixture.h"

#include "platform/render/FaceRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/TrailRenderer.h"

TEST_F(RenderTest, ATrailLaysPointsAsItMovesAndForgetsThemAfterItsTime) {
    TrailRenderer* trail = GameObject::Create("cursor")->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.09f;
    Transform& t = trail->transform();
    // Single steps of 0.05 are under the 0.09 minimum, so every second step lays a point. The ten
    // frames last 0.17 s, well within the trail's 0.5 s, so no point expires during the move.
    for (int i = 0; i < 10; ++i) {
        t.localPosition = {0.05f * static_cast<float>(i), 0, 0};
        Frames(1);
    }
    EXPECT_EQ(trail->positionCount(), 5) << "points 0.1 apart: x = 0, 0.1, ... 0.4";
    EXPECT_NEAR(trail->GetPosition(4).x, 0.4f, 1e-5f);
    Frames(40); // standing still for 0.67 s
    ASSERT_EQ(trail->positionCount(), 1) << "the old points are gone; one marks where it rests";
    // The resting point is the object's true position, 0.45, which was too close to the point at
    // 0.4 to be laid while moving.
    EXPECT_NEAR(trail->GetPosition(0).x, 0.45f, 1e-5f);

    trail->emitting = false;
    // The jump is far beyond the minimum distance, yet with emitting off it lays nothing, and the
    // last point ages out.
    t.localPosition = {3, 0, 0};
    Frames(40);
    EXPECT_EQ(trail->positionCount(), 0);

    trail->emitting = true;
    // Gives the trail points again, so that the zero count below comes from the switch off and on.
    Frames(3);
    trail->SetEnabled(false);
    trail->SetEnabled(true);
    EXPECT_EQ(trail->positionCount(), 0) << "switched on again, a trail starts afresh";
}

TEST_F(RenderTest, ATrailIsOneRibbonInTheViewOrQuadsInTheOverlay) {
    MakeCamera({0, 0, -10});
    TrailRenderer* trail = GameObject::Create("trail")->AddComponent<TrailRenderer>();
    for (int i = 0; i < 6; ++i) {
        trail->transform().localPosition = {0.3f * static_cast<float>(i), 0, 0};
        Frames(1);
    }
    NullRenderer r;
    r.RenderFrame();
    EXPECT_EQ(r.lastFrameStats().Draws(DrawKind::Trail), 1);
    // Six positions 0.3 apart make five segments of two triangles, drawn together as one ribbon.
    EXPECT_EQ(r.lastFrameStats().triangles, 2 * 5);

    trail->overlay = true;
    trail->startWidth = 10;
    r.RenderFrame();
    EXPECT_EQ(r.lastFrameStats().Draws(DrawKind::Trail), 0);
    std::vector<DrawQuad> quads;
    trail->BuildOverlayQuads(quads);
    ASSERT_EQ(quads.size(), 5u);
    // Quads run from tail to head, so back() is the newest segment. The trail is horizontal, so
    // its width shows as the y distance between the two corners at the head end.
    EXPECT_NEAR(quads.back().corners[2].y - quads.back().corners[3].y, 10, 1e-3f) << "full width at the head";
    EXPECT_GT(quads.back().color.a, quads.front().color.a) << "fading towards the tail";
}

TEST_F(RenderTest, BlendShapeWeightsStayWithinZeroToAHundredAndReachTheFace) {
    MakeCamera({0, 0, -10});
    FaceRenderer* face = GameObject::Create("head")->AddComponent<FaceRenderer>();
    face->transform().SetEulerAngles({0, 180, 0});
    // Values inside the range are kept as given; 250 is cut to 100 and -20 raised to 0.
    const struct {
        int index;
        float set, expected;
    } cases[] = {{3, 100, 100}, {6, 50, 50}, {11, 250, 100}, {13, -20, 0}, {0, 0.5f, 0.5f}};
    for (const auto& c : cases) {
        face->SetBlendShapeWeight(c.index, c.set);
        EXPECT_EQ(face->GetBlendShapeWeight(c.index), c.expected) << "index " << c.index;
    }
    EXPECT_EQ(face->blendShapeCount(), 14);
    EXPECT_STREQ(FaceRenderer::BlendShapeName(12), "Sick");

    NullRenderer r;
    RenderList frame = r.BuildFrame();
    ASSERT_EQ(frame.stats.Draws(DrawKind::Face), 1);
    // The face travels in the transparent list. Its parameters use the same indices as the
    // weights, scaled from 0..100 to 0..1, so 50 at index 6 arrives as 0.5.
    const DrawItem& d = frame.transparent.at(0);
    EXPECT_EQ(d.params[3], 1.0f);
    EXPECT_EQ(d.params[6], 0.5f);
    EXPECT_EQ(d.params[11], 1.0f);
    EXPECT_EQ(d.params[13], 0.0f);

    face->ResetBlendShapes();
    EXPECT_EQ(face->GetBlendShapeWeight(FaceShape::MouthSmile), 0);
}
