#pragma once
// The shared, scene-independent host of the game's timed routines. A routine recorded under a
// key is single-instance: a second start under that key is refused until the key is stopped.
#include <string>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

namespace Core::Infrastructure {

class CoroutineRunner : public Engine::Behaviour {
 public:
  // The runner; made on first use as "Coroutine Runner", kept across scene changes.
  static CoroutineRunner& Instance();

  static Engine::RoutineHandle StartRoutine(Engine::Routine routine, Engine::Component* owner = nullptr);
  static void StopRoutine(const Engine::RoutineHandle& routine, Engine::Component* owner = nullptr);
  // Starts the routine (its first step runs), then records it under saveKey; when the key is
  // already recorded the new routine is stopped at once and no handle is returned.
  static Engine::RoutineHandle StartRoutine(const std::string& saveKey, Engine::Routine routine,
                                            Engine::Component* owner = nullptr);
  static void StopRoutine(const std::string& saveKey, Engine::Component* owner = nullptr);
  static bool IsHasStartedCoroutine(const std::string& saveKey);

  std::unordered_map<std::string, Engine::RoutineHandle> startedCoroutines;
};

}  // namespace Core::Infrastructure
