#pragma once
// Door parts that slide by an offset one after another, each started a short delay after the
// previous one.
#include <vector>

#include "engine/core/Core.h"
#include "engine/math/AnimationCurve.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "game/Core/DoorsSystem/AbstractDoor.h"

namespace Core::DoorsSystem {

class MovingDoor : public AbstractDoor {
 public:
  std::vector<Engine::Ptr<Engine::Transform>> targetTransform;
  float moveTime = 0.3f;
  float delayBetweenParts = 0.05f;
  // Local offset from each part's start position.
  Engine::Vector3 targetOffset{0.0f};
  Engine::AnimationCurve openMoveCurve;
  Engine::AnimationCurve closeMoveCurve;
  std::vector<Engine::Vector3> startPositions;

  // A new open or close stops the walk still under way: parts not yet started take the new target,
  // moves already started run on until the walk reaches them again.
  void Open(Character* character) override;
  void Close() override;

 protected:
  void Start() override { RememberStart(); }

 private:
  // Taken at the first of Start, Open or Close: the builder sets the parts after making the door.
  void RememberStart();
  Engine::Routine MoveParts(bool open);

  Engine::RoutineHandle moveRoutine;
  std::vector<Engine::Tweening::Tween> partTweens;
  bool isStartRemembered = false;
};

}  // namespace Core::DoorsSystem
