// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <cstdint>
#include <stdexcept>

// The conversion of a control's text to a whole number, and its error.
class ConvertError : public std::runtime_error {
public:
    explicit ConvertError(const QString& message);
    QString message() const;
};

// Throws ConvertError naming the text when it is not a whole number in the 32-bit range.
int32_t StrToInt(const QString& text);
