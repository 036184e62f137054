/*
 * Turns the connected value into text and writes it at the log level chosen by logType, with
 * logText as the fallback; the Assert type writes nothing.
 */
#include "game/BlueprintGraph/Nodes/ConsoleNode.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/dotnet/Format.h"

namespace Core::BlueprintGraphLibrary {

std::string ConsoleNode::TextOf(const std::any& value) {
  if (!value.has_value()) return {};
  // any_cast matches the exact type held, so a double or a const char* fits none of these casts
  // and gives empty text.
  if (auto* s = std::any_cast<std::string>(&value)) return *s;
  if (auto* b = std::any_cast<bool>(&value)) return *b ? "True" : "False";
  if (auto* i = std::any_cast<int>(&value)) return std::to_string(*i);
  // The shortest invariant text ("1.5", not "1.500000"), as every other number in the log.
  if (auto* f = std::any_cast<float>(&value)) return Engine::Text::ToString(*f);
  if (auto* go = std::any_cast<Engine::Ptr<Engine::GameObject>>(&value)) return *go ? (*go)->name() : std::string{};
  if (auto* o = std::any_cast<Engine::Ptr<Engine::Object>>(&value)) return *o ? (*o)->name() : std::string{};
  return {};
}

void ConsoleNode::Process() {
  std::string text = TextOf(obj);
  // Also taken for a connected value that has no text, such as an empty string or an object that
  // is none; a false bool still logs "False".
  if (text.empty()) text = logText;
  switch (logType) {
    case LogType::Error:
    case LogType::Exception:
      Engine::Log::Error(text);
      break;
    case LogType::Warning:
      Engine::Log::Warning(text);
      break;
    case LogType::Log:
      Engine::Log::Info(text);
      break;
    case LogType::Assert:
      break;
  }
}

}  // namespace Core::BlueprintGraphLibrary
