/*
 * Exercises the components that swap the mesh and materials of a visual and play its pop
 * animation. The holder captures the look present when it is created, SetMesh replaces that look
 * and ResetMeshData brings it back, for plain and skinned renderers alike. Animate changes scale
 * and position, ends on the resting pose and raises OnCompleteAnimation once per pop.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Core.h"
#include "engine/render/Renderer.h"
#include "game/Core/Interactable/MeshHolder.h"
#include "game/Core/Interactable/SkinnedMeshHolder.h"
#include "test_support/WorldFixture.h"

using namespace Engine;
using Core::Interactable::MeshHolder;
using Core::Interactable::SkinnedMeshHolder;

namespace {

class MeshHolderTest : public TestSupport::WorldTest {
 protected:
  std::shared_ptr<Mesh> oldMesh = Mesh::Create("Old");
  std::shared_ptr<Mesh> newMesh = Mesh::Create("New");
  std::shared_ptr<Rendering::Material> oldMaterial = Rendering::Material::Create("OldMat");
  std::shared_ptr<Rendering::Material> newMaterial = Rendering::Material::Create("NewMat");

  // Builds a holder resting at (2, 0, 0) whose pop starts at half scale and has a vertical offset
  // of 1, with 0.2 s set for each part.
  Ptr<MeshHolder> MakeHolder() {
    auto go = GameObject::Create("Stuff visual");
    // The object stays inactive while it is set up, so the holder first wakes with its mesh,
    // material and pose in place.
    go->SetActive(false);
    go->AddComponent<MeshFilter>()->sharedMesh = oldMesh;
    go->AddComponent<MeshRenderer>()->SetSharedMaterials({oldMaterial});
    auto holder = go->AddComponent<MeshHolder>();
    holder->startScale = Vector3(0.5f);
    holder->scaleTime = 0.2f;
    holder->moveOffset = Vector3(0, 1, 0);
    holder->moveTime = 0.2f;
    go->transform()->SetLocalPosition(Vector3(2, 0, 0));
    go->SetActive(true);
    return holder;
  }
};

TEST_F(MeshHolderTest, RemembersWhatItShowedWhenCreatedAndCanGoBackToIt) {
  auto holder = MakeHolder();
  ASSERT_TRUE(holder->defaultMeshData);
  EXPECT_EQ(holder->defaultMeshData->mesh, oldMesh);
  MeshData look;
  look.mesh = newMesh;
  look.materials = {newMaterial};
  holder->SetMesh(&look);
  EXPECT_EQ(holder->MeshFilter()->sharedMesh, newMesh);
  EXPECT_EQ(holder->MeshRenderer()->sharedMaterial(), newMaterial);
  EXPECT_FALSE(holder->animationSequence.IsActive());  // setting a mesh never pops by itself
  holder->ResetMeshData();
  EXPECT_EQ(holder->MeshFilter()->sharedMesh, oldMesh);
  EXPECT_EQ(holder->MeshRenderer()->sharedMaterial(), oldMaterial);

  // The skinned holder works on one renderer that carries both mesh and materials, and here takes
  // them as two arguments instead of a MeshData.
  auto skinnedGo = GameObject::Create("Car part");
  skinnedGo->SetActive(false);
  auto skinned = skinnedGo->AddComponent<SkinnedMeshRenderer>();
  skinned->SetSharedMesh(oldMesh);
  skinned->SetSharedMaterials({oldMaterial});
  auto skinnedHolder = skinnedGo->AddComponent<SkinnedMeshHolder>();
  skinnedGo->SetActive(true);
  skinnedHolder->SetMesh(newMesh, {newMaterial});
  EXPECT_EQ(skinned->sharedMesh(), newMesh);
  EXPECT_EQ(skinned->sharedMaterial(), newMaterial);
  skinnedHolder->ResetMeshData();
  EXPECT_EQ(skinned->sharedMesh(), oldMesh);
}

TEST_F(MeshHolderTest, APopCompletesTheRunningOneFirstAndEndsOnTheOriginalPose) {
  auto holder = MakeHolder();
  int completions = 0;
  holder->OnCompleteAnimation.Add([&] { ++completions; });

  holder->Animate();
  EXPECT_FLOAT_EQ(holder->transform()->localScale().x, 0.5f);
  // Halfway through the 0.2 s move the object must be above its resting height of 0.
  Advance(0.1);
  EXPECT_GT(holder->transform()->localPosition().y, 0.0f);
  holder->Animate();  // the first pop is completed: pose restored, its completion raised
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(holder->transform()->localScale().x, 0.5f);  // and the second starts from its own start
  // 0.5 s outlasts the second pop, so exactly one more completion is counted.
  Advance(0.5);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(holder->transform()->localPosition(), Vector3(2, 0, 0));
  EXPECT_EQ(holder->transform()->localScale(), Vector3(1.0f));

  // With animation disabled, Animate leaves the scale alone and raises no completion later, so the
  // count stays at 2.
  holder->disableAnimation = true;
  holder->Animate();
  EXPECT_EQ(holder->transform()->localScale(), Vector3(1.0f));
  Advance(0.5);
  EXPECT_EQ(completions, 2);
}

}  // namespace
