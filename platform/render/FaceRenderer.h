#pragma once
// A drawn face on a round head: eyes, brows, mouth, cheeks, on a patch of a sphere of `radius`
// around the object's origin, centred on its forward (+Z) side. The expression comes from
// blend-shape weights, 0 (off) to 100 (full), by index:
//    0 EyeBlinkLeft    1 EyeBlinkRight   2 EyesWide       3 MouthSmile      4 MouthRound
//    5 CheeksBlush     6 EyesHappy       7 MouthOpen      8 BrowsWorried    9 LookLeft
//   10 LookRight      11 BrowsAngry     12 Sick          13 MouthFrown
// Left and right are the figure's own. So 3 and 6 make a happy face, 11 and 13 a mad one, and
// 6 = 50, 7 = 100, 8 = 50, 12 = 100 an ill one.
#include <memory>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderComponent.h"

enum class FaceShape {
    EyeBlinkLeft,
    EyeBlinkRight,
    EyesWide,
    MouthSmile,
    MouthRound,
    CheeksBlush,
    EyesHappy,
    MouthOpen,
    BrowsWorried,
    LookLeft,
    LookRight,
    BrowsAngry,
    Sick,
    MouthFrown,
    Count
};

class FaceRenderer : public RenderComponent {
    CS_COMPONENT(FaceRenderer, RenderComponent, radius, featureColor, mouthColor, blushColor, sickColor,
                 _weights)
public:
    static constexpr int kBlendShapeCount = static_cast<int>(FaceShape::Count);
    static const char* BlendShapeName(int index);

    float radius = 0.5f; // of the head, in the object's local units
    Color featureColor = Color::Hex(0x33303F);
    Color mouthColor = Color::Hex(0xA8344A);
    Color blushColor = Color::Hex(0xFF8FA8);
    Color sickColor = Color::Hex(0x8CCB4A);

    int blendShapeCount() const { return kBlendShapeCount; }
    // Weights are kept within 0..100; an index outside 0..blendShapeCount()-1 is a programming error.
    void SetBlendShapeWeight(int index, float weight);
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(FaceShape shape, float weight) {
        SetBlendShapeWeight(static_cast<int>(shape), weight);
    }
    float GetBlendShapeWeight(FaceShape shape) const { return GetBlendShapeWeight(static_cast<int>(shape)); }
    // All weights back to 0: the neutral, slightly smiling face.
    void ResetBlendShapes();

    void Collect(RenderList& list) override;

private:
    float _weights[kBlendShapeCount] = {};
    struct Run {
        std::shared_ptr<const Mesh> patch; // never changed once built: copies may share it
        float patchRadius = -1;
        std::shared_ptr<Material> material;
        Run() = default;
        Run(const Run& o) : patch(o.patch), patchRadius(o.patchRadius) {}
        Run& operator=(const Run&) { return *this; }
    } _run;
};
