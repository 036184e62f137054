#pragma once
// The invitation to the game's community with its gem reward: a go button that follows the
// invitation and an exit button that closes the popup.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/Foundation/UIConfig.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI {

class DiscordPopup : public Engine::Behaviour,
                     public Foundation::IConfigurableUIElement,
                     public ::Infrastructure::IManualAwakeOwner {
 public:
  static constexpr float kFadeTime = 0.5f;
  // The go button was pressed: the community service follows the invitation and pays.
  static inline Engine::Event<> OnGoButtonClick;

  Engine::Ptr<Engine::UI::CanvasGroup> content;
  Engine::Ptr<Engine::UI::Button> goButton;
  Engine::Ptr<Engine::UI::Button> exitButton;
  Engine::Ptr<Engine::UI::Text> rewardText;
  std::string rewardTextFormat = "+{0}";
  // The gems following the invitation pays.
  uint64_t gemReward = 0;
  Foundation::UIConfig config;

  Engine::UI::RectTransform* RectTransform() const override;
  const Foundation::UIConfig& Config() const override { return config; }

  void ManualAwake() override;
  void Show();
  void Hide();
  void Interrupted();

 protected:
  void OnDestroy() override;

 private:
  void GoButton_OnClick();
  void ExitButton_OnClick();
  Engine::Tweening::Tween fadeTween;
  bool listening = false;
};

}  // namespace Core::UI
