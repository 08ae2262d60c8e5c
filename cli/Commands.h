#pragma once
#include <string>
#include <vector>

// Each command takes the arguments after its name and returns the process exit status
// (0 success, 2 bad arguments).
int runQueensCommand(const std::vector<std::string>& args);
int runTourCommand(const std::vector<std::string>& args);
