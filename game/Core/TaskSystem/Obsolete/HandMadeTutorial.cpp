#include "game/Core/TaskSystem/Obsolete/HandMadeTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Pool.h"
#include "engine/tween/DOTween.h"
#include "game/Core/UI/UIProvider/TutorialUIProvider.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/PathRenderer.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::TaskSystem::Obsolete {

using ::Infrastructure::Services::Service;

HandMadeTutorial::~HandMadeTutorial() { DropPendingBubbles(); }

void HandMadeTutorial::TakePlayerAndPaths() {
  if (!hero) {
    if (auto* factory = Service::Find<::Infrastructure::Services::GameFactory>()) hero = factory->Player();
  }
  if (!pathRenderer) pathRenderer = Service::Find<::Infrastructure::Services::PathRenderer>();
}

Engine::Ptr<Engine::ParticleSystem> HandMadeTutorial::PutMarker(Engine::Transform* place, float lift, Engine::Transform* parent) {
  if (!place || !areaVfxPrefab) {
    Engine::Log::Warning(gameObject()->name() + ": a marker has no place or no template; none is shown.");
    return {};
  }
  // Templates are built unrotated: identity is the template's own rotation.
  return Engine::Pool::Spawn<Engine::ParticleSystem>(areaVfxPrefab, place->position() + Engine::Vector3(0.0f, lift, 0.0f),
                                                     Engine::Quat::identity, parent);
}

void HandMadeTutorial::RemoveMarker(Engine::Ptr<Engine::ParticleSystem>& marker) {
  if (marker && Engine::Pool::IsSpawned(marker->gameObject())) Engine::Pool::Despawn(marker.get());
  marker = {};
}

void HandMadeTutorial::ShowLine(Engine::Transform* target) {
  if (hero && target && pathRenderer) pathRenderer->ShowPath(hero->transform(), target);
}

void HandMadeTutorial::HideLine() {
  if (auto* paths = Service::Find<::Infrastructure::Services::PathRenderer>()) paths->HidePath();
}

void HandMadeTutorial::ShowBubble(const std::string& text) {
  if (!hero) return;
  ::Core::UI::Providers::TutorialUIProvider::DialogueBubbleUI_Show(text, hero->transform());
}

void HandMadeTutorial::ShowBubbleAfter(const std::string& text, float delay) {
  Engine::Ptr<HandMadeTutorial> self(this);
  pendingBubbles.push_back(Engine::Tweening::DOVirtual::DelayedCall(delay, [self, text] {
    if (self) self->ShowBubble(text);
  }));
}

void HandMadeTutorial::DropPendingBubbles() {
  for (auto& tween : pendingBubbles) tween.Kill(false);
  pendingBubbles.clear();
}

}  // namespace Core::TaskSystem::Obsolete
