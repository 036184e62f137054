/*
 * Wires the game together at start-up. RegisterAll fills the registries with templates, assets and
 * scenes, queues start-up functions under a name and a moment, and connects the service loader.
 * LaunchApplication then drives it all: registration, the entries due before a scene, the first
 * scene, and the entries due after it. Queued functions do not run while they are being
 * registered, so a module's start-up code can count on the content registered here.
 */
#include "content/Content.h"
#include "content/CharacterSelection.h"

#include "game/Infrastructure/DeveloperOptions/DeveloperOptions.h"

#include "content/BeautySalon.h"
#include "content/Cars.h"
#include "content/ConsentPopup.h"
#include "content/Customers.h"
#include "content/CoffeeHouse.h"
#include "content/Cinema.h"
#include "content/JewelryStore.h"
#include "content/Restaurant.h"
#include "content/ClothingFactory.h"
#include "content/ZooLocations.h"
#include "content/HotDogTruck.h"
#include "content/GasStation.h"
#include "content/CarService.h"
#include "content/PostOffice.h"
#include "content/Hospital.h"
#include "content/Income.h"
#include "content/Items.h"
#include "content/Progression.h"
#include "content/Promotions.h"
#include "content/RvBoosts.h"
#include "content/VipVisitors.h"
#include "content/Monowheel.h"
#include "content/Scenes.h"
#include "content/Services.h"
#include "content/Templates.h"
#include "engine/core/LoadTimeEntries.h"
#include "engine/core/Scene.h"
#include "game/BriskenExtensions/RatePopup/Scripts/RatePopupController.h"
#include "game/Helpers/SafeArea/SafeArea.h"
#include "game/Infrastructure/Services/AddressableServiceLoader.h"
#include "sdk/OrvantaConfig.h"
#include "sdk_extensions/AppCatalog/AppCatalog.h"
#include "sdk_extensions/AppOpenAds/AppOpenAds.h"
#include "sdk_extensions/CrossPromo/CrossPromo.h"
#include "sdk_extensions/CrossPromoAds/CrossPromoAds.h"
#include "sdk_extensions/CrossPromoAds/WebViewPlayer.h"
#include "sdk_extensions/CrossPromoPlacements/CrossPromoPlacements.h"
#include "sdk_extensions/Discord/Discord.h"
#include "sdk_extensions/ModuleVersion/ModuleVersionSender.h"
#include "sdk_extensions/Notifications/NotificationsController.h"
#include "sdk_extensions/Offerwall/Offerwall.h"

