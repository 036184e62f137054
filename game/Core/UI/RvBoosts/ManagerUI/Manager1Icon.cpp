#include "game/Core/UI/RvBoosts/ManagerUI/Manager1Icon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"

namespace Core::UI::Managers {

using namespace Engine::Tweening;
using Engine::Vector3;

void Manager1Icon::Init() {
  moneyStartPositions_.clear();
  if (managerIcon) managerIcon->transform()->SetLocalScale(Vector3(0.0f));
  if (managerHandIcon) managerHandIcon->transform()->SetLocalScale(Vector3(0.0f));
  if (managerOutline) Engine::UI::DOFade(*managerOutline, 0.0f, 0.001f);
  const float count = static_cast<float>(moneyInHand.size());
  for (size_t i = 0; i < moneyInHand.size(); ++i) {
    auto* note = moneyInHand[i] ? moneyInHand[i]->transform() : nullptr;
    moneyStartPositions_.push_back(note ? note->localPosition() : Vector3(0.0f));
    if (!note) continue;
    note->SetLocalScale(Vector3(0.0f));
    const float offset = Engine::Random::presentation().Range(minMaxGorizontalMoneyOffset.x, minMaxGorizontalMoneyOffset.y);
    const float sideways = (0.1f + static_cast<float>(i) / count) * offset;
    note->SetLocalPosition(note->localPosition() + Vector3(sideways, verticalMoneyOffset, 0.0f));
  }
}

Engine::RoutineHandle Manager1Icon::Show() { return StartCoroutine(ShowRoutine()); }

Engine::Routine Manager1Icon::ShowRoutine() {
  if (managerIcon) DOScale(*managerIcon->transform(), 1.0f, managerScaleTime).SetEase(Ease::OutBack);
  if (managerHandIcon) DOScale(*managerHandIcon->transform(), 1.0f, managerScaleTime).SetEase(Ease::OutBack);
  co_await Engine::WaitForSeconds{0.9f * managerScaleTime};
  const float step = moneyInHand.empty() ? 0.0f : moneyShowTime / static_cast<float>(moneyInHand.size());
  float delay = 0.0f;
  for (size_t i = 0; i < moneyInHand.size() && i < moneyStartPositions_.size(); ++i, delay += step) {
    if (!moneyInHand[i]) continue;
    auto& note = *moneyInHand[i]->transform();
    DOScale(note, 1.0f, 0.2f).SetEase(Ease::OutBack).SetDelay(delay);
    DOLocalMove(note, moneyStartPositions_[i], 0.3f).SetEase(Ease::OutBack).SetDelay(delay + 0.1f);
  }
  if (managerOutline) Engine::UI::DOFade(*managerOutline, 1.0f, moneyShowTime);
}

Engine::RoutineHandle ManagerIconUISimple::Show() { return StartCoroutine(OneFrame()); }

Engine::Routine ManagerIconUISimple::OneFrame() { co_await Engine::NextFrame{}; }

}  // namespace Core::UI::Managers
