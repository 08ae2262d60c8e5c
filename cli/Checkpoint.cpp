// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Checkpoint.h"

#include "cli/CliSupport.h"
#include "painting/PictureFile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <limits>

namespace cli {
namespace {

// What the file says it is, so that another JSON file is not taken for a checkpoint.
constexpr const char* Kind = "acht-damen-cli count --checkpoint";

// The part's j-th task is task part - 1 + j * parts of the whole count. In the file, the
// counted tasks of the part are a bit map, bit j for the part's j-th task (the low bit of
// byte j / 8 first), in Base64: small even for many tasks.
QByteArray countedBits(const CountCheckpoint& checkpoint) {
    const size_t partTasks = checkpoint.partTasks();
    // Rounded up to whole bytes, so 9 tasks take 2. The bytes start as zero, which leaves the
    // unused high bits of the last one clear, as readCountedBits demands.
    QByteArray bits(static_cast<qsizetype>((partTasks + 7) / 8), '\0');
    // For part 2 of 3, j = 0, 1, 2 stand for the tasks at index 1, 4 and 7. Bit j = 9 is bit 1 of
    // byte 1.
    for (size_t j = 0; j < partTasks; ++j)
        if (checkpoint.counted[size_t(checkpoint.part - 1) + j * size_t(checkpoint.parts)])
            bits[static_cast<qsizetype>(j / 8)] =
                static_cast<char>(bits[static_cast<qsizetype>(j / 8)] | (1 << (j % 8)));
    return bits.toBase64();
}

// The counted tasks from the bit map, or false when it does not fit the part.
bool readCountedBits(const QJsonValue& value, CountCheckpoint& checkpoint) {
    // part, parts and tasks of the checkpoint must be filled in already: the expected length and
    // the task indices are worked out from them.
    if (!value.isString()) return false;
    const auto result = QByteArray::fromBase64Encoding(value.toString().toLatin1(),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray& bits = result.decoded;
    const size_t partTasks = checkpoint.partTasks();
    // Only the exact length for this part passes, so a shortened or extended map is refused before
    // a bit is read.
    if (!result || size_t(bits.size()) != (partTasks + 7) / 8) return false;
    // Covers the tasks of all parts; those of other parts stay false.
    checkpoint.counted.assign(checkpoint.tasks, false);
    // Runs over every bit of the bytes, including the unused ones after the part's last task, so
    // that these are checked as well.
    for (size_t j = 0; j < size_t(bits.size()) * 8; ++j) {
        if ((static_cast<unsigned char>(bits[qsizetype(j / 8)]) >> (j % 8) & 1u) == 0) continue;
        // With 9 tasks, bits 9 to 15 must be zero. A set one stands for no task of the part, and
        // its index could lie past the end of counted.
        if (j >= partTasks) return false;
        checkpoint.counted[size_t(checkpoint.part - 1) + j * size_t(checkpoint.parts)] = true;
    }
    return true;
}

std::string kindText(bool superQueens) {
    return superQueens ? translate("cli", "Superdamen") : translate("cli", "Damen");
}

std::string partText(const CountCheckpoint& checkpoint) {
    // Part 2 of 3 reads as "2/3".
    return std::to_string(checkpoint.part) + "/" + std::to_string(checkpoint.parts);
}

} // namespace

size_t CountCheckpoint::partTasks() const {
    // The tasks are dealt out in turn, so the first tasks % m parts get one more. With 10 tasks
    // and 3 parts, part 1 has 4 (index 0, 3, 6, 9) and parts 2 and 3 have 3 each. parts must not
    // be 0.
    const size_t m = size_t(parts);
    return tasks / m + (size_t(part) <= tasks % m ? 1 : 0);
}

size_t CountCheckpoint::countedTasks() const {
    size_t count = 0;
    for (const bool taskCounted : counted)
        count += taskCounted;
    return count;
}

CountCheckpoint emptyCheckpoint(int n, bool superQueens, int part, int parts) {
    // The counter version keeps its default, the one this program is built with; tally and seconds
    // start from their defaults too.
    CountCheckpoint checkpoint;
    checkpoint.n = n;
    checkpoint.superQueens = superQueens;
    checkpoint.part = part;
    checkpoint.parts = parts;
    // The task list is built only for its length, which covers the whole count and not just this
    // part.
    checkpoint.tasks = queens::countTasks(n, superQueens).size();
    checkpoint.counted.assign(checkpoint.tasks, false);
    return checkpoint;
}

std::optional<CountCheckpoint> readCheckpoint(const std::string& file) {
    const QString fileName = QString::fromStdString(file);
    // A missing file is an ordinary result, for a count that has not been saved yet. It is tested
    // before opening, so that a file that exists but cannot be opened is reported as an error
    // instead.
    if (!QFileInfo::exists(fileName)) return std::nullopt;
    QFile input(fileName);
    if (!input.open(QIODevice::ReadOnly))
        throw CheckpointError(
            fill(translate("cli", "Der Prüfpunkt %1 lässt sich nicht lesen"), {cli::quoted(file)}));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(input.readAll(), &error);
    // After a parse error, or when the text is no JSON object, this is an empty object. The
    // lookups below then give undefined values, and the check of valid refuses the file.
    const QJsonObject json = doc.object();
    const QJsonArray part = json.value("part").toArray();
    // Whole numbers within [min, max]; anything else, such as 8.5, a text or null, is not.
    const auto whole = [](const QJsonValue& value, int64_t min, int64_t max) {
        // toInteger returns its default for a value that is no whole number, and min - 1 lies
        // outside the range, so one comparison covers both cases. The minimums passed here are 0
        // or more, so the subtraction cannot overflow.
        const int64_t number = value.toInteger(min - 1);
        return number >= min && number <= max;
    };
    constexpr int64_t Int64Max = std::numeric_limits<int64_t>::max();
    // The limit for the fields read with toInt below, and for the task numbers, so the conversions
    // lose nothing.
    constexpr int64_t Int32Max = std::numeric_limits<int32_t>::max();
    // Prepared once because two checks below throw it: the one of the single fields and the one of
    // the bit map.
    const CheckpointError notACheckpoint(
        fill(translate("cli", "Die Datei %1 ist kein Prüfpunkt von 'acht-damen-cli count'"),
             {cli::quoted(file)}));
    // The conditions run from left to right and stop at the first that fails: the number of parts
    // is checked before it serves as the upper limit for the part. A missing or non-numeric
    // seconds becomes -1 and fails.
    const bool valid =
        error.error == QJsonParseError::NoError && doc.isObject() &&
        json.value("checkpoint").toString() == QLatin1String(Kind) &&
        whole(json.value("counter"), 0, Int32Max) &&
        whole(json.value("n"), queens::MinCountSize, queens::MaxCountSize) &&
        json.value("super").isBool() && part.size() == 2 && whole(part.at(1), 1, Int32Max) &&
        whole(part.at(0), 1, part.at(1).toInteger()) && whole(json.value("tasks"), 0, Int32Max) &&
        whole(json.value("counted"), 0, Int32Max) && whole(json.value("total"), 0, Int64Max) &&
        whole(json.value("unique"), 0, Int64Max) &&
        (!json.contains("uniqueEighths") || whole(json.value("uniqueEighths"), 0, 7)) &&
        json.value("seconds").toDouble(-1) >= 0;
    if (!valid) throw notACheckpoint;
    // Filled only from values checked above. part, parts and tasks have to be set before
    // readCountedBits runs, since it sizes and places the bits by them.
    CountCheckpoint checkpoint;
    checkpoint.counter = json.value("counter").toInt();
    checkpoint.n = json.value("n").toInt();
    checkpoint.superQueens = json.value("super").toBool();
    checkpoint.part = part.at(0).toInt();
    checkpoint.parts = part.at(1).toInt();
    checkpoint.tasks = size_t(json.value("tasks").toInteger());
    // uniqueEighths may be absent from the file and then counts as 0.
    checkpoint.tally = {json.value("total").toInteger(), json.value("unique").toInteger(),
                        json.value("uniqueEighths").toInteger(0)};
    checkpoint.seconds = json.value("seconds").toDouble();
    // The number of counted tasks is saved twice, as a number and in the bit map: a bit map
    // that lost or gained a task is refused.
    if (!readCountedBits(json.value("countedTasks"), checkpoint) ||
        checkpoint.countedTasks() != size_t(json.value("counted").toInteger()))
        throw notACheckpoint;
    return checkpoint;
}

void checkSameCount(const CountCheckpoint& saved, const CountCheckpoint& wanted,
                    const std::string& file) {
    // Builds the error and leaves the throwing to the caller. It holds file by reference, which is
    // enough because it is used only within this call.
    const auto otherCount = [&file](const std::string& difference) {
        return CheckpointError(
            fill(translate("cli", "Der Prüfpunkt %1 gehört zu einer anderen Zählung: %2"),
                 {cli::quoted(file), difference}));
    };
    // N, kind and part come first, so that the message names the difference a user can see in the
    // command.
    if (saved.n != wanted.n)
        throw otherCount(fill(translate("cli", "N = %1, nicht N = %2"),
                              {std::to_string(saved.n), std::to_string(wanted.n)}));
    if (saved.superQueens != wanted.superQueens)
        throw otherCount(fill(translate("cli", "%1, nicht %2"),
                              {kindText(saved.superQueens), kindText(wanted.superQueens)}));
    if (saved.part != wanted.part || saved.parts != wanted.parts)
        throw otherCount(
            fill(translate("cli", "Teil %1, nicht Teil %2"), {partText(saved), partText(wanted)}));
    // The number of tasks follows from N and kind, which are equal by now, so a different number
    // here points to another version of the counter and gets its own message.
    if (saved.counter != wanted.counter || saved.tasks != wanted.tasks)
        throw CheckpointError(
            fill(translate("cli", "Der Prüfpunkt %1 stammt von einer anderen Version des Zählers "
                                  "(Version %2 mit %3 Aufgaben, jetzt Version %4 mit %5)"),
                 {cli::quoted(file), std::to_string(saved.counter), std::to_string(saved.tasks),
                  std::to_string(wanted.counter), std::to_string(wanted.tasks)}));
}

void writeCheckpoint(const std::string& file, const CountCheckpoint& checkpoint) {
    // The keys and value ranges must match what readCheckpoint accepts, or the program refuses its
    // own file. The size_t numbers are converted to qint64 because QJsonValue has no constructor
    // for them. "counted" and the bit map come from the same vector, so the reader's comparison of
    // the two holds.
    const QJsonObject json{{"checkpoint", Kind},
                           {"counter", checkpoint.counter},
                           {"n", checkpoint.n},
                           {"super", checkpoint.superQueens},
                           {"part", QJsonArray{checkpoint.part, checkpoint.parts}},
                           {"tasks", qint64(checkpoint.tasks)},
                           {"counted", qint64(checkpoint.countedTasks())},
                           {"countedTasks", QString::fromLatin1(countedBits(checkpoint))},
                           {"total", qint64(checkpoint.tally.total)},
                           {"unique", qint64(checkpoint.tally.unique)},
                           {"uniqueEighths", qint64(checkpoint.tally.uniqueEighths)},
                           {"seconds", jsonSeconds(checkpoint.seconds)}};
    const QByteArray data = QJsonDocument(json).toJson(QJsonDocument::Indented);
    // Written like a picture: the old checkpoint stays until the new one is whole on the disk.
    const QString reason = writeFileData(QString::fromStdString(file), data);
    // An empty reason means the file was written; otherwise the text becomes part of the message.
    if (!reason.isEmpty())
        throw CheckpointError(
            fill(translate("cli", "Der Prüfpunkt %1 konnte nicht geschrieben werden: %2"),
                 {cli::quoted(file), reason.toStdString()}));
}

} // namespace cli
