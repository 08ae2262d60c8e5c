// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/Pictures.h"

#include <QImageReader>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <cstdlib>

namespace {

// The ring token: '.' background, 'X' black, 'o' white.
const char* const tokenPattern[25] = {
    ".........XXXXXXX.........", "......XXXXXXXXXXXXX......", ".....XXXXXXXXXXXXXXX.....",
    "....XXXXXoooooooXXXXX....", "...XXXXoooooooooooXXXX...", "..XXXXooooXXXXXooooXXXX..",
    ".XXXXoooXXXXXXXXXoooXXXX.", ".XXXoooXXXXXXXXXXXoooXXX.", ".XXXooXXXXoooooXXXXooXXX.",
    "XXXXooXXXoooooooXXXoooXXX", "XXXooXXXoooXXXoooXXXooXXX", "XXXooXXXooXXXXXooXXXooXXX",
    "XXXooXXXooXXXXXooXXXooXXX", "XXXooXXXooXXXXXooXXXooXXX", "XXXooXXXoooXXXoooXXXooXXX",
    "XXXXooXXXoooooooXXXoooXXX", ".XXXooXXXXoooooXXXXooXXX.", ".XXXoooXXXXXXXXXXXoooXXX.",
    ".XXXXoooXXXXXXXXXoooXXXX.", "..XXXXooooXXXXXooooXXXX..", "...XXXXoooooooooooXXXX...",
    "....XXXXXXoooooXXXXXX....", ".....XXXXXXXXXXXXXXX.....", "......XXXXXXXXXXXXX......",
    ".........XXXXXXX.........",
};

// The two ends of the allowed range for each channel: red 239 to 255, green 214 to 247, blue 173
// to 214. They carry no alpha.
constexpr QRgb paperDark = 0xEFD6AD;
constexpr QRgb paperLight = 0xFFF7D6;

// Each channel is tested on its own, so the tones form a box between the two colours and need not
// lie on a line between them. Alpha is not looked at.
bool withinPaperTones(QRgb c) {
    return qRed(c) >= qRed(paperDark) && qRed(c) <= qRed(paperLight) &&
           qGreen(c) >= qGreen(paperDark) && qGreen(c) <= qGreen(paperLight) &&
           qBlue(c) >= qBlue(paperDark) && qBlue(c) <= qBlue(paperLight);
}

// The largest difference in one channel, not a sum. From 0xF7E7C6 to 0xF7DEBD red stays the same
// while green and blue each drop by 9, so the step is 9.
int channelStep(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

} // namespace

// The stored files are checked through QImageReader, before any conversion. The remaining tests
// take the pictures from the functions the program calls and check their pixels.
class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void storedFiles_data();
    void storedFiles();
    void tokens_data();
    void tokens();
    void textureTones();
    void textureShares();
    void textureTilesWithoutSeams();
};

void TestPictures::storedFiles_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("maxColours"); // 0: not an indexed picture

    // The format is wrapped in QByteArray because a bare literal would be stored as QString and
    // not match the column's type.
    QTest::newRow("silver token") << ":/pictures/token_silver.png" << QByteArray("png") << 25 << 16;
    QTest::newRow("white token") << ":/pictures/token_white.png" << QByteArray("png") << 25 << 16;
    QTest::newRow("texture") << ":/pictures/texture.gif" << QByteArray("gif") << 135 << 0;
    QTest::newRow("icon") << ":/pictures/icon.png" << QByteArray("png") << 64 << 0;
}

void TestPictures::storedFiles() {
    QFETCH(QString, path);
    QFETCH(QByteArray, format);
    QFETCH(int, side);
    QFETCH(int, maxColours);
    QImageReader reader(path);
    // The format is asked for before read(), while the device still stands at the start of the
    // picture.
    QCOMPARE(reader.format(), format);
    const QImage image = reader.read();
    // A null image would fail the size comparison as well, but without the reader's reason.
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(side, side));
    // The palette is checked just for the tokens. Their colour table may be smaller than 16
    // entries, not larger.
    if (maxColours > 0) {
        QCOMPARE(image.format(), QImage::Format_Indexed8);
        QVERIFY(image.colorCount() <= maxColours);
    }
}

void TestPictures::tokens_data() {
    QTest::addColumn<QImage>("token");
    QTest::addColumn<QRgb>("background");
    // The cast is needed because the column holds QRgb, an unsigned type, while the literal is an
    // int.
    QTest::newRow("silver") << tokenSilverPicture() << QRgb(0xC0C0C0);
    QTest::newRow("white") << tokenWhitePicture() << QRgb(0xFFFFFF);
}

