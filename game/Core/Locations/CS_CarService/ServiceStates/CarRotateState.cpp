#include "game/Core/Locations/CS_CarService/ServiceStates/CarRotateState.h"

#include "engine/tween/TransformTweens.h"

namespace Core::CarService {

Engine::Tweening::Tween CarRotateState::StartMotion(Engine::Transform& target) {
  return Engine::Tweening::DOLocalRotate(target, rotateAnimPreset.rotation, rotateAnimPreset.duration)
      .SetEase(rotateAnimPreset.easing);
}

}  // namespace Core::CarService
