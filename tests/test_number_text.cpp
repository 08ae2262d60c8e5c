// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/NumberText.h"

#include <QTest>
#include <clocale>

class TestNumberText : public QObject {
    Q_OBJECT
private slots:
    void text_data();
    void text();
    void fullStopWhateverTheLocale();
    void hugeAndNonFiniteValuesGiveSomeText_data();
    void hugeAndNonFiniteValuesGiveSomeText();
};

void TestNumberText::text_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");

    // What the labels and the board show.
    QTest::newRow("time 12.5") << 12.5 << 1 << 1 << "12.5";
    QTest::newRow("whole seconds lose the decimals") << 3.0 << 1 << 2 << "3";
    QTest::newRow("zero") << 0.0 << 1 << 1 << "0";
    QTest::newRow("zeros of the whole part stay") << 100.0 << 1 << 2 << "100";
    QTest::newRow("10 without decimals stays 10") << 10.0 << 1 << 0 << "10";
    QTest::newRow("move number") << 7.0 << 1 << 0 << "7";
    QTest::newRow("large count") << 14200.0 << 1 << 0 << "14200";
    QTest::newRow("negative with decimals") << -1.5 << 1 << 1 << "-1.5";
    QTest::newRow("only trailing zeros go") << 0.50 << 1 << 2 << "0.5";

    // Halfway goes away from zero; the first rounding hides binary noise.
    QTest::newRow("1.25 to one decimal") << 1.25 << 1 << 1 << "1.3";
    QTest::newRow("2.5 to none") << 2.5 << 1 << 0 << "3";
    QTest::newRow("0.5 to none") << 0.5 << 1 << 0 << "1";
    QTest::newRow("-2.5 to none") << -2.5 << 1 << 0 << "-3";
    QTest::newRow("binary 0.15 is just below half") << 0.15 << 1 << 1 << "0.1";
    QTest::newRow("binary 1.005 is just below half") << 1.005 << 1 << 2 << "1";
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << 1 << 16 << "0.3";
    QTest::newRow("0.3 in binary is below 0.3") << 0.3 << 1 << 16 << "0.3";
    // These lie a little below the half in binary, but are the half at the 17th decimal.
    QTest::newRow("binary 0.105 rounds at the 17th decimal") << 0.105 << 1 << 2 << "0.11";
    QTest::newRow("15 ms") << 15.0 / 1000 << 1 << 2 << "0.02";
    QTest::newRow("carry into the whole part") << 9.96 << 1 << 1 << "10";
    QTest::newRow("carry through all nines") << 999.995 << 1 << 2 << "1000";
    QTest::newRow("time in hundredths") << 1234.0 / 100 << 1 << 1 << "12.3";
    QTest::newRow("time in milliseconds") << 1995.0 / 1000 << 1 << 2 << "2";
    QTest::newRow("16 digits before the point")
        << 1234567890123456.0 << 1 << 2 << "1234567890123456";
    QTest::newRow("large whole number") << 1e20 << 1 << 0 << "100000000000000000000";

    // Negative zero: the "-" stays until the last step, which only turns exactly "-0" into "0".
    QTest::newRow("-0.04 to one decimal") << -0.04 << 1 << 1 << "0";
    QTest::newRow("-0.4 to none") << -0.4 << 1 << 0 << "0";
    QTest::newRow("-0.004 to two decimals") << -0.004 << 1 << 2 << "0";
    QTest::newRow("-0.06 to one decimal") << -0.06 << 1 << 1 << "-0.1";

    // Width pads on the left and never cuts; zeros are removed after padding, so a padded
    // text with decimals ends up shorter than the width.
    QTest::newRow("padded") << 7.0 << 4 << 0 << "   7";
    QTest::newRow("padded with decimals") << 12.5 << 6 << 2 << " 12.5";
    QTest::newRow("zeros removed after padding") << 3.0 << 6 << 2 << "  3";
    QTest::newRow("width zero") << 42.0 << 0 << 0 << "42";
    QTest::newRow("narrower than the text") << 12345.0 << 2 << 0 << "12345";
    QTest::newRow("padded negative zero is kept") << -0.4 << 5 << 0 << "   -0";
    QTest::newRow("padded negative zero from decimals is kept") << -0.04 << 5 << 1 << " -0";
    QTest::newRow("padded zero with decimals") << 0.0 << 4 << 1 << " 0";
}

void TestNumberText::text() {
    QFETCH(double, value);
    QFETCH(int, width);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(numberText(value, width, decimals)), expected);
}

void TestNumberText::fullStopWhateverTheLocale() {
    // A German user's C locale writes a decimal comma with printf; the text must not.
    const char* german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    if (!german) german = std::setlocale(LC_NUMERIC, "de_DE");
    if (!german) QSKIP("no German locale installed");
    const std::string text = numberText(12.5, 1, 2);
    std::setlocale(LC_NUMERIC, "C");
    QCOMPARE(QString::fromStdString(text), QStringLiteral("12.5"));
}

void TestNumberText::hugeAndNonFiniteValuesGiveSomeText_data() {
    QTest::addColumn<double>("value");
    QTest::newRow("1e36") << 1e36;
    QTest::newRow("largest") << std::numeric_limits<double>::max();
    QTest::newRow("-largest") << -std::numeric_limits<double>::max();
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
    QTest::newRow("-infinity") << -std::numeric_limits<double>::infinity();
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN();
}

void TestNumberText::hugeAndNonFiniteValuesGiveSomeText() {
    QFETCH(double, value);
    QVERIFY(!numberText(value, 1, 255).empty());
}

QTEST_APPLESS_MAIN(TestNumberText)
#include "test_number_text.moc"
