// Frame cost of scrolling the pass windows: each frame moves the list, and the window's cull (nine
// point tests a row) runs on that change of the scroll position. Each case builds its window from
// the shipped template over a pass service of its own.
//
// BM_BattlePassScroll: a season of 100 levels in the shipped battle pass window (its authored
// rows and the rest spawned from its row template, each row a cell per track with a reward card);
// the list moves 40 units a frame, there and back over its whole length. Reports one 60 Hz frame
// and the rows left active per frame.
//
// BM_DailyPassWindowScrollFrame: the shipped daily pass window with 30 levels; every iteration
// moves the ladder by a quarter card and steps one frame, so the scroll view reports the change,
// the window culls its cards and every card runs its scroll handler.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "content/BattlePass.h"
#include "content/ContentAssets.h"
#include "content/DailyPass.h"
#include "engine/core/Core.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/data/PreferenceStore.h"
#include "engine/ui/UI.h"
#include "game/Core/BattlePass/BattlePass_Data.h"
#include "game/Core/BattlePass/BattlePass_Service.h"
#include "game/Core/ConsumableItems/CurrencyConsumableItem.h"
#include "game/Core/DailyPass/DailyPassData.h"
#include "game/Core/DailyPass/DailyPassGeneratedData.h"
#include "game/Core/UI/BattlePass/BattlePassUIProvider.h"
#include "game/Core/UI/BattlePass/BattlePass_UI.h"
#include "game/Core/UI/DailyPass/DailyPassUIAnimation.h"
#include "game/Core/UI/DailyPass/DailyPass_MainUI.h"
#include "game/Core/UI/Items/ConsumableItemUI.h"
#include "game/Core/UI/UIProvider/DailyPassUIProvider.h"
#include "game/Infrastructure/Currency/AllCurrenciesData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"

namespace {

using Engine::Ptr;

// The list moves this far each frame.
constexpr float kScrollStep = 40.0f;

// Moves a window's list there and back over its whole length, one step a frame.
struct ListScroller {
  Engine::UI::RectTransform* list = nullptr;
  float maxY = 0.0f;
  float direction = 1.0f;

  void Next() {
    float y = list->anchoredPosition().y + direction * kScrollStep;
    if (y > maxY || y < 0.0f) {
      direction = -direction;
      y = list->anchoredPosition().y + direction * kScrollStep;
    }
    list->SetAnchoredPosition({list->anchoredPosition().x, y});
  }
};

int ActiveRows(const Core::UI::BattlePass::BattlePass_UI& window) {
  int active = 0;
  for (const auto& row : window.itemsBars) active += row && row->gameObject()->activeSelf() ? 1 : 0;
  return active;
}

// A season of `levels` levels, each paying three currency rewards with a plain card.
struct PassSeason {
  Core::BattlePass::BattlePass_Data season;
  std::vector<std::unique_ptr<Core::ConsumableItems::CurrencyConsumableItem>> items;

