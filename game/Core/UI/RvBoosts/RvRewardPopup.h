#pragma once
// What the rewarded money popups share: the video, gem and close buttons bound once to the
// popup's handlers, the content hidden until shown, the base amount and the bonus a video adds,
// and the rest position of the video button. A popup supplies its own amount texts and handlers.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI {

class RvRewardPopup : public Engine::Behaviour,
                      public Foundation::IConfigurableUIElement,
                      public ::Infrastructure::IManualAwakeOwner {
 public:
  Engine::Ptr<Engine::GameObject> content;
  Engine::Ptr<Engine::UI::Button> applyButton;
  Engine::Ptr<Engine::UI::Button> gemApplyButton;
  Engine::Ptr<Engine::UI::Button> closeButton;
  Foundation::UIConfig config;

  uint64_t moneyAmount = 0;
  uint64_t bonusMoneyAmount = 0;
  Engine::Vector3 rvButtonSavedPosition{0.0f};

  const Foundation::UIConfig& Config() const override { return config; }
  Engine::UI::RectTransform* RectTransform() const override;
  // Binds the three buttons and hides the content.
  void ManualAwake() override;

  virtual void ApplyButton_OnClick() = 0;
  virtual void GemApplyButton_OnClick() = 0;
  virtual void CloseButton_OnClick() = 0;

 protected:
  // The base amount in `amountText`; the bonus in `bonusText` through `bonusFormat`, its panel
  // shown only for a bonus.
  void DrawAmounts(Engine::UI::Text* amountText, Engine::UI::Text* bonusText, Engine::GameObject* bonusPanel,
                   const std::string& bonusFormat) const;
};

}  // namespace Core::UI
