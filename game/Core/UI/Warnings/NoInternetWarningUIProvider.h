#pragma once
// Shows the no-internet warning at the tapped button, at most once every couple of seconds, over
// whatever is open (not queued in the popup chain).
#include "engine/core/Component.h"
#include "engine/core/Core.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Template.h"
#include "engine/math/Vector.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

class NoInternetWarning;

namespace Core::UI::Providers {

class NoInternetWarningUIProvider : public Engine::DataAsset, public ::Infrastructure::IManualAwakeOwner {
 public:
  static inline NoInternetWarningUIProvider* Instance = nullptr;

  float displayTimeout = 2.0f;
  int generalOrder = 10;
  Engine::Template noInternetWarningPrefab;
  Engine::Ptr<::NoInternetWarning> spawnedNoInternetWarning;
  float lastDisplayTime = 0.0f;

  ~NoInternetWarningUIProvider() override;
  void ManualAwake() override {
    Instance = this;
    lastDisplayTime = 0.0f;
  }

  // Ignored unless more than displayTimeout seconds of game time passed since the last accepted show.
  static void Show(const Engine::Vector3& position);
  // At the tapped `button`; nothing without one.
  static void ShowAt(const Engine::Component* button);
  static void Hide();
  static bool IsShown();
};

}  // namespace Core::UI::Providers
