// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliSupport.h"

#include "translations/Language.h"
#include "util/SystemError.h"
#include "util/WholeNumber.h"

#include <QChar>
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

// The signal that stopped the run, 0 while none has.
volatile std::sig_atomic_t interruptSignal = 0;

// The signals a watch turns into a stop of the run.
constexpr int WatchedSignals[] = {
    SIGINT,
    SIGTERM,
#ifdef SIGHUP
    SIGHUP,
#endif
};
constexpr size_t WatchedCount = sizeof WatchedSignals / sizeof WatchedSignals[0];

#if defined(Q_OS_UNIX)
struct sigaction previousActions[WatchedCount] {};
#else
void (*previousHandlers[WatchedCount])(int) = {};
#endif
bool watching[WatchedCount] = {};

extern "C" void onInterrupt(int signal) {
    if (interruptSignal == 0) interruptSignal = signal;
}

bool stderrIsTerminal() {
#if defined(Q_OS_WIN)
    return _isatty(_fileno(stderr)) != 0;
#else
    return isatty(fileno(stderr)) == 1;
#endif
}

// The reason for a failed write of stdout.
std::string writeErrorText(int error) {
    if (error == EBADF) return translate("cli", "die Standardausgabe ist geschlossen");
    return systemErrorText(error);
}

// The length of the UTF-8 character text starts with, and its code point; 0 for none.
size_t decodeCharacter(std::string_view text, char32_t& code) {
    if (text.empty()) return 0;
    const auto byte = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    code = lead;
    if (lead < 0x80) return 1;
    // The lead byte gives the length and the first bits; the smallest and largest code point of
    // that length rule out overlong forms, surrogates and values beyond Unicode.
    size_t length = 0;
    char32_t least = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        code = lead & 0x1f;
        least = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        code = lead & 0x0f;
        least = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        code = lead & 0x07;
        least = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3f);
    }
    if (code < least || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return 0;
    return length;
}

} // namespace

size_t characterLength(std::string_view text) {
    char32_t code = 0;
    return decodeCharacter(text, code);
}

bool isValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const size_t length = characterLength(text.substr(i));
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string quoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '\'';
    char escape[16];
    for (size_t i = 0; i < text.size();) {
        char32_t code = 0;
        const size_t length = decodeCharacter(text.substr(i), code);
        if (length == 0) { // a byte that is no UTF-8
            std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(text[i]));
            out += escape;
            ++i;
            continue;
        }
        const std::string_view character = text.substr(i, length);
        // Control characters would act on the terminal, format characters (a byte-order mark,
        // direction marks) and line separators would be invisible or move the text.
        const QChar::Category category = QChar::category(code);
        if (category == QChar::Other_Control || category == QChar::Other_Format ||
            category == QChar::Separator_Line || category == QChar::Separator_Paragraph) {
            if (code < 0x80)
                std::snprintf(escape, sizeof escape, "\\x%02x", unsigned(code));
            else
                std::snprintf(escape, sizeof escape, "\\u%04x", unsigned(code));
            out += escape;
        } else {
            out += character;
        }
        i += length;
    }
    out += '\'';
    return out;
}

namespace {
Translations& translations() {
    static Translations t;
    return t;
}
} // namespace

std::string translate(const char* context, const char* source) {
    return translations().text(context, source).toStdString();
}

std::string languageTag() {
    return translations().language() == Language::English ? "en" : "de";
}

void installTranslations() {
    translations().install();
}

std::string fill(std::string pattern, std::initializer_list<std::string_view> args) {
    // One pass from the left, so that an argument holding "%1" (a file name) stays as it is.
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        size_t digits = i + 1;
        while (digits < pattern.size() && digits - i <= 2 && pattern[digits] >= '0' &&
               pattern[digits] <= '9')
            ++digits;
        const size_t k = pattern[i] == '%' && digits > i + 1
                             ? std::stoul(pattern.substr(i + 1, digits - i - 1))
                             : 0;
        if (k >= 1 && k <= args.size()) {
            out += *(args.begin() + (k - 1));
            i = digits - 1;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string systemErrorText(int error) {
    const std::string text = ::systemErrorText(error);
    if (text.rfind(SystemErrorNumberPrefix, 0) == 0)
        return fill(
            translate("SystemError", "Systemfehler %1"),
            {std::string_view(text).substr(std::string_view(SystemErrorNumberPrefix).size())});
    return translate("SystemError", text.c_str());
}

int reportArgumentError(const ArgumentError& error, std::string_view command) {
    printError(error.what());
    std::cerr << fill(translate("cli", "Hilfe: %1 --help"),
                      {std::string(ProgramName) + (command.empty() ? "" : " ") +
                       std::string(command)})
              << '\n';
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
        printError(fill(translate("cli", "Die Ausgabe konnte nicht geschrieben werden: %1"),
                        {writeErrorText(error)}));
    return ExitWriteFailed;
}

// sigaction where there is one: std::signal may reset the handler after the first signal.
InterruptWatch::InterruptWatch() {
    interruptSignal = 0;
    for (size_t i = 0; i < WatchedCount; ++i) {
#if defined(Q_OS_UNIX)
        sigaction(WatchedSignals[i], nullptr, &previousActions[i]);
        watching[i] = previousActions[i].sa_handler != SIG_IGN;
        if (!watching[i]) continue;
        struct sigaction action {};
        action.sa_handler = onInterrupt;
        sigemptyset(&action.sa_mask);
        sigaction(WatchedSignals[i], &action, nullptr);
#else
        previousHandlers[i] = std::signal(WatchedSignals[i], onInterrupt);
        watching[i] = previousHandlers[i] != SIG_IGN;
        if (!watching[i]) std::signal(WatchedSignals[i], SIG_IGN);
#endif
    }
}

InterruptWatch::~InterruptWatch() {
    for (size_t i = 0; i < WatchedCount; ++i) {
        if (!watching[i]) continue;
#if defined(Q_OS_UNIX)
        sigaction(WatchedSignals[i], &previousActions[i], nullptr);
#else
        std::signal(WatchedSignals[i], previousHandlers[i]);
#endif
    }
}

bool InterruptWatch::interrupted() {
    return interruptSignal != 0;
}

int reportInterrupted() {
    const int signal = interruptSignal != 0 ? int(interruptSignal) : SIGINT;
    std::string how = translate("cli", "Strg+C");
    if (signal == SIGTERM) how = "SIGTERM";
#ifdef SIGHUP
    if (signal == SIGHUP) how = "SIGHUP";
#endif
    printError(fill(translate("cli", "abgebrochen (%1); es gibt kein Ergebnis"), {how}));
    return 128 + signal;
}

int32_t parseWholeNumber(std::string_view text, std::string_view what) {
    // An argument is a sign and digits, nothing else (no blanks as a typed field may have).
    const std::string_view digits =
        text.substr(!text.empty() && (text[0] == '+' || text[0] == '-'));
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        throw ArgumentError(
            fill(translate("cli", "%1 %2 ist keine ganze Zahl"), {what, quoted(text)}));
    if (const auto value = ::parseWholeNumber(text)) return *value;
    throw ArgumentError(
        fill(translate("cli", "%1 %2 liegt außerhalb des Zahlenbereichs"), {what, quoted(text)}));
}

int32_t parseWholeNumberIn(std::string_view text, std::string_view what, int32_t min, int32_t max) {
    const int32_t value = parseWholeNumber(text, what);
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
