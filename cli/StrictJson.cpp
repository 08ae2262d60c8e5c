// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/StrictJson.h"

#include "cli/Texts.h"

#include <charconv>
#include <map>

namespace cli {

void StrictJsonReader::skipSpace() {
    while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t' ||
                                     m_text[m_pos] == '\n' || m_text[m_pos] == '\r'))
        ++m_pos;
}

bool StrictJsonReader::atEnd() {
    skipSpace();
    return m_pos == m_text.size();
}

bool StrictJsonReader::take(char c) {
    skipSpace();
    if (m_pos == m_text.size() || m_text[m_pos] != c) return false;
    ++m_pos;
    return true;
}

void StrictJsonReader::expect(char c) {
    if (!take(c)) fail();
}

void StrictJsonReader::fail() const {
    throw JsonContentError(
        fill(translate("cli", "kein JSON-Objekt, wie count --json es schreibt (Byte %1)"),
             {std::to_string(m_pos + 1)}));
}

// Plain printable ASCII between quotes, no escapes.
std::string StrictJsonReader::key() {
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
std::string_view StrictJsonReader::word() {
    skipSpace();
    const size_t start = m_pos;
    while (m_pos < m_text.size() &&
           std::string_view(",}] \t\r\n").find(m_text[m_pos]) == std::string_view::npos)
        ++m_pos;
    return m_text.substr(start, m_pos - start);
}

// A JSON number as written, or an empty view where none stands.
std::string_view StrictJsonReader::number() {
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

void StrictJsonReader::readObject(const std::set<std::string>& required,
                                  const std::set<std::string>& optional,
                                  const std::function<void(const std::string& key)>& readValue,
                                  const std::function<void(const std::string& key)>& readUnknown) {
    std::map<std::string, bool> seen;
    for (const std::string& key : required)
        seen.emplace(key, false);
    std::set<std::string> optionalSeen;
    expect('{');
    if (!take('}')) {
        do {
            const std::string name = key();
            expect(':');
            const bool isOptional = optional.count(name) != 0;
            const auto it = seen.find(name);
            if (!isOptional && it == seen.end() && readUnknown) {
                readUnknown(name);
                continue;
            }
            if (!isOptional && it == seen.end())
                throw JsonContentError(
                    fill(translate("cli", "unbekannter Schlüssel %1"), {quoted(name)}));
            if (isOptional ? !optionalSeen.insert(name).second : it->second)
                throw JsonContentError(
                    fill(translate("cli", "Schlüssel %1 kommt doppelt vor"), {quoted(name)}));
            if (!isOptional) it->second = true;
            readValue(name);
        } while (take(','));
        expect('}');
    }
    if (!atEnd()) fail();
    for (const auto& [name, found] : seen)
        if (!found)
            throw JsonContentError(fill(translate("cli", "Schlüssel %1 fehlt"), {quoted(name)}));
}

int64_t StrictJsonReader::whole(const std::string& key, int64_t min, int64_t max) {
    const std::string_view text = number();
    const std::string range = fill(translate("cli", "%1 ist keine ganze Zahl von %2 bis %3"),
                                   {quoted(key), std::to_string(min), std::to_string(max)});
    const bool plain = !text.empty() && text.find_first_not_of("0123456789") == text.npos &&
                       (text.size() == 1 || text.front() != '0');
    if (!plain) {
        const std::string_view shown = text.empty() ? word() : text;
        throw JsonContentError(range + ": " + quoted(shown));
    }
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max)
        throw JsonContentError(range + ": " + quoted(text));
    return value;
}

double StrictJsonReader::seconds(const std::string& key, double max) {
    const std::string_view text = number();
    double value = -1;
    if (!text.empty() && text.front() != '-') {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size()) value = -1;
    }
    if (!(value >= 0 && value <= max))
        throw JsonContentError(fill(translate("cli", "%1 ist keine Sekundenzahl von 0 bis %2: %3"),
                                    {quoted(key), std::to_string(static_cast<int64_t>(max)),
                                     quoted(text.empty() ? word() : text)}));
    return value;
}

bool StrictJsonReader::boolean(const std::string& key) {
    const std::string_view text = word();
    if (text == "true") return true;
    if (text == "false") return false;
    throw JsonContentError(
        fill(translate("cli", "%1 ist weder true noch false: %2"), {quoted(key), quoted(text)}));
}

std::string StrictJsonReader::text(const std::string& /*key*/) {
    // Written like a key: printable ASCII, no escapes.
    return key();
}

void StrictJsonReader::skipValue() {
    skipSpace();
    if (m_pos < m_text.size() && m_text[m_pos] == '"') {
        key();
    } else if (take('[')) {
        if (take(']')) return;
        do
            skipValue();
        while (take(','));
        expect(']');
    } else if (number().empty()) {
        const std::string_view text = word();
        if (text != "true" && text != "false" && text != "null") fail();
    }
}

std::pair<int64_t, int64_t> StrictJsonReader::pair(const std::string& key, int64_t min,
                                                   int64_t max) {
    expect('[');
    const int64_t first = whole(key, min, max);
    expect(',');
    const int64_t second = whole(key, min, max);
    expect(']');
    return {first, second};
}

} // namespace cli
