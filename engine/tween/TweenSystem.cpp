/*
 * Feeds frame times and object destruction to a world's TweenManager, and picks the manager that
 * new tweens join.
 */
#include "engine/tween/TweenSystem.h"

namespace Engine::Tweening {

TweenManager& TweenManager::Current() {
  // A provider that returns null falls through to the world, then to the default.
  if (CurrentProvider provider = currentProvider()) {
    if (TweenManager* m = provider()) return *m;
  }
  if (World* world = World::CurrentOrNull()) return world->System<TweenSystem>().manager();
  return Default();
}

void TweenSystem::OnInput() { manager_.BeginFrame(); }

void TweenSystem::OnFixedStep(float fixedDeltaTime) {
  // Both arguments are the fixed step, so `unscaled` changes nothing here.
  manager_.Update(UpdateType::Fixed, fixedDeltaTime, fixedDeltaTime);
}

void TweenSystem::OnUpdate() {
  const TimeState& t = world().time();
  manager_.Update(UpdateType::Normal, t.deltaTime, t.unscaledDeltaTime);
}

void TweenSystem::OnLateUpdate() {
  const TimeState& t = world().time();
  manager_.Update(UpdateType::Late, t.deltaTime, t.unscaledDeltaTime);
}

void TweenSystem::OnObjectDestroyed(Object& object) { manager_.KillLinked(object.GetInstanceID()); }

}  // namespace Engine::Tweening
