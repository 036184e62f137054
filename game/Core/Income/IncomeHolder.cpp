#include "game/Core/Income/IncomeHolder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Pool.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Income/IncomeHoldersLimits.h"
#include "game/Core/Income/LocationResourceHelper.h"
#include "game/Core/Locations/LocationController.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Income {

using ::Core::Infrastructure::CoroutineRunner;

namespace {
// Where a bill waits out of sight until its launch.
const Engine::Vector3 kParked(0.0f, 2147483648.0f, 0.0f);
}  // namespace

bool IncomeHolder::TransformComparer::operator()(const Engine::Ptr<IncomeSlot>& a, const Engine::Ptr<IncomeSlot>& b) const {
  const Engine::Vector3 pa = a->transform()->position(), pb = b->transform()->position();
  if (pa.x != pb.x) return pa.x < pb.x;
  return pa.y < pb.y;
}

void IncomeHolder::Awake() {
  if (isNeedManualSort) SortSlots();
}

void IncomeHolder::Start() {
  for (auto& slot : slots)
    if (slot) slot->OnLostItem.Add(this, &IncomeHolder::Slot_OnLostItem);
  using ::Infrastructure::Services::Service;
  if (Service::Has<::Core::Locations::LocationController>()) {
    auto* controller = Service::Get<::Core::Locations::LocationController>();
    if (controller->BusinessData()) incomeLimitValue = IncomeHoldersLimits::GetLimits(controller->BusinessData()->locationKey);
  }
}

void IncomeHolder::SortSlots() {
  slots.erase(std::remove_if(slots.begin(), slots.end(), [](const Engine::Ptr<IncomeSlot>& s) { return !s; }), slots.end());
  std::stable_sort(slots.begin(), slots.end(), TransformComparer{});
}

std::vector<uint64_t> IncomeHolder::Split(uint64_t amount, int count) const {
  std::vector<uint64_t> values(static_cast<size_t>(count), amount / static_cast<uint64_t>(count));
  const uint64_t remainder = amount % static_cast<uint64_t>(count);
  // The last bill gets the remainder only when it is the only bill.
  values[static_cast<size_t>(Engine::Random::Range(0, std::max(count - 1, 1)))] += remainder;
  return values;
}

std::vector<IncomeSlot*> IncomeHolder::GetSpawnSlots(int itemsCount) const {
  std::vector<IncomeSlot*> chosen;
  for (const auto& slot : slots)
    if (slot && slot->IsEmpty()) chosen.push_back(slot.get());
  if (static_cast<int>(chosen.size()) >= itemsCount) return chosen;
  std::vector<IncomeSlot*> copy;
  for (const auto& slot : slots)
    if (slot) copy.push_back(slot.get());
  if (copy.empty()) return {};
  if (isNeedShuffle) {
    auto random = Engine::Random::NewGenerator();
    for (int i = static_cast<int>(copy.size()) - 1; i >= 1; --i) std::swap(copy[static_cast<size_t>(i)], copy[static_cast<size_t>(random.Range(0, i + 1))]);
  }
  for (size_t i = 0; static_cast<int>(chosen.size()) < itemsCount; ++i) chosen.push_back(copy[i % copy.size()]);
  return chosen;
}

Engine::Ptr<ResourceItem> IncomeHolder::TakeBill(IncomeSlot& slot, const Engine::Vector3& at, uint64_t value) {
  auto bill = Engine::Pool::Spawn<ResourceItem>(itemPrefab, at, Engine::Quat::identity, slot.transform());
  if (!bill) return bill;
  LocationResourceHelper::AddResource(bill.get());
  bill->value = value;
  return bill;
}

