#pragma once
// The wardrobe window: a tab per catalogue, the person switch and the close button over the
// preview. It fades in and out; while shown it redraws its tabs whenever the person changes.
#include <functional>
#include <vector>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/Core/Characters/PersonType.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/Foundation/UIConfig.h"

namespace Infrastructure::Services {
class GlobalData;
}

namespace Core::UI::Wardrobe {

class Wardrobe_ItemsPanel;

class Wardrobe_UI : public Engine::Behaviour, public Foundation::IConfigurableUIElement {
 public:
  static constexpr float kFadeTime = 0.3f;
  static constexpr float kHideDelay = 0.1f;

  Engine::Ptr<Engine::UI::CanvasGroup> content;
  Engine::Ptr<Engine::UI::Button> closeButton;
  // Every tab among the window's children.
  std::vector<Engine::Ptr<Wardrobe_ItemsPanel>> itemsPanels;
  // The tab open first; afterwards the open one.
  Engine::Ptr<Wardrobe_ItemsPanel> selectedPanel;
  Foundation::UIConfig config;
  bool isDisplayed = false;
  Engine::Ptr<::Infrastructure::Services::GlobalData> globalData;

  Engine::UI::RectTransform* RectTransform() const override;
  const Foundation::UIConfig& Config() const override { return config; }

  void Init();
  void Show();
  // The callback runs when the fade-out ends; a window not shown fades nothing and never calls it.
  void Hide(std::function<void()> onAnimationEndCallback);
  // Another popup took the screen.
  void Interrupted() { Hide(nullptr); }
  void EnableContentRebuild();
  void DisableContentRebuild();

 protected:
  void OnDestroy() override;

 private:
  void RedrawPanels();
  void CloseButton_OnClick();
  void Panel_OnSelectButtonPressed(Wardrobe_ItemsPanel* panel);
  void GlobalData_OnPersonChanged(PersonType person);
  void SubscribePerson(bool subscribe);

  Engine::Tweening::Tween fadeTween;
  bool listening = false;
  bool personSubscribed = false;
};

}  // namespace Core::UI::Wardrobe
