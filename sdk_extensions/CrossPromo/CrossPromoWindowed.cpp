#include "sdk_extensions/CrossPromo/CrossPromoWindowed.h"

#include "engine/core/GameObject.h"
#include "engine/data/Files.h"
#include "sdk/Orvanta.h"
#include "sdk_extensions/CrossPromo/CrossPromoEvents.h"
#include "sdk_extensions/CrossPromo/CrossPromoExtensions.h"
#include "sdk_extensions/CrossPromo/CrossPromoIO.h"
#include "sdk_extensions/CrossPromo/CrossPromoLogger.h"
#include "sdk_extensions/CrossPromo/CrossPromoManager.h"
#include "sdk_extensions/CrossPromoAds/PromotionLinks.h"

namespace Kestrow::OrvantaExternals::CrossPromo {

int CrossPromoWindowed::OrvantaLevel() { return CrossPromoManager::OrvantaLevel(); }

void CrossPromoWindowed::Awake() { HideContent(); }

void CrossPromoWindowed::OnEnable() {
  StartCoroutine(WaitForModuleRoutine());
  if (videoButton) videoSubscription_ = videoButton->onClick.AddListener(this, &CrossPromoWindowed::OnPlayNowButtonClicked);
  if (playButton) playSubscription_ = playButton->onClick.AddListener(this, &CrossPromoWindowed::OnPlayNowButtonClicked);
  CrossPromoEvents::OnNotAvailable.Add(this, &CrossPromoWindowed::OnNotAvailable);
  CrossPromoEvents::OnReadyToShow.Add(this, &CrossPromoWindowed::OnReadyToShow);
}

void CrossPromoWindowed::OnDisable() {
  if (videoButton) videoButton->onClick.RemoveListener(videoSubscription_);
  if (playButton) playButton->onClick.RemoveListener(playSubscription_);
  CrossPromoEvents::OnNotAvailable.Remove(this, &CrossPromoWindowed::OnNotAvailable);
  CrossPromoEvents::OnReadyToShow.Remove(this, &CrossPromoWindowed::OnReadyToShow);
}

Engine::Routine CrossPromoWindowed::WaitForModuleRoutine() {
  co_await Engine::WaitUntil([] { return CrossPromoManager::Initialized; });
  Refresh();
}

void CrossPromoWindowed::OnReadyToShow() {
  const auto& data = CrossPromoManager::CrossPromoData;
  if (!data.windowedEnabled || OrvantaLevel() < data.showWindowedAfterLevel) return;
  StopCoroutine(updateRoutine_);
  updateRoutine_ = StartCoroutine(UpdateRoutine());
  Refresh();
}

Engine::Routine CrossPromoWindowed::UpdateRoutine() {
  for (;;) {
    if (Orvanta::noAds() && !CrossPromoManager::CrossPromoData.allowWithNoAds) {
      Hide();
      co_return;
    }
    co_await Engine::WaitForSeconds{1.0f};
  }
}

void CrossPromoWindowed::Show() {
  if (CrossPromoManager::CurrentCrossPromoItem) gameObject()->SetActive(true);
}

void CrossPromoWindowed::Hide() { gameObject()->SetActive(false); }

void CrossPromoWindowed::Refresh() {
  if (!CrossPromoManager::CurrentCrossPromoItem) {
    HideContent();
    return;
  }
  SetTitle();
  SetVideo();
  ShowContent();
}

void CrossPromoWindowed::SetTitle() {
  if (videoTitle && CrossPromoManager::CurrentCrossPromoItem)
    videoTitle->SetText(CrossPromoExtensions::GetShortTitle(CrossPromoManager::CurrentCrossPromoItem->title));
}

void CrossPromoWindowed::SetVideo() {
  if (!CrossPromoManager::CurrentCrossPromoItem) return;
  const std::string& video = CrossPromoManager::CurrentCrossPromoItem->video;
  if (!CrossPromoIO::IsFileExists(video)) {
    HideContent();
    return;
  }
  if (videoPlayer) videoPlayer->url = "file://" + CrossPromoIO::GetTemporaryCacheAssetPath(video);
}

void CrossPromoWindowed::ShowContent() {
  if (content) content->SetActive(true);
}

void CrossPromoWindowed::HideContent() {
  if (content) content->SetActive(false);
}

void CrossPromoWindowed::OnNotAvailable() { HideContent(); }

void CrossPromoWindowed::OnPlayNowButtonClicked() {
  if (!CrossPromoManager::CurrentCrossPromoItem) return;
  Orvanta::SendEvent("crosspromo_windowed_clicked", CrossPromoManager::CurrentCrossPromoItem->packageName);
  RedirectToPlayStore();
}

void CrossPromoWindowed::RedirectToPlayStore() {
  if (!CrossPromoManager::CurrentCrossPromoItem) return;
  PromotionLinks::OpenWebLink(CrossPromoManager::ConstructClickUrl(*CrossPromoManager::CurrentCrossPromoItem),
                              &CrossPromoLogger::LogError);
}

}  // namespace Kestrow::OrvantaExternals::CrossPromo
