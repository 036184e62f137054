/*
 * Keeps the HUD button's level number and progress slider in step with the pass service, and opens
 * the pass screen on a press. ManualAwake wires the click and the service events but draws
 * nothing; the first values come from Init or from the next event. The destructor undoes the same
 * subscriptions.
 */
#include "game/Core/UI/BattlePass/BattlePass_OpenButton.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/devices/Haptics.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/BattlePass/BattlePass_Service.h"
#include "game/Core/UI/BattlePass/BattlePassUIProvider.h"
#include "game/Core/UI/Foundation/CustomSlider.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI::BattlePass {

using ::Core::BattlePass::BattlePass_Service;
using ::Core::UI::Providers::BattlePassUIProvider;

BattlePass_OpenButton::BattlePass_OpenButton() {
  onScreenUIPanelType = Providers::OnScreenUIProvider::OnScreenUIPanelType::Middle_Right;
  siblingOrder = 1;
}

BattlePass_OpenButton::~BattlePass_OpenButton() {
  if (button) button->onClick.RemoveListener(this, &BattlePass_OpenButton::Button_OnClick);
  if (battlePassService) {
    battlePassService->OnLevelChanged.RemoveAll(this);
    battlePassService->OnProgressChanged.RemoveAll(this);
  }
}

// The guard makes a second call harmless; without it each press and each service event would be
// handled twice. The click is wired before the service lookup, so the button opens the screen even
// when no service is found.
void BattlePass_OpenButton::ManualAwake() {
  if (awake_) return;
  awake_ = true;
  if (button) button->onClick.AddListener(this, &BattlePass_OpenButton::Button_OnClick);
  battlePassService = Engine::Ptr<BattlePass_Service>(::Infrastructure::Services::Service::Find<BattlePass_Service>());
  if (!battlePassService) return;
  // A new level can need a different number of points, so the slider is recomputed along with the
  // text.
  battlePassService->OnLevelChanged.Add(
      [this](int) {
        SetLevelText();
        SetProgressValue();
      },
      this);
  battlePassService->OnProgressChanged.Add([this](int) { SetProgressValue(); }, this);
}

void BattlePass_OpenButton::SetProgressValue() {
  if (!battlePassService || !customSlider) return;
  const int need = battlePassService->GetMaxProgressPerLevel(battlePassService->CurrentLevel());
  // With 3 points of 4 the slider jumps straight to 0.75; a need of 0 gives 0 and avoids the
  // division.
  customSlider->SetValue(need > 0 ? static_cast<float>(battlePassService->CurrentProgress()) / static_cast<float>(need) : 0.0f);
}

void BattlePass_OpenButton::SetLevelText() {
  if (battlePassService && levelText) levelText->SetText(std::to_string(battlePassService->CurrentLevel()));
}

void BattlePass_OpenButton::Show(bool) { ShowInPanel(kShowTime); }

void BattlePass_OpenButton::Hide() { HideFromPanel(kHideTime); }

// The rays and the alert mark switch together, and either may be unset.
void BattlePass_OpenButton::SetAlert(bool on) {
  if (rays) rays->SetActive(on);
  if (alert) alert->SetActive(on);
}

void BattlePass_OpenButton::Button_OnClick() {
  BattlePassUIProvider::ShowPassUI();
  Engine::Haptics::Light();
  ::Infrastructure::Services::AudioService::PlaySound(::Audio::AudioKey::UI_Button_Simple_1, nullptr);
}

}  // namespace Core::UI::BattlePass
