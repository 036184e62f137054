#pragma once
// The engine log: information, warnings and errors with an optional context object. Texts are kept
// exactly as given (rich-text colour tags included). Tests capture entries with LogCapture.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, Exception = 3 };

struct LogEntry {
  LogLevel level = LogLevel::Info;
  std::string text;
  Ptr<Object> context;
  std::string contextName;
};

class Log {
 public:
  static void Info(std::string_view text, const Object* context = nullptr);
  static void Warning(std::string_view text, const Object* context = nullptr);
  static void Error(std::string_view text, const Object* context = nullptr);
  // An error nobody handled (an exception escaping a component callback or a routine); also raised
  // to the unhandled-error listeners so a crash reporter can record it.
  static void Exception(std::string_view message, std::string_view stackTrace = {}, const Object* context = nullptr);
  static void Write(LogLevel level, std::string_view text, const Object* context = nullptr);

  // Listeners of every entry; the returned id removes the listener.
  using Listener = std::function<void(const LogEntry&)>;
  static int AddListener(Listener listener);
  static void RemoveListener(int id);

  // Listeners of unhandled errors: message and stack trace.
  using UnhandledListener = std::function<void(const std::string& message, const std::string& stackTrace)>;
  static int AddUnhandledErrorListener(UnhandledListener listener);
  static void RemoveUnhandledErrorListener(int id);

  // Echo to standard error from this level up (the runner's console); Error by default.
  static void SetConsoleLevel(LogLevel level);
  static void SetConsoleEnabled(bool enabled);
};

// Collects every entry written while it exists.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& entries() const { return entries_; }
  size_t Count(LogLevel level) const;
  bool Contains(std::string_view fragment) const;
  bool Contains(LogLevel level, std::string_view fragment) const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<LogEntry> entries_;
  int id_;
};

}  // namespace Engine
