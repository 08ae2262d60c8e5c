// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PartFile.h"

#include "cli/Checksum.h"
#include "cli/PartInput.h"
#include "cli/StrictJson.h"
#include "cli/Texts.h"
#include "counting/Counter.h"

#include <QJsonArray>
#include <QJsonObject>

#include <limits>
#include <map>
#include <string_view>

namespace cli {
namespace {

constexpr int64_t Int64Max = std::numeric_limits<int64_t>::max();
constexpr int64_t Int32Max = std::numeric_limits<int32_t>::max();

// The part's values, and each one also as JSON for the checksum, as the tool wrote it.
PartResult readContent(std::string_view text, QJsonObject& json) {
    StrictJsonReader reader(text);
    PartResult result;
    const auto whole = [&](const std::string& key, int64_t min, int64_t max) {
        const int64_t value = reader.whole(key, min, max);
        json.insert(QString::fromStdString(key), qint64(value));
        return value;
    };
    // uniqueEighths is written only when the part's share of the essentially different
    // placements is not whole; the checksum only from the version that added it on.
    reader.readObject({"n", "super", "total", "unique", "seconds", "threads", "part"},
                      {"uniqueEighths", ChecksumKey}, [&](const std::string& key) {
                          if (key == "uniqueEighths") {
                              result.uniqueEighths = whole(key, 1, 7);
                          } else if (key == "n") {
                              result.n =
                                  int(whole(key, counting::MinCountSize, counting::MaxCountSize));
                          } else if (key == "super") {
                              result.superQueens = reader.boolean(key);
                              json.insert("super", result.superQueens);
                          } else if (key == "total") {
                              result.total = whole(key, 0, Int64Max);
                          } else if (key == "unique") {
                              result.unique = whole(key, 0, Int64Max);
                          } else if (key == "seconds") {
                              result.seconds = reader.seconds(key, MaxPartSeconds);
                              json.insert("seconds", result.seconds);
                          } else if (key == "threads") {
                              result.threads = int(whole(key, 1, Int32Max));
                          } else if (key == ChecksumKey) {
                              json.insert(ChecksumKey, QString::fromStdString(reader.text(key)));
                          } else { // part: [K, M]
                              const auto [part, parts] = reader.pair(key, 1, Int32Max);
                              result.part = int(part);
                              result.parts = int(parts);
                              if (result.part > result.parts)
                                  throw JsonContentError(fill(
                                      translate("cli", "Teil %1 von %2: K ist größer als M"),
                                      {std::to_string(result.part), std::to_string(result.parts)}));
                              json.insert("part", QJsonArray{result.part, result.parts});
                          }
                      });
    // Counted by rows, every essentially different placement of a part is also one of its
    // placements. Counted by halves, part 1 also carries the placements unchanged by turns, which
    // add to its essentially different ones only: with many parts they exceed its total.
    if (!counting::countsByHalves(result.n, result.superQueens) && result.unique > result.total)
        throw JsonContentError(translate("cli", "'unique' ist größer als 'total'"));
    result.checksummed = json.contains(QLatin1String(ChecksumKey));
    return result;
}

std::string kindText(bool superQueens) {
    return superQueens ? translate("cli", "Superdamen") : translate("cli", "Damen");
}

} // namespace

PartResult readPartFile(const std::string& file) {
    const std::string bytes = readPartBytes(file);
    QJsonObject json;
    PartResult result;
    try {
        result = readContent(bytes, json);
    } catch (const JsonContentError& error) {
        throw SumError(fill(translate("cli", "Datei %1 enthält kein Ergebnis von 'acht-damen-cli "
                                             "count --json': %2"),
                            {quoted(file), error.what()}));
    }
    // One changed digit, or a part relabelled as another, would spoil a sum that looks exact.
    if (result.checksummed && json.value(QLatin1String(ChecksumKey)).toString() != checksumOf(json))
        throw SumError(fill(translate("cli", "Die Prüfsumme der Datei %1 passt nicht zu ihrem "
                                             "Inhalt: das Ergebnis wurde verändert oder ist "
                                             "beschädigt"),
                            {quoted(file)}));
    result.file = file;
    return result;
}

std::string uncheckedPartsWarning(const std::vector<PartResult>& results) {
    std::string named;
    int unchecked = 0;
    for (const PartResult& result : results) {
        if (result.checksummed) continue;
        if (++unchecked <= 5) named += (unchecked > 1 ? ", " : "") + quoted(result.file);
    }
    if (unchecked == 0) return {};
    if (unchecked > 5)
        named += fill(translate("cli", " und %1 weitere"), {std::to_string(unchecked - 5)});
    return fill(translate("cli", "ohne Prüfsumme (von einer früheren Version geschrieben), "
                                 "ungeprüft addiert: %1"),
                {named});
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
        throw SumError(fill(
            translate("cli", "die Summe der Teile passt nicht in 64 Bit: mehr als %1 Belegungen"),
            {std::to_string(Int64Max)}));
    sum.unique += eighths / 8;
    // Of a whole count, every essentially different placement is also one of all the placements.
    if (sum.unique > sum.total)
        throw SumError(translate("cli", "die Teile ergeben mehr wesentlich verschiedene Belegungen "
                                        "als Belegungen: sie stammen nicht aus derselben Zählung"));
    return sum;
}

} // namespace cli
