// SPDX-License-Identifier: GPL-3.0-or-later
// The sizes in the tool's memory messages (German, as the tests run): one size alone in a unit
// that shows it with two digits at least, and two sizes set side by side with the decimals that
// tell them apart, or in bytes.
#include "cli/MemoryCheck.h"

#include <QTest>

class TestMemoryTexts : public QObject {
    Q_OBJECT
private slots:
    void sizeAlone_data();
    void sizeAlone();
    void sizesSideBySide_data();
    void sizesSideBySide();
};

void TestMemoryTexts::sizeAlone_data() {
    QTest::addColumn<qulonglong>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("none") << 0ull << "0 Bytes";
    QTest::newRow("one byte") << 1ull << "1 Byte";
    QTest::newRow("bytes") << 999ull << "999 Bytes";
    QTest::newRow("a kilobyte") << 1000ull << "1,0 kB";
    QTest::newRow("kilobytes, rounded half up") << 1450ull << "1,5 kB";
    QTest::newRow("just below ten kilobytes") << 9950ull << "10 kB";
    QTest::newRow("hundreds of kilobytes") << 640'499ull << "640 kB";
    QTest::newRow("just below a megabyte") << 999'600ull << "1,0 MB";
    QTest::newRow("megabytes") << 5'240'000ull << "5,2 MB";
    QTest::newRow("just below ten megabytes") << 9'960'000ull << "0,010 GB";
    // From 10 MB on gigabytes, as the messages always gave them.
    QTest::newRow("tens of megabytes") << 19'000'000ull << "0,019 GB";
    QTest::newRow("hundreds of megabytes") << 656'783'092ull << "0,66 GB";
    QTest::newRow("just below a gigabyte") << 999'999'999ull << "1,00 GB";
    QTest::newRow("gigabytes") << 21'471'790'056ull << "21,5 GB";
}

void TestMemoryTexts::sizeAlone() {
    QFETCH(qulonglong, bytes);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(cli::sizeText(bytes)), text);
}

void TestMemoryTexts::sizesSideBySide_data() {
    QTest::addColumn<qulonglong>("first");
    QTest::addColumn<qulonglong>("second");
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<QString>("secondText");

    QTest::newRow("far apart") << 656'783'092ull << 600'000'000ull << "0,66 GB"
                               << "0,60 GB";
    QTest::newRow("apart in their own units") << 99'779'804ull << 1ull << "0,100 GB"
                                              << "1 Byte";
    QTest::newRow("rounded apart across a gigabyte")
        << 1'050'000'000ull << 1'049'999'999ull << "1,1 GB"
        << "1,0 GB";
    QTest::newRow("a decimal more") << 1'040'000'000ull << 999'000'000ull << "1,04 GB"
                                    << "1,00 GB";
    QTest::newRow("a megabyte apart") << 656'783'092ull << 655'800'000ull << "0,657 GB"
                                      << "0,656 GB";
    QTest::newRow("a kilobyte apart") << 656'783'092ull << 656'782'000ull << "0,656783 GB"
                                      << "0,656782 GB";
    // Closer than the sixth decimal: bytes.
    QTest::newRow("one byte apart") << 656'783'092ull << 656'783'091ull << "656783092 Bytes"
                                    << "656783091 Bytes";
    QTest::newRow("one byte apart across units")
        << 10'000'001ull << 9'999'999ull << "10000001 Bytes"
        << "9999999 Bytes";
    QTest::newRow("kilobytes to the byte") << 1500ull << 1499ull << "1,500 kB"
                                           << "1,499 kB";
    QTest::newRow("the same") << 8'000'000'000ull << 8'000'000'000ull << "8,0 GB"
                              << "8,0 GB";
}

void TestMemoryTexts::sizesSideBySide() {
    QFETCH(qulonglong, first);
    QFETCH(qulonglong, second);
    QFETCH(QString, firstText);
    QFETCH(QString, secondText);
    const auto [firstShown, secondShown] = cli::sizeTexts(first, second);
    QCOMPARE(QString::fromStdString(firstShown), firstText);
    QCOMPARE(QString::fromStdString(secondShown), secondText);
    // The other way round alike.
    const auto [secondAgain, firstAgain] = cli::sizeTexts(second, first);
    QCOMPARE(QString::fromStdString(firstAgain), firstText);
    QCOMPARE(QString::fromStdString(secondAgain), secondText);
}

QTEST_GUILESS_MAIN(TestMemoryTexts)
#include "test_memory_texts.moc"
