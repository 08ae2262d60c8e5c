// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliSupport.h"

#include "util/WholeNumber.h"

#include <QJsonDocument>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#if defined(Q_OS_WIN)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace cli {
namespace {

constexpr const char* ProgramName = "acht-damen-cli";
constexpr auto RedrawInterval = std::chrono::milliseconds(100);

volatile std::sig_atomic_t interruptFlag = 0;
#if defined(Q_OS_UNIX)
struct sigaction previousInterruptAction {};
#else
void (*previousInterruptHandler)(int) = SIG_DFL;
#endif

extern "C" void onInterrupt(int) {
    interruptFlag = 1;
}

bool stderrIsTerminal() {
#if defined(Q_OS_WIN)
    return _isatty(_fileno(stderr)) != 0;
#else
    return isatty(fileno(stderr)) == 1;
#endif
}

// The reason for a failed write in German; the C library's texts are English here.
std::string writeErrorText(int error) {
    switch (error) {
    case ENOSPC:
        return "kein Platz mehr auf dem Gerät";
    case EBADF:
        return "die Standardausgabe ist geschlossen";
    case EIO:
        return "Ein-/Ausgabefehler";
    case EFBIG:
        return "die Datei ist zu groß";
#ifdef EDQUOT // not every system has disk quotas
    case EDQUOT:
        return "das Kontingent ist erschöpft";
#endif
    default:
        return std::strerror(error);
    }
}

} // namespace

std::string quoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '\'';
    out += text;
    out += '\'';
    return out;
}

int reportArgumentError(const ArgumentError& error, std::string_view command) {
    printError(error.what());
    std::cerr << "Hilfe: " << ProgramName << (command.empty() ? "" : " ") << command << " --help\n";
    return ExitBadArguments;
}

void printError(std::string_view message) {
    std::cerr << ProgramName << ": " << message << '\n';
}

int writeOutput(std::string_view text) {
    errno = 0;
    const size_t written = std::fwrite(text.data(), 1, text.size(), stdout);
    const bool flushed = std::fflush(stdout) == 0;
    if (written == text.size() && flushed && !std::ferror(stdout)) return ExitOk;
    const int error = errno;
    if (error != EPIPE)
        printError("Die Ausgabe konnte nicht geschrieben werden: " + writeErrorText(error));
    return ExitWriteFailed;
}

// sigaction where there is one: std::signal may reset the handler after the first signal.
InterruptWatch::InterruptWatch() {
    interruptFlag = 0;
#if defined(Q_OS_UNIX)
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previousInterruptAction);
#else
    previousInterruptHandler = std::signal(SIGINT, onInterrupt);
#endif
}

InterruptWatch::~InterruptWatch() {
#if defined(Q_OS_UNIX)
    sigaction(SIGINT, &previousInterruptAction, nullptr);
#else
    std::signal(SIGINT, previousInterruptHandler);
#endif
}

bool InterruptWatch::interrupted() {
    return interruptFlag != 0;
}

int reportInterrupted() {
    printError("abgebrochen (Strg+C); es gibt kein Ergebnis");
    return ExitInterrupted;
}

int32_t parseWholeNumber(std::string_view text, std::string_view what) {
    // An argument is a sign and digits, nothing else (no blanks as a typed field may have).
    const std::string_view digits =
        text.substr(!text.empty() && (text[0] == '+' || text[0] == '-'));
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        throw ArgumentError(std::string(what) + " " + quoted(text) + " ist keine ganze Zahl");
    if (const auto value = ParseWholeNumber(text)) return *value;
    throw ArgumentError(std::string(what) + " " + quoted(text) +
                        " liegt außerhalb des Zahlenbereichs");
}

int32_t parseWholeNumberIn(std::string_view text, std::string_view what, int32_t min, int32_t max) {
    const int32_t value = parseWholeNumber(text, what);
    if (value < min || value > max)
        throw ArgumentError(std::string(what) + " " + quoted(text) + " liegt nicht zwischen " +
                            std::to_string(min) + " und " + std::to_string(max));
    return value;
}

