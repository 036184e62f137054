#pragma once
// The base of the developer panels placed in a scene by hand: a canvas shown or hidden as a whole,
// and a body that its toggle button opens and closes.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"

namespace Kestrow::DeveloperUtilities {

class BaseDeveloperTool : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::GameObject> content;
  Engine::Ptr<Engine::UI::Canvas> canvas;
  Engine::Ptr<Engine::UI::Button> toggleConsole;
  bool isOpened = false;

  virtual void Show();
  virtual void Hide();
  virtual void InitInternal() = 0;
  virtual void TogglePanel();

 protected:
  // The panel's first frame: the toggle opens and closes the body, then the panel sets itself up.
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::SubscriptionId toggleId_ = 0;
};

}  // namespace Kestrow::DeveloperUtilities
