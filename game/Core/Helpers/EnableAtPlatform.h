#pragma once
// Shows its object only on Android: the object is kept active there and deactivated elsewhere as
// soon as the component is created.
#include "engine/core/Component.h"

namespace Core::Helpers {

enum class MobilePlatformType { None = 0, Android = 1, IOS = 2 };

class EnableAtPlatform : public Engine::Behaviour {
 public:
  MobilePlatformType _platformType = MobilePlatformType::None;

  void ActiveObject();
  void InactiveObject();

  void Awake() override;
};

}  // namespace Core::Helpers
