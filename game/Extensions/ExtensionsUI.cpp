#include "game/Extensions/ExtensionsUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UITweens.h"
#include "game/Core/UI/Foundation/CustomSlider.h"
#include "game/Extensions/Extensions.h"

namespace Extensions {

namespace Tw = Engine::Tweening;
namespace UI = Engine::UI;

Engine::Ptr<UI::RectTransform> GetRectTransform(const Engine::Component* component) {
  if (!component || !component->IsAlive()) return {};
  return Engine::Ptr<UI::RectTransform>(dynamic_cast<UI::RectTransform*>(component->transform()));
}

Tw::Tween Show(UI::CanvasGroup& group, float fadeTime) {
  Tw::DOTween::Kill(&group);
  group.SetInteractable(true);
  group.SetBlocksRaycasts(true);
  group.SetAlpha(0.0f);
  group.gameObject()->SetActive(true);
  return UI::DOFade(group, 1.0f, fadeTime);
}

Tw::Tween Hide(UI::CanvasGroup& group, std::function<void()> callback, float fadeTime, float delay) {
  Tw::DOTween::Kill(&group);
  group.SetInteractable(false);
  group.SetBlocksRaycasts(false);
  Engine::Ptr<UI::CanvasGroup> target(&group);
  return UI::DOFade(group, 0.0f, fadeTime).SetDelay(delay).OnComplete([target, callback = std::move(callback)] {
    if (callback) callback();
    if (target) SetInactive(target.get());
  });
}

void Rebuild(UI::LayoutGroup& layoutGroup) {
  layoutGroup.SetEnabled(true);
  Engine::GameObject* go = layoutGroup.gameObject();
  go->SetActive(false);
  go->SetActive(true);
  UI::LayoutRebuilder::ForceRebuildLayoutImmediate(dynamic_cast<UI::RectTransform*>(layoutGroup.transform()));
}

void RebuildWithDisable(UI::LayoutGroup& layoutGroup, std::function<void()> callback) {
  Rebuild(layoutGroup);
  Engine::Ptr<UI::LayoutGroup> target(&layoutGroup);
  Tw::DOVirtual::DelayedCall(0.1f, [target, callback = std::move(callback)] {
    if (callback) callback();
    if (target) target->SetEnabled(false);
  });
}

Tw::Tween ScrollTo(UI::ScrollRect& scroll, float targetY, float time, Tw::Ease ease) {
  if (!scroll.content) return {};
  Engine::Ptr<UI::ScrollRect> view(&scroll);
  return UI::DOAnchorPosY(*scroll.content, targetY, time)
      .SetEase(ease)
      .OnStart([view] {
        if (view) view->SetEnabled(false);
      })
      .OnUpdate([view] {
        if (view) view->onValueChanged.Invoke(Engine::Vector2(0.0f, 0.0f));
      })
      .OnComplete([view] {
        if (view) view->SetEnabled(true);
      });
}

Tw::Tween ScrollTo(UI::ScrollRect& scroll, float targetY) { return ScrollTo(scroll, targetY, 0.01f, Tw::Ease::InOutQuart); }

float GetMaxScrollPosition(UI::ScrollRect& scroll) {
  const float content = scroll.content ? scroll.content->rect().height : 0.0f;
  const UI::RectTransform* viewport = scroll.viewRect();
  return content - (viewport ? viewport->rect().height : 0.0f);
}

UI::RectTransform& SetLeft(UI::RectTransform& rect, float value) { return rect.SetLeft(value); }
UI::RectTransform& SetRight(UI::RectTransform& rect, float value) { return rect.SetRight(value); }
UI::RectTransform& SetTop(UI::RectTransform& rect, float value) { return rect.SetTop(value); }
UI::RectTransform& SetBottom(UI::RectTransform& rect, float value) { return rect.SetBottom(value); }

Tw::Tween DoValue(Core::UI::CustomSlider& slider, float endValue, float duration) {
  return Tw::TweenTargets::Value(
      slider, [&slider] { return slider.Value(); }, [&slider](float v) { slider.SetValue(v); }, endValue, duration);
}

Tw::Tween DOPlay(UI::UIShiny& effect, float endValue, float duration) {
  return UI::DOEffectFactor(effect, endValue, duration);
}

Tw::Tween DOPlay(UI::UITransitionEffect& effect, float endValue, float duration) {
  return UI::DOEffectFactor(effect, endValue, duration);
}

bool IsPointerOverUIObject(const std::vector<std::string>& exceptionTags) {
  if (!UI::Pointer::isPressed()) return false;
  for (const auto& hit : UI::EventSystem::RaycastAll(UI::Pointer::position())) {
    if (!hit.gameObject) continue;
    const std::string& tag = hit.gameObject->tag();
    if (std::find(exceptionTags.begin(), exceptionTags.end(), tag) == exceptionTags.end()) return true;
  }
  return false;
}

namespace {

Engine::Routine CountUp(UI::Text* label, int initValue, int maxValue, std::string format, float duration) {
  label->SetText(Engine::Format(format, initValue));
  float p = 0.0f;
  while (p < 1.0f) {
    p += duration > 0.0f ? Engine::Time::deltaTime() / duration : 1.0f;
    const int shown = static_cast<int>(std::ceil(std::min(p, 1.0f) * static_cast<float>(maxValue)));
    label->SetText(Engine::Format(format, shown));
    co_await Engine::NextFrame{};
  }
}

bool AnyInRect(const Engine::Rect& rect, const Engine::Transform& space, const Engine::Vector3* points, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const Engine::Vector3 local = space.InverseTransformPoint(points[i]);
    if (rect.Contains(Engine::Vector2(local.x, local.y))) return true;
  }
  return false;
}

}  // namespace

Engine::RoutineHandle AnimateText(UI::Text& label, int initValue, int maxValue, std::string format, float duration) {
  // The routine belongs to the label, so it ends with it.
  return label.StartCoroutine(CountUp(&label, initValue, maxValue, std::move(format), duration));
}

bool Contains(const UI::RectTransform& parent, const UI::RectTransform& child) {
  const auto corners = child.GetWorldCorners();
  return AnyInRect(parent.rect(), parent, corners.data(), corners.size());
}

bool Contains(const Engine::Rect& parentRect, const Engine::Transform& parent, const UI::RectTransform& child) {
  const auto c = child.GetWorldCorners();
  auto mid = [](const Engine::Vector3& a, const Engine::Vector3& b) {
    return Engine::Vector3((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, 0.0f);
  };
  const Engine::Vector3 points[9] = {c[0], c[1], c[2], c[3], mid(c[0], c[1]), mid(c[1], c[2]),
                                     mid(c[2], c[3]), mid(c[3], c[0]), mid(c[0], c[2])};
  return AnyInRect(parentRect, parent, points, 9);
}

}  // namespace Extensions
