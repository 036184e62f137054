#include "game/Core/UI/RvBoosts/ManagerUI/ManagerFreeGetButton.h"

#include "engine/dotnet/Numeric.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"
#include "game/Core/Characters/Managers/ManagerData.h"
#include "game/Core/ConsumableItems/ManagerConsumableItem.h"
#include "game/Core/Helpers/GlobalTextFormat.h"
#include "game/Core/UI/Items/ConsumableItemUI.h"
#include "sdk/Orvanta.h"

namespace Core::UI::Managers {

using namespace Engine::Tweening;
using Engine::Vector3;

void ManagerFreeGetButton::Init() {
  rect_ = Engine::Ptr<Engine::UI::RectTransform>(dynamic_cast<Engine::UI::RectTransform*>(transform()));
  if (getButton && !click_) click_ = getButton->onClick.AddListener([this] { onClick.Invoke(); }, this);
  transform()->SetLocalScale(Vector3(0.0f));
}

void ManagerFreeGetButton::ShowFace(Engine::UI::Image* face) {
  for (auto* each : {freeGetButton.get(), rvGetButton.get(), itemGetButton.get()})
    if (each) each->gameObject()->SetActive(each == face);
}

void ManagerFreeGetButton::Reinit(::ManagerData* managerData, ::Core::ConsumableItems::ManagerConsumableItem* item,
                                  bool isFree) {
  const float workTime = managerData ? managerData->managerTemporaryWorkTime : 0.0f;
  if (spawnedItemIcon_) Engine::Object::Destroy(spawnedItemIcon_->gameObject());
  spawnedItemIcon_ = {};
  if (isFree) {
    ShowFace(freeGetButton.get());
    SetTime(workTime);
    return;
  }
  if (item) {
    auto card = Engine::Instantiate(item->IconTemplate(), iconParent ? iconParent.get() : transform());
    spawnedItemIcon_ = card ? card->GetComponent<::Core::UI::ConsumableItems::ConsumableItemUI>()
                            : Engine::Ptr<::Core::UI::ConsumableItems::ConsumableItemUI>();
    if (spawnedItemIcon_) spawnedItemIcon_->Init(item, {});
    else if (card) Engine::Object::Destroy(card.get());
    ShowFace(itemGetButton.get());
    SetTime(item->Duration_seconds());
    return;
  }
  ShowFace(rvGetButton.get());
  SetTime(workTime);
  Orvanta::RewardedButtonActive(kPlacement);
}

void ManagerFreeGetButton::SetTime(float seconds) {
  if (workTimeText)
    workTimeText->SetText(::Core::Helpers::GlobalTextFormat::FormatTimeSecond(Engine::Numeric::TruncateToInt32(seconds)));
}

Engine::RoutineHandle ManagerFreeGetButton::Show() {
  StopCoroutine(showRoutine_);
  showRoutine_ = StartCoroutine(ShowRoutine());
  return showRoutine_;
}

Engine::Routine ManagerFreeGetButton::ShowRoutine() {
  transform()->SetLocalScale(Vector3(1.0f, 0.0f, 1.0f));
  DOScale(*transform(), 1.0f, 0.3f).SetEase(Ease::OutBack);
  co_await Engine::WaitForSeconds{0.4f};
  if (!rect_) co_return;
  if (centerPosition) rect_->SetAnchoredPosition(centerPosition->anchoredPosition());
  if (myPosition) {
    Engine::UI::DOAnchorPos(*rect_, myPosition->anchoredPosition(), 0.5f).SetEase(Ease::InOutBack);
    co_await Engine::WaitForSeconds{0.5f};
  }
}

Engine::Routine ManagerFreeGetButton::Hide() {
  StopCoroutine(showRoutine_);
  showRoutine_ = {};
  DOKill(*transform(), true);
  transform()->SetLocalScale(Vector3(0.0f));
  return EndOfFrame();
}

}  // namespace Core::UI::Managers
