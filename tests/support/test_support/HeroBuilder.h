#pragma once
// The player as the game tests build it: on legs (character controller and walking controller)
// with a trigger, its stats asset under `statsKey`. `extra` adds parts while the object is still
// inactive; the caller runs Init.
#include <functional>
#include <string>

#include "engine/assets/AssetReference.h"
#include "engine/core/Core.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Characters/Player/PlayerMoveController.h"
#include "game/Core/Interactions/Interactor.h"
#include "game/Core/Skins/AllSkinsData.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/AllScenesData.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/ServiceLocator.h"

namespace TestSupport {

// What the player's initialisation fetches, registered as the start-up queue would (the input
// service must already be declared: its header goes first in a test).
template <class Input>
void RegisterPlayerServices(Infrastructure::Services::ServiceLocator& locator,
                            Infrastructure::Currencies::CurrencyDataStore& currencies, Input& input,
                            AllSkinsData& skins, Infrastructure::Services::AllScenesData& scenes,
                            Infrastructure::Services::SceneLoader& loader) {
  locator.Register(&currencies);
  currencies.OnServiceCreated();
  locator.Register(&input);
  locator.Register(&skins);
  skins.OnServiceCreated();
  locator.Register(&scenes);
  locator.Register(&loader);
}

inline Engine::Ptr<Core::Characters::Player::Hero> BuildHero(const std::function<void(Engine::GameObject&)>& extra = {},
                                                             const std::string& statsKey = "T/PlayerStats") {
  auto go = Engine::GameObject::Create("Player");
  go->SetActive(false);
  go->AddComponent<Engine::CharacterController>()->SetCenter(Engine::Vector3(0.0f, 1.0f, 0.0f));
  go->AddComponent<Core::Characters::Player::PlayerMoveController>();
  auto touch = Engine::GameObject::Create("Interactor");
  touch->transform()->SetParent(go->transform(), false);
  touch->AddComponent<Engine::CapsuleCollider>()->SetCenter(Engine::Vector3(0.0f, 1.0f, 0.0f));
  touch->AddComponent<Core::Interactions::Interactor>();
  if (extra) extra(*go);
  auto hero = go->AddComponent<Core::Characters::Player::Hero>();
  hero->playerStatsReference = Engine::Assets::AssetReference(statsKey);
  go->SetActive(true);
  return hero;
}

}  // namespace TestSupport
