#include "sdk_extensions/CrossPromo/CrossPromoUI.h"

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/dotnet/Format.h"
#include "sdk_extensions/CrossPromo/CrossPromoEvents.h"
#include "sdk_extensions/CrossPromo/CrossPromoManager.h"

namespace Kestrow::OrvantaExternals::CrossPromo {

void CrossPromoUI::Awake() {
  if (content) content->SetAlpha(0.0f);
  if (background) background->SetAlpha(0.0f);
  ClearVideoTexture();
}

void CrossPromoUI::Start() {
  if (content) content->gameObject()->SetActive(false);
  if (background) background->gameObject()->SetActive(false);
  CrossPromoEvents::OnShowWindowWithDelay.Add(this, &CrossPromoUI::OnShowWindowWithDelay);
  CrossPromoEvents::OnShowWindowImmediately.Add(this, &CrossPromoUI::OnShowWindowImmediately);
  CrossPromoEvents::OnHideWindow.Add(this, &CrossPromoUI::OnHideWindow);
  CrossPromoEvents::OnReceiveReward.Add(this, &CrossPromoUI::OnReceiveReward);
  if (playNowButton) playSubscription_ = playNowButton->onClick.AddListener(this, &CrossPromoUI::OnPlayNowButtonClicked);
  if (closeButton) closeSubscription_ = closeButton->onClick.AddListener(this, &CrossPromoUI::OnCloseButtonClicked);
}

void CrossPromoUI::OnDestroy() {
  CrossPromoEvents::OnShowWindowWithDelay.Remove(this, &CrossPromoUI::OnShowWindowWithDelay);
  CrossPromoEvents::OnShowWindowImmediately.Remove(this, &CrossPromoUI::OnShowWindowImmediately);
  CrossPromoEvents::OnHideWindow.Remove(this, &CrossPromoUI::OnHideWindow);
  CrossPromoEvents::OnReceiveReward.Remove(this, &CrossPromoUI::OnReceiveReward);
  if (playNowButton) playNowButton->onClick.RemoveListener(playSubscription_);
  if (closeButton) closeButton->onClick.RemoveListener(closeSubscription_);
  ClearVideoTexture();
}

void CrossPromoUI::ClearOutRenderTexture(const std::shared_ptr<Engine::Rendering::Texture>& renderTexture) {
  if (!renderTexture || renderTexture->width() <= 0 || renderTexture->height() <= 0) return;
  renderTexture->SetPixels(std::vector<Engine::Color>(
      static_cast<size_t>(renderTexture->width()) * static_cast<size_t>(renderTexture->height()), Engine::Color(1, 1, 1, 1)));
}

void CrossPromoUI::ClearVideoTexture() {
  if (videoPlayer) ClearOutRenderTexture(videoPlayer->targetTexture);
}

void CrossPromoUI::OnShowWindowWithDelay() { Show(CrossPromoManager::CrossPromoData.delayBeforeShow); }
void CrossPromoUI::OnShowWindowImmediately() { Show(0.0f); }
void CrossPromoUI::Show(float delay) { StartCoroutine(ShowRoutine(delay)); }

Engine::Routine CrossPromoUI::ShowRoutine(float delay) {
  if (const auto& item = CrossPromoManager::CurrentCrossPromoItem) {
    if (rewardText) rewardText->SetText(Engine::Format(rewardTextFormat, item->reward));
    if (titleText) titleText->SetText(item->title);
    if (descriptionText) descriptionText->SetText(item->description);
  }
  co_await Engine::WaitForSecondsRealtime{delay};
  Engine::Time::SetTimeScale(0.0f);
  Engine::AudioListener::SetVolume(0.0f);
  if (playNowButton) playNowButton->gameObject()->SetActive(true);
  if (getRewardEffect) getRewardEffect->SetActive(false);
  if (rewardIconHolder) rewardIconHolder->SetActive(true);
  if (windowAnimation) {
    windowAnimation->AnimateRewardPanel(0.0f, 1.0f, 0.5f);
    Engine::Ptr<CrossPromoUI> self(this);
    windowAnimation->Show(
        [self] {
          if (!self) return;
          if (self->content) self->content->gameObject()->SetActive(true);
          if (self->background) self->background->gameObject()->SetActive(true);
        },
        [self] {
          if (self) self->ShowCloseButton();
        });
  }
}

void CrossPromoUI::ShowCloseButton() {
  // A second show restarts the wait; two waits would show the button early.
  StopCoroutine(closeButtonRoutine_);
  closeButtonRoutine_ = StartCoroutine(CloseButtonRoutine());
}

Engine::Routine CrossPromoUI::CloseButtonRoutine() {
  if (closeButton) closeButton->gameObject()->SetActive(false);
  co_await Engine::WaitForSecondsRealtime{CrossPromoManager::CrossPromoData.showCloseButtonAfterTime};
  if (closeButton) closeButton->gameObject()->SetActive(true);
}

void CrossPromoUI::OnPlayNowButtonClicked() {
  if (closeButton) closeButton->gameObject()->SetActive(false);
  if (playNowButton) playNowButton->gameObject()->SetActive(false);
  CrossPromoEvents::DownloadButtonClicked();
}

void CrossPromoUI::OnCloseButtonClicked() { Hide(); }

void CrossPromoUI::Hide() {
  Engine::Time::SetTimeScale(1.0f);
  Engine::AudioListener::SetVolume(1.0f);
  ClearVideoTexture();
  if (!windowAnimation) return;
  Engine::Ptr<CrossPromoUI> self(this);
  windowAnimation->Hide(nullptr, [self] {
    if (!self) return;
    if (self->content) self->content->gameObject()->SetActive(false);
    if (self->background) self->background->gameObject()->SetActive(false);
  });
}

void CrossPromoUI::OnHideWindow() { StartCoroutine(HideNextFrameRoutine()); }

Engine::Routine CrossPromoUI::HideNextFrameRoutine() {
  co_await Engine::WaitForSecondsRealtime{0.0f};
  Hide();
}

void CrossPromoUI::OnReceiveReward(int /*reward*/) { StartCoroutine(RewardRoutine()); }

Engine::Routine CrossPromoUI::RewardRoutine() {
  co_await Engine::WaitForSecondsRealtime{1.0f};
  if (getRewardEffect) getRewardEffect->SetActive(true);
  if (windowAnimation) windowAnimation->AnimateRewardPanel(1.0f, 0.0f, 1.0f);
  if (rewardIconHolder) rewardIconHolder->SetActive(false);
  co_await Engine::WaitForSecondsRealtime{1.0f};
  Hide();
}

}  // namespace Kestrow::OrvantaExternals::CrossPromo
