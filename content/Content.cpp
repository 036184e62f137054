#include "content/Content.h"

#include "content/Cars.h"
#include "content/ConsentPopup.h"
#include "content/Customers.h"
#include "content/HotDogTruck.h"
#include "content/Income.h"
#include "content/Items.h"
#include "content/Progression.h"
#include "content/RvBoosts.h"
#include "content/Scenes.h"
#include "content/Services.h"
#include "content/Templates.h"
#include "engine/core/LoadTimeEntries.h"
#include "engine/core/Scene.h"
#include "game/Helpers/SafeArea/SafeArea.h"
#include "game/Infrastructure/Services/AddressableServiceLoader.h"
#include "sdk/OrvantaConfig.h"
#include "sdk_extensions/CrossPromo/CrossPromoAds.h"
#include "sdk_extensions/Offerwall/Offerwall.h"

namespace Content {

void RegisterAll() {
  static bool registered = false;
  if (!registered) {
    registered = true;
    RegisterTemplates();
    RegisterItemTemplates();
    RegisterCustomerTemplates();
    RegisterProgressionTemplates();
    RegisterCarTemplates();
    RegisterServiceAssets();
    RegisterIncomeAssets();
    RegisterScenes();
    RegisterHotDogTruck();
    RegisterRvBoosts();
    RegisterRemoteConfigFallback();
    RegisterConsentPopup();
  }
  // The house adverts stand behind the SDK's hook before the SDK starts.
  Engine::LoadTimeEntries::Register(Engine::LoadTimeEntries::When::BeforeSceneLoad,
                                    CrossPromo::CrossPromoAds::kLoadTimeEntryName, &CrossPromo::CrossPromoAds::Install);
  // So does the offerwall's progression report, which a completed level calls.
  Engine::LoadTimeEntries::Register(Engine::LoadTimeEntries::When::BeforeSceneLoad, Offerwall::Offerwall::kLoadTimeEntryName,
                                    &Offerwall::Offerwall::Install);
  Engine::LoadTimeEntries::Register(Engine::LoadTimeEntries::When::BeforeSceneLoad, OrvantaConfig::kLoadTimeEntryName,
                                    &OrvantaConfig::init);
  Engine::LoadTimeEntries::Register(Engine::LoadTimeEntries::When::BeforeSceneLoad,
                                    Kestrow::Helpers::SafeArea::kLoadTimeEntryName, &Kestrow::Helpers::SafeArea::Refresh);
  Infrastructure::Services::AddressableServiceLoader::Install();
}

void LaunchApplication() {
  using Engine::LoadTimeEntries::When;
  RegisterAll();
  Engine::LoadTimeEntries::Run(When::BeforeSceneLoad);
  Engine::SceneManager::LoadScene(kFirstScene, Engine::LoadSceneMode::Single);
  Engine::LoadTimeEntries::Run(When::AfterSceneLoad);
}

}  // namespace Content
