#pragma once
// The on-screen business-task panel.
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Log.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Core/Businesses/CompletedBusinessData.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI::Providers {

class BusinessTaskUIProvider : public Engine::DataAsset, public ::Infrastructure::IManualAwakeOwner {
 public:
  static inline BusinessTaskUIProvider* Instance = nullptr;
  int generalOrder = 2;

  ~BusinessTaskUIProvider() override {
    if (Instance == this) Instance = nullptr;
  }
  void ManualAwake() override { Instance = this; }

  bool isCreated = false;
  bool isShown = false;

  static void InitializeBusinessTaskUI() {
    if (!Instance) return;
    Instance->isCreated = true;
    Instance->isShown = true;
  }
  static void HideImmediatelyBusinessTaskUI() {
    if (Instance) Instance->isShown = false;
  }
};

}  // namespace Core::UI::Providers
