/*
 * Runs the ready-made tweens for transforms, colours, alphas, values and counts on real game
 * objects and compares where they end up. Small components with just the needed accessors stand in
 * as targets, and static assertions check which kind of target each one is taken for. The
 * transform tests are tables whose rows start a tween, let it run past its end and compare the
 * result. Punches and shakes are also sampled on the way, since their end equals their start and
 * would not show whether they moved at all. A default frame is 0.125 s.
 */
#include "TweenFixture.h"

#include <cmath>
#include <functional>

namespace {
// A quaternion and its negative are the same rotation, hence the absolute value. The limit of 1
// keeps rounding from pushing acos out of its range, which would give NaN. For a quarter turn the
// dot product is 0.7071 and the result 90.
float AngleBetween(const Quaternion& a, const Quaternion& b) {
    float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    return 2 * std::acos(std::min(1.0f, d)) * Mathf::Rad2Deg;
}

// Has a colour but no alpha accessors, so DOFade on it has to work through the alpha of the
// colour.
class Label : public Component {
    CS_COMPONENT(Label, Component)
public:
    Color color = Color::White();
    Color GetColor() const { return color; }
    void SetColor(const Color& c) { color = c; }
};

// Has alpha accessors and no colour, the other kind of target that DOFade accepts.
class Group : public Component {
    CS_COMPONENT(Group, Component)
public:
    float alpha = 1;
    float GetAlpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a; }
};

class Slider : public Component {
    CS_COMPONENT(Slider, Component)
public:
    float v = 0;
    float value() const { return v; }
    void SetValue(float x) { v = x; }
};

// The accessors alone decide the kind of target. If a type matched the wrong one, this would stop
// the build instead of failing a test.
static_assert(ColorTweenTarget<Label> && !AlphaTweenTarget<Label> && !ValueTweenTarget<Label>);
static_assert(AlphaTweenTarget<Group> && !ColorTweenTarget<Group>);
static_assert(ValueTweenTarget<Slider> && !ColorTweenTarget<Transform>);
} // namespace

