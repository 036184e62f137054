/*
 * Runs the hide-then-show sequence, while subclasses decide what hiding and showing mean. Start
 * subscribes to the item's spawn event and makes the first draw itself; the event drives later
 * draws until OnDestroy unsubscribes.
 */
#pragma once
// Gives a pooled item a model drawn at random from its list, before its first frame and again on
// every spawn.
#include <vector>

#include "engine/core/Core.h"
#include "game/Core/InteractableItems/ISpawnableBehavior.h"
#include "game/Core/InteractableItems/Item.h"

template <class Model>
class ItemVisualRandomizerT : public Engine::Behaviour {
 public:
  Engine::Ptr<Core::InteractableItems::Items::Item> item;
  std::vector<Model> models;
  Model currentModel{};

  void RandomizeModel() {
    // Hiding comes first because SetNewModel overwrites currentModel, the record of what is shown.
    HidePreviousModel();
    SetNewModel();
  }

  void Start() override {
    Subscribe();
    HidePreviousModel();
    SetNewModel();
  }
  void OnDestroy() override { Unsubscribe(); }

 protected:
  virtual void HidePreviousModel() = 0;
  virtual void SetNewModel() = 0;

  virtual void Subscribe() {
    if (!item) item = GetComponent<Core::InteractableItems::Items::Item>();
    // Without an item or a spawnable behavior there is no event to follow, so spawns cause no new
    // draw.
    if (!item || !item->TryGetInteractableItemsBehavior(spawnable_)) return;
    spawnable_->OnSpawned().Add(this, &ItemVisualRandomizerT::Spawnable_OnSpawned);
  }
  virtual void Unsubscribe() {
    if (spawnable_) spawnable_->OnSpawned().Remove(this, &ItemVisualRandomizerT::Spawnable_OnSpawned);
    spawnable_ = nullptr;
  }

 private:
  void Spawnable_OnSpawned() { RandomizeModel(); }

  Engine::Ptr<Core::InteractableItems::ISpawnableBehavior> spawnable_;
};
