/*
 * Spawns the actors a piece of equipment should have at its level and style, then sends each to a
 * free slot. Awake subscribes to one authored source, and its event starts a pass as a coroutine
 * on the shared runner. A pass compares the wanted counts with spawnedActors, which all passes
 * share, spawns what is missing one actor per frame, and hands each to Dispatch. OnDestroy has to
 * unsubscribe and stop the passes, because the runner does not end them with the spawner.
 */
#include "game/Core/Businesses/Upgrade_ActorSpawner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Pool.h"
#include "game/Core/Businesses/RoomBuilder.h"
#include "game/Core/Businesses/StuffBuilder.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Extensions/Extensions.h"
#include "game/Infrastructure/CoroutineRunner.h"

namespace Core {

using ::Core::Characters::Actors::Actor;
using ::Core::Infrastructure::CoroutineRunner;
using ::Core::Interactable::InteractablePlace;

namespace {

// A place counts when it is active and its holder has at least one available slot; a null place or
// a missing holder makes it unavailable.
bool IsAvailable(const InteractablePlace* place) {
  if (!place || !place->IsActiveAndEnabled()) return false;
  const auto* holder = place->ActorsHolder();
  return holder && holder->AvailableSlotsCount() >= 1;
}

}  // namespace

void Upgrade_ActorSpawner::CollectSpawnPoints() {
  spawnPoints.clear();
  if (!spawnPointsParent) return;
  for (int i = 0; i < spawnPointsParent->childCount(); ++i) spawnPoints.emplace_back(spawnPointsParent->GetChild(i));
}

void Upgrade_ActorSpawner::Awake() {
  auto built = [this](IBuildedCallbackOwner* owner) { Builder_OnBuild(owner); };
  switch (eventSender) {
    case EventSender::UpgradableStuff:
      source_.ListenToStuff(upgradableStuff.get(), this, [this](bool shown) { UpgradableStuff_OnStuffDisplayed(shown); });
      break;
    case EventSender::RoomBuilder:
    case EventSender::StuffBuilder:
      // The builder only decides when a pass starts. Level and style still come from
      // upgradableStuff, so StartSpawnActors does nothing without it.
      if (IsRoomBuilderSender() && roomBuilder) {
        source_.ListenToBuilder(roomBuilder.get(), roomBuilder.get(), true, this, built);
      } else if (IsStuffBuilderSender() && stuffBuilder) {
        source_.ListenToBuilder(stuffBuilder.get(), stuffBuilder.get(), true, this, built);
      }
      break;
  }
}

void Upgrade_ActorSpawner::OnDestroy() {
  source_.Stop();
  // The passes run on the shared host, which outlives the scene: they end with their spawner.
  for (const auto& pass : passes) CoroutineRunner::StopRoutine(pass);
  passes.clear();
}

void Upgrade_ActorSpawner::UpgradableStuff_OnStuffDisplayed(bool shown) {
  if (shown) StartSpawnActors();
}

void Upgrade_ActorSpawner::Builder_OnBuild(IBuildedCallbackOwner*) { StartSpawnActors(); }

size_t Upgrade_ActorSpawner::RunningPasses() const {
  return static_cast<size_t>(std::count_if(passes.begin(), passes.end(), [](const auto& p) { return p.IsRunning(); }));
}

void Upgrade_ActorSpawner::StartSpawnActors() {
  if (!upgradableStuff || !upgradableStuff->CurrentUpgrade() || !upgradableStuff->CurrentSettings()) return;
  // Level and style are read once here, so a pass that waits out its delay still spawns for the
  // state that started it.
  const int level = upgradableStuff->CurrentUpgrade()->level;
  const StyleType style = upgradableStuff->CurrentSettings()->style;
  auto data = UpgradableNode<StuffUpgradeStyleData>::GetUpgradableNode(upgrades, level, style);
  if (!data) return;
  // Finished handles are dropped here, which keeps the list from growing with each pass.
  std::erase_if(passes, [](const auto& p) { return !p.IsRunning(); });
  auto pass = CoroutineRunner::StartRoutine(SpawnActors(std::move(data), level, style));
  // A pass that has already ended by the time StartRoutine returns needs no handle.
  if (pass.IsRunning()) passes.push_back(pass);
}

Engine::Routine Upgrade_ActorSpawner::SpawnActors(std::shared_ptr<StuffUpgradeStyleData> data, int level, StyleType style) {
  // Every wait may outlive the spawner's scene; the pass is stopped in OnDestroy, and this guard
  // keeps a pass that resumes in the same frame off a destroyed spawner.
  Engine::Ptr<Upgrade_ActorSpawner> self(this);
  if (delay > 0.0f) {
    co_await Engine::WaitForSeconds{delay};
    if (!self) co_return;
  }
  std::vector<Engine::Ptr<Engine::Transform>> points;
  auto addPoint = [&points](const Engine::Ptr<Engine::Transform>& point) {
    // A point listed both in the common and in the stylized points is added once, so it gets no
    // double chance and is not used twice in a pass.
    if (point && std::find(points.begin(), points.end(), point) == points.end()) points.push_back(point);
  };
  for (const auto& point : spawnPoints) addPoint(point);
  if (auto stylized = UpgradableNode<StylizedSpawnPoint>::GetUpgradableNode(stylizedSpawnPoints, level, style))
    for (const auto& point : stylized->Points) addPoint(point);

  for (const ActorTemplate& entry : data->Actors) {
    const std::string key = entry.actor.key();
    // This counts records, not living actors. With a Count of 3 and two recorded, one more is
    // spawned; with a Count of 2 and three recorded, the template is skipped and nobody is
    // removed.
    const int already = static_cast<int>(spawnedActors[key].size());
    if (already >= entry.Count) continue;
    for (int i = 0; i < entry.Count - already; ++i) {
      // Checked again before each spawn, because actors sent earlier in the pass may have taken
      // the last slot. The spawn is skipped, and a later pass can make up for it since nothing was
      // recorded.
      if (std::none_of(data->Places.begin(), data->Places.end(), [](const auto& p) { return IsAvailable(p.get()); })) continue;
      // A point destroyed since the pass began is dropped, not spawned at.
      Engine::Ptr<Engine::Transform> point;
      while (!points.empty() && !point) point = ::Extensions::RemoveRandom(points);
      // RemoveRandom takes the point out of the list, so a pass spawns at most one actor per
      // point. Once the points run out the whole pass ends, including the templates still to come.
      if (!point) co_return;
      const Engine::Vector3 position = point->position();
      const Engine::Quaternion rotation = point->rotation();
      Engine::Ptr<Actor> actor = Engine::Pool::Spawn<Actor>(entry.actor, position, rotation, transform());
      if (!actor) {
        Engine::Log::Error("The actor template of " + gameObject()->name() + " carries no actor", this);
        co_return;
      }
      if (auto* mover = actor->Mover()) {
        if (ignoreNavMesh) mover->DisableNavMeshAgent();
        else mover->SetToNavMesh(position, true);
      }
      actor->transform()->SetRotation(rotation);
      actor->Init();
      onActorSpawned.Invoke(actor.get());
      // Recorded before the wait, so the actor is already counted if the pass is stopped during
      // the next frame.
      spawnedActors[key].push_back(actor);

      co_await Engine::NextFrame{};
      if (!self) co_return;
      // The actor may have been destroyed during the frame's wait, hence the second check.
      if (actor) Dispatch(*actor, *data);
    }
  }
}

void Upgrade_ActorSpawner::Dispatch(Actor& actor, const StuffUpgradeStyleData& data) {
  std::vector<Engine::Ptr<InteractablePlace>> candidates;
  for (const auto& place : data.Places) {
    if (!place || !place->IsActiveAndEnabled()) continue;
    // The slot found here only proves that the place has room; the one actually used is asked for
    // again from the place drawn below.
    Engine::Ptr<::Core::Interactions::ActorSlot> slot;
    if (place->TryGetAvailableSlot(slot)) candidates.push_back(place);
  }
  if (candidates.empty()) {
    Engine::Log::Warning(kNoSlotsLog, this);
    // It stays recorded: a later pass counts it toward the template's count.
    Engine::Pool::Despawn(&actor);
    return;
  }
  ::Extensions::Shuffle(candidates);
  InteractablePlace* place = ::Extensions::GetRandom(candidates).get();
  Engine::Ptr<::Core::Interactions::ActorSlot> slot = place->ActorsHolder() ? place->ActorsHolder()->GetEmptySlot() : nullptr;
  if (!slot) return;
  // Without navigation the actor cannot walk, so the slot is reserved for it and entered at once.
  // Otherwise it gets a task that takes it there.
  if (ignoreNavMesh) {
    slot->Reserve(&actor);
    slot->EnterSlot();
    return;
  }
  if (auto* tasks = actor.TaskManager()) tasks->SetDestinationTask(slot.get(), false, nullptr);
}

}  // namespace Core
