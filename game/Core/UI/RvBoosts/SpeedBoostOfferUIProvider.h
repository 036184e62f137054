/*
 * A static front for a single provider object: ManualAwake publishes the object in Instance, and
 * IsSpawned looks through it at the window pointer. Until a provider has awoken, or while it holds
 * no window, IsSpawned answers false instead of failing. The offer's figures and its result
 * callback enter through Init, apart from the calls that show and hide the window.
 */
#pragma once
// Creates the speed-boost offer window, queues it in the popup chain and destroys it when it hides.
#include <functional>

#include "engine/core/DataAsset.h"
#include "engine/core/Template.h"
#include "game/Core/UI/UIProvider/UIChainEvents.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI {
class RvSpeedBoostUI;
}

namespace Core::UI::Providers {

class SpeedBoostOfferUIProvider : public Engine::DataAsset, public ::Infrastructure::IManualAwakeOwner, public UIChainEvents {
 public:
  static constexpr float kInternalOrder = 0.1f;
  static inline SpeedBoostOfferUIProvider* Instance = nullptr;

  Engine::Template rvSpeedBoostUIPrefab;
  int generalOrder = 2;
  Engine::Ptr<::Core::UI::RvSpeedBoostUI> spawnedRvSpeedBoostUI;

  ~SpeedBoostOfferUIProvider() override;
  // A provider that awakes later takes the place of the earlier one in Instance.
  void ManualAwake() override { Instance = this; }
  int32_t GeneralOrder() const override { return generalOrder; }

  static void Init(float speedMultiplier, float timerTime, std::function<void(bool)> onRvCallback);
  static void Show();
  static void Hide();
  static bool IsSpawned() { return Instance && Instance->spawnedRvSpeedBoostUI; }

 private:
  void InternalInit(float speedMultiplier, float timerTime, std::function<void(bool)> onRvCallback);
  void InternalShow();
  void InternalHide();
  bool Spawn();
};

}  // namespace Core::UI::Providers
