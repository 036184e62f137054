#pragma once
// The city's intro for a new player: the bus brings the hero in, the hot dog truck's building is
// offered with a guide line to it, and a second line leads through its entrance once it is bought.
// A player who owns the truck has every step marked done before the list wakes.
#include "engine/core/Core.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Infrastructure {
class InitializationQueue;
}
namespace Core::TrafficSystem {
class BusController;
}
namespace Core::TaskSystem::Tasks {
class HideSpendAreaTask;
class ShowSpendAreaTask;
class ShowPlayerPathTask;
class WaitSpendAreaCompleteTask;
class WaitLocationLoadTriggerTask;
}  // namespace Core::TaskSystem::Tasks
class AddMoneyToPurchaseAreaTask;

namespace Content {

inline constexpr const char* kCityIntroSaveKey = "CT_intro_tutorial";

// Builds the intro's list and adds its awake entries to the queue, which must already wake the
// buildings. Returns the list's object for the start pass: it starts before the buildings' own
// lists, so that the intro's funnel step goes out first.
Engine::Ptr<Engine::GameObject> BuildCityIntro(Infrastructure::InitializationQueue& queue,
                                               Core::TrafficSystem::BusController& bus);

// Points the intro's steps at the truck's building, which the city places only when it wakes.
class CityIntroLinks : public Engine::Behaviour, public ::Infrastructure::IManualAwakeOwner {
 public:
  Engine::Ptr<Core::TaskSystem::Tasks::HideSpendAreaTask> hideArea;
  Engine::Ptr<Core::TaskSystem::Tasks::ShowSpendAreaTask> showArea;
  Engine::Ptr<AddMoneyToPurchaseAreaTask> topUp;
  Engine::Ptr<Core::TaskSystem::Tasks::ShowPlayerPathTask> pathToArea;
  Engine::Ptr<Core::TaskSystem::Tasks::WaitSpendAreaCompleteTask> areaPaid;
  Engine::Ptr<Core::TaskSystem::Tasks::ShowPlayerPathTask> pathToEntrance;
  Engine::Ptr<Core::TaskSystem::Tasks::WaitLocationLoadTriggerTask> entered;

  void ManualAwake() override;
};

}  // namespace Content
