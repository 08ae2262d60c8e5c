// SPDX-License-Identifier: GPL-3.0-or-later
// The sizes of count --memory, read by hand: every accepted form with its bytes, and what is no
// size or too large, also texts far longer than any typed one.
#include "cli/MemorySize.h"

#include <QTest>

Q_DECLARE_METATYPE(cli::MemorySize::Status)

class TestMemorySize : public QObject {
    Q_OBJECT
private slots:
    void read_data();
    void read();
};

void TestMemorySize::read_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<cli::MemorySize::Status>("status");
    QTest::addColumn<quint64>("bytes");

    using enum cli::MemorySize::Status;
    QTest::newRow("G") << QByteArray("8G") << Valid << quint64(8'000'000'000);
    QTest::newRow("M") << QByteArray("512M") << Valid << quint64(512'000'000);
    QTest::newRow("GiB") << QByteArray("16GiB") << Valid << quint64(17'179'869'184);
    QTest::newRow("lower case units") << QByteArray("2mib") << Valid << quint64(2'097'152);
    QTest::newRow("k") << QByteArray("3k") << Valid << quint64(3000);
    QTest::newRow("Ki") << QByteArray("3Ki") << Valid << quint64(3072);
    QTest::newRow("TB") << QByteArray("2TB") << Valid << quint64(2'000'000'000'000);
    QTest::newRow("Ti") << QByteArray("1Ti") << Valid << quint64(1'099'511'627'776);
    QTest::newRow("plain bytes") << QByteArray("4096") << Valid << quint64(4096);
    QTest::newRow("bytes with B") << QByteArray("4096B") << Valid << quint64(4096);
    QTest::newRow("bytes with b") << QByteArray("4096b") << Valid << quint64(4096);
    QTest::newRow("decimal point") << QByteArray("1.5T") << Valid << quint64(1'500'000'000'000);
    QTest::newRow("decimal comma") << QByteArray("1,5T") << Valid << quint64(1'500'000'000'000);
    // Read as digits: no binary fraction makes 1.1 G one byte short.
    QTest::newRow("a tenth") << QByteArray("1.1G") << Valid << quint64(1'100'000'000);
    QTest::newRow("below a unit") << QByteArray("0.5K") << Valid << quint64(500);
    QTest::newRow("a binary fraction") << QByteArray("0.5Ki") << Valid << quint64(512);
    QTest::newRow("seven decimals") << QByteArray("1.0000001G") << Valid << quint64(1'000'000'100);
    QTest::newRow("rounded down") << QByteArray("1.3333333333333333333333333G") << Valid
                                  << quint64(1'333'333'333);
    QTest::newRow("just below the next byte")
        << QByteArray("0.99999999999999999999999K") << Valid << quint64(999);
    QTest::newRow("a fraction of bytes") << QByteArray("2.9") << Valid << quint64(2);
    QTest::newRow("leading zeros")
        << QByteArray(40000, '0') + "1G" << Valid << quint64(1'000'000'000);
    QTest::newRow("blank before the unit") << QByteArray("1 G") << Valid << quint64(1'000'000'000);
    QTest::newRow("leading blank") << QByteArray(" 1G") << Valid << quint64(1'000'000'000);
    QTest::newRow("trailing blank") << QByteArray("1G ") << Valid << quint64(1'000'000'000);
    QTest::newRow("blanks everywhere")
        << QByteArray("\t 1,5 GiB \n") << Valid << quint64(1'610'612'736);
    QTest::newRow("many blanks") << "1" + QByteArray(40000, ' ') + "G" << Valid
                                 << quint64(1'000'000'000);
    QTest::newRow("the largest") << QByteArray("9223372036854775807") << Valid
                                 << quint64(9'223'372'036'854'775'807);
    QTest::newRow("just below 2^63 in Ti")
        << QByteArray("8388607.999999999999Ti") << Valid << quint64(9'223'372'036'854'775'806);

    QTest::newRow("one above the largest")
        << QByteArray("9223372036854775808") << TooLarge << quint64(0);
    QTest::newRow("2^63 in Ti") << QByteArray("8388608Ti") << TooLarge << quint64(0);
    QTest::newRow("beyond any number") << QByteArray("99999999999T") << TooLarge << quint64(0);
    QTest::newRow("beyond 64 bits")
        << QByteArray("100000000000000000000") << TooLarge << quint64(0);
    QTest::newRow("many digits") << QByteArray(40000, '9') + "G" << TooLarge << quint64(0);

    QTest::newRow("empty") << QByteArray() << NotASize << quint64(0);
    QTest::newRow("blanks only") << QByteArray("   ") << NotASize << quint64(0);
    QTest::newRow("a word") << QByteArray("viel") << NotASize << quint64(0);
    QTest::newRow("unit only") << QByteArray("G") << NotASize << quint64(0);
    QTest::newRow("zero") << QByteArray("0G") << NotASize << quint64(0);
    QTest::newRow("less than a byte") << QByteArray("0.0001K") << NotASize << quint64(0);
    QTest::newRow("no digit before the point") << QByteArray(".5G") << NotASize << quint64(0);
    QTest::newRow("no digit after the point") << QByteArray("1.G") << NotASize << quint64(0);
    QTest::newRow("two points") << QByteArray("1.5.5G") << NotASize << quint64(0);
    QTest::newRow("binary without a unit") << QByteArray("8i") << NotASize << quint64(0);
    QTest::newRow("binary bytes") << QByteArray("8iB") << NotASize << quint64(0);
    QTest::newRow("capital I") << QByteArray("8GI") << NotASize << quint64(0);
    QTest::newRow("blank inside the unit") << QByteArray("8 G iB") << NotASize << quint64(0);
    QTest::newRow("blank inside the number") << QByteArray("1 2G") << NotASize << quint64(0);
    QTest::newRow("two units") << QByteArray("1GM") << NotASize << quint64(0);
    QTest::newRow("digits after the unit") << QByteArray("1G1") << NotASize << quint64(0);
    QTest::newRow("an unknown unit") << QByteArray("1P") << NotASize << quint64(0);
    QTest::newRow("a sign") << QByteArray("-1G") << NotASize << quint64(0);
    QTest::newRow("a plus sign") << QByteArray("+1G") << NotASize << quint64(0);
    QTest::newRow("an exponent") << QByteArray("1e9") << NotASize << quint64(0);
    QTest::newRow("a no-break space") << QByteArray("1\xc2\xa0G") << NotASize << quint64(0);
    QTest::newRow("a text after many blanks")
        << "1" + QByteArray(40000, ' ') + "X" << NotASize << quint64(0);
    QTest::newRow("a nul byte") << QByteArray("1G\0", 3) << NotASize << quint64(0);
}

void TestMemorySize::read() {
    QFETCH(QByteArray, text);
    QFETCH(cli::MemorySize::Status, status);
    QFETCH(quint64, bytes);

    const cli::MemorySize size =
        cli::readMemorySize(std::string_view(text.constData(), size_t(text.size())));
    QCOMPARE(size.status, status);
    if (status == cli::MemorySize::Valid) QCOMPARE(size.bytes, bytes);
}

QTEST_APPLESS_MAIN(TestMemorySize)
#include "test_memory_size.moc"
