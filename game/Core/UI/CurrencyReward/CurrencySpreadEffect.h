#pragma once
// The celebration of a currency purchase: a dimmed backdrop, a punch of the screen's content, the
// bought item's picture dissolving away and a burst of currency icons springing out of it. The
// shop's variant flies its icons to the currency counter; the gem offer's shrinks them in place.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Graphic.h"
#include "game/Core/Interactions/DoShakePreset.h"

class CurrencySpreadEffect : public Engine::Behaviour {
 public:
  using Ease = Engine::Tweening::Ease;

  // Once per icon, when its animation ends.
  Engine::Event<> OnItemCollected;
  // The icons, at their rest positions.
  std::vector<Engine::Ptr<Engine::Transform>> items;
  Engine::Ptr<Engine::UI::Image> background;
  Engine::Ptr<Engine::UI::Image> shopItem;
  Engine::Vector2 randomSpreadDuration{0.2f, 0.4f};
  float randomSpreadRange = 100.0f;
  float delayToSpread = 0.3f;
  Ease spreadEasy = Ease::InExpo;
  float targetScale = 0.2f;
  float minMoveDuration = 0.6f;
  float maxMoveDuration = 1.1f;
  Ease scaleEasy = Ease::InCirc;
  Engine::Vector3 shakeFactor{0.0f};
  float delayToShake = 0.1f;
  float shakeTime = 0.0f;
  ::Core::Interactions::DoShakePreset shopContentShakePreset;
  std::vector<Engine::Ptr<Engine::ParticleSystem>> spawnVfx;
  std::vector<Engine::Ptr<Engine::ParticleSystem>> dissolveVfx;
  Engine::Ptr<Engine::UI::UIDissolve> dissolveEffect;
  float dissolveStartValue = 0.0f;
  float dissolveEndValue = 1.0f;
  float dissolveDuration = 0.5f;
  float dissolveDelay = 0.3f;
  float fadeTime = 0.7f;
  Engine::Tweening::Tween shakeTween;

  // Shows the sprite as the bought item and runs the effect on this component (it stops with the
  // component's object). A second play over a running one starts a second run over the same objects.
  void PlayAnimation(std::shared_ptr<const Engine::UI::Sprite> sprite);

 protected:
  void OnDisable() override;

  // The variant's hooks, in the order the effect reaches them.
  virtual Engine::Transform* PunchedContent() const = 0;
  virtual void OnEffectStart() {}
  virtual void BeforeDissolve() {}
  virtual void AfterDissolve() {}
  // The icon's sequence after its punch, over `duration`; its members run on the sequence's game
  // clock, as a sequence steps them itself.
  virtual void AppendFlight(Engine::Tweening::Sequence& flight, Engine::Transform& icon, float duration) = 0;
  virtual void OnIconCollected() {}

 private:
  Engine::Routine Effect();
  Engine::Routine Dissolve();
  void PunchContent();
  void SpreadIcon(size_t index);
  void ResetIcon(size_t index);

  std::vector<Engine::Tweening::Sequence> flights_;
};
