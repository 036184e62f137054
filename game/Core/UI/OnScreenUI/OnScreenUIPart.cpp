#include "game/Core/UI/OnScreenUI/OnScreenUIPart.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/Infrastructure/CoroutineRunner.h"

namespace Core::UI {

namespace UI = Engine::UI;
namespace Tw = Engine::Tweening;
using ::Core::Infrastructure::CoroutineRunner;

namespace {
void CopyRect(const UI::RectTransform& from, UI::RectTransform& to) {
  to.SetAnchorMin(from.anchorMin());
  to.SetAnchorMax(from.anchorMax());
  to.SetAnchoredPosition(from.anchoredPosition());
  to.SetSizeDelta(from.sizeDelta());
  to.SetPivot(from.pivot());
}
}  // namespace

void OnScreenUIPart::Init() {
  if (isInited) return;
  ownerElement = GetComponent<UI::LayoutElement>();
  if (!ownerElement) ownerElement = gameObject()->AddComponent<UI::LayoutElement>();
  if (auto group = GetComponent<UI::LayoutGroup>()) {
    parrentLayoutRectTransform = Engine::Ptr<UI::RectTransform>(dynamic_cast<UI::RectTransform*>(group->transform()));
  } else if (auto parentGroup = GetComponentInParent<UI::LayoutGroup>(true)) {
    parrentLayoutRectTransform = Engine::Ptr<UI::RectTransform>(dynamic_cast<UI::RectTransform*>(parentGroup->transform()));
  }
  ownerElement->SetIgnoreLayout(false);

  auto placeholder = Engine::GameObject::CreateWith<UI::RectTransform>(gameObject()->name() + "_PlaceholderElement");
  placeholderElement = placeholder->AddComponent<UI::LayoutElement>();
  Engine::Transform* parent = transform()->parent();
  placeholder->transform()->SetParent(parent, false);
  placeholder->transform()->SetLocalPosition(Engine::Vector3(0.0f, 0.0f, 0.0f));
  placeholder->transform()->SetLocalRotation(Engine::Quat::identity);
  placeholder->transform()->SetLocalScale(Engine::Vector3(1.0f, 1.0f, 1.0f));
  if (parent) placeholder->transform()->SetSiblingIndex(transform()->GetSiblingIndex() + 1);
  placeholderElement->SetIgnoreLayout(true);
  ownerRectTransform = Engine::Ptr<UI::RectTransform>(dynamic_cast<UI::RectTransform*>(transform()));
  placeholderRectTransform = Engine::Ptr<UI::RectTransform>(dynamic_cast<UI::RectTransform*>(placeholder->transform()));
  ReinitSize();
  isInited = true;
}

void OnScreenUIPart::ReinitSize() {
  if (ownerRectTransform && placeholderRectTransform) CopyRect(*ownerRectTransform, *placeholderRectTransform);
}

void OnScreenUIPart::MarkLayoutForRebuild() {
  if (parrentLayoutRectTransform) UI::LayoutRebuilder::MarkLayoutForRebuild(parrentLayoutRectTransform.get());
}

OnScreenUIPart::Slot OnScreenUIPart::MakeSlot() const {
  return Slot{ownerElement, ownerRectTransform, placeholderElement, placeholderRectTransform, parrentLayoutRectTransform,
              hideRunning_};
}

void OnScreenUIPart::StopRunning() {
  if (showRoutine.valid()) CoroutineRunner::StopRoutine(showRoutine);
  if (hideRoutine.valid()) CoroutineRunner::StopRoutine(hideRoutine);
  showRoutine = {};
  hideRoutine = {};
  *hideRunning_ = false;
}

void OnScreenUIPart::Show(float time) {
  Init();
  StopRunning();
  showRoutine = CoroutineRunner::StartRoutine(ShowRoutine(MakeSlot(), time));
  OnShow.Invoke(this, time);
}

void OnScreenUIPart::Hide(float time) {
  Init();
  StopRunning();
  *hideRunning_ = true;
  hideRoutine = CoroutineRunner::StartRoutine(HideRoutine(MakeSlot(), time));
  OnHide.Invoke(this, time);
}

void OnScreenUIPart::StartSlide(const Slot& slot) {
  slot.placeholderRect->SetLocalScale(Engine::Vector3(1.0f, 1.0f, 1.0f));
  if (slot.owner) slot.owner->SetIgnoreLayout(true);
  slot.placeholder->SetIgnoreLayout(false);
  if (slot.panel) UI::LayoutRebuilder::ForceRebuildLayoutImmediate(slot.panel.get());
}

Engine::Routine OnScreenUIPart::ShowRoutine(Slot slot, float time) {
  if (!slot.placeholder || !slot.placeholderRect || !slot.owner || !slot.ownerRect) co_return;
  StartSlide(slot);
  slot.placeholderRect->SetLocalScale(Engine::Vector3(0.0f, 0.0f, 0.0f));
  CopyRect(*slot.placeholderRect, *slot.ownerRect);
  auto panel = slot.panel;
  Tw::DOScale(*slot.placeholderRect, 1.0f, time).OnUpdate([panel] {
    if (panel) UI::LayoutRebuilder::MarkLayoutForRebuild(panel.get());
  });
  co_await Engine::WaitForSeconds{time};
  if (slot.owner) slot.owner->SetIgnoreLayout(false);
  if (slot.placeholder) slot.placeholder->SetIgnoreLayout(true);
}

Engine::Routine OnScreenUIPart::HideRoutine(Slot slot, float time) {
  if (!slot.placeholder || !slot.placeholderRect) co_return;
  StartSlide(slot);
  auto panel = slot.panel;
  Tw::DOScale(*slot.placeholderRect, 0.0f, time).OnUpdate([panel] {
    if (panel) UI::LayoutRebuilder::MarkLayoutForRebuild(panel.get());
  });
  co_await Engine::WaitForSeconds{time};
  *slot.hideRunning = false;
  if (!slot.placeholder) co_return;
  slot.placeholder->SetIgnoreLayout(true);
  // The element went while its hide ran: its placeholder goes now.
  if (!slot.owner) Engine::Object::Destroy(slot.placeholder->gameObject());
}

void OnScreenUIPart::OnDestroy() {
  if (showRoutine.valid()) CoroutineRunner::StopRoutine(showRoutine);
  showRoutine = {};
  if (*hideRunning_) return;  // the hide removes the placeholder when it ends
  if (placeholderElement) Engine::Object::Destroy(placeholderElement->gameObject());
}

}  // namespace Core::UI
