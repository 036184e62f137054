/*
 * Gathers unhandled errors in a pending list and sends them in batches through Orvanta::SendEvent.
 * Subscribe hooks LogCallback to the engine's log, and LogCallback cuts, compares and stores each
 * report before it decides whether to send. Sending is driven by the next exception and not by a
 * timer, so a report held back by the interval stays pending until another one arrives.
 */
#include "sdk/OrvantaDebug.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "sdk/Orvanta.h"
#include "sdk/OrvantaText.h"

namespace OrvantaSpace {

// The scene name is kept whole, then the message, and the trace gets what is left. With 10, 990
// and 9000 characters, room is 8990 and the trace keeps 8000.
OrvantaDebug::Report OrvantaDebug::Cut(std::string scene, std::string message, std::string stackTrace) {
  const size_t sceneLen = Text::CharCount(scene);
  const size_t messageLen = Text::CharCount(message);
  const size_t traceLen = Text::CharCount(stackTrace);
  if (sceneLen + messageLen + traceLen > kMaxReportLength) {
    const long room = static_cast<long>(kMaxReportLength) - static_cast<long>(sceneLen);
    if (room - static_cast<long>(messageLen) < 1) {
      // Room is negative when the scene name alone exceeds the budget; without the clamp the cast
      // to size_t would give a huge length.
      message = Text::FirstChars(message, static_cast<size_t>(std::max(room, 0L)));
      stackTrace.clear();
    } else {
      stackTrace = Text::FirstChars(stackTrace, static_cast<size_t>(room - static_cast<long>(messageLen)));
    }
  }
  return {std::move(scene), std::move(message), std::move(stackTrace)};
}

void OrvantaDebug::LogCallback(const std::string& condition, const std::string& stackTrace, LogType type) {
  if (type != LogType::Exception) return;
  Engine::World* world = Engine::World::CurrentOrNull();
  std::string scene = world ? world->activeScene().name() : std::string();
  Report report = Cut(std::move(scene), condition, stackTrace);
  // Compared after the cut, and only with pending reports, so an exception already sent is
  // reported again when it recurs.
  if (std::find(_exceptionList.begin(), _exceptionList.end(), report) == _exceptionList.end())
    _exceptionList.push_back(std::move(report));
  const double now = world ? world->time().unscaledTime : 0.0;
  if (now - _lastEventTimestamp <= kFlushInterval) return;
  _lastEventTimestamp = now;
  // The list is taken first: a report that fails and logs cannot add to the batch being sent.
  std::vector<Report> batch;
  batch.swap(_exceptionList);
  for (const Report& r : batch) {
    try {
      Orvanta::SendEvent(kExceptionEvent, Engine::RecordJson::ToJson(r));
    } catch (const std::exception& ex) {
      Engine::Log::Error(std::string("Sending an exception report failed: ") + ex.what());
    }
  }
}

void OrvantaDebug::Subscribe() {
  // Zero means not subscribed; a second listener would handle each error twice.
  if (listener_) return;
  listener_ = Engine::Log::AddUnhandledErrorListener(
      [](const std::string& message, const std::string& trace) { LogCallback(message, trace, LogType::Exception); });
}

void OrvantaDebug::Unsubscribe() {
  if (!listener_) return;
  Engine::Log::RemoveUnhandledErrorListener(listener_);
  listener_ = 0;
}

void OrvantaDebug::ResetForNewRun() {
  Unsubscribe();
  _lastEventTimestamp = 0.0;
  _exceptionList.clear();
}

}  // namespace OrvantaSpace
