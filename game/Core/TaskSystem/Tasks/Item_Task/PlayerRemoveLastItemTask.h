#pragma once
// Named for the player's carried items (the last item removed); it watches nothing and never completes by
// itself, so a list that reaches it waits until the step is completed from outside.
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::TaskSystem::Tasks {

class PlayerRemoveLastItemTask : public BasicTask {};

}  // namespace Core::TaskSystem::Tasks
