#pragma once
// The moves that seats, beds and the restroom share: a customer's pose tweens and a chair that
// slides out under him and back.
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Core::Characters::Actors {
class Actor;
}

namespace Core::Interactable::SeatTweens {

using Actor = Core::Characters::Actors::Actor;

// Tweens the actor's world position (and rotation, when given) onto the placement.
void MovePosition(Actor& actor, const Engine::Vector3& position, float time, Engine::Tweening::Ease ease);
void MoveRotation(Actor& actor, const Engine::Quaternion& rotation, float time, Engine::Tweening::Ease ease);
// Tolerates a customer built without an animator or a visual model.
void PlayStandToSit(Actor& actor);
void PlaySitToStand(Actor& actor);
void HideFakeShadow(Actor& actor);
void ShowFakeShadow(Actor& actor);

// The chair goes to the seat position and grows by the offset.
void ChairToSeat(Engine::Transform& chair, const Engine::Vector3& seatPosition, float time,
                 const Engine::Vector3& scaleOffset, const Engine::AnimationCurve& moveCurve,
                 const Engine::AnimationCurve& scaleCurve);
// The chair goes back to its start, grows by the offset again (the curve decides the end size)
// and turns to its stand-up rotation.
void ChairBack(Engine::Transform& chair, const Engine::Vector3& startPosition, float time,
               const Engine::Vector3& scaleOffset, const Engine::Vector3& localEuler,
               const Engine::AnimationCurve& moveCurve, const Engine::AnimationCurve& scaleCurve,
               const Engine::AnimationCurve& rotateCurve);

// A seated customer's bounce when the table's look changes: a local move by `moveOffset` joined
// with a scale by `scaleOffset`, both from where the body stands now; already playing.
Engine::Tweening::Sequence UpgradeBounce(Engine::Transform& body, const Engine::Vector3& moveOffset, float moveTime,
                                         const Engine::AnimationCurve& moveCurve, const Engine::Vector3& scaleOffset,
                                         float scaleTime, const Engine::AnimationCurve& scaleCurve);

}  // namespace Core::Interactable::SeatTweens