namespace Content {

// The static flag guards the content registrations only. The load-time entries and the service
// loader's Install below the block are reached on each call, with the same names and functions.
void RegisterAll() {
  static bool registered = false;
  if (!registered) {
    // Set before the calls below, so a registration that led back into RegisterAll would skip this
    // block instead of recursing.
    registered = true;
    RegisterTemplates();
    RegisterItemTemplates();
    RegisterCustomerTemplates();
    RegisterProgressionTemplates();
    RegisterCarTemplates();
    RegisterServiceAssets();
    RegisterIncomeAssets();
    // Scenes are loaded by name, so these registrations and those of the locations below have to
    // be done before anything asks for such a scene. A new location needs its own call inside this
    // block, or its scene stays unknown.
    RegisterScenes();
    RegisterCharacterSelection();
    RegisterHotDogTruck();
    RegisterCoffeeHouse();
    RegisterGasStation();
    RegisterCarService();
    RegisterPostOffice();
    RegisterHospital();
    RegisterBeautySalon();
    RegisterCinema();
    RegisterJewelryStore();
    RegisterRestaurant();
    RegisterClothingFactory();
    RegisterZooLocations();
    RegisterRvBoosts();
    RegisterVipVisitors();
    RegisterMonowheel();
    // This is the configuration used until the SDK has fetched its own, so it must be in place
    // before the SDK starts. Being here puts it ahead of the BeforeSceneLoad run in
    // LaunchApplication.
    RegisterRemoteConfigFallback();
    // The popup is looked up by its resource name, so it too has to be registered before the SDK's
    // start can ask for it.
    RegisterConsentPopup();
    RegisterPromotionTemplates();
  }
  // The house adverts stand behind the SDK's hook before the SDK starts; they and the other
  // promotion modules then wait for it on their own.
  {
    namespace Externals = Kestrow::OrvantaExternals;
    using Engine::LoadTimeEntries::When;
    // Each entry pairs a moment and the module's own name constant with the address of a function
    // that takes no object. Taking the address does not call it: the modules start when
    // LaunchApplication runs the BeforeSceneLoad entries.
    Engine::LoadTimeEntries::Register(When::BeforeSceneLoad, Externals::CrossPromoAds::WebViewPlayer::kLoadTimeEntryName,
                                      &Externals::CrossPromoAds::WebViewPlayer::Initialize);
    Engine::LoadTimeEntries::Register(When::BeforeSceneLoad, Externals::CrossPromoAds::CrossPromoAds::kLoadTimeEntryName,
                                      &Externals::CrossPromoAds::CrossPromoAds::Initialize);
    Engine::LoadTimeEntries::Register(When::BeforeSceneLoad,
                                      Externals::CrossPromoPlacements::CrossPromoPlacements::kLoadTimeEntryName,
                                      &Externals::CrossPromoPlacements::CrossPromoPlacements::Initialize);
    Engine::LoadTimeEntries::Register(When::BeforeSceneLoad, Externals::AppOpenAds::AppOpenAds::kLoadTimeEntryName,
                                      &Externals::AppOpenAds::AppOpenAds::Initialize);
    Engine::LoadTimeEntries::Register(When::BeforeSceneLoad, Externals::CrossPromo::CrossPromo::kLoadTimeEntryName,
                                      &Externals::CrossPromo::CrossPromo::Initialize);
    Engine::LoadTimeEntries::Register(When::BeforeSceneLoad, Externals::AppCatalog::AppCatalog::kLoadTimeEntryName,
                                      &Externals::AppCatalog::AppCatalog::Initialize);
    Engine::LoadTimeEntries::Register(When::BeforeSceneLoad, Externals::Discord::Discord::kLoadTimeEntryName,
                                      &Externals::Discord::Discord::Initialize);
    Engine::LoadTimeEntries::Register(When::BeforeSceneLoad,
                                      Externals::Notifications::NotificationsController::kLoadTimeEntryName,
                                      &Externals::Notifications::NotificationsController::Initialize);
    Engine::LoadTimeEntries::Register(When::BeforeSceneLoad, Externals::ModuleVersion::ModuleVersionSender::kLoadTimeEntryName,
                                      &Externals::ModuleVersion::ModuleVersionSender::Init);
  }
  // So does the offerwall's progression report, which a completed level calls.
  Engine::LoadTimeEntries::Register(Engine::LoadTimeEntries::When::BeforeSceneLoad,
                                    Kestrow::OrvantaExternals::Offerwall::Offerwall::kLoadTimeEntryName,
                                    &Kestrow::OrvantaExternals::Offerwall::Offerwall::Install);
  // The SDK's own start is registered after the promotion modules and the offerwall, which are
  // meant to be in place before it. Put a new module that hooks into the SDK above this line.
  Engine::LoadTimeEntries::Register(Engine::LoadTimeEntries::When::BeforeSceneLoad, OrvantaConfig::kLoadTimeEntryName,
                                    &OrvantaConfig::init);
  // Belongs to the same round as the SDK's start, so the safe area is refreshed before the first
  // scene is loaded.
  Engine::LoadTimeEntries::Register(Engine::LoadTimeEntries::When::BeforeSceneLoad,
                                    Kestrow::Helpers::SafeArea::kLoadTimeEntryName, &Kestrow::Helpers::SafeArea::Refresh);
  // The rate prompt's provider and its once-only auto-shower.
  {
    namespace Rate = Kestrow::Features::RatePopup;
    using Engine::LoadTimeEntries::When;
    // The controller and the auto-shower are separate entries with separate names, both due before
    // the first scene; the controller is registered first.
    Engine::LoadTimeEntries::Register(When::BeforeSceneLoad, Rate::RatePopupController::kLoadTimeEntryName,
                                      &Rate::RatePopupController::Initialize);
    Engine::LoadTimeEntries::Register(When::BeforeSceneLoad, Rate::RatePopupAutoShower::kLoadTimeEntryName,
                                      &Rate::RatePopupAutoShower::Initialize);
  }
  // Called directly and not queued as an entry, so the service loader is connected as soon as
  // RegisterAll returns, even for a caller that never runs the load-time entries.
  Infrastructure::Services::AddressableServiceLoader::Install();
  // The game's developer page, in every build; the console opens only once its trigger is on.
  Engine::LoadTimeEntries::Register(Engine::LoadTimeEntries::When::AfterSceneLoad,
                                    Infrastructure::DeveloperOptions::DeveloperOptions::kLoadTimeEntryName,
                                    &Infrastructure::DeveloperOptions::DeveloperOptions::Install);
}

// The order of the four steps matters: each one relies on what the step before it has put in
// place.
void LaunchApplication() {
  using Engine::LoadTimeEntries::When;
  // Without this first, the run below would lack the entries queued here and the first scene's
  // name would not be registered.
  RegisterAll();
  Engine::LoadTimeEntries::Run(When::BeforeSceneLoad);
  // Single mode replaces whatever scenes are open instead of adding to them.
  Engine::SceneManager::LoadScene(kFirstScene, Engine::LoadSceneMode::Single);
  // The developer page is queued for this round, so it is installed after the first scene has been
  // requested and not along with the SDK.
  Engine::LoadTimeEntries::Run(When::AfterSceneLoad);
}

}  // namespace Content
