// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Checkpoint.h"

#include "cli/Checksum.h"
#include "cli/Output.h"
#include "cli/StrictJson.h"
#include "cli/Texts.h"
#include "files/PathLinks.h"
#include "files/SafeFile.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <cstdint>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cli {
namespace {

// What the file says it is, so that another JSON file is not taken for a checkpoint.
constexpr const char* Kind = "acht-damen-cli count --checkpoint";
constexpr int64_t Int64Max = std::numeric_limits<int64_t>::max();
constexpr int64_t Int32Max = std::numeric_limits<int32_t>::max();
// Far more seconds than any count takes; only bounds the number read.
constexpr double MaxCheckpointSeconds = 1e18;

// In the file, the counted tasks of the part are a bit map, bit j for the part's j-th task (the
// low bit of byte j / 8 first), in Base64: small even for many tasks.
QByteArray countedBits(const CountCheckpoint& checkpoint) {
    const std::vector<size_t> part = checkpoint.partTasks();
    const size_t partTasks = part.size();
    QByteArray bits(static_cast<qsizetype>((partTasks + 7) / 8), '\0');
    for (size_t j = 0; j < partTasks; ++j)
        if (checkpoint.counted[part[j]])
            bits[static_cast<qsizetype>(j / 8)] =
                static_cast<char>(bits[static_cast<qsizetype>(j / 8)] | (1 << (j % 8)));
    return bits.toBase64();
}

// The counted tasks from the bit map, or false when it does not fit the part.
bool readCountedBits(const QJsonValue& value, CountCheckpoint& checkpoint) {
    if (!value.isString()) return false;
    const auto result = QByteArray::fromBase64Encoding(value.toString().toLatin1(),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray& bits = result.decoded;
    const std::vector<size_t> part = checkpoint.partTasks();
    const size_t partTasks = part.size();
    if (!result || size_t(bits.size()) != (partTasks + 7) / 8) return false;
    checkpoint.counted.assign(checkpoint.tasks, false);
    for (size_t j = 0; j < size_t(bits.size()) * 8; ++j) {
        if ((static_cast<unsigned char>(bits[qsizetype(j / 8)]) >> (j % 8) & 1u) == 0) continue;
        if (j >= partTasks) return false;
        checkpoint.counted[part[j]] = true;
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

// The file's bytes, or nothing when there is no such file. Only a regular file is read, and at
// most MaxCheckpointSize bytes of it: a folder, a device such as /dev/zero or a FIFO (opened
// without waiting for a writer) is refused at once.
std::optional<QByteArray> readCheckpointFile(const std::string& file, const ReadFunction& read) {
    const std::string named = quoted(file);
    const auto unreadableFor = [&named](const std::string& reason) {
        return CheckpointError(
            fill(translate("cli", "Der Prüfpunkt %1 lässt sich nicht lesen: %2"), {named, reason}));
    };
    const auto unreadable = [&unreadableFor](int error) {
        return unreadableFor(systemErrorText(error));
    };
    // A name that a picture's -o would refuse (links in a loop, another user's link in /tmp).
    const QString refused = refusedPath(QByteArray::fromStdString(file));
    if (!refused.isEmpty()) throw unreadableFor(refused.toStdString());
    errno = 0;
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        throw unreadable(errno);
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat status {};
    if (::fstat(fd, &status) != 0) throw unreadable(errno);
    if (!S_ISREG(status.st_mode))
        throw CheckpointError(
            fill(translate("cli", "Der Prüfpunkt %1 ist keine gewöhnliche Datei, sondern %2"),
                 {named, nonFileKind(status.st_mode)}));
    const CheckpointError tooLarge(
        fill(translate("cli", "Die Datei %1 ist größer als %2 KiB und damit kein Prüfpunkt von "
                              "'acht-damen-cli count'"),
             {named, std::to_string(MaxCheckpointSize / 1024)}));
    if (status.st_size > static_cast<off_t>(MaxCheckpointSize)) throw tooLarge;
    QByteArray bytes;
    char buffer[4096];
    while (true) {
        errno = 0;
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw unreadable(errno);
        if (n == 0) return bytes;
        bytes.append(buffer, n);
        if (size_t(bytes.size()) > MaxCheckpointSize) throw tooLarge; // it grew while read
    }
}

// What a checkpoint file holds, read strictly as the tool writes it; each value is also kept as
// JSON for the checksum.
struct CheckpointContent {
    CountCheckpoint checkpoint;
    QJsonObject json;
    // A key the tool does not write: no checksum of the tool's covers it.
    bool foreignKey = false;
};

// Reads the value of one of the keys the tool writes into content.
void readValue(StrictJsonReader& reader, const std::string& key, CheckpointContent& content) {
    CountCheckpoint& checkpoint = content.checkpoint;
    QJsonObject& json = content.json;
    const QString name = QString::fromStdString(key);
    const auto whole = [&](int64_t min, int64_t max) {
        const int64_t value = reader.whole(key, min, max);
        json.insert(name, qint64(value));
        return value;
    };
    if (key == "checkpoint" || key == "countedTasks" || key == ChecksumKey) {
        const std::string text = reader.text(key);
        if (key == "checkpoint" && text != Kind) reader.fail();
        json.insert(name, QString::fromStdString(text));
    } else if (key == "counter") {
        checkpoint.counter = int(whole(0, Int32Max));
    } else if (key == "n") {
        checkpoint.n = int(whole(counting::MinCountSize, counting::MaxCountSize));
    } else if (key == "super") {
        checkpoint.superQueens = reader.boolean(key);
        json.insert(name, checkpoint.superQueens);
    } else if (key == "part") {
        const auto [part, parts] = reader.pair(key, 1, Int32Max);
        if (part > parts) reader.fail();
        checkpoint.part = int(part);
        checkpoint.parts = int(parts);
        json.insert(name, QJsonArray{checkpoint.part, checkpoint.parts});
    } else if (key == "tasks") {
        checkpoint.tasks = size_t(whole(0, Int32Max));
    } else if (key == "counted") {
        whole(0, Int32Max);
    } else if (key == "total") {
        checkpoint.tally.total = whole(0, Int64Max);
    } else if (key == "unique") {
        checkpoint.tally.unique = whole(0, Int64Max);
    } else if (key == "uniqueEighths") {
        checkpoint.tally.uniqueEighths = whole(0, 7);
    } else { // seconds
        checkpoint.seconds = reader.seconds(key, MaxCheckpointSeconds);
        json.insert(name, checkpoint.seconds);
    }
}

// The content of a checkpoint file; throws JsonContentError when it is no such object.
CheckpointContent readContent(std::string_view text) {
    CheckpointContent content;
    StrictJsonReader reader(text);
    reader.readObject(
        {"checkpoint", "counter", "n", "super", "part", "tasks", "counted", "total", "unique",
         "seconds"},
        {"uniqueEighths", "countedTasks", ChecksumKey},
        [&](const std::string& key) { readValue(reader, key, content); },
        [&](const std::string&) {
            reader.skipValue();
            content.foreignKey = true;
        });
    return content;
}

// What every count keeps: counted by rows, each placement adds one essentially different one
// and at least one to all, without eighths; a whole count ends with whole ones, at most all.
bool possibleTally(const CountCheckpoint& checkpoint) {
    const counting::CountTally& tally = checkpoint.tally;
    const bool byRows = !counting::countsByHalves(checkpoint.n, checkpoint.superQueens);
    const bool complete = checkpoint.parts == 1 && checkpoint.countedTasks() == checkpoint.tasks;
    return !((byRows || complete) && (tally.uniqueEighths != 0 || tally.unique > tally.total));
}

} // namespace

std::vector<size_t> CountCheckpoint::partTasks() const {
    // A checkpoint read from a file may name a count that does not exist; its part has no tasks.
    if (n < counting::MinCountSize || n > counting::MaxCountSize || part < 1 || part > parts ||
        tasks != counting::countTasks(n, superQueens).size())
        return {};
    return counting::partTasks(n, superQueens, part, parts);
}

size_t CountCheckpoint::countedTasks() const {
    size_t count = 0;
    for (const bool taskCounted : counted)
        count += taskCounted;
    return count;
}

CountCheckpoint emptyCheckpoint(int n, bool superQueens, int part, int parts) {
    CountCheckpoint checkpoint;
    checkpoint.n = n;
    checkpoint.superQueens = superQueens;
    checkpoint.part = part;
    checkpoint.parts = parts;
    checkpoint.tasks = counting::countTasks(n, superQueens).size();
    checkpoint.counted.assign(checkpoint.tasks, false);
    return checkpoint;
}

std::optional<CountCheckpoint> readCheckpoint(const std::string& file) {
    return readCheckpoint(
        file, [](int fd, void* buffer, size_t size) { return ::read(fd, buffer, size); });
}

std::optional<CountCheckpoint> readCheckpoint(const std::string& file, const ReadFunction& read) {
    const std::optional<QByteArray> bytes = readCheckpointFile(file, read);
    if (!bytes) return std::nullopt;
    const auto notACheckpoint = [&file](const std::string& why = {}) {
        const std::string text =
            fill(translate("cli", "Die Datei %1 ist kein Prüfpunkt von 'acht-damen-cli count'"),
                 {cli::quoted(file)});
        return CheckpointError(why.empty() ? text : text + ": " + why);
    };
    CheckpointContent content;
    try {
        content = readContent(std::string_view(bytes->constData(), size_t(bytes->size())));
    } catch (const JsonContentError&) {
        throw notACheckpoint();
    }
    CountCheckpoint& checkpoint = content.checkpoint;
    const QJsonObject& json = content.json;
    // Another version's checkpoint is refused as such (checkSameCount); it may have no checksum.
    if (checkpoint.counter != counting::CounterVersion) return checkpoint;
    // One changed digit of the tally or one changed character of the bit map would give a wrong
    // total that looks exact: the checksum covers every value.
    if (content.foreignKey || json.value(QLatin1String(ChecksumKey)).toString() != checksumOf(json))
        throw notACheckpoint(translate(
            "cli", "seine Prüfsumme passt nicht zu seinem Inhalt (verändert oder beschädigt)"));
    // The number of counted tasks is saved twice, as a number and in the bit map: a bit map
    // that lost or gained a task is refused.
    if (!readCountedBits(json.value("countedTasks"), checkpoint) ||
        checkpoint.countedTasks() != size_t(json.value(QLatin1String("counted")).toInteger()))
        throw notACheckpoint();
    if (!possibleTally(checkpoint)) throw notACheckpoint();
    return checkpoint;
}

bool addToTally(counting::CountTally& sum, const counting::CountTally& more) {
    counting::CountTally result = sum;
    int64_t eighths = 0;
    if (__builtin_add_overflow(result.total, more.total, &result.total) ||
        __builtin_add_overflow(result.unique, more.unique, &result.unique) ||
        __builtin_add_overflow(result.uniqueEighths, more.uniqueEighths, &eighths) ||
        __builtin_add_overflow(result.unique, eighths / 8, &result.unique))
        return false;
    result.uniqueEighths = eighths % 8;
    sum = result;
    return true;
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
    QJsonObject json{{"checkpoint", Kind},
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
    json.insert(ChecksumKey, checksumOf(json));
    const QByteArray data = QJsonDocument(json).toJson(QJsonDocument::Indented);
    // Written like a picture: the old checkpoint stays until the new one is whole on the disk.
    const QString reason = writeFileData(QString::fromStdString(file), data);
    if (!reason.isEmpty())
        throw CheckpointError(
            fill(translate("cli", "Der Prüfpunkt %1 konnte nicht geschrieben werden: %2"),
                 {cli::quoted(file), reason.toStdString()}));
}

} // namespace cli
