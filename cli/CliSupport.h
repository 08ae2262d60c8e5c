// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QJsonObject>

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the commands of acht-damen-cli share: reading the arguments, argument errors, whole-number
// arguments, JSON output and the progress line on stderr.
namespace cli {

// A text of the tool, German in the source, in the user's language: English for an English
// user, else German. lupdate finds every call by its name: the context and the source must be
// written out ("cli" for the tool's own texts), or marked with QT_TRANSLATE_NOOP where they stand.
std::string translate(const char* context, const char* source);

// The language the tool speaks, as a tag: "de" or "en".
std::string languageTag();

// Into the application object, where there is one, for the texts that come from Qt code (a
// picture file's failure reasons).
void installTranslations();

// Why a file operation failed (systemErrorText), in the user's language.
std::string systemErrorText(int error);

// pattern with %1, %2, ... replaced by args in order.
std::string fill(std::string pattern, std::initializer_list<std::string_view> args);

constexpr int ExitOk = 0;
constexpr int ExitWriteFailed = 1;
constexpr int ExitBadArguments = 2;
constexpr int ExitInterrupted = 130; // 128 + SIGINT, as shells report a run ended by Ctrl+C

// A bad command-line argument. The message names the argument.
class ArgumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The text in single quotes, the way messages name an argument: 'abc'. What must not reach the
// terminal as it is comes escaped: control characters as \x1b, bytes that are no UTF-8 as \xff,
// invisible format characters and separators as \ufeff.
std::string quoted(std::string_view text);

// The length in bytes of the UTF-8 character that text starts with; 0 when it starts with a byte
// that begins no valid UTF-8 character (or text is empty).
size_t characterLength(std::string_view text);

// True when text is valid UTF-8 throughout.
bool isValidUtf8(std::string_view text);

// Prints "acht-damen-cli: <message>" and a hint to the command's --help on stderr; returns
// ExitBadArguments.
int reportArgumentError(const ArgumentError& error, std::string_view command = {});

// Prints "acht-damen-cli: <message>" on stderr.
void printError(std::string_view message);

// Writes text to stdout and flushes it, so that a full disk or a closed stdout is noticed here
// and not lost at exit. Returns ExitOk, or prints a message on stderr and returns ExitWriteFailed.
// A reader that went away (a closed pipe, as with | head) ends the tool quietly.
int writeOutput(std::string_view text);

// Ctrl+C (SIGINT), a job runner's time limit (SIGTERM) and a closed terminal (SIGHUP) during a
// run. While a watch lives, each of them only records itself for the run to poll, so the run can
// end cleanly; a signal ignored when the watch begins (as under nohup) stays ignored, and the
// previous handling comes back when the watch ends. A watch covers the run only, not the writing
// of its result: a write blocked on a full pipe must stay interruptible.
class InterruptWatch {
public:
    InterruptWatch();
    ~InterruptWatch();
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

    // True once one of the signals has arrived while this watch lived.
    static bool interrupted();
};

// Says on stderr which signal stopped the run and that there is no result (the caller has cleared
// its progress line); returns 128 + that signal (130 for Ctrl+C), as shells report it.
int reportInterrupted();

// The whole number in text: an optional sign and decimal digits only, nothing else, within the
// 32-bit range. Throws ArgumentError naming what (for example "Brettgröße") and the text.
int32_t parseWholeNumber(std::string_view text, std::string_view what);

// parseWholeNumber, then also an ArgumentError unless min <= value <= max.
int32_t parseWholeNumberIn(std::string_view text, std::string_view what, int32_t min, int32_t max);

// An ArgumentError for an option the command does not know.
ArgumentError unknownOption(std::string_view option);

// True for "--help" and "-h".
bool isHelpOption(std::string_view arg);

// True for an argument that looks like an option ("-x", "--xyz") rather than a value; a negative
// number is a value.
bool isOption(std::string_view arg);

// An option of a command: its name after "--" and how many values follow it (0, 1 or 2).
// valueNames names two values for the message when they are missing ("Spalte und Zeile");
// shortName, when set, is a second spelling with one dash ('o' for -o).
struct KnownOption {
    const char* name;
    int valueCount = 0;
    const char* valueNames = nullptr;
    char shortName = 0;
};

// One command's arguments, read in one pass in the order typed, with the place of every value on
// the command line. A command checks the values it takes and reports the first bad argument in
// the order given, the one a reader meets first, wherever the check happens. (QCommandLineParser
// cannot take negative numbers as values, an option with two values, or report in German and in
// the order typed, so it does not read here.)
class Arguments {
public:
    // A value and its place in args (what is missing is at end()).
    struct Value {
        std::string text;
        size_t index = 0;
    };

    // Options may come before, between or after the positional values. -h and --help ask for
    // help; unknown options and options without their values are kept as errors. With
    // namesSwitchValues, "--name=value" for an option that takes no value is reported as that
    // ("Option '--crop' nimmt keinen Wert") rather than as an unknown option.
    Arguments(const std::vector<std::string>& args, const std::vector<KnownOption>& options,
              bool namesSwitchValues = false);

    bool helpWanted() const;
    bool isSet(const char* name) const;
    // The values of every use of the option, in order: for --start C R twice, C, R, C, R.
    std::vector<Value> values(const char* name) const;
    std::vector<Value> positionals() const { return m_positionals; }
    // The place of the option's first use, or end() when it is not used.
    size_t firstIndex(const char* name) const;
    size_t end() const { return m_args.size(); }

    // Keeps the error when it concerns an earlier argument than the one kept so far.
    void fail(size_t index, const ArgumentError& error);
    // Runs check and keeps the ArgumentError it throws, as fail() does.
    template <class Check> void check(size_t index, Check&& check) {
        try {
            check();
        } catch (const ArgumentError& error) {
            fail(index, error);
        }
    }
    // Throws the error kept, if any.
    void throwFirstError() const;

private:
    // One use of an option: its name, its place and how many values follow it.
    struct Use {
        std::string name;
        size_t index = 0;
        size_t valueCount = 0;
    };

    std::vector<std::string> m_args;
    std::vector<Use> m_uses; // in order
    std::vector<Value> m_positionals;
    std::optional<std::pair<size_t, ArgumentError>> m_error;
};

// The object as one line of Qt's compact JSON, with a line break.
std::string jsonLine(const QJsonObject& object);

// Seconds as the JSON output gives them: a number rounded to milliseconds.
double jsonSeconds(double seconds);

// Seconds as the text output gives them: three decimals, "0.125".
std::string secondsText(double seconds);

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
