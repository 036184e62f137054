/*
 * Runs the promotion from start-up to reward. StartRoutine waits for the SDK, loads settings and
 * save, settles installed games and starts UpdateRoutine, which polls the level. GetNextCrossPromo
 * picks a game and raises Requested; OnReadyToShow reports its media cached, and only then can
 * TryShowCrossPromo pass its checks and call Show. A download click records the game and opens its
 * link; the next return to the application checks the installation, then moves on to another game
 * or hides the window. The attributions, saved after every change, decide which games remain.
 */
#include "sdk_extensions/CrossPromo/CrossPromoManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/Files.h"
#include "engine/data/PreferenceStore.h"
#include "engine/devices/DeviceInfo.h"
#include "engine/input/Input.h"
#include "sdk/Orvanta.h"
#include "sdk_extensions/CrossPromo/CrossPromoEvents.h"
#include "sdk_extensions/CrossPromo/CrossPromoExtensions.h"
#include "sdk_extensions/CrossPromo/CrossPromoIO.h"
#include "sdk_extensions/CrossPromo/CrossPromoLogger.h"
#include "sdk_extensions/CrossPromo/CrossPromoPackageChecker.h"
#include "sdk_extensions/CrossPromo/CrossPromoSaveLoadSystem.h"
#include "sdk_extensions/CrossPromoAds/ModuleObject.h"
#include "sdk_extensions/CrossPromoAds/PromotionLinks.h"

