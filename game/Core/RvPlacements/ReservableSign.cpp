/*
 * Awake records each part's scale, and Show, Hide and HideImmediately then walk that record
 * instead of reserveParts. Each first kills the part's running tween, so the latest call wins.
 */
#include "game/Core/RvPlacements/ReservableSign.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace Core::RvPlacements {

using namespace Engine::Tweening;

void ReservableSign::Awake() {
  startReservePartsScaleMap.clear();
  for (auto& part : reserveParts) {
    if (part) startReservePartsScaleMap.emplace_back(part, part->localScale());
  }
  // Must follow the loop above: hiding sets scales to zero, which would otherwise be recorded as
  // the size to show.
  HideImmediately();
}

void ReservableSign::HideImmediately() {
  for (auto& [part, scale] : startReservePartsScaleMap) {
    if (!part) continue;
    DOKill(*part);
    part->gameObject()->SetActive(false);
    part->SetLocalScale(Engine::Vector3(0.0f));
  }
}

void ReservableSign::Show() {
  for (auto& [part, scale] : startReservePartsScaleMap) {
    if (!part) continue;
    // Stops a Hide still under way, whose completion would switch the part off again.
    DOKill(*part);
    part->gameObject()->SetActive(true);
    DOScale(*part, scale, kScaleTime).SetEase(Ease::OutBack);
  }
}

void ReservableSign::Hide() {
  for (auto& [part, scale] : startReservePartsScaleMap) {
    if (!part) continue;
    DOKill(*part);
    Engine::Ptr<Engine::Transform> target = part;
    DOScale(*part, 0.0f, kScaleTime).SetEase(Ease::InBack).OnComplete([target] {
      if (target) target->gameObject()->SetActive(false);
    });
  }
}

}  // namespace Core::RvPlacements
