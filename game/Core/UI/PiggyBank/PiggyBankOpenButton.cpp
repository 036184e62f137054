#include "game/Core/UI/PiggyBank/PiggyBankOpenButton.h"

#include "engine/core/Pool.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UITweens.h"
#include "game/Core/Audio/AudioExtensions.h"
#include "game/Core/PiggyBank/PiggyBankController.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIPart.h"
#include "game/Core/UI/PiggyBank/PiggyBankUIAnimation.h"
#include "game/Core/UI/UIProvider/PiggyBankUIProvider.h"
#include "game/Helpers/Timer/TimerWithUI.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI::PiggyBank {

using Providers::PiggyBankUIProvider;

PiggyBankOpenButton::~PiggyBankOpenButton() {
  if (openButton && listening_) openButton->onClick.RemoveListener(this, &PiggyBankOpenButton::OpenButton_OnClick);
  if (piggyBankController && collected_) piggyBankController->OnCollected.Remove(collected_);
}

void PiggyBankOpenButton::ManualAwake() {
  piggyBankController = ::Infrastructure::Services::Service::Find<::Core::PiggyBank::PiggyBankController>();
  if (openButtonTimerPanel) openButtonTimerPanel->SetActive(false);
  if (openButtonAlertIcon) openButtonAlertIcon->SetActive(false);
  if (openButtonProgressPanel) openButtonProgressPanel->SetActive(true);
  if (openButton && !listening_) {
    openButton->onClick.AddListener(this, &PiggyBankOpenButton::OpenButton_OnClick);
    listening_ = true;
  }
  if (piggyBankController && !collected_)
    collected_ = piggyBankController->OnCollected.Add(this, &PiggyBankOpenButton::PiggyBankController_OnCollected);
}

void PiggyBankOpenButton::Show(bool isCompleted) {
  ShowInPanel(0.3f);
  isCompleted_ = isCompleted;
  if (openButtonTimerPanel) openButtonTimerPanel->SetActive(isCompleted);
  if (openButtonAlertIcon) openButtonAlertIcon->SetActive(isCompleted);
  if (openButtonProgressPanel) openButtonProgressPanel->SetActive(!isCompleted);
  if (piggyBankController && piggyBankController->IsCompleted()) {
    const float left = piggyBankController->PiggyBankBuyLeftTime_seconds();
    for (auto& timer : timerWithUI)
      if (timer) timer->Init(left, nullptr);
  }
  UpdateProgressBars();
}

void PiggyBankOpenButton::Hide() { HideFromPanel(1.0f); }

Engine::WaitForSeconds PiggyBankOpenButton::UpdateProgressBars() {
  if (buttonProgressBarFill) {
    const uint64_t current = piggyBankController ? piggyBankController->CurrentPiggyBankCapacity() : 0;
    const uint64_t target = piggyBankController ? piggyBankController->TargetPiggyBankCapacity() : 0;
    Engine::UI::DOFillAmount(*buttonProgressBarFill, PiggyBankUIAnimation::Fill(current, target), kBarTime);
  }
  return Engine::WaitForSeconds{kBarTime};
}

void PiggyBankOpenButton::OpenButton_OnClick() {
  ::Audio::AudioExtensions::Play(openButtonSounds);
  const bool full = piggyBankController && piggyBankController->IsCompleted();
  auto controller = piggyBankController;
  // The provider destroys this button here; nothing of it is used after.
  PiggyBankUIProvider::OpenButton_Hide();
  if (!full) {
    PiggyBankUIProvider::MainUI_Show();
    return;
  }
  PiggyBankUIProvider::MainUI_ShowCompleted();
  controller->UpdatePrice();
}

void PiggyBankOpenButton::PiggyBankController_OnCollected(uint64_t) {
  UpdateProgressBars();
  if (gameObject()->activeInHierarchy()) StartCoroutine(CollectedRoutine());
}

Engine::Routine PiggyBankOpenButton::CollectedRoutine() {
  if (collectedMoneyParticle.valid() && collectedMoneyParticlePoint) {
    auto& point = *collectedMoneyParticlePoint;
    auto copy = Engine::Pool::Spawn(collectedMoneyParticle, point.position(), point.rotation(), point.parent());
    if (copy) {
      copy->SetActive(true);
      if (auto effect = copy->GetComponent<Engine::ParticleSystem>()) effect->Play();
      // Each collection makes a copy; it goes back once its effect has played out.
      ::Core::Infrastructure::CoroutineRunner::Instance().StartCoroutine(ReturnToPool(copy));
    }
  }
  if (buttonProgressBarFillEffect) buttonProgressBarFillEffect->Play(true);
  co_await Engine::WaitForSeconds{Engine::Random::presentation().Range(collectMoneyDuration.x, collectMoneyDuration.y)};
  if (buttonPanel) {
    Engine::Tweening::DOKill(*buttonPanel, true);
    Engine::Tweening::DOPunchScale(*buttonPanel, Engine::Vector3(0.0f, 0.1f, 0.0f), 0.5f, 10, 1.0f);
  }
}

Engine::Routine PiggyBankOpenButton::ReturnToPool(Engine::Ptr<Engine::GameObject> copy) {
  co_await Engine::NextFrame{};
  while (copy) {
    auto effect = copy->GetComponent<Engine::ParticleSystem>();
    if (!effect || !effect->IsAlive()) break;
    co_await Engine::NextFrame{};
  }
  if (copy) Engine::Pool::Despawn(copy.get());
}

}  // namespace Core::UI::PiggyBank
