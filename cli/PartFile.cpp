// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PartFile.h"

#include "cli/Texts.h"
#include "queens/Counter.h"
#include "util/SystemError.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

namespace cli {
namespace {

constexpr int64_t Int64Max = std::numeric_limits<int64_t>::max();
constexpr int64_t Int32Max = std::numeric_limits<int32_t>::max();

// What is wrong with a file's content; readPartFile names the file.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file's bytes, at most MaxPartFileSize of them.
std::string readSmallFile(const std::string& file) {
    const std::string named = quoted(file);
    if (file.empty())
        throw SumError(translate("cli", "leerer Dateiname: '--sum' braucht die Namen der Dateien"));
    errno = 0;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> input(std::fopen(file.c_str(), "rb"),
                                                                &std::fclose);
    if (!input)
        throw SumError(fill(translate("cli", "Datei %1 lässt sich nicht lesen: %2"),
                            {named, systemErrorText(errno)}));
    std::string bytes;
    char buffer[4096];
    while (true) {
        errno = 0;
        const size_t n = std::fread(buffer, 1, sizeof buffer, input.get());
        bytes.append(buffer, n);
        if (bytes.size() > MaxPartFileSize)
            throw SumError(fill(translate("cli", "Datei %1 ist größer als %2 KiB und damit kein "
                                                 "Ergebnis von 'acht-damen-cli count --json'"),
                                {named, std::to_string(MaxPartFileSize / 1024)}));
        if (n == sizeof buffer) continue;
        if (std::ferror(input.get()))
            throw SumError(fill(translate("cli", "Datei %1 lässt sich nicht lesen: %2"),
                                {named, systemErrorText(errno)}));
        return bytes;
    }
}

// A strict reader of the one flat JSON object that count --json writes.
class Scanner {
public:
    explicit Scanner(std::string_view text) : m_text(text) {}

    void skipSpace() {
        while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t' ||
                                         m_text[m_pos] == '\n' || m_text[m_pos] == '\r'))
            ++m_pos;
    }
    bool atEnd() {
        skipSpace();
        return m_pos == m_text.size();
    }
    bool take(char c) {
        skipSpace();
        if (m_pos == m_text.size() || m_text[m_pos] != c) return false;
        ++m_pos;
        return true;
    }
    void expect(char c) {
        if (!take(c)) fail();
    }
    // A key: plain printable ASCII between quotes, no escapes (count writes none).
    std::string key() {
        expect('"');
        const size_t start = m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] != '"') {
            const unsigned char c = static_cast<unsigned char>(m_text[m_pos]);
            if (c < 0x20 || c >= 0x7f || c == '\\') fail();
            ++m_pos;
        }
        const std::string name(m_text.substr(start, m_pos - start));
        expect('"');
        return name;
    }
    // A value that is not a number: a word such as true, or anything else up to the next
    // separator, to be named in a message.
    std::string_view word() {
        skipSpace();
        const size_t start = m_pos;
        while (m_pos < m_text.size() &&
               std::string_view(",}] \t\r\n").find(m_text[m_pos]) == std::string_view::npos)
            ++m_pos;
        return m_text.substr(start, m_pos - start);
    }
    // A JSON number as written, or an empty view where none stands.
    std::string_view number() {
        skipSpace();
        const size_t start = m_pos;
        const auto digits = [this] {
            const size_t from = m_pos;
            while (m_pos < m_text.size() && m_text[m_pos] >= '0' && m_text[m_pos] <= '9')
                ++m_pos;
            return m_pos > from;
        };
        if (m_pos < m_text.size() && m_text[m_pos] == '-') ++m_pos;
        if (!digits()) {
            m_pos = start;
            return {};
        }
        if (m_pos < m_text.size() && m_text[m_pos] == '.') {
            ++m_pos;
            if (!digits()) fail();
        }
        if (m_pos < m_text.size() && (m_text[m_pos] == 'e' || m_text[m_pos] == 'E')) {
            ++m_pos;
            if (m_pos < m_text.size() && (m_text[m_pos] == '+' || m_text[m_pos] == '-')) ++m_pos;
            if (!digits()) fail();
        }
        return m_text.substr(start, m_pos - start);
    }
    [[noreturn]] void fail() const {
        throw ContentError(
            fill(translate("cli", "kein JSON-Objekt, wie count --json es schreibt (Byte %1)"),
                 {std::to_string(m_pos + 1)}));
    }

