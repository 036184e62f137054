#include "game/Core/TrafficSystem/Bus/BusController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/TrafficSystem/Bus/Bus.h"

namespace Core::TrafficSystem {

std::vector<Engine::Vector3> MovePath::GetPath() const {
  std::vector<Engine::Vector3> points;
  points.reserve(movePoints.size());
  for (const auto& point : movePoints)
    if (point) points.push_back(point->position());
  return points;
}

void BusController::PlayStartScene(::Core::Characters::Player::Hero* hero, std::function<void()> callback) {
  if (!bus) return;
  bus->gameObject()->SetActive(true);
  bus->EnterPlayer(hero);
  Engine::Ptr<BusController> self(this);
  Engine::Ptr<::Core::Characters::Player::Hero> player(hero);
  bus->MoveByPath(enterScenePath.GetPath(), [self, player, callback = std::move(callback)] {
    if (!self || !self->bus) return;
    self->bus->LeavePlayer(player.get(), self->playerSpawn.get());
    std::vector<Engine::Vector3> leavePoints = self->leaveScenePath.GetPath();
    if (callback) callback();
    // Tied to the scene object: a scene torn down in the meantime sends no bus.
    self->leaveDelayTween = Engine::Tweening::DOVirtual::DelayedCall(kLeaveDelay, [self, leavePoints] {
                              if (!self || !self->bus) return;
                              Engine::Ptr<Bus> bus = self->bus;
                              bus->MoveByPath(leavePoints, [bus] {
                                if (bus) bus->gameObject()->SetActive(false);
                              });
                            }, true).SetLink(*self->gameObject());
  });
}

}  // namespace Core::TrafficSystem
