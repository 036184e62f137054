#pragma once
// The business-completed window with the completed business, the newly unlocked ones and the rewards.
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Core/Businesses/CompletedBusinessData.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI::Providers {

class BusinessCompleteUIProvider : public Engine::DataAsset, public ::Infrastructure::IManualAwakeOwner {
 public:
  static inline BusinessCompleteUIProvider* Instance = nullptr;
  // Raised when a shown window is removed.
  static inline Engine::Event<> OnDespawn;
  int generalOrder = 2;

  ~BusinessCompleteUIProvider() override {
    if (Instance == this) Instance = nullptr;
  }
  void ManualAwake() override { Instance = this; }

  bool isInitialized = false;
  ::Core::Businesses::CompletedBusinessData data;
  std::vector<::Core::Businesses::CompletedBusinessData> queuedWindows;

  static void Initialize(const ::Core::Businesses::CompletedBusinessData& completed) {
    if (!Instance) return;
    Instance->data = completed;
    Instance->isInitialized = true;
  }
  static void Show() {
    if (!Instance) {
      Engine::Log::Warning("BusinessCompleteUIProvider is not awake; the business-completed window is not shown.");
      return;
    }
    if (Instance->isInitialized) Instance->queuedWindows.push_back(Instance->data);
  }
  // A window is queued or on screen.
  static bool IsSpawned() { return Instance && !Instance->queuedWindows.empty(); }
  // Removes the window on screen; nothing to announce without one.
  static void Despawn() {
    if (!IsSpawned()) return;
    Instance->queuedWindows.erase(Instance->queuedWindows.begin());
    OnDespawn.Invoke();
  }
};

}  // namespace Core::UI::Providers
