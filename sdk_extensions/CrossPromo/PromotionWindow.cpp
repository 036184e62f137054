#include "sdk_extensions/CrossPromo/PromotionWindow.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Kestrow::OrvantaExternals::CrossPromo {

void PromotionWindow::Show(float delay) { StartCoroutine(ShowRoutine(delay)); }

void PromotionWindow::ShowBackdrop(bool active) {
  if (content) content->gameObject()->SetActive(active);
  if (background) background->gameObject()->SetActive(active);
}

Engine::Routine PromotionWindow::ShowRoutine(float delay) {
  FillIn();
  co_await Engine::WaitForSecondsRealtime{delay};
  Engine::Time::SetTimeScale(0.0f);
  Engine::AudioListener::SetVolume(0.0f);
  OnShowDelayPassed();
  if (getRewardEffect) getRewardEffect->SetActive(false);
  if (rewardIconHolder) rewardIconHolder->SetActive(true);
  if (windowAnimation) {
    windowAnimation->AnimateRewardPanel(0.0f, 1.0f, 0.5f);
    Engine::Ptr<PromotionWindow> self(this);
    windowAnimation->Show(
        [self] {
          if (self) self->ShowBackdrop(true);
        },
        [self] {
          if (self) self->ShowCloseButton();
        });
  }
}

void PromotionWindow::ShowCloseButton() {
  // A second show restarts the wait; two waits would show the button early.
  StopCoroutine(closeButtonRoutine_);
  closeButtonRoutine_ = StartCoroutine(CloseButtonRoutine());
}

Engine::Routine PromotionWindow::CloseButtonRoutine() {
  if (closeButton) closeButton->gameObject()->SetActive(false);
  co_await Engine::WaitForSecondsRealtime{CloseButtonDelay()};
  if (closeButton) closeButton->gameObject()->SetActive(true);
}

void PromotionWindow::HideButtons(Engine::UI::Button* mainButton) {
  if (closeButton) closeButton->gameObject()->SetActive(false);
  if (mainButton) mainButton->gameObject()->SetActive(false);
}

void PromotionWindow::Hide() {
  Engine::Time::SetTimeScale(1.0f);
  Engine::AudioListener::SetVolume(1.0f);
  OnHiding();
  if (!windowAnimation) return;
  Engine::Ptr<PromotionWindow> self(this);
  windowAnimation->Hide(nullptr, [self] {
    if (self) self->ShowBackdrop(false);
  });
}

Engine::Routine PromotionWindow::RewardRoutine() {
  co_await Engine::WaitForSecondsRealtime{1.0f};
  if (getRewardEffect) getRewardEffect->SetActive(true);
  if (windowAnimation) windowAnimation->AnimateRewardPanel(1.0f, 0.0f, 1.0f);
  if (rewardIconHolder) rewardIconHolder->SetActive(false);
  co_await Engine::WaitForSecondsRealtime{1.0f};
  Hide();
}

}  // namespace Kestrow::OrvantaExternals::CrossPromo
