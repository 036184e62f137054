// The leaderboard's two busiest moments, with 100 characters on the SQLite preference store:
//
// BM_MoneyGain: one gain of main money: the player's goal, the stable re-sort of the ranking, the
// window's bar redraw near its viewport (its bars of 900 x 140 in a 960 x 1100 view) and the whole
// contest record written and committed.
// BM_IncomeWindowClose: one close of the income counter's minute window, which each of the 99 bots
// answers with its share of the player's income; the last report re-sorts, redraws and saves once.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/PreferenceStore.h"
#include "engine/ui/Factory.h"
#include "game/Core/Income/IncomeCounter.h"
#include "game/Features/LeaderBoard/ConsumableItems/Creators/TimeLeaderboardConsumableItemsCreator.h"
#include "game/Features/LeaderBoard/ConsumableItems/UI/LeaderboardCondumableItem_MainUI.h"
#include "game/Features/LeaderBoard/Foundation/Core/LeaderboardService.h"
#include "game/Features/LeaderBoard/Foundation/UI/Core/LeaderboardUIProvider.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"
#include "sdk/Orvanta.h"

namespace {

namespace LB = Features::Leaderboard;
using Engine::GameObject;
using Engine::UI::RectOf;

Engine::Ptr<Engine::UI::Text> Label(const char* name, Engine::Transform* parent) {
  return Engine::UI::CreateUIObject(name, parent)->AddComponent<Engine::UI::Text>();
}

void BuildWindow(GameObject& root) {
  auto w = root.AddComponent<LB::ConsumableItems::UI::LeaderboardCondumableItem_MainUI>();
  auto content = Engine::UI::CreateUIObject("Content", root.transform());
  w->content = content->AddComponent<Engine::UI::CanvasGroup>();
  auto scroll = Engine::UI::CreateUIObject("Scroll", content->transform());
  RectOf(*scroll)->SetSizeDelta({960.0f, 1100.0f});
  w->scrollRect = scroll->AddComponent<Engine::UI::ScrollRect>();
  w->scrollRect->horizontal = false;
  auto list = Engine::UI::CreateUIObject("List", scroll->transform());
  RectOf(*list)->SetPlacement({0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  RectOf(*list)->SetPivot({0.0f, 1.0f});
  w->scrollRect->content = RectOf(*list);
  w->characterBarTemplate = Engine::UI::UITemplate("BenchBar", [](GameObject& bar) {
    RectOf(bar)->SetSizeDelta({900.0f, 140.0f});
    auto view = bar.AddComponent<LB::ConsumableItems::UI::ConsumableItemCharacterBar>();
    view->placeText = Label("Place", bar.transform());
    view->characterNick = Label("Nick", bar.transform());
    view->goalValueText = Label("Goal", bar.transform());
  });
}

struct Contest {
  Contest() {
    Engine::Log::SetConsoleEnabled(false);
    dir = std::filesystem::temp_directory_path() / ("bt_bench_leaderboard_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Engine::PlayerPrefs::SetCurrent(Engine::SqlitePreferenceStore::Open((dir / "prefs.sqlite").string()));
    Engine::WorldSettings settings;
    settings.frameStep = 1.0 / 60.0;
    settings.seed = 1;
    world = std::make_unique<Engine::World>(settings);
    Orvanta::ResetForNewRun();
    locator.Init();
    for (auto* service : std::initializer_list<Infrastructure::Services::IService*>{&globalData, &currency, &tracker, &income})
      locator.Register(service);
    globalData.saveData->nextSpendAreaCost.SetValue({Infrastructure::Currencies::CurrencyType::BlueMoney, 5000});
    for (int i = 0; i < 120; ++i) pools.possibleNicknames.push_back("Bot" + std::to_string(i));
    pools.possibleIcons.push_back(std::make_shared<Engine::Rendering::Sprite>());
    generator.default_DataToGeneration->push_back({Engine::Ptr<LB::ConsumableItems::ConsumableItemsBotBehavior>(&crowd), 1.0f});
    botsData.botGenerator = Engine::Ptr<Core::Generation::ConsumableItemsBotBehavior_WeightedGenerator>(&generator);
    creator.uniqueID = "bench";
    creator.settingsUniqueID = "bench_settings";
    creator.leaderboardBotsData = Engine::Ptr<LB::Foundation::Bots::LeaderboardBotsData>(&pools);
    creator.botsBehaviorData = Engine::Ptr<LB::ConsumableItems::ConsumableItemsBotsData>(&botsData);
    creator.consumableItemMainUITemplate = Engine::UI::UITemplate("BenchLeaderboard", BuildWindow);
    provider.ManualAwake();
    Orvanta::remoteConfig().LeaderboardData = std::string(
        R"({"leaderboardData":[{"leaderboardUniqueID":"bench_settings","localLeaderboardData":)"
        R"({"$type":"Features.Leaderboard.Foundation.Core.TimeLocalLeaderboardData","workTime_seconds":86400}}]})");
    service.allCreators = {&creator};
    locator.Register(&service);
    creator.Create();
    for (int frame = 0; frame < 120; ++frame) world->Step();
  }
  ~Contest() {
    world.reset();
    Engine::PlayerPrefs::Reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  bool Ready() const { return creator.IsStarted() && creator.bots.size() == 99 && creator.spawnedConsumableItemMainUI; }

  std::filesystem::path dir;
  Infrastructure::Services::ServiceLocator locator;
  Infrastructure::Services::GlobalData globalData;
  Infrastructure::Currencies::CurrencyDataStore currency;
  Infrastructure::Services::UserTimeTracker tracker;
  Core::Income::IncomeCounter income;
  LB::Foundation::Bots::LeaderboardBotsData pools;
  LB::ConsumableItems::CrowdConsumableItemBotBehavior crowd;
  Core::Generation::ConsumableItemsBotBehavior_WeightedGenerator generator;
  LB::ConsumableItems::ConsumableItemsBotsData botsData;
  LB::Foundation::UI::Core::LeaderboardUIProvider provider;
  LB::ConsumableItems::TimeLeaderboardConsumableItemsCreator creator;
  LB::Foundation::Core::LeaderboardService service;
  std::unique_ptr<Engine::World> world;
};

void BM_MoneyGain(benchmark::State& state) {
  Contest contest;
  if (!contest.Ready()) {
    state.SkipWithError("no contest");
    return;
  }
  for (auto _ : state) contest.currency.Add(Infrastructure::Currencies::CurrencyType::BlueMoney, 37, "bench");
  state.counters["gains_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MoneyGain)->Unit(benchmark::kMicrosecond);

void BM_IncomeWindowClose(benchmark::State& state) {
  Contest contest;
  if (!contest.Ready()) {
    state.SkipWithError("no contest");
    return;
  }
  using TimeType = Core::Income::IncomeCounter::TimeType;
  auto& window = contest.income.incomeToCalculate[TimeType::OneMinute];
  window.lastCalculatedValue = 1000;
  int sorts = 0;
  contest.creator.OnCharacterGoalChange.Add([&](auto*, auto&) { ++sorts; });
  for (auto _ : state) contest.income.OnIncomeCalculated.Invoke(TimeType::OneMinute, window);
  if (sorts != static_cast<int>(state.iterations())) state.SkipWithError("a window close did not re-sort once");
  state.counters["closes_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_IncomeWindowClose)->Unit(benchmark::kMicrosecond);

}  // namespace
