#pragma once
// What the hand-made business tutorials share: their save under a fixed key, pooled markers at
// the next place, the guide line from the player, and speech bubbles over the player, shown at
// once or after a delay. A delayed bubble still pending when the tutorial goes is dropped.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/Core/Characters/Player/Hero.h"

namespace Infrastructure::Services {
class PathRenderer;
}

namespace Core::TaskSystem::Obsolete {

class HandMadeTutorial : public Engine::Behaviour {
 public:
  Engine::Template areaVfxPrefab;

  ~HandMadeTutorial() override;

 protected:
  // The player, the path renderer; either may be missing.
  void TakePlayerAndPaths();
  // A marker at the place, with an optional lift, parented or not.
  Engine::Ptr<Engine::ParticleSystem> PutMarker(Engine::Transform* place, float lift, Engine::Transform* parent);
  static void RemoveMarker(Engine::Ptr<Engine::ParticleSystem>& marker);
  void ShowLine(Engine::Transform* target);
  void HideLine();
  void ShowBubble(const std::string& text);
  void ShowBubbleAfter(const std::string& text, float delay);
  void DropPendingBubbles();

  Engine::Ptr<::Core::Characters::Player::Hero> hero;
  ::Infrastructure::Services::PathRenderer* pathRenderer = nullptr;

 private:
  std::vector<Engine::Tweening::Tween> pendingBubbles;
};

}  // namespace Core::TaskSystem::Obsolete
