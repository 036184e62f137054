#pragma once
// What the daily pass's windows share: a configurable window woken once by its provider whose
// blocking configuration is held from its show to the start of its hide.
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/Foundation/UIConfig.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI::DailyPass {

class DailyPassWindow : public Engine::Behaviour,
                        public Foundation::IConfigurableUIElement,
                        public ::Infrastructure::IManualAwakeOwner {
 public:
  Foundation::UIConfig config;

  ~DailyPassWindow() override;
  Engine::UI::RectTransform* RectTransform() const override;
  const Foundation::UIConfig& Config() const override { return config; }
  // From the show to the start of the hide.
  bool IsShown() const { return isDisplayed_; }

 protected:
  void MarkShown();
  void MarkHidden();

 private:
  bool isDisplayed_ = false;
};

}  // namespace Core::UI::DailyPass