  explicit PassSeason(int levels) {
    const Engine::Template card = Engine::UI::UITemplate("bench_reward_card", [](Engine::GameObject& root) {
      root.AddComponent<Engine::UI::Image>();
      root.AddComponent<Core::UI::ConsumableItems::ConsumableItemUI>();
    });
    season.uniqueID = "bench_season";
    for (int level = 1; level <= levels; ++level) {
      Core::BattlePass::BattlePass_LevelData data;
      data.level = level;
      data.progress = 10;
      for (int track = 0; track < 3; ++track) {
        auto item = std::make_unique<Core::ConsumableItems::CurrencyConsumableItem>();
        item->uniqueID = "bench_reward_" + std::to_string(level) + "_" + std::to_string(track);
        item->currency = {Infrastructure::Currencies::CurrencyType::Gem, 10};
        item->iconTemplate = card;
        data.items.push_back(Ptr<Core::ConsumableItems::ConsumableItem>(item.get()));
        items.push_back(std::move(item));
      }
      season.levelsData.push_back(std::move(data));
    }
  }
};

void BM_BattlePassScroll(benchmark::State& state) {
  Engine::Log::SetConsoleEnabled(false);
  Engine::PlayerPrefs::UseMemoryStore();
  PassSeason season(100);
  Infrastructure::Services::ServiceLocator locator;
  Core::BattlePass::BattlePass_Service pass;
  pass.eventsData = {Ptr<Core::BattlePass::BattlePass_Data>(&season.season)};
  auto world = std::make_unique<Engine::World>();
  locator.Init();
  locator.Register(&pass);
  pass.SetCurrentData(&season.season);
  auto* provider = dynamic_cast<Core::UI::Providers::BattlePassUIProvider*>(Content::PassUIProviders().front().get());
  auto canvas = Engine::UI::CreateCanvas("Canvas");
  auto window = Engine::Instantiate<Core::UI::BattlePass::BattlePass_UI>(provider->battlePass_UIPrefab, canvas->rectTransform());
  window->ManualAwake();
  window->Init();
  window->Show();
  for (int frame = 0; frame < 120; ++frame) world->Step();
  ListScroller scroller{window->scrollRect->content.get(), window->autoScroll->GetMaxScrollPosition()};
  if (window->itemsBars.size() != 100u || scroller.maxY <= 0.0f) state.SkipWithError("the window did not list the season");
  int64_t active = 0;
  for (auto _ : state) {
    scroller.Next();
    world->Step();
    active += ActiveRows(*window);
  }
  state.counters["rows"] = static_cast<double>(window->itemsBars.size());
  state.counters["active_rows_per_frame"] =
      state.iterations() > 0 ? static_cast<double>(active) / static_cast<double>(state.iterations()) : 0.0;
  world.reset();
  Engine::PlayerPrefs::Reset();
}
BENCHMARK(BM_BattlePassScroll)->Unit(benchmark::kMicrosecond);

// The daily pass window over a pass of 30 levels.

void BM_DailyPassWindowScrollFrame(benchmark::State& state) {
  Engine::Log::SetConsoleEnabled(false);
  Engine::World world{Engine::WorldSettings{}};
  // The gem cards look their icon up in the currency table.
  Infrastructure::Services::ServiceLocator locator;
  locator.Init();
  Infrastructure::Currencies::AllCurrenciesData currencies;
  locator.Register(&currencies);
  const int levels = static_cast<int>(state.range(0));
  auto* provider = dynamic_cast<Core::UI::Providers::DailyPassUIProvider*>(Content::DailyPassUIProviders().front().get());
  const auto items = Content::DailyPassRewardItems();
  Core::DailyPass::DailyPassData pass;
  Core::DailyPass::DailyPassGeneratedData generated;
  for (int i = 0; i < levels; ++i) {
    pass.passLevels.push_back({1.0f, std::to_string(i + 1), "Level " + std::to_string(i + 1), {},
                               items[static_cast<size_t>(i) % items.size()]});
    generated.generatedLevels.push_back({100, i < levels / 2, i < levels / 2});
  }
  auto canvas = Engine::UI::CreateCanvas("Canvas");
  auto window = Engine::Instantiate<Core::UI::DailyPass::DailyPass_MainUI>(provider->dailyPass_MainUIPrefab, canvas->rectTransform());
  window->ManualAwake();
  window->Init(nullptr, &pass, generated);
  window->content->gameObject()->SetActive(true);
  window->content->SetAlpha(1.0f);
  world.Step();
  auto& ladder = *window->scrollRect->content;
  const float end = window->uIAnimation->GetMaxScrollPosition();
  float y = 0.0f, step = 60.0f;
  for (auto _ : state) {
    y += step;
    if (y < 0.0f || y > end) {
      step = -step;
      y += 2.0f * step;
    }
    ladder.SetAnchoredPosition({0.0f, y});
    world.Step();
  }
  state.SetItemsProcessed(state.iterations() * levels);
  state.SetLabel(std::to_string(window->GetEnabledParts().size()) + " cards in view");
}
BENCHMARK(BM_DailyPassWindowScrollFrame)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace
