#pragma once
// What the animation components of the three groups share, by kind: each plays its preset on its
// own object and keeps the handle of the tween it played last. A second play replaces the handle
// and leaves the earlier tween running; the show and hide operations stop the opposite group.
#include <functional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/Features/SimpleAnimation/Helpers/SetStartValuesType.h"
#include "game/Features/SimpleAnimation/Helpers/TMPAnimatorHolder.h"

namespace Features::SimpleAnimation::Core {

// The handle and the stop and disable steps every member has.
template <class TBase, class TPreset>
class AnimationMember : public TBase {
 public:
  TPreset settings;
  Engine::Tweening::Tween animationTween;

  void StopAnimation() override { animationTween.Pause(); }
  // Jumps to the end without the tween's own completion step (a move built on a transform keeps
  // its end callback and reset on the move inside its sequence, so they still run).
  void OnDisabled() override {
    if (!animationTween.IsActive()) return;
    animationTween.OnComplete(nullptr);
    animationTween.PlayBackwards();
    animationTween.Complete();
  }

 protected:
  void PlayTween(Engine::Tweening::Tween tween) {
    animationTween = std::move(tween);
    animationTween.Play();
  }
  // A member whose target is missing from the object: said once per play, and reported as ended
  // so that a show or hide waiting for it goes on.
  static void Missing(const char* what, Engine::GameObject* object, const std::function<void()>& callback) {
    Engine::Log::Error(std::string("A simple animation needs a ") + what + " on its object.", object);
    if (callback) callback();
  }
};

// Fades of a canvas group or a graphic: the start alpha is set first, then the fade plays.
// The loop fades set no start value first.
template <class TBase, class TPreset, bool kSetsStartAlpha = true>
class CanvasGroupFadeMember : public AnimationMember<TBase, TPreset> {
 public:
  Engine::Ptr<Engine::UI::CanvasGroup> workGroup;

  Engine::UI::CanvasGroup* WorkGroup() {
    if (!workGroup) workGroup = this->template GetComponent<Engine::UI::CanvasGroup>();
    return workGroup.get();
  }
  static void AddRequirements(Engine::GameObject& object) {
    if (!object.GetComponent<Engine::UI::CanvasGroup>()) object.AddComponent<Engine::UI::CanvasGroup>();
  }
  void PlayAnimation(std::function<void()> onAnimationEndCallback) override {
    Engine::UI::CanvasGroup* group = WorkGroup();
    if (!group) return this->Missing("canvas group", this->gameObject(), onAnimationEndCallback);
    if constexpr (kSetsStartAlpha) group->SetAlpha(this->settings.startAlpha);
    this->PlayTween(this->settings.CreateTween(*group, std::move(onAnimationEndCallback)));
  }
};

template <class TBase, class TPreset, bool kSetsStartAlpha = true>
class GraphicFadeMember : public AnimationMember<TBase, TPreset> {
 public:
  Engine::Ptr<Engine::UI::Graphic> workGraphic;

  Engine::UI::Graphic* WorkGraphic() {
    if (!workGraphic) workGraphic = this->template GetComponent<Engine::UI::Graphic>();
    return workGraphic.get();
  }
  void PlayAnimation(std::function<void()> onAnimationEndCallback) override {
    Engine::UI::Graphic* graphic = WorkGraphic();
    if (!graphic) return this->Missing("graphic", this->gameObject(), onAnimationEndCallback);
    if constexpr (kSetsStartAlpha) {
      Engine::Color color = graphic->color();
      color.a = this->settings.startAlpha;
      graphic->SetColor(color);
    }
    this->PlayTween(this->settings.CreateTween(*graphic, std::move(onAnimationEndCallback)));
  }
};

// Moves: the rest position is saved on the first play, the start position applied now when the
// preset says so, then the move plays on the transform (local, world) or the rect (anchored).
enum class MoveCallback { Pass, PassKeepAlive, None };

template <class TBase, class TPreset, MoveCallback kCallback>
class MoveMember : public AnimationMember<TBase, TPreset> {
 public:
  Engine::Ptr<Engine::UI::RectTransform> myRectTransform;
  Engine::Vector3 defaultPosition{0.0f};
  bool isDefaultValuesSaved = false;

  Engine::UI::RectTransform* MyRectTransform() {
    if (!myRectTransform) myRectTransform = Engine::Ptr<Engine::UI::RectTransform>(
                              dynamic_cast<Engine::UI::RectTransform*>(this->transform()));
    return myRectTransform.get();
  }

