// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QJsonObject>
#include <QString>

#include <string>

// The checksum of what the tool writes for itself to read again (a checkpoint, the --json result
// of a count, which count --sum adds): a changed digit or a damaged file is found, not a sum
// that merely looks exact. It guards against accidents only: anyone may compute it anew.
namespace cli {

// The key of the checksum over the rest of the content.
constexpr const char* ChecksumKey = "sha256";

// SHA-256 of the content without the checksum, as compact JSON, in hexadecimal. Qt writes the
// keys sorted, so the text is the same however the file was ordered or indented.
QString checksumOf(QJsonObject content);

// The object as one line of Qt's compact JSON, its checksum added as the last key: the keys
// before it stay as they are written without one.
std::string jsonLineWithChecksum(const QJsonObject& object);

} // namespace cli