private:
    std::string_view m_text;
    size_t m_pos = 0;
};

// A count as count --json writes it: plain decimal digits, no sign, fraction, exponent or
// leading zero, within [min, max].
int64_t wholeValue(Scanner& scanner, const std::string& key, int64_t min, int64_t max) {
    const std::string_view text = scanner.number();
    const std::string range = fill(translate("cli", "%1 ist keine ganze Zahl von %2 bis %3"),
                                   {quoted(key), std::to_string(min), std::to_string(max)});
    const bool plain = !text.empty() && text.find_first_not_of("0123456789") == text.npos &&
                       (text.size() == 1 || text.front() != '0');
    if (!plain) {
        const std::string_view shown = text.empty() ? scanner.word() : text;
        throw ContentError(range + ": " + quoted(shown));
    }
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max)
        throw ContentError(range + ": " + quoted(text));
    return value;
}

double secondsValue(Scanner& scanner) {
    const std::string_view text = scanner.number();
    double value = -1;
    if (!text.empty() && text.front() != '-') {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size()) value = -1;
    }
    if (!(value >= 0 && value <= MaxPartSeconds))
        throw ContentError(
            fill(translate("cli", "%1 ist keine Sekundenzahl von 0 bis %2: %3"),
                 {quoted("seconds"), std::to_string(static_cast<int64_t>(MaxPartSeconds)),
                  quoted(text.empty() ? scanner.word() : text)}));
    return value;
}

bool boolValue(Scanner& scanner, const std::string& key) {
    const std::string_view text = scanner.word();
    if (text == "true") return true;
    if (text == "false") return false;
    throw ContentError(
        fill(translate("cli", "%1 ist weder true noch false: %2"), {quoted(key), quoted(text)}));
}

PartResult readContent(std::string_view text) {
    Scanner scanner(text);
    PartResult result;
    std::map<std::string, bool> seen{{"n", false},      {"super", false},   {"total", false},
                                     {"unique", false}, {"seconds", false}, {"threads", false},
                                     {"part", false}};
    // Written only when the part's share of the essentially different placements is not whole.
    bool eighthsSeen = false;
    scanner.expect('{');
    if (!scanner.take('}')) {
        do {
            const std::string key = scanner.key();
            scanner.expect(':');
            if (key == "uniqueEighths") {
                if (eighthsSeen)
                    throw ContentError(
                        fill(translate("cli", "Schlüssel %1 kommt doppelt vor"), {quoted(key)}));
                eighthsSeen = true;
                result.uniqueEighths = wholeValue(scanner, key, 1, 7);
                continue;
            }
            const auto it = seen.find(key);
            if (it == seen.end())
                throw ContentError(
                    fill(translate("cli", "unbekannter Schlüssel %1"), {quoted(key)}));
            if (it->second)
                throw ContentError(
                    fill(translate("cli", "Schlüssel %1 kommt doppelt vor"), {quoted(key)}));
            it->second = true;
            if (key == "n")
                result.n =
                    int(wholeValue(scanner, key, queens::MinCountSize, queens::MaxCountSize));
            else if (key == "super")
                result.superQueens = boolValue(scanner, key);
            else if (key == "total")
                result.total = wholeValue(scanner, key, 0, Int64Max);
            else if (key == "unique")
                result.unique = wholeValue(scanner, key, 0, Int64Max);
            else if (key == "seconds")
                result.seconds = secondsValue(scanner);
            else if (key == "threads")
                result.threads = int(wholeValue(scanner, key, 1, Int32Max));
            else { // part: [K, M]
                scanner.expect('[');
                result.part = int(wholeValue(scanner, "part", 1, Int32Max));
                scanner.expect(',');
                result.parts = int(wholeValue(scanner, "part", 1, Int32Max));
                scanner.expect(']');
                if (result.part > result.parts)
                    throw ContentError(
                        fill(translate("cli", "Teil %1 von %2: K ist größer als M"),
                             {std::to_string(result.part), std::to_string(result.parts)}));
            }
        } while (scanner.take(','));
        scanner.expect('}');
    }
    if (!scanner.atEnd()) scanner.fail();
    for (const auto& [key, found] : seen)
        if (!found) throw ContentError(fill(translate("cli", "Schlüssel %1 fehlt"), {quoted(key)}));
    // Counted by rows, every essentially different placement of a part is also one of its
    // placements. Counted by halves, part 1 also carries the placements unchanged by turns, which
    // add to its essentially different ones only: with many parts they exceed its total.
    if (!queens::countsByHalves(result.n, result.superQueens) && result.unique > result.total)
        throw ContentError(translate("cli", "'unique' ist größer als 'total'"));
    return result;
}

