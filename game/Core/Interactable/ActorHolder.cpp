/*
 * Keeps the line of slots, hands out the frontmost free one and relays slot events as events of
 * the whole place. Awake indexes the slots and subscribes to them; from then on each slot reports
 * its changes through OnSlotStateChanged into a two-level bitmap. Free-slot queries read that
 * bitmap while IsTracking holds and otherwise scan the list. MoveQueue closes the gap at the front
 * by giving every waiting customer a new destination.
 */
#include "game/Core/Interactable/ActorHolder.h"

#include <algorithm>
#include <array>
#include <bit>

#include "engine/core/GameObject.h"
#include "engine/core/Prefetch.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"

namespace Core::Interactions {

namespace {

using Engine::Prefetch;

// Sending a line on reads, for every customer in it, a chain of objects spread over memory (the
// customer, its task manager, task, mover and the slot it leaves), and the slots' events as each
// customer leaves one slot and takes the next. Fetching one link of the chain for the whole line
// at a time lets those reads overlap instead of following one another. `line` holds live
// customers; everything reached from them is checked for life before it is read.
void PrefetchLine(const Actors::Actor* const* line, size_t count, const Engine::Ptr<ActorSlot>* slots,
                  size_t slotCount) {
  for (size_t i = 0; i < slotCount; ++i) {
    const ActorSlot* slot = slots[i].get();
    if (!slot) continue;
    Prefetch(&slot->OnActorLeft);
    Prefetch(&slot->OnActorClear);
    Prefetch(&slot->actor);
    // The address just past lastActor reaches the flags and tracker declared after it, which are
    // private and cannot be named here.
    Prefetch(&slot->lastActor + 1);
  }
  // Each pass dereferences only what an earlier pass has requested. Merging the passes would make
  // every customer wait for its own chain again.
  for (size_t i = 0; i < count; ++i) {
    const Actors::Actor* actor = line[i];
    if (!actor) continue;
    Prefetch(&actor->taskManager);
    Prefetch(&actor->mover);
    Prefetch(actor->lifetime().get());
  }
  for (size_t i = 0; i < count; ++i) {
    const Actors::Actor* actor = line[i];
    if (!actor) continue;
    Prefetch(actor->taskManager.lifetimeRef().get());
    Prefetch(actor->mover.lifetimeRef().get());
    // Addresses only: nothing is read from these two before their life is checked.
    if (const auto* tasks = actor->taskManager.rawUnchecked()) {
      Prefetch(&tasks->currentSlot);
      Prefetch(&tasks->actor);
    }
    if (const char* mover = reinterpret_cast<const char*>(actor->mover.rawUnchecked())) {
      Prefetch(mover + 64);
      Prefetch(mover + 128);
    }
  }
  for (size_t i = 0; i < count; ++i) {
    const Actors::Actor* actor = line[i];
    if (!actor) continue;
    if (const auto* tasks = actor->taskManager.get()) {
      // A task made with make_shared keeps its counts just ahead of it.
      if (const auto* task = tasks->currentTask.get()) {
        Prefetch(reinterpret_cast<const char*>(task) - 16);
        Prefetch(reinterpret_cast<const char*>(task) + 64);
      }
      Prefetch(tasks->currentSlot.lifetimeRef().get());
    }
  }
  for (size_t i = 0; i < slotCount; ++i) {
    const ActorSlot* slot = slots[i].get();
    if (!slot) continue;
    Prefetch(slot->OnActorLeft.SubscriptionsAddress());
    Prefetch(slot->OnActorReserve.SubscriptionsAddress());
  }
}

}  // namespace

void ActorHolder::FillSlots() {
  // Untrack finds the old slots through the list, so it has to run before the list is replaced;
  // otherwise they would go on reporting to this holder under stale indices.
  Untrack();
  slots = GetComponentsInChildren<ActorSlot>(true);
  Track();
}

void ActorHolder::Awake() {
  if (slots.empty()) FillSlots();
  else Track();
  Subscribe();
}

void ActorHolder::OnDestroy() {
  Unsubscribe();
  Untrack();
}

void ActorHolder::Track() {
  Untrack();
  // Both sizes round up: 130 slots need 3 words, and 3 words need 1 summary word.
  const size_t words = (slots.size() + 63) / 64;
  freeWords.assign(words, 0);
  freeSummary.assign((words + 63) / 64, 0);
  bool exclusive = true;
  for (size_t i = 0; i < slots.size(); ++i) {
    ActorSlot* slot = slots[i].get();
    if (!slot) continue;
    // A slot listed twice is caught here too, because its first entry has already set this holder
    // as its tracker.
    if (slot->Tracker()) {
      exclusive = false;
      break;
    }
    slot->SetTracker(this, static_cast<uint32_t>(i));
    if (slot->IsEmpty()) SetFree(i, true);
  }
  // Set even after a conflict: Untrack does nothing unless `tracking` is true, and it needs the
  // count to release the slots claimed before the loop stopped.
  trackedData = slots.data();
  trackedCount = slots.size();
  tracking = true;
  if (!exclusive) Untrack();
}

void ActorHolder::Untrack() {
  if (!tracking) return;
  for (size_t i = 0; i < trackedCount && i < slots.size(); ++i) {
    ActorSlot* slot = slots[i].get();
    // A slot indexed by another holder keeps its tracker; clearing it would stop that holder's
    // index from being updated.
    if (slot && slot->Tracker() == this) slot->SetTracker(nullptr, 0);
  }
  tracking = false;
  trackedData = nullptr;
  trackedCount = 0;
  freeWords.clear();
  freeSummary.clear();
}

void ActorHolder::OnSlotStateChanged(uint32_t index, bool free) {
  // If the list was resized or reallocated after indexing, the indices may no longer match, so the
  // report is dropped and queries use plain scans.
  if (!IsTracking() || index >= slots.size()) return;
  SetFree(index, free);
}

// Slot 70 is bit 6 of word 1, and word 1 is bit 1 of summary word 0. The summary bit is set with
// any free slot in the word and cleared only when the word's last one goes, so a set summary bit
// always means a nonzero word.
void ActorHolder::SetFree(size_t index, bool free) const {
  const size_t word = index / 64;
  const uint64_t bit = uint64_t{1} << (index % 64);
  const bool was = (freeWords[word] & bit) != 0;
  if (was == free) return;
  if (free) {
    freeWords[word] |= bit;
    freeSummary[word / 64] |= uint64_t{1} << (word % 64);
  } else {
    freeWords[word] &= ~bit;
    if (freeWords[word] == 0) freeSummary[word / 64] &= ~(uint64_t{1} << (word % 64));
  }
}

bool ActorHolder::IsFreeNow(size_t index) const {
  // A slot that never woke up goes without telling; its entry is dropped when found.
  const ActorSlot* slot = slots[index].get();
  if (slot && slot->IsEmpty()) return true;
  SetFree(index, false);
  return false;
}

int64_t ActorHolder::FirstFree() const {
  for (size_t s = 0; s < freeSummary.size(); ++s) {
    if (freeSummary[s] == 0) continue;
    // With summary bit 1 the lowest one set and word 1 holding bits 6 and 9, the result is 1 * 64
    // + 6 = 70. A zero word would give countr_zero 64 and point past its own slots, which is why
    // the summary must stay exact.
    const size_t word = s * 64 + static_cast<size_t>(std::countr_zero(freeSummary[s]));
    return static_cast<int64_t>(word * 64 + static_cast<size_t>(std::countr_zero(freeWords[word])));
  }
  return -1;
}

void ActorHolder::Subscribe() {
  subscribedSlots = slots;
  if (subscribedSlots.empty()) return;
  // The front relays come first, so a place hears the front event before the general one.
  if (ActorSlot* front = subscribedSlots.front().get()) {
    front->OnActorEnter.Add(this, &ActorHolder::FirstSlot_OnActorEnter);
    front->OnActorLeft.Add(this, &ActorHolder::FirstSlot_OnActorLeft);
  }
  for (auto& ptr : subscribedSlots) {
    ActorSlot* slot = ptr.get();
    if (!slot) continue;
    slot->OnActorEnter.Add(this, &ActorHolder::Slot_OnActorEnter);
    slot->OnActorLeft.Add(this, &ActorHolder::Slot_OnActorLeft);
    slot->OnActorReserve.Add(this, &ActorHolder::Slot_OnActorReserve);
  }
}

void ActorHolder::Unsubscribe() {
  for (auto& ptr : subscribedSlots) {
    if (ActorSlot* slot = ptr.get()) {
      // The front slot carries two handlers of this holder on its enter and left events; RemoveAll
      // takes off both.
      slot->OnActorEnter.RemoveAll(this);
      slot->OnActorLeft.RemoveAll(this);
      slot->OnActorReserve.RemoveAll(this);
    }
  }
  subscribedSlots.clear();
}

Engine::Ptr<ActorSlot> ActorHolder::GetEmptySlot() const {
  if (IsTracking()) {
    // A stale entry is erased by IsFreeNow, so each failed try moves FirstFree on to a later slot
    // and the loop ends.
    for (int64_t index = FirstFree(); index >= 0; index = FirstFree()) {
      if (IsFreeNow(static_cast<size_t>(index))) return slots[static_cast<size_t>(index)];
    }
    return {};
  }
  for (auto& slot : slots) {
    if (slot && slot->IsEmpty()) return slot;
  }
  return {};
}

bool ActorHolder::TryGetEmptySlot(Engine::Ptr<ActorSlot>& slot) const {
  slot = GetEmptySlot();
  return static_cast<bool>(slot);
}

std::vector<Engine::Ptr<ActorSlot>> ActorHolder::AvailableSlots() const {
  std::vector<Engine::Ptr<ActorSlot>> out;
  for (auto& slot : slots) {
    if (slot && slot->IsEmpty()) out.push_back(slot);
  }
  return out;
}

int ActorHolder::AvailableSlotsCount() const {
  if (IsTracking()) {
    int count = 0;
    for (size_t word = 0; word < freeWords.size(); ++word) {
      // Clearing the lowest set bit visits only free slots: 1100 becomes 1000, then 0. The loop
      // runs on a copy of the word, so entries dropped by IsFreeNow do not disturb it.
      for (uint64_t bits = freeWords[word]; bits != 0; bits &= bits - 1) {
        count += IsFreeNow(word * 64 + static_cast<size_t>(std::countr_zero(bits))) ? 1 : 0;
      }
    }
    return count;
  }
  int count = 0;
  for (auto& slot : slots) count += (slot && slot->IsEmpty()) ? 1 : 0;
  return count;
}

std::vector<Engine::Ptr<Actors::Actor>> ActorHolder::GetActorsList() const {
  std::vector<Engine::Ptr<Actors::Actor>> out;
  for (auto& slot : slots) {
    if (slot && !slot->IsEmpty()) out.push_back(slot->actor);
  }
  return out;
}

void ActorHolder::FetchLineAhead() const {
  constexpr size_t kMost = 32;
  std::array<const Actors::Actor*, kMost> line;
  size_t n = 0;
  for (auto& slot : slots) {
    if (n == kMost) break;
    if (slot && !slot->IsEmpty()) line[n++] = slot->actor.get();
  }
  // One slot more than there are customers: with slot 0 just vacated, three customers stand in
  // slots 1 to 3 and move to 0 to 2, so slots 0 to 3 are touched.
  PrefetchLine(line.data(), n, slots.data(), std::min(slots.size(), n + 1));
}

void ActorHolder::MoveQueue() {
  // The line as it stands before anyone moves, as GetActorsList gives it; a usual line fits on the
  // stack.
  constexpr size_t kInline = 32;
  std::array<Engine::Ptr<Actors::Actor>, kInline> inlineLine;
  std::vector<Engine::Ptr<Actors::Actor>> heapLine;
  Engine::Ptr<Actors::Actor>* line = inlineLine.data();
  size_t count = 0;
  for (auto& slot : slots) count += (slot && !slot->IsEmpty()) ? 1 : 0;
  if (count > kInline) {
    heapLine.resize(count);
    line = heapLine.data();
  }
  size_t n = 0;
  for (auto& slot : slots) {
    if (slot && !slot->IsEmpty()) line[n++] = slot->actor;
  }
  FetchLineAhead();
  // With slot 0 free, A in slot 1 and B in slot 2, the line is A, B, so A goes to slot 0 and B to
  // slot 1. The copy matters because sending an actor changes the slots being read. A missing
  // actor uses up its index, so those behind it do not close that gap.
  for (size_t i = 0; i < n && i < slots.size(); ++i) {
    Actors::Actor* actor = line[i].get();
    ActorSlot* slot = slots[i].get();
    if (!actor || !slot || !actor->TaskManager()) continue;
    actor->TaskManager()->SetDestinationTask(slot, false, nullptr);
  }
}

// These relays are virtual; an override that does not call the base version keeps the holder's own
// event from being raised.
void ActorHolder::FirstSlot_OnActorEnter(Actors::Actor* actor) { OnFirstActorEnter.Invoke(actor); }
void ActorHolder::FirstSlot_OnActorLeft(Actors::Actor* actor) { OnFirstActorLeft.Invoke(actor); }
void ActorHolder::Slot_OnActorEnter(Actors::Actor* actor) { OnActorEnter.Invoke(actor); }
void ActorHolder::Slot_OnActorLeft(Actors::Actor* actor) { OnActorLeft.Invoke(actor); }
void ActorHolder::Slot_OnActorReserve(ActorSlot* slot, Actors::Actor* actor) { OnActorReserve.Invoke(slot, actor); }

}  // namespace Core::Interactions
