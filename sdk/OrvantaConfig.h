#pragma once
// Build-time constants of the game's SDK use: the publisher game id, the advert placement names
// and the source tags of currency changes.
#include <string>

// The publisher game id is a setting of the build (-DORVANTA_GAME_ID="..."); the placeholder
// serves development builds and tests.
#ifndef ORVANTA_GAME_ID
#define ORVANTA_GAME_ID "11111111-2222-3333-4444-555555555555"
#endif

struct OrvantaConfig {
  // The SDK's load-time entry: the engine runs it once as the application loads, before the first
  // scene; it starts the SDK.
  static void init();
  static constexpr const char* kLoadTimeEntryName = "OrvantaConfig.init";

  // Names the configuration's URL path and cache file, and goes to the native plugin at start-up.
  static inline std::string gameId = ORVANTA_GAME_ID;

  static constexpr const char* INT_LOCATION_CHANGED = "int_location_changed";
  static constexpr const char* INT_ASSISTANT_PURCHASED = "int_assistant_purchased";
  static constexpr const char* INT_STUFF_PURCHASED = "int_stuff_purchased";
  static constexpr const char* INT_ROOM_PURCHASED = "int_room_purchased";
  static constexpr const char* INT_MONEY_COLLECTED = "int_money_collected";
  static constexpr const char* INT_ACTION_COMPLETE = "int_action_complete";
  static constexpr const char* INT_ZOO_PART_COMPLETE = "int_zoo_part_complete";
  static constexpr const char* INT_LEVEL_UP = "int_level_up";

  static constexpr const char* REW_BUSINESS_VISUAL_SELECTED = "rew_business_visual_selected";
  static constexpr const char* REW_STUFF_SELECTED = "rew_stuff_selected";
  static constexpr const char* REW_MONEY_BOOST = "rew_money_boost";
  static constexpr const char* REW_SPEED_BOOST = "rew_speed_boost";
  static constexpr const char* REW_INCOME_BOOST = "rew_income_boost";
  static constexpr const char* REW_ASSISTANT_SELECTED = "rew_assistant_selected";
  static constexpr const char* REW_IDLE_INCOME = "rew_idle_income";
  static constexpr const char* REW_VIP_CLIENT = "rew_vip_client";
  static constexpr const char* REW_SKIP_BUSINESS_BUILDING = "rew_skip_business_building";
  static constexpr const char* REW_GET_RV_LEVEL_MODIFIER = "rew_get_rv_level_modifier";
  static constexpr const char* REW_SHOP_FREE_GEMS = "rew_shop_free_gems";
  static constexpr const char* REW_TEMPORARY_MANAGER = "rew_temporary_manager";
  static constexpr const char* REW_OFFLINE_INCOME = "rew_offline_income";
  static constexpr const char* REW_RESTORE_ENERGY_OFFER = "rew_restore_energy_offer";

  static constexpr const char* CURRENCY_INCOME_LOOT = "currency_income_loot";
  static constexpr const char* CURRENCY_INCOME_EDITOR = "currency_income_editor";
  static constexpr const char* CURRENCY_INCOME_IAP = "currency_income_in_app_purchase";
  static constexpr const char* CURRENCY_INCOME_TUTORIAL = "currency_income_tutorial";
  static constexpr const char* CURRENCY_INCOME_INTERSTITIAL = "currency_income_interstitial";
  static constexpr const char* CURRENCY_INCOME_CONSUMABLE_ITEM = "currency_income_consumable_item";
  static constexpr const char* CURRENCY_INCOME_DISCORD = "currency_income_discord";
  static inline const char* CURRENCY_INCOME_OFFLINE_TIME = "currency_income_offline_time";
  static constexpr const char* CURRENCY_INCOME_CROSSPROMO = "currency_income_crosspromo";
  static constexpr const char* CURRENCY_OUTCOME_SPEND_AREA = "currency_outcome_spend_area";
  static constexpr const char* CURRENCY_OUTCOME_SHOP = "currency_outcome_shop";
  static constexpr const char* CURRENCY_OUTCOME_BATTLE_PASS = "currency_outcome_battle_pass";
};
