#pragma once
// The countdown to the next arrival above a business entrance: its icons and format follow
// whether the energy suffices, and a tap on it asks for the restore offer.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "game/Helpers/Timer/TimerFormater.h"

namespace Core::Helpers {
class Timer;
class TimerUI;
class WorldRaycastTrigger;
}  // namespace Core::Helpers

namespace Core::Demand {

class DemandService;

class DemandSpawnerTimerUI : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::UI::CanvasGroup> canvasGroup;
  Engine::Ptr<::Core::Helpers::TimerUI> timerUI;
  Engine::Ptr<::Core::Helpers::WorldRaycastTrigger> worldRaycastTrigger;
  Engine::Ptr<Engine::GameObject> hasEnergyCharacterBar;
  Engine::Ptr<Engine::GameObject> noEnergyCharacterBar;
  Engine::Ptr<Engine::GameObject> noEnergyButtonBar;
  ::Core::TimerFormater::TimerFormat hasEnergyTimerFormat = ::Core::TimerFormater::TimerFormat::Format_2s;
  ::Core::TimerFormater::TimerFormat noEnergyTimerFormat = ::Core::TimerFormater::TimerFormat::Format_3d_0h_or_0h_1m_or_1m_2s;

  void Init(::Core::Helpers::Timer* timer);
  void Show();
  void Hide();
  bool IsHided() const { return isHided; }
  ::Core::Helpers::Timer* WorkTimer() const { return workTimer; }

 protected:
  void OnDestroy() override;

 private:
  DemandService* Service();
  void Detach();
  void RefreshIcons();
  void RefreshFormat();

  bool isHided = true;
  ::Core::Helpers::Timer* workTimer = nullptr;
  std::shared_ptr<Engine::Lifetime> workTimerLife_;
  DemandService* demandService_ = nullptr;
  Engine::SubscriptionId timerUpdate_ = 0, energyChanged_ = 0, tap_ = 0;
  Engine::Tweening::Tween fade_;
};

}  // namespace Core::Demand
