#include "game/Infrastructure/DeveloperOptions/DeveloperOptions.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "engine/console/DebugConsole.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Core/BattlePass/BattlePass_Service.h"
#include "game/Core/Businesses/BusinessesService.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/ConsumableItems/ConsumableItemsDataStore.h"
#include "game/Core/Stars/PlayerLevelController.h"
#include "game/Core/StatsSystem/AllModifiersData.h"
#include "game/Helpers/Timer/SavableTimer.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Localization/Core/LocalizationService.h"

namespace Infrastructure::DeveloperOptions {

using Engine::Console::OptionInfo;
using Services::Service;
namespace Cur = Currencies;

namespace {

std::unique_ptr<DeveloperOptions>& Owned() {
  static std::unique_ptr<DeveloperOptions> instance;
  return instance;
}

std::vector<std::pair<std::string, LocationKey>> LocationChoices() {
  std::vector<std::pair<std::string, LocationKey>> choices;
  for (int v = 0; v <= static_cast<int>(LocationKey::Helicopter); ++v) {
    const auto key = static_cast<LocationKey>(v);
    const std::string name = ToString(key);
    if (name != std::to_string(v)) choices.emplace_back(name, key);
  }
  return choices;
}

std::vector<std::pair<std::string, OrvantaSpace::OrvantaLanguages>> LanguageChoices() {
  std::vector<std::pair<std::string, OrvantaSpace::OrvantaLanguages>> choices;
  for (int v = 0; v <= static_cast<int>(OrvantaSpace::OrvantaLanguages::Hindi); ++v) {
    const auto language = static_cast<OrvantaSpace::OrvantaLanguages>(v);
    choices.emplace_back(std::string(OrvantaSpace::ToString(language)), language);
  }
  return choices;
}

Core::Localization::LocalizationService* Localization() {
  auto* service = Service::Find<Core::Localization::LocalizationService>();
  if (!service) Engine::Log::Warning("Developer options: there is no localization service.");
  return service;
}

Core::Stars::PlayerLevelController* LevelController() {
  auto* factory = Service::Find<Services::GameFactory>();
  auto player = factory ? factory->Player() : Engine::Ptr<Core::Characters::Player::Hero>();
  return player ? player->LevelController() : nullptr;
}

}  // namespace

DeveloperOptions::DeveloperOptions() : container_(std::make_shared<Engine::Console::OptionContainer>("Game")) {
  BuildPage();
}

DeveloperOptions::~DeveloperOptions() {
  if (Current == this) Current = nullptr;
}

void DeveloperOptions::Install() {
  auto& owned = Owned();
  auto& console = Engine::Console::DebugConsole::Current();
  // A second launch in the same world replaces the page instead of listing it twice.
  if (owned) console.RemoveOptionContainer(*owned->container_);
  owned = std::make_unique<DeveloperOptions>();
  Current = owned.get();
  console.AddOptionContainer(owned->container_);
}

void DeveloperOptions::BuildPage() {
  auto& page = *container_;
  page.AddToggle("IsAutoSelectStyle", {"Helpers", 0, {}}, IsAutoSelectStyle);
  page.AddAction("ApplyIsAutoSelectStyle", {"Helpers", 1, "Apply"}, [this] { ApplyIsAutoSelectStyle(); });
  page.AddToggle("IsAutoAssistantSelect", {"Helpers", 0, {}}, IsAutoAssistantSelect);
  page.AddAction("ApplyIsAutoAssistantSelect", {"Helpers", 1, "Apply"}, [this] { ApplyIsAutoAssistantSelect(); });

  page.AddChoice<OrvantaSpace::OrvantaLanguages>("OrvantaLanguages", {"Languages", 0, {}}, OrvantaLanguages, LanguageChoices());
  page.AddAction("ApplyOrvantaLanguagesChange", {"Languages", 1, "Set Language"}, [this] { ApplyOrvantaLanguagesChange(); });
  page.AddAction("SaveCurrentLanguage", {"Languages", 1, "Save current language"}, [this] { SaveCurrentLanguage(); });
  page.AddAction("ClearSavedLanguage", {"Languages", 1, "Clear saved language"}, [this] { ClearSavedLanguage(); });

  page.AddChoice<Cur::CurrencyType>("CurrencyType", {"Money", 1, "Money Type:"}, CurrencyType,
                                    {{"None", Cur::CurrencyType::None},
                                     {"BlueMoney", Cur::CurrencyType::BlueMoney},
                                     {"Gem", Cur::CurrencyType::Gem},
                                     {"Bill", Cur::CurrencyType::Bill},
                                     {"AdTicket", Cur::CurrencyType::AdTicket},
                                     {"Energy", Cur::CurrencyType::Energy}});
  page.AddNumber<double>("CurrencyCount", {"Money", 2, "Count:"}, CurrencyCount, 1000.0);
  page.AddAction("ApplyCurrencyValue", {"Money", 3, "Apply"}, [this] { ApplyCurrencyValue(); });
  page.AddAction("AddCurrencyValue", {"Money", 4, "Add"}, [this] { AddCurrencyValue(); });
  page.AddAction("ZeroCurrencyValue", {"Money", 5, "Zero"}, [this] { ZeroCurrencyValue(); });
  page.AddAction("MaxCurrencyValue", {"Money", 6, "Max"}, [this] { MaxCurrencyValue(); });

  page.AddNumber<int32_t>("PlayerLevelNumber", {"Player Level", 1, "Level Number"}, PlayerLevelNumber);
  page.AddAction("ApplyPlayerLevel", {"Player Level", 2, "Apply"}, [this] { ApplyPlayerLevel(); });

  page.AddNumber<int32_t>("TimeScale", {"Time Scale", 1, "TimeScale:"}, TimeScale, 1.0, 0.0, 5.0);
  page.AddAction("ApplyTimeScaleValue", {"Time Scale", 2, "Apply"}, [this] { ApplyTimeScaleValue(); });

  const auto locations = LocationChoices();
  page.AddChoice<LocationKey>("LocationToLoad", {"Location Loading", 1, "Load Location"}, LocationToLoad, locations);
  page.AddAction("LoadLocation", {"Location Loading", 2, "Apply"}, [this] { LoadLocation(); });

  page.AddChoice<LocationKey>("PurchaseBusinessKey", {"Businesses", 1, "Purchase Business"}, PurchaseBusinessKey, locations);
  page.AddAction("ApplyBusinessPurchase", {"Businesses", 2, "Apply"}, [this] { ApplyBusinessPurchase(); });
  page.AddChoice<LocationKey>("CompleteBusinessKey", {"Businesses", 3, "Complete Business"}, CompleteBusinessKey, locations);
  page.AddAction("ApplyBusinessComplete", {"Businesses", 4, "Apply"}, [this] { ApplyBusinessComplete(); });

  page.AddToggle("IsEnableInterstitial", {"ADS", 1, "EnableInterstitial"}, IsEnableInterstitial);
  page.AddAction("ApplyEnableInterstitial", {"ADS", 2, "Apply"}, [this] { ApplyEnableInterstitial(); });
  page.AddToggle("IsEnableRewarded", {"ADS", 3, "EnableRewarded"}, IsEnableRewarded);
  page.AddAction("ApplyEnableRewarded", {"ADS", 4, "Apply"}, [this] { ApplyEnableRewarded(); });

  page.AddNumber<int32_t>("BattlePassProgress", {"Battle Pass", 1, "Add Progress"}, BattlePassProgress);
  page.AddAction("AddBattlePassProgress", {"Battle Pass", 2, "Apply"}, [this] { AddBattlePassProgress(); });
  page.AddNumber<int32_t>("BattlePassReduceTimeValue", {"Battle Pass", 3, "Reduce Timer Value (minutes)"},
                          BattlePassReduceTimeValue);
  page.AddAction("BattlePassReduceTime", {"Battle Pass", 4, "Apply"}, [this] { BattlePassReduceTime(); });

  page.AddAction("Update", {"Stats", 1, {}}, [this] { Update(); });
  page.AddText("StatsValues", {"Stats", 2, ""}, [this] { return StatsValues(); });
  page.AddAction("UpdateItems", {"Items", 1, {}}, [this] { UpdateItems(); });
  page.AddText("ItemsValue", {"Items", 2, ""}, [this] { return ItemsValue(); });
}

std::string DeveloperOptions::StatsValues() const {
  auto* stats = Service::Find<Core::StatsSystem::AllModifiersData>();
  return stats ? stats->GetStatsValueString() : std::string();
}

std::string DeveloperOptions::ItemsValue() const {
  auto* items = Core::ConsumableItems::ConsumableItemsDataStore::Instance;
  return items ? items->GetValueString() : std::string();
}

void DeveloperOptions::ApplyIsAutoSelectStyle() { Services::GlobalData::autoStyleSelect = IsAutoSelectStyle; }

void DeveloperOptions::ApplyIsAutoAssistantSelect() { Services::GlobalData::autoAssistantSelect = IsAutoAssistantSelect; }

void DeveloperOptions::ApplyOrvantaLanguagesChange() {
  if (auto* localization = Localization()) localization->SetLanguages(OrvantaLanguages);
}

void DeveloperOptions::SaveCurrentLanguage() {
  if (auto* localization = Localization()) {
    localization->SetLanguages(OrvantaLanguages);
    localization->SaveCurrentLanguage();
  }
}

void DeveloperOptions::ClearSavedLanguage() {
  if (auto* localization = Localization()) localization->ClearSavedLanguage();
}

bool DeveloperOptions::ToAmount(double count, uint64_t& amount) {
  if (std::isnan(count) || count < 0.0) return false;
  // 2^64 is exact as a double; at or above it no unsigned 64-bit amount holds the count.
  constexpr double kTwoTo64 = 18446744073709551616.0;
  amount = count >= kTwoTo64 ? std::numeric_limits<uint64_t>::max() : static_cast<uint64_t>(count);
  return true;
}

bool DeveloperOptions::PrepareMoney(uint64_t& amount) {
  if (std::isnan(CurrencyCount)) {
    Engine::Log::Warning("Developer options: the money count is not a number; nothing is changed.");
    return false;
  }
  if (!ToAmount(CurrencyCount, amount)) return false;
  if (CurrencyType == Cur::CurrencyType::None) {
    CurrencyType = Cur::CurrencyType::BlueMoney;
    OnPropertyChanged("CurrencyType");
  }
  if (!Service::Has<Cur::CurrencyDataStore>()) {
    Engine::Log::Warning("Developer options: there is no currency store yet.");
    return false;
  }
  return true;
}

void DeveloperOptions::ApplyCurrencyValue() {
  uint64_t amount = 0;
  if (PrepareMoney(amount)) Service::Get<Cur::CurrencyDataStore>()->SetValue(CurrencyType, amount);
}

void DeveloperOptions::AddCurrencyValue() {
  uint64_t amount = 0;
  if (PrepareMoney(amount)) Service::Get<Cur::CurrencyDataStore>()->Add(CurrencyType, amount, kIncomeSource);
}

void DeveloperOptions::ZeroCurrencyValue() {
  uint64_t amount = 0;
  if (PrepareMoney(amount)) Service::Get<Cur::CurrencyDataStore>()->SetValue(CurrencyType, 0);
}

void DeveloperOptions::MaxCurrencyValue() {
  uint64_t amount = 0;
  if (PrepareMoney(amount))
    Service::Get<Cur::CurrencyDataStore>()->SetValue(CurrencyType, std::numeric_limits<uint64_t>::max());
}

void DeveloperOptions::ApplyPlayerLevel() {
  auto* level = LevelController();
  if (!level) {
    Engine::Log::Warning("Developer options: there is no player level yet.");
    return;
  }
  if (level->CurrentLevel() != PlayerLevelNumber) level->SetLevel(PlayerLevelNumber, true);
}

void DeveloperOptions::ApplyTimeScaleValue() { Engine::Time::SetTimeScale(static_cast<float>(TimeScale)); }

void DeveloperOptions::LoadLocation() {
  if (auto* loader = Service::Find<Services::SceneLoader>()) loader->LoadLocation(LocationToLoad, true);
}

void DeveloperOptions::ApplyBusinessPurchase() {
  if (auto* businesses = Service::Find<Core::Businesses::BusinessesService>()) businesses->SetBusinessPurchasedQA(PurchaseBusinessKey);
}

void DeveloperOptions::ApplyBusinessComplete() {
  if (auto* businesses = Service::Find<Core::Businesses::BusinessesService>()) businesses->SetBusinessCompletedQA(CompleteBusinessKey);
}

void DeveloperOptions::ApplyEnableInterstitial() { Services::AdsProvider::IsInterstitialForceDisabled = !IsEnableInterstitial; }

void DeveloperOptions::ApplyEnableRewarded() { Services::AdsProvider::IsRewardedForceDisabled = !IsEnableRewarded; }

void DeveloperOptions::AddBattlePassProgress() {
  if (auto* pass = Service::Find<Core::BattlePass::BattlePass_Service>()) pass->AddProgress(BattlePassProgress);
}

void DeveloperOptions::BattlePassReduceTime() {
  auto* pass = Service::Find<Core::BattlePass::BattlePass_Service>();
  if (pass && pass->Timer()) pass->Timer()->RemoveTime(BattlePassReduceTimeValue * 60);
}

void DeveloperOptions::OnPropertyChanged(const std::string& propertyName) {
  OnPropertyChangedEvent.Invoke(this, propertyName);
  PropertyChanged.Invoke(this, PropertyChangedEventArgs{propertyName});
  if (container_->Find(propertyName)) container_->NotifyPropertyChanged(propertyName);
}

}  // namespace Infrastructure::DeveloperOptions
