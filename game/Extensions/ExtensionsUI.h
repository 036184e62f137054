#pragma once
// The user-interface helpers of Extensions: panel fades, layout rebuilds, scrolling, rectangle
// edges and overlap tests, value tweens of bars and effects, pointer tests and counting labels.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/routines/Routine.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Core::UI {
class CustomSlider;
}

namespace Extensions {

// The rectangle transform on the component's object; none when its transform is a plain one.
Engine::Ptr<Engine::UI::RectTransform> GetRectTransform(const Engine::Component* component);

// Kills the group's tweens, makes it interactive, activates it and fades it in from transparent.
Engine::Tweening::Tween Show(Engine::UI::CanvasGroup& group, float fadeTime = 0.4f);
// Kills the group's tweens, stops interaction at once, fades out after `delay`, then runs the
// callback and deactivates the object.
Engine::Tweening::Tween Hide(Engine::UI::CanvasGroup& group, std::function<void()> callback = nullptr,
                             float fadeTime = 0.3f, float delay = 0.1f);

// Enables the group, re-activates its object and lays its rectangle out at once.
void Rebuild(Engine::UI::LayoutGroup& layoutGroup);
// Rebuild, then 0.1 s later runs the callback and disables the layout group.
void RebuildWithDisable(Engine::UI::LayoutGroup& layoutGroup, std::function<void()> callback = nullptr);

// Moves the content's anchored y to targetY; the scroll view is off while the tween runs and
// reports a value change (0, 0) on every update.
Engine::Tweening::Tween ScrollTo(Engine::UI::ScrollRect& scroll, float targetY, float time,
                                 Engine::Tweening::Ease ease = Engine::Tweening::Ease::InOutQuart);
Engine::Tweening::Tween ScrollTo(Engine::UI::ScrollRect& scroll, float targetY);
// Content height minus viewport height.
float GetMaxScrollPosition(Engine::UI::ScrollRect& scroll);

Engine::UI::RectTransform& SetLeft(Engine::UI::RectTransform& rect, float value);
Engine::UI::RectTransform& SetRight(Engine::UI::RectTransform& rect, float value);
Engine::UI::RectTransform& SetTop(Engine::UI::RectTransform& rect, float value);
Engine::UI::RectTransform& SetBottom(Engine::UI::RectTransform& rect, float value);

// The bar's value through its Value setter; the bar is the tween's target.
Engine::Tweening::Tween DoValue(Core::UI::CustomSlider& slider, float endValue, float duration);
// The effect factor of a shine or transition effect.
Engine::Tweening::Tween DOPlay(Engine::UI::UIShiny& effect, float endValue, float duration);
Engine::Tweening::Tween DOPlay(Engine::UI::UITransitionEffect& effect, float endValue, float duration);

// Whether the held-down pointer is over a user-interface element whose tag is not excepted.
bool IsPointerOverUIObject(const std::vector<std::string>& exceptionTags = {});

// Counts the label up from initValue to maxValue over `duration` seconds, writing `format` ({0}
// is the number) every frame; a routine on the label.
Engine::RoutineHandle AnimateText(Engine::UI::Text& label, int initValue, int maxValue, std::string format,
                                  float duration);

// Whether one of the child's four world corners lies in the parent's rectangle.
bool Contains(const Engine::UI::RectTransform& parent, const Engine::UI::RectTransform& child);
// Whether one of nine points of the child (corners, edge midpoints, centre) lies in the rectangle
// given in the parent transform's local space.
bool Contains(const Engine::Rect& parentRect, const Engine::Transform& parent, const Engine::UI::RectTransform& child);

}  // namespace Extensions
