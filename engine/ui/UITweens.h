/*
 * Declares free functions that each take one interface object by non-const reference, animate one
 * of its properties and hand back a Tween by value. The first group works on whole components such
 * as graphics, rects, sliders and scroll views; the second works on single characters, picked by
 * an index into a TextAnimator. To-style functions take an end value and then a duration, while
 * punches and shakes take a strength and describe a wobble. Argument order differs between these
 * families, and since many of the arguments are plain floats the compiler does not notice a swap.
 */
#pragma once
// Tween shortcuts for user-interface targets, built on the tween engine's getter/setter tweens.
// Each tween is grouped under its component (kill by target) and dies silently when the
// component is destroyed. Character tweens also die when their animator is disposed.
#include <string>

#include "engine/tween/DOTween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Engine::UI {

using Tweening::Tween;

// The overload follows the target's type: a CanvasGroup here, a single Graphic in the next one.
// Both take just an alpha, whereas DOColor takes a whole Color.
Tween DOFade(CanvasGroup& group, float endAlpha, float duration);
Tween DOFade(Graphic& graphic, float endAlpha, float duration);
Tween DOColor(Graphic& graphic, const Color& endValue, float duration);
Tween DOFillAmount(Image& image, float endValue, float duration);
Tween DOAnchorPos(RectTransform& rect, const Vector2& endValue, float duration, bool snapping = false);
Tween DOAnchorPosX(RectTransform& rect, float endValue, float duration, bool snapping = false);
Tween DOAnchorPosY(RectTransform& rect, float endValue, float duration, bool snapping = false);
Tween DOAnchorPos3D(RectTransform& rect, const Vector3& endValue, float duration, bool snapping = false);
Tween DOSizeDelta(RectTransform& rect, const Vector2& endValue, float duration, bool snapping = false);
// The two optional numbers come before the flag, so snapping cannot be given without them. In
// DOPunchAnchorPos(rect, punch, 0.3f, true) the true converts to a vibrato of 1 and snapping stays
// false.
Tween DOPunchAnchorPos(RectTransform& rect, const Vector2& punch, float duration, int vibrato = 10, float elasticity = 1.0f,
                       bool snapping = false);
// Duration comes before strength here, the reverse of the punches. The first flag is snapping and
// the second fadeOut; the character shakes have no snapping, so their first flag is fadeOut.
Tween DOShakeAnchorPos(RectTransform& rect, float duration, const Vector2& strength, int vibrato = 10,
                       float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
// Types the text out (tags kept whole when richText).
Tween DOText(Text& text, const std::string& endValue, float duration, bool richText = true);
Tween DOValue(Slider& slider, float endValue, float duration, bool snapping = false);
Tween DONormalizedPos(ScrollRect& scroll, const Vector2& endValue, float duration);
Tween DOVerticalNormalizedPos(ScrollRect& scroll, float endValue, float duration);
Tween DOHorizontalNormalizedPos(ScrollRect& scroll, float endValue, float duration);
// The effect factor of a dissolve, grayscale, shine or transition effect.
Tween DOEffectFactor(UIEffectBase& effect, float endValue, float duration);
// Takes one float; the two-component offset has its own name, DOGradientOffset2, rather than an
// overload.
Tween DOGradientOffset(UIGradient& gradient, float endValue, float duration);
Tween DOGradientOffset2(UIGradient& gradient, const Vector2& endValue, float duration);
Tween DOGradientRotation(UIGradient& gradient, float endValue, float duration);

// Per-character tweens of a text animator.
Tween DOColorChar(TextAnimator& animator, int index, const Color& endValue, float duration);
Tween DOFadeChar(TextAnimator& animator, int index, float endAlpha, float duration);
Tween DOOffsetChar(TextAnimator& animator, int index, const Vector3& endValue, float duration);
// The end value is in Euler angles. By DOTween's convention Fast turns the shorter way round, so
// going from 350 to 10 degrees covers 20 degrees, not 340.
Tween DORotateChar(TextAnimator& animator, int index, const Vector3& endEuler, float duration,
                   Tweening::RotateMode mode = Tweening::RotateMode::Fast);
Tween DOScaleChar(TextAnimator& animator, int index, const Vector3& endValue, float duration);
Tween DOScaleChar(TextAnimator& animator, int index, float endValue, float duration);
Tween DOPunchCharOffset(TextAnimator& animator, int index, const Vector3& punch, float duration, int vibrato = 10,
                        float elasticity = 1.0f);
Tween DOPunchCharRotation(TextAnimator& animator, int index, const Vector3& punch, float duration, int vibrato = 10,
                          float elasticity = 1.0f);
Tween DOPunchCharScale(TextAnimator& animator, int index, const Vector3& punch, float duration, int vibrato = 10,
                       float elasticity = 1.0f);
// Punch first, then duration: (animator, 0, 0.2f, 0.5f) punches by 0.2 over a duration of 0.5.
Tween DOPunchCharScale(TextAnimator& animator, int index, float punch, float duration, int vibrato = 10,
                       float elasticity = 1.0f);
Tween DOShakeCharOffset(TextAnimator& animator, int index, float duration, const Vector3& strength, int vibrato = 10,
                        float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeCharOffset(TextAnimator& animator, int index, float duration, float strength, int vibrato = 10,
                        float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeCharRotation(TextAnimator& animator, int index, float duration, const Vector3& strength, int vibrato = 10,
                          float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeCharScale(TextAnimator& animator, int index, float duration, const Vector3& strength, int vibrato = 10,
                       float randomness = 90.0f, bool fadeOut = true);
// Duration first, then strength: the same four arguments as in the punch, (animator, 0, 0.2f,
// 0.5f), here mean a duration of 0.2 and a strength of 0.5.
Tween DOShakeCharScale(TextAnimator& animator, int index, float duration, float strength, int vibrato = 10,
                       float randomness = 90.0f, bool fadeOut = true);

}  // namespace Engine::UI