void TestPictures::tokens() {
    QFETCH(QImage, token);
    QFETCH(QRgb, background);
    QCOMPARE(token.format(), QImage::Format_RGB32);
    // The size has to be right before the loops, which index the 25 x 25 pattern and the picture
    // with the same numbers.
    QCOMPARE(token.size(), QSize(25, 25));
    for (int y = 0; y < 25; ++y) {
        for (int x = 0; x < 25; ++x) {
            // The pattern is indexed row first, while pixel() takes the column first.
            const char c = tokenPattern[y][x];
            const QRgb expected = c == 'X' ? 0x000000 : c == 'o' ? 0xFFFFFF : background;
            // pixel() gives an RGB32 picture an alpha of 0xFF, so black reads as 0xFF000000.
            // Masking leaves the colour alone, to compare with values written without alpha.
            if ((token.pixel(x, y) & 0xFFFFFF) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(token.pixel(x, y) & 0xFFFFFF, 6, 16, QChar('0'))
                                     .arg(expected, 6, 16, QChar('0'))));
        }
    }
}

void TestPictures::textureTones() {
    const QImage texture = texturePicture();
    QCOMPARE(texture.format(), QImage::Format_RGB32);
    QCOMPARE(texture.size(), QSize(135, 135));
    QSet<QRgb> tones;
    for (int y = 0; y < texture.height(); ++y) {
        for (int x = 0; x < texture.width(); ++x) {
            const QRgb c = texture.pixel(x, y) & 0xFFFFFF;
            QVERIFY2(withinPaperTones(c), qPrintable(QString::number(c, 16)));
            tones.insert(c);
        }
    }
    // The set keeps equal colours once, so its size is the number of different tones. Lost or
    // blended tones change it even when every pixel stays within the paper range.
    QCOMPARE(tones.size(), 28);
}

void TestPictures::textureShares() {
    const QImage texture = texturePicture();
    // A double, so that the divisions below give fractions and not 0. The picture has 135 x 135 =
    // 18225 pixels.
    const double pixels = double(texture.width()) * texture.height();
    int base = 0;
    int darker = 0;
    double red = 0, green = 0, blue = 0;
    for (int y = 0; y < texture.height(); ++y) {
        for (int x = 0; x < texture.width(); ++x) {
            const QRgb c = texture.pixel(x, y) & 0xFFFFFF;
            // The comparison adds 1 for a match and 0 otherwise. It needs the exact colour, so
            // neighbouring tones do not count.
            base += c == 0xF7E7C6;
            darker += c == 0xF7DEBD;
            red += qRed(c);
            green += qGreen(c);
            blue += qBlue(c);
        }
    }
    // For 18225 pixels these limits allow 5468 to 6743 of the base tone and, in the next check,
    // 2552 to 3462 of the darker one.
    QVERIFY2(base / pixels > 0.30 && base / pixels < 0.37, qPrintable(QString::number(base)));
    QVERIFY2(darker / pixels > 0.14 && darker / pixels < 0.19, qPrintable(QString::number(darker)));
    const QString mean =
        QStringLiteral("%1 %2 %3").arg(red / pixels).arg(green / pixels).arg(blue / pixels);
    // The mean colour may differ from 247, 227, 194 by less than 3 per channel. This catches a
    // shift of the other tones that the two shares do not show.
    QVERIFY2(std::abs(red / pixels - 0xF7) < 3, qPrintable(mean));
    QVERIFY2(std::abs(green / pixels - 0xE3) < 3, qPrintable(mean));
    QVERIFY2(std::abs(blue / pixels - 0xC2) < 3, qPrintable(mean));
}

void TestPictures::textureTilesWithoutSeams() {
    // Tiled across the board, the last column meets the first and the last row the first:
    // those steps must be no larger than the steps between neighbours inside the picture.
    const QImage t = texturePicture();
    const int w = t.width();
    const int h = t.height();
    int inside = 0;
    int seam = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The remainder wraps the last column to the first: in a picture 135 wide, x = 134 is
            // compared with x = 0. Looking just right and down still visits each pair of
            // neighbours once.
            const int right = channelStep(t.pixel(x, y), t.pixel((x + 1) % w, y));
            const int below = channelStep(t.pixel(x, y), t.pixel(x, (y + 1) % h));
            // The references choose which maximum a step belongs to. A pixel in the last column
            // has its right step in seam but its lower step in inside, unless it is also in the
            // last row; the corner pixel feeds seam twice.
            int& acrossRight = x == w - 1 ? seam : inside;
            int& acrossBelow = y == h - 1 ? seam : inside;
            acrossRight = std::max(acrossRight, right);
            acrossBelow = std::max(acrossBelow, below);
        }
    QVERIFY2(seam <= inside,
             qPrintable(QStringLiteral("seam %1, inside %2").arg(seam).arg(inside)));
}

// The image readers may be plugins, which are found through the core application that this macro
// creates. QImage needs no window system, so no GUI application is started.
QTEST_GUILESS_MAIN(TestPictures)
#include "test_pictures.moc"
