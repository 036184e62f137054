#pragma once
// Writes a line to the log when it runs: the object's text when one is connected, else `logText`.
#include <any>
#include <string>

#include "game/BlueprintGraph/Nodes/LinearConditionalNode.h"

namespace Core::BlueprintGraphLibrary {

class ConsoleNode : public LinearConditionalNode {
 public:
  enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

  // Any value; empty when nothing is connected.
  std::any obj;
  // If Object is null, this will be the log.
  std::string logText = "Log";
  LogType logType = LogType::Log;

  ConsoleNode() {
    name = "Console Log";
    Input(obj, "obj", "Object");
    Input(logText, "logText", "Log");
  }

  // The text a value shows in the log; empty for none.
  static std::string TextOf(const std::any& value);

 protected:
  void Process() override;
};

}  // namespace Core::BlueprintGraphLibrary
