/*
 * Decides when the invitation is offered and sees a join through to its reward. The start routine
 * loads the remote settings and the save record, then starts a level poll and, if configured, a
 * start-up offer; both go through TryShowDiscord, which checks level and time before raising a
 * window event. A join is saved at once, and the reward follows when the application resumes. The
 * window is reached only through DiscordEvents.
 */
#include "sdk_extensions/Discord/DiscordManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/PreferenceStore.h"
#include "engine/input/Input.h"
#include "sdk/Orvanta.h"
#include "sdk_extensions/CrossPromoAds/ModuleObject.h"
#include "sdk_extensions/CrossPromoAds/PromotionLinks.h"
#include "sdk_extensions/Discord/DiscordEvents.h"
#include "sdk_extensions/Discord/DiscrodSaveLoadSystem.h"

namespace Kestrow::OrvantaExternals::Discord {

namespace {
void LogError(const std::string& message) { Engine::Log::Error("[Discord] " + message); }
}  // namespace

void DiscordManager::Init() {
  ResetForNewRun();
  ModuleObject::Instantiate(kTemplateName, kInstanceName, &LogError);
  DiscrodSaveLoadSystem::Initialize();
}

void DiscordManager::ResetForNewRun() {
  DiscordData = {};
  Initialized = false;
}

int DiscordManager::OrvantaLevel() { return Engine::PlayerPrefs::GetInt("orvanta_level"); }

void DiscordManager::Show(bool showImmediately) {
  Orvanta::SendEvent("discord_shown", "");
  if (showImmediately) {
    DiscordEvents::ShowindowWithDelay();
  } else {
    DiscordEvents::ShowWindowImmediately();
  }
}

void DiscordManager::Start() {
  DiscordEvents::OnJoinButtonClicked.Add(this, &DiscordManager::OnJoinButtonClicked);
  StartCoroutine(StartRoutine());
}

void DiscordManager::OnDestroy() { DiscordEvents::OnJoinButtonClicked.Remove(this, &DiscordManager::OnJoinButtonClicked); }

Engine::Routine DiscordManager::StartRoutine() {
  co_await Engine::WaitUntil([] { return Orvanta::initialized(); });
  const auto& section = Orvanta::remoteConfig().DiscordData;
  // Leaving here keeps Initialized false, which blocks both the paced offers and the resume
  // handling.
  if (!section || section->empty()) co_return;
  ::Kestrow::OrvantaExternals::Discord::DiscordData data;
  if (auto parsed = Engine::SdkJson::Deserialize<::Kestrow::OrvantaExternals::Discord::DiscordData>(*section)) data = *parsed;
  DiscordData = data;
  isEnabled = data.enabled;
  if (!isEnabled) co_return;
  // An unreadable file gives no record; the module goes on from a new one.
  discordSaveData = DiscrodSaveLoadSystem::LoadData().value_or(DiscordSaveData{});
  if (discordSaveData.clicked) {
    // The player joined in an earlier run that ended before the reward was paid, so it is paid
    // now.
    if (!discordSaveData.rewardReceived) ReceiveReward();
    co_return;
  }
  Initialized = true;
  StartCoroutine(UpdateRoutine());
  // The level bound is inclusive: with showAfterLevel = 5, level 5 qualifies.
  if (OrvantaLevel() >= DiscordData.showAfterLevel && DiscordData.showAfterGameStart) StartCoroutine(AfterStartRoutine());
}

Engine::Routine DiscordManager::AfterStartRoutine() {
  co_await Engine::WaitForSeconds{DiscordData.delayAfterStart};
  // True adds the window's own delay: delayAfterStart = 3 and delayBeforeShow = 2 put the window
  // up about 5 seconds after this routine starts.
  TryShowDiscord(true);
}

Engine::Routine DiscordManager::UpdateRoutine() {
  int previousLevel = OrvantaLevel();
  for (;;) {
    co_await Engine::WaitForSeconds{1.0f};
    const int level = OrvantaLevel();
    // A rise from 4 to 6 between two polls makes one offer. previousLevel moves up even if the
    // offer is then refused, so the next try needs a further level-up.
    if (level > previousLevel) {
      previousLevel = level;
      if (level >= DiscordData.showAfterLevel) TryShowDiscord(false);
    }
  }
}

void DiscordManager::TryShowDiscord(bool showImmediately) {
  if (!Initialized || !isEnabled || discordSaveData.clicked) return;
  if (OrvantaLevel() < DiscordData.showAfterLevel) {
    Engine::Log::Info("OrvantaDiscord: Discord offer is not ready (level).");
    return;
  }
  if (Engine::Time::time() < nextShowTime) {
    Engine::Log::Info("OrvantaDiscord: Discord offer is not ready (time).");
    return;
  }
  // Counted from the request, not from the closing of the window: a show at 100 with a delay of 60
  // refuses tries until 160. Direct calls to Show leave this time alone.
  nextShowTime = Engine::Time::time() + DiscordData.delayBetweenShows;
  Show(showImmediately);
}

void DiscordManager::OnJoinButtonClicked() {
  Orvanta::SendEvent("discord_join", "");
  RedirectToDiscordChannel();
  UserFollowed();
  // Only a resume that follows a join may close the window and pay; other pauses leave it up.
  canBeClosed = true;
}

void DiscordManager::RedirectToDiscordChannel() { PromotionLinks::OpenWebLink(DiscordData.discordUrl, &LogError); }

void DiscordManager::UserFollowed() {
  // Saved before the player returns, so if the application is closed meanwhile the next start
  // still finds the unpaid join.
  discordSaveData.clicked = true;
  DiscrodSaveLoadSystem::SaveData(discordSaveData);
}

void DiscordManager::OnApplicationPause(bool paused) {
  if (paused || !Initialized || !isEnabled || !canBeClosed) return;
  // Cleared first, so later resumes do not run the closing sequence again for the same join.
  canBeClosed = false;
  if (discordSaveData.clicked && !discordSaveData.rewardReceived) ReceiveReward();
  DiscordEvents::HideDiscordWindow();
}

void DiscordManager::ReceiveReward() {
  Orvanta::SendEvent("discord_reward", "");
  // Marked and saved before the event goes out, so the next start does not pay the same join
  // again.
  discordSaveData.rewardReceived = true;
  DiscrodSaveLoadSystem::SaveData(discordSaveData);
  Engine::Log::Info("Receiving reward for join : " + std::to_string(DiscordData.reward));
  DiscordEvents::ReceiveReward(DiscordData.reward);
}

void DiscordManager::Update() {
  if (Engine::Input::GetKeyDown(Engine::KeyCode::S)) Show(true);
}

}  // namespace Kestrow::OrvantaExternals::Discord
