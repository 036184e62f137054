#pragma once
// Flags of the current run only; never saved.

namespace Infrastructure::Services {

struct SessionData {
  static inline bool city_IsIntroSceneComplete = false;
  // A new run starts with every flag cleared.
  static void ResetForNewRun() { city_IsIntroSceneComplete = false; }
};

}  // namespace Infrastructure::Services
