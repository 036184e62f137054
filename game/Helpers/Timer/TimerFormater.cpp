#include "game/Helpers/Timer/TimerFormater.h"

#include <sstream>

#include "engine/dotnet/Format.h"

namespace Core {

using Engine::TimeSpan;

namespace {

std::string Padded(int64_t value) { return (value <= 9 ? "0" : "") + std::to_string(value); }

void RemoveFirst(std::string& text, const std::string& what) {
  auto at = text.find(what);
  if (at != std::string::npos) text.erase(at, what.size());
}

// Split at spaces, drop the empty pieces, join with single spaces.
std::string Tidy(const std::string& text) {
  std::string out;
  std::string piece;
  std::istringstream in(text);
  while (std::getline(in, piece, ' ')) {
    if (piece.empty()) continue;
    if (!out.empty()) out += ' ';
    out += piece;
  }
  return out;
}

}  // namespace

TimerFormater::TimerFormater(TimerFormat timerFormat, std::string timerTextFormat, std::string secondsTextCode,
                             std::string minutesTextCode, std::string hoursTextCode, std::string daysTextCode)
    : timerFormat(timerFormat),
      timerTextFormat(std::move(timerTextFormat)),
      secondsTextCode(std::move(secondsTextCode)),
      minutesTextCode(std::move(minutesTextCode)),
      hoursTextCode(std::move(hoursTextCode)),
      daysTextCode(std::move(daysTextCode)) {}

void TimerFormater::SetFormat(TimerFormat format, std::string textFormat) {
  timerFormat = format;
  timerTextFormat = std::move(textFormat);
}

std::string TimerFormater::GetFormatedTimerText(TimeSpan time) const {
  const int64_t S = time.Seconds();
  const int64_t M = time.Minutes();
  const int64_t H = time.Ticks() / Engine::TicksPerHour;
  const int64_t D = time.Days();
  const int64_t wholeMinutes = time.Ticks() / Engine::TicksPerMinute;
  std::string t0 = std::to_string(H), t1 = std::to_string(M), t2 = std::to_string(S), t3 = std::to_string(D);
  std::string format = timerTextFormat;

  switch (timerFormat) {
    case TimerFormat::Format_00_11_22:
    case TimerFormat::Format_11_22:
      t2 = Padded(S);
      t1 = Padded(M);
      t0 = timerFormat == TimerFormat::Format_11_22 ? std::string() : Padded(H);
      break;
    case TimerFormat::Format_0h_1m_2s:
    case TimerFormat::Format_0h_1m:
      t0 = std::to_string(H) + hoursTextCode;
      t1 = std::to_string(M) + minutesTextCode;
      t2 = std::to_string(S) + secondsTextCode;
      break;
    case TimerFormat::Format_1m_2s:
      t1 = std::to_string(wholeMinutes) + minutesTextCode;
      t2 = std::to_string(S) + secondsTextCode;
      break;
    case TimerFormat::Format_1_2:
      t1 = std::to_string(wholeMinutes);
      t2 = std::to_string(S);
      break;
    case TimerFormat::Format_1_22:
      t1 = std::to_string(wholeMinutes);
      t2 = Padded(S);
      break;
    case TimerFormat::Format_00h_11m:
      t0 = Padded(H) + hoursTextCode;
      t1 = Padded(M) + minutesTextCode;
      break;
    case TimerFormat::Format_33d_00h_or_00h_11m:
      if (D < 1) {
        t3.clear();
        t0 = Padded(H) + hoursTextCode;
        t1 = Padded(M) + minutesTextCode;
      } else {
        t3 = Padded(D) + daysTextCode;
        t0 = Padded(time.Hours()) + hoursTextCode;
        t1.clear();
      }
      break;
    case TimerFormat::Format_3d_0h_or_0h_1m_or_1m_2s:
    case TimerFormat::Format_3d_0h_or_0h_1m_or_11_22: {
      const int64_t hours = time.Hours(), minutes = time.Minutes(), seconds = time.Seconds();
      t0.clear();
      t1.clear();
      t2.clear();
      t3.clear();
      if (D >= 1) {
        t3 = std::to_string(D) + daysTextCode;
        t0 = std::to_string(hours) + hoursTextCode;
        RemoveFirst(format, "{1}");
        RemoveFirst(format, "{2}");
      } else if (hours >= 1) {
        t0 = std::to_string(hours) + hoursTextCode;
        t1 = std::to_string(minutes) + minutesTextCode;
        RemoveFirst(format, "{3}");
        RemoveFirst(format, "{2}");
      } else {
        if (timerFormat == TimerFormat::Format_3d_0h_or_0h_1m_or_1m_2s) {
          t1 = std::to_string(minutes) + minutesTextCode;
          t2 = std::to_string(seconds) + secondsTextCode;
        } else {
          t1 = Padded(minutes);
          t2 = Padded(seconds);
        }
        RemoveFirst(format, "{3}");
        RemoveFirst(format, "{0}");
      }
      format = Tidy(format);
      break;
    }
    case TimerFormat::Format_2s:
      t2 = std::to_string(time.Ticks() / Engine::TicksPerSecond) + secondsTextCode;
      break;
    case TimerFormat::None:
    case TimerFormat::Format_33_00_or_00_11_or_11_22:
      break;
  }
  return Engine::Format(format, t0, t1, t2, t3);
}

std::string TimerFormater::ValidateTimerFormat(TimerFormat format) {
  switch (format) {
    case TimerFormat::Format_00_11_22: return "{0}:{1}:{2}";
    case TimerFormat::Format_0h_1m_2s: return "{0} {1} {2}";
    case TimerFormat::Format_0h_1m: return "{0} {1}";
    case TimerFormat::Format_1m_2s: return "{1} {2}";
    case TimerFormat::Format_1_2:
    case TimerFormat::Format_1_22:
    case TimerFormat::Format_11_22: return "{1}:{2}";
    case TimerFormat::Format_00h_11m: return "{0} {1}";
    case TimerFormat::Format_33d_00h_or_00h_11m: return "{3} {0} {1}";
    case TimerFormat::Format_3d_0h_or_0h_1m_or_1m_2s: return "{3} {0} {1} {2}";
    case TimerFormat::Format_2s: return "{2}";
    case TimerFormat::Format_3d_0h_or_0h_1m_or_11_22: return "{3} {0} {1}:{2}";
    default: return "";
  }
}

bool TimerFormater::HasTextCode(TimerFormat format) {
  switch (format) {
    case TimerFormat::Format_0h_1m_2s:
    case TimerFormat::Format_0h_1m:
    case TimerFormat::Format_1m_2s:
    case TimerFormat::Format_00h_11m:
    case TimerFormat::Format_33d_00h_or_00h_11m:
    case TimerFormat::Format_3d_0h_or_0h_1m_or_1m_2s:
    case TimerFormat::Format_2s:
    case TimerFormat::Format_3d_0h_or_0h_1m_or_11_22: return true;
    default: return false;
  }
}

}  // namespace Core
