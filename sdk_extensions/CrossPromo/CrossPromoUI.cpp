#include "sdk_extensions/CrossPromo/CrossPromoUI.h"

#include <vector>

#include "engine/core/GameObject.h"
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
  ShowBackdrop(false);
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

void CrossPromoUI::FillIn() {
  if (const auto& item = CrossPromoManager::CurrentCrossPromoItem) {
    if (rewardText) rewardText->SetText(Engine::Format(rewardTextFormat, item->reward));
    if (titleText) titleText->SetText(item->title);
    if (descriptionText) descriptionText->SetText(item->description);
  }
}

void CrossPromoUI::OnShowDelayPassed() {
  if (playNowButton) playNowButton->gameObject()->SetActive(true);
}

float CrossPromoUI::CloseButtonDelay() const { return CrossPromoManager::CrossPromoData.showCloseButtonAfterTime; }

void CrossPromoUI::OnPlayNowButtonClicked() {
  HideButtons(playNowButton.get());
  CrossPromoEvents::DownloadButtonClicked();
}

void CrossPromoUI::OnCloseButtonClicked() { Hide(); }

void CrossPromoUI::OnHideWindow() { StartCoroutine(HideNextFrameRoutine()); }

Engine::Routine CrossPromoUI::HideNextFrameRoutine() {
  co_await Engine::WaitForSecondsRealtime{0.0f};
  Hide();
}

void CrossPromoUI::OnReceiveReward(int /*reward*/) { StartCoroutine(RewardRoutine()); }

}  // namespace Kestrow::OrvantaExternals::CrossPromo
