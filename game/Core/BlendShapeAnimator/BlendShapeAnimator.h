#pragma once
// Plays authored weight animations on the blend shapes of one skinned mesh, by shape name. Each
// shape has one record: a back-and-forth between two weights, or per channel a chain of weight
// keys. At most one sequence runs per shape: a restart first jumps the previous one to its end.
// Durations are weight distances over speeds, taken when a sequence is built; a speed of zero or
// less gives a zero-length tween.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "game/Core/BlendShapeAnimator/BlendShapeChannelKeys.h"
#include "game/Features/SimpleAnimation/Helpers/ChangableCurve.h"

namespace Core {

// One key of a chain: the weight reached, how, and how fast (weight units per second).
struct BlendShapeSequencePart {
  float Weight = 0.0f;
  ::Features::SimpleAnimation::Helpers::ChangableCurve Easing{Engine::Tweening::Ease::Linear};
  float Speed = 100.0f;
};

// A chain of weight keys played for one channel.
struct BlendShapeSequence {
  BlendShapeChannelKeys channel = BlendShapeChannelKeys::Channel_0;
  // -1 loops forever.
  int loops = 1;
  std::vector<BlendShapeSequencePart> parts;

  BlendShapeChannelKeys Channel() const { return channel; }
  // Built paused; the first key starts from the shape's weight now.
  Engine::Tweening::Sequence Create(Engine::SkinnedMeshRenderer& renderer, int meshIndex) const;
};

struct BlendShapeRecord {
  // Which settings the editor shows; playing does not consult it.
  enum class PlayMode { BlendShapeRecord = 0, BlendShapeSequence = 1 };
  // Unlike the tween loop types: Yoyo goes to the end and back, Restart only to the end.
  enum class LoopType { Yoyo = 0, Restart = 1 };

  std::string Name;
  PlayMode Mode = PlayMode::BlendShapeRecord;
  std::vector<BlendShapeSequence> Chains;
  // Weight units per second towards EndWeight and back.
  float RightSpeed = 10.0f;
  float LeftSpeed = 10.0f;
  ::Features::SimpleAnimation::Helpers::ChangableCurve RightEasing{Engine::Tweening::Ease::Linear};
  ::Features::SimpleAnimation::Helpers::ChangableCurve LeftEasing{Engine::Tweening::Ease::Linear};
  float StartWeight = 0.0f;
  float EndWeight = 100.0f;
  bool IsDynamicStartWeight = false;
  int LoopCount = 1;
  bool InfitityLoop = false;
  LoopType LoopPlayType = LoopType::Yoyo;

  bool IsBlendShapeRecord() const { return Mode == PlayMode::BlendShapeRecord; }
  bool IsShowSetLoopField() const { return Mode == PlayMode::BlendShapeRecord && !InfitityLoop; }
};

class BlendShapeAnimator : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::SkinnedMeshRenderer> skinnedMesh;
  // One per blend shape of the mesh, in its order (kept so by OnValidate).
  std::vector<BlendShapeRecord> records;
  // The sequence last started for each shape name; never removed.
  std::map<std::string, Engine::Tweening::Sequence> handles;

  // Starts (or restarts) the shape's animation: the channel's chain when the record has one, else
  // the record's own. A name without a record does nothing; a record the mesh lacks logs a line.
  void PlayBlendShape(const std::string& blendShape, BlendShapeChannelKeys channel);
  // Freezes the shape where it is, whatever channel started it.
  void StopBlendShape(const std::string& blendShape, BlendShapeChannelKeys channel);
  bool TryGetBlendShape(const std::string& name, BlendShapeRecord*& record);
  static bool TryGetBlendShapeSequence(const BlendShapeRecord& record, BlendShapeChannelKeys channel,
                                       const BlendShapeSequence*& sequence);
  // Built paused; sets the start weight at once unless the record starts from the present weight.
  Engine::Tweening::Sequence CreateSequenceFromRecord(const BlendShapeRecord& record, int meshIndex);
  // Completes the sequence registered under the name, replaces it, and plays the new one.
  void AddHandle(const std::string& name, Engine::Tweening::Sequence sequence);
  // Answers nothing; kept for the editor.
  std::vector<std::string> GetBlendShapesNames() const { return {}; }

  // Takes the renderer on the object when unset, then one record per shape of its mesh, in the
  // mesh's order: existing records keep their settings, new ones start at the defaults, records of
  // shapes the mesh no longer has are dropped.
  void OnValidate();
};

}  // namespace Core
