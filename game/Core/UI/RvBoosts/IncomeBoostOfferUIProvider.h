#pragma once
// The income-boost offer: its HUD button with the multiplier and, where the boost has one, its
// popup queued in the popup chain. Hiding keeps both for the next show; HideAll removes the offer.
#include <functional>

#include "engine/core/DataAsset.h"
#include "engine/core/Template.h"
#include "game/Core/UI/UIProvider/UIChainEvents.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI {
class RvIncomeBoostButton;
class RvIncomeBoostUI;
}  // namespace Core::UI

namespace Core::UI::Providers {

class IncomeBoostOfferUIProvider : public Engine::DataAsset, public ::Infrastructure::IManualAwakeOwner, public UIChainEvents {
 public:
  static constexpr float kInternalOrder = 0.1f;
  static inline IncomeBoostOfferUIProvider* Instance = nullptr;

  // The popup's template, also its identity in the chain.
  Engine::Template rvIncomeUIPrefab;
  int generalOrder = 2;
  Engine::Ptr<::Core::UI::RvIncomeBoostUI> spawnedUI;
  Engine::Template rvIncomeBoostButtonUIPrefab;
  Engine::Ptr<::Core::UI::RvIncomeBoostButton> spawnedButton;

  ~IncomeBoostOfferUIProvider() override;
  void ManualAwake() override { Instance = this; }
  int32_t GeneralOrder() const override { return generalOrder; }

  static void Init(float incomeMultiplier, std::function<void(bool)> onRvCallback);
  static void Show();
  static void Hide();
  static void ShowButton();
  static void HideButton();
  static void HideAll();
  // The popup's video request without showing it.
  static void Apply();

 private:
  void InternalInit(float incomeMultiplier, std::function<void(bool)> onRvCallback);
  void InternalShow();
  void InternalHide();
  void InternalShowButton();
  void InternalHideButton();
  void InternalHideAll();
  bool Spawn();
  bool SpawnButton();
};

}  // namespace Core::UI::Providers
