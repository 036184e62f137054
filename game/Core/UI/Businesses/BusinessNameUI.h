#pragma once
// The business naming window: the name on offer (the first of the random names) and an apply
// button that confirms it.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/UIProvider/IUIElement.h"

namespace Core::UI {

class BusinessNameUI : public Engine::Behaviour, public Providers::IUIElement {
 public:
  Engine::Ptr<Engine::GameObject> content;
  Engine::Ptr<Engine::UI::Text> nameText;
  Engine::Ptr<Engine::UI::Button> applyButton;

  std::vector<std::string> randomNames;
  std::string businessID;

  Engine::UI::RectTransform* RectTransform() const override;

  // Once, right after the window is made.
  void ManualAwake();
  void Init(const std::vector<std::string>& names, const std::string& id);
  void Show();
  void Hide();
  // Pushed aside by a more urgent window: hidden until its turn comes again.
  void Interrupted() { Hide(); }
  bool IsShown() const;
  std::string Name() const;

 private:
  void Apply();
};

}  // namespace Core::UI
