// The developer tool's command line: see `devtool --help`.
#include <iostream>
#include <string>
#include <vector>

#include "app/devtool/DevTool.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
  // Log lines reach the output once, through the tool.
  Engine::Log::SetConsoleEnabled(false);
  return DevTool::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
