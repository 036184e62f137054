#pragma once
// The business-unlocked banner: the business's title, shown for its display time (or until its
// close button is tapped), after which it asks its provider to hide it.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Core/UI/UIProvider/IUIElement.h"

namespace Core::UI {

class BusinessUnlockUI : public Engine::Behaviour, public Providers::IUIElement {
 public:
  Engine::Ptr<Engine::GameObject> content;
  Engine::Ptr<Engine::UI::Text> titleText;
  Engine::Ptr<Engine::UI::Button> closeButton;
  // Seconds of real time the banner stays.
  float displayTime = 2.5f;

  Engine::Ptr<::Core::Businesses::BusinessData> business;

  Engine::UI::RectTransform* RectTransform() const override;

  void Init(::Core::Businesses::BusinessData* data);
  void Show();
  // Hides at once; onEnd runs when the banner is gone.
  void Hide(const std::function<void()>& onEnd);
  void Interrupt();
  bool IsShown() const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  float shownFor_ = 0.0f;
};

}  // namespace Core::UI
