#pragma once
// A reference-counted keyed collection: several users share one value (a shaking tween, a sound
// player) that exists while any of them holds it. The first holder builds the value, the last one
// releases it, and only a sole holder may drive it.
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/routines/Routine.h"
#include "game/Infrastructure/CoroutineRunner.h"

namespace Core::Interactable {

template <class TKey, class TValue>
class SmartCollection {
 public:
  struct SmartObject {
    TValue Value{};
    // How many holders use the value.
    int Count = 0;
  };

  std::unordered_map<TKey, SmartObject> collection;

  // The constructor runs only for the first holder.
  void ConstructValue(const TKey& key, const std::function<TValue()>& constructor) {
    auto it = collection.find(key);
    if (it == collection.end()) {
      SmartObject record;
      if (constructor) record.Value = constructor();
      it = collection.emplace(key, std::move(record)).first;
    }
    it->second.Count += 1;
  }

  // The last holder out runs the destructor and the key goes; an unknown key is ignored.
  void DestructValue(const TKey& key, const std::function<void(TValue&)>& destructor) {
    auto it = collection.find(key);
    if (it == collection.end()) return;
    it->second.Count -= 1;
    if (it->second.Count > 0) return;
    TValue value = std::move(it->second.Value);
    collection.erase(it);
    if (destructor) destructor(value);
  }

  // The key must be present (callers use these between their own Construct and Destruct).
  void DoSafeAction(const TKey& key, const std::function<void(TValue&)>& action) {
    if (GetCount(key) == 1 && action) action((*this)[key]);
  }

  // The wait object the function makes, only for a sole holder.
  template <class F>
  auto DoSafeYieldInstruction(const TKey& key, F&& function) -> std::optional<decltype(function(std::declval<TValue&>()))> {
    if (GetCount(key) != 1) return std::nullopt;
    return function((*this)[key]);
  }

  // Starts the routine on the shared runner for a sole holder; an empty handle otherwise.
  template <class F>
  Engine::RoutineHandle DoSafeCoroutine(const TKey& key, F&& routineFunction) {
    if (GetCount(key) != 1) return {};
    return Core::Infrastructure::CoroutineRunner::StartRoutine(routineFunction((*this)[key]));
  }

  bool IsLast(const TKey& key) const { return GetCount(key) == 1; }

 private:
  bool TryGetValue(const TKey& key, TValue& value) const {
    auto it = collection.find(key);
    if (it == collection.end()) {
      value = TValue{};
      return false;
    }
    value = it->second.Value;
    return true;
  }
  // Both fail with std::out_of_range for a missing key.
  int GetCount(const TKey& key) const { return collection.at(key).Count; }
  TValue& operator[](const TKey& key) { return collection.at(key).Value; }
};

}  // namespace Core::Interactable
