#pragma once
// The tutorial overlays that steps switch on directly, outside the popup chain: the black cover,
// the city title, the dialogue bubble over a character, the drag-to-move hint, and the font and
// material the tutorial window draws its text in.
#include <memory>
#include <string>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/Tutorial/BlackScreenUI.h"
#include "game/Core/UI/Tutorial/CityUI.h"
#include "game/Core/UI/Tutorial/DialogueBubbleUI.h"
#include "game/Core/UI/Tutorial/DragToMoveTutorialUI.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::Localization {
class LocalizationSetData;
}

namespace Core::UI::Providers {

class TutorialUIProvider : public Engine::DataAsset, public ::Infrastructure::IManualAwakeOwner {
 public:
  static inline TutorialUIProvider* Instance = nullptr;
  // Raised once the bubble has hidden and been destroyed.
  static inline Engine::Event<> OnDialogueBubbleHide;

  int generalOrder = 2;
  // Without a template the overlay is a bare object carrying its component.
  Engine::Template blackScreenUIPrefab;
  Engine::Template cityUIPrefab;
  Engine::Ptr<::Core::UI::BlackScreenUI> spawnedBlackScreenUI;
  Engine::Ptr<::Core::UI::CityUI> spawnedCityUI;
  Engine::Template dragToMoveTutorialUIPrefab;
  // The speech bubble's template; its text's font and material are `textFont` and `textMaterial`.
  Engine::Template dialogueBubbleUIPrefab;
  Engine::Ptr<DialogueBubbleUI> spawnedDialogueBubbleUI;
  // Absent until shown and again once its hide has faded out.
  Engine::Ptr<::Core::TaskSystem::DragToMoveTutorialUI> spawnedDragToMoveTutorialUI;
  // The tutorial window's text font and material; a localized text falls back to them.
  std::shared_ptr<const Engine::UI::FontAsset> textFont;
  std::shared_ptr<Engine::Rendering::Material> textMaterial;

  ~TutorialUIProvider() override {
    if (Instance == this) Instance = nullptr;
  }
  void ManualAwake() override { Instance = this; }

  // None while no provider is awake.
  static std::shared_ptr<const Engine::UI::FontAsset> GetFont() { return Instance ? Instance->textFont : nullptr; }
  static std::shared_ptr<Engine::Rendering::Material> GetTextMaterial() {
    return Instance ? Instance->textMaterial : nullptr;
  }

  // Creates the bubble when absent and shows the text, untranslated, over the target.
  static void DialogueBubbleUI_Show(const std::string& text, Engine::Transform* targetPoint);
  // The same with a localized text, set up in its font.
  static void DialogueBubbleUI_Show(const ::Core::Localization::LocalizationSetData& localizationSetData, Engine::Transform* targetPoint);

  // Nothing without a live bubble; otherwise it hides after its display time, is destroyed and
  // OnDialogueBubbleHide is raised.
  static void DialogueBubbleUI_Hide();

  static void BlackScreenUI_Show();
  // Nothing without a live cover; otherwise it fades out and is then removed.
  static void BlackScreenUI_Hide();
  // Shows the title and starts its text, after which the title hides itself.
  static void CityUI_Show();
  static void CityUI_AnimateText();
  // Nothing without a live title; otherwise it fades out and is then removed.
  static void CityUI_Hide();

  // Makes the hint when absent, registered under the overlays' draw order, and shows it.
  static void DragToMoveTutorialUI_Show();
  // Nothing without a live hint; otherwise it fades out and is then removed.
  static void DragToMoveTutorialUI_Hide();
};

}  // namespace Core::UI::Providers
