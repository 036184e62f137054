#pragma once
// The exception reporter: exceptions from the engine's log become analytics events, at most one
// batch per 5 s of unscaled time, repeats of a pending report folded into one.
#include <string>
#include <vector>

#include "engine/data/Json.h"

namespace OrvantaSpace {

class OrvantaDebug {
 public:
  // The event every report goes out as.
  static constexpr const char* kExceptionEvent = "game_exception";
  // Scene name, message and stack trace together keep at most this many characters.
  static constexpr size_t kMaxReportLength = 9000;
  static constexpr double kFlushInterval = 5.0;

  struct Report {
    std::string scene;
    std::string exception;
    std::string stackTrace;
    bool operator==(const Report&) const = default;
    ENGINE_JSON_FIELDS(Report, scene, exception, stackTrace)
  };

  enum class LogType { Log, Warning, Error, Exception };

  static void LogCallback(const std::string& condition, const std::string& stackTrace, LogType type);
  // The cut of one report to the budget (the reporter's step 2).
  static Report Cut(std::string scene, std::string message, std::string stackTrace);

  // Subscribed while "[Orvanta]" is enabled.
  static void Subscribe();
  static void Unsubscribe();

  static const std::vector<Report>& pending() { return _exceptionList; }
  static void ResetForNewRun();

 private:
  static inline double _lastEventTimestamp = 0.0;
  static inline std::vector<Report> _exceptionList;
  static inline int listener_ = 0;
};

}  // namespace OrvantaSpace
