#pragma once
// Shared by every owner of step chains: finds the steps that need a worker or items and relays
// their requests to the owner's four handlers. The owner keeps the two sets (they are its public
// fields) and the handlers (its overridable hooks); this fills the sets, (un)subscribes and
// merges the steps' open needs for the owner's queries.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "game/Core/Interactions/INeedInteraction.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"

namespace Core::Interactable::InteractionBehavior {

template <class Owner>
class StepNeedRelays {
 public:
  using InteractionAssistantTask = Interactions::INeedInteraction::InteractionAssistantTask;
  using ItemsCarrierTask = Core::Characters::Assistants::ItemsCarrierTask;
  using NeedHandler = void (Owner::*)(InteractionAssistantTask);
  using ItemHandler = void (Owner::*)(ItemsCarrierTask);
  struct Handlers {
    NeedHandler onNeed;
    NeedHandler onComplete;
    ItemHandler onNeedItem;
    ItemHandler onCompleteItem;
  };

  StepNeedRelays(Owner* owner, std::vector<Engine::Ptr<Interactions::INeedInteraction>>& needSteps,
                 std::vector<Engine::Ptr<Interactions::INeedInteraction_Item>>& itemSteps, Handlers handlers)
      : owner_(owner), needSteps_(needSteps), itemSteps_(itemSteps), handlers_(handlers) {}
  StepNeedRelays(const StepNeedRelays&) = delete;
  StepNeedRelays& operator=(const StepNeedRelays&) = delete;

  // One pass over `chains` (`stepsOf` gives a chain's steps): each distinct step is initialised
  // once, at its first occurrence in the pass, and filed in the sets it belongs to. The sets never
  // hold a step twice, across passes too.
  template <class Chains, class StepsOf>
  void Gather(const Chains& chains, StepsOf stepsOf) const {
    std::vector<const void*> seen;
    for (const auto& chain : chains) {
      for (const auto& step : std::invoke(stepsOf, chain)) {
        if (!step || std::find(seen.begin(), seen.end(), step.get()) != seen.end()) continue;
        seen.push_back(step.get());
        step->Init();
        File(step);
      }
    }
  }

  // Files one step, already initialised by its owner, in the sets it belongs to.
  template <class Step>
  void File(const Engine::Ptr<Step>& step) const {
    AddOnce(needSteps_, step.template As<Interactions::INeedInteraction>());
    AddOnce(itemSteps_, step.template As<Interactions::INeedInteraction_Item>());
  }

  void Subscribe() const {
    for (const auto& s : needSteps_) {
      if (!s) continue;
      s->OnInteractionNeed().Add(owner_, handlers_.onNeed);
      s->OnInteractionComplete().Add(owner_, handlers_.onComplete);
    }
    for (const auto& s : itemSteps_) {
      if (!s) continue;
      s->OnInteractionNeed_Item().Add(owner_, handlers_.onNeedItem);
      s->OnInteractionComplete_Item().Add(owner_, handlers_.onCompleteItem);
    }
  }

  void Unsubscribe() const {
    for (const auto& s : needSteps_) {
      if (!s) continue;
      s->OnInteractionNeed().Remove(owner_, handlers_.onNeed);
      s->OnInteractionComplete().Remove(owner_, handlers_.onComplete);
    }
    for (const auto& s : itemSteps_) {
      if (!s) continue;
      s->OnInteractionNeed_Item().Remove(owner_, handlers_.onNeedItem);
      s->OnInteractionComplete_Item().Remove(owner_, handlers_.onCompleteItem);
    }
  }

  // The open needs of every filed step, in set order; false when there are none.
  bool CollectNeedItems(std::vector<ItemsCarrierTask>& tasks) const {
    return Collect(itemSteps_, tasks, &Interactions::INeedInteraction_Item::TryGetNeedItem);
  }
  bool CollectNeedInteractionPlaces(std::vector<InteractionAssistantTask>& tasks) const {
    return Collect(needSteps_, tasks, &Interactions::INeedInteraction::TryGetNeedInteractionPlaces);
  }

 private:
  template <class Step, class Task>
  static bool Collect(const std::vector<Engine::Ptr<Step>>& steps, std::vector<Task>& tasks,
                      bool (Step::*query)(std::vector<Task>&)) {
    std::vector<Task> result;
    for (const auto& step : steps) {
      std::vector<Task> own;
      if (step && (step.get()->*query)(own)) result.insert(result.end(), own.begin(), own.end());
    }
    tasks = std::move(result);
    return !tasks.empty();
  }

  template <class T>
  static void AddOnce(std::vector<Engine::Ptr<T>>& set, const Engine::Ptr<T>& value) {
    if (value && std::find(set.begin(), set.end(), value) == set.end()) set.push_back(value);
  }

  Owner* owner_;
  std::vector<Engine::Ptr<Interactions::INeedInteraction>>& needSteps_;
  std::vector<Engine::Ptr<Interactions::INeedInteraction_Item>>& itemSteps_;
  Handlers handlers_;
};

}  // namespace Core::Interactable::InteractionBehavior