  void PlayAnimation(std::function<void()> onAnimationEndCallback) override {
    using MoveType = typename TPreset::MoveType;
    const bool anchored = this->settings.moveType == MoveType::Anchored;
    if (anchored && !MyRectTransform())
      return this->Missing("rect transform for an anchored move", this->gameObject(), onAnimationEndCallback);
    if (!isDefaultValuesSaved) SaveDefaultValues();
    if (this->settings.setStartValues == Helpers::SetStartValuesType::OnAnimationStart) SetStartValues();
    if constexpr (kCallback == MoveCallback::None) onAnimationEndCallback = nullptr;
    Engine::Tweening::Tween tween = CreateTween(std::move(onAnimationEndCallback));
    if constexpr (kCallback == MoveCallback::PassKeepAlive) {
      tween.SetAutoKill(false);
      // A kept tween that has ended would otherwise stay with the tween engine for good once its
      // handle is replaced; one still running is left alone.
      if (this->animationTween.IsComplete()) this->animationTween.Kill();
    }
    this->PlayTween(std::move(tween));
  }

 private:
  void SaveDefaultValues() {
    if (this->settings.moveType == TPreset::MoveType::Anchored) defaultPosition = this->settings.GetDefaultPosition(*MyRectTransform());
    else defaultPosition = this->settings.GetDefaultPosition(*this->transform());
    isDefaultValuesSaved = true;
  }
  void SetStartValues() {
    if (this->settings.moveType == TPreset::MoveType::Anchored) this->settings.SetStartPosition(*MyRectTransform(), defaultPosition);
    else this->settings.SetStartPosition(*this->transform(), defaultPosition);
  }
  Engine::Tweening::Tween CreateTween(std::function<void()> callback) {
    if (this->settings.moveType == TPreset::MoveType::Anchored)
      return this->settings.CreateTween(*MyRectTransform(), defaultPosition, std::move(callback));
    return this->settings.CreateTween(*this->transform(), defaultPosition, std::move(callback));
  }
};

// Rotations: the rest rotation is saved on the first play, the start rotation applied now when
// the preset says so.
template <class TBase, class TPreset>
class RotateMember : public AnimationMember<TBase, TPreset> {
 public:
  Engine::Vector3 defaultRotation{0.0f};
  bool isDefaultValuesSaved = false;

  void PlayAnimation(std::function<void()> onAnimationEndCallback) override {
    if (!isDefaultValuesSaved) {
      defaultRotation = this->settings.GetDefaultRotation(*this->transform());
      isDefaultValuesSaved = true;
    }
    if (this->settings.setStartValues == Helpers::SetStartValuesType::OnAnimationStart)
      this->settings.SetStartRotation(*this->transform(), defaultRotation);
    this->PlayTween(this->settings.CreateTween(*this->transform(), defaultRotation, std::move(onAnimationEndCallback)));
  }
};

// Punches, shakes and scales of the own transform.
template <class TBase, class TPreset>
class TransformMember : public AnimationMember<TBase, TPreset> {
 public:
  void PlayAnimation(std::function<void()> onAnimationEndCallback) override {
    this->PlayTween(this->settings.CreateTween(*this->transform(), std::move(onAnimationEndCallback)));
  }
};

// Per-character text fades and moves through the object's animator holder.
template <class TBase, class TPreset>
class TextMember : public AnimationMember<TBase, TPreset> {
 public:
  Engine::Ptr<Helpers::TMPAnimatorHolder> tmpAnimatorHolder;

  static void AddRequirements(Engine::GameObject& object) {
    Helpers::TMPAnimatorHolder::AddRequirements(object);
    if (!object.GetComponent<Helpers::TMPAnimatorHolder>()) object.AddComponent<Helpers::TMPAnimatorHolder>();
  }
  void PlayAnimation(std::function<void()> onAnimationEndCallback) override {
    Engine::UI::TextAnimator* animator = Animator();
    if (!animator) return this->Missing("text and its animator holder", this->gameObject(), onAnimationEndCallback);
    if (this->settings.setStartValues == Helpers::SetStartValuesType::OnAnimationStart)
      this->settings.SetStartValues(*animator);
    this->PlayTween(this->settings.CreateTween(*animator, std::move(onAnimationEndCallback)));
  }

 private:
  Engine::UI::TextAnimator* Animator() {
    if (!tmpAnimatorHolder) tmpAnimatorHolder = this->template GetComponent<Helpers::TMPAnimatorHolder>();
    return tmpAnimatorHolder ? tmpAnimatorHolder->Animator() : nullptr;
  }
};

}  // namespace Features::SimpleAnimation::Core
