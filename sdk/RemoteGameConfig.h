/*
 * Carries one fetched configuration from the JSON reader to the features. The reader fills the
 * fields named in the list at the end; a feature such as AppCatalogManager or AppOpenAds then
 * takes its own section and deserializes that text in a second step. The struct checks nothing
 * itself, so limits and fallbacks belong to the feature that reads a field.
 */
#pragma once
// The game's section of the remote configuration ("game_config"): one text per feature, which the
// feature interprets itself (JSON unless noted), and a few switches. No value means the section is
// absent. Read with the SDK's JSON rules (Engine::SdkJson), so "SpendAreaOpenCost" and
// "spendAreaOpenCost" fill the same field.
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"

struct RemoteGameConfig {
  std::optional<std::string> SpendAreaOpenCost;
  std::optional<std::string> IncomeHoldersLimitsData;
  std::optional<std::string> IAPData;
  std::optional<std::string> AdsData;
  std::optional<std::string> ZooBuildingData;
  std::optional<std::string> PiggyBankData;
  std::optional<std::string> BattlePassData;
  std::optional<std::string> RateUsData;
  std::optional<std::string> UserExperienceData;
  std::optional<std::string> CameraData;
  std::optional<std::string> DailyPassData;
  std::optional<std::string> ManagersData;
  std::optional<std::string> LevelUpDataCSV;
  bool IsEnableRVInLevelUpUI = false;
  bool IsLevelUpModifiersEnabled = false;
  std::optional<std::string> OfflineIncomeData;
  std::optional<std::string> DemandData;
  std::optional<std::string> IAPGradesData;
  std::optional<std::string> IAPOffersData;
  std::optional<std::string> NewbieOfferData;
  std::optional<std::string> PickOneOfferData;
  std::optional<std::string> GenericOfferData;
  std::optional<std::string> LineOfferData;
  std::optional<std::string> SnakeOfferData;
  std::optional<std::string> OneTimeOfferData;
  std::optional<std::string> LeaderboardData;
  std::optional<std::string> LocationFillData;
  std::optional<std::string> NoAdsData;
  std::optional<std::string> BusinessesData;
  std::optional<std::string> BusinessesIncomeData;
  std::optional<std::string> AddressablessCatalogPath;
  std::optional<std::string> DemandShopData;
  // The one switch that starts as true: a configuration without this key leaves it on, whereas the
  // other switches need an explicit true.
  bool IsNeedShowSpendAreaTutorial = true;
  std::optional<std::string> AppCatalogData;
  // Starts out holding a value, unlike the other optionals here, so has_value() cannot tell
  // whether the configuration sent this key.
  std::optional<std::string> AppOpenAdsData = std::string();
  std::optional<std::string> CrossPromoData;
  std::optional<std::string> CrossPromoItemsData;
  std::optional<std::string> CrossPromoAdsData;
  std::optional<std::string> CrossPromoAdsItemsData;
  std::optional<std::string> CrossPromoPlacementsData;
  std::optional<std::string> CrossPromoPlacementsItemsData;
  std::optional<std::string> DiscordData;
  bool NotificationEnabled = false;
  std::optional<std::string> NotificationData;
  std::optional<std::vector<std::string>> OfferwallProgressionData;

  // The section's text, or an empty text when it is absent.
  static const std::string& TextOf(const std::optional<std::string>& section) {
    // Static so that the returned reference stays valid after the call. The other branch refers
    // into the argument, so the result must not outlive that optional; passing a temporary would
    // leave it dangling.
    static const std::string kEmpty;
    return section ? *section : kEmpty;
  }

  // Ties the fields to JSON keys of the same name. A new field has to be added here too, or it
  // keeps its default whatever the configuration says, and renaming one changes the key it is read
  // from.
  ENGINE_JSON_FIELDS(RemoteGameConfig, SpendAreaOpenCost, IncomeHoldersLimitsData, IAPData, AdsData, ZooBuildingData,
                     PiggyBankData, BattlePassData, RateUsData, UserExperienceData, CameraData, DailyPassData,
                     ManagersData, LevelUpDataCSV, IsEnableRVInLevelUpUI, IsLevelUpModifiersEnabled, OfflineIncomeData,
                     DemandData, IAPGradesData, IAPOffersData, NewbieOfferData, PickOneOfferData, GenericOfferData,
                     LineOfferData, SnakeOfferData, OneTimeOfferData, LeaderboardData, LocationFillData, NoAdsData,
                     BusinessesData, BusinessesIncomeData, AddressablessCatalogPath, DemandShopData,
                     IsNeedShowSpendAreaTutorial, AppCatalogData, AppOpenAdsData, CrossPromoData, CrossPromoItemsData,
                     CrossPromoAdsData, CrossPromoAdsItemsData, CrossPromoPlacementsData,
                     CrossPromoPlacementsItemsData, DiscordData, NotificationEnabled, NotificationData,
                     OfferwallProgressionData)
};
