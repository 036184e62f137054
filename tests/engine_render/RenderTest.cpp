/*
 * Tests rendering components inside a world that the fixture provides, together with its captured
 * log. A test builds a GameObject, adds a renderer or particle system, changes settings and reads
 * the result back through the same component. Time moves when a test calls Advance, so particle
 * ages and counts follow from the seconds passed in. Misuse such as a bad index is expected to
 * show up as a counted Error entry in the log and not as an exception.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Display.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "test_support/WorldFixture.h"

using namespace Engine;
using namespace Engine::Rendering;

namespace {

class RenderTest : public TestSupport::WorldTest {};

TEST_F(RenderTest, OwnMaterialCopyIsMadeOnceAndLeavesTheSharedOneAlone) {
  auto shader = Shader::Create("UberBRP/VertexLit", {{"_VertexTintColor", ShaderPropertyType::Color, Vector4(1.0f)}});
  auto shared = Material::Create("Body", shader);
  shared->SetFloat("_Glow", 0.5f);
  auto r = GameObject::Create("Car")->AddComponent<MeshRenderer>();
  r->SetSharedMaterial(shared);

  // The first material() call gives the renderer its own copy of the shared material, and later
  // calls return that same copy. The copy keeps the shader and the values already set, such as
  // _Glow at 0.5.
  auto own = r->material();
  EXPECT_NE(own, shared);
  EXPECT_EQ(r->material(), own);
  EXPECT_EQ(own->name(), "Body (Instance)");
  EXPECT_EQ(own->shader(), shader);
  EXPECT_EQ(own->GetFloat("_Glow"), 0.5f);
  own->SetColor(Color::red());
  // No main colour was ever set on the shared material, so it reads as all zeroes. Red here would
  // mean the copy still writes through to it.
  EXPECT_EQ(shared->color(), Color(0.0f, 0.0f, 0.0f, 0.0f));
  EXPECT_TRUE(shared->HasProperty("_VertexTintColor"));
  // This value comes from the default declared with the shader, Vector4(1.0f), which reads back as
  // white.
  EXPECT_EQ(shared->GetColor("_VertexTintColor"), Color::white());
  EXPECT_FALSE(shared->HasProperty("_Missing"));
  own->SetMainTextureOffset({0.25f, 0.0f});
  EXPECT_EQ(own->mainTextureOffset(), Vector2(0.25f, 0.0f));
}

TEST_F(RenderTest, PropertyBlocksTintRenderersSharingAMaterial) {
  auto shared = Material::Create("Shared");
  auto a = GameObject::Create("A")->AddComponent<MeshRenderer>();
  auto b = GameObject::Create("B")->AddComponent<MeshRenderer>();
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);
  MaterialPropertyBlock block;
  block.SetColor("_VertexTintColor", Color::red());
  a->SetPropertyBlock(block);
  // The block is changed after renderer a received it. That a still reads red below shows that
  // SetPropertyBlock keeps the values and does not refer to the caller's block.
  block.SetColor("_VertexTintColor", Color::blue());
  b->SetPropertyBlock(block);

  MaterialPropertyBlock read;
  a->GetPropertyBlock(read);
  EXPECT_EQ(read.GetColor("_VertexTintColor"), Color::red());
  b->GetPropertyBlock(read);
  EXPECT_EQ(read.GetColor("_VertexTintColor"), Color::blue());
  EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial());
  // The tint lives in the blocks, so the shared material must not gain the property.
  EXPECT_FALSE(shared->HasProperty("_VertexTintColor"));
  // Setting an empty block counts as removing the block.
  a->SetPropertyBlock(MaterialPropertyBlock());
  EXPECT_FALSE(a->HasPropertyBlock());
}

TEST_F(RenderTest, BoundsFollowTheMeshAndTheTransform) {
  auto go = GameObject::Create("Box");
  auto mesh = Mesh::Create("Cube");
  // Two opposite corners are enough to span a unit cube around the origin. With x scaled by 2 and
  // the object moved to x = 10, the world bounds are centred on 10 and measure 2 by 1 by 1.
  mesh->SetVertices({{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}});
  go->AddComponent<MeshFilter>()->sharedMesh = mesh;
  auto r = go->AddComponent<MeshRenderer>();
  go->transform()->SetPosition({10.0f, 0.0f, 0.0f});
  go->transform()->SetLocalScale({2.0f, 1.0f, 1.0f});
  Bounds b = r->bounds();
  EXPECT_EQ(b.center, Vector3(10.0f, 0.0f, 0.0f));
  EXPECT_EQ(b.size(), Vector3(2.0f, 1.0f, 1.0f));

  auto line = GameObject::Create("Line")->AddComponent<LineRenderer>();
  line->SetPositionCount(2);
  line->SetPosition(1, {4.0f, 0.0f, 0.0f});
  line->SetPosition(2, {9.0f, 9.0f, 9.0f});  // out of range: logged, ignored
  // With zero width the bounds cover the bare points, so the maximum is exactly the second point.
  // The rejected point at 9 must not widen them.
  line->startWidth = line->endWidth = 0.0f;
  EXPECT_EQ(line->bounds().max(), Vector3(4.0f, 0.0f, 0.0f));
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(RenderTest, BlendShapesByNameAndIndexWithClampedWeights) {
  auto mesh = Mesh::Create("Head");
  mesh->AddBlendShape("Smile");
  EXPECT_EQ(mesh->AddBlendShape("Blink"), 1);
  // Adding a name that exists returns its present index and creates no second shape, so the count
  // below stays at 2.
  EXPECT_EQ(mesh->AddBlendShape("Smile"), 0);
  auto r = GameObject::Create("Face")->AddComponent<SkinnedMeshRenderer>();
  r->SetSharedMesh(mesh);
  EXPECT_EQ(r->blendShapeCount(), 2);
  EXPECT_EQ(mesh->GetBlendShapeIndex("Blink"), 1);
  EXPECT_EQ(mesh->GetBlendShapeIndex("Frown"), -1);
  EXPECT_EQ(mesh->GetBlendShapeName(0), "Smile");
  // Weights are held within 0 to 100: 150 is stored as 100, and -5 as 0.
  r->SetBlendShapeWeight(1, 150.0f);
  EXPECT_EQ(r->GetBlendShapeWeight(1), 100.0f);
  r->SetBlendShapeWeight(1, -5.0f);
  EXPECT_EQ(r->GetBlendShapeWeight(1), 0.0f);
  // With two shapes, index 2 is one past the end. The write is dropped, the read gives 0, and two
  // errors are logged in all.
  r->SetBlendShapeWeight(2, 50.0f);
  EXPECT_EQ(r->GetBlendShapeWeight(2), 0.0f);
  EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(RenderTest, ParticlesPlayForTheirDurationPlusTheLastLifetime) {
  struct Case {
    float duration, delay, lifetime;
    // Expected end in seconds: delay + duration + lifetime, since a particle born at the very end
    // of emission still lives out its time. For the second case that is 1 + 2 + 1 = 4.
    double end;
  };
  for (Case c : {Case{2.0f, 0.0f, 1.0f, 3.0}, Case{2.0f, 1.0f, 1.0f, 4.0}, Case{1.0f, 0.0f, 0.5f, 1.5}}) {
    // A fresh world keeps objects and elapsed time of one case out of the next.
    NewWorld();
    auto go = GameObject::Create("Fx");
    auto ps = go->AddComponent<ParticleSystem>();
    // A particle system starts playing without a Play call, so it is stopped before its settings
    // change.
    ps->Stop();
    ps->main.loop = false;
    ps->main.duration = c.duration;
    ps->main.SetStartDelayMultiplier(c.delay);
    ps->main.SetStartLifetimeMultiplier(c.lifetime);
    ps->emission.rateOverTime = 30.0f;
    ps->Play();
    // The end is bracketed by 0.1 s on both sides: for an end of 3.0 the system must still play at
    // 2.9 and be stopped at 3.1.
    Advance(c.end - 0.1);
    EXPECT_TRUE(ps->isPlaying()) << c.end;
    EXPECT_GT(ps->particleCount(), 0);
    Advance(0.2);
    EXPECT_FALSE(ps->isPlaying()) << c.end;
    EXPECT_TRUE(ps->isStopped());
  }
}

TEST_F(RenderTest, StopWithChildrenAndTheTwoStopBehaviours) {
  auto parent = GameObject::Create("Fx");
  auto child = GameObject::Create("Sparks");
  child->transform()->SetParent(parent->transform());
  auto a = parent->AddComponent<ParticleSystem>();
  auto b = child->AddComponent<ParticleSystem>();
  Advance(0.5);
  ASSERT_TRUE(a->isPlaying() && b->isPlaying());

  a->Stop();  // with children, letting live particles finish
  EXPECT_FALSE(a->isPlaying());
  EXPECT_FALSE(b->isPlaying());
  EXPECT_GT(b->particleCount(), 0);
  EXPECT_TRUE(a->IsAlive());
  int before = b->particleCount();
  Advance(1.0);
  EXPECT_EQ(b->particleCount(), before);  // no new ones; the old ones live 5 s

  // Starts the parent without its child, so that the clearing stop on the next line has a running
  // system to act on while the child's particles stay.
  a->Play(false);
  a->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(a->particleCount(), 0);
  EXPECT_GT(b->particleCount(), 0);
  // Clear without arguments reaches the children too, which is why b loses its particles here.
  a->Clear();
  EXPECT_EQ(b->particleCount(), 0);
  EXPECT_FALSE(a->IsAlive());
}

TEST_F(RenderTest, EmitRespectsTheCapAndPauseFreezesAging) {
  auto ps = GameObject::Create("Fx")->AddComponent<ParticleSystem>();
  ps->Stop();
  ps->main.maxParticles = 5;
  ps->main.startLifetime = 1.0f;
  ps->Emit(8);
  EXPECT_EQ(ps->particleCount(), 5);
  ps->Pause();
  // Two seconds is twice the lifetime, so the particles would be gone if a paused system still
  // aged them.
  Advance(2.0);
  EXPECT_EQ(ps->particleCount(), 5);
  ps->Play();
  // With emission off no new particles replace the old ones, and 1.1 s is enough for the 1 s
  // lifetime to run out.
  ps->emission.enabled = false;
  Advance(1.1);
  EXPECT_EQ(ps->particleCount(), 0);
  // Deactivating the object stops and clears it.
  ps->Emit(3);
  ps->gameObject()->SetActive(false);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(RenderTest, QualityAndDisplay) {
  QualitySettings::SetQualityLevel(9, false);
  // Level 9 is cut to the last index, 5, and a negative level is raised to 0 below.
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
  EXPECT_FALSE(QualitySettings::lastApplyExpensiveChanges());
  QualitySettings::SetQualityLevel(-1);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  QualitySettings::SetNames({"Low", "Medium", "High", "Ultra"});
  QualitySettings::SetQualityLevel(3, true);
  // The level is an index into the names, so level 3 is the last of the four set above.
  EXPECT_EQ(QualitySettings::names()[static_cast<size_t>(QualitySettings::GetQualityLevel())], "Ultra");

  EXPECT_EQ(Display::refreshRate(), 60);
  Display::SetDisplay(1170, 2532, 120);
  EXPECT_EQ(Display::currentResolution().refreshRate, 120);
  EXPECT_EQ(Display::currentResolution().width, 1170);
  // A refresh rate of 0 is raised to 1.
  Display::SetDisplay(0, 0, 0);
  EXPECT_EQ(Display::refreshRate(), 1);
}

}  // namespace
