#pragma once
// Small scenes for the clothing factory: the item kinds of its chain with pooled templates, recipe
// machines built inactive so a test sets their fields before they wake, and a sound service whose
// players can be found under their owner.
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

namespace FactoryTests {

using namespace Core::InteractableItems;
using namespace Core::InteractableItems::Items;
using Core::Interactable::Recept_ProduceMachine;

class FactoryTest : public TestSupport::WorldTest {
 protected:
  ItemData cotton, fabric, cut, dress, redDress, powder, dye;
  ::Infrastructure::Services::AudioService audio;

  void SetUp() override {
    TestSupport::WorldTest::SetUp();
    Engine::Random::InitState(7);
    TestSupport::DefineItemKind(cotton, {.type = ItemType::Cotton, .key = "cf_cotton", .icon = "cotton"});
    TestSupport::DefineItemKind(fabric, {.type = ItemType::CottonFabric, .key = "cf_fabric", .icon = "fabric"});
    TestSupport::DefineItemKind(cut, {.type = ItemType::CutCottonFabric, .key = "cf_cut"});
    TestSupport::DefineItemKind(dress, {.type = ItemType::CottonDressWhite, .key = "cf_dress", .icon = "dress"});
    TestSupport::DefineItemKind(redDress, {.type = ItemType::CottonDressRed, .key = "cf_red_dress"});
    TestSupport::DefineItemKind(powder, {.type = ItemType::RedPowder, .key = "cf_powder", .icon = "powder"});
    TestSupport::DefineItemKind(dye, {.type = ItemType::RedDye, .key = "cf_dye"});
    ::Infrastructure::Services::AudioService::Instance = &audio;
  }
  void TearDown() override {
    ::Infrastructure::Services::AudioService::Instance = nullptr;
    TestSupport::WorldTest::TearDown();
  }

  // A one-recipe machine on an inactive object: `from` into `to`, the inputs all in `input`.
  // `configure` runs before it wakes.
  template <class TMachine>
  Engine::Ptr<TMachine> MakeMachine(const Engine::Ptr<ItemHolder>& input, const Engine::Ptr<ItemHolder>& output,
                                    std::vector<std::pair<ItemData*, int>> from, ItemData* to,
                                    const std::function<void(TMachine&)>& configure = {},
                                    const std::string& name = "machine") {
    auto go = Engine::GameObject::Create(name);
    go->SetActive(false);
    auto machine = go->AddComponent<TMachine>();
    machine->output_ItemSpawner = TestSupport::BuildSpawner(output);
    auto recept = std::make_shared<Recept_ProduceMachine::ProduceMachineRecept>();
    for (auto& [kind, count] : from) {
      machine->inputs.push_back({input, kind});
      recept->receptInput.push_back({kind, count});
    }
    recept->receptOutput = {{to, 1}};
    machine->possibleRecepts = {recept};
    if (configure) configure(*machine);
    go->SetActive(true);
    return machine;
  }

  static Engine::Ptr<Engine::Transform> Part(const std::string& name, Engine::Transform* parent = nullptr) {
    auto go = Engine::GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent, false);
    return go->transform();
  }
  // A sound definition with a clip of `seconds`.
  static std::shared_ptr<::Audio::AudioData> Sound(const std::string& name, float seconds = 60.0f) {
    auto data = std::make_shared<::Audio::AudioData>();
    data->audioClip = Engine::AudioClip::Create(name, seconds);
    data->loop = true;
    return data;
  }
  // The sounds playing under the object, by clip name.
  static std::vector<std::string> Playing(const Engine::Component& owner) {
    std::vector<std::string> names;
    for (const auto& player : owner.GetComponentsInChildren<::Audio::AudioPlayer>()) {
      if (player->audioData && player->audioData->audioClip) names.push_back(player->audioData->audioClip->name());
    }
    return names;
  }
};

}  // namespace FactoryTests
