#pragma once
// The money pile a place pays on. A payment is split into bills that fly one after another from
// the payer into free slots and lie there until a character collects them. The pile's total is
// capped per location by the remote limits table.
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Ease.h"
#include "game/Core/Income/IncomeSlot.h"

namespace Core::Income {

class IncomeHolder : public Engine::Behaviour {
 public:
  // Orders slots by world x, then world y.
  struct TransformComparer {
    bool operator()(const Engine::Ptr<IncomeSlot>& a, const Engine::Ptr<IncomeSlot>& b) const;
  };

  std::vector<Engine::Ptr<IncomeSlot>> slots;
  Engine::Template itemPrefab;
  // Bills per payment when a payer names no count.
  int billCountPerInteraction = 4;
  bool isNeedManualSort = false;
  bool isNeedShuffle = true;
  float pathTime = 0.5f;
  // The world height of the flight's middle point.
  float pathHeight = 2.0f;
  float nextItemDelay = 0.3f;
  Engine::Tweening::Ease pathEase = Engine::Tweening::Ease::OutQuint;
  Engine::Template moneyVFX;
  int changeVFXPositionStep = 3;

  Engine::RoutineHandle spawnItemsRoutine;
  int lastVFXSlotCount = 0;
  Engine::Ptr<Engine::GameObject> spawnedMoneyVFX;
  uint64_t incomeLimitValue = std::numeric_limits<uint64_t>::max();

  Engine::Event<IncomeHolder*> OnGetItemAtSlot;
  Engine::Event<IncomeHolder*> OnIncomeCollect;

  int BillCountPerInteraction() const { return billCountPerInteraction; }

  // An amount of 0 does nothing; a count below 1 uses billCountPerInteraction.
  virtual void AddIncome(uint64_t incomeAmount, const Engine::Vector3& spawnPoint, int billCount);
  // Lays the amount, cut to the room left, straight into the slots.
  void AddIncomeImmediately(uint64_t incomeAmount, const Engine::Vector3& spawnPoint);
  uint64_t GetCurrentIncomeAmount() const;
  void Clear();
  void SortSlots();
  // Authoring tools: a bill under every slot, and every bill among the slots removed.
  void SpawnAll();
  void DespawnAll();

  // What payers handed the pile so far, and the split of every payment, for those that watch it.
  uint64_t TotalIncome() const { return totalIncome; }
  const std::vector<uint64_t>& Bills() const { return bills; }
  const Engine::Vector3& LastSpawnPoint() const { return lastSpawnPoint; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct FlyingBill {
    Engine::Ptr<ResourceItem> bill;
    Engine::Ptr<IncomeSlot> slot;
    // Collected before it landed: it neither flies nor is laid.
    std::shared_ptr<bool> taken;
  };
  struct Flight {
    Engine::RoutineHandle routine;
    std::vector<FlyingBill> bills;
    size_t launched = 0;
  };

  std::vector<uint64_t> Split(uint64_t amount, int count) const;
  std::vector<IncomeSlot*> GetSpawnSlots(int itemsCount) const;
  Engine::Ptr<ResourceItem> TakeBill(IncomeSlot& slot, const Engine::Vector3& at, uint64_t value);
  Engine::Routine SpawnRoutine(std::shared_ptr<Flight> flight, Engine::Vector3 spawnPoint);
  void AnimateItem(ResourceItem& bill, const Engine::Vector3& start, IncomeSlot& slot);
  void OnItemAdded(ResourceItem* bill, IncomeSlot* slot);
  uint64_t RoomLeft() const;
  void Respread();
  int OccupiedCount() const;
  Engine::Vector3 Centroid() const;
  void PlaceVfxAfterLanding();
  void Slot_OnLostItem(IncomeSlot* slot);

  std::vector<std::shared_ptr<Flight>> flights;
  uint64_t totalIncome = 0;
  std::vector<uint64_t> bills;
  Engine::Vector3 lastSpawnPoint{0.0f};
  bool warnedNoSlots = false;
};

}  // namespace Core::Income
