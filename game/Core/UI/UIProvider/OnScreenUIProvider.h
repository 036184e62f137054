#pragma once
// Owns the HUD root: made on the first on-screen registration, it places every HUD element into
// the screen panel the element names.
#include "engine/core/DataAsset.h"
#include "engine/core/Template.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI {
class OnScreenUI;
}

namespace Core::UI::Providers {

class IOnScreenUIElement;

class OnScreenUIProvider : public Engine::DataAsset, public ::Infrastructure::IManualAwakeOwner {
 public:
  enum class OnScreenUIPanelType : int32_t {
    Up_Left = 0,
    Up_Right = 5,
    Up_Center = 10,
    Middle_Left = 100,
    Middle_Right = 105,
    Down_Left = 200,
    Down_Right = 205,
    TopAngle_Right = 300,
    Top_Right = 305,
    Top_Angle_Left = 310,
  };

  static inline OnScreenUIProvider* Instance = nullptr;

  Engine::Template onScreenUIPrefab;
  int generalOrder = 1;
  Engine::Ptr<OnScreenUI> spawnedUI;

  ~OnScreenUIProvider() override;
  void ManualAwake() override { Instance = this; }

  // Makes the HUD root when there is none, then places the element into its panel.
  static void RegisterUI(IOnScreenUIElement* element);
  // The element stays in its panel; its provider destroys it.
  static void UnregisterUI(IOnScreenUIElement* element);
  // Fade the live HUD root in or out; neither makes it.
  static void Show();
  static void Hide();

 private:
  void CreateUI();
};

}  // namespace Core::UI::Providers
