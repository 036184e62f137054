#include "game/Core/Locations/CS_CarService/ServiceStates/CarLiftState.h"

#include "engine/tween/TransformTweens.h"

namespace Core::CarService {

Engine::Tweening::Tween CarLiftState::StartMotion(Engine::Transform& target) {
  return Engine::Tweening::DOLocalMove(target, moveAnimPreset.position, moveAnimPreset.duration)
      .SetEase(moveAnimPreset.easing);
}

}  // namespace Core::CarService
