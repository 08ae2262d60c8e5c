// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

// Each command takes the arguments after its name and returns the process exit status
// (0 success, 1 output not written, 2 bad arguments, 130 stopped by Ctrl+C).
int runQueensCommand(const std::vector<std::string>& args);
int runTourCommand(const std::vector<std::string>& args);
int runCountCommand(const std::vector<std::string>& args);
int runToursCommand(const std::vector<std::string>& args);
// Creates the GUI application that painting needs (offscreen unless QT_QPA_PLATFORM is set).
int runRenderCommand(const std::vector<std::string>& args);

// The text that --help prints for each command, in the user's language.
std::string queensUsage();
std::string tourUsage();
std::string countUsage();
std::string toursUsage();
std::string renderUsage();
