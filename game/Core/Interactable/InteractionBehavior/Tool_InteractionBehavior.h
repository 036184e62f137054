#pragma once
// A timed step that runs only while a worker carrying the tool stands in the step's own area: the
// worker plays its work animation, the hero turns to the work, an effect and a sound run. Leaving
// loses the progress. While it waits it asks assistants to bring the tool.
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/ParticleSystem.h"
#include "game/Core/Audio/AudioPlayer.h"
#include "game/Core/Audio/InteractionAudioData.h"
#include "game/Core/Characters/Actors/AnimationSelector.h"
#include "game/Core/Generation/ItemData_WeightedGenerator.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/Interactable/InteractionBehavior/TimeInteractionBehaviorBase.h"
#include "game/Core/Interactable/InteractionBehavior/ToolCarryTasks.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"
#include "game/Localization/TextSetter/LocalizationTextSetter.h"

namespace Core::Interactable::InteractionBehavior {

class Tool_InteractionBehavior : public TimeInteractionBehaviorBase,
                                 public ToolCarryTasks<Tool_InteractionBehavior> {
 public:
  using Character = Core::Characters::IInteractableObject;

  Engine::Ptr<Engine::Transform> assistantPoint;
  bool isNeedRemoveItem = true;
  bool isUsedItemGenerator = true;
  bool manualLookTarget = false;
  Engine::Ptr<Core::Generation::ItemData_WeightedGenerator> itemType_WeightedGenerator;
  Engine::Ptr<::ItemData> itemData;
  Engine::Ptr<Core::UI::ProgressBar> progressBar;
  Engine::Ptr<Interactions::InteractableArea> interactableArea;
  Engine::Ptr<Engine::Transform> lookTarget;
  bool _hideProgressBarOnExitZone = false;
  bool _doNotDisplayTextMessage = false;
  Core::Localization::LocalizationTextSetter localizationTextSetter;
  Engine::Ptr<Engine::ParticleSystem> workVfx;
  ::Audio::InteractionAudioData workSfx;
  Core::Characters::Actors::AnimationSelector interactionAnimationSelector;
  Core::Characters::Actors::AnimationSelector defaultAnimationSelector;
  Core::Characters::Actors::CharacterAnimationTransition transitionSettings;

  // The worker now working; none otherwise.
  Engine::Ptr<Character> workCharacter;
  Engine::Ptr<::Audio::AudioPlayer> workSfxLoop;
  // The tool kind of the current run; none between runs.
  Engine::Ptr<::ItemData> NeedItem;

  void Init() override;
  void DoNeedInteraction() override;
  void DoCompleteInteraction() override;
  void StartInteraction() override;
  void StopInteraction() override;
  void CompleteImmediately() override;

  // Editor fill: an empty area becomes the first one among the step's children.
  virtual void OnValidate();
  virtual void OnProgressChangeCallback(float progress);
  virtual void InteractableArea_OnEnterArea(Character* character);
  virtual void InteractableArea_OnExitArea(Character* character);

  void OnDestroy() override;

 protected:
  // Ends the hero's look, returns the worker to its idle animation and stops the effect and sound.
  void EndWork();

 private:
  void Unsubscribe();
};

}  // namespace Core::Interactable::InteractionBehavior
