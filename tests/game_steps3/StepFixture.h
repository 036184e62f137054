#pragma once
// The fixture of these step tests: steps under a place that serves one customer, with counters of
// completions and the game time of the last one.
#include <algorithm>
#include <string>

#include "engine/core/Core.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "test_support/SceneBuilders.h"
#include "test_support/WorldFixture.h"

namespace Steps3 {

using Core::Interactable::InteractionBehavior::InteractionBehaviorBase;

class StepTest : public TestSupport::WorldTest {
 protected:
  template <class T>
  Engine::Ptr<T> NewStep(const std::string& name, Engine::Transform* parent = nullptr) {
    auto go = Engine::GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent, false);
    auto step = go->template AddComponent<T>();
    Watch(*step);
    return step;
  }
  void Watch(InteractionBehaviorBase& step) {
    step.OnCompleteInteraction.Add([this](InteractionBehaviorBase*) {
      ++completions;
      completedAt = Engine::Time::timeAsDouble();
    });
  }
  int Logged(const std::string& part) const {
    return static_cast<int>(std::count_if(log.entries().begin(), log.entries().end(), [&](const Engine::LogEntry& e) {
      return e.text.find(part) != std::string::npos;
    }));
  }

  int completions = 0;
  double completedAt = -1.0;
};

}  // namespace Steps3
