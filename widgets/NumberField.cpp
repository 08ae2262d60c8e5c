// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/NumberField.h"
#include "util/WholeNumber.h"

#include <QLineEdit>
#include <algorithm>
#include <cmath>

int roundAndClamp(double value, int lo, int hi) {
    if (std::isnan(value)) return lo;
    const double rounded = std::nearbyint(std::clamp(value, -1e9, 1e9)); // ties to even
    return std::clamp(static_cast<int>(rounded), lo, hi);
}

NumberField::NumberField(QWidget* parent) : QSpinBox(parent) {
    setKeyboardTracking(true);
    connect(lineEdit(), &QLineEdit::textChanged, this, &NumberField::editTextChanged);
}

int NumberField::typedNumber() const {
    return parseWholeNumber(lineEdit()->text().toStdString()).value_or(minimum());
}

void NumberField::setText(const QString& text) {
    lineEdit()->setText(text);
}

QValidator::State NumberField::validate(QString&, int&) const {
    // Every text is let through: the change handler decides what it means.
    return QValidator::Acceptable;
}

void NumberField::fixup(QString&) const {}

int NumberField::valueFromText(const QString&) const {
    // What the spin box settles on when it leaves the text: the number the handlers used.
    return roundAndClamp(typedNumber(), minimum(), maximum());
}

void NumberField::stepBy(int steps) {
    const int v = std::clamp(roundAndClamp(typedNumber(), minimum(), maximum()) + steps, minimum(),
                             maximum());
    lineEdit()->setText(QString::number(v));
}

void NumberField::setValueFromOutside(int value) {
    if (!isEnabled()) return;
    lineEdit()->setText(QString::number(std::clamp(value, minimum(), maximum())));
}
