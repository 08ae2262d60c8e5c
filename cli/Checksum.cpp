// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Checksum.h"

#include "cli/Output.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QJsonDocument>

namespace cli {

QString checksumOf(QJsonObject content) {
    content.remove(QLatin1String(ChecksumKey));
    return QString::fromLatin1(
        QCryptographicHash::hash(QJsonDocument(content).toJson(QJsonDocument::Compact),
                                 QCryptographicHash::Sha256)
            .toHex());
}

std::string jsonLineWithChecksum(const QJsonObject& object) {
    std::string line = jsonLine(object); // "{...}\n"
    line.resize(line.size() - 2);
    if (!object.isEmpty()) line += ',';
    return line + '"' + ChecksumKey + "\":\"" + checksumOf(object).toStdString() + "\"}\n";
}

} // namespace cli
