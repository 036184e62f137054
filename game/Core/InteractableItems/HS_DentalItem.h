#pragma once
// The dental tray item: where its three tools and their stand sit, for the dental tool step.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Core::InteractableItems {

class HS_DentalItem : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::Transform> firstDentalTool;
  Engine::Ptr<Engine::Transform> secondDentalTool;
  Engine::Ptr<Engine::Transform> thirdDentalTool;
  Engine::Ptr<Engine::Transform> stand;

  Engine::Transform* FirstDentalTool() const { return firstDentalTool.get(); }
  Engine::Transform* SecondDentalTool() const { return secondDentalTool.get(); }
  Engine::Transform* ThirdDentalTool() const { return thirdDentalTool.get(); }
  Engine::Transform* Stand() const { return stand.get(); }
};

}  // namespace Core::InteractableItems
