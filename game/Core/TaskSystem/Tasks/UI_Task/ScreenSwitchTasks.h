#pragma once
// Steps that switch a tutorial screen on or off (the black cover, the city title, the no-ads
// button) or ask for the community popup, and complete at once. A resumed list does not bring the
// screens back.

#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::Offers {
class NoAdsOffer;
}

namespace Core::TaskSystem::Tasks {

class BlackScreenUIActiveTask : public BasicTask {
 public:
  bool isActive = true;
  void StartTask() override;
};

class CityTutorialUIActiveTask : public BasicTask {
 public:
  bool isActive = true;
  void StartTask() override;
};

class NoAdsButtonUIActiveTask : public BasicTask {
 public:
  bool isActive = true;
  ::Core::Offers::NoAdsOffer* noAdsOffer = nullptr;
  void Init() override;
  void StartTask() override;
};

// The popup comes once per player, whatever the list does (the community service decides).
class ShowDiscordPopupTask : public BasicTask {
 public:
  void StartTask() override;
};

}  // namespace Core::TaskSystem::Tasks
