#pragma once
// A customer with the parts a place and a carrier see: a model with an animation rig, a carried
// stack of two cells, hand IK that records what it was told, and a trigger.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Pool.h"
#include "engine/physics/SphereCollider.h"
#include "game/Core/Characters/Actors/AnimationEventsHandler.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Characters/CharacterIKController.h"
#include "game/Core/Characters/CharacterItemHolder.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/InteractableItems/ItemSlot.h"
#include "game/Core/Interactions/Interactor.h"
#include "NavFixture.h"

namespace ActorsTest {

class RecordingIK : public Core::Characters::CharacterIKController {
 public:
  std::vector<std::string> calls;
  void EnableHandsCarryIK(float handsOffset) override {
    calls.push_back("carry " + std::to_string(handsOffset).substr(0, 4));
  }
  void DisableHandsCarryIK() override { calls.push_back("release"); }
};

inline std::shared_ptr<Engine::AnimatorController> RigController() {
  using P = Engine::AnimatorControllerParameterType;
  auto c = std::make_shared<Engine::AnimatorController>();
  for (auto [name, type] : {std::pair{"Speed", P::Float}, std::pair{"IsMoving", P::Bool}, std::pair{"IsCarrying", P::Bool},
                            std::pair{"IsLayingInHand", P::Bool}, std::pair{"EnterToCar", P::Trigger},
                            std::pair{"ExitFromCar", P::Trigger}}) {
    c->parameters.push_back({name, type, 0.0f, 0, false});
  }
  c->AddLayer("Base Layer").AddState("Idle", 1.0f, true);
  return c;
}

inline void RigParts(Engine::GameObject& root) {
  NavFixture::CustomerParts(root);
  auto model = Engine::GameObject::Create("Model");
  model->transform()->SetParent(root.transform(), false);
  model->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(RigController());
  model->AddComponent<Core::Characters::Actors::AnimationEventsHandler>();
  model->AddComponent<Core::Characters::CharacterModel>();
  root.AddComponent<Core::Characters::Actors::CharacterAnimatorController>();
  root.AddComponent<RecordingIK>();
  auto hands = Engine::GameObject::Create("Hands");
  hands->transform()->SetParent(root.transform(), false);
  auto holder = hands->AddComponent<Core::Characters::CharacterItemHolder>();
  for (int i = 0; i < 2; ++i) {
    auto cell = Engine::GameObject::Create("cell");
    cell->transform()->SetParent(hands->transform(), false);
    holder->slots.push_back(cell->AddComponent<Core::InteractableItems::ItemSlot>());
  }
  auto trigger = Engine::GameObject::Create("Trigger");
  trigger->transform()->SetParent(root.transform(), false);
  trigger->AddComponent<Engine::SphereCollider>();
  trigger->AddComponent<Core::Interactions::Interactor>();
}

}  // namespace ActorsTest

namespace ActorsTest {

// Pooled, as spawners take customers: the parts wake together once built.
inline Engine::Template RigTemplate(const std::string& key) { return Engine::Template(key, RigParts); }

inline Engine::Ptr<Core::Characters::Actors::Actor> SpawnRigged(const Engine::Template& rig, Engine::Vector3 at) {
  return Engine::Pool::Spawn<Core::Characters::Actors::Actor>(rig, at, Engine::Quat::identity);
}

}  // namespace ActorsTest
