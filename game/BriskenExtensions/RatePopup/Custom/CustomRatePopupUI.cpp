#include "game/BriskenExtensions/RatePopup/Custom/CustomRatePopupUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"

namespace Kestrow::Features::RatePopup {

using Engine::Tweening::Ease;

void CustomRatePopupUI::Initialize(std::shared_ptr<IRatePopupProvider> provider) {
  ratingPopupProvider = std::move(provider);
  if (submitButton) submitButton->onClick.AddListener(this, &CustomRatePopupUI::OnSumbitButtonClicked);
  if (cancelButton) cancelButton->onClick.AddListener(this, &CustomRatePopupUI::OnCancelButtonClicked);
  for (size_t i = 0; i < starButtons.size(); ++i) {
    if (!starButtons[i]) continue;
    const int id = static_cast<int>(i);
    starButtons[i]->onClick.AddListener([this, id] { StarClick(id); }, this);
  }
  Show();
}

void CustomRatePopupUI::Show() {
  StarClick(5);
  if (canvasGroup) {
    Engine::Ptr<Engine::UI::CanvasGroup> group = canvasGroup;
    group->SetAlpha(0.0f);
    Engine::UI::DOFade(*group, 1.0f, 0.25f).SetEase(Ease::OutBack).OnComplete([group] {
      if (!group) return;
      group->SetInteractable(true);
      group->SetBlocksRaycasts(true);
    });
  }
  if (mainContent) {
    mainContent->SetLocalScale(Engine::Vector3(0.0f));
    Engine::Tweening::DOScale(*mainContent, 1.0f, 0.25f).SetEase(Ease::OutBack);
  }
}

void CustomRatePopupUI::StarClick(int id) {
  rating = id + 1;
  for (size_t a = 0; a < stars.size(); ++a) {
    const Star& star = stars[a];
    const bool full = static_cast<int>(a) <= id;
    if (star.icon) star.icon->SetSprite(full ? fullStar : emptyStar);
    if (!star.animator) continue;
    star.animator->SetBool("Active", full);
    if (full) star.animator->Play("Shine", 0, 1.0f - static_cast<float>(a) / 5.0f);
  }
}

void CustomRatePopupUI::OnSumbitButtonClicked() {
  if (rating > 4 && ratingPopupProvider) ratingPopupProvider->ShowRatePopup();
  Hide();
}

void CustomRatePopupUI::OnCancelButtonClicked() { Hide(); }

void CustomRatePopupUI::Hide() {
  Engine::Ptr<Engine::GameObject> root = gameObject();
  if (canvasGroup) {
    canvasGroup->SetInteractable(false);
    canvasGroup->SetBlocksRaycasts(false);
    Engine::UI::DOFade(*canvasGroup, 0.0f, 0.25f).SetEase(Ease::InBack).SetLink(*gameObject()).OnComplete([root] {
      if (root) Engine::Object::Destroy(root.get());
    });
  } else {
    Engine::Object::Destroy(gameObject());
  }
  if (mainContent) Engine::Tweening::DOScale(*mainContent, 0.0f, 0.25f).SetEase(Ease::InBack).SetLink(*gameObject());
}

}  // namespace Kestrow::Features::RatePopup
