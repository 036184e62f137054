#pragma once
// The screen button that asks for the energy restore offer while energy is short.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Core::Demand {

class DemandOfferOpenButton : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::UI::Button> openButton;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OpenButton_OnClick();
  Engine::SubscriptionId click_ = 0;
};

}  // namespace Core::Demand
