// Frame cost of 200 objects running the older looping components (a swing, a scale pulse and
// punches on UI elements) and the frame-driven ones (a spin, a breathing scale and a floating bob):
// every iteration steps one frame.
#include <benchmark/benchmark.h>

#include "engine/core/Core.h"
#include "engine/ui/Factory.h"
#include "game/Helpers/LoopAnimations/BreathingAnimation.h"
#include "game/Helpers/LoopAnimations/FloatingAnimation.h"
#include "game/Helpers/LoopAnimations/LoopMoveAnim.h"
#include "game/Helpers/LoopAnimations/LoopPunchAnim.h"
#include "game/Helpers/LoopAnimations/LoopRotateAnim.h"
#include "game/Helpers/LoopAnimations/LoopScaleAnim.h"

namespace {

void AddLooping(Engine::GameObject& object) {
  auto move = object.AddComponent<LoopMoveAnim>();
  move->duration = 0.8f;
  auto pulse = object.AddComponent<LoopScaleAnim>();
  pulse->targetScale = Engine::Vector3(1.1f);
  pulse->duration = 0.5f;
  auto punch = object.AddComponent<LoopPunchAnim>();
  punch->shakeTypes = LoopPunchAnim::ShakeType::Rotation;
  punch->rotationAnimPreset.strength = {0.0f, 0.0f, 10.0f};
  punch->rotationAnimPreset.duration = 0.4f;
  punch->rotationAnimPreset.vibrato = 5;
  punch->rotationAnimPreset.elasticity = 1.0f;
  punch->rotationAnimPreset.timeout = 0.3f;
}

void AddFrameDriven(Engine::GameObject& object) {
  object.AddComponent<LoopRotateAnim>()->rotationAxis = {0.0f, 0.0f, 1.0f};
  object.AddComponent<BreathingAnimation>();
  object.AddComponent<FloatingAnimation>();
}

void BM_OlderLoopingAndFrameDrivenComponents(benchmark::State& state) {
  Engine::Log::SetConsoleEnabled(false);
  Engine::World world;
  const int objects = static_cast<int>(state.range(0));
  for (int i = 0; i < objects; ++i) {
    auto object = Engine::UI::CreateUIObject("Animated");
    object->SetActive(false);
    AddLooping(*object);
    AddFrameDriven(*object);
    object->SetActive(true);
  }
  world.AdvanceFrames(2);
  for (auto _ : state) world.Step();
  state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(BM_OlderLoopingAndFrameDrivenComponents)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
