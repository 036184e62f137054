#pragma once
// Keeps the number of carry slots of the owner's stack equal to its carrying-slot stat: growing
// copies the slot template beside the first slot, shrinking drops and despawns the top items.
#include "engine/core/Core.h"

namespace Core::StatsSystem::Stats {
class StatBase;
}

namespace Core::Characters {

class IItemHolderOwner;
class IStatsOwner;
class ICarryingSlotCountStatValue;

class CharacterItemsHolderHelper : public Engine::Behaviour {
 public:
  // One carry slot (an ItemSlot at its root).
  Engine::Template itemSlotTemplate;
  Engine::Ptr<IItemHolderOwner> itemHolderOwner;
  Engine::Ptr<IStatsOwner> statOwner;
  // None when the owner's stats offer no slot count.
  Engine::Ptr<ICarryingSlotCountStatValue> carryingSlotCountStat;
  // Set by an owner that calls Init itself (the hero, once its stats have loaded).
  bool IsExternalControll = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Init();
  void UpdateSlotCount(int targetCount);

 private:
  void Stat_OnStatUpdate(::Core::StatsSystem::Stats::StatBase* stat);
  void UpdateFromStat();
  Engine::Ptr<::Core::StatsSystem::Stats::StatBase> subscribedStat;
};

}  // namespace Core::Characters
