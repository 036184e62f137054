#pragma once
// A timed tool step that always consumes the tool and keeps its progress when the worker leaves:
// a character without the tool in the area sees a message bubble and a red bar. Subclasses stage
// the work (travelling tools, dental tools, hair effects).
#include <vector>

#include "engine/core/Event.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/Audio/AudioPlayer.h"
#include "game/Core/Generation/ItemData_WeightedGenerator.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/Interactable/InteractionBehavior/GenerateItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/TimeInteractionBehaviorBase.h"
#include "game/Core/Interactable/InteractionBehavior/ToolCarryTasks.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/UI/MessageBar/MessageBar.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"
#include "game/Localization/TextSetter/LocalizationTextSetter.h"

namespace Core::Interactable::InteractionBehavior {

class AnimatedTool_InteractionBehavior : public TimeInteractionBehaviorBase,
                                         public ToolCarryTasks<AnimatedTool_InteractionBehavior> {
 public:
  using Character = Core::Characters::IInteractableObject;

  Engine::Ptr<Engine::Transform> assistantPoint;
  bool isUsedItemGenerator = true;
  bool isUseGenerateItemBehavior = false;
  Engine::Ptr<Core::Generation::ItemData_WeightedGenerator> itemType_WeightedGenerator;
  Engine::Ptr<GenerateItem_InteractionBehavior> generatedNeedItem;
  Engine::Ptr<::ItemData> itemData;
  Engine::Ptr<Core::UI::ProgressBar> progressBar;
  Engine::Ptr<::MessageBar> messageBar;
  Core::Localization::LocalizationTextFormatObjects localizationText;
  Engine::Ptr<Interactions::InteractableArea> interactableArea;
  std::vector<Engine::Ptr<::Audio::AudioData>> toolSounds;

  Engine::Ptr<Character> workCharacter;
  // The first character that entered and has not left.
  Engine::Ptr<Character> characterInArea;
  Engine::Ptr<::Audio::AudioPlayer> toolLoopSound;
  Engine::Ptr<::ItemData> NeedItem;

  bool IsUseGenerator() const { return isUsedItemGenerator || isUseGenerateItemBehavior; }

  void Init() override;
  void DoNeedInteraction() override;
  void DoCompleteInteraction() override;
  void StartInteraction() override;
  void StopInteraction() override;
  void CompleteInteraction() override;

  // Editor fill: an empty area, bar or bubble becomes the first one among the step's children.
  virtual void OnValidate();
  // True when the character carries the tool; shows or hides the missing-tool feedback.
  virtual bool CheckTool(Character* character);
  virtual void InteractableArea_OnEnterArea(Character* character);
  virtual void InteractableArea_OnExitArea(Character* character);

  void OnDestroy() override;

 protected:
  void DespawnToolSound();

 private:
  void OnProgress(float progress);
  void Unsubscribe();
};

}  // namespace Core::Interactable::InteractionBehavior