TEST_F(TweenTest, MovesAndScalesReachTheirTargetsInTheirSpace) {
    struct Case {
        const char* name;
        std::function<void(Transform&)> start;
        Vector3 world, local, scale;
    };
    const Case cases[] = {
        {"world move under a scaled parent",
         [](Transform& t) {
             DOMove(t, {14, 2, 0}, 0.5f);
         },
         {14, 2, 0},
         {2, 1, 0},
         {1, 1, 1}},
        {"local move",
         [](Transform& t) {
             DOLocalMove(t, {1, 2, 3}, 0.5f);
         },
         {12, 4, 6},
         {1, 2, 3},
         {1, 1, 1}},
        {"one world axis with one local axis",
         [](Transform& t) {
             // Both run at the same time, so each may write only its own axis; a move that wrote
             // the whole position would undo the other.
             DOMoveY(t, 8, 0.5f);
             DOLocalMoveX(t, -1, 0.25f);
         },
         {8, 8, 0},
         {-1, 4, 0},
         {1, 1, 1}},
        {"z axes",
         [](Transform& t) {
             DOMoveZ(t, 4, 0.5f);
             // Waits until the world move is over, as both drive z. The first brings local z to 2,
             // the second then takes it to 1, which is 2 in the world.
             DOLocalMoveZ(t, 1, 0.25f).SetDelay(0.5f);
         },
         {10, 0, 2},
         {0, 0, 1},
         {1, 1, 1}},
        {"world x", [](Transform& t) { DOMoveX(t, 0, 0.5f); }, {0, 0, 0}, {-5, 0, 0}, {1, 1, 1}},
        {"uniform scale", [](Transform& t) { DOScale(t, 3, 0.5f); }, {10, 0, 0}, {0, 0, 0}, {3, 3, 3}},
        {"scale",
         [](Transform& t) {
             DOScale(t, {1, 2, 0}, 0.5f);
         },
         {10, 0, 0},
         {0, 0, 0},
         {1, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        GameObject* parent = GameObject::Create("parent");
        // With this parent a world position is (10, 0, 0) plus twice the local one, so the world
        // target (14, 2, 0) means local (2, 1, 0).
        parent->transform().localPosition = {10, 0, 0};
        parent->transform().localScale = Vector3(2);
        GameObject* child = GameObject::Create("child", &parent->transform());
        c.start(child->transform());
        // 1.5 s, twice the length of the longest row, which takes 0.75 s with its delay.
        Frames(12);
        EXPECT_NEAR(glm::distance(child->transform().position(), c.world), 0, 1e-5f);
        EXPECT_NEAR(glm::distance(child->transform().localPosition, c.local), 0, 1e-5f);
        EXPECT_EQ(child->transform().localScale, c.scale);
    }
}

TEST_F(TweenTest, RotationsTurnTheShortestWayOrAddAboutLocalAxes) {
    struct Case {
        const char* name;
        Vector3 startEuler;
        Vector3 euler;
        RotateMode mode;
        bool local;
        // Tells apart turns that end alike: a full turn shows 0 halfway when the shortest way is
        // taken and 180 when it is added.
        float halfwayFromStart; // degrees turned at half time (linear)
        Vector3 endEuler;       // expected end
    };
    // From 350 to 10 the short way is 20 degrees, so half time shows 10; the long way round would
    // show 170.
    const Case cases[] = {
        {"fast crosses 0 from 350 to 10", {0, 350, 0}, {0, 10, 0}, RotateMode::Fast, false, 10, {0, 10, 0}},
        {"fast full turn stays put", {0, 0, 0}, {0, 360, 0}, RotateMode::Fast, true, 0, {0, 0, 0}},
        {"local add full turn turns", {0, 0, 0}, {0, 360, 0}, RotateMode::LocalAxisAdd, true, 180, {0, 0, 0}},
        {"local add about the tilted z",
         {90, 0, 0},
         {0, 0, 90},
         RotateMode::LocalAxisAdd,
         true,
         45,
         {90, 0, 90}},
        {"fast local to a roll", {0, 0, 0}, {0, 0, -20}, RotateMode::Fast, true, 10, {0, 0, 340}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        GameObject* go = GameObject::Create("cursor");
        Transform& t = go->transform();
        t.SetLocalEulerAngles(c.startEuler);
        const Quaternion start = t.localRotation;
        // The object has no parent, so world and local rotation coincide and localRotation can be
        // checked for both calls.
        if (c.local)
            DOLocalRotate(t, c.euler, 1, c.mode).SetEase(Ease::Linear);
        else
            DORotate(t, c.euler, 1, c.mode).SetEase(Ease::Linear);
        Frames(4);
        EXPECT_NEAR(AngleBetween(t.localRotation, start), c.halfwayFromStart, 0.05f);
        Frames(5);
        // Compared as an angle between rotations, because one rotation can be written with
        // different Euler angles, such as -20 and 340.
        EXPECT_NEAR(AngleBetween(t.localRotation, EulerToQuaternion(c.endEuler)), 0, 0.01f);
    }
    // A full turn added in local axes lands exactly where it began.
    GameObject* glass = GameObject::Create("glass");
    glass->transform().SetLocalEulerAngles({10, 20, 30});
    const Quaternion before = glass->transform().localRotation;
    DOLocalRotate(glass->transform(), {0, 360, 0}, 0.5f, RotateMode::LocalAxisAdd);
    Frames(5);
    // Exact equality: an end worked out by adding up small turns would be slightly off.
    EXPECT_EQ(glass->transform().localRotation, before);
}

TEST_F(TweenTest, PunchesAndShakesSwingAwayAndEndExactlyOnTheStart) {
    enum Channel { Position, Scale, Rotation };
    struct Case {
        const char* name;
        Channel channel;
        std::function<Tween(Transform&)> make;
        // Doubles as the scale for judging whether the tween moved enough.
        Vector3 reach; // per axis: the largest offset allowed (0: the axis must not move)
    };
    const Case cases[] = {
        {"punch position",
         Position,
         [](Transform& t) {
             return DOPunchPosition(t, {0, 30, 0}, 0.5f, 10, 1);
         },
         {0, 30, 0}},
        {"punch scale", Scale, [](Transform& t) { return DOPunchScale(t, Vector3(0.5f), 0.3f, 10, 1); },
         Vector3(0.5f)},
        {"punch rotation",
         Rotation,
         [](Transform& t) {
             return DOPunchRotation(t, {0, 0, 45}, 0.5f, 5, 0.2f);
         },
         {0, 0, 45}},
        {"shake position",
         Position,
         [](Transform& t) {
             return DOShakePosition(t, 0.5f, {50, 50, 0});
         },
         {50, 50, 0}},
        {"shake scale one axis",
         Scale,
         [](Transform& t) {
             return DOShakeScale(t, 0.2f, {0, 0.6f, 0}, 5, 20);
         },
         {0, 0.6f, 0}},
        {"shake rotation", Rotation, [](Transform& t) { return DOShakeRotation(t, 0.4f, 20, 5, 90); },
         Vector3(20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        GameObject* go = GameObject::Create("star");
        Transform& t = go->transform();
        // A start away from zero and from unit scale shows up a tween that returns to a default
        // instead of to where it began.
        t.localPosition = {3, 4, 5};
        t.localScale = {1, 2, 1};
        t.SetLocalEulerAngles({0, 30, 0});
        const Vector3 p0 = t.localPosition, s0 = t.localScale;
        const Quaternion r0 = t.localRotation;
        c.make(t);
        Vector3 most(0);
        float farthest = 0; // the largest offset measured against the strength, over all axes
        // 60 steps of 1/120 s make 0.5 s, the length of the longest row, and are fine enough to
        // catch the swings between the ends.
        for (int i = 0; i < 60; ++i) {
            Frames(1, 1.0f / 120);
            // The rotation is taken relative to the start, in the object's own axes, so the
            // initial 30 degrees about y do not count as movement.
            Vector3 offset = c.channel == Position ? t.localPosition - p0
                             : c.channel == Scale  ? t.localScale - s0
                                                   : QuaternionToEuler(glm::inverse(r0) * t.localRotation);
            if (c.channel == Rotation)
                for (int a = 0; a < 3; ++a)
                    offset[a] = Mathf::DeltaAngle(0, offset[a]);
            most = glm::max(most, glm::abs(offset));
            float n = 0;
            // Each axis is divided by its strength before they are combined: a shake at (25, 25,
            // 0) with reach 50 gives the root of 0.25 + 0.25, about 0.71.
            for (int a = 0; a < 3; ++a)
                if (c.reach[a] != 0) n += (offset[a] / c.reach[a]) * (offset[a] / c.reach[a]);
            farthest = std::max(farthest, std::sqrt(n));
        }
        for (int a = 0; a < 3; ++a) {
            if (c.reach[a] == 0) {
                EXPECT_LT(most[a], 1e-3f) << "axis " << a << " moved";
            } else {
                // One percent of slack allows for rounding in the conversions.
                EXPECT_LE(most[a], c.reach[a] * 1.01f) << "axis " << a;
            }
        }
        EXPECT_GT(farthest, 0.5f) << "barely moved";
        // All three are compared exactly, so repeated punches cannot make an object drift, and a
        // tween of one channel must leave the other two alone.
        EXPECT_EQ(t.localPosition, p0);
        EXPECT_EQ(t.localScale, s0);
        EXPECT_EQ(t.localRotation, r0);
    }
}

TEST_F(TweenTest, ShakesRepeatWithTheSeedOfTheRun) {
    auto run = [this](uint64_t seed) {
        Reset();
        // Seeded before the shake is made, so that whatever it draws, then or later, comes from
        // this seed.
        Random::InitState(seed);
        GameObject* go = GameObject::Create("box");
        DOShakePosition(go->transform(), 0.5f, Vector3(1, 1, 1));
        std::vector<Vector3> path;
        for (int i = 0; i < 20; ++i) {
            Frames(1, 1.0f / 60);
            path.push_back(go->transform().localPosition);
        }
        return path;
    };
    EXPECT_EQ(run(7), run(7));
    // Without this a shake that ignored the random numbers would pass the check above.
    EXPECT_NE(run(7), run(8));
}

TEST_F(TweenTest, ColourAlphaValueAndCountShortcutsDriveAnyTargetOfTheirShape) {
    GameObject* go = GameObject::Create("ui");
    Label* label = go->AddComponent<Label>();
    Group* group = go->AddComponent<Group>();
    Slider* slider = go->AddComponent<Slider>();
    // The fade starts when the colour has arrived and must change the alpha only, so the final
    // colour keeps the red, green and blue of the first tween.
    Tweens::MakeSequence()
        .Append(DOColor(*label, Color(1, 0.92156863f, 0.015686275f, 1), 0.25f))
        .Append(DOFade(*label, 0.25f, 0.25f));
    DOFade(*group, 0, 0.5f);
    DOValue(*slider, -0.5f, 0.5f).SetEase(Ease::Linear);
    std::vector<int> shown;
    DOCount([&](int v) { shown.push_back(v); }, 100, 160, 0.5f);
    Frames(1);
    // One frame is a quarter of the 0.5 s, so a quarter of the way from 0 to -0.5.
    EXPECT_FLOAT_EQ(slider->v, -0.125f);
    ASSERT_FALSE(shown.empty());
    // The first number shown must already lie in the range, with no 0 flashing up before the count
    // starts.
    EXPECT_GE(shown.front(), 100);
    Frames(4);
    EXPECT_EQ(label->color, Color(1, 0.92156863f, 0.015686275f, 0.25f));
    EXPECT_EQ(group->alpha, 0);
    EXPECT_EQ(slider->v, -0.5f);
    EXPECT_EQ(shown.back(), 160);

    // Shortcuts are linked: destroying the object ends them all.
    DOValue(*slider, 1, 1);
    DOColor(*label, Color::Black(), 1);
    // The tweens above have finished by now, so the two new ones are the only ones left for
    // Destroy to end.
    Frames(1);
    Destroy(go);
    Frames(2);
    EXPECT_EQ(Tweens::LiveCount(), 0);
}
