#pragma once
// The business-completed window: the completed business, the businesses it unlocked, the number
// of rewards, and a close button.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/Businesses/CompletedBusinessData.h"
#include "game/Core/UI/UIProvider/IUIElement.h"

namespace Core::UI {

class BusinessCompleteUI : public Engine::Behaviour, public Providers::IUIElement {
 public:
  Engine::Ptr<Engine::GameObject> content;
  Engine::Ptr<Engine::UI::Text> titleText;
  Engine::Ptr<Engine::UI::Text> unlockedText;
  Engine::Ptr<Engine::UI::Text> rewardsText;
  Engine::Ptr<Engine::UI::Button> closeButton;

  ::Core::Businesses::CompletedBusinessData data;

  Engine::UI::RectTransform* RectTransform() const override;

  void Init(const ::Core::Businesses::CompletedBusinessData& completed);
  void Show();
  // Hides at once; onEnd runs when the window is gone.
  void Hide(const std::function<void()>& onEnd);
  void Interrupted();
  bool IsShown() const;

 protected:
  void Awake() override;
};

}  // namespace Core::UI
