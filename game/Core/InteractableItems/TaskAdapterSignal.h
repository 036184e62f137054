#pragma once
// Re-raises another publisher's carry needs as its own events; the tasks still name that
// publisher, whose point carriers use. It starts relaying 0.5 s after it starts, with the needs
// open by then.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/Core/Interactions/ItemNeedEvents.h"

namespace Core::InteractableItems::Items {

class TaskAdapterSignal : public Engine::Behaviour,
                          public Core::Interactions::ItemNeedEvents,
                          public virtual Core::Interactions::IAssistantInteractable {
 public:
  using ItemsCarrierTask = Core::Characters::Assistants::ItemsCarrierTask;

  Engine::Ptr<Engine::GameObject> subject;
  Engine::Ptr<Core::Interactions::INeedInteraction_Item> subjectInteraction;

  // Editor fill: a subject that publishes no needs is cleared.
  void OnValidate();

  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override;
  // Never authored: carriers go to the subject's own point.
  Engine::Transform* AssistantPoint() const override { return nullptr; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void StartRelaying();
  void Subject_OnInteractionNeed_Item(ItemsCarrierTask task) { onInteractionNeed_Item_.Invoke(task); }
  void Subject_OnInteractionComplete_Item(ItemsCarrierTask task) { onInteractionComplete_Item_.Invoke(task); }

  Engine::Tweening::Tween startDelay_;
};

}  // namespace Core::InteractableItems::Items
