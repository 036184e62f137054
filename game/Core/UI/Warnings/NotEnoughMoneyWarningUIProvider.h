#pragma once
// The short warning that the player has not enough money, following the player's character. It is
// created once and hides again when main money is added.
#include "engine/core/Core.h"
#include "engine/core/DataAsset.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI::Providers {

class NotEnoughMoneyWarningUIProvider : public Engine::DataAsset, public ::Infrastructure::IManualAwakeOwner {
 public:
  static inline NotEnoughMoneyWarningUIProvider* Instance = nullptr;

  Engine::Ptr<Engine::GameObject> spawnedWarning;
  Engine::Ptr<Engine::Transform> followTarget;

  ~NotEnoughMoneyWarningUIProvider() override;
  void ManualAwake() override { Instance = this; }

  // Does nothing while the remote switch is off or before the provider is awake.
  static void Show(Engine::Transform* target);
  static bool IsShowed();

 private:
  void Hide();
  bool isSubscribed = false;
};

}  // namespace Core::UI::Providers
