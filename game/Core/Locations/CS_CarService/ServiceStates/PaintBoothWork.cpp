#include "game/Core/Locations/CS_CarService/ServiceStates/PaintBoothWork.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/InteractableItems/IDespawnableBehavior.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarMaterialChanger.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"
#include "game/Extensions/Extensions.h"

namespace Core::CarService::PaintBoothWork {

Meshes ApplyPresetStart(::Core::TrafficSystem::Car* car, const ::Core::TrafficSystem::CarPaintPreset& preset) {
  Meshes meshes;
  auto* changer = car ? car->MaterialChanger() : nullptr;
  if (!changer) return meshes;
  for (auto* mesh : changer->SetMaterial(preset.material, ::Core::TrafficSystem::TargetCarMesh::Body, false)) {
    meshes.emplace_back(mesh);
    auto material = mesh->sharedMaterial();
    if (!material) continue;
    material->SetColor(preset.baseColorProperty, preset.baseColor);
    material->SetColor(preset.paintColorProperty, preset.paintColor);
    material->SetColor(preset.dirtColorProperty, preset.dirtColor);
    material->SetFloat(preset.paintValueProperty, preset.paintStartValue);
    material->SetFloat(preset.dirtValueProperty, preset.dirtStartValue);
    material->SetFloat(preset.specularValueProperty, preset.specularStartValue);
  }
  return meshes;
}

void SetValue(const Meshes& meshes, const std::string& property, float start, float end, float k) {
  for (const auto& mesh : meshes) {
    if (auto material = mesh ? mesh->sharedMaterial() : nullptr) material->SetFloat(property, start + (end - start) * k);
  }
}

Engine::Routine SpendItems(Engine::Ptr<::Core::InteractableItems::ItemHolder> holder, int count, float interval) {
  for (int i = 0; i < count; ++i) {
    if (holder) {
      if (Engine::Ptr<::Core::InteractableItems::ItemHolderBase::Item> item = holder->GetLastItem()) {
        Engine::Ptr<::Core::InteractableItems::IDespawnableBehavior> despawnable;
        if (item->TryGetInteractableItemsBehavior(despawnable)) despawnable->Despawn();
        if (item) holder->RemoveItem(item.get(), true, true, true);
      }
    }
    co_await Engine::WaitForSeconds{interval};
  }
}

Engine::Tweening::Sequence MoveBackAndForth(const Transforms& movers, const Engine::Vector3& offset, float cycleTime,
                                            int cycles, Engine::Tweening::Ease ease) {
  auto sequence = Engine::Tweening::DOTween::Sequence();
  for (const auto& mover : movers) {
    if (!mover) continue;
    sequence.Join(Engine::Tweening::DOLocalMove(*mover, mover->localPosition() + offset, cycleTime)
                      .SetEase(ease)
                      .SetLoops(cycles, Engine::Tweening::LoopType::Yoyo));
  }
  return sequence;
}

Engine::Routine Spin(std::vector<Spinner> spinners) {
  while (true) {
    const float dt = Engine::Time::deltaTime();
    for (const auto& spinner : spinners) {
      for (const auto& part : spinner.parts) {
        if (part) part->Rotate(spinner.speed * dt);
      }
    }
    co_await Engine::NextFrame{};
  }
}

void Play(const Effects& effects) {
  for (const auto& vfx : effects) {
    if (vfx) vfx->Play();
  }
}

void Stop(const Effects& effects) {
  for (const auto& vfx : effects) {
    if (vfx) vfx->Stop();
  }
}

void StartMachinery(Engine::Behaviour& host, const Machinery& machinery, Running run,
                    std::function<void()> onSequenceEnd) {
  run.running = true;
  run.moveSequence = MoveBackAndForth(machinery.movers, machinery.moveOffset,
                                      machinery.duration / static_cast<float>(machinery.moveCycles), machinery.moveCycles,
                                      machinery.moveCurve);
  run.rotateAnimationRoutine = host.StartCoroutine(Spin(machinery.spinners));
  Play(machinery.effects);
  run.soundLoop = PlayRandom(machinery.sounds, host.transform());
  run.moveSequence.OnComplete(std::move(onSequenceEnd)).AddGuard(host);
  run.moveSequence.Play();
}

void StopMachinery(Engine::Behaviour& host, const Effects& effects, Running run) {
  // The sequence's end and the exit both stop it; the completing kill below ends the sequence too.
  if (!run.running) return;
  run.running = false;
  Stop(effects);
  Return(run.soundLoop);
  host.StopCoroutine(run.rotateAnimationRoutine);
  run.moveSequence.Kill(true);
}

void HaltMachinery(Engine::Behaviour& host, Running run) {
  run.moveSequence.Kill();
  host.StopCoroutine(run.rotateAnimationRoutine);
}

void BeginRun(Engine::Behaviour& host, ::Core::UI::ProgressBar* bar, float duration,
              const Engine::Ptr<::Core::InteractableItems::ItemHolder>& holder, int spendCount) {
  if (bar) {
    bar->Show();
    bar->Fill(duration, 1.0f);
  }
  const float spendDelay = duration / static_cast<float>(spendCount);
  host.StartCoroutine(SpendItems(holder, spendCount, spendDelay));
}

Engine::Tweening::Tween After(Engine::Behaviour& host, float delay, std::function<void()> call) {
  return Engine::Tweening::DOVirtual::DelayedCall(delay, std::move(call)).AddGuard(host);
}

Engine::Ptr<::Audio::AudioPlayer> PlayRandom(const Sounds& sounds, Engine::Transform* owner) {
  if (sounds.empty()) return {};
  return ::Infrastructure::Services::AudioService::PlaySound(Extensions::GetRandom(sounds).get(), owner);
}

void Return(Engine::Ptr<::Audio::AudioPlayer>& player) {
  if (player) player->Despawn();
  player = {};
}

}  // namespace Core::CarService::PaintBoothWork
