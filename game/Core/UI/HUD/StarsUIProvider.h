#pragma once
// The HUD's star counter: a star that reached its point flies on into the counter's icon; when it
// lands it is despawned, credits one point of the player's progress and plays UI_Star_Collected.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"

namespace Core::Stars {
class Star;
}
namespace Core::Characters::Player {
class Hero;
}

namespace Core::UI {

class StarsUIProvider : public Engine::Behaviour {
 public:
  using Star = ::Core::Stars::Star;

  // Where the stars land; the counter itself when empty.
  Engine::Ptr<Engine::Transform> starIcon;
  float moveToUITime = 0.5f;
  // How far in front of the camera a star meets the icon.
  float uiDistance = 5.0f;
  // Stars landed since the counter was made.
  int starsReceived = 0;
  Engine::Ptr<Core::Characters::Player::Hero> player;

  void Subscribe();
  void Unsubscribe();

  void OnEnable() override { Subscribe(); }
  void OnDisable() override { Unsubscribe(); }

 protected:
  virtual void UIEventsProvider_OnStarMovedToUI(Star* star);
  virtual void GameFactory_OnPlayerCreated(Engine::Ptr<Core::Characters::Player::Hero> hero);
  virtual void Star_OnLanded(Star* star);

 private:
  Engine::SubscriptionId starId_ = 0;
  Engine::SubscriptionId playerId_ = 0;
};

}  // namespace Core::UI
