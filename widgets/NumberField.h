// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QSpinBox>

// A whole-number field that reports every text the user types, also texts outside the
// limits or not a number at all; typedNumber() reads the text as it stands. A value set from
// outside the program (the arrows, the wheel, the value interface of a screen reader or of
// switch access) is reported as if typed; setValue() and setRange(), the program's own, are not.
class NumberField : public QSpinBox {
    Q_OBJECT
    // Assistive technology sets the value through this property: declared again here, its sets
    // reach setValueFromOutside() instead of QSpinBox::setValue().
    Q_PROPERTY(int value READ value WRITE setValueFromOutside USER true)
public:
    explicit NumberField(QWidget* parent = nullptr);

    // The whole number in the text; the minimum when the text is not a whole number (a decimal
    // fraction included). Not clamped: the handlers do that.
    int typedNumber() const;
    void setText(const QString& text);

    // The arrows: one step from the number shown, kept within the limits.
    void stepBy(int steps) override;
    // A value set from outside: shown within the limits, as if the user had typed it. A
    // disabled field takes none, as it takes no keys.
    void setValueFromOutside(int value);

signals:
    // The text has changed, by typing, by the arrows, by a value set from outside or by
    // setText().
    void editTextChanged();

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    int valueFromText(const QString& text) const override;
};

// Rounds to the nearest whole number, halves to the even neighbour, then limits to lo..hi.
int roundAndClamp(double value, int lo, int hi);
