#pragma once
// The tutorial highlight overlay's provider: for now its interrupted and displayed marks, which
// shown windows switch through Interrupt and Resume.
#include "engine/core/GameObject.h"
#include "game/Core/UI/UIProvider/UIProviderBase.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI::Providers {

class TutorialUnmaskUIProvider : public UIProviderBase, public ::Infrastructure::IManualAwakeOwner {
 public:
  static inline TutorialUnmaskUIProvider* Instance = nullptr;

  int generalOrder = 0;
  // The spawned highlight's object; none while no highlight exists.
  Engine::Ptr<Engine::GameObject> spawnedUI;
  bool isInterrupted = false;
  bool isDisplayed = false;

  ~TutorialUnmaskUIProvider() override;
  void ManualAwake() override { Instance = this; }

  // Marks the highlight interrupted and hides it if it is displayed.
  static void Interrupt();
  // Clears the mark and shows the highlight again if it is still marked displayed.
  static void Resume();

  // Marks the highlight displayed; it starts hidden while a shown window holds the combined
  // tutorial flag (or the highlight is interrupted).
  void DisplayHighlight(Engine::Ptr<Engine::GameObject> highlight);
  void HideHighlight();
};

}  // namespace Core::UI::Providers
