#pragma once
// Build-time constants of the SDK: the source tags of currency changes.

struct OrvantaConfig {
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
