#pragma once
// Plays authored weight animations on the blend shapes of one skinned mesh, by shape name. At most
// one sequence runs per shape: a restart first jumps the previous one to its end. For now a record
// plays its own forward tween; the per-channel chains come with the rest of the animator.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "game/Core/BlendShapeAnimator/BlendShapeChannelKeys.h"

namespace Core {

struct BlendShapeRecord {
  std::string Name;
  // Weight units per second towards EndWeight.
  float RightSpeed = 10.0f;
  float StartWeight = 0.0f;
  float EndWeight = 100.0f;
  bool IsDynamicStartWeight = false;
};

class BlendShapeAnimator : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::SkinnedMeshRenderer> skinnedMesh;
  std::vector<BlendShapeRecord> records;
  // The sequence last started for each shape name.
  std::map<std::string, Engine::Tweening::Sequence> handles;

  // A name without a record does nothing.
  void PlayBlendShape(const std::string& blendShape, BlendShapeChannelKeys channel);
  // Freezes the shape where it is; nothing without a record or a started sequence.
  void StopBlendShape(const std::string& blendShape, BlendShapeChannelKeys channel);
  bool TryGetBlendShape(const std::string& name, BlendShapeRecord*& record);

 private:
  Engine::Tweening::Sequence CreateSequenceFromRecord(const BlendShapeRecord& record, int meshIndex);
  void AddHandle(const std::string& name, Engine::Tweening::Sequence sequence);
};

}  // namespace Core
