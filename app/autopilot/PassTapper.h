#pragma once
// Answers the passes' windows as a player does: a steps tutorial window its close button once it
// has faded in; the daily pass's introduction play, its reward window its close button and its
// main window close; the season pass's window the get button of each reward it can take (a
// reached level, a track it owns), then close; the tasks window the collect button of each
// finished task, then close; a track's offer close. On the screen it taps the pass button when its
// alert first shows or a newly reached level has its reward waiting, and the tasks button when a
// task is finished.
#include <functional>
#include <string>

namespace Engine::UI {
class Button;
}

namespace App {

class PassTapper {
 public:
  using Tap = std::function<bool(Engine::UI::Button*, const std::string&)>;

  // Between two taps, and how long a window shows before the first.
  PassTapper(double tapInterval, double readTime) : tapInterval(tapInterval), readTime(readTime) {}

  // True while one of the passes' windows waits for the player.
  bool Frame(double now, const Tap& tap);
  // The two on-screen buttons, for when no window covers them; true when one was tapped.
  bool TapButtons(double now, const Tap& tap);

  // Whether a lit tasks button is tapped (and its finished tasks collected); a test that collects
  // the tasks itself switches it off.
  bool openTasks = true;

 private:
  // `window` is up; its first answer waits the reading time, the next ones the tap interval.
  bool Answer(double now, const void* window, const std::function<void()>& answer);

  double tapInterval;
  double readTime;
  double nextTap = 0.0;
  const void* shownWindow = nullptr;
  double shownSince = -1.0;
  // The pass button's alert is answered once while it stays lit.
  bool passAlertAnswered = false;
  // The pass level whose waiting reward last opened the pass: a reward the pass window cannot give
  // (nothing to tap) does not open it again and again.
  int rewardOpenedAtLevel = 0;
};

}  // namespace App
