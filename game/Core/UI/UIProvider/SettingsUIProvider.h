#pragma once
// Shows the settings window through the popup chain and keeps the HUD button that opens it. It
// switches player input and interstitials itself while the window is the chain's current entry.
#include <cstdint>

#include "engine/core/Core.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Template.h"
#include "game/Core/UI/UIProvider/UIChainEvents.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI {
class SettingsUI;
class Settings_OpenButton;
}  // namespace Core::UI

namespace Core::UI::Providers {

class SettingsUIProvider : public Engine::DataAsset,
                           public ::Infrastructure::IManualAwakeOwner,
                           public ::Infrastructure::IManualStartOwner,
                           public UIChainEvents {
 public:
  static constexpr float kInternalOrder = 0.1f;
  static inline SettingsUIProvider* Instance = nullptr;

  int generalOrder = 3;
  // The window's template, also its identity in the chain.
  Engine::Template settingsUIPrefab;
  Engine::Template settings_OpenButtonPrefab;
  Engine::Ptr<::Core::UI::SettingsUI> spawnedSettingsUI;
  Engine::Ptr<::Core::UI::Settings_OpenButton> spawnedSettings_OpenButton;

  ~SettingsUIProvider() override;
  void ManualAwake() override { Instance = this; }
  void ManualStart() override { ButtonUI_Create(); }
  int32_t GeneralOrder() const override { return generalOrder; }

  // Makes the HUD button once; the HUD's creator may ask too.
  static void ButtonUI_Create();
  static void ButtonUI_Despawn();
  static void Show();
  static void Hide();

  void InvokeContinueChain() { continueChain_.Invoke(this); }
  void InvokeClearFromChain() { clearFromChain_.Invoke(&settingsUIPrefab); }

 private:
  void InternalShow();
  void InternalHide();
};

}  // namespace Core::UI::Providers
