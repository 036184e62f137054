/*
 * Shows the amount taken and sends the label's object back to the pool after despawnTimeout.
 */
#include "game/Core/Demand/UI/DemandEnergyDecreaseUI.h"

#include "engine/core/Pool.h"
#include "engine/dotnet/Format.h"
#include "engine/tween/DOTween.h"

namespace Core::Demand {

void DemandEnergyDecreaseUI::Init(uint64_t amount) {
  if (energyText) energyText->SetText(Engine::Format(energyTextFormat, amount));
  // A reused label may still have a despawn pending, which would cut the new display short.
  despawn_.Kill(false);
  Engine::Ptr<DemandEnergyDecreaseUI> self(this);
  despawn_ = Engine::Tweening::DOVirtual::DelayedCall(
      despawnTimeout,
      [self] {
        if (self) Engine::Pool::Despawn(self->gameObject());
      },
      true);
}

}  // namespace Core::Demand
