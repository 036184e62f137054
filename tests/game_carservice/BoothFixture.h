#pragma once
// Parts for the tests of the car-service state kinds: a car with its looks, item kinds, stock
// holders, bars, a paint preset, a carrier and the sound service.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../game_steps/StepKit.h"
#include "../game_traffic/CarLooksFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Text.h"
#include "game/Core/Audio/AudioPlayer.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarServiceState.h"
#include "game/Core/TrafficSystem/Cars/CarPaintPreset.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"
#include "game/Core/UI/ProgressBar/ProgressBarCounter.h"
#include "test_support/SceneBuilders.h"
#include "test_support/WorldFixture.h"

namespace BoothFixtures {

using Core::CarService::CarServiceState;
using Core::TrafficSystem::Car;
using Core::TrafficSystem::CarPaintPreset;

// Paint 0 -> 1, dirt 1 -> 0 and gloss 0 -> 0.8 on the "_Paint", "_Dirt" and "_Gloss" values.
inline std::shared_ptr<CarPaintPreset> Preset() {
  auto preset = std::make_shared<CarPaintPreset>();
  preset->material = Engine::Rendering::Material::Create("Paint");
  preset->baseColorProperty = "_Base";
  preset->paintColorProperty = "_PaintColor";
  preset->paintColor = Engine::Color(1, 0, 0, 1);
  preset->dirtColorProperty = "_DirtColor";
  preset->paintValueProperty = "_Paint";
  preset->paintStartValue = 0.0f;
  preset->paintEndValue = 1.0f;
  preset->dirtValueProperty = "_Dirt";
  preset->dirtStartValue = 1.0f;
  preset->dirtEndValue = 0.0f;
  preset->specularValueProperty = "_Gloss";
  preset->specularStartValue = 0.0f;
  preset->specularEndValue = 0.8f;
  return preset;
}

class StateTest : public TestSupport::WorldTest {
 public:
  ::Infrastructure::Services::AudioService& Audio() { return audio; }
  Car* ServedCar() const { return car; }
  void Run(double seconds) { Advance(seconds); }
  // Tweens and delayed calls still pending: a destroyed state must leave none of its own.
  static int Pending() { return Engine::Tweening::DOTween::TotalPlayingTweens(); }
  // A long clip, looping: it plays until it is stopped.
  std::shared_ptr<::Audio::AudioData> Sound(const std::string& name) {
    auto data = std::make_shared<::Audio::AudioData>();
    data->audioClip = Engine::AudioClip::Create(name, 60.0f);
    data->loop = true;
    sounds.push_back(data);
    return data;
  }

 protected:
  void SetUp() override {
    WorldTest::SetUp();
    ::Infrastructure::Services::AudioService::Instance = &audio;
    TestSupport::DefineItemKind(paint, {.type = ItemType::CarPaint, .key = "paint"});
    TestSupport::DefineItemKind(wrench, {.type = ItemType::Wrench, .key = "wrench"});
    car = CarLooksFixtures::SpawnLookingCar();
  }
  void TearDown() override {
    ::Infrastructure::Services::AudioService::Instance = nullptr;
    WorldTest::TearDown();
  }

  // An inactive object for a state: the caller sets its fields and activates it.
  static Engine::Ptr<Engine::GameObject> Holder(const std::string& name) {
    auto go = Engine::GameObject::Create(name);
    go->SetActive(false);
    return go;
  }
  void Fill(Core::InteractableItems::ItemHolderBase& holder, int count) {
    for (int i = 0; i < count; ++i) TestSupport::DropItem(holder, paint);
  }
  // Seconds since `from`, rounded to the frame.
  double Since(double from) const { return Engine::Time::timeAsDouble() - from; }
  void Listen(CarServiceState& state) {
    state.OnStateComplete().Add([this](CarServiceState*, Car* c) {
      completedAt.push_back(Engine::Time::timeAsDouble());
      completedCar = c;
    });
  }
  float Value(const std::string& property, int body = 0) const {
    return car->MaterialChanger()->bodyMeshes[static_cast<size_t>(body)]->sharedMaterial()->GetFloat(property);
  }

  ::Infrastructure::Services::AudioService audio;
  std::vector<std::shared_ptr<::Audio::AudioData>> sounds;
  ItemData paint;
  ItemData wrench;
  Car* car = nullptr;
  std::vector<double> completedAt;
  Car* completedCar = nullptr;
};

}  // namespace BoothFixtures
