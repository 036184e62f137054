#pragma once
// Shows a timer's remaining time as text and follows its ticks.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/Helpers/Timer/Timer.h"
#include "game/Helpers/Timer/TimerFormater.h"

namespace Core::Helpers {

class TimerUI : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::UI::CanvasGroup> content;
  Engine::Ptr<Engine::UI::Text> timerText;
  TimerFormater::TimerFormat timerFormat = TimerFormater::TimerFormat::Format_00_11_22;
  std::string timerTextPrefix;
  std::string timerTextFormat;
  std::string timerTextSufix;
  std::string secondsTextCode = "s";
  std::string minutesTextCode = "m";
  std::string hoursTextCode = "h";
  std::string daysTextCode = "d";
  std::unique_ptr<TimerFormater> timerFormater;
  // The bound timer; read only while it is alive.
  Timer* currentTimer = nullptr;

  // Binds the view to this timer (leaving the one bound before) and shows its time at once.
  void Init(Timer* timer);

  virtual void Timer_OnUpdate(Timer* timer, Engine::TimeSpan time);
  virtual void Timer_OnComplete(Timer* timer, Engine::TimeSpan time);
  virtual void Show();
  virtual void Hide();
  virtual void SetTimeText(Engine::TimeSpan time);
  // Call after Init: the format's default text between the prefix and the suffix.
  virtual void SetFormat(TimerFormater::TimerFormat format);

  void Timer_OnStart(Timer* timer, Engine::TimeSpan time);
  bool HasTextCode() const { return TimerFormater::HasTextCode(timerFormat); }

  void OnDestroy() override;
  // Authoring-time check (content builders call it): finds a missing content group and text among
  // the children and rebuilds the text format from the layout, prefix and suffix.
  void OnValidate();

 private:
  Timer* BoundTimer() const;
  void Unsubscribe();
  std::shared_ptr<Engine::Lifetime> timerLife_;
};

}  // namespace Core::Helpers
