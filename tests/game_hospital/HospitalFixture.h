#pragma once
// Small hospital scenes: the hospital's item kinds with pooled templates, machines built inactive so
// their fields are set before they wake, and a sampler that counts a part's pulses frame by frame.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "engine/math/AnimationCurve.h"
#include "game/Core/Interactable/Recept_ProduceMachine.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemSpawner.h"
#include "test_support/SceneBuilders.h"
#include "test_support/WorldFixture.h"

namespace HospitalTests {

using namespace Core::InteractableItems;
using namespace Core::InteractableItems::Items;

// 0 → 1 → 0 over the tween: a scale pulse that ends where it started.
inline Engine::AnimationCurve PulseCurve() {
  return Engine::AnimationCurve({Engine::Keyframe(0.0f, 0.0f, 2.0f, 2.0f), Engine::Keyframe(0.5f, 1.0f, 2.0f, -2.0f),
                                 Engine::Keyframe(1.0f, 0.0f, -2.0f, -2.0f)});
}

class HospitalTest : public TestSupport::WorldTest {
 protected:
  ItemData flask, powder, mixture, tube, results;
  Engine::Ptr<ItemHolder> input, output;

  void SetUp() override {
    TestSupport::WorldTest::SetUp();
    Engine::Random::InitState(7);
    struct Kind {
      ItemData* data;
      ItemType type;
    };
    for (const Kind& k : {Kind{&flask, ItemType::ChemicalFlask}, Kind{&powder, ItemType::ChemicalPowder},
                          Kind{&mixture, ItemType::Mixture}, Kind{&tube, ItemType::TestTubeGreen},
                          Kind{&results, ItemType::TestResults}}) {
      TestSupport::DefineItemKind(*k.data, {.type = k.type, .key = "hospital_" + std::to_string(static_cast<int>(k.type))});
    }
  }

  // A machine turning one `from` into one `to`; `configure` runs before it wakes.
  template <class TMachine>
  Engine::Ptr<TMachine> MakeMachine(ItemData& from, ItemData& to, const std::function<void(TMachine&)>& configure = {}) {
    input = TestSupport::BuildItemHolder("input", 2);
    output = TestSupport::BuildItemHolder("output", 2);
    auto go = Engine::GameObject::Create("machine");
    go->SetActive(false);
    auto m = go->AddComponent<TMachine>();
    m->output_ItemSpawner = TestSupport::BuildSpawner(output);
    m->inputs = {{input, &from}};
    auto recept = std::make_shared<Core::Interactable::Recept_ProduceMachine::ProduceMachineRecept>();
    recept->receptInput = {{&from, 1}};
    recept->receptOutput = {{&to, 1}};
    m->possibleRecepts = {recept};
    if (configure) configure(*m);
    go->SetActive(true);
    return m;
  }

  static Engine::Ptr<Engine::Transform> Part(const std::string& name, Engine::Transform* parent = nullptr) {
    auto t = Engine::GameObject::Create(name)->transform();
    if (parent) t->SetParent(parent, false);
    return t;
  }

  Engine::Ptr<Item> Drop(ItemData& data) { return TestSupport::DropItem(*input, data); }

  // Frames until `done`, counting how often `value` rises above `threshold`.
  int CountPulses(const std::function<float()>& value, float threshold, const std::function<bool()>& done,
                  double maxSeconds) {
    int pulses = 0;
    bool above = value() > threshold;
    const double end = Engine::Time::timeAsDouble() + maxSeconds;
    while (!done() && Engine::Time::timeAsDouble() < end) {
      Step();
      const bool now = value() > threshold;
      if (now && !above) ++pulses;
      above = now;
    }
    return pulses;
  }
};

}  // namespace HospitalTests
