#include "engine/core/GameObject.h"
#include "game/Core/Helpers/EnableAtPlatform.h"

namespace Core::Helpers {

void EnableAtPlatform::ActiveObject() { gameObject()->SetActive(true); }

void EnableAtPlatform::InactiveObject() { gameObject()->SetActive(false); }

void EnableAtPlatform::Awake() {
  if (_platformType == MobilePlatformType::Android) {
    ActiveObject();
  } else {
    InactiveObject();
  }
}

}  // namespace Core::Helpers
