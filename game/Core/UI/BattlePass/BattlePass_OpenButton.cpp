#include "game/Core/UI/BattlePass/BattlePass_OpenButton.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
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
  if (service_) {
    service_->OnLevelChanged.RemoveAll(this);
    service_->OnProgressChanged.RemoveAll(this);
  }
}

void BattlePass_OpenButton::ManualAwake() {
  if (awake_) return;
  awake_ = true;
  if (button) button->onClick.AddListener(this, &BattlePass_OpenButton::Button_OnClick);
  service_ = Engine::Ptr<BattlePass_Service>(::Infrastructure::Services::Service::Find<BattlePass_Service>());
  if (!service_) return;
  service_->OnLevelChanged.Add(
      [this](int) {
        SetLevelText();
        SetProgressValue();
      },
      this);
  service_->OnProgressChanged.Add([this](int) { SetProgressValue(); }, this);
}

void BattlePass_OpenButton::SetProgressValue() {
  if (!service_ || !progressSlider) return;
  const int need = service_->GetMaxProgressPerLevel(service_->CurrentLevel());
  progressSlider->SetValue(need > 0 ? static_cast<float>(service_->CurrentProgress()) / static_cast<float>(need) : 0.0f);
}

void BattlePass_OpenButton::SetLevelText() {
  if (service_ && levelText) levelText->SetText(std::to_string(service_->CurrentLevel()));
}

void BattlePass_OpenButton::Show(bool) { ShowInPanel(kShowTime); }

void BattlePass_OpenButton::Hide() { HideFromPanel(kShowTime); }

void BattlePass_OpenButton::Button_OnClick() { BattlePassUIProvider::ShowPassUI(); }

}  // namespace Core::UI::BattlePass
