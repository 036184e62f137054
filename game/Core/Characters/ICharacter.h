#pragma once
// A full character (the hero, assistants, customers): kind, motion, carried stack, body, stats,
// and the tool, animation and IK controllers that steps drive.
#include "game/Core/Characters/IInteractableObject.h"
#include "game/Core/Characters/IItemHolderOwner.h"
#include "game/Core/Characters/IMovableObject.h"
#include "game/Core/Characters/IVisualOwner.h"
#include "game/Core/Characters/Stats/IStatsOwner.h"

namespace Core::Characters::Actors {
class CharacterAnimatorController;
}
namespace Core::InteractableItems::Tools {
class CharacterToolController;
}

namespace Core::Characters {

class CharacterIKController;

class ICharacter : public IInteractableObject, public IMovableObject, public IItemHolderOwner, public IVisualOwner, public IStatsOwner {
 public:
  virtual ::Core::InteractableItems::Tools::CharacterToolController* ToolController() const = 0;
  virtual Actors::CharacterAnimatorController* AnimatorController() const = 0;
  virtual CharacterIKController* IkController() const = 0;
  // The same model as IVisualOwner's.
  CharacterModel* Visual() const override = 0;
};

}  // namespace Core::Characters
