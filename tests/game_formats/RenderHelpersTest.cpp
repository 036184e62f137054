/*
 * Covers rendering helpers: simple shadows, merging of static and skinned meshes, and per-object
 * tinting. Shadows and tint depend on static fields, which the fixture resets before each test.
 * The merge tests build small hierarchies of one-triangle parts, let the delayed merge run by
 * advancing time, then judge the outcome by vertex counts and by which parts are still shown.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/BriskenExtensions/SimpleShadows/SimpleShadow.h"
#include "game/BriskenExtensions/SimpleShadows/SimpleShadowController.h"
#include "game/Core/Optimizations/CombineMeshesOnStart.h"
#include "game/Core/Optimizations/CombineSkinnedMeshesOnStart.h"
#include "game/Core/Optimizations/CustomColorTint.h"
#include "game/Core/Optimizations/SkippedByMeshCombiner.h"
#include "test_support/WorldFixture.h"

namespace {

using Engine::GameObject;
using Engine::Ptr;

class RenderHelpers : public TestSupport::WorldTest {
 protected:
  // These statics survive from one test to the next; without the reset, shadows registered earlier
  // would spoil the count and a flag left on would enable new shadows. The base set-up runs first
  // so the world is ready.
  void SetUp() override {
    WorldTest::SetUp();
    SimpleShadowController::shadows.clear();
    SimpleShadowController::simpleShadowsEnabled = false;
    CustomColorTint::_desiredShader.reset();
  }

  // The sprite and its alpha are set before the shadow component is added, because that alpha is
  // the level a later Show fades back to.
  Ptr<SimpleShadow> MakeShadow(float alpha = 0.8f) {
    auto go = GameObject::Create("Shadow");
    auto sprite = go->AddComponent<Engine::SpriteRenderer>();
    sprite->color.a = alpha;
    return go->AddComponent<SimpleShadow>();
  }

  // Three vertices per part make the merged total tell how many parts went in: 6 means two.
  static std::shared_ptr<Engine::Mesh> Triangle() {
    auto mesh = Engine::Mesh::Create("Tri");
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh->SetTriangles({0, 1, 2});
    return mesh;
  }
};

TEST_F(RenderHelpers, ShadowsFollowTheControllerFlag) {
  // One shadow is made before the flag changes and one after, covering both the update of existing
  // shadows and the start state of new ones.
  auto early = MakeShadow();
  EXPECT_FALSE(early->Enabled());
  SimpleShadowController::SetSimpleShadowsEnabled(true);
  EXPECT_TRUE(early->Enabled());
  auto late = MakeShadow();
  EXPECT_TRUE(late->Enabled());
  SimpleShadowController::SetSimpleShadowsEnabled(false);
  EXPECT_FALSE(early->Enabled());
  EXPECT_FALSE(late->Enabled());
  // Deactivating a shadow takes it off the shared list, leaving one of the two.
  late->gameObject()->SetActive(false);
  EXPECT_EQ(SimpleShadowController::shadows.size(), 1u);
}

TEST_F(RenderHelpers, HideThenShowFadesBackFromTheAlphaReached) {
  SimpleShadowController::SetSimpleShadowsEnabled(true);
  auto shadow = MakeShadow(0.8f);
  shadow->fadeCurve = Engine::Tweening::Ease::Linear;
  Step();
  shadow->Hide();
  // 0.2 lands in the middle of the fade, so the alpha lies strictly between 0 and 0.8.
  Advance(0.2);
  const float reached = shadow->shadowRenderer->color.a;
  EXPECT_GT(reached, 0.0f);
  EXPECT_LT(reached, 0.8f);
  shadow->Show();
  Step();
  // Show has to continue from the alpha reached. A restart from 0 would dip below it on the first
  // step.
  EXPECT_GE(shadow->shadowRenderer->color.a, reached);
  Advance(0.5);
  EXPECT_FLOAT_EQ(shadow->shadowRenderer->color.a, 0.8f);

  // Off renderers ignore fades.
  SimpleShadowController::SetSimpleShadowsEnabled(false);
  shadow->Hide();
  Advance(0.5);
  EXPECT_FLOAT_EQ(shadow->shadowRenderer->color.a, 0.8f);
}

TEST_F(RenderHelpers, StaticMeshesMergeAfterTheDelayAndSkipTheMarked) {
  auto root = GameObject::Create("Scenery");
  auto combiner = root->AddComponent<MeshCombiner>();
  auto onStart = root->AddComponent<CombineMeshesOnStart>();
  onStart->meshCombiner = combiner;
  auto addPart = [&](const char* name) {
    auto go = GameObject::Create(name);
    go->transform()->SetParent(root->transform());
    go->AddComponent<Engine::MeshFilter>()->sharedMesh = Triangle();
    return go->AddComponent<Engine::MeshRenderer>();
  };
  auto a = addPart("A");
  auto b = addPart("B");
  auto skipped = addPart("Skipped");
  // The mark is collected by hand before the combiner is set up, so the skipped renderer is known
  // when the parts are gathered.
  skipped->gameObject()->AddComponent<SkippedByMeshCombiner>()->CollectMeshes();
  onStart->SetupMeshCombiner();

  // The merge is delayed: nothing has changed at 0.05, and it is done by 0.15.
  Advance(0.05);
  EXPECT_TRUE(a->enabled());
  Advance(0.1);
  EXPECT_FALSE(a->enabled());
  EXPECT_FALSE(b->enabled());
  EXPECT_TRUE(skipped->enabled());
  // Merging turns off the renderers and leaves their objects active, so other components on a part
  // can go on working.
  EXPECT_TRUE(a->gameObject()->activeSelf());
  EXPECT_EQ(root->GetComponent<Engine::MeshFilter>()->sharedMesh->vertexCount(), 6);
}

class SkinnedMerge : public RenderHelpers {
 protected:
  // Builds a character with two active parts, one inactive part and a target renderer for the
  // result. The character is inactive while the merge component gets its references, so enabling
  // it at the end starts the merge with everything assigned. Parts are appended to the list, so a
  // test that builds twice has to clear it first.
  void Build(bool once) {
    character = GameObject::Create("Character");
    auto holder = GameObject::Create("Parts");
    holder->transform()->SetParent(character->transform());
    for (const char* name : {"Body", "Hat", "Spare"}) {
      auto part = GameObject::Create(name);
      part->transform()->SetParent(holder->transform());
      part->AddComponent<Engine::SkinnedMeshRenderer>()->SetSharedMesh(Triangle());
      parts.push_back(part);
    }
    parts[2]->SetActive(false);
    auto combined = GameObject::Create("Combined");
    combined->transform()->SetParent(character->transform());
    // The offset of 3 is there to be undone: the merge is expected to bring the target back to the
    // local origin while keeping the bounds set below.
    combined->transform()->SetLocalPosition({0, 3, 0});
    auto renderer = combined->AddComponent<Engine::SkinnedMeshRenderer>();
    renderer->SetLocalBounds(Engine::Bounds({0, 1, 0}, {1, 2, 1}));
    baker = character->AddComponent<SkinnedMeshBaker>();
    baker->targetRenderer = renderer;
    character->SetActive(false);
    merge = character->AddComponent<CombineSkinnedMeshesOnStart>();
    merge->meshBaker = baker;
    merge->combinedSkinnedMeshRenderer = renderer;
    merge->skinnedMeshesHolder = holder->transform();
    merge->combineOnlyOnce = once;
    character->SetActive(true);
  }
  Ptr<GameObject> character;
  // Kept in creation order: Body, Hat, then Spare, which is the inactive one at index 2.
  std::vector<Ptr<GameObject>> parts;
  Ptr<SkinnedMeshBaker> baker;
  Ptr<CombineSkinnedMeshesOnStart> merge;
};

TEST_F(SkinnedMerge, MergesActivePartsOnly) {
  Build(false);
  Advance(0.2);
  ASSERT_TRUE(merge->skinnedMeshCombined);
  // Spare is inactive when the merge runs and is left out, so two parts with 3 vertices each give
  // 6. The merged parts are deactivated as whole objects, unlike the static case.
  EXPECT_EQ(baker->objectsInCombined.size(), 2u);
  EXPECT_FALSE(parts[0]->activeSelf());
  EXPECT_FALSE(parts[1]->activeSelf());
  EXPECT_FALSE(parts[2]->activeSelf());
  EXPECT_EQ(baker->targetRenderer->sharedMesh()->vertexCount(), 6);
  EXPECT_EQ(baker->targetRenderer->transform()->localPosition(), Engine::Vector3(0, 0, 0));
  EXPECT_EQ(baker->targetRenderer->localBounds().center, Engine::Vector3(0, 1, 0));
}

TEST_F(SkinnedMerge, ReenablingRebuildsUnlessOnlyOnce) {
  for (bool once : {false, true}) {
    parts.clear();
    Build(once);
    Advance(0.2);
    // Disabling the character also hides the combined object, and enabling shows it again at once.
    // With combineOnlyOnce the old mesh is reused and the apply count stays at 1; otherwise a
    // second merge follows after the delay and makes it 2.
    character->SetActive(false);
    EXPECT_FALSE(merge->combinedSkinnedMeshRenderer->gameObject()->activeSelf());
    character->SetActive(true);
    EXPECT_TRUE(merge->combinedSkinnedMeshRenderer->gameObject()->activeSelf());
    EXPECT_EQ(static_cast<bool>(baker->targetRenderer->sharedMesh()), once) << once;  // cleared when rebuilding
    Advance(0.2);
    EXPECT_EQ(baker->applyCount, once ? 1 : 2) << once;
  }
}

TEST_F(RenderHelpers, TintUsesPropertyBlocksOnTheVertexLitShaderOnly) {
  auto vertexLit = Engine::Rendering::Shader::Create("UberBRP/VertexLit");
  auto shared = Engine::Rendering::Material::Create("Shared", vertexLit);
  auto makeTinted = [&](std::shared_ptr<Engine::Rendering::Material> material, Engine::Color color) {
    auto go = GameObject::Create("Tinted");
    go->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
    auto tint = go->AddComponent<CustomColorTint>();
    tint->_color = color;
    return tint;
  };
  // Both renderers share one material, so colours written to it would overwrite each other.
  // Separate property blocks let red and blue coexist and leave the material without the tint
  // property.
  auto red = makeTinted(shared, Engine::Color::red());
  auto blue = makeTinted(shared, Engine::Color::blue());
  Step();
  Engine::Rendering::MaterialPropertyBlock block;
  red->GetComponent<Engine::MeshRenderer>()->GetPropertyBlock(block);
  EXPECT_EQ(block.GetColor("_VertexTintColor"), Engine::Color::red());
  blue->GetComponent<Engine::MeshRenderer>()->GetPropertyBlock(block);
  EXPECT_EQ(block.GetColor("_VertexTintColor"), Engine::Color::blue());
  EXPECT_FALSE(shared->HasProperty("_VertexTintColor"));
  EXPECT_EQ(red->GetComponent<Engine::MeshRenderer>()->sharedMaterial(), shared);

  // With another shader the component logs an error and sets no block, so the renderer keeps its
  // look.
  auto other = makeTinted(Engine::Rendering::Material::Create("Lit", Engine::Rendering::Shader::Create("Standard")),
                          Engine::Color::green());
  Step();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                           "Custom Color Tint Placed On Wrong Material! Change Material Shader To 'UberBRP/VertexLit'"));
  EXPECT_FALSE(other->GetComponent<Engine::MeshRenderer>()->HasPropertyBlock());
}

}  // namespace
