#pragma once
// What the chained-place benchmarks share: step objects under a place, one exit for every line,
// the lines that freed a slot since the last top-up, and the customers queued in all.
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/DespawnPlace.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "test_support/SceneBuilders.h"

namespace BenchLines {

template <class T>
Engine::Ptr<T> StepObject(Engine::Transform* parent, const std::string& name) {
  auto go = Engine::GameObject::Create(name);
  go->transform()->SetParent(parent, false);
  return go->AddComponent<T>();
}

// An exit at z 20 with `slots` slots, twenty to a row.
inline Engine::Ptr<Core::Interactable::DespawnPlace> BuildExit(int slots) {
  auto exitParts = TestSupport::BuildPlace<Core::Interactable::DespawnPlace>(
      {.name = "Exit", .at = Engine::Vector3(0, 0, 20), .slots = slots, .areaAndPile = false, .active = false,
       .slotAt = [](int i) { return Engine::Vector3((i % 20) * 1.0f, 0, (i / 20) * 0.5f); }});
  exitParts.root->SetActive(true);
  return Engine::Ptr<Core::Interactable::DespawnPlace>(exitParts.place.As<Core::Interactable::DespawnPlace>());
}

// Each line at most once, in the order its first slot came free.
struct FreedLines {
  std::vector<char> isFreed;
  std::vector<int> freed;

  void Watch(const std::vector<Core::Interactable::InteractablePlace*>& places) {
    isFreed.assign(places.size(), 0);
    for (int i = 0; i < static_cast<int>(places.size()); ++i) {
      places[static_cast<size_t>(i)]->OnSlotAvailable.Add([this, i](Core::Interactable::InteractablePlace*) {
        if (isFreed[static_cast<size_t>(i)]) return;
        isFreed[static_cast<size_t>(i)] = 1;
        freed.push_back(i);
      });
    }
  }
  // Hands every freed line to `topUp` and forgets it.
  template <class TopUp>
  void Drain(TopUp topUp) {
    for (int i : freed) {
      isFreed[static_cast<size_t>(i)] = 0;
      topUp(i);
    }
    freed.clear();
  }
};

inline int Queued(const std::vector<Core::Interactable::InteractablePlace*>& places, int slotsPerPlace) {
  int count = 0;
  for (auto* place : places) count += slotsPerPlace - place->ActorsHolder()->AvailableSlotsCount();
  return count;
}

}  // namespace BenchLines
