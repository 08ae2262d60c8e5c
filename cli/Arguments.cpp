// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Arguments.h"

#include "cli/Output.h"
#include "cli/Texts.h"
#include "util/WholeNumber.h"

#include <algorithm>
#include <iostream>

namespace cli {

int reportArgumentError(const ArgumentError& error, std::string_view command) {
    printError(error.what());
    std::cerr << fill(translate("cli", "Hilfe: %1 --help"),
                      {std::string(programName()) + (command.empty() ? "" : " ") +
                       std::string(command)})
              << '\n';
    return ExitBadArguments;
}

int32_t wholeNumberArgument(std::string_view text, std::string_view what) {
    // An argument is a sign and digits, nothing else (no blanks as a typed field may have).
    const std::string_view digits =
        text.substr(!text.empty() && (text[0] == '+' || text[0] == '-'));
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        throw ArgumentError(
            fill(translate("cli", "%1 %2 ist keine ganze Zahl"), {what, quoted(text)}));
    if (const auto value = parseWholeNumber(text)) return *value;
    throw ArgumentError(
        fill(translate("cli", "%1 %2 liegt außerhalb des Zahlenbereichs"), {what, quoted(text)}));
}

int32_t wholeNumberArgumentIn(std::string_view text, std::string_view what, int32_t min,
                              int32_t max) {
    const int32_t value = wholeNumberArgument(text, what);
    if (value < min || value > max)
        throw ArgumentError(fill(translate("cli", "%1 %2 liegt nicht zwischen %3 und %4"),
                                 {what, quoted(text), std::to_string(min), std::to_string(max)}));
    return value;
}

ArgumentError unknownOption(std::string_view option) {
    return ArgumentError(fill(translate("cli", "unbekannte Option %1"), {quoted(option)}));
}

bool isHelpOption(std::string_view arg) {
    return arg == "--help" || arg == "-h";
}

bool isOption(std::string_view arg) {
    if (arg.size() < 2 || arg.front() != '-') return false;
    return !(arg[1] >= '0' && arg[1] <= '9');
}

Arguments::Arguments(const std::vector<std::string>& args, const std::vector<KnownOption>& options,
                     bool namesSwitchValues)
    : m_args(args) {
    const auto knownOption = [&options](std::string_view name) -> const KnownOption* {
        const auto it = std::find_if(options.begin(), options.end(),
                                     [name](const KnownOption& o) { return o.name == name; });
        return it == options.end() ? nullptr : &*it;
    };
    const auto knownShortOption = [&options](char name) -> const KnownOption* {
        const auto it = std::find_if(options.begin(), options.end(),
                                     [name](const KnownOption& o) { return o.shortName == name; });
        return name == 0 || it == options.end() ? nullptr : &*it;
    };

    // One pass over the arguments, in the order typed:
    // - a negative number is a value, not the short options of its digits;
    // - an option takes as many values as it names (--start C R two), and a value must not look
    //   like an option ("--budget --json" lacks the value);
    // - only -h, a command's own short names and --name are options: no bundled short options
    //   ("-xy"), no "--name=value", no "--" (each is an unknown option);
    // - options may stand before, between or after the positional values.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!isOption(arg)) {
            m_positionals.push_back({arg, i});
            continue;
        }
        const size_t equals = arg.find('=');
        const bool longOption =
            arg.size() > 2 && arg.compare(0, 2, "--") == 0 && equals == std::string::npos;
        const KnownOption* known = arg.size() == 2 ? knownShortOption(arg[1]) : nullptr;
        if (arg != "-h" && !longOption && !known) {
            const KnownOption* given =
                arg.compare(0, 2, "--") == 0 && equals != std::string::npos
                    ? knownOption(std::string_view(arg).substr(2, equals - 2))
                    : nullptr;
            fail(i, namesSwitchValues && given && given->valueCount == 0
                        ? ArgumentError(fill(translate("cli", "Option %1 nimmt keinen Wert"),
                                             {quoted(arg.substr(0, equals))}))
                        : unknownOption(arg));
            continue;
        }
        const std::string name = arg == "-h" ? "help" : known ? known->name : arg.substr(2);
        if (!known) known = knownOption(name);
        if (!known && name != "help") {
            fail(i, unknownOption(arg));
            continue;
        }
        const size_t valueCount = known ? static_cast<size_t>(known->valueCount) : 0;
        bool valuesGiven = i + valueCount < args.size();
        for (size_t k = 1; valuesGiven && k <= valueCount; ++k)
            valuesGiven = !isOption(args[i + k]);
        if (!valuesGiven) {
            fail(i, ArgumentError(
                        valueCount == 1
                            ? fill(translate("cli", "Option %1 braucht einen Wert"), {quoted(arg)})
                            : fill(translate("cli", "Option %1 braucht zwei Werte: %2"),
                                   {quoted(arg), translate("cli", known->valueNames)})));
            continue;
        }
        m_uses.push_back({name, i, valueCount});
        i += valueCount;
    }
}

bool Arguments::helpWanted() const {
    return isSet("help");
}

bool Arguments::isSet(const char* name) const {
    return std::any_of(m_uses.begin(), m_uses.end(),
                       [name](const Use& use) { return use.name == name; });
}

std::vector<Arguments::Value> Arguments::values(const char* name) const {
    // The texts as typed, byte for byte: a message quotes them as they are.
    std::vector<Value> result;
    for (const Use& use : m_uses)
        if (use.name == name)
            for (size_t k = 1; k <= use.valueCount; ++k)
                result.push_back({m_args[use.index + k], use.index + k});
    return result;
}

size_t Arguments::firstIndex(const char* name) const {
    for (const Use& use : m_uses)
        if (use.name == name) return use.index;
    return m_args.size();
}

void Arguments::fail(size_t index, const ArgumentError& error) {
    if (!m_error || index < m_error->first) m_error.emplace(index, error);
}

void Arguments::throwFirstError() const {
    if (m_error) throw m_error->second;
}

} // namespace cli
