#pragma once
// The HUD button of a rewarded offer (idle income, income boost): its slot grows in when it shows
// and shrinks away when it hides; a press runs what the offer's button does.
#include <functional>

#include "engine/ui/Selectable.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIElement.h"

namespace Core::UI {

class RvOfferButtonBar : public OnScreenUIElement {
 public:
  Engine::Ptr<Engine::UI::Button> openButton;

  ~RvOfferButtonBar() override;

  void ShowButtonBar();
  void HideButtonBar();
  bool IsShown() const;

 protected:
  // The press handler is hooked once however often the offer is initialised.
  void SetPressHandler(std::function<void()> onPress);

 private:
  void OpenButton_OnClick();
  std::function<void()> onPress_;
  bool listening_ = false;
};

}  // namespace Core::UI
