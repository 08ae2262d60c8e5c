// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

// A strict reader of the one flat JSON object that the tool writes into a file (count --json, a
// checkpoint): whatever the tool does not write is refused, so that a changed or foreign file
// cannot pass for one of its own.
namespace cli {

// What is wrong with the text, in German; the caller names the file.
class JsonContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class StrictJsonReader {
public:
    explicit StrictJsonReader(std::string_view text) : m_text(text) {}

    // Reads the object to the end of the text, calling readValue(key) for each key in order,
    // which must read that key's value through the functions below (or throw). Every key in
    // required must come once, each one in optional at most once, and no other key; or, with
    // readUnknown, any other key goes to it.
    void readObject(const std::set<std::string>& required, const std::set<std::string>& optional,
                    const std::function<void(const std::string& key)>& readValue,
                    const std::function<void(const std::string& key)>& readUnknown = {});

    // A count as the tool writes it: plain decimal digits, no sign, fraction, exponent or
    // leading zero, within [min, max].
    int64_t whole(const std::string& key, int64_t min, int64_t max);
    // A number of seconds from 0 to max.
    double seconds(const std::string& key, double max);
    bool boolean(const std::string& key);
    // A text of printable ASCII without escapes (the tool writes none).
    std::string text(const std::string& key);
    // [K, M]: two whole numbers from 1 on, in [min, max].
    std::pair<int64_t, int64_t> pair(const std::string& key, int64_t min, int64_t max);

    // Reads over a value of any of these kinds, or an array of them, or null.
    void skipValue();

    void expect(char c);
    // Refuses the text at the place read so far.
    [[noreturn]] void fail() const;

private:
    void skipSpace();
    bool atEnd();
    bool take(char c);
    std::string key();
    std::string_view word();
    std::string_view number();

    std::string_view m_text;
    size_t m_pos = 0;
};

} // namespace cli
