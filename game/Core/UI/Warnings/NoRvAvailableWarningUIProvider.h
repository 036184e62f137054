#pragma once
// Shows the "no video available" warning where a rewarded-video button was tapped, at most once
// every two seconds of game time. The warning joins no popup chain and blocks nothing.
#include "engine/core/DataAsset.h"
#include "engine/core/Template.h"
#include "engine/math/Vector.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

class NoRvAvailableWarning;

namespace Core::UI::Providers {

class NoRvAvailableWarningUIProvider : public Engine::DataAsset, public ::Infrastructure::IManualAwakeOwner {
 public:
  static inline NoRvAvailableWarningUIProvider* Instance = nullptr;

  float displayTimeout = 2.0f;
  int generalOrder = 10;
  Engine::Template noRvAvailableWarningPrefab;
  Engine::Ptr<NoRvAvailableWarning> spawnedNoRvAvailableWarning;
  float lastDisplayTime = 0.0f;

  ~NoRvAvailableWarningUIProvider() override;
  void ManualAwake() override;

  static void Show(const Engine::Vector3& position);
  static void Hide();

 private:
  void InternalShow(const Engine::Vector3& position);
  void InternalHide();
};

}  // namespace Core::UI::Providers
