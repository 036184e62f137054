/*
 * Builds the tweens of widgets and of single text characters. Each function binds a getter and a
 * setter to one object and hands them, with the end value or strength and the duration, to a tween
 * factory. Widget tweens capture a Ptr and are tied to the widget, either by passing it to Value
 * or by setting target and guard by hand. Character tweens capture the animator's plain address
 * and go through Guarded, which ties them to both the animator and its label. The setters run
 * later, on tween updates, so nothing here writes to a widget directly.
 */
#include "engine/ui/UITweens.h"

namespace Engine::UI {

using Tweening::DOTween::Punch;
using Tweening::DOTween::Shake;
using Tweening::TweenTargets::Value;

// Value receives the group itself besides the accessors, so no target or guard is added here,
// unlike the tweens built with ToAlpha, Punch, Shake or Text.
Tween DOFade(CanvasGroup& group, float endAlpha, float duration) {
  Ptr<CanvasGroup> p(&group);
  return Value(group, [p] { return p->alpha(); }, [p](float v) { p->SetAlpha(v); }, endAlpha, duration);
}

Tween DOFade(Graphic& graphic, float endAlpha, float duration) {
  Ptr<Graphic> p(&graphic);
  // ToAlpha takes only accessors and knows no owner, so the target and guard are attached by hand.
  // The guard matters because the lambdas dereference p without a check. Getter and setter carry
  // the whole colour, though only an end alpha is given.
  return Tweening::DOTween::ToAlpha([p] { return p->color(); }, [p](const Color& c) { p->SetColor(c); }, endAlpha, duration)
      .SetTarget(&graphic)
      .AddGuard(graphic);
}

Tween DOColor(Graphic& graphic, const Color& endValue, float duration) {
  Ptr<Graphic> p(&graphic);
  return Value(graphic, [p] { return p->color(); }, [p](const Color& c) { p->SetColor(c); }, endValue, duration);
}

Tween DOFillAmount(Image& image, float endValue, float duration) {
  Ptr<Image> p(&image);
  // The end value is clamped before the tween is built, so asking for 1.5 tweens to 1 and asking
  // for -0.2 tweens to 0.
  return Value(image, [p] { return p->fillAmount(); }, [p](float v) { p->SetFillAmount(v); }, Mathf::Clamp01(endValue), duration);
}

Tween DOAnchorPos(RectTransform& rect, const Vector2& endValue, float duration, bool snapping) {
  Ptr<RectTransform> p(&rect);
  return Value(rect, [p] { return p->anchoredPosition(); }, [p](const Vector2& v) { p->SetAnchoredPosition(v); }, endValue,
               duration, snapping);
}

Tween DOAnchorPosX(RectTransform& rect, float endValue, float duration, bool snapping) {
  Ptr<RectTransform> p(&rect);
  return Value(
      rect, [p] { return p->anchoredPosition().x; },
      [p](float v) { p->SetAnchoredPosition(Vector2(v, p->anchoredPosition().y)); }, endValue, duration, snapping);
}

Tween DOAnchorPosY(RectTransform& rect, float endValue, float duration, bool snapping) {
  Ptr<RectTransform> p(&rect);
  // The mirror of DOAnchorPosX: x is read again at each write and left as it is.
  return Value(
      rect, [p] { return p->anchoredPosition().y; },
      [p](float v) { p->SetAnchoredPosition(Vector2(p->anchoredPosition().x, v)); }, endValue, duration, snapping);
}

Tween DOAnchorPos3D(RectTransform& rect, const Vector3& endValue, float duration, bool snapping) {
  Ptr<RectTransform> p(&rect);
  return Value(rect, [p] { return p->anchoredPosition3D(); }, [p](const Vector3& v) { p->SetAnchoredPosition3D(v); },
               endValue, duration, snapping);
}

Tween DOSizeDelta(RectTransform& rect, const Vector2& endValue, float duration, bool snapping) {
  Ptr<RectTransform> p(&rect);
  return Value(rect, [p] { return p->sizeDelta(); }, [p](const Vector2& v) { p->SetSizeDelta(v); }, endValue, duration,
               snapping);
}

Tween DOPunchAnchorPos(RectTransform& rect, const Vector2& punch, float duration, int vibrato, float elasticity,
                       bool snapping) {
  Ptr<RectTransform> p(&rect);
  // Punch works on Vector3, so the 2D position is lifted with z = 0 and z is dropped again on
  // writing. The punch gets z = 0 as well, so no strength is spent on an axis that is never
  // written.
  return Punch([p] { return Vector3(p->anchoredPosition(), 0.0f); },
               [p](const Vector3& v) { p->SetAnchoredPosition(Vector2(v.x, v.y)); }, Vector3(punch, 0.0f), duration,
               vibrato, elasticity, snapping)
      .SetTarget(&rect)
      .AddGuard(rect);
}

Tween DOShakeAnchorPos(RectTransform& rect, float duration, const Vector2& strength, int vibrato, float randomness,
                       bool snapping, bool fadeOut) {
  Ptr<RectTransform> p(&rect);
  // Lifted to Vector3 and back as in DOPunchAnchorPos. Shake takes the duration before the
  // strength, the reverse of Punch. The literal true has to be spelled out because snapping
  // follows it.
  return Shake([p] { return Vector3(p->anchoredPosition(), 0.0f); },
               [p](const Vector3& v) { p->SetAnchoredPosition(Vector2(v.x, v.y)); }, duration, Vector3(strength, 0.0f),
               vibrato, randomness, fadeOut, true, snapping)
      .SetTarget(&rect)
      .AddGuard(rect);
}

Tween DOText(Text& text, const std::string& endValue, float duration, bool richText) {
  Ptr<Text> p(&text);
  // The tween rewrites the label's source string, so characterCount() follows the text as it
  // changes, whereas SetMaxVisibleCharacters leaves the count alone. The richText argument goes to
  // the tween; the label's own richText() setting is not touched.
  return Tweening::DOTween::Text([p] { return p->text(); }, [p](const std::string& s) { p->SetText(s); }, endValue,
                                 duration, richText)
      .SetTarget(&text)
      .AddGuard(text);
}

Tween DOValue(Slider& slider, float endValue, float duration, bool snapping) {
  Ptr<Slider> p(&slider);
  // The end value is passed on as given; unlike DOFillAmount, nothing is clamped here.
  return Value(slider, [p] { return p->value(); }, [p](float v) { p->SetValue(v); }, endValue, duration, snapping);
}

Tween DONormalizedPos(ScrollRect& scroll, const Vector2& endValue, float duration) {
  Ptr<ScrollRect> p(&scroll);
  // Both axes move as one Vector2; the two functions below drive a single axis through its own
  // accessor.
  return Value(scroll, [p] { return p->normalizedPosition(); }, [p](const Vector2& v) { p->SetNormalizedPosition(v); },
               endValue, duration);
}
Tween DOVerticalNormalizedPos(ScrollRect& scroll, float endValue, float duration) {
  Ptr<ScrollRect> p(&scroll);
  return Value(scroll, [p] { return p->verticalNormalizedPosition(); },
               [p](float v) { p->SetVerticalNormalizedPosition(v); }, endValue, duration);
}
Tween DOHorizontalNormalizedPos(ScrollRect& scroll, float endValue, float duration) {
  Ptr<ScrollRect> p(&scroll);
  return Value(scroll, [p] { return p->horizontalNormalizedPosition(); },
               [p](float v) { p->SetHorizontalNormalizedPosition(v); }, endValue, duration);
}

// Takes the base class, so one function serves every effect derived from UIEffectBase.
Tween DOEffectFactor(UIEffectBase& effect, float endValue, float duration) {
  Ptr<UIEffectBase> p(&effect);
  return Value(effect, [p] { return p->effectFactor(); }, [p](float v) { p->SetEffectFactor(v); }, endValue, duration);
}

Tween DOGradientOffset(UIGradient& gradient, float endValue, float duration) {
  Ptr<UIGradient> p(&gradient);
  // The offset is a public field, so the setter lambda assigns it directly with no method call in
  // between; the same holds for offset2 and rotation below.
  return Value(gradient, [p] { return p->offset; }, [p](float v) { p->offset = v; }, endValue, duration);
}
Tween DOGradientOffset2(UIGradient& gradient, const Vector2& endValue, float duration) {
  Ptr<UIGradient> p(&gradient);
  return Value(gradient, [p] { return p->offset2; }, [p](const Vector2& v) { p->offset2 = v; }, endValue, duration);
}
Tween DOGradientRotation(UIGradient& gradient, float endValue, float duration) {
  Ptr<UIGradient> p(&gradient);
  return Value(gradient, [p] { return p->rotation; }, [p](float v) { p->rotation = v; }, endValue, duration);
}

// ---- Characters ----

namespace {

// Guards a character tween on the label and on the animator.
Tween Guarded(Tween t, TextAnimator& a) {
  // The animator's lifetime is pushed straight into the core's guard list, and only if the tween
  // has a core. Dispose ends that lifetime, so the tween stops counting as live even while the
  // animator object still exists.
  if (const auto& core = t.core()) core->guards.push_back(a.lifetime());
  // The target is the animator, not the label, so character tweens are told apart from those that
  // target the label, such as DOText.
  t.SetTarget(&a);
  // The label can already be gone, in which case there is nothing to guard on.
  if (Text* text = a.target()) t.AddGuard(*text);
  return t;
}

}  // namespace

Tween DOColorChar(TextAnimator& animator, int index, const Color& endValue, float duration) {
  // The animator cannot be copied and is captured by plain address, so every character tween must
  // pass through Guarded: the lifetime guard is what keeps the lambdas from being used after the
  // animator is destroyed. The index is captured by value and not checked here; if the text gets
  // shorter than the index, the animator ignores the writes.
  TextAnimator* a = &animator;
  // The stored Color32 is widened to Color for the tween and converted back on each write.
  return Guarded(Tweening::DOTween::To([a, index] { return Color(a->GetCharColor(index)); },
                                       [a, index](const Color& c) { a->SetCharColor(index, Color32(c)); }, endValue, duration),
                 animator);
}

Tween DOFadeChar(TextAnimator& animator, int index, float endAlpha, float duration) {
  TextAnimator* a = &animator;
  // The setter receives a full colour, so the character's override holds red, green and blue too,
  // not alpha alone. Running this together with DOColorChar on one index makes both write the same
  // override.
  return Guarded(Tweening::DOTween::ToAlpha([a, index] { return Color(a->GetCharColor(index)); },
                                            [a, index](const Color& c) { a->SetCharColor(index, Color32(c)); }, endAlpha,
                                            duration),
                 animator);
}

Tween DOOffsetChar(TextAnimator& animator, int index, const Vector3& endValue, float duration) {
  TextAnimator* a = &animator;
  return Guarded(Tweening::DOTween::To([a, index] { return a->GetCharOffset(index); },
                                       [a, index](const Vector3& v) { a->SetCharOffset(index, v); }, endValue, duration),
                 animator);
}

Tween DORotateChar(TextAnimator& animator, int index, const Vector3& endEuler, float duration,
                   Tweening::RotateMode /*mode*/) {
  // Character rotations are kept as Euler angles and tweened component-wise.
  TextAnimator* a = &animator;
  // Since the angles are plain numbers, no shorter way round is looked for: from z = 350 to z = 10
  // the character turns back through 340 degrees, not forward through 20, whatever mode is passed.
  return Guarded(Tweening::DOTween::To([a, index] { return a->GetCharRotation(index); },
                                       [a, index](const Vector3& v) { a->SetCharRotation(index, v); }, endEuler, duration),
                 animator);
}

Tween DOScaleChar(TextAnimator& animator, int index, const Vector3& endValue, float duration) {
  TextAnimator* a = &animator;
  // A character without an override reads as scale 1, so the first tween on it starts from its
  // normal size.
  return Guarded(Tweening::DOTween::To([a, index] { return a->GetCharScale(index); },
                                       [a, index](const Vector3& v) { a->SetCharScale(index, v); }, endValue, duration),
                 animator);
}
Tween DOScaleChar(TextAnimator& animator, int index, float endValue, float duration) {
  // One number scales all axes alike: 1.5 becomes (1.5, 1.5, 1.5).
  return DOScaleChar(animator, index, Vector3(endValue), duration);
}

Tween DOPunchCharOffset(TextAnimator& animator, int index, const Vector3& punch, float duration, int vibrato,
                        float elasticity) {
  TextAnimator* a = &animator;
  // Offsets are Vector3 already, so no lifting is needed as in DOPunchAnchorPos, and the z part of
  // the punch is kept. No snapping is passed.
  return Guarded(Punch([a, index] { return a->GetCharOffset(index); },
                       [a, index](const Vector3& v) { a->SetCharOffset(index, v); }, punch, duration, vibrato, elasticity),
                 animator);
}
Tween DOPunchCharRotation(TextAnimator& animator, int index, const Vector3& punch, float duration, int vibrato,
                          float elasticity) {
  TextAnimator* a = &animator;
  // The punch is given in Euler angles, one per axis, like the stored rotation.
  return Guarded(Punch([a, index] { return a->GetCharRotation(index); },
                       [a, index](const Vector3& v) { a->SetCharRotation(index, v); }, punch, duration, vibrato, elasticity),
                 animator);
}
Tween DOPunchCharScale(TextAnimator& animator, int index, const Vector3& punch, float duration, int vibrato,
                       float elasticity) {
  TextAnimator* a = &animator;
  // The punch is a scale difference, not a target size: the untouched character starts from (1, 1,
  // 1).
  return Guarded(Punch([a, index] { return a->GetCharScale(index); },
                       [a, index](const Vector3& v) { a->SetCharScale(index, v); }, punch, duration, vibrato, elasticity),
                 animator);
}
Tween DOPunchCharScale(TextAnimator& animator, int index, float punch, float duration, int vibrato, float elasticity) {
  // The same punch on all three axes, so the character keeps its proportions.
  return DOPunchCharScale(animator, index, Vector3(punch), duration, vibrato, elasticity);
}

Tween DOShakeCharOffset(TextAnimator& animator, int index, float duration, const Vector3& strength, int vibrato,
                        float randomness, bool fadeOut) {
  TextAnimator* a = &animator;
  // Passes the same literal true after fadeOut as DOShakeAnchorPos; the rotation and scale shakes
  // below leave that argument out.
  return Guarded(Shake([a, index] { return a->GetCharOffset(index); },
                       [a, index](const Vector3& v) { a->SetCharOffset(index, v); }, duration, strength, vibrato,
                       randomness, fadeOut, true),
                 animator);
}
Tween DOShakeCharOffset(TextAnimator& animator, int index, float duration, float strength, int vibrato, float randomness,
                        bool fadeOut) {
  // A single strength shakes x and y only: 5 becomes (5, 5, 0), which gives no strength towards or
  // away from the label's plane. Use the Vector3 form to shake z as well.
  return DOShakeCharOffset(animator, index, duration, Vector3(strength, strength, 0.0f), vibrato, randomness, fadeOut);
}
Tween DOShakeCharRotation(TextAnimator& animator, int index, float duration, const Vector3& strength, int vibrato,
                          float randomness, bool fadeOut) {
  TextAnimator* a = &animator;
  // Each component of the strength applies to one Euler angle, so (0, 0, z) asks for a shake
  // within the label's plane only.
  return Guarded(Shake([a, index] { return a->GetCharRotation(index); },
                       [a, index](const Vector3& v) { a->SetCharRotation(index, v); }, duration, strength, vibrato,
                       randomness, fadeOut),
                 animator);
}
Tween DOShakeCharScale(TextAnimator& animator, int index, float duration, const Vector3& strength, int vibrato,
                       float randomness, bool fadeOut) {
  TextAnimator* a = &animator;
  return Guarded(Shake([a, index] { return a->GetCharScale(index); },
                       [a, index](const Vector3& v) { a->SetCharScale(index, v); }, duration, strength, vibrato,
                       randomness, fadeOut),
                 animator);
}
Tween DOShakeCharScale(TextAnimator& animator, int index, float duration, float strength, int vibrato, float randomness,
                       bool fadeOut) {
  // Unlike the single-strength offset shake, z gets the strength too: 0.5 becomes (0.5, 0.5, 0.5).
  return DOShakeCharScale(animator, index, duration, Vector3(strength), vibrato, randomness, fadeOut);
}

}  // namespace Engine::UI