namespace Kestrow::OrvantaExternals::CrossPromo {

namespace {
// An absent, empty or unparsable section gives a default record, so the feature reads as disabled
// and the game list as empty.
template <class T>
T ParseSection(const std::optional<std::string>& section) {
  if (section && !section->empty()) {
    if (auto parsed = Engine::SdkJson::Deserialize<T>(*section)) return *parsed;
  }
  return T{};
}
}  // namespace

void CrossPromoManager::Init() {
  ResetForNewRun();
  auto go = ModuleObject::Instantiate(kTemplateName, kInstanceName, &CrossPromoLogger::LogError);
  if (!go) return;
  instance = go->GetComponent<CrossPromoManager>();
  CrossPromoSaveLoadSystem::Initialize();
}

void CrossPromoManager::ResetForNewRun() {
  CrossPromoData = {};
  CurrentCrossPromoItem.reset();
  Initialized = false;
  instance = nullptr;
  CrossPromoIO::SetEndpoint("");
}

int CrossPromoManager::OrvantaLevel() { return Engine::PlayerPrefs::GetInt("orvanta_level"); }

void CrossPromoManager::Show(bool showImmediately) {
  // Applies no pacing, but needs a picked game: before the first pick, or once the list is
  // exhausted, the call does nothing.
  if (!CurrentCrossPromoItem) return;
  Orvanta::SendEvent("crosspromo_shown", CurrentCrossPromoItem->packageName);
  if (showImmediately) {
    CrossPromoEvents::ShowWindowImmediately();
  } else {
    CrossPromoEvents::ShowWindowWithDelay();
  }
}

void CrossPromoManager::Start() {
  CrossPromoEvents::OnDownloadButtonClicked.Add(this, &CrossPromoManager::OnDownloadButtonClicked);
  CrossPromoEvents::OnReadyToShow.Add(this, &CrossPromoManager::OnReadyToShow);
  // Blank assets stand in for unset ones, so the routines can dereference both without a check.
  if (!crossPromoConfig) crossPromoConfig = std::make_shared<CrossPromoConfig>();
  if (!crossPromoItemsDatabase) crossPromoItemsDatabase = std::make_shared<CrossPromoItemsDatabase>();
  StartCoroutine(StartRoutine());
}

void CrossPromoManager::OnDestroy() {
  CrossPromoEvents::OnDownloadButtonClicked.Remove(this, &CrossPromoManager::OnDownloadButtonClicked);
  CrossPromoEvents::OnReadyToShow.Remove(this, &CrossPromoManager::OnReadyToShow);
}

bool CrossPromoManager::NoAdsBlocks() const { return Orvanta::noAds() && !CrossPromoData.allowWithNoAds; }

Engine::Routine CrossPromoManager::StartRoutine() {
  co_await Engine::WaitUntil([] { return Orvanta::initialized(); });
  // Inside the class the static member CrossPromoData hides the type of the same name, hence the
  // fully qualified type.
  CrossPromoData = ParseSection<::Kestrow::OrvantaExternals::CrossPromo::CrossPromoData>(Orvanta::remoteConfig().CrossPromoData);
  crossPromoConfig->remoteData = CrossPromoData;
  isEnabled = CrossPromoData.enabled;
  const bool noAds = Orvanta::noAds();
  delayAfterStart = noAds ? CrossPromoData.delayAfterStartNoAds : CrossPromoData.delayAfterStart;
  delayBetweenShows = noAds ? CrossPromoData.delayBetweenShowsNoAds : CrossPromoData.delayBetweenShows;
  CrossPromoIO::SetEndpoint(CrossPromoData.endpoint);
  if (NoAdsBlocks()) {
    isEnabled = false;
    co_return;
  }
  if (!isEnabled) co_return;
  // An unreadable file gives no record; the checks below need one, so the list starts afresh.
  crossPromoSaveData = CrossPromoSaveLoadSystem::LoadData().value_or(CrossPromoSaveData{});
  crossPromoItemsDatabase->items = ParseSection<CrossPromoItemsData>(Orvanta::remoteConfig().CrossPromoItemsData).items;
  if (crossPromoItemsDatabase->items.empty()) co_return;
  // Needs both the save and the list, and must precede the first pick: it records games found
  // installed, so the player is not sent to one they already have.
  CheckInstalledApps();
  Initialized = true;
  StartCoroutine(UpdateRoutine());
  const int level = OrvantaLevel();
  // With thresholds 5 and 3, level 2 stops here and leaves the first pick to UpdateRoutine.
  if (level < CrossPromoData.showAfterLevel && level < CrossPromoData.showWindowedAfterLevel) co_return;
  GetNextCrossPromo();
  // isEnabled is tested again because GetNextCrossPromo clears it when no game is left.
  if (CrossPromoData.showAfterGameStart && isEnabled) StartCoroutine(AfterStartRoutine());
}

Engine::Routine CrossPromoManager::AfterStartRoutine() {
  co_await Engine::WaitUntil([this] { return isReadyToShow; });
  // The delay counts from the moment the media is ready, not from launch, and TryShowCrossPromo
  // can still refuse the show.
  co_await Engine::WaitForSeconds{delayAfterStart};
  TryShowCrossPromo(true);
}

Engine::Routine CrossPromoManager::UpdateRoutine() {
  int previousLevel = OrvantaLevel();
  for (;;) {
    // Read on every pass because noAds can switch on during the session; without allowWithNoAds
    // the loop then ends for good.
    if (Orvanta::noAds()) {
      delayBetweenShows = crossPromoConfig->remoteData.delayBetweenShowsNoAds;
      if (!crossPromoConfig->remoteData.allowWithNoAds) co_return;
    }
    const int level = OrvantaLevel();
    // previousLevel moves only when a show is attempted, so a level gained while the media is
    // missing is considered again on the next pass.
    if (level > previousLevel) {
      if (!isReadyToShow) {
        // Requests the media one level early: with showAfterLevel 5, a rise to 4 starts the
        // loading. isRequested prevents a second request while one is pending.
        if ((level >= CrossPromoData.showAfterLevel - 1 || level >= CrossPromoData.showWindowedAfterLevel - 1) &&
            !isRequested)
          GetNextCrossPromo();
        if (level >= CrossPromoData.showAfterLevel) {
          // level keeps the value read before this wait, so a further rise during it still counts
          // as new on the next pass.
          co_await Engine::WaitUntil([this] { return isReadyToShow; });
          previousLevel = level;
          TryShowCrossPromo(false);
        }
      } else {
        previousLevel = level;
        TryShowCrossPromo(false);
      }
    }
    co_await Engine::WaitForSeconds{1.0f};
  }
}

void CrossPromoManager::TryShowCrossPromo(bool showImmediately) {
  if (!Initialized || !isEnabled || NoAdsBlocks()) return;
  const int level = OrvantaLevel();
  if (level < CrossPromoData.showAfterLevel) {
    CrossPromoLogger::Log("Crosspromo is not ready (below minimum level).");
    return;
  }
  if (CrossPromoData.controlByLevel) {
    const int offset = level - CrossPromoData.showAfterLevel;
    // C++'s remainder takes the dividend's sign, as the pacing wants.
    const int r = CrossPromoData.showLevelStep == 0 ? offset : offset % CrossPromoData.showLevelStep;
    if (r != 0) {
      CrossPromoLogger::Log("Crosspromo is not ready (level step).");
      return;
    }
  } else {
    const float now = Engine::Time::time();
    // With delayAfterStart 60 and delayBetweenShows 120, a show at 70 seconds sets nextShowTime to
    // 190 and blocks the paced shows until then.
    if (now < nextShowTime || now < delayAfterStart) {
      CrossPromoLogger::Log("Crosspromo is not ready (time).");
      return;
    }
  }
  if (!isReadyToShow) {
    CrossPromoLogger::Log("Crosspromo is not ready (video).");
    return;
  }
  // Set only once every check has passed, so a refused attempt does not postpone the next one.
  nextShowTime = Engine::Time::time() + delayBetweenShows;
  Show(showImmediately);
}

std::optional<CrossPromoItem> CrossPromoManager::GetFirstAvailableCrossPromo() const {
  for (const CrossPromoItem& item : crossPromoItemsDatabase->items) {
    // A game is excluded whether rewarded or not, so the first unrecorded item in the remote order
    // wins.
    const bool attributed = std::any_of(crossPromoSaveData.attributions.begin(), crossPromoSaveData.attributions.end(),
                                        [&](const CrossPromoAttribution& a) { return a.packageName == item.packageName; });
    if (!attributed) return item;
  }
  return std::nullopt;
}

void CrossPromoManager::GetNextCrossPromo() {
  CurrentCrossPromoItem = GetFirstAvailableCrossPromo();
  if (!CurrentCrossPromoItem) {
    // With no game left, the level loop and any pending show would wait for media that never
    // comes.
    StopAllCoroutines();
    isEnabled = false;
    CrossPromoEvents::NotAvailable();
    return;
  }
  // The flags are set before the event, so that a handler reporting ready at once is not
  // overwritten.
  isReadyToShow = false;
  isRequested = true;
  CrossPromoEvents::Requested();
}

// The pointer leads into the attributions vector, so adding a record invalidates it.
CrossPromoAttribution* CrossPromoManager::GetAttribution(const CrossPromoItem& item) {
  for (CrossPromoAttribution& a : crossPromoSaveData.attributions)
    if (a.packageName == item.packageName) return &a;
  return nullptr;
}

bool CrossPromoManager::IsAppInstalled(const CrossPromoItem& item) const {
  return CrossPromoPackageChecker::IsAppInstalled(item.packageName);
}

// Tells whether the game is installed and settles it on the way: one installed without a record is
// entered as already owned and earns nothing, one installed after a click is paid once.
bool CrossPromoManager::CheckInstalledApp(const CrossPromoItem& item) {
  const bool installed = IsAppInstalled(item);
  CrossPromoAttribution* attribution = GetAttribution(item);
  if (installed && !attribution) {
    IllegalAttribution(item.packageName);
    return true;
  }
  if (!attribution) return false;
  if (!attribution->clicked) return installed;
  if (!installed) return false;
  CrossPromoLogger::Log("App " + item.packageName + " is installed.");
  if (!attribution->rewardReceived) ReceiveReward(item, *attribution);
  return true;
}

void CrossPromoManager::CheckInstalledApps() {
  for (const CrossPromoItem& item : crossPromoItemsDatabase->items) CheckInstalledApp(item);
}

void CrossPromoManager::IllegalAttribution(const std::string& packageName) {
  // Stored as clicked and rewarded, so the game is neither promoted nor paid for later.
  crossPromoSaveData.attributions.push_back({packageName, true, true});
  CrossPromoSaveLoadSystem::SaveData(crossPromoSaveData);
  CrossPromoLogger::Log("App " + packageName + " already installed.");
}

void CrossPromoManager::SaveAttribution(const CrossPromoItem& item) {
  if (GetAttribution(item)) {
    CrossPromoLogger::Log("App " + item.packageName + " already exists in the list.");
    return;
  }
  // The reward stays open; as the record is saved, CheckInstalledApps can still pay it in a later
  // session.
  crossPromoSaveData.attributions.push_back({item.packageName, true, false});
  CrossPromoSaveLoadSystem::SaveData(crossPromoSaveData);
  CrossPromoLogger::Log("App " + item.packageName + " is redirected and added to the list.");
}

void CrossPromoManager::ReceiveReward(const CrossPromoItem& item, CrossPromoAttribution& attribution) {
  Orvanta::SendEvent("crosspromo_rewarded", item.packageName);
  // Marked and saved before the reward event goes out, so an interruption in a handler cannot lead
  // to a second payment.
  attribution.rewardReceived = true;
  CrossPromoSaveLoadSystem::SaveData(crossPromoSaveData);
  CrossPromoLogger::Log("Receiving reward for " + item.packageName + " : " + std::to_string(item.reward));
  CrossPromoEvents::ReceiveReward(item.reward);
}

// The parameters are appended with "&", so androidClickUrl must already carry a query string.
std::string CrossPromoManager::ConstructClickUrl(const CrossPromoItem& item) {
  const std::string campaign = CrossPromoExtensions::ConvertToUnderscoreFormat(Engine::Devices::DeviceInfo::productName());
  std::string creative = Engine::Files::GetFileName(item.video, true);
  // Cuts every "_video", so "hero_video_2" becomes "hero_2"; the search resumes at the cut.
  for (size_t at = creative.find("_video"); at != std::string::npos; at = creative.find("_video", at))
    creative.erase(at, 6);
  // Remote names must not add or cut parameters of the link.
  return item.androidClickUrl + "&adj_campaign=" + PromotionLinks::QueryValue("CrossPromo_" + campaign) +
         "&adj_creative=" + PromotionLinks::QueryValue(creative);
}

void CrossPromoManager::RedirectToPlayStore() {
  if (!CurrentCrossPromoItem) return;
  PromotionLinks::OpenWebLink(ConstructClickUrl(*CurrentCrossPromoItem), &CrossPromoLogger::LogError);
}

void CrossPromoManager::OnDownloadButtonClicked() {
  if (!CurrentCrossPromoItem) return;
  Orvanta::SendEvent("crosspromo_clicked", CurrentCrossPromoItem->packageName);
  // Recorded before the link opens, since the application may not survive the trip to the store.
  SaveAttribution(*CurrentCrossPromoItem);
  RedirectToPlayStore();
  // Arms OnApplicationPause, which ignores any return that does not follow a click.
  canBeClosed = true;
}

void CrossPromoManager::OnReadyToShow() {
  isReadyToShow = true;
  isRequested = false;
}

void CrossPromoManager::OnApplicationPause(bool paused) {
  if (paused || !Initialized || !isEnabled || !canBeClosed) return;
  canBeClosed = false;
  if (CurrentCrossPromoItem && CheckInstalledApp(*CurrentCrossPromoItem)) {
    StartCoroutine(NextAfterRewardRoutine());
  } else {
    CrossPromoEvents::HideWindow();
  }
}

Engine::Routine CrossPromoManager::NextAfterRewardRoutine() {
  co_await Engine::WaitForSeconds{0.5f};
  GetNextCrossPromo();
}

void CrossPromoManager::Update() {
  if (Engine::Input::GetKeyDown(Engine::KeyCode::S)) Show(true);
}

}  // namespace Kestrow::OrvantaExternals::CrossPromo
