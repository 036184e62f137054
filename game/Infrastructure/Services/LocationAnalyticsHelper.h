#pragma once
// Analytics of a player's progress through a location: one analytics level per paid spend area,
// and the business start and completion events. A scene component that registers itself as a
// service when the location wakes; the level in progress is kept in GlobalData, so a restart
// completes the level it left off at.
#include <string>

#include "engine/core/Core.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"
#include "game/Infrastructure/Services/IService.h"

namespace Core::Businesses {
class BusinessData;
}

namespace Infrastructure::Services {

class GlobalData;

class LocationAnalyticsHelper : public Engine::Behaviour, public IService, public IManualAwakeOwner {
 public:
  int currentLevel = 0;
  std::string currentContext;
  Engine::Ptr<GlobalData> globalData;

  // Registers itself (which fetches GlobalData), then loads the saved level.
  void ManualAwake() override;
  void OnServiceCreated() override;
  void Load();

  // The next analytics level starts in this context and is saved.
  void StartLevelEvent(const std::string& context);
  // The level in progress completes; its number stays.
  void CompleteLevelEvent(const std::string& context);
  // Completes the level in progress with its own context, then starts the next.
  void CompletePreviousAndStartNewLevel(const std::string& context);
  void StartBusinessEvent(const ::Core::Businesses::BusinessData* business);
  void CompleteBusinessEvent(const ::Core::Businesses::BusinessData* business);

  // The registered helper of the loaded location, or none (logged).
  static LocationAnalyticsHelper* Current();
};

}  // namespace Infrastructure::Services
