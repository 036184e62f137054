#pragma once
// What the paint booth and the wash have in common: the preset's start look put on the car's
// body, the stock used up one item per interval, the movers sliding back and forth, the spinning
// parts, and the looped effects and sound.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/Audio/AudioPlayer.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/TrafficSystem/Cars/CarPaintPreset.h"

namespace Core::TrafficSystem {
class Car;
}
namespace Core::UI {
class ProgressBar;
}

namespace Core::CarService::PaintBoothWork {

using Meshes = std::vector<Engine::Ptr<Engine::MeshRenderer>>;
using Transforms = std::vector<Engine::Ptr<Engine::Transform>>;
using Effects = std::vector<Engine::Ptr<Engine::ParticleSystem>>;
using Sounds = std::vector<Engine::Ptr<::Audio::AudioData>>;

// The preset's material on the car's body, one instance per renderer, with its colours and its
// start values; the renderers changed.
Meshes ApplyPresetStart(::Core::TrafficSystem::Car* car, const ::Core::TrafficSystem::CarPaintPreset& preset);
// start + (end - start) x k on each renderer's own material.
void SetValue(const Meshes& meshes, const std::string& property, float start, float end, float k);

// `count` times: the holder's last item despawned and taken out, then `interval` seconds; an
// empty holder gives nothing up.
Engine::Routine SpendItems(Engine::Ptr<::Core::InteractableItems::ItemHolder> holder, int count, float interval);

// Each mover out by `offset` and back, `cycles` times over `cycleTime` each, all together; built
// paused.
Engine::Tweening::Sequence MoveBackAndForth(const Transforms& movers, const Engine::Vector3& offset, float cycleTime,
                                            int cycles, Engine::Tweening::Ease ease);

struct Spinner {
  Transforms parts;
  // Degrees per second about each part's own axes.
  Engine::Vector3 speed;
};
// Every frame until stopped.
Engine::Routine Spin(std::vector<Spinner> spinners);

void Play(const Effects& effects);
void Stop(const Effects& effects);

// What a booth runs while it works.
struct Machinery {
  const Transforms& movers;
  Engine::Vector3 moveOffset;
  // The whole run, over every cycle.
  float duration = 0.0f;
  int moveCycles = 1;
  Engine::Tweening::Ease moveCurve = Engine::Tweening::Ease::InOutCubic;
  std::vector<Spinner> spinners;
  const Effects& effects;
  const Sounds& sounds;
};
// The state's own fields for its running machinery.
struct Running {
  Engine::Tweening::Sequence& moveSequence;
  Engine::RoutineHandle& rotateAnimationRoutine;
  Engine::Ptr<::Audio::AudioPlayer>& soundLoop;
  bool& running;
};
// Movers, spinners, effects and the sound at the host; `onSequenceEnd` runs when the movers are done.
void StartMachinery(Engine::Behaviour& host, const Machinery& machinery, Running run,
                    std::function<void()> onSequenceEnd);
// Disabled mid-run: the movers stay where they are and the spinning stops.
void HaltMachinery(Engine::Behaviour& host, Running run);

// The first steps of a run: the bar fills over the whole run and the stock goes one item per
// equal share of it.
void BeginRun(Engine::Behaviour& host, ::Core::UI::ProgressBar* bar, float duration,
              const Engine::Ptr<::Core::InteractableItems::ItemHolder>& holder, int spendCount);
// A delayed call in game time tied to the host: a host destroyed meanwhile calls nothing.
Engine::Tweening::Tween After(Engine::Behaviour& host, float delay, std::function<void()> call);

// Once per run: effects and sound off, spinning stopped, the movers' sequence completed (its end
// pose is the start after an even cycle count).
void StopMachinery(Engine::Behaviour& host, const Effects& effects, Running run);
// A random one of the list at the owner; none when the list is empty or sounds are off.
Engine::Ptr<::Audio::AudioPlayer> PlayRandom(const Sounds& sounds, Engine::Transform* owner);
// Only a player that was started goes back, and only once.
void Return(Engine::Ptr<::Audio::AudioPlayer>& player);

}  // namespace Core::CarService::PaintBoothWork
