#pragma once
// Small scenes for the cinema machines and the shared blender: two item kinds with pooled
// templates, one-recipe machines built inactive so a test sets their fields before they wake, and a
// sound service whose players can be found under the machine.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/Audio/AudioPlayer.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/Interactable/Recept_ProduceMachine.h"
#include "test_support/SceneBuilders.h"
#include "test_support/WorldFixture.h"

namespace CinemaTests {

using namespace Core::InteractableItems;
using namespace Core::InteractableItems::Items;
using Core::Interactable::Recept_ProduceMachine;

class MachineTest : public TestSupport::WorldTest {
 protected:
  ItemData input, product;
  Engine::Ptr<ItemHolder> inputHolder, outputHolder;
  ::Infrastructure::Services::AudioService audio;

  void SetUp() override {
    TestSupport::WorldTest::SetUp();
    Engine::Random::InitState(11);
    TestSupport::DefineItemKind(input, {.type = static_cast<ItemType>(352), .key = "cinema_input"});
    TestSupport::DefineItemKind(product, {.type = static_cast<ItemType>(353), .key = "cinema_product"});
    ::Infrastructure::Services::AudioService::Instance = &audio;
  }
  void TearDown() override {
    ::Infrastructure::Services::AudioService::Instance = nullptr;
    TestSupport::WorldTest::TearDown();
  }

  // A machine turning one input into one product; `configure` runs before it wakes.
  template <class TMachine>
  Engine::Ptr<TMachine> MakeMachine(int inputSlots, int outputSlots, const std::function<void(TMachine&)>& configure = {}) {
    inputHolder = TestSupport::BuildItemHolder("input", inputSlots);
    outputHolder = TestSupport::BuildItemHolder("output", outputSlots);
    auto go = Engine::GameObject::Create("machine");
    go->SetActive(false);
    auto machine = go->AddComponent<TMachine>();
    machine->output_ItemSpawner = TestSupport::BuildSpawner(outputHolder);
    machine->inputs = {{inputHolder, &input}};
    auto recept = std::make_shared<Recept_ProduceMachine::ProduceMachineRecept>();
    recept->receptInput = {{&input, 1}};
    recept->receptOutput = {{&product, 1}};
    machine->possibleRecepts = {recept};
    if (configure) configure(*machine);
    go->SetActive(true);
    return machine;
  }

  Engine::Ptr<Item> Drop(bool land = true) { return TestSupport::DropItem(*inputHolder, input, land); }
  int Products() const { return outputHolder->GetItemCount(product.type); }

  static Engine::Ptr<Engine::Transform> Part(const std::string& name, Engine::Transform* parent = nullptr) {
    auto go = Engine::GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent, false);
    return go->transform();
  }
  // A sound definition with a clip of `seconds`.
  static std::shared_ptr<::Audio::AudioData> Sound(const std::string& name, float seconds = 5.0f) {
    auto data = std::make_shared<::Audio::AudioData>();
    data->audioClip = Engine::AudioClip::Create(name, seconds);
    return data;
  }
  // The sounds playing under the machine, by clip name.
  static std::vector<std::string> Playing(const Engine::Component& machine) {
    std::vector<std::string> names;
    for (const auto& player : machine.GetComponentsInChildren<::Audio::AudioPlayer>()) {
      if (player->audioData && player->audioData->audioClip) names.push_back(player->audioData->audioClip->name());
    }
    return names;
  }
};

}  // namespace CinemaTests
