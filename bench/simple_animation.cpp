// Frame cost of showing objects through their on-enable groups (a canvas-group fade and a scale
// each) while loop animations run on other objects: every iteration shows the 200 panels again
// and steps one frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Factory.h"
#include "game/Features/SimpleAnimation/Core/AddAnimation.h"
#include "game/Features/SimpleAnimation/Helpers/SimpleAnimationExtensions.h"
#include "game/Features/SimpleAnimation/Loop/LoopAnimations.h"
#include "game/Features/SimpleAnimation/OnEnable/OnEnableAnimations.h"

namespace {

namespace SA = Features::SimpleAnimation;

// Setup builds both groups of objects and runs one frame before timing starts, so a measured
// iteration holds just the show calls and one step, with the loops' own update cost included in
// that step.
void BM_ShowWithOnEnableGroupsWhileLoopsRun(benchmark::State& state) {
  Engine::Log::SetConsoleEnabled(false);
  Engine::World world;
  const int shown = static_cast<int>(state.range(0));
  const int loops = static_cast<int>(state.range(1));
  std::vector<Engine::GameObject*> panels;
  for (int i = 0; i < shown; ++i) {
    auto panel = Engine::UI::CreateUIObject("Panel");
    SA::Core::AddAnimation<SA::OnEnableAnimations::OnEnableCanvasGroupFadeAnimation>(*panel);
    auto scale = SA::Core::AddAnimation<SA::OnEnableAnimations::OnEnableScaleAnimation>(*panel);
    scale->settings.startScale = Engine::Vector3(0.5f);
    scale->settings.targetScale = Engine::Vector3(1.0f);
    // Hidden here so the first timed show starts from an inactive panel. Nothing in the timed loop
    // hides it again.
    panel->SetActive(false);
    panels.push_back(panel.get());
  }
  for (int i = 0; i < loops; ++i) {
    auto looping = Engine::UI::CreateUIObject("Looping");
    SA::Core::AddAnimation<SA::OnEnableAnimations::OnEnableCanvasGroupFadeAnimation>(*looping);
    auto pulse = SA::Core::AddAnimation<SA::LoopAnimations::LoopScaleAnimation>(*looping);
    pulse->settings.startScale = Engine::Vector3(1.0f);
    pulse->settings.targetScale = Engine::Vector3(1.1f);
    // Yoyo runs the scale from 1.0 to 1.1 and back, so the pulse has no jump between cycles.
    pulse->settings.loopType = Engine::Tweening::LoopType::Yoyo;
    looping->SetActive(false);
    // Shown once, before timing; the timed loop never calls this for the looping objects.
    SA::Helpers::SimpleAnimationExtensions::SetActiveWithAnimation(looping.get());
  }
  // Keeps the first frame after setup out of the measurement.
  world.Step();
  for (auto _ : state) {
    for (auto* panel : panels) SA::Helpers::SimpleAnimationExtensions::SetActiveWithAnimation(panel);
    world.Step();
  }
  // One item is one panel shown: 10 iterations with 200 panels count 2000 items, and the loops add
  // none.
  state.SetItemsProcessed(state.iterations() * shown);
}
BENCHMARK(BM_ShowWithOnEnableGroupsWhileLoopsRun)->Args({200, 100})->Unit(benchmark::kMicrosecond);

}  // namespace
