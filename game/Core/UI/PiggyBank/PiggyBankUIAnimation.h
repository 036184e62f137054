#pragma once
// The piggy-bank window's motion: the cart sliding in from above, the pig falling onto it with
// its coins and shadows, the progress counters and bar, the golden change of a full bank with the
// time left to buy, the "Not collected" flash of a bank not yet full, and the slide-out.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"
#include "game/Core/Audio/AudioData.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class UITransitionEffect;
}  // namespace Engine::UI
namespace Core::Helpers {
class TimerWithUI;
}
namespace Core::PiggyBank {
class PiggyBankController;
}

namespace Core::UI::PiggyBank {

class PiggyBankUIAnimation : public Engine::Behaviour {
 public:
  static constexpr float cartFallTime = 0.5f;
  static constexpr float pigFallTime = 0.5f;
  static constexpr float kBarTime = 0.5f;
  static constexpr const char* kNotCollectedText = "Not collected";

  struct PunchPart {
    Engine::Ptr<Engine::UI::RectTransform> rectTransform;
    Engine::Vector3 force{0.0f, 0.0f, 0.0f};
    float time = 0.5f;
  };

  Engine::Ptr<Engine::UI::CanvasGroup> content;
  Engine::Ptr<Engine::UI::RectTransform> cartBG;
  Engine::Ptr<Engine::UI::Image> pigImage;
  Engine::Ptr<Engine::UI::UITransitionEffect> goldPigImage;
  Engine::Ptr<Engine::GameObject> goldPigRays;
  Engine::Ptr<Engine::UI::Text> gemCountText;
  std::string gemCountTextFormat = "+{0}";
  std::vector<PunchPart> fallPunchTransforms;
  std::vector<Engine::Ptr<Engine::UI::RectTransform>> moneyPile;
  std::vector<Engine::Ptr<Engine::UI::Image>> shadows;
  std::vector<Engine::Ptr<::Audio::AudioData>> pigFallSounds;
  std::vector<Engine::Ptr<::Audio::AudioData>> changeToGoldSounds;
  Engine::Ptr<Engine::UI::Image> progressBarRed;
  Engine::Ptr<Engine::UI::RectTransform> progressBarPanel;
  Engine::Ptr<Engine::UI::RectTransform> timerPanel;
  std::vector<Engine::Ptr<::Core::Helpers::TimerWithUI>> timerWithUI;
  Engine::Ptr<Engine::UI::Image> progressBarFill;
  Engine::Ptr<Engine::UI::Text> progressBarCounter;
  std::string progressBarCounterFormat = "{0}";
  Engine::Ptr<Engine::UI::Text> progressBarMaxCounter;
  std::string progressBarMaxCounterFormat = "Max: {0}";

  bool isCanChangeProgressBarText = true;
  Engine::Vector3 pigStartLocalPos{0.0f, 0.0f, 0.0f};
  // Weak: the bank may go before its windows at the end of a run.
  Engine::Ptr<::Core::PiggyBank::PiggyBankController> piggyBankController;

  // The hidden pose.
  void Init(::Core::PiggyBank::PiggyBankController* controller);
  Engine::RoutineHandle ShowAnimation();
  Engine::RoutineHandle HideAnimation(std::function<void()> callback);
  Engine::RoutineHandle ShowOnFull(bool withShowAnimation);
  Engine::RoutineHandle OnBoughtedAnimation();
  Engine::RoutineHandle ShowGetAndNotCompletedAnimation();
  void OnHideAll(std::function<void()> callback);
  void OnCollected(uint64_t amount);
  void UpdateProgressText();
  Engine::WaitForSeconds UpdateProgressBars();
  void HideTimerPanel();
  // Current ÷ target, exact; an empty bar for a zero target.
  static float Fill(uint64_t current, uint64_t target);

 private:
  Engine::Routine ShowSequence();
  Engine::Routine ProgressSequence();
  Engine::Routine HideSequence(std::function<void()> callback);
  Engine::Routine FullSequence(bool withShowAnimation);
  Engine::Routine BoughtSequence();
  Engine::Routine NotCompletedSequence();
  void SlideCartUp();
  uint64_t Current() const;
  uint64_t Target() const;
};

}  // namespace Core::UI::PiggyBank
