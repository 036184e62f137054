#pragma once
// What the daily pass's windows share: a content object switched on while shown, the layout
// handle the UI root places, and the blocks a shown window holds.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/Foundation/UIConfig.h"

namespace Core::UI::DailyPass {

class DailyPassWindow : public Engine::Behaviour, public Foundation::IConfigurableUIElement {
 public:
  // Left unset, the window's own object.
  Engine::Ptr<Engine::GameObject> content;
  Foundation::UIConfig config;

  Engine::UI::RectTransform* RectTransform() const override { return dynamic_cast<Engine::UI::RectTransform*>(transform()); }
  const Foundation::UIConfig& Config() const override { return config; }

  bool IsShown() const { return Content() && Content()->activeSelf(); }
  void Show() {
    if (Content()) Content()->SetActive(true);
  }
  void Hide() {
    if (Content()) Content()->SetActive(false);
  }
  // A more urgent popup took the screen.
  void Interrupted() { Hide(); }

 private:
  Engine::GameObject* Content() const { return content ? content.get() : gameObject(); }
};

}  // namespace Core::UI::DailyPass
