#pragma once
// The business-completed window with the completed business, the newly unlocked ones and the
// rewards, queued in the popup chain. While it has its turn it blocks what the base's flags say;
// Hide releases that and takes it out of the chain, and the window is destroyed when its hide ends.
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/Core.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "game/Core/Businesses/CompletedBusinessData.h"
#include "game/Core/UI/UIProvider/UIChainEvents.h"
#include "game/Core/UI/UIProvider/UIProviderBase.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI {
class BusinessCompleteUI;
}

namespace Core::UI::Providers {

class BusinessCompleteUIProvider : public UIProviderBase,
                                   public ::Infrastructure::IManualAwakeOwner,
                                   public UIChainEvents {
 public:
  static inline BusinessCompleteUIProvider* Instance = nullptr;
  // Raised after the window is destroyed.
  static inline Engine::Event<> OnDespawn;

  int generalOrder = 10;
  // The window's template, also its identity in the chain.
  Engine::Template mainUIPrefab;
  Engine::Ptr<::Core::UI::BusinessCompleteUI> spawnedUI;

  ~BusinessCompleteUIProvider() override;
  void ManualAwake() override { Instance = this; }

  int32_t GeneralOrder() const override { return generalOrder; }
  void InvokeContinueChain() { continueChain_.Invoke(this); }
  void InvokeClearFromChain() { clearFromChain_.Invoke(&mainUIPrefab); }

  static void Initialize(const ::Core::Businesses::CompletedBusinessData& data);
  static void Show();
  static void Hide();
  // True from the moment the window is made until it is destroyed.
  static bool IsSpawned();
  // Destroys the window and raises OnDespawn; nothing without a window.
  static void Despawn();

 private:
  void InternalInitialize(const ::Core::Businesses::CompletedBusinessData& data);
  void InternalShow();
  void InternalHide();
  void InternalDespawn();
};

}  // namespace Core::UI::Providers
