#pragma once
// The business-unlocked window: one queued per business handed to Init and then Show.
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Log.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Core/Businesses/CompletedBusinessData.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI::Providers {

class BusinessUnlockUIProvider : public Engine::DataAsset, public ::Infrastructure::IManualAwakeOwner {
 public:
  static inline BusinessUnlockUIProvider* Instance = nullptr;
  int generalOrder = 2;

  ~BusinessUnlockUIProvider() override {
    if (Instance == this) Instance = nullptr;
  }
  void ManualAwake() override { Instance = this; }

  Engine::Ptr<::Core::Businesses::BusinessData> business;
  // The windows queued in the popup chain, oldest first.
  std::vector<Engine::Ptr<::Core::Businesses::BusinessData>> queuedWindows;

  static void Init(::Core::Businesses::BusinessData* data) {
    if (Instance) Instance->business = Engine::Ptr<::Core::Businesses::BusinessData>(data);
  }
  static void Show() {
    if (!Instance) {
      Engine::Log::Warning("BusinessUnlockUIProvider is not awake; the business-unlocked window is not shown.");
      return;
    }
    Instance->queuedWindows.push_back(Instance->business);
  }
};

}  // namespace Core::UI::Providers
