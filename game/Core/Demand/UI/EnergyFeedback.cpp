/*
 * Plays short tweens on the energy counter in answer to the demand service's events. The
 * components subscribe in Awake and, if there is a service, play on its gain, loss or change
 * events; OnDestroy kills the tween and removes the listeners. Before a new animation starts, the
 * running one is completed and then killed, so that it begins from the resting look. One further
 * component has no events and just checks in Awake whether demand is enabled.
 */
#include "game/Core/Demand/UI/EnergyFeedback.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/Demand/DemandService.h"

namespace Core::Demand {

namespace {
// A template because it serves both images and texts. It dereferences the handle unchecked, so
// callers test it first.
template <class G>
Engine::Tweening::Tween ColorTween(Engine::Ptr<G> graphic, const Engine::Color& to, float time) {
  return Engine::UI::DOColor(*graphic, to, time);
}
}  // namespace

void OnDemandEnergyChangedArrowAnimation::Awake() {
  image_ = gameObject()->GetComponent<Engine::UI::Image>();
  if (image_) arrowDefaultColor = image_->color();
  // Zero scale keeps the arrow invisible until the first change, and it is also where the sequence
  // ends.
  transform()->SetLocalScale(Engine::Vector3(0.0f));
  demandService_ = DemandService::Instance;
  if (!demandService_) return;
  added_ = demandService_->OnEnergyAdded.Add([this](uint64_t amount) {
    if (amount > 0) Play(onAddedArrowScale, onAddedColor, onAddedColorChandeTime, onAddedColorChandeTimeout);
  }, this);
  removed_ = demandService_->OnEnergyRemoved.Add([this](uint64_t amount) {
    if (amount > 0) Play(onRemovedArrowScale, onRemovedColor, onRemovedColorChandeTime, onRemovedColorChandeTimeout);
  }, this);
}

void OnDemandEnergyChangedArrowAnimation::Play(const Engine::Vector3& scale, const Engine::Color& color, float colorTime,
                                               float timeout) {
  // Completing jumps to the end state, zero scale and default colour. Killing alone would leave
  // the arrow half grown and tinted for the next run.
  sequence_.Complete();
  sequence_.Kill(false);
  Engine::Transform* arrow = transform();
  Engine::Ptr<Engine::Transform> parent(arrow->parent());
  // Neighbours make room while the arrow grows or shrinks.
  auto relayout = [parent] {
    if (parent)
      if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(parent.get())) Engine::UI::LayoutRebuilder::MarkLayoutForRebuild(rect);
  };
  sequence_ = Engine::Tweening::DOTween::Sequence();
  // Growth takes 40% of colorTime and the tint the other 60%. With the default 0.3 that is 0.12 s
  // and 0.18 s, then a 0.5 s hold and a 0.3 s shrink, 1.1 s in total.
  sequence_.Append(Engine::Tweening::DOScale(*arrow, scale, 0.4f * colorTime).SetEase(Engine::Tweening::Ease::OutBack).OnUpdate(relayout));
  if (image_) sequence_.Append(ColorTween(image_, color, 0.6f * colorTime));
  sequence_.AppendInterval(timeout);
  sequence_.Append(Engine::Tweening::DOScale(*arrow, Engine::Vector3(0.0f), arrowHideTime).SetEase(Engine::Tweening::Ease::InBack).OnUpdate(relayout));
  // Joined to the shrink so the two run side by side; appended, the colour would change back after
  // the arrow had vanished.
  if (image_) sequence_.Join(ColorTween(image_, arrowDefaultColor, colorTime));
  sequence_.SetLink(*gameObject());
  sequence_.Play();
}

void OnDemandEnergyChangedArrowAnimation::OnDestroy() {
  sequence_.Kill(false);
  // The ids belong to the service that issued them, so they are removed only while that same
  // service is still the current instance.
  if (demandService_ && DemandService::Instance == demandService_) {
    demandService_->OnEnergyAdded.Remove(added_);
    demandService_->OnEnergyRemoved.Remove(removed_);
  }
}

void OnDemandEnergyChangedPunch::Awake() {
  demandService_ = DemandService::Instance;
  if (!demandService_) return;
  changed_ = demandService_->OnEnergyChanged.Add([this](uint64_t) {
    // A punch swings around the scale it starts from. Completing the old one restores that scale,
    // so quick changes in a row do not build up a distortion.
    punch_.Complete();
    punch_.Kill(false);
    punch_ = Engine::Tweening::DOPunchScale(*transform(), punchSettings.punch, punchSettings.duration, punchSettings.vibrato,
                                            punchSettings.elasticity)
                 .SetLink(*gameObject());
    // With Unset the tween keeps its own default ease.
    if (punchSettings.easing != Engine::Tweening::Ease::Unset) punch_.SetEase(punchSettings.easing);
  }, this);
}

void OnDemandEnergyChangedPunch::OnDestroy() {
  punch_.Kill(false);
  if (demandService_ && DemandService::Instance == demandService_) demandService_->OnEnergyChanged.Remove(changed_);
}

void OnDemandEnergyChangedTextColorChanger::Awake() {
  text_ = gameObject()->GetComponent<Engine::UI::Text>();
  if (text_) textDefaultColor = text_->color();
  demandService_ = DemandService::Instance;
  if (!demandService_) return;
  // A gain returns to the default colour at once; a loss holds its colour a while longer.
  added_ = demandService_->OnEnergyAdded.Add([this](uint64_t amount) {
    if (amount > 0) Play(onAddedColor, onAddedColorChandeTime, onAddedColorChandeTimeout, textDefaultColor, onAddedColorChandeTime);
  }, this);
  removed_ = demandService_->OnEnergyRemoved.Add([this](uint64_t amount) {
    if (amount > 0) Play(onRemovedColor, onRemovedColorChandeTime, onRemovedColorChandeTimeout, onRemovedColor, onRemovedColorChandeTime);
  }, this);
}

void OnDemandEnergyChangedTextColorChanger::Play(const Engine::Color& first, float firstTime, float timeout,
                                                 const Engine::Color& third, float thirdTime) {
  sequence_.Complete();
  sequence_.Kill(false);
  if (!text_) return;
  sequence_ = Engine::Tweening::DOTween::Sequence();
  // With the defaults the steps end at 0.3, 0.8, 1.1 and 1.4 s. After a gain the text is back to
  // its default colour at 1.1 s and the last step changes nothing; after a loss it keeps the loss
  // colour until 1.1 s and fades back by 1.4 s.
  sequence_.Append(ColorTween(text_, first, firstTime))
      .AppendInterval(timeout)
      .Append(ColorTween(text_, third, thirdTime))
      .Append(ColorTween(text_, textDefaultColor, changeToDefaultTime))
      .SetLink(*gameObject());
  sequence_.Play();
}

void OnDemandEnergyChangedTextColorChanger::OnDestroy() {
  sequence_.Kill(false);
  if (demandService_ && DemandService::Instance == demandService_) {
    demandService_->OnEnergyAdded.Remove(added_);
    demandService_->OnEnergyRemoved.Remove(removed_);
  }
}

void OnAwakeDisableWithDemand::Awake() {
  // Switches off the whole object, not just this component. The check runs once, and nothing here
  // switches the object on again.
  if (!DemandService::IsEnable()) gameObject()->SetActive(false);
}

}  // namespace Core::Demand
