#pragma once

#include <string>
#include <vector>

namespace velinor::tool {

using Arguments = std::vector<std::string>;

// Each command takes the arguments after its name and returns the exit status.
int runRender(const Arguments& args);
int runTrace(const Arguments& args);
int runCheck(const Arguments& args);
int runSheet(const Arguments& args);
int runStructure(const Arguments& args);
int runDraw(const Arguments& args);

} // namespace velinor::tool
