#pragma once
// Loading dots that cycle behind a text: none, one, two, three, none again. Stopping leaves the
// dots shown at that moment in the text, and the next start appends to it.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Text.h"

class LoopTextDotsAnim : public Engine::Behaviour {
 public:
  // The first text in the object and its children when empty.
  Engine::Ptr<Engine::UI::Text> animatedText;
  float delayBetweenDots = 0.4f;
  std::vector<std::string> dots{"", ".", "..", "..."};

  void PlayAnimation();
  void StopAnimation();

 protected:
  void OnEnable() override { PlayAnimation(); }
  void OnDisable() override { StopAnimation(); }

 private:
  Engine::Routine Animate();
  Engine::RoutineHandle routine_;
};
