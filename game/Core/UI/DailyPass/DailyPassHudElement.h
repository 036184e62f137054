#pragma once
// What the daily pass's two HUD elements share: a content group that shows and hides, growing
// into its HUD panel over 0.3 s and leaving it over 1 s, animated only on a real change.
#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIPart.h"
#include "game/Core/UI/UIProvider/IOnScreenUIElement.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI::DailyPass {

class DailyPassHudElement : public Engine::Behaviour,
                            public Providers::IOnScreenUIElement,
                            public ::Infrastructure::IManualAwakeOwner {
 public:
  static constexpr float kShowTime = 0.3f;
  static constexpr float kHideTime = 1.0f;

  Engine::Ptr<Engine::UI::CanvasGroup> content;

  Engine::UI::RectTransform* RectTransform() const override { return dynamic_cast<Engine::UI::RectTransform*>(transform()); }
  // The slot animator on the same object, looked up on first use.
  ::Core::UI::OnScreenUIPart* OnScreenUIPart() const override;
  void Show();
  void Hide();
  bool IsShown() const { return content && content->gameObject()->activeSelf(); }

 protected:
  mutable Engine::Ptr<::Core::UI::OnScreenUIPart> onScreenUIPart;
};

}  // namespace Core::UI::DailyPass
