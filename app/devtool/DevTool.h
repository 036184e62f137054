#pragma once
// The developer tool's commands on the content's localization: export and import of the text
// table as translation files, the characters each script group uses, and the font finder.
#include <ostream>
#include <string>
#include <vector>

namespace DevTool {

inline constexpr const char* kDefaultTable = "content/Localization.csv";

// Runs one command (the arguments after the program's name); the log lines it writes go to `out`.
// 0 on success, 1 when the command failed, 2 for a command line it does not understand.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

std::string Usage();

}  // namespace DevTool
