/*
 * Sends each log entry to standard error and to listeners, all held in one process-wide state. The
 * four level functions go through Write, and Exception then also calls the unhandled-error
 * listeners. LogCapture is itself a listener, registered for as long as it exists.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>

namespace Engine {

namespace {
struct LogState {
  std::map<int, Log::Listener> listeners;
  std::map<int, Log::UnhandledListener> unhandled;
  // Both maps draw from this counter, so an id given to the wrong remove function erases nothing.
  // Rising ids also make map order the order of registration.
  int nextId = 1;
  LogLevel consoleLevel = LogLevel::Error;
  bool consoleEnabled = true;
};
LogState& State() {
  static LogState s;
  return s;
}
const char* LevelName(LogLevel l) {
  switch (l) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Exception: return "exception";
  }
  return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text, const Object* context) {
  LogEntry entry;
  entry.level = level;
  entry.text = std::string(text);
  if (context) {
    entry.context = Ptr<Object>(const_cast<Object*>(context));
    // The name is kept as text because the Ptr reads as absent once the object is destroyed.
    entry.contextName = context->name();
  }
  auto& s = State();
  // Levels compare by severity: at the default Error (2), a Warning (1) stays off the console and
  // an Exception (3) is printed. Listeners receive entries of either kind.
  if (s.consoleEnabled && level >= s.consoleLevel) {
    std::fprintf(stderr, "[%s] %s\n", LevelName(level), entry.text.c_str());
  }
  // Walking a copy lets a listener add or remove listeners during the call; such changes count
  // from the next entry.
  auto snapshot = s.listeners;
  for (auto& [id, fn] : snapshot) fn(entry);
}

void Log::Info(std::string_view text, const Object* context) { Write(LogLevel::Info, text, context); }
void Log::Warning(std::string_view text, const Object* context) { Write(LogLevel::Warning, text, context); }
void Log::Error(std::string_view text, const Object* context) { Write(LogLevel::Error, text, context); }

void Log::Exception(std::string_view message, std::string_view stackTrace, const Object* context) {
  Write(LogLevel::Exception, message, context);
  auto snapshot = State().unhandled;
  std::string m(message), st(stackTrace);
  for (auto& [id, fn] : snapshot) fn(m, st);
}

int Log::AddListener(Listener listener) {
  auto& s = State();
  int id = s.nextId++;
  s.listeners.emplace(id, std::move(listener));
  return id;
}
void Log::RemoveListener(int id) { State().listeners.erase(id); }

int Log::AddUnhandledErrorListener(UnhandledListener listener) {
  auto& s = State();
  int id = s.nextId++;
  s.unhandled.emplace(id, std::move(listener));
  return id;
}
void Log::RemoveUnhandledErrorListener(int id) { State().unhandled.erase(id); }

void Log::SetConsoleLevel(LogLevel level) { State().consoleLevel = level; }
void Log::SetConsoleEnabled(bool enabled) { State().consoleEnabled = enabled; }

LogCapture::LogCapture() {
  // The callback holds this object's address, so the destructor has to unregister it and copying
  // is disabled.
  id_ = Log::AddListener([this](const LogEntry& e) { entries_.push_back(e); });
}
LogCapture::~LogCapture() { Log::RemoveListener(id_); }

size_t LogCapture::Count(LogLevel level) const {
  size_t n = 0;
  for (auto& e : entries_) n += e.level == level ? 1 : 0;
  return n;
}
bool LogCapture::Contains(std::string_view fragment) const {
  for (auto& e : entries_)
    if (e.text.find(fragment) != std::string::npos) return true;
  return false;
}
bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
  for (auto& e : entries_)
    if (e.level == level && e.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace Engine