void IncomeHolder::AddIncome(uint64_t incomeAmount, const Engine::Vector3& spawnPoint, int billCount) {
  if (incomeAmount == 0) return;
  const int count = billCount < 1 ? std::max(billCountPerInteraction, 1) : billCount;
  const auto values = Split(incomeAmount, count);
  totalIncome += incomeAmount;
  bills.insert(bills.end(), values.begin(), values.end());
  lastSpawnPoint = spawnPoint;
  const auto targets = GetSpawnSlots(count);
  if (targets.empty() || !itemPrefab) {
    if (!warnedNoSlots) Engine::Log::Warning("IncomeHolder '" + gameObject()->name() + "' has no slots or no bill; no bill is laid.", this);
    warnedNoSlots = true;
    return;
  }
  auto flight = std::make_shared<Flight>();
  for (size_t k = 0; k < values.size(); ++k) {
    IncomeSlot* slot = targets[k];
    auto bill = TakeBill(*slot, spawnPoint, values[k]);
    if (!bill) continue;
    bill->transform()->SetPosition(kParked);
    auto taken = std::make_shared<bool>(false);
    flight->bills.push_back({bill, Engine::Ptr<IncomeSlot>(slot), taken});
    slot->Reserve(bill.get());
    // A bill collected in flight frees its slot.
    auto once = std::make_shared<Engine::SubscriptionId>(0);
    Engine::Ptr<IncomeSlot> heldSlot(slot);
    *once = bill->OnCollected.Add([once, heldSlot, taken](ResourceItem* collected) {
      collected->OnCollected.Remove(*once);
      *taken = true;
      if (heldSlot) heldSlot->Unreserve(collected);
    });
  }
  flights.push_back(flight);
  flight->routine = CoroutineRunner::StartRoutine(SpawnRoutine(flight, spawnPoint));
  spawnItemsRoutine = flight->routine;
}

Engine::Routine IncomeHolder::SpawnRoutine(std::shared_ptr<Flight> flight, Engine::Vector3 spawnPoint) {
  Engine::Ptr<IncomeHolder> self(this);
  for (auto& flying : flight->bills) {
    if (!self) co_return;
    ++flight->launched;
    if (flying.bill && flying.slot && !*flying.taken) {
      flying.bill->transform()->SetPosition(spawnPoint);
      AnimateItem(*flying.bill, spawnPoint, *flying.slot);
    }
    co_await Engine::WaitForSeconds{nextItemDelay};
  }
  if (self) flights.erase(std::remove(flights.begin(), flights.end(), flight), flights.end());
}

void IncomeHolder::AnimateItem(ResourceItem& bill, const Engine::Vector3& start, IncomeSlot& slot) {
  const Engine::Vector3 target = slot.transform()->position();
  Engine::Vector3 middle = (start + target) * 0.5f;
  middle.y = pathHeight;
  Engine::Ptr<IncomeHolder> self(this);
  Engine::Ptr<ResourceItem> heldBill(&bill);
  Engine::Ptr<IncomeSlot> heldSlot(&slot);
  Engine::Tweening::DOPath(*bill.transform(), {middle, target}, pathTime, Engine::PathType::Linear, 10)
      .SetEase(pathEase)
      .OnComplete([self, heldBill, heldSlot] {
        if (self && heldBill && heldSlot) self->OnItemAdded(heldBill.get(), heldSlot.get());
      });
  Engine::Tweening::DORotateQuaternion(*bill.transform(), slot.transform()->rotation(), pathTime).SetEase(pathEase);
}

uint64_t IncomeHolder::GetCurrentIncomeAmount() const {
  uint64_t sum = 0;
  for (const auto& slot : slots)
    if (slot && slot->Item()) sum += slot->Item()->value;
  return sum;
}

uint64_t IncomeHolder::RoomLeft() const {
  const uint64_t current = GetCurrentIncomeAmount();
  return current >= incomeLimitValue ? 0 : incomeLimitValue - current;
}

void IncomeHolder::OnItemAdded(ResourceItem* bill, IncomeSlot* slot) {
  const uint64_t room = RoomLeft();
  if (bill->value > room) bill->value = room;
  slot->AddItem(bill);
  bool zero = false;
  for (const auto& s : slots)
    if (s && s->Item() && s->Item()->value == 0) zero = true;
  if (zero) Respread();
  PlaceVfxAfterLanding();
  OnGetItemAtSlot.Invoke(this);
}

void IncomeHolder::Respread() {
  std::vector<ResourceItem*> lying;
  for (const auto& s : slots)
    if (s && s->Item()) lying.push_back(s->Item());
  if (lying.empty()) return;
  const auto values = Split(GetCurrentIncomeAmount(), static_cast<int>(lying.size()));
  for (size_t i = 0; i < lying.size(); ++i) lying[i]->value = values[i];
}

