#pragma once
// The style-selection window of an equipment upgrade: one button per style of the level and an
// apply button. Browsing raises OnStuffUpgradeSelected, applying OnStuffUpgradeApplied, after which
// the window goes. With the start-up switch autoStyleSelect the window is skipped and Style_1 is
// applied after 0.1 s.
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/DataAsset.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Selectable.h"
#include "game/Core/Businesses/StuffSettings.h"
#include "game/Core/Businesses/StyleType.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI::Providers {

class StuffVisualSelectionUIProvider : public Engine::DataAsset, public ::Infrastructure::IManualAwakeOwner {
 public:
  static inline StuffVisualSelectionUIProvider* Instance = nullptr;
  static inline Engine::Event<::StyleType> OnStuffUpgradeApplied;
  static inline Engine::Event<::StyleType> OnStuffUpgradeSelected;
  static inline Engine::Event<> OnStuffUpgradeStart;

  int generalOrder = 2;
  Engine::Ptr<Engine::GameObject> spawnedWindow;
  // In the order of the level's settings.
  std::vector<Engine::Ptr<Engine::UI::Button>> styleButtons;
  std::vector<::StyleType> buttonStyles;
  Engine::Ptr<Engine::UI::Button> applyButton;
  ::StyleType selectedStyle = ::StyleType::Style_1;

  ~StuffVisualSelectionUIProvider() override;
  void ManualAwake() override { Instance = this; }

  static void StuffUpgradeStart(const std::vector<::Core::StuffSettings>& settings, int level);
  static void StuffVisualApplied(::StyleType style);
  static bool IsShowed();

 private:
  void Open(const std::vector<::Core::StuffSettings>& settings);
  void Close();
  Engine::Tweening::Tween autoApply;
};

}  // namespace Core::UI::Providers
