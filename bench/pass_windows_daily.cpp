// Frame cost of scrolling the daily pass window of the shipped content with 30 levels: every
// iteration moves the ladder by a quarter card and steps one frame, so the scroll view reports
// the change and the window culls its cards and every card runs its scroll handler.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "content/ContentAssets.h"
#include "content/DailyPass.h"
#include "engine/core/Core.h"
#include "engine/ui/UI.h"
#include "game/Core/DailyPass/DailyPassData.h"
#include "game/Core/DailyPass/DailyPassGeneratedData.h"
#include "game/Core/UI/DailyPass/DailyPassUIAnimation.h"
#include "game/Core/UI/DailyPass/DailyPass_MainUI.h"
#include "game/Core/UI/UIProvider/DailyPassUIProvider.h"
#include "game/Infrastructure/Currency/AllCurrenciesData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"

namespace {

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