std::string kindText(bool superQueens) {
    return superQueens ? translate("cli", "Superdamen") : translate("cli", "Damen");
}

} // namespace

PartResult readPartFile(const std::string& file) {
    const std::string bytes = readSmallFile(file);
    try {
        PartResult result = readContent(bytes);
        result.file = file;
        return result;
    } catch (const ContentError& error) {
        throw SumError(fill(translate("cli", "Datei %1 enthält kein Ergebnis von 'acht-damen-cli "
                                             "count --json': %2"),
                            {quoted(file), error.what()}));
    }
}

PartSum sumParts(const std::vector<PartResult>& results) {
    const PartResult& first = results.front();
    std::map<int, const PartResult*> byPart;
    PartSum sum;
    // At most 7 per part, and there are fewer than 2^31 parts: no overflow.
    int64_t eighths = 0;
    sum.n = first.n;
    sum.superQueens = first.superQueens;
    sum.parts = first.parts;
    for (const PartResult& result : results) {
        if (result.n != first.n)
            throw SumError(fill(translate("cli", "Datei %1 zählt für N = %2, Datei %3 für N = %4"),
                                {quoted(result.file), std::to_string(result.n), quoted(first.file),
                                 std::to_string(first.n)}));
        if (result.superQueens != first.superQueens)
            throw SumError(fill(translate("cli", "Datei %1 zählt %2, Datei %3 %4"),
                                {quoted(result.file), kindText(result.superQueens),
                                 quoted(first.file), kindText(first.superQueens)}));
        if (result.parts != first.parts)
            throw SumError(
                fill(translate("cli", "Datei %1 ist ein Teil von %2, Datei %3 einer von %4"),
                     {quoted(result.file), std::to_string(result.parts), quoted(first.file),
                      std::to_string(first.parts)}));
        const auto [it, added] = byPart.emplace(result.part, &result);
        if (!added)
            throw SumError(fill(translate("cli", "Teil %1/%2 kommt doppelt vor: in %3 und %4"),
                                {std::to_string(result.part), std::to_string(result.parts),
                                 quoted(it->second->file), quoted(result.file)}));
        // Both are at least 0, so the sum fits exactly when it stays at most the maximum.
        if (result.total > Int64Max - sum.total || result.unique > Int64Max - sum.unique)
            throw SumError(
                fill(translate("cli",
                               "die Summe der Teile passt nicht in 64 Bit: mehr als %1 Belegungen"),
                     {std::to_string(Int64Max)}));
        sum.total += result.total;
        sum.unique += result.unique;
        eighths += result.uniqueEighths;
        sum.seconds += result.seconds;
    }
    if (static_cast<int>(byPart.size()) != first.parts) {
        // Names the first few missing parts; M may be large.
        std::string missing;
        int named = 0;
        for (int k = 1; k <= first.parts && named < 5; ++k) {
            if (byPart.count(k) != 0) continue;
            missing +=
                (named++ > 0 ? ", " : "") + std::to_string(k) + "/" + std::to_string(first.parts);
        }
        const int count = first.parts - static_cast<int>(byPart.size());
        if (count > named)
            missing += fill(translate("cli", " und %1 weitere"), {std::to_string(count - named)});
        throw SumError(fill(translate("cli", "es fehlen Teile: %1"), {missing}));
    }
    if (eighths % 8 != 0)
        throw SumError(translate("cli", "die Teile ergeben keine ganze Zahl wesentlich "
                                        "verschiedener Belegungen: sie stammen nicht aus "
                                        "derselben Zählung"));
    if (sum.unique > Int64Max - eighths / 8)
        throw SumError(
            fill(translate("cli",
                           "die Summe der Teile passt nicht in 64 Bit: mehr als %1 Belegungen"),
                 {std::to_string(Int64Max)}));
    sum.unique += eighths / 8;
    // Of a whole count, every essentially different placement is also one of all the placements.
    if (sum.unique > sum.total)
        throw SumError(translate("cli", "die Teile ergeben mehr wesentlich verschiedene Belegungen "
                                        "als Belegungen: sie stammen nicht aus derselben Zählung"));
    return sum;
}

} // namespace cli
