#pragma once
// The HUD button of the daily pass (bottom right): the current level's number, a fill and an
// arrow that follow the level's progress; a tap opens the pass.
#include <cstdint>

#include "engine/math/Vector.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/DailyPass/DailyPassHudElement.h"

namespace Core::DailyPass {
class DailyPassController;
}

namespace Core::UI::DailyPass {

class DailyPass_OnScreenButtonUI : public DailyPassHudElement {
 public:
  Providers::OnScreenUIProvider::OnScreenUIPanelType panelType = Providers::OnScreenUIProvider::OnScreenUIPanelType::Down_Right;
  int32_t siblingIndex = 0;
  Engine::Ptr<Engine::UI::Image> fillBG;
  Engine::Ptr<Engine::UI::RectTransform> arrow;
  // The arrow's z angle at no progress and at full progress, in degrees.
  Engine::Vector2 arrowMinMaxRotateValue{-270.0f, 90.0f};
  Engine::Ptr<Engine::UI::Text> currentLevelText;
  Engine::Ptr<Engine::UI::Button> openUIButton;
  Engine::Ptr<::Core::DailyPass::DailyPassController> dailyPassController;
  Engine::Ptr<Engine::UI::RectTransform> myRectTransform;

  Providers::OnScreenUIProvider::OnScreenUIPanelType OnScreenUIPanelType() const override { return panelType; }
  int32_t SiblingIndex() const override { return siblingIndex; }
  // The content stays off until the first show.
  void ManualAwake() override;
  void UpdateLevel(int levelIndex, uint64_t collectedValue, uint64_t targetValue);
  void OnButtonClick();

 protected:
  void OnDestroy() override;

 private:
  bool awake_ = false;
};

}  // namespace Core::UI::DailyPass
