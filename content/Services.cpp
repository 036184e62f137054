#include "content/Services.h"
#include "content/CharacterSelection.h"

// First: this header only compiles before anything declares Core::Infrastructure.
#include "game/Core/Input/InputSystem.h"

#include <memory>
#include <string>
#include <utility>

#include "content/BuyHint.h"
#include "content/Audio.h"
#include "content/BeautySalon.h"
#include "content/Businesses.h"
#include "content/Content.h"
#include "content/Localization.h"
#include "content/Income.h"
#include "content/Leaderboard.h"
#include "game/Features/LeaderBoard/Foundation/Core/LeaderboardService.h"
#include "content/BattlePass.h"
#include "content/DailyPass.h"
#include "content/Offers.h"
#include "content/ContentAssets.h"
#include "content/Shop.h"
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
#include "content/Managers.h"
#include "content/PlayerContent.h"
#include "content/Progression.h"
#include "content/UI.h"
#include "content/TutorialScreens.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Template.h"
#include "game/Core/Tutorials/BuySpendAreaTutorial/SpendAreaBuyTutorialService.h"
#include "game/Core/Businesses/BusinessTaskService.h"
#include "game/Core/Businesses/BusinessesService.h"
#include "game/Core/Camera/CameraController.h"
#include "game/Core/Income/BusinessIncomeService.h"
#include "game/Core/Income/LocationResourceHelper.h"
#include "game/Core/Characters/Player/PlayerProvider.h"
#include "game/Core/Skins/AllSkinsData.h"
#include "game/Core/StatsSystem/Stats/StatsHolders/PlayerStatsHolder.h"
#include "game/Core/UI/UIProvider/InputUIProvider.h"
#include "game/Core/Wardrobe/Wardrobe_Service.h"
#include "game/Core/StatsSystem/AllModifiersData.h"
#include "game/Core/StatsSystem/LevelModifiers/LevelModifiersController.h"
#include "game/Core/Stars/LevelUpData.h"
#include "engine/render/Sprite.h"
#include "game/Infrastructure/Currency/AllCurrenciesData.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Currency/CurrencySpender.h"
#include "game/Infrastructure/Services/AllManagersData.h"
#include "game/Infrastructure/Services/AllScenesData.h"
#include "game/Infrastructure/Services/FTUEAnalyticsHelper.h"
#include "game/Core/Shop/ShopController.h"
#include "game/Infrastructure/Services/DiscordService.h"
#include "game/Infrastructure/Services/RateUsService.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SLS/ManagersRemoteData.h"
#include "game/Infrastructure/Services/SLS/UserExperienceData.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"
#include "game/Core/Monowheel/MonowheelService.h"
#include "content/Monowheel.h"
#include "game/Localization/Core/LocalizationService.h"