ArgumentError unknownOption(std::string_view option) {
    return ArgumentError("unbekannte Option " + quoted(option));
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
    m_parser.addOption(QCommandLineOption(QStringLiteral("help")));
    for (const KnownOption& option : options)
        m_parser.addOption(QCommandLineOption(QString::fromUtf8(option.name), QString(),
                                              option.valueCount > 0 ? "WERT" : QString()));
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

    // A pre-pass for what QCommandLineParser reads differently from this tool; the parser then
    // gets the options only, each under its long name with its values:
    // - a negative number is a value, not the short options of its digits; positional values
    //   stay here, with their places;
    // - --start takes two values: the parser gets "--start C --start R";
    // - an option's value must not look like an option ("--budget --json" lacks the value);
    // - only -h, a command's own short names and --name are options: no bundled short options
    //   ("-xy"), no "--name=value", no "--" (each is an unknown option here, as it always was).
    QStringList forParser{QString::fromLatin1(ProgramName)};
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
                        ? ArgumentError("Option " + quoted(arg.substr(0, equals)) +
                                        " nimmt keinen Wert")
                        : unknownOption(arg));
            continue;
        }
        const std::string name = arg == "-h" ? "help" : known ? known->name : arg.substr(2);
        if (!known) known = knownOption(name);
        const size_t valueCount = known ? static_cast<size_t>(known->valueCount) : 0;
        bool valuesGiven = i + valueCount < args.size();
        for (size_t k = 1; valuesGiven && k <= valueCount; ++k)
            valuesGiven = !isOption(args[i + k]);
        if (!valuesGiven) {
            fail(i, ArgumentError("Option " + quoted(arg) +
                                  (valueCount == 1 ? std::string(" braucht einen Wert")
                                                   : std::string(" braucht zwei Werte: ") +
                                                         known->valueNames)));
            continue;
        }
        m_uses.push_back({name, i, valueCount});
        const QString option = "--" + QString::fromStdString(name);
        if (valueCount == 0) forParser << option;
        for (size_t k = 1; k <= valueCount; ++k)
            forParser << option << QString::fromStdString(args[i + k]);
        i += valueCount;
    }

    // The parser's own error texts are English; the unknown options are reported here instead.
    m_parser.parse(forParser);
    const QStringList unknown = m_parser.unknownOptionNames();
    for (const Use& use : m_uses)
        if (unknown.contains(QString::fromStdString(use.name)))
            fail(use.index, unknownOption(args[use.index]));
}

bool Arguments::helpWanted() const {
    return m_parser.isSet(QStringLiteral("help"));
}

bool Arguments::isSet(const char* name) const {
    return m_parser.isSet(QString::fromUtf8(name));
}

std::vector<Arguments::Value> Arguments::values(const char* name) const {
    // The texts as typed, byte for byte, not the parser's QStrings: a message quotes them, and
    // bytes that are no UTF-8 would come back as replacement characters.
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

std::string jsonLine(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString() + '\n';
}

double jsonSeconds(double seconds) {
    // Rounded as the text shows it, so that both outputs of a run agree to the last digit.
    return std::strtod(secondsText(seconds).c_str(), nullptr);
}

std::string secondsText(double seconds) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", seconds);
    return text;
}

double Stopwatch::seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
}

ProgressLine::ProgressLine() : m_active(stderrIsTerminal()) {}

ProgressLine::~ProgressLine() {
    clear();
}

bool ProgressLine::due() const {
    return m_active &&
           (!m_shown || std::chrono::steady_clock::now() - m_lastDrawn >= RedrawInterval);
}

void ProgressLine::update(std::string_view text) {
    if (!due()) return;
    // Carriage return, the text, then erase whatever a longer earlier text left to the right.
    std::cerr << '\r' << text << "\x1b[K" << std::flush;
    m_shown = true;
    m_lastDrawn = std::chrono::steady_clock::now();
}

void ProgressLine::clear() {
    if (!m_shown) return;
    std::cerr << "\r\x1b[K" << std::flush;
    m_shown = false;
}

} // namespace cli
