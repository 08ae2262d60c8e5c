// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/WholeNumber.h"

#include <QTest>

// Feeds texts to parseWholeNumber and checks both whether it accepts them and which number it
// returns. Qt Test calls parse once for each row that parse_data adds. By these rows a valid text
// is optional leading spaces, at most one sign, then digits up to the end, within the signed
// 32-bit range. The value column counts only in valid rows; the 0 in a rejected row is a filler.
class TestWholeNumber : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
};

void TestWholeNumber::parse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");

    QTest::newRow("digits") << "5" << true << 5;
    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("plus sign") << "+12" << true << 12;
    QTest::newRow("minus sign") << "-3" << true << -3;
    QTest::newRow("minus zero") << "-0" << true << 0;
    QTest::newRow("leading blanks") << "   7" << true << 7;
    QTest::newRow("leading blanks before the sign") << "  -7" << true << -7;
    // The range applies to the value, not to the number of characters, so zeros in front must not
    // cause an overflow.
    QTest::newRow("leading zeros") << "0000000000002147483647" << true << 2147483647;
    QTest::newRow("largest") << "2147483647" << true << 2147483647;
    // The literal 2147483648 does not fit a 32-bit int, so the smallest value is reached by
    // subtraction.
    QTest::newRow("smallest") << "-2147483648" << true << int(-2147483647 - 1);

    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("blanks only") << "   " << false << 0;
    QTest::newRow("sign only") << "-" << false << 0;
    QTest::newRow("two signs") << "+-1" << false << 0;
    QTest::newRow("blank after the sign") << "- 1" << false << 0;
    QTest::newRow("trailing blank") << "12 " << false << 0;
    QTest::newRow("letters") << "abc" << false << 0;
    QTest::newRow("letter after digits") << "12a" << false << 0;
    QTest::newRow("decimal point") << "7.5" << false << 0;
    QTest::newRow("decimal comma") << "7,5" << false << 0;
    // Only spaces count as leading blanks; a tab makes the text invalid.
    QTest::newRow("leading tab") << "\t7" << false << 0;
    QTest::newRow("one above the largest") << "2147483648" << false << 0;
    QTest::newRow("one below the smallest") << "-2147483649" << false << 0;
    QTest::newRow("far too many digits") << "99999999999999999999999" << false << 0;
}

void TestWholeNumber::parse() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    const std::string utf8 = text.toStdString();
    const std::optional<int32_t> parsed = parseWholeNumber(utf8);
    QCOMPARE(parsed.has_value(), valid);
    // A rejected text leaves parsed empty, and an empty optional must not be dereferenced.
    if (valid) QCOMPARE(*parsed, value);
}

QTEST_APPLESS_MAIN(TestWholeNumber)
#include "test_whole_number.moc"
