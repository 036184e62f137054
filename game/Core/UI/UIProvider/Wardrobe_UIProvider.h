#pragma once
// Shows the wardrobe: its HUD open button, its window through the popup chain and the 3D preview
// behind it, made from templates when first needed and gone again when the window closes. It
// switches player input and interstitials itself while the window is the chain's current entry.
// Its static requests carry the player's choices to the wardrobe service.
#include <string>

#include "engine/core/Core.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Template.h"
#include "game/Core/Characters/PersonType.h"
#include "game/Core/UI/UIProvider/UIChainEvents.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI::Wardrobe {
class Wardrobe_UI;
class Wardrobe_OpenButton;
class Wardrobe_RenderScene;
}  // namespace Core::UI::Wardrobe

namespace Core::UI::Providers {

class Wardrobe_UIProvider : public Engine::DataAsset, public ::Infrastructure::IManualAwakeOwner, public UIChainEvents {
 public:
  static constexpr float kMainUIInternalOrder = 0.1f;

  static inline Wardrobe_UIProvider* Instance = nullptr;
  static inline Engine::Event<std::string> Wardrobe_SkinChangeRequest;
  static inline Engine::Event<std::string> Wardrobe_AccessoryChangeRequest;
  static inline Engine::Event<PersonType> Wardrobe_PersonChangeRequest;

  int generalOrder = 5;
  // The window's template, also its identity in the chain.
  Engine::Template wardrobe_UIPrefab;
  Engine::Template wardrobe_OpenButtonPrefab;
  Engine::Template Wardrobe_RenderScenePrefab;
  Engine::Ptr<::Core::UI::Wardrobe::Wardrobe_UI> spawnedWardrobe_UI;
  Engine::Ptr<::Core::UI::Wardrobe::Wardrobe_OpenButton> spawnedWardrobe_OpenButton;
  Engine::Ptr<::Core::UI::Wardrobe::Wardrobe_RenderScene> spawnedWardrobe_RenderScene;

  ~Wardrobe_UIProvider() override;
  void ManualAwake() override { Instance = this; }
  int32_t GeneralOrder() const override { return generalOrder; }

  // Makes the window and the preview once and initialises the window.
  static void MainUI_Init();
  // Queues the window; callers run MainUI_Init first.
  static void MainUI_Show();
  static void MainUI_Hide();
  static void OpenButtonUI_Show(bool withAlert);
  static void OpenButtonUI_Hide();
  static bool IsOpenButtonShown();

  void InvokeContinueChain() { continueChain_.Invoke(this); }
  void InvokeClearFromChain() { clearFromChain_.Invoke(&wardrobe_UIPrefab); }

 private:
  void InternalMainUI_Init();
  void InternalMainUI_Show();
  void InternalMainUI_Hide();
  void InternalOpenButtonUI_Show(bool withAlert);
  void InternalOpenButtonUI_Hide();
  void DespawnMainUI();
};

}  // namespace Core::UI::Providers
