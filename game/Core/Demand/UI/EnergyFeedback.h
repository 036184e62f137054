/*
 * Declares the components that animate an energy counter, with their colours, scales and times as
 * public fields. The animated ones hold a plain pointer to the demand service, their subscription
 * ids and the tween in progress, so that teardown can undo what Awake set up. Gains and losses
 * have separate settings but share one Play method per class, so a new animation replaces the one
 * before it.
 */
#pragma once
// The energy counter's reactions: an arrow that grows up or down and takes a colour, a scale punch
// on every change, a text colour flash, and objects that leave the scene while demand is off.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/Features/SimpleAnimation/Helpers/DoScalePunchPreset.h"

namespace Core::Demand {

class DemandService;

class OnDemandEnergyChangedArrowAnimation : public Engine::Behaviour {
 public:
  Engine::Color onAddedColor = Engine::Color::green();
  Engine::Color onRemovedColor = Engine::Color::red();
  // Covers the growth and the tint together, and is used again in full for the return to the
  // default colour.
  float onAddedColorChandeTime = 0.3f, onRemovedColorChandeTime = 0.3f;
  float onAddedColorChandeTimeout = 0.5f, onRemovedColorChandeTimeout = 0.5f;
  Engine::Vector3 onAddedArrowScale{1.0f, 1.0f, 1.0f};
  // The negative y mirrors the arrow vertically, so one picture serves both directions.
  Engine::Vector3 onRemovedArrowScale{1.0f, -1.0f, 1.0f};
  float arrowHideTime = 0.3f;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Play(const Engine::Vector3& scale, const Engine::Color& color, float colorTime, float timeout);
  Engine::Ptr<Engine::UI::Image> image_;
  // Awake replaces this with the image's own colour; white remains only if the object has no
  // image.
  Engine::Color arrowDefaultColor = Engine::Color::white();
  Engine::Tweening::Sequence sequence_;
  DemandService* demandService_ = nullptr;
  Engine::SubscriptionId added_ = 0, removed_ = 0;
};

class OnDemandEnergyChangedPunch : public Engine::Behaviour {
 public:
  DoScalePunchPreset<Engine::Tweening::Ease> punchSettings{Engine::Vector3(1.0f), 1.0f, 10, 1.0f};

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Tweening::Tween punch_;
  DemandService* demandService_ = nullptr;
  Engine::SubscriptionId changed_ = 0;
};

class OnDemandEnergyChangedTextColorChanger : public Engine::Behaviour {
 public:
  Engine::Color onAddedColor = Engine::Color::green();
  Engine::Color onRemovedColor = Engine::Color::red();
  float onAddedColorChandeTime = 0.3f, onAddedColorChandeTimeout = 0.5f;
  float onRemovedColorChandeTime = 0.3f, onRemovedColorChandeTimeout = 0.5f;
  // Length of the last step, which follows a gain as well as a loss.
  float changeToDefaultTime = 0.3f;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // The third colour is what sets the two cases apart: the default colour for a gain, the loss
  // colour again for a loss.
  void Play(const Engine::Color& first, float firstTime, float timeout, const Engine::Color& third, float thirdTime);
  Engine::Ptr<Engine::UI::Text> text_;
  Engine::Color textDefaultColor = Engine::Color::white();
  Engine::Tweening::Sequence sequence_;
  DemandService* demandService_ = nullptr;
  Engine::SubscriptionId added_ = 0, removed_ = 0;
};

class OnAwakeDisableWithDemand : public Engine::Behaviour {
 protected:
  void Awake() override;
};

}  // namespace Core::Demand
