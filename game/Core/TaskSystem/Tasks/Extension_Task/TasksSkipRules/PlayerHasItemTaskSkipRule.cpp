#include "game/Core/TaskSystem/Tasks/Extension_Task/TasksSkipRules/PlayerHasItemTaskSkipRule.h"

#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::TaskSystem::Tasks::Extension_Task {

bool PlayerHasItemTaskSkipRule::IsComplete() {
  using ::Infrastructure::Services::GameFactory;
  if (!::Infrastructure::Services::Service::Has<GameFactory>()) return false;
  auto player = ::Infrastructure::Services::Service::Get<GameFactory>()->Player();
  return player && HasRealItemOfType(player->ItemsHolder(), itemWhichDetect);
}

}  // namespace Core::TaskSystem::Tasks::Extension_Task
