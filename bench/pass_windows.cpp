// Frame cost of scrolling the pass windows: each frame moves the list, and the window's cull (nine
// point tests a row) runs on that change of the scroll position. Each case builds its window from
// the shipped template over a pass service of its own.
//
// BM_BattlePassScroll: a season of 100 levels in the shipped battle pass window (its authored
// rows and the rest spawned from its row template, each row a cell per track with a reward card);
// the list moves 40 units a frame, there and back over its whole length. Reports one 60 Hz frame
// and the rows left active per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "content/BattlePass.h"
#include "engine/core/Core.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/data/PreferenceStore.h"
#include "engine/ui/UI.h"
#include "game/Core/BattlePass/BattlePass_Data.h"
#include "game/Core/BattlePass/BattlePass_Service.h"
#include "game/Core/ConsumableItems/CurrencyConsumableItem.h"
#include "game/Core/UI/BattlePass/BattlePassUIProvider.h"
#include "game/Core/UI/BattlePass/BattlePass_UI.h"
#include "game/Core/UI/Items/ConsumableItemUI.h"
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

}  // namespace
