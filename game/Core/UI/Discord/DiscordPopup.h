#pragma once
// The invitation to the game's community with its gem reward: a go button that, online, follows
// the link and pays the reward through the community service, and an exit button that closes it.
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

namespace Infrastructure::Services {
class DiscordService;
}

namespace Core::UI {

class DiscordPopup : public Engine::Behaviour,
                     public Foundation::IConfigurableUIElement,
                     public ::Infrastructure::IManualAwakeOwner {
 public:
  static constexpr float kFadeTime = 0.5f;
  Engine::Ptr<Engine::UI::CanvasGroup> content;
  Engine::Ptr<Engine::UI::Button> goDiscordBtn;
  Engine::Ptr<Engine::UI::Button> exitBtn;
  Engine::Ptr<Engine::UI::Text> rewardText;
  // "{0}" stands for the reward; written once, at set-up.
  std::string rewardTextFormat = "+{0}";
  Foundation::UIConfig config;
  // Taken at set-up; none leaves the go button without effect.
  ::Infrastructure::Services::DiscordService* discordService = nullptr;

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
