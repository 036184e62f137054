#pragma once
// Named for the player's carried items (a first item added); it watches nothing and never completes by
// itself, so a list that reaches it waits until the step is completed from outside.
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::TaskSystem::Tasks {

class PlayerAddFirstItemTask : public BasicTask {};

}  // namespace Core::TaskSystem::Tasks
