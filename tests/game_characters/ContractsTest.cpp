/*
 * Checks two small contracts: the default interactor switches act on the interactor's object and
 * accept a null one, and the inertia weight drops at once but returns gradually. Time is advanced
 * by hand, so the fade can be sampled midway.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "game/Core/Characters/IInteractorOwner.h"
#include "game/Core/Characters/Player/PlayerIKController.h"
#include "game/Core/Interactions/Interactor.h"
#include "test_support/WorldFixture.h"

namespace {

// An owner that relies on the default bodies of the interactor contract.
struct Owner : Core::Characters::IInteractorOwner {
  Engine::Ptr<Core::Interactions::Interactor> interactor;
  Core::Interactions::Interactor* Interactor() const override { return interactor.get(); }
};

class ContractsTest : public TestSupport::WorldTest {};

TEST_F(ContractsTest, TheInteractorDefaultsSwitchItsObjectAndIgnoreAMissingOne) {
  Owner owner;
  owner.EnableInteractor();
  owner.DisableInteractor();  // nothing to switch
  auto go = Engine::GameObject::Create("Touch");
  owner.interactor = go->AddComponent<Core::Interactions::Interactor>();
  owner.DisableInteractor();
  EXPECT_FALSE(go->activeSelf());
  owner.EnableInteractor();
  EXPECT_TRUE(go->activeSelf());
}

TEST_F(ContractsTest, InertiaDropsAtOnceWhenControlGoesAndFadesBackOverHalfASecond) {
  auto go = Engine::GameObject::Create("Model");
  // Inactive until the animator, inertia and controller are all attached, so the controller can
  // find its inertia component when it wakes.
  go->SetActive(false);
  go->AddComponent<Engine::Animator>();
  auto inertia = go->AddComponent<Engine::BodyInertiaIK>();
  auto ik = go->AddComponent<Core::Characters::Player::PlayerIKController>();
  go->SetActive(true);
  ASSERT_EQ(ik->inertiaIK, inertia);
  ik->DisableInertia();
  EXPECT_FLOAT_EQ(inertia->weight(), 0.05f);
  ik->EnableInertia();
  // Half of the fade, so the weight must lie strictly between its two ends.
  Advance(0.25);
  EXPECT_GT(inertia->weight(), 0.05f);
  EXPECT_LT(inertia->weight(), 1.0f);
  ik->DisableInertia();
  // Long enough for a surviving fade to finish, which would show as a weight above 0.05.
  Advance(0.5);
  EXPECT_FLOAT_EQ(inertia->weight(), 0.05f) << "the running fade is killed";
  ik->EnableInertia();
  Advance(0.55);
  EXPECT_FLOAT_EQ(inertia->weight(), 1.0f);
}

}  // namespace
