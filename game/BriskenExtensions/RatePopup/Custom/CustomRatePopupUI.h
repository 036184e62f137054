#pragma once
// The five-star pre-rating popup: it opens with every star full, a star tap sets the rating to
// that star, submit with five stars (or untouched) hands over to the native dialog, and either
// button closes the popup, which destroys itself once faded out.
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/BriskenExtensions/RatePopup/Scripts/Providers/IRatePopupProvider.h"

namespace Kestrow::Features::RatePopup {

class CustomRatePopupUI : public Engine::Component {
 public:
  struct Star {
    Engine::Ptr<Engine::UI::Image> icon;
    Engine::Ptr<Engine::Animator> animator;
  };

  Engine::Ptr<Engine::UI::CanvasGroup> canvasGroup;
  Engine::Ptr<Engine::Transform> mainContent;
  Engine::Ptr<Engine::UI::Button> submitButton;
  Engine::Ptr<Engine::UI::Button> cancelButton;
  std::vector<Engine::Ptr<Engine::UI::Button>> starButtons;
  std::shared_ptr<const Engine::Rendering::Sprite> fullStar;
  std::shared_ptr<const Engine::Rendering::Sprite> emptyStar;
  std::vector<Star> stars;
  int rating = 0;
  std::shared_ptr<IRatePopupProvider> ratingPopupProvider;

  void Initialize(std::shared_ptr<IRatePopupProvider> provider);
  void Show();
  void Hide();
  void StarClick(int id);
  void OnSumbitButtonClicked();
  void OnCancelButtonClicked();
};

}  // namespace Kestrow::Features::RatePopup
