#pragma once
// Small scenes for the farm: the farm's own item kinds with pooled templates, and a sound service
// whose players can be found under the component that started them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/Audio/AudioPlayer.h"
#include "game/Core/Audio/AudioService.h"
#include "test_support/SceneBuilders.h"
#include "test_support/WorldFixture.h"

namespace FarmTests {

using namespace Core::InteractableItems;
using namespace Core::InteractableItems::Items;

class FarmTest : public TestSupport::WorldTest {
 protected:
  ItemData carrotFeed, milk, juice;
  ::Infrastructure::Services::AudioService audio;

  void SetUp() override {
    TestSupport::WorldTest::SetUp();
    Engine::Random::InitState(7);
    TestSupport::DefineItemKind(carrotFeed, {.type = ItemType::CarrotFarm, .key = "farm_carrot"});
    TestSupport::DefineItemKind(milk, {.type = ItemType::MilkFarm, .key = "farm_milk"});
    TestSupport::DefineItemKind(juice, {.type = ItemType::JuiceFarm, .key = "farm_juice"});
    ::Infrastructure::Services::AudioService::Instance = &audio;
  }
  void TearDown() override {
    ::Infrastructure::Services::AudioService::Instance = nullptr;
    TestSupport::WorldTest::TearDown();
  }

  static Engine::Ptr<Engine::Transform> Part(const std::string& name) {
    return Engine::GameObject::Create(name)->transform();
  }
  static std::shared_ptr<::Audio::AudioData> Sound(const std::string& name, float seconds = 5.0f) {
    auto data = std::make_shared<::Audio::AudioData>();
    data->audioClip = Engine::AudioClip::Create(name, seconds);
    return data;
  }
  // The sounds playing under the component, by clip name.
  static std::vector<std::string> Playing(const Engine::Component& owner) {
    std::vector<std::string> names;
    for (const auto& player : owner.GetComponentsInChildren<::Audio::AudioPlayer>()) {
      if (player->audioData && player->audioData->audioClip) names.push_back(player->audioData->audioClip->name());
    }
    return names;
  }
};

}  // namespace FarmTests
