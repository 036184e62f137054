#pragma once
// The promotion window's entrance and exit, on real time: backdrop and panel fade, the panel
// settles from 1.1, header and bottom slide in from 100 units out, the body items pop in one
// after another, and the reward panel grows or shrinks with its alpha.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Kestrow::OrvantaExternals::CrossPromo {

class CrossPromoWindowAnimation : public Engine::Component {
 public:
  Engine::Ptr<Engine::UI::CanvasGroup> content;
  Engine::Ptr<Engine::UI::CanvasGroup> background;
  Engine::Ptr<Engine::UI::RectTransform> header;
  Engine::Ptr<Engine::UI::RectTransform> bottom;
  Engine::Ptr<Engine::UI::RectTransform> panel;
  std::vector<Engine::Ptr<Engine::Transform>> bodyItems;
  Engine::Ptr<Engine::UI::CanvasGroup> rewardHolder;
  Engine::Tweening::Sequence scaleTween;
  // The twin community window waits less, keeps its objects on after the fade-out (its hide
  // completion turns them off) and grows its reward panel at once.
  float showDelay = 0.5f;
  bool deactivateOnFadeOut = true;
  float rewardPanelDelay = 0.5f;

  void Show(std::function<void()> onStart, std::function<void()> onComplete);
  void Hide(std::function<void()> onStart, std::function<void()> onComplete);
  void AnimateRewardPanel(float from, float to, float duration);

  void ShowContent(std::function<void()> onComplete);
  void HideContent(std::function<void()> onComplete);
  void AnimatePanel();
  void AnimateHeader();
  void AnimateBottom();
  void AnimateItems();

 private:
  void Slide(Engine::UI::RectTransform& rect, float fromOffsetY);
};

}  // namespace Kestrow::OrvantaExternals::CrossPromo
