#include "cli/CliSupport.h"

#include "util/WholeNumber.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <unistd.h>

namespace cli {
namespace {

constexpr const char* ProgramName = "acht-damen-cli";
constexpr auto RedrawInterval = std::chrono::milliseconds(100);

volatile std::sig_atomic_t interruptFlag = 0;
struct sigaction previousInterruptAction {};

extern "C" void onInterrupt(int) {
    interruptFlag = 1;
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
    case EDQUOT:
        return "das Kontingent ist erschöpft";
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

InterruptWatch::InterruptWatch() {
    interruptFlag = 0;
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previousInterruptAction);
}

InterruptWatch::~InterruptWatch() {
    sigaction(SIGINT, &previousInterruptAction, nullptr);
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

std::string takeValue(const std::vector<std::string>& args, size_t& index) {
    const std::string& option = args[index];
    if (index + 1 >= args.size() || isOption(args[index + 1]))
        throw ArgumentError("Option " + quoted(option) + " braucht einen Wert");
    index += 1;
    return args[index];
}

bool isHelpOption(std::string_view arg) {
    return arg == "--help" || arg == "-h";
}

bool isOption(std::string_view arg) {
    if (arg.size() < 2 || arg.front() != '-') return false;
    return !(arg[1] >= '0' && arg[1] <= '9');
}

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (const char ch : text) {
        switch (ch) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(ch) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(ch));
                out += escaped;
            } else {
                out += ch;
            }
        }
    }
    out += '"';
    return out;
}

std::string jsonFixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string jsonIntArray(const std::vector<int32_t>& values) {
    std::string out = "[";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ", ";
        out += std::to_string(values[i]);
    }
    out += ']';
    return out;
}

std::string jsonStringArray(const std::vector<std::string>& texts) {
    std::string out = "[";
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) out += ", ";
        out += jsonString(texts[i]);
    }
    out += ']';
    return out;
}

JsonObject& JsonObject::add(std::string_view key, std::string_view jsonValue) {
    if (!m_members.empty()) m_members += ", ";
    m_members += jsonString(key);
    m_members += ": ";
    m_members += jsonValue;
    return *this;
}

JsonObject& JsonObject::add(std::string_view key, int64_t value) {
    return add(key, std::to_string(value));
}

std::string JsonObject::text() const {
    return "{" + m_members + "}";
}

double Stopwatch::seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
}

ProgressLine::ProgressLine() : m_active(isatty(STDERR_FILENO) == 1) {}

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
