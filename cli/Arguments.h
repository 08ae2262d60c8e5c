// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Reading a command's arguments: its options and values, whole numbers among them, and the
// message for the first bad one.
namespace cli {

// A bad command-line argument. The message names the argument.
class ArgumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Prints "acht-damen-cli: <message>" and a hint to the command's --help on stderr; returns
// ExitBadArguments.
int reportArgumentError(const ArgumentError& error, std::string_view command = {});

// The whole number in text: an optional sign and decimal digits only, nothing else, within the
// 32-bit range. Throws ArgumentError naming what (for example "Brettgröße") and the text.
int32_t wholeNumberArgument(std::string_view text, std::string_view what);

// wholeNumberArgument, then also an ArgumentError unless min <= value <= max.
int32_t wholeNumberArgumentIn(std::string_view text, std::string_view what, int32_t min,
                              int32_t max);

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

} // namespace cli