void IncomeHolder::AddIncomeImmediately(uint64_t incomeAmount, const Engine::Vector3& spawnPoint) {
  incomeAmount = std::min(incomeAmount, RoomLeft());
  if (incomeAmount == 0) return;
  const int count = std::max(billCountPerInteraction, 1);
  const auto values = Split(incomeAmount, count);
  const auto targets = GetSpawnSlots(count);
  if (targets.empty() || !itemPrefab) return;
  for (size_t k = 0; k < values.size(); ++k) {
    auto bill = TakeBill(*targets[k], spawnPoint, values[k]);
    if (!bill) continue;
    bill->transform()->SetPositionAndRotation(targets[k]->transform()->position(), targets[k]->transform()->rotation());
    targets[k]->AddItem(bill.get());
  }
}

void IncomeHolder::Clear() {
  for (auto& slot : slots)
    if (slot) slot->Clear();
}

void IncomeHolder::SpawnAll() {
  if (!itemPrefab) return;
  for (auto& slot : slots)
    if (slot) Engine::Instantiate(itemPrefab, slot->transform());
}

void IncomeHolder::DespawnAll() {
  for (auto& bill : GetComponentsInChildren<ResourceItem>(true))
    if (bill->transform()->parent() && bill->transform()->parent()->parent() == transform())
      Engine::Object::DestroyImmediate(bill->gameObject());
}

int IncomeHolder::OccupiedCount() const {
  int n = 0;
  for (const auto& s : slots)
    if (s && s->Item()) ++n;
  return n;
}

Engine::Vector3 IncomeHolder::Centroid() const {
  Engine::Vector3 sum(0.0f);
  int n = 0;
  for (const auto& s : slots) {
    if (!s || !s->Item()) continue;
    sum += s->transform()->position();
    ++n;
  }
  const Engine::Vector3 own = transform()->position();
  if (n == 0) return own;
  return Engine::Vector3(sum.x / static_cast<float>(n), own.y, sum.z / static_cast<float>(n));
}

void IncomeHolder::PlaceVfxAfterLanding() {
  if (!moneyVFX) return;
  if (!spawnedMoneyVFX) spawnedMoneyVFX = Engine::Pool::Spawn(moneyVFX, nullptr);
  const int n = OccupiedCount();
  if (n >= lastVFXSlotCount + changeVFXPositionStep) {
    lastVFXSlotCount = n;
    if (spawnedMoneyVFX) spawnedMoneyVFX->transform()->SetPosition(Centroid());
  }
}

void IncomeHolder::Slot_OnLostItem(IncomeSlot* /*slot*/) {
  if (moneyVFX) {
    const int n = OccupiedCount();
    if (lastVFXSlotCount < n + changeVFXPositionStep) {
      lastVFXSlotCount = n;
      if (spawnedMoneyVFX) spawnedMoneyVFX->transform()->SetPosition(Centroid());
    }
    if (spawnedMoneyVFX && n == 0) {
      Engine::Pool::Despawn(spawnedMoneyVFX.get());
      spawnedMoneyVFX = {};
    }
  }
  OnIncomeCollect.Invoke(this);
}

void IncomeHolder::OnDisable() {
  // Every flight stops; bills not yet launched are laid straight into their slots, so no money is
  // lost and no slot stays reserved.
  auto stopped = std::move(flights);
  flights.clear();
  for (auto& flight : stopped) {
    CoroutineRunner::StopRoutine(flight->routine);
    for (size_t i = flight->launched; i < flight->bills.size(); ++i) {
      auto& [bill, slot, taken] = flight->bills[i];
      if (!bill || !slot || *taken) continue;
      bill->transform()->SetPositionAndRotation(slot->transform()->position(), slot->transform()->rotation());
      const uint64_t room = RoomLeft();
      if (bill->value > room) bill->value = room;
      slot->AddItem(bill.get());
    }
  }
  spawnItemsRoutine = {};
}

void IncomeHolder::OnDestroy() {
  for (auto& slot : slots)
    if (slot) slot->OnLostItem.RemoveAll(this);
}

}  // namespace Core::Income
