#pragma once
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// What the commands of acht-damen-cli share: argument errors, whole-number arguments, JSON
// output and the progress line on stderr.
namespace cli {

constexpr int ExitOk = 0;
constexpr int ExitWriteFailed = 1;
constexpr int ExitBadArguments = 2;
constexpr int ExitInterrupted = 130; // 128 + SIGINT, as shells report a run ended by Ctrl+C

// A bad command-line argument. The message names the argument.
class ArgumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The text in single quotes, the way messages name an argument: 'abc'.
std::string quoted(std::string_view text);

// Prints "acht-damen-cli: <message>" and a hint to the command's --help on stderr; returns
// ExitBadArguments.
int reportArgumentError(const ArgumentError& error, std::string_view command = {});

// Prints "acht-damen-cli: <message>" on stderr.
void printError(std::string_view message);

// Writes text to stdout and flushes it, so that a full disk or a closed stdout is noticed here
// and not lost at exit. Returns ExitOk, or prints a message on stderr and returns ExitWriteFailed.
// A reader that went away (a closed pipe, as with | head) ends the tool quietly.
int writeOutput(std::string_view text);

// Ctrl+C during a run. While a watch lives, SIGINT only raises a flag that the run polls, so
// the run can end cleanly; the previous handling comes back when the watch ends.
class InterruptWatch {
public:
    InterruptWatch();
    ~InterruptWatch();
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

    // True once SIGINT has arrived while this watch lived.
    static bool interrupted();
};

// Says on stderr that the run was stopped and that there is no result; returns ExitInterrupted.
int reportInterrupted();

// The whole number in text: an optional sign and decimal digits only, nothing else, within the
// 32-bit range. Throws ArgumentError naming what (for example "Brettgröße") and the text.
int32_t parseWholeNumber(std::string_view text, std::string_view what);

// parseWholeNumber, then also an ArgumentError unless min <= value <= max.
int32_t parseWholeNumberIn(std::string_view text, std::string_view what, int32_t min, int32_t max);

// An ArgumentError for an option the command does not know.
ArgumentError unknownOption(std::string_view option);

// The value that follows the option at args[index] (and index moves past it), or an
// ArgumentError naming the option when nothing follows.
std::string takeValue(const std::vector<std::string>& args, size_t& index);

// True for "--help" and "-h".
bool isHelpOption(std::string_view arg);

// True for an argument that looks like an option ("-x", "--xyz") rather than a value; a negative
// number is a value.
bool isOption(std::string_view arg);

// JSON texts.
std::string jsonString(std::string_view text);                      // "..." with escapes
std::string jsonFixed(double value, int decimals);                  // 0.125 with fixed decimals
std::string jsonIntArray(const std::vector<int32_t>& values);       // [1, 2, 3]
std::string jsonStringArray(const std::vector<std::string>& texts); // ["a", "b"]
inline std::string jsonBool(bool value) {
    return value ? "true" : "false";
}

// Builds one JSON object from members added in order; values are JSON texts.
class JsonObject {
public:
    JsonObject& add(std::string_view key, std::string_view jsonValue);
    JsonObject& add(std::string_view key, int64_t value);
    // {"a": 1, "b": [..]}
    std::string text() const;

private:
    std::string m_members;
};

// Seconds since construction, from a steady clock.
class Stopwatch {
public:
    double seconds() const;

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

// A status line on stderr that is rewritten in place, shown only when stderr is a terminal.
// update() redraws it at most about ten times a second; clear() (also run by the destructor)
// removes it so that later output starts on a clean line.
class ProgressLine {
public:
    ProgressLine();
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    bool active() const { return m_active; }
    // True when an update now would be drawn; lets callers skip building the text.
    bool due() const;
    void update(std::string_view text);
    void clear();

private:
    bool m_active = false;
    bool m_shown = false;
    std::chrono::steady_clock::time_point m_lastDrawn;
};

} // namespace cli
