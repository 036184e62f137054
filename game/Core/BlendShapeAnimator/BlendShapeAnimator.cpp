#include "game/Core/BlendShapeAnimator/BlendShapeAnimator.h"

#include <cmath>

#include "engine/render/Mesh.h"
#include "engine/tween/DOTween.h"

namespace Core {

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

void BlendShapeAnimator::PlayBlendShape(const std::string& blendShape, BlendShapeChannelKeys /*channel*/) {
  BlendShapeRecord* record = nullptr;
  if (!TryGetBlendShape(blendShape, record) || !skinnedMesh || !skinnedMesh->sharedMesh()) return;
  const int index = skinnedMesh->sharedMesh()->GetBlendShapeIndex(record->Name);
  AddHandle(record->Name, CreateSequenceFromRecord(*record, index));
}

void BlendShapeAnimator::StopBlendShape(const std::string& blendShape, BlendShapeChannelKeys /*channel*/) {
  BlendShapeRecord* record = nullptr;
  if (!TryGetBlendShape(blendShape, record)) return;
  auto it = handles.find(record->Name);
  if (it != handles.end() && it->second.IsActive()) it->second.Kill(false);
}

Engine::Tweening::Sequence BlendShapeAnimator::CreateSequenceFromRecord(const BlendShapeRecord& record, int meshIndex) {
  Engine::Ptr<Engine::SkinnedMeshRenderer> mesh = skinnedMesh;
  const float start = record.IsDynamicStartWeight && mesh ? mesh->GetBlendShapeWeight(meshIndex) : record.StartWeight;
  const float duration = record.RightSpeed > 0.0f ? std::fabs(record.EndWeight - start) / record.RightSpeed : 0.0f;
  auto sequence = Engine::Tweening::DOTween::Sequence();
  // The record's forward easing is linear unless authored otherwise.
  sequence.Append(Engine::Tweening::DOVirtual::Float(start, record.EndWeight, duration, [mesh, meshIndex](float w) {
                    if (mesh) mesh->SetBlendShapeWeight(meshIndex, w);
                  }).SetEase(Engine::Tweening::Ease::Linear));
  return sequence;
}

void BlendShapeAnimator::AddHandle(const std::string& name, Engine::Tweening::Sequence sequence) {
  auto it = handles.find(name);
  if (it != handles.end()) {
    if (it->second.IsActive()) it->second.Kill(true);
    it->second = sequence;
  } else {
    handles.emplace(name, sequence);
  }
  sequence.Play();
}

}  // namespace Core
