#pragma once
// The cutter's fabric tape: its parts unroll when a batch starts and wrap up one after the other
// when it ends, each going under the object that holds it wrapped; then the tape hides.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/Core/Audio/AudioData.h"

namespace Core::Locations::CF_ClothingFactory {

class CF_FabricTape : public Engine::Behaviour {
 public:
  struct FabricPart {
    Engine::Ptr<Engine::Transform> ReferenceTransform;
    // Degrees, added to its local rotation.
    Engine::Vector3 Angle{0.0f};
    Engine::Vector3 PositionOffset{0.0f};
    // Where it goes once wrapped.
    Engine::Ptr<Engine::Transform> Parent;
    float RotationDuration = 0.35f;
    float ChangePositionDuration = 0.35f;
    std::vector<Engine::Ptr<::Audio::AudioData>> wrapSounds;

    // Recorded when the tape starts, so Unwrap puts the part back.
    Engine::Ptr<Engine::Transform> startParent;
    Engine::Quaternion startLocalRotation = Engine::Quat::identity;
    Engine::Vector3 startLocalPosition{0.0f};
    Engine::Vector3 startLocalScale{1.0f};
  };

  Engine::Ptr<Engine::Transform> parent;
  std::vector<FabricPart> parts;
  float hideDuration = 0.0f;
  Engine::Tweening::Ease hideEase = Engine::Tweening::Ease::Linear;
  std::vector<Engine::Ptr<::Audio::AudioData>> hideSounds;

  bool IsWrapping() const { return sequence_.IsActive(); }
  void Unwrap();
  void Wrap(std::function<void()> onComplete);

 protected:
  void Awake() override;

 private:
  Engine::Tweening::Sequence sequence_;
};

}  // namespace Core::Locations::CF_ClothingFactory
