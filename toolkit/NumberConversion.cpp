// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/NumberConversion.h"

#include "util/WholeNumber.h"

#include <QCoreApplication>

ConvertError::ConvertError(const QString& message) : std::runtime_error(message.toStdString()) {}

QString ConvertError::message() const {
    return QString::fromStdString(what());
}

int32_t StrToInt(const QString& text) {
    if (const auto value = ParseWholeNumber(text.toStdString())) return *value;
    throw ConvertError(
        QCoreApplication::translate("Application", "'%1' ist keine gültige ganze Zahl.").arg(text));
}
