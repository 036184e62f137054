/*
 * Holds a complete JSON configuration as one string compiled into the program and hands it to the
 * asset registry as a named text, so a lookup by that name finds it without any download. The name
 * is built from the game id and the running application version, which ties the registered text to
 * the build that carries it. Control runs one way: the registering function asks the accessor for
 * the string, the accessor creates it on first use, and the registry receives it together with the
 * name. Nothing here parses or checks the JSON, so a mistake in it first shows up where the text
 * is read.
 */
#include "content/Content.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Time.h"
#include "sdk/OrvantaConfig.h"
#include "sdk/OrvantaRemoteConfig.h"

namespace Content {

// The whole configuration the application ships with, in the form of the configuration service's
// second answer, without a version: the game's sections (each the feature's own JSON, held as
// text, with the shipped tuning), the SDK's sections with their defaults and the SDK's texts.
const std::string& EmbeddedRemoteConfig() {
  // The raw literal ends only at the closing parenthesis followed by json and a quote, so
  // backslashes inside reach the JSON parser untouched. Most game_config values are therefore
  // parsed twice: \"enabled\":false is string content for the outer parse and a field for the
  // second. Line breaks need the matching depth: \n in the SpendAreaOpenCost table becomes a
  // newline after one parse, while \\n in leaderboardInfo becomes \n after the first and a newline
  // after the second. A single backslash there would put a bare newline inside the inner JSON
  // string, which is invalid JSON.
  static const std::string config = R"json({
  "game_config": {
    "AddressablessCatalogPath": "",
    "CrossPromoAdsData": "{\"enabled\":false,\"bannerRefreshRate\":30,\"bannerFetchInterval\":30,\"fullcreenFetchInterval\":30,\"playableEnabled\":true,\"playableInterval\":3,\"bannerEnabled\":true,\"interstitialEnabled\":true,\"rewardedEnabled\":true,\"testMode\":false}",
    "CrossPromoPlacementsData": "{\"enabled\":false,\"refreshRate\":30,\"fetchInterval\":30,\"allowWithNoAds\":false}",
    "AppOpenAdsData": "{\"enabled\":false,\"adUnitId\":\"\",\"onPauseEnabled\":false,\"onPauseDelay\":0,\"afterInterstitial\":false}",
    "BusinessesData": "{\"businessesRemote\":[{\"businessUniqueID\":\"CT_building_H1\",\"isEnableBusiness\":true,\"cityPlacementKey\":1,\"requiredStars\":0},{\"businessUniqueID\":\"CT_building_C1\",\"isEnableBusiness\":true,\"cityPlacementKey\":2,\"requiredStars\":9},{\"businessUniqueID\":\"CT_building_GS\",\"isEnableBusiness\":true,\"cityPlacementKey\":3,\"requiredStars\":48},{\"businessUniqueID\":\"CT_Helicopter\",\"isEnableBusiness\":true,\"cityPlacementKey\":4,\"requiredStars\":98},{\"businessUniqueID\":\"CT_building_CS\",\"isEnableBusiness\":true,\"cityPlacementKey\":5,\"requiredStars\":99},{\"businessUniqueID\":\"CT_building_BS\",\"isEnableBusiness\":true,\"cityPlacementKey\":6,\"requiredStars\":152},{\"businessUniqueID\":\"CT_building_PO\",\"isEnableBusiness\":true,\"cityPlacementKey\":7,\"requiredStars\":203},{\"businessUniqueID\":\"CT_building_RS\",\"isEnableBusiness\":true,\"cityPlacementKey\":8,\"requiredStars\":286},{\"businessUniqueID\":\"CT_building_CF\",\"isEnableBusiness\":true,\"cityPlacementKey\":9,\"requiredStars\":373},{\"businessUniqueID\":\"CT_building_Z1_Part_1\",\"isEnableBusiness\":true,\"cityPlacementKey\":1000,\"requiredStars\":16},{\"businessUniqueID\":\"CT_building_Z1_Part_2\",\"isEnableBusiness\":true,\"cityPlacementKey\":1001,\"requiredStars\":25},{\"businessUniqueID\":\"CT_building_HS\",\"isEnableBusiness\":true,\"cityPlacementKey\":10,\"requiredStars\":240},{\"businessUniqueID\":\"CT_building_CN\",\"isEnableBusiness\":true,\"cityPlacementKey\":11,\"requiredStars\":328},{\"businessUniqueID\":\"CT_building_JS\",\"isEnableBusiness\":true,\"cityPlacementKey\":12,\"requiredStars\":430}]}",
    "ZooBuildingData": "{\"buildingPartsData\":[{\"uniqueID\":\"Z1_Zoo_Part_1_1\",\"skipTimerCost\":20,\"skipTimeInMinutes\":30,\"buildingTimeMinutes\":60,\"useRvForSkip\":false},{\"uniqueID\":\"Z1_Zoo_Part_1_2\",\"skipTimerCost\":15,\"skipTimeInMinutes\":30,\"buildingTimeMinutes\":30,\"useRvForSkip\":false},{\"uniqueID\":\"Z1_Zoo_Part_2_1\",\"skipTimerCost\":30,\"skipTimeInMinutes\":30,\"buildingTimeMinutes\":120,\"useRvForSkip\":false},{\"uniqueID\":\"Z1_Zoo_Part_2_2\",\"skipTimerCost\":40,\"skipTimeInMinutes\":30,\"buildingTimeMinutes\":180,\"useRvForSkip\":false}]}",
    "SpendAreaOpenCost": "location,id,cost,percent,gemMin,gemMax\nH1_HotDog_Truck,H1_SA_Truck,50,0.5,3,10\nH1_HotDog_Truck,H1_SA_Table_2,180,0.6,5,15\nH1_HotDog_Truck,H1_SA_Table_3,220,0.6,5,15\nH1_HotDog_Truck,H1_SA_Terrace,300,0.7,8,20\nH1_HotDog_Truck,H1_SA_Table_1_Upgrade,200,0.6,5,15\nH1_HotDog_Truck,H1_SA_Table_2_Upgrade,260,0.6,6,18\nH1_HotDog_Truck,H1_SA_Assistant,350,0.7,8,20\nC1_Coffee_House,C1_SA_Hall,150,0.5,4,12\nC1_Coffee_House,C1_SA_Table_2,200,0.6,5,15\nC1_Coffee_House,C1_SA_Table_1_Upgrade,240,0.6,6,16\nC1_Coffee_House,C1_SA_Table_3,280,0.6,6,18\nPO_Post_Office,PO_SA_Hall,120,0.5,4,12\nPO_Post_Office,PO_SA_Packing,160,0.6,5,15\nPO_Post_Office,PO_SA_Dispatch,180,0.6,5,15\nPO_Post_Office,PO_SA_Fragile,400,0.7,8,20\nHS_Hospital,HS_SA_Emergency,300,0.5,5,15\nHS_Hospital,HS_SA_Ward,450,0.6,6,18\nHS_Hospital,HS_SA_Lab,700,0.6,8,20\nHS_Hospital,HS_SA_XRay,900,0.7,9,24\nBS_Beauty_Salon,BS_SA_Hall,150,0.5,4,12\nBS_Beauty_Salon,BS_SA_Sauna,250,0.6,6,16\nBS_Beauty_Salon,BS_SA_Massage_2,300,0.6,6,16\nBS_Beauty_Salon,BS_SA_Solarium_2,350,0.7,8,20\nBS_Beauty_Salon,BS_SA_Blender,400,0.7,8,20\nCN_Cinema,CN_SA_Hall,60,0.5,3,10\nCN_Cinema,CN_SA_Soda,150,0.6,5,15\nCN_Cinema,CN_SA_Row_2,220,0.6,6,18\nCN_Cinema,CN_SA_Row_1_Upgrade,300,0.7,8,20\nGS_Gas_Station,GS_SA_Station,100,0.5,4,12\nGS_Gas_Station,GS_SA_Shop,240,0.6,6,16\nGS_Gas_Station,GS_SA_Pump_1_Upgrade,320,0.7,8,20\nJS_JewerlyStore,JS_SA_Workshop,80,0.5,3,10\nJS_JewerlyStore,JS_SA_Counter_2,200,0.6,5,15\nJS_JewerlyStore,JS_SA_Foundry_2,300,0.7,8,20\nRS_Restaurant,RS_SA_Hall,80,0.5,3,10\nRS_Restaurant,RS_SA_Grill,160,0.6,5,15\nRS_Restaurant,RS_SA_Oven,240,0.6,6,18\nRS_Restaurant,RS_SA_Fortepiano_Upgrade,320,0.7,8,20\nCF_Clothing_Factory,CF_SA_Workshop,60,0.5,3,10\nCF_Clothing_Factory,CF_SA_DyeShop,200,0.6,6,18\nCF_Clothing_Factory,CF_SA_Loom_Upgrade,300,0.7,8,20\nZ1_Zoo_Part_1,Z1P1_SA_Turtles,80,0.5,3,10\nZ1_Zoo_Part_1,Z1P1_SA_Caramel,200,0.6,5,15\nZ1_Zoo_Part_1,Z1P1_SA_Terrarium_1_Upgrade,300,0.7,8,20\nZ1_Zoo_Part_2,Z1P2_SA_Penguins,150,0.5,4,12\nZ1_Zoo_Part_2,Z1P2_SA_Donuts,300,0.6,6,16\nZ1_Zoo_Part_2,Z1P2_SA_Candy,400,0.7,8,20\nCS_Car_Service,CS_SA_Lift,100,0.5,4,12\nCS_Car_Service,CS_SA_Repair,240,0.6,6,16\nCS_Car_Service,CS_SA_Bay_1_Upgrade,320,0.7,8,20\nCS_Car_Service,CS_SA_Battery,360,0.6,6,18\nCS_Car_Service,CS_SA_Engine,420,0.7,8,20\nCS_Car_Service,CS_SA_Tires,360,0.6,6,18\nCS_Car_Service,CS_SA_Tuning,480,0.7,8,22\nCS_Car_Service,CS_SA_Spoiler,1200,0.8,10,30\nCS_Car_Service,CS_SA_Paint,360,0.6,6,18\nCS_Car_Service,CS_SA_Assistant,400,0.7,8,20\nC1_Coffee_House,C1_SA_room_6,320,0.7,8,20",
    "IncomeHoldersLimitsData": "location,limit\nH1_HotDog_Truck,1000\nC1_Coffee_House,1500\nPO_Post_Office,3000\nHS_Hospital,3000\nBS_Beauty_Salon,2000\nCN_Cinema,1500\nGS_Gas_Station,2000\nJS_JewerlyStore,2500\nRS_Restaurant,2500\nCF_Clothing_Factory,3000\nZ1_Zoo_Part_1,2000\nZ1_Zoo_Part_2,2000\nCS_Car_Service,2500",
    "BusinessesIncomeData": "{\"isEnabled\":true}",
    "ManagersData": "{\"managersData\":[{\"managerID\":\"H1_ManagerSpawner\",\"isEnable\":true}]}",
    "OfflineIncomeData": "{\"isEnabled\":true,\"maxPaidHoursOffline\":8,\"currencyVariantCost\":40,\"spendAreaCostMultiplier\":2,\"minMoneyPercentToShow\":0.1}",
    "DemandData": "{\"isEnable\":false,\"maxEnergy\":100,\"startEnergy\":1000,\"energyRecoveryPackValue\":100,\"energyRecoveryPackTime_seconds\":180,\"locationDemainData\":[{\"locationKey\":5,\"locationName_NotNecessarily\":\"H1_HotDog_Truck\",\"needEnergyToSpawn\":10,\"minMaxTimeToSpawn_OnHasEnergy\":{\"x\":3,\"y\":5},\"minMaxTimeToSpawn_OnNotHasEnergy\":{\"x\":30,\"y\":60}},{\"locationKey\":25,\"locationName_NotNecessarily\":\"CS_Car_Service\",\"needEnergyToSpawn\":10,\"minMaxTimeToSpawn_OnHasEnergy\":{\"x\":3,\"y\":5},\"minMaxTimeToSpawn_OnNotHasEnergy\":{\"x\":30,\"y\":60}}]}",
    "IsLevelUpModifiersEnabled": true,
    "LevelUpDataCSV": "",
    "UserExperienceData": "{\"isHotDogTruckStepsTutorialEnabled\":true,\"isHotDogTruckExitLockerEnabled\":true,\"isNotEnoughMoneyWarningEnabled\":true,\"isPreviewTutorialEnabled\":false,\"defaultSelectedVisualStyle\":1,\"isCompletedBusinessUIEnabled\":true,\"isCompletedBusinessRewardsHasDemand\":false,\"moneyOffersUpdateIntervalInSeconds\":420}",
    "CameraData": "{\"cameraMoveSpeed\":16,\"cameraBlendTime\":0.6,\"addSpeedByDistance\":5,\"orthoSizeChangeSpeed\":0.7}",
    "IAPData": "{\"reviewModeEnabled\":false,\"isShopEnabled\":true,\"isPurchaseAreaByGemsEnabled\":true,\"starsCountForEnableShop\":9,\"refreshMoneyOffersIntervalInMinutes\":10,\"updateFreeGemsIntervalInMinutes\":1440,\"refreshMoneyOffersCost\":30,\"moneyPacksValueMultipliers\":[2,10,40]}",
    "DemandShopData": "{\"demandItems\":[{\"name\":\"Small\",\"energyValue\":60,\"gemsCost\":10},{\"name\":\"Medium\",\"energyValue\":200,\"gemsCost\":30},{\"name\":\"Large\",\"energyValue\":500,\"gemsCost\":60}]}",
    "IAPGradesData": "{\"startGrade\":1,\"purchasesToUpgrade\":1,\"purchasesToDowngrade\":5,\"blockDowngradeTimeInMinutes\":720,\"gradesChangeWeights\":[{\"changeValue\":\"stay\",\"changeWeight\":90,\"changeType\":10},{\"changeValue\":\"next\",\"changeWeight\":10,\"changeType\":10}]}",
    "IAPOffersData": "{\"isEnabled\":true,\"maxActiveOffers\":6,\"maxSameTypeOffers\":1,\"maxOffersOnStart\":1,\"minTimeBetweenOffersInMinutes\":3}",
    "NewbieOfferData": "{\"isEnabled\":true,\"lifeTimeInMinutes\":1440,\"maxAutoShowCount\":3,\"autoShowCooldownInSeconds\":300,\"hasDemand\":false,\"activatorData\":{\"$type\":\"Core.IAP.IAPOfferSpendAreaActivator+ActivatorData\",\"isActivationEnabled\":true,\"showAfterAreaIndex\":1,\"delayInSeconds\":30}}",
    "SnakeOfferData": "{\"isEnabled\":true,\"lifeTimeInMinutes\":1440,\"repeatIntervalInMinutesAfterExpired\":2160,\"maxAutoShowCount\":3,\"autoShowCooldownInSeconds\":300,\"hasDemand\":false,\"activatorData\":{\"$type\":\"Core.IAP.IAPOfferSpendAreaActivator+ActivatorData\",\"isActivationEnabled\":true,\"showAfterAreaIndex\":2,\"delayInSeconds\":30}}",
    "LineOfferData": "{\"isEnabled\":true,\"lifeTimeInMinutes\":1440,\"repeatIntervalInMinutesAfterExpired\":2160,\"maxAutoShowCount\":3,\"autoShowCooldownInSeconds\":300,\"hasDemand\":false,\"activatorData\":{\"$type\":\"Core.IAP.IAPOfferSpendAreaActivator+ActivatorData\",\"isActivationEnabled\":true,\"showAfterAreaIndex\":3,\"delayInSeconds\":30}}",
    "PickOneOfferData": "{\"isEnabled\":true,\"lifeTimeInMinutes\":1440,\"repeatIntervalInMinutesAfterExpired\":2160,\"repeatIntervalInMinutesAfterPurchased\":2160,\"maxAutoShowCount\":3,\"autoShowCooldownInSeconds\":300,\"hasDemand\":false,\"activatorData\":{\"$type\":\"Core.IAP.IAPOfferSpendAreaActivator+ActivatorData\",\"isActivationEnabled\":true,\"showAfterAreaIndex\":3,\"delayInSeconds\":30}}",
    "OneTimeOfferData": "{\"isEnabled\":true,\"repeatIntervalInMinutesAfterExpired\":2160,\"repeatIntervalInMinutesAfterPurchased\":2160,\"maxAutoShowCount\":3,\"autoShowCooldownInSeconds\":300,\"hasDemand\":false,\"activatorData\":{\"$type\":\"Core.IAP.IAPOfferSpendAreaActivator+ActivatorData\",\"isActivationEnabled\":true,\"showAfterAreaIndex\":4,\"delayInSeconds\":30}}",
    "GenericOfferData": "{\"isEnabled\":true,\"lifeTimeInMinutes\":1440,\"repeatIntervalInMinutesAfterExpired\":2160,\"repeatIntervalInMinutesAfterPurchased\":2160,\"maxAutoShowCount\":3,\"autoShowCooldownInSeconds\":300,\"hasDemand\":false,\"activatorData\":{\"$type\":\"Core.IAP.IAPOfferSpendAreaActivator+ActivatorData\",\"isActivationEnabled\":true,\"showAfterAreaIndex\":5,\"delayInSeconds\":30}}",
    "AdsData": "{\"isInterstitialTimerEnabled\":true,\"useStaticInterstitialReward\":true,\"staticInterstitialRewardValue\":100,\"interstitialRewardAreaMultiplier\":0.1,\"isRvIncomeBoostHasPopup\":false,\"isRvMoneyBoostValueDependFromAreaCost\":false,\"isRvIdleIncomeValueDependFromAreaCost\":false,\"isVIPIncomeValueDependFromAreaCost\":false,\"maxAvailableRvPlacements\":3}",
    "DailyPassData": "{\"isEnable\":true,\"firstShowAfterArea\":\"H1_SA_Table_2\"}",
    "DiscordData": "{\"discordURL\":\"https://discord.gg/kestrow-idle-tycoon\",\"isDiscordPopUpEnabled\":true,\"gemReward\":5}",
    "PiggyBankData": "{\"isEnabled\":true,\"firstShowAfterArea\":\"H1_SA_Table_3\",\"timeToShowOnTargetAreaPurchased_seconds\":80,\"timeToShowAfterFirstArea_seconds\":80,\"timeToBuyAfterCollected_seconds\":1800,\"timeShowAfterEnd_seconds\":1800,\"gemReward\":100,\"moneyTargetCoef\":30}",
    "NoAdsData": "{\"isEnabled\":true,\"activateWithPopup\":true,\"popupShowDelayInSeconds\":1,\"isActivatedByAreaIndex\":false,\"activateAfterAreaIndex\":4}",
    "LeaderboardData": "{\"leaderboardData\":[{\"leaderboardUniqueID\":\"consumable_items_leaderboard\",\"isEnable\":true,\"leaderboardName\":\"Leaderboard\",\"leaderboardInfo\":\"Collect money, Rank in the Top 10\\nand get Rewards\",\"charactersCount\":100,\"localLeaderboardData\":{\"$type\":\"Features.Leaderboard.Foundation.Core.AfterAreaStartLocalLeaderboardData\",\"workTime_seconds\":86400,\"delayBetweenLeaderboards\":86400,\"firstShowAfterArea\":\"H1_SA_Table_2\",\"timeToShowAfterFirstArea_seconds\":80,\"timeToShowOnTargetAreaPurchased_seconds\":10}}]}",
    "RateUsData": "{\"isEnabled\":true,\"firstShowAfterArea\":\"H1_SA_Assistant\",\"showDelayInSeconds\":10}",
    "NotificationEnabled": true,
    "NotificationData": "day;time;interval;en_title;en_body;ua_title;ua_body;de_title;de_body\nsaturday;11:00;7:0:0;Your truck misses you;The hot dogs are getting cold!;Твій фургон сумує;Хот-доги холонуть!;Dein Imbisswagen vermisst dich;Die Hotdogs werden kalt!\n;19:30;1:0:0;Income is waiting;Come back and collect your money;Дохід чекає;Повертайся та забери гроші;Einnahmen warten;Komm zurück und sammle dein Geld\n",
    "OfferwallProgressionData": ["3:ofw3lv", "5:ofw5lv", "10:ofw10lv"]
  },
  "game_settings": {
    "facebook_id": "", "facebook_name": "", "facebook_client_token": "", "ga_key": "", "ga_secret": "",
    "admob_id": "", "adjust_id": "orv0sim0adj0", "adjust_level_end_token": "", "adjust_level_end": -1,
    "adjust_level_end_tokens": ["2:lvl2en", "5:lvl5en"], "firebase_level_end": -1,
    "adjust_iap_tokens": ["Newbie_Offer:newb01", "Fistful_of_Gems:gems01", "Pouch_of_Gems:gems02",
                          "Bag_of_Gems:gems03", "Business_Pass_Elite:pass01"],
    "notification_level_show": 0, "live_version": "",
    "nimbrel_schema": "", "nimbrel_host": "", "nimbrel_port": "", "nimbrel_key": ""
  },
  "internals": {
    "gdpr_enabled": false, "offline_time_enabled": true, "banner_enabled": true, "interstitial_enabled": true,
    "rewarded_enabled": true, "notification_enabled": true, "firebase_ads_events_enabled": true,
    "use_banner_version_settings": false, "s2s_adjust_iap_events": true, "appharbr_enabled": false,
    "events_disable_all": false, "events_disable_custom": false, "use_appharbr_version_settings": false
  },
  "ad_config": {
    "after_start": 30, "between_interstitial": 35, "after_rewarded": 45, "after_first_start": 0,
    "test_ads": false, "disabel_interstitial": false, "disabel_banner": false
  },
  "ad_internals": {
    "amazon_app_id": "", "amazon_banner_id": "", "amazon_banner_tablet_id": "", "amazon_interstital_id": "",
    "amazon_rewarded_id": "", "appharbr_inter_ad_time_limit": 30, "banner_id": "orv_banner_unit",
    "interstitial_id": "orv_interstitial_unit", "rewarded_id": "orv_rewarded_unit", "appharbr_enabled": false, "appharbr_interstitial_watch": false,
    "appharbr_rewarded_watch": false, "appharbr_banner_watch": false, "banner_enabled": true
  },
  "ads_placements": [
    {"placement": "int_action_complete", "status": "on", "type": "interstitial"},
    {"placement": "int_assistant_purchased", "status": "on", "type": "interstitial"},
    {"placement": "int_level_up", "status": "on", "type": "interstitial"},
    {"placement": "int_location_changed", "status": "on", "type": "interstitial"},
    {"placement": "int_money_collected", "status": "on", "type": "interstitial"},
    {"placement": "int_room_purchased", "status": "on", "type": "interstitial"},
    {"placement": "int_stuff_purchased", "status": "on", "type": "interstitial"},
    {"placement": "int_zoo_part_complete", "status": "on", "type": "interstitial"},
    {"placement": "rew_assistant_selected", "status": "on", "type": "rewarded"},
    {"placement": "rew_business_visual_selected", "status": "on", "type": "rewarded"},
    {"placement": "rew_get_rv_level_modifier", "status": "on", "type": "rewarded"},
    {"placement": "rew_idle_income", "status": "on", "type": "rewarded"},
    {"placement": "rew_income_boost", "status": "on", "type": "rewarded"},
    {"placement": "rew_money_boost", "status": "on", "type": "rewarded"},
    {"placement": "rew_offline_income", "status": "on", "type": "rewarded"},
    {"placement": "rew_restore_energy_offer", "status": "on", "type": "rewarded"},
    {"placement": "rew_shop_free_gems", "status": "on", "type": "rewarded"},
    {"placement": "rew_skip_business_building", "status": "on", "type": "rewarded"},
    {"placement": "rew_speed_boost", "status": "on", "type": "rewarded"},
    {"placement": "rew_stuff_selected", "status": "on", "type": "rewarded"},
    {"placement": "rew_temporary_manager", "status": "on", "type": "rewarded"},
    {"placement": "rew_vip_client", "status": "on", "type": "rewarded"}
  ],
  "localization": [
    {"code": "consent_title", "ar": "خصوصيتك", "de": "Deine Privatsphäre", "en": "Your privacy", "fr": "Votre vie privée",
     "hi": "आपकी गोपनीयता", "it": "La tua privacy", "jp": "プライバシー", "ko": "개인 정보", "pt": "Sua privacidade",
     "ru": "Ваша конфиденциальность", "sp": "Tu privacidad", "tr": "Gizliliğiniz", "zh": "您的隐私"},
    {"code": "consent_accept", "ar": "موافق", "de": "Zustimmen", "en": "Accept", "fr": "Accepter", "hi": "स्वीकार करें",
     "it": "Accetta", "jp": "同意する", "ko": "동의", "pt": "Aceitar", "ru": "Принять", "sp": "Aceptar",
     "tr": "Kabul et", "zh": "接受"},
    {"code": "no_ads_reward", "de": "{1} Edelsteine erhalten", "en": "Get {1} gems", "fr": "Obtenez {1} gemmes",
     "ru": "Получите {1} кристаллов", "sp": "Consigue {1} gemas"}
  ],
  "debug": false,
  "mediation_debugger": false,
  "gdpr": "false"
})json";
  // A reference to the function's static string goes out, so the large text is built once, on the
  // first call, and later calls cost no copy. It stays valid until the statics are destroyed at
  // program exit. Sections lean on each other by plain ids: firstShowAfterArea in PiggyBankData
  // names H1_SA_Table_3, a row of SpendAreaOpenCost, so renaming an area means changing both. The
  // RS_Restaurant rows also repeat the numbers of kAreas in Restaurant.cpp, such as cost 80, share
  // 0.5 and gems 3 to 10 for the first area; editing one side alone leaves the two tables
  // disagreeing.
  return config;
}

// Call this before anything looks the configuration text up in the registry, since the entry does
// not exist until then. The version is read during the call, so it has to be settled by that time:
// a version that changed afterwards would give a different name, and a lookup under the new name
// would not match this entry.
void RegisterRemoteConfigFallback() {
  // The name comes from the same ConfigName helper that belongs to the remote configuration class,
  // not from a literal here, so the naming scheme stays in one place. A reader has to pass the
  // same game id and version to arrive at this entry. The text argument is the accessor's static
  // string, so it outlives the call however long the registry needs it while the program runs.
  Engine::Assets::AssetRegistry::RegisterText(
      OrvantaSpace::OrvantaRemoteConfig::ConfigName(OrvantaConfig::gameId, Engine::Application::version()),
      EmbeddedRemoteConfig());
}

}  // namespace Content