namespace Content {

namespace Svc = Infrastructure::Services;
namespace Cur = Infrastructure::Currencies;
using QueueEntry = Svc::ServiceLocator::InitQueuePart;

namespace {

std::shared_ptr<QueueEntry> Direct(Svc::IService& service) {
  auto part = std::make_shared<QueueEntry>();
  part->isAddressableService = false;
  part->service = Engine::Ptr<Svc::IService>(&service);
  return part;
}

std::shared_ptr<QueueEntry> Addressable(const char* key) {
  auto part = std::make_shared<QueueEntry>();
  part->isAddressableService = true;
  part->hasServiceReference = true;
  part->serviceReference = key;
  return part;
}

void FillAllScenesData(Svc::AllScenesData& scenes) {
  scenes.defaultLocation = LocationKey::CT_City;
  scenes.loadContentCatalog = true;
  Svc::LocationData city;
  city.locationKey = LocationKey::CT_City;
  city.sceneBuildName = kCityScene;
  city.locationName = "City";
  auto splash = std::make_shared<Engine::UI::Sprite>();
  splash->name = "CT_City_Splash";
  city.locationSplash = splash;
  scenes.data.push_back(city);
  scenes.data.push_back(HotDogTruckLocationData());
  scenes.data.push_back(CoffeeHouseLocationData());
  scenes.data.push_back(GasStationLocationData());
  scenes.data.push_back(PostOfficeLocationData());
  scenes.data.push_back(HospitalLocationData());
  scenes.data.push_back(BeautySalonLocationData());
  scenes.data.push_back(CinemaLocationData());
  scenes.data.push_back(JewelryStoreLocationData());
  scenes.data.push_back(RestaurantLocationData());
  scenes.data.push_back(ClothingFactoryLocationData());
  scenes.data.push_back(ZooLocationData(LocationKey::Z1_Zoo_Part_1));
  scenes.data.push_back(ZooLocationData(LocationKey::Z1_Zoo_Part_2));
  scenes.data.push_back(CarServiceLocationData());
  scenes.data.push_back(CharacterSelectionLocationData());
}

// The icon each currency is drawn with on cards and counters.
void FillAllCurrenciesData(Cur::AllCurrenciesData& table) {
  using Cur::CurrencyType;
  table.currenciesData.clear();
  for (auto [type, name] : {std::pair{CurrencyType::BlueMoney, "Money"}, std::pair{CurrencyType::Gem, "Gem"},
                            std::pair{CurrencyType::Bill, "Bill"}, std::pair{CurrencyType::AdTicket, "AdTicket"},
                            std::pair{CurrencyType::Energy, "Energy"}})
    table.currenciesData.push_back({type, Engine::Rendering::Sprite::Create(std::string("Icon_Currency_") + name, Engine::Rect(0, 0, 128, 128))});
}

void FillCurrencySpender(Cur::CurrencySpender& spender) {
  // Small, large and very large payments: bigger amounts start faster and pay more per tick.
  Cur::CurrencySpender::MovePreset small;
  Cur::CurrencySpender::MovePreset large;
  large.minCountToUsePreset = 1000;
  large.moveOneItemPauseReductionTime = 3.0f;
  large.moveOneItemMaxPause = 0.08f;
  large.moveItemPerTickReductionTime = 2.0f;
  large.moveItemMaxPerTick = 30000;
  Cur::CurrencySpender::MovePreset huge;
  huge.minCountToUsePreset = 100000;
  huge.moveOneItemPauseReductionTime = 2.0f;
  huge.moveOneItemMaxPause = 0.05f;
  huge.moveOneItemMinPause = 0.005f;
  huge.moveItemPerTickReductionTime = 1.5f;
  huge.moveItemMaxPerTick = 3000000;
  spender.moveResourcePresets = {small, large, huge};
}

}  // namespace

Svc::SceneLoader& SceneLoaderAsset() { return ContentAssets::Current().Get<Svc::SceneLoader>("SceneLoader"); }

Svc::ServiceLocator& ServiceLocatorAsset() {
  return ContentAssets::Current().Get<Svc::ServiceLocator>("ServiceLocator", [](Svc::ServiceLocator& locator) {
    auto& assets = ContentAssets::Current();
    // Boot queue: what the loading state and the boot scene's awake pass read. Global data comes
    // first, since its version wipe must run before anything loads saved data.
    locator.bootInitializationQueueServices = {
        Direct(assets.Get<Svc::GlobalData>("GlobalData")),
        Direct(assets.Get<Svc::AllScenesData>("AllScenesData", FillAllScenesData)),
        Direct(SceneLoaderAsset()),
        Direct(assets.Get<Svc::InternetStatus>("InternetStatus")),
    };
    // Main queue, after the SDK has started: services that read the remote configuration, the
    // balances and the clock, sound and input, the factory the game loop asks for the player,
    // and the camera that follows it.
    locator.initializationQueueServices = {
        Direct(assets.Get<Svc::UserExperienceData>("UserExperienceData")),
        // Reads the SDK's remote texts, so it comes after the SDK has started; before anything
        // that shows a text.
        Direct(assets.Get<Core::Localization::LocalizationService>("LocalizationService", FillLocalizationService)),
        Direct(assets.Get<Cur::AllCurrenciesData>("AllCurrenciesData", FillAllCurrenciesData)),
        Direct(assets.Get<Cur::CurrencyDataStore>("CurrencyDataStore")),
        Direct(assets.Get<Svc::AdsProvider>("AdsProvider")),
        Direct(assets.Get<Cur::CurrencySpender>("CurrencySpender", FillCurrencySpender)),
        Direct(assets.Get<Svc::UserTimeTracker>("UserTimeTracker")),
        Direct(assets.Get<Svc::AudioService>("AudioService", FillAudioService)),
        Direct(assets.Get<Svc::InputSystem>("InputSystem", [](Svc::InputSystem& input) {
          input.inputUIProvider = &ContentAssets::Current().Get<Core::UI::Providers::InputUIProvider>("InputUIProvider", FillInputUIProvider);
        })),
        // What the hero and its level controller fetch once the factory has made the player.
        Direct(assets.Get<AllSkinsData>("AllSkinsData", FillAllSkinsData)),
        // ---- The player's look: the wardrobe keeps it in the saved data (content/PlayerContent.cpp).
        Direct(assets.Get<Svc::Wardrobe_Service>("Wardrobe_Service", FillWardrobeService)),
        Direct(assets.Get<Svc::PlayerProvider>("PlayerProvider", FillPlayerProvider)),
        // ----
        Direct(assets.Get<Core::Stars::LevelUpData>("LevelUpData", FillLevelUpData)),
        // Initialises the stats before the hero loads them (content/Progression.cpp).
        Direct(assets.Get<Core::StatsSystem::AllModifiersData>("AllModifiersData", FillAllModifiersData)),
        Addressable(kGameFactoryAsset),
        // Keeps the ride time rewards grant on the game clock and seats the factory's player, so it
        // comes after both (content/Monowheel.cpp).
        Direct(assets.Get<Core::Monowheel::MonowheelService>("MonowheelService", FillMonowheelService)),
        // Waits for the factory's player, so it comes after the factory.
        Direct(assets.Get<Core::StatsSystem::LevelModifiers::LevelModifiersController>("LevelModifiersController",
                                                                                      FillLevelModifiersController)),
        // Follows the factory's camera target, so it comes after the factory.
        Direct(assets.Get<Svc::CameraController>("CameraController")),
        // Businesses: the catalogues before the service and before any location scene; the
        // businesses service listens for the player the factory makes.
        Direct(assets.Get<Core::Businesses::AllSpendAreaData>("AllSpendAreaData", FillAllSpendAreaData)),
        // Reads the required area's record, so after the catalogue.
        Direct(assets.Get<Svc::RateUsService>("RateUsService")),
        Direct(assets.Get<Core::Businesses::AllBusinessesData>("AllBusinessesData", FillAllBusinessesData)),
        Direct(assets.Get<Core::Businesses::BusinessesService>("BusinessesService", FillBusinessesService)),
        Direct(assets.Get<Core::Businesses::BusinessTaskService>("BusinessTaskService")),
        Direct(assets.Get<Core::Income::LocationResourceHelper>("LocationResourceHelper")),
        // After global data, the balances, the clock, the network status and the store (inserted
        // before it below).
        Direct(assets.Get<Core::Income::BusinessIncomeService>("BusinessIncomeService")),
        // Before any location: tutorial lists report their funnel steps through it.
        Direct(assets.Get<Svc::FTUEAnalyticsHelper>("FTUEAnalyticsHelper")),
        // The one guide line that tutorial steps and the buy hint draw; hidden at every location
        // load, so after the scene loader (content/TutorialScreens.cpp).
        Direct(PathRendererAsset()),
        // Draws that line to the cheapest open area the money pays for (content/BuyHint.cpp).
        Direct(SpendAreaBuyTutorialServiceAsset()),
        // ---- Managers: every location's manager, and the remote switch of the spots, before any
        // location's spot wakes (content/Managers.cpp).
        Direct(assets.Get<Svc::AllManagersData>("AllManagersData", FillAllManagersData)),
        Direct(assets.Get<ManagersRemoteData>("ManagersRemoteData")),
        // ----
        // The community invitation pays into the balances and reads its remote section.
        Direct(assets.Get<Svc::DiscordService>("DiscordService")),
    };
    // The store, its catalogue and the offers (content/Offers.cpp), before business income.
    auto& queue = locator.initializationQueueServices;
    auto at = queue.end() - 2;
    for (const auto& service : OfferServices()) at = queue.insert(at, Direct(*service.get())) + 1;
    // Demand, offline income and the income counter, after the clock, the global data, the scene
    // loader, the store and the balances (content/Income.cpp).
    for (const auto& service : IncomeServices()) queue.push_back(Direct(*service.get()));
    // The season pass and its tasks, after the clock, the global data and the store (content/BattlePass.cpp).
    for (const auto& service : PassServices()) queue.push_back(Direct(*service.get()));
    // The daily pass, after the balances, the global data, the clock and the spend areas (content/DailyPass.cpp).
    queue.push_back(Direct(*DailyPassService().get()));
    // The shop, after the store, the balances, the factory and the global data (content/Shop.cpp).
    queue.push_back(Direct(ShopControllerAsset()));
    // The leaderboard, after the global data, the store, the inventory and the income counter
    // (content/Leaderboard.cpp).
    queue.push_back(Direct(LeaderboardServiceAsset()));
  });
}

void RegisterServiceAssets() {
  // What a bought income multiplier loads (content/Shop.cpp).
  RegisterIncomeMultiplierAssets();
  Engine::Assets::AssetRegistry::RegisterDataAsset<Svc::GameFactory>(kGameFactoryAsset, [](Svc::GameFactory& factory) {
    factory.SetName("GameFactory");
    factory.playerTemplate = Engine::Assets::AssetReferenceT<Engine::Template>(kPlayerTemplate);
    factory.cameraTargetTemplate = Engine::Template::Find(kCameraTargetTemplate);
  });
  Engine::Assets::AssetRegistry::RegisterDataAsset<Core::StatsSystem::Stats::StatsHolders::PlayerStatsHolder>(
      kPlayerStats, [](Core::StatsSystem::Stats::StatsHolders::PlayerStatsHolder& stats) {
        stats.SetName("PlayerStats");
        FillPlayerStats(stats);
        UsePlayerStatsOfTheRun(stats);
      });
}

}  // namespace Content
