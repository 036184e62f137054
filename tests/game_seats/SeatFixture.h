#pragma once
// Small scenes for the seat and service places: customers with an animator and a shadow, workers
// with stats, slotted places and a progress bar with all its parts.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/Characters/IInteractableObject.h"
#include "game/Core/Characters/Stats/IIncomeMultiplierStatValue.h"
#include "game/Core/Characters/Stats/IInteractionSpeedStatValue.h"
#include "game/Core/Characters/Stats/IStatsOwner.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"
#include "test_support/GameTestDoubles.h"
#include "test_support/SceneBuilders.h"
#include "test_support/WorldFixture.h"

namespace SeatTests {

using Core::Characters::CharacterType;
using Core::Characters::Actors::Actor;
using Core::Interactions::ActorHolder;
using Core::Interactions::ActorSlot;

inline const std::vector<std::string> kPoseTriggers = {"StandToSit",    "SitToStand",  "StandToLaying",
                                                       "LayingToStand", "LayingToSit", "SitToLaying"};

using Worker = TestSupport::TestWorker;

class SeatTest : public TestSupport::WorldTest {
 protected:
  // A customer standing at `at`, with the pose triggers, a shadow and a fast walk.
  Engine::Ptr<Actor> MakeCustomer(Engine::Vector3 at = Engine::Vector3(0.0f)) {
    auto go = Engine::GameObject::Create("Customer" + std::to_string(++customers));
    go->transform()->SetPosition(at);
    go->AddComponent<Core::Characters::Actors::ActorMover>()->moveSpeed = 1000.0f;
    go->AddComponent<Core::Characters::Actors::ActorTaskManager>();
    auto controller = std::make_shared<Engine::AnimatorController>();
    for (const auto& name : kPoseTriggers) controller->AddTrigger(name);
    controller->AddLayer("Base").AddState("Idle", 1.0f, true);
    go->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
    go->AddComponent<Core::Characters::Actors::CharacterAnimatorController>();
    auto model = go->AddComponent<Core::Characters::CharacterModel>();
    auto shadow = Engine::GameObject::Create("Shadow");
    shadow->transform()->SetParent(go->transform(), false);
    model->simpleShadow = shadow;
    return go->AddComponent<Actor>();
  }

  // The pose triggers that are set, in table order.
  static std::vector<std::string> Triggers(const Actor& actor) {
    std::vector<std::string> out;
    auto animator = actor.gameObject()->GetComponent<Engine::Animator>();
    for (const auto& name : kPoseTriggers) {
      if (animator->IsTriggerSet(Engine::Animator::StringToHash(name))) out.push_back(name);
    }
    return out;
  }
  static bool ShadowShown(const Actor& actor) { return actor.characterVisual->simpleShadow->activeSelf(); }

  static Engine::Ptr<Engine::Transform> Point(const std::string& name, Engine::Vector3 at,
                                              Engine::Vector3 euler = Engine::Vector3(0.0f)) {
    auto go = Engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->transform()->SetEulerAngles(euler);
    return go->transform();
  }

  // `count` slots one metre apart behind `parent`, under a holder.
  static Engine::Ptr<ActorHolder> Slots(Engine::Transform* parent, const std::string& name, int count) {
    return TestSupport::BuildLine(parent, name, count);
  }

  // A bar with all its parts but the icon, built inactive so the fields are set before it wakes.
  static Engine::Ptr<Core::UI::ProgressBar> MakeBar(Engine::Transform* parent) {
    return TestSupport::BuildBar({.name = "Bar", .parent = parent, .separator = " ", .icon = false, .redHidden = true});
  }
  static bool TextShown(const Core::UI::ProgressBar& bar) {
    return bar.additionalText->gameObject()->activeSelf();
  }

  Engine::Ptr<Worker> MakeWorker(CharacterType type = CharacterType::Player) {
    auto worker = Engine::GameObject::Create("Worker" + std::to_string(++workers))->AddComponent<Worker>();
    worker->type = type;
    return worker;
  }

  int customers = 0;
  int workers = 0;
};

}  // namespace SeatTests
