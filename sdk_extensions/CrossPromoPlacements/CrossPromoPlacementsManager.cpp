/*
 * Starts the placements for a run: the static entry resets the shared state and instantiates the
 * template, then the object's start routine waits for the SDK, parses the remote sections and
 * fills the two shared assets. The config is written even when placements are off, the items only
 * when they are allowed. Initialized turns true last, after the endpoint and both assets are set.
 */
#include "sdk_extensions/CrossPromoPlacements/CrossPromoPlacementsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "sdk/Orvanta.h"
#include "sdk_extensions/CrossPromoAds/ModuleObject.h"
#include "sdk_extensions/CrossPromoPlacements/CrossPromoPlacements.h"
#include "sdk_extensions/CrossPromoPlacements/CrossPromoPlacementsIO.h"
#include "sdk_extensions/CrossPromoPlacements/CrossPromoPlacementsLogger.h"

namespace Kestrow::OrvantaExternals::CrossPromoPlacements {

void CrossPromoPlacements::Initialize() { CrossPromoPlacementsManager::Init(); }

void CrossPromoPlacementsManager::Init() {
  ResetForNewRun();
  auto go = ModuleObject::Instantiate(kTemplateName, kInstanceName, &CrossPromoPlacementsLogger::LogError);
  // Without the template object _instance stays null, and the two asset accessors then return
  // null.
  if (!go) return;
  _instance = go->GetComponent<CrossPromoPlacementsManager>();
}

std::shared_ptr<CrossPromoPlacementsItemsDatabase> CrossPromoPlacementsManager::CrossPromoPlacementsItemsDatabase() {
  return _instance ? _instance->_crossPromoPlacementsItemsDatabase : nullptr;
}
std::shared_ptr<CrossPromoPlacementsConfig> CrossPromoPlacementsManager::CrossPromoPlacementsConfig() {
  return _instance ? _instance->_crossPromoPlacementsConfig : nullptr;
}

bool CrossPromoPlacementsManager::PlacementsAllowed(const CrossPromoPlacementsData& data) {
  // With enabled = true and the purchase made, allowWithNoAds decides: false gives true && (false
  // || false) = false, true gives true.
  return data.enabled && (!Orvanta::noAds() || data.allowWithNoAds);
}

void CrossPromoPlacementsManager::Start() { StartCoroutine(StartRoutine()); }

Engine::Routine CrossPromoPlacementsManager::StartRoutine() {
  // Real-time seconds keep counting while game time is stopped. After five waits the routine goes
  // on even if the SDK is not ready.
  for (int check = 0; check < 5 && !Orvanta::initialized(); ++check) co_await Engine::WaitForSecondsRealtime{1.0f};
  // An asset not set on the template gets an empty stand-by, so the writes below have an object to
  // go to.
  if (!_crossPromoPlacementsConfig)
    _crossPromoPlacementsConfig = std::make_shared<Kestrow::OrvantaExternals::CrossPromoPlacements::CrossPromoPlacementsConfig>();
  if (!_crossPromoPlacementsItemsDatabase)
    _crossPromoPlacementsItemsDatabase =
        std::make_shared<Kestrow::OrvantaExternals::CrossPromoPlacements::CrossPromoPlacementsItemsDatabase>();
  CrossPromoPlacementsData data;
  if (const auto& section = Orvanta::remoteConfig().CrossPromoPlacementsData) {
    if (auto parsed = Engine::SdkJson::Deserialize<CrossPromoPlacementsData>(*section)) data = *parsed;
  }
  if (data.enabled && !PromotionCache::IsAllowedEndpoint(data.endpoint)) {
    // Pictures come only from an HTTPS endpoint: with another one the placements stay hidden.
    Engine::Log::Warning("[CrossPromoPlacements] The endpoint is not an HTTPS address; placements stay off.");
    data.enabled = false;
  }
  // Stored after the endpoint check, so readers of the config see a refused endpoint as enabled =
  // false.
  _crossPromoPlacementsConfig->remoteData = data;
  if (!PlacementsAllowed(data)) co_return;
  CrossPromoPlacementsIO::SetEndpoint(data.endpoint);
  CrossPromoPlacementsItemsData items;
  if (const auto& itemsSection = Orvanta::remoteConfig().CrossPromoPlacementsItemsData) {
    if (auto parsed = Engine::SdkJson::Deserialize<CrossPromoPlacementsItemsData>(*itemsSection)) items = *parsed;
  }
  // Replaces the whole list; a section that is absent or does not parse leaves it empty.
  _crossPromoPlacementsItemsDatabase->items = items.items;
  Initialized = true;
}

// Statics outlive the object, so a second start in the same process must not see the earlier run's
// instance or flag.
void CrossPromoPlacementsManager::ResetForNewRun() {
  _instance = nullptr;
  Initialized = false;
  CrossPromoPlacementsIO::SetEndpoint("");
}

}  // namespace Kestrow::OrvantaExternals::CrossPromoPlacements
