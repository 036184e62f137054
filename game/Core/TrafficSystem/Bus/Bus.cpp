#include "game/Core/TrafficSystem/Bus/Bus.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Characters/Player/Hero.h"

namespace Core::TrafficSystem {

namespace Tw = Engine::Tweening;

void Bus::MoveByPath(const std::vector<Engine::Vector3>& points, std::function<void()> callback) {
  Engine::Ptr<Bus> self(this);
  pathTween = Tw::DOPath(*transform(), points, speed, Engine::PathType::CatmullRom, kPathResolution)
                  .SetSpeedBased(true)
                  .SetEase(moveCurve)
                  .SetLookAt(kLookAhead)
                  .SetUpdate(Tw::UpdateType::Normal)
                  .SetLink(*gameObject())
                  .OnComplete([self, callback = std::move(callback)] {
                    // Copies: the callback may switch the bus off, which kills this tween.
                    Engine::Ptr<Bus> bus = self;
                    std::function<void()> done = callback;
                    if (done) done();
                    if (bus) bus->OnMoveComplete.Invoke(bus.get());
                  });
  OnMoveStart.Invoke(this);
}

void Bus::EnterPlayer(::Core::Characters::Player::Hero* hero) {
  if (hero) hero->Hide();
}

void Bus::LeavePlayer(::Core::Characters::Player::Hero* hero, Engine::Transform* spawnPoint) {
  if (!hero) return;
  hero->SetPosition(spawnPoint, kEnableControlDelay, false);
  hero->Show();
}

void Bus::OnDisable() { pathTween.Kill(false); }

}  // namespace Core::TrafficSystem
