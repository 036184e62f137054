/*
 * Puts the tasks button in the middle right HUD panel and, on a press, prepares and opens the
 * tasks window with a light haptic and a click sound.
 */
#include "game/Core/UI/BattlePass/BattlePass_TasksOpenButton.h"

#include "engine/devices/Haptics.h"
#include "engine/ui/Selectable.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/UI/BattlePass/BattlePassUIProvider.h"

namespace Core::UI::BattlePass {

using ::Core::UI::Providers::BattlePassUIProvider;

BattlePass_TasksOpenButton::BattlePass_TasksOpenButton() {
  onScreenUIPanelType = Providers::OnScreenUIProvider::OnScreenUIPanelType::Middle_Right;
}

BattlePass_TasksOpenButton::~BattlePass_TasksOpenButton() {
  if (button) button->onClick.RemoveListener(this, &BattlePass_TasksOpenButton::Button_OnClick);
}

void BattlePass_TasksOpenButton::ManualAwake() {
  // Without this guard a second call would add the listener again and open the window twice per
  // press.
  if (awake_) return;
  awake_ = true;
  if (button) button->onClick.AddListener(this, &BattlePass_TasksOpenButton::Button_OnClick);
}

void BattlePass_TasksOpenButton::Button_OnClick() {
  // Init comes first, so the window is filled before it is shown.
  BattlePassUIProvider::InitTaskUI();
  BattlePassUIProvider::ShowTaskUI();
  Engine::Haptics::Light();
  ::Infrastructure::Services::AudioService::PlaySound(::Audio::AudioKey::UI_Button_Simple_1, nullptr);
}

}  // namespace Core::UI::BattlePass
