#pragma once
// The clothing factory's fabric cutter: each batch unrolls the tape while the fabric on the table
// flattens, runs the cutter back and forth with its head jumping side to side, wraps the tape and
// only then takes the inputs and puts the cut fabric out. Its sound is off from the start of an
// equipment upgrade until the equipment is shown again, and off until it is first shown.
#include <cstdint>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/Audio/AudioPlayer.h"
#include "game/Core/Interactable/Recept_ProduceMachine.h"
#include "game/Core/Locations/CF_ClothingFactory/CF_FabricTape.h"

namespace Core {
class UpgradableStuff;
}

namespace Core::Locations::CF_ClothingFactory {

class CF_FabricCutter_ProduceMachine : public Core::Interactable::Recept_ProduceMachine {
 public:
  enum class Axis : int32_t { None = 0, X = 1, Y = 2, Z = 4 };
  struct CutterAnimationSettings {
    float MinOffset = 0.0f;
    float MaxOffset = 0.0f;
    float Duration = 0.0f;
    Engine::Vector3 Direction{0.0f};
    // Flags of Axis.
    int32_t ClampAxis = 0;
    // Lower and upper bound of the clamped axes.
    Engine::Vector2 Limits{0.0f};
  };

  float produceDuration = 7.0f;
  int iterations = 4;
  Engine::AnimationCurve starterCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  float tapeTargetScale = 1.0f;
  float tapeScaleDuration = 0.0f;
  Engine::Vector3 tapeTargetLocalPosition{0.0f};
  float tapeMoveDuration = 0.0f;
  float tapeMoveTransitionTime = 0.0f;
  float fabricScaleDuration = 0.0f;
  Engine::AnimationCurve fabricScaleEase = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  Engine::Ptr<Core::UpgradableStuff> upgradableStuff;
  Engine::Ptr<Engine::Transform> animatedItem;
  Engine::Ptr<CF_FabricTape> fabricTape;
  Engine::Ptr<Engine::Transform> cutterDevice;
  Engine::Ptr<Engine::Transform> cutterHead;
  std::vector<Engine::Ptr<::Audio::AudioData>> produceSFX;

  bool isPlayingAnimation = false;
  bool isPlaySounds = false;
  Engine::Ptr<::Audio::AudioPlayer> soundLoop;
  Engine::Ptr<Core::InteractableItems::ItemSlot> produceSlot;
  Engine::Vector3 tapeStartLocalPosition{0.0f};
  CutterAnimationSettings headAnimationSettings;

  void TryToMoveItemsToMachine() override;
  void RemoveItem(ItemHolderBase* holder, Item* item) override;

  void Awake() override;

 protected:
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  void PlayBatch();
  void EndCutting();
  void CompleteBatch();
  Engine::Routine HeadRoutine();
  void PlaySoundLoop();
  void StopSoundLoop();
  void UpgradableStuff_OnUpgradeStart();
  void UpgradableStuff_OnStuffDisplayed(bool shown);

  Engine::Tweening::Sequence batch_;
  Engine::RoutineHandle headRoutine_;
  Engine::Ptr<Core::UpgradableStuff> subscribedStuff_;
};

}  // namespace Core::Locations::CF_ClothingFactory
