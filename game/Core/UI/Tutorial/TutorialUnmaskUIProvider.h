#pragma once
// The tutorial overlay's provider: at most one overlay is live, from Show until the end of the
// disappear animation that Hide starts. Interrupt and Resume hold a displayed overlay back while
// another window has the screen, and the mark also applies to an overlay shown later.
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "game/Core/UI/Tutorial/TutorialUnmaskUI.h"
#include "game/Core/UI/Tutorial/UnmaskSettings.h"
#include "game/Core/UI/UIProvider/UIProviderBase.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI::Providers {

class TutorialUnmaskUIProvider : public UIProviderBase, public ::Infrastructure::IManualAwakeOwner {
 public:
  static constexpr const char* kAlreadyExistsError =
      "Something wrong: TutorialUnmaskUI.Show() cannot be called because UI already exists.";

  static inline TutorialUnmaskUIProvider* Instance = nullptr;
  static inline Engine::Event<> OnShow;
  static inline Engine::Event<> OnHide;

  int generalOrder = 0;
  Engine::Template prefab;
  // None while no overlay is live.
  Engine::Ptr<::Core::UI::TutorialUnmaskUI> spawnedUI;
  bool isInterrupt = false;
  bool isDisplayed = false;

  ~TutorialUnmaskUIProvider() override;
  void ManualAwake() override { Instance = this; }

  // Refused, with an error line, while an overlay is live.
  static void Show(const ::Core::UI::UnmaskSettings& settings);
  // Nothing without a live overlay.
  static void Hide();
  static void Interrupt();
  static void Resume();
  static ::Core::UI::TutorialUnmaskUI* Window() { return Instance ? Instance->spawnedUI.get() : nullptr; }
  static bool IsDisplayed() { return Instance && Instance->isDisplayed; }
  static bool IsInterrupt() { return Instance && Instance->isInterrupt; }
  static int32_t GeneralOrder() { return Instance ? Instance->generalOrder : 0; }

 private:
  void InternalShow(const ::Core::UI::UnmaskSettings& settings);
  void InternalHide();
};

}  // namespace Core::UI::Providers
