// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QJsonObject>

#include <string>
#include <string_view>

// What the tool writes: its exit statuses, its messages on stderr and its results on stdout, as
// text or as JSON.
namespace cli {

// The name messages start with: the tool's, unless a program of its own that shares the tool's
// commands (acht-damen-tours-mpi) sets its own before it says anything.
constexpr const char* ProgramName = "acht-damen-cli";
const char* programName();
void setProgramName(const char* name);

constexpr int ExitOk = 0;
constexpr int ExitWriteFailed = 1;
constexpr int ExitBadArguments = 2;
constexpr int ExitInterrupted = 130; // 128 + SIGINT, as shells report a run ended by Ctrl+C

// Opens /dev/null on each of the descriptors 0, 1 and 2 that is closed, and remembers which
// were: otherwise the next file opened (one of the application object's own) takes the free
// number, and the result goes into it. The first thing main does.
void occupyClosedStandardFiles();

// Prints "acht-damen-cli: <message>" on stderr.
void printError(std::string_view message);

// Writes text to stdout and flushes it, so that a full disk or a closed stdout is noticed here
// and not lost at exit. Returns ExitOk, or prints a message on stderr and returns ExitWriteFailed
// (also, without writing, when stdout was closed when the tool started).
// A reader that went away (a closed pipe, as with | head) ends the tool quietly.
int writeOutput(std::string_view text);

// The object as one line of Qt's compact JSON, with a line break.
std::string jsonLine(const QJsonObject& object);

// Seconds as the JSON output gives them: a number rounded to milliseconds.
double jsonSeconds(double seconds);

// Seconds as the text output gives them: three decimals, "0.125".
std::string secondsText(double seconds);

} // namespace cli
