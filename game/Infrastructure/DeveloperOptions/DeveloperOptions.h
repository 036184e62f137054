#pragma once
// The game's page of the developer console: values a tester edits and actions that apply them to
// the running game (money, player level, time scale, locations, businesses, advert switches, the
// battle pass, the language, automatic selections), and two read-only texts of the stats and the
// owned items. One instance, made after the first scene has loaded and registered with the
// console in every build; the console opens only once its trigger is on.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/console/OptionContainer.h"
#include "engine/core/Event.h"
#include "game/Core/Businesses/LocationKey.h"
#include "game/Infrastructure/Currency/CurrencyType.h"
#include "sdk/OrvantaLanguages.h"

namespace Infrastructure::DeveloperOptions {

class DeveloperOptions {
 public:
  static constexpr const char* kLoadTimeEntryName = "Infrastructure.DeveloperOptions.DeveloperOptions.Install";
  static constexpr const char* kIncomeSource = "currency_income_editor";

  // The arguments of the standard property-changed notification.
  struct PropertyChangedEventArgs {
    std::string PropertyName;
  };

  static inline DeveloperOptions* Current = nullptr;

  bool IsAutoSelectStyle = false;
  bool IsAutoAssistantSelect = false;
  OrvantaSpace::OrvantaLanguages OrvantaLanguages = OrvantaSpace::OrvantaLanguages::Afrikaans;
  Currencies::CurrencyType CurrencyType = Currencies::CurrencyType::BlueMoney;
  double CurrencyCount = 0.0;
  int32_t PlayerLevelNumber = 0;
  int32_t TimeScale = 1;
  LocationKey LocationToLoad = LocationKey::H1_HotDog_Truck;
  LocationKey PurchaseBusinessKey = LocationKey::H1_HotDog_Truck;
  LocationKey CompleteBusinessKey = LocationKey::H1_HotDog_Truck;
  bool IsEnableInterstitial = true;
  bool IsEnableRewarded = true;
  int32_t BattlePassProgress = 0;
  int32_t BattlePassReduceTimeValue = 0;

  // The object's own event and the standard interface's, raised in that order.
  Engine::Event<DeveloperOptions*, const std::string&> OnPropertyChangedEvent;
  Engine::Event<DeveloperOptions*, const PropertyChangedEventArgs&> PropertyChanged;

  DeveloperOptions();
  ~DeveloperOptions();
  DeveloperOptions(const DeveloperOptions&) = delete;
  DeveloperOptions& operator=(const DeveloperOptions&) = delete;

  // The load-time entry: makes the instance with the defaults and registers it with the console.
  static void Install();

  std::string StatsValues() const;
  std::string ItemsValue() const;

  void ApplyIsAutoSelectStyle();
  void ApplyIsAutoAssistantSelect();
  void ApplyOrvantaLanguagesChange();
  void SaveCurrentLanguage();
  void ClearSavedLanguage();
  void ApplyCurrencyValue();
  void AddCurrencyValue();
  void ZeroCurrencyValue();
  void MaxCurrencyValue();
  void ApplyPlayerLevel();
  void ApplyTimeScaleValue();
  void LoadLocation();
  void ApplyBusinessPurchase();
  void ApplyBusinessComplete();
  void ApplyEnableInterstitial();
  void ApplyEnableRewarded();
  void AddBattlePassProgress();
  void BattlePassReduceTime();
  void Update() { OnPropertyChanged("StatsValues"); }
  void UpdateItems() { OnPropertyChanged("ItemsValue"); }

  void OnPropertyChanged(const std::string& propertyName);

  // The count as a whole unsigned amount: the fraction dropped, counts at or above 2^64 give the
  // largest amount; false (nothing to do) for a negative count or one that is not a number.
  static bool ToAmount(double count, uint64_t& amount);

  Engine::Console::OptionContainer& container() { return *container_; }
  const std::shared_ptr<Engine::Console::OptionContainer>& sharedContainer() const { return container_; }

 private:
  void BuildPage();
  // The shared first steps of the money actions; false when the action does nothing.
  bool PrepareMoney(uint64_t& amount);

  std::shared_ptr<Engine::Console::OptionContainer> container_;
};

}  // namespace Infrastructure::DeveloperOptions
