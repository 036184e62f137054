#pragma once
// A manager portrait that pops in, then fills his hand with money notes one after another and
// lights his outline.
#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/Graphic.h"
#include "game/Core/UI/RvBoosts/ManagerUI/ManagerIconUIBase.h"

namespace Core::UI::Managers {

class Manager1Icon : public ManagerIconUIBase {
 public:
  Engine::Ptr<Engine::UI::Image> managerIcon;
  Engine::Ptr<Engine::UI::Image> managerOutline;
  Engine::Ptr<Engine::UI::Image> managerHandIcon;
  std::vector<Engine::Ptr<Engine::UI::Image>> moneyInHand;
  float verticalMoneyOffset = 10.0f;
  Engine::Vector2 minMaxGorizontalMoneyOffset{-10.0f, 10.0f};
  float managerScaleTime = 0.5f;
  float moneyShowTime = 0.7f;

  void Init() override;
  Engine::RoutineHandle Show() override;

  // Where each note rests in the hand, in list order.
  const std::vector<Engine::Vector3>& RestPositions() const { return moneyStartPositions_; }

 private:
  Engine::Routine ShowRoutine();

  std::vector<Engine::Vector3> moneyStartPositions_;
};

// A still portrait, shown as authored.
class ManagerIconUISimple : public ManagerIconUIBase {
 public:
  Engine::RoutineHandle Show() override;

 private:
  static Engine::Routine OneFrame();
};

}  // namespace Core::UI::Managers
