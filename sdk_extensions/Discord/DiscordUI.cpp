/*
 * Connects the promotion window's show and hide steps to the community events and buttons. Show
 * events pick the delay, the join button only reports the click, and the window then stays up
 * until the manager's hide event starts the reward sequence. Delays and reward are read from the
 * manager's static record when needed, so they follow the remote section once it is loaded.
 */
#include "sdk_extensions/Discord/DiscordUI.h"

#include "engine/core/GameObject.h"
#include "engine/dotnet/Format.h"
#include "sdk_extensions/Discord/DiscordEvents.h"
#include "sdk_extensions/Discord/DiscordManager.h"

namespace Kestrow::OrvantaExternals::Discord {

void DiscordUI::Awake() {
  // Made invisible before Start, so the content does not flash up before the first show.
  if (content) content->SetAlpha(0.0f);
  if (getRewardEffect) getRewardEffect->SetActive(false);
}

void DiscordUI::Start() {
  ShowBackdrop(false);
  DiscordEvents::OnShowWindowWithDelay.Add(this, &DiscordUI::OnShowWindowWithDelay);
  DiscordEvents::OnShowWindowImmediately.Add(this, &DiscordUI::OnShowWindowImmediately);
  DiscordEvents::OnHideWindow.Add(this, &DiscordUI::OnHideWindow);
  if (discordButton) joinSubscription_ = discordButton->onClick.AddListener(this, &DiscordUI::OnDiscordButtonClicked);
  if (closeButton) closeSubscription_ = closeButton->onClick.AddListener(this, &DiscordUI::OnCloseButtonClicked);
}

void DiscordUI::OnDestroy() {
  // The event hub is static and outlives this window; a handler left there would be called on a
  // destroyed object.
  DiscordEvents::OnShowWindowWithDelay.Remove(this, &DiscordUI::OnShowWindowWithDelay);
  DiscordEvents::OnShowWindowImmediately.Remove(this, &DiscordUI::OnShowWindowImmediately);
  DiscordEvents::OnHideWindow.Remove(this, &DiscordUI::OnHideWindow);
  if (discordButton) discordButton->onClick.RemoveListener(joinSubscription_);
  if (closeButton) closeButton->onClick.RemoveListener(closeSubscription_);
}

void DiscordUI::OnShowWindowWithDelay() { Show(DiscordManager::DiscordData.delayBeforeShow); }
void DiscordUI::OnShowWindowImmediately() { Show(0.0f); }

void DiscordUI::SetRewardAmountText() {
  // The format comes from the window's settings: "+{0}" with a reward of 50 gives "+50".
  if (rewardText) rewardText->SetText(Engine::Format(rewardTextFormat, DiscordManager::DiscordData.reward));
}

void DiscordUI::OnShowDelayPassed() {
  // The close button starts each show switched off and comes only after CloseButtonDelay, while
  // the join button is available from the start.
  if (closeButton) closeButton->gameObject()->SetActive(false);
  if (discordButton) discordButton->gameObject()->SetActive(true);
}

float DiscordUI::CloseButtonDelay() const { return DiscordManager::DiscordData.showCloseButtonAfterTime; }

void DiscordUI::OnDiscordButtonClicked() {
  HideButtons(discordButton.get());
  DiscordEvents::JoinButtonClicked();
}

// Closing without a join skips the reward sequence.
void DiscordUI::OnCloseButtonClicked() { Hide(); }

// Back from the server: the reward sequence, then the hide.
void DiscordUI::OnHideWindow() { StartCoroutine(RewardRoutine()); }

}  // namespace Kestrow::OrvantaExternals::Discord
