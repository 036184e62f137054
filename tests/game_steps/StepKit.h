#pragma once
// Small parts for step tests: a full character with nothing attached, and a step that writes what
// it is asked into a shared journal and completes at once or when the test says so.
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/Core/Characters/ICharacter.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace StepKit {

class Figure : public Engine::Behaviour, public Core::Characters::ICharacter {
 public:
  Core::Characters::CharacterType Type() const override { return Core::Characters::CharacterType::Client; }
  Engine::GameObject* SceneObject() const override { return gameObject(); }
  bool IsMoving() const override { return false; }
  Core::InteractableItems::ItemHolderBase* ItemsHolder() const override { return nullptr; }
  Engine::Object* StatHolder() const override { return nullptr; }
  Core::InteractableItems::Tools::CharacterToolController* ToolController() const override { return nullptr; }
  Core::Characters::Actors::CharacterAnimatorController* AnimatorController() const override { return nullptr; }
  Core::Characters::CharacterIKController* IkController() const override { return nullptr; }
  Core::Characters::CharacterModel* Visual() const override { return nullptr; }
};

// A player-type figure that carries a stack.
class Carrier : public Figure {
 public:
  // Null until a test assigns it, in which case ItemsHolder returns null just as Figure does.
  Engine::Ptr<Core::InteractableItems::ItemHolder> stack;
  Core::Characters::CharacterType Type() const override { return Core::Characters::CharacterType::Player; }
  Core::InteractableItems::ItemHolderBase* ItemsHolder() const override { return stack.get(); }
};

class LoggedStep : public Core::Interactable::InteractionBehavior::InteractionBehaviorBase {
 public:
  // Not owned; it must outlive the step. Null means calls go unrecorded, while the step still
  // behaves the same.
  std::vector<std::string>* journal = nullptr;
  bool completeOnStart = false;
  int inits = 0;

  void Init() override {
    ++inits;
    InteractionBehaviorBase::Init();
  }
  void DoNeedInteraction() override {
    // The base call comes first, so listeners of the start event run before the start line is
    // written. Completion comes last, because its listeners may need this same step again before
    // the call returns.
    InteractionBehaviorBase::DoNeedInteraction();
    std::string who = WorkActor() ? " for " + WorkActor()->SceneObject()->name() : "";
    Write("start " + gameObject()->name() + who);
    if (completeOnStart) CompleteInteraction();
  }
  // Does not call the base version, so the owner's finishing call only leaves a line in the
  // journal.
  void DoCompleteInteraction() override { Write("after " + gameObject()->name()); }

 private:
  void Write(const std::string& line) {
    if (journal) journal->push_back(line);
  }
};

}  // namespace StepKit
