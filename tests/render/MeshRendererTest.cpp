/*
 * Checks how materials store named values and how renderers share them. Renderers may point at one
 * shared material until one of them writes; that write gives the writer a copy of its own and
 * leaves the others alone. Later cases follow the same rule through instantiated copies and
 * through the material slots of a mesh with two parts.
 */
#include "RenderFixture.h"

TEST(Material, NamedPropertiesAnswerTheirFallbackUntilSet) {
    Material m(ShaderKind::Liquid, Color::Hex(0x8D5A3B));
    EXPECT_FALSE(m.HasFloat("_Fill"));
    EXPECT_EQ(m.GetFloat("_Fill", 1.0f), 1.0f);
    m.SetFloat("_Fill", 0.25f);
    m.SetFloat("_WobbleX", -0.1f);
    // Set again after another name was added: the new value replaces the old one and leaves
    // _WobbleX untouched.
    m.SetFloat("_Fill", 0.5f);
    EXPECT_EQ(m.GetFloat("_Fill"), 0.5f);
    EXPECT_EQ(m.GetFloat("_WobbleX"), -0.1f);
    EXPECT_EQ(m.GetFloat("_WobbleZ"), 0.0f);
    m.SetColor("_TopColor", Color(1, 0, 0, 1));
    EXPECT_EQ(m.GetColor("_TopColor"), Color(1, 0, 0, 1));
    auto copy = m.Clone();
    copy->SetFloat("_Fill", 0.9f);
    EXPECT_EQ(m.GetFloat("_Fill"), 0.5f) << "a clone must not write through to its source";
}

TEST_F(RenderTest, WritingARenderersColourCopiesTheSharedMaterialForItAlone) {
    auto shared = Material::Create(ShaderKind::Lit, Color::White());
    MeshRenderer* a = MakeMesh("a", Meshes::Box(), Color::White());
    MeshRenderer* b = MakeMesh("b", Meshes::Box(), Color::White());
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    a->SetColor(Color(1, 0, 0, 0.5f));
    EXPECT_EQ(a->GetColor(), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(b->GetColor(), Color::White()) << "a fade of one product faded them all";
    EXPECT_EQ(shared->color, Color::White());
    EXPECT_NE(a->sharedMaterial().get(), shared.get());

    // Further writes go to the same copy; the shared material still reaches the other renderer.
    Material* own = &a->material();
    a->SetColor(Color(0, 1, 0, 1));
    EXPECT_EQ(&a->material(), own);
    // Writing to the shared material directly reaches b, which still points at it, but not a,
    // which has left it.
    shared->color = Color(0, 0, 1, 1);
    EXPECT_EQ(b->GetColor(), Color(0, 0, 1, 1));
    EXPECT_EQ(a->GetColor(), Color(0, 1, 0, 1));

    // A copy of `a` starts on a's material but owns none: its first write copies again.
    MeshRenderer* copy = Instantiate(*a);
    EXPECT_EQ(copy->sharedMaterial().get(), a->sharedMaterial().get());
    copy->SetColor(Color(1, 1, 0, 1));
    EXPECT_EQ(a->GetColor(), Color(0, 1, 0, 1)) << "the original changed with its copy";
    EXPECT_EQ(copy->mesh, a->mesh) << "copies share the mesh";
}

TEST_F(RenderTest, MaterialSlotsGrowOnWriteAndSlotOneIsTheSecondSubMesh) {
    auto mesh = std::make_shared<Mesh>();
    mesh->Append(*Meshes::Box());
    // Closes the range holding the box; the plane appended next becomes the second range, drawn
    // with slot 1.
    mesh->EndSubMesh();
    mesh->Append(*Meshes::Plane(), glm::mat4(1));
    MeshRenderer* r = MakeMesh("shelf", mesh, Color::Hex(0xE8A66B));
    // The renderer was made with one material, so this write has to add the second slot.
    r->SetColor(1, Color::Hex(0x66BB6A));
    ASSERT_EQ(r->materialCount(), 2);
    EXPECT_EQ(r->sharedMaterial(1)->color, Color::Hex(0x66BB6A));
    EXPECT_EQ(r->GetColor(), Color::Hex(0xE8A66B)) << "GetColor reads slot 0";
    // Reading a slot that does not exist answers null, so check before dereferencing.
    EXPECT_EQ(r->sharedMaterial(5), nullptr);
}
