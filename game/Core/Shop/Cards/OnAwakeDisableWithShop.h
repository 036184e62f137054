#pragma once
// Hides the object it sits on when the shop is switched off remotely.
#include "engine/core/Component.h"

namespace Core::Shop {

class OnAwakeDisableWithShop : public Engine::Behaviour {
 protected:
  void Awake() override;
};

}  // namespace Core::Shop
