#include "game/Core/BlendShapeAnimator/BlendShapeAnimator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/tween/DOTween.h"

namespace Core {

namespace {

float DurationOf(float distance, float speed) { return speed > 0.0f ? distance / speed : 0.0f; }

// A tween of the shape's weight from its value when the tween starts.
Engine::Tweening::Tween WeightTween(const Engine::Ptr<Engine::SkinnedMeshRenderer>& mesh, int index, float end,
                                    float duration) {
  return Engine::Tweening::TweenTargets::Value(
      *mesh, [mesh, index] { return mesh->GetBlendShapeWeight(index); },
      [mesh, index](float w) { mesh->SetBlendShapeWeight(index, w); }, end, duration);
}

}  // namespace

Engine::Tweening::Sequence BlendShapeSequence::Create(Engine::SkinnedMeshRenderer& renderer, int meshIndex) const {
  Engine::Ptr<Engine::SkinnedMeshRenderer> mesh(&renderer);
  auto sequence = Engine::Tweening::DOTween::Sequence();
  float previous = renderer.GetBlendShapeWeight(meshIndex);
  for (const auto& part : parts) {
    const float duration = DurationOf(std::fabs(part.Weight - previous), part.Speed);
    sequence.Append(WeightTween(mesh, meshIndex, part.Weight, duration).SetEase(part.Easing.ToEase()));
    previous = part.Weight;
  }
  sequence.SetLoops(loops, Engine::Tweening::LoopType::Restart);
  return sequence;
}

bool BlendShapeAnimator::TryGetBlendShape(const std::string& name, BlendShapeRecord*& record) {
  for (auto& candidate : records) {
    if (candidate.Name == name) {
      record = &candidate;
      return true;
    }
  }
  record = nullptr;
  return false;
}

bool BlendShapeAnimator::TryGetBlendShapeSequence(const BlendShapeRecord& record, BlendShapeChannelKeys channel,
                                                  const BlendShapeSequence*& sequence) {
  for (const auto& chain : record.Chains) {
    if (chain.Channel() == channel) {
      sequence = &chain;
      return true;
    }
  }
  sequence = nullptr;
  return false;
}

void BlendShapeAnimator::PlayBlendShape(const std::string& blendShape, BlendShapeChannelKeys channel) {
  BlendShapeRecord* record = nullptr;
  if (!TryGetBlendShape(blendShape, record)) return;
  const int index = skinnedMesh && skinnedMesh->sharedMesh() ? skinnedMesh->sharedMesh()->GetBlendShapeIndex(record->Name) : -1;
  if (index < 0) {
    Engine::Log::Warning("BlendShapeAnimator: the mesh has no blend shape \"" + record->Name + "\"; it is not played.",
                         this);
    return;
  }
  const BlendShapeSequence* chain = nullptr;
  Engine::Tweening::Sequence sequence = TryGetBlendShapeSequence(*record, channel, chain)
                                            ? chain->Create(*skinnedMesh, index)
                                            : CreateSequenceFromRecord(*record, index);
  AddHandle(record->Name, sequence);
}

void BlendShapeAnimator::StopBlendShape(const std::string& blendShape, BlendShapeChannelKeys /*channel*/) {
  BlendShapeRecord* record = nullptr;
  if (!TryGetBlendShape(blendShape, record)) return;
  auto it = handles.find(record->Name);
  if (it != handles.end()) it->second.Kill(false);
}

Engine::Tweening::Sequence BlendShapeAnimator::CreateSequenceFromRecord(const BlendShapeRecord& record, int meshIndex) {
  auto sequence = Engine::Tweening::DOTween::Sequence();
  Engine::Ptr<Engine::SkinnedMeshRenderer> mesh = skinnedMesh;
  if (!mesh) return sequence;
  const int loops = record.InfitityLoop ? -1 : record.LoopCount;
  if (!record.IsDynamicStartWeight) mesh->SetBlendShapeWeight(meshIndex, record.StartWeight);
  const float start = mesh->GetBlendShapeWeight(meshIndex);
  const float distance = std::fabs(record.EndWeight - start);
  // The forward tween always starts from the weight captured here, also on later loops.
  sequence.Append(Engine::Tweening::DOVirtual::Float(start, record.EndWeight, DurationOf(distance, record.RightSpeed),
                                                     [mesh, meshIndex](float w) {
                                                       if (mesh) mesh->SetBlendShapeWeight(meshIndex, w);
                                                     })
                      .AddGuard(*mesh)
                      .SetEase(record.RightEasing.ToEase()));
  if (record.LoopPlayType == BlendShapeRecord::LoopType::Yoyo)
    sequence.Append(
        WeightTween(mesh, meshIndex, start, DurationOf(distance, record.LeftSpeed)).SetEase(record.LeftEasing.ToEase()));
  sequence.SetLoops(loops, Engine::Tweening::LoopType::Restart);
  return sequence;
}

void BlendShapeAnimator::AddHandle(const std::string& name, Engine::Tweening::Sequence sequence) {
  auto it = handles.find(name);
  if (it != handles.end()) {
    it->second.Kill(true);
    it->second = sequence;
  } else {
    handles.emplace(name, sequence);
  }
  sequence.Play();
}

void BlendShapeAnimator::OnValidate() {
  if (!skinnedMesh) skinnedMesh = GetComponent<Engine::SkinnedMeshRenderer>();
  if (!skinnedMesh || !skinnedMesh->sharedMesh()) return;
  const auto& mesh = *skinnedMesh->sharedMesh();
  std::vector<BlendShapeRecord> rebuilt;
  for (int i = 0; i < mesh.blendShapeCount(); ++i) {
    const std::string name = mesh.GetBlendShapeName(i);
    BlendShapeRecord* existing = nullptr;
    if (TryGetBlendShape(name, existing)) {
      rebuilt.push_back(*existing);
    } else {
      rebuilt.emplace_back();
      rebuilt.back().Name = name;
    }
  }
  records = std::move(rebuilt);
}

}  // namespace Core
