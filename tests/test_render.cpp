// SPDX-License-Identifier: GPL-3.0-or-later
// acht-damen-cli render: the pictures equal the window's board surface for the same state, --crop,
// SVG output, and the tool's messages for bad arguments and failed writes.
#include "CliRun.h"
#include "RenderRun.h"
#include "WindowFixture.h"
#include "util/NumberText.h"
#include "widgets/NumberField.h"
#include "widgets/PlacementList.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>

namespace {

// The box of every pixel that is not white.
QRect inkBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != White) box |= QRect(x, y, 1, 1);
    return box;
}

// The statistics line's time cell: from the left edge to where "Schritte" begins.
QRect timeCell() {
    QImage scratch(1, 1, QImage::Format_RGB32);
    Canvas canvas(&scratch);
    canvas.setFontSize(11);
    canvas.setFontBold(true);
    return {0, 10, 210, canvas.textHeight(QString())};
}

// Whether the cell shows "Zeit: <t> s", as the window writes it, for some t up to 5 s.
bool showsATime(const QImage& picture) {
    const QRect cell = timeCell();
    for (int ms = 0; ms <= 5000; ms += 10) {
        QImage alone = whiteImage(picture.width(), picture.height());
        {
            Canvas canvas(&alone);
            canvas.setFontName(QStringLiteral("Verdana"));
            canvas.setFontSize(11);
            canvas.setFontBold(true);
            canvas.drawText(10, 10,
                            QStringLiteral("Zeit: %1 s")
                                .arg(QString::fromStdString(numberText(ms / 1000.0, 1, 2))));
        }
        if (alone.copy(cell) == picture.copy(cell)) return true;
    }
    return false;
}

// The mean difference of two pictures' grey levels over the 8 x 8 block at corner.
constexpr int Block = 8;
int blockDifference(const QImage& a, const QImage& b, QPoint corner) {
    int sum = 0;
    for (int y = corner.y(); y < corner.y() + Block; ++y)
        for (int x = corner.x(); x < corner.x() + Block; ++x)
            sum += qGray(a.pixel(x, y)) - qGray(b.pixel(x, y));
    return qAbs(sum) / (Block * Block);
}

// The block (on a grid of half blocks) where the two pictures differ most.
QPoint worstBlock(const QImage& a, const QImage& b) {
    QPoint worst;
    int most = -1;
    for (int y = 0; y + Block <= a.height(); y += Block / 2)
        for (int x = 0; x + Block <= a.width(); x += Block / 2)
            if (const int d = blockDifference(a, b, {x, y}); d > most) {
                most = d;
                worst = {x, y};
            }
    return worst;
}

} // namespace

class RenderTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString file(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // The key property: for the same state, render paints exactly what the window's board surface
    // holds. Queens: a placement replayed from the list, and placing-puzzle positions with
    // their crosses; tour: the board after a run, also with the statistics line and "-X-".
    void renderEqualsTheWindow_data() {
        QTest::addColumn<ProgramMode>("mode");
        QTest::addColumn<QStringList>("args");
        QTest::newRow("queens 8, third listed placement")
            << ProgramMode::Queens << QStringList{"queens", "8", "--placement", "list:2"};
        QTest::newRow("queens 11, last listed placement (columns A, B)")
            << ProgramMode::Queens << QStringList{"queens", "11", "--placement", "list:end"};
        QTest::newRow("queens 8, puzzle with conflicts")
            << ProgramMode::Queens
            << QStringList{"queens", "8", "--placement", "15863742", "--puzzle"};
        QTest::newRow("queens 8, Superdamen puzzle: knight contacts")
            << ProgramMode::Queens
            << QStringList{"queens", "8", "--placement", "15863724", "--puzzle", "--super"};
        QTest::newRow("tour 5 x 5, gap search with its statistics line")
            << ProgramMode::KnightsTour << QStringList{"tour", "5", "5", "--gap"};
        QTest::newRow("tour 4 x 4, gap search finds none: -X-")
            << ProgramMode::KnightsTour << QStringList{"tour", "4", "4", "--gap"};
        QTest::newRow("tour 7 x 6 from C 2, heuristic")
            << ProgramMode::KnightsTour << QStringList{"tour", "7", "6", "--start", "3", "2"};
    }
    void renderEqualsTheWindow() {
        QFETCH(ProgramMode, mode);
        QFETCH(QStringList, args);
        WindowFixture f(mode);
        GameForm& w = *f.window;
        if (mode == ProgramMode::Queens) {
            const int n = args[1].toInt();
            typeText(findNumberField(w, "sizeSpin"), args[1]);
            const qsizetype at = args.indexOf(QStringLiteral("--placement")) + 1;
            if (args.contains(QStringLiteral("--puzzle"))) {
                findCheckBox(w, "superQueensCheck")
                    ->setChecked(args.contains(QStringLiteral("--super")));
                QTest::mouseClick(findCheckBox(w, "puzzleCheck"), Qt::LeftButton);
                const BoardOrigin o = f.origin(n, n);
                for (int r = 0; r < n; ++r)
                    f.clickBoard(
                        WindowFixture::squareCentre(o, Square(args[at].at(r).digitValue(), r + 1)));
            } else {
                findCheckBox(w, "animationCheck")->setChecked(false);
                QTest::mouseClick(findButton(w, "startButton"), Qt::LeftButton);
                // "list:K" clicks entry K; "list:end" clicks the first and goes to the end.
                const bool toEnd = args[at] == QLatin1String("list:end");
                const int item = toEnd ? 0 : args[at].mid(5).toInt();
                QTest::mouseClick(findList(w, "placementList")->viewport(), Qt::LeftButton, {},
                                  findList(w, "placementList")->itemRect(item).center());
                if (toEnd) QTest::keyClick(findList(w, "placementList"), Qt::Key_End);
                QCOMPARE(findList(w, "placementList")->itemIndex(),
                         toEnd ? findList(w, "placementList")->count() - 1 : item);
                args[at] =
                    findList(w, "placementList")->item(findList(w, "placementList")->itemIndex());
            }
        } else {
            typeText(findNumberField(w, "widthSpin"), args[1]);
            typeText(findNumberField(w, "heightSpin"), args[2]);
            const qsizetype start = args.indexOf(QStringLiteral("--start"));
            typeText(findLineEdit(w, "startColumnEdit"),
                     start > 0 ? args[start + 1] : QStringLiteral("1"));
            typeText(findLineEdit(w, "startRowEdit"),
                     start > 0 ? args[start + 2] : QStringLiteral("1"));
            findCheckBox(w, "gapSearchCheck")->setChecked(args.contains(QStringLiteral("--gap")));
            QTest::mouseClick(findButton(w, "startButton"), Qt::LeftButton);
        }
        const QImage window =
            findBoardSurface(w, "board")->surface().convertToFormat(QImage::Format_RGB32);
        const QImage rendered = render(args, file(QStringLiteral("same.png")));
        QCOMPARE(rendered.size(), window.size());
        // The time of a gap search is the one thing the two runs cannot share.
        const bool timed = args.contains(QStringLiteral("--gap"));
        QImage a = window, b = rendered;
        if (timed) {
            QVERIFY(showsATime(window));
            QVERIFY(showsATime(rendered));
            for (QImage* image : {&a, &b})
                QPainter(image).fillRect(timeCell(), Qt::white);
        }
        QVERIFY2(a == b, qPrintable(QStringLiteral("render differs from the window at %1")
                                        .arg(firstDifference(a, b, a.rect()))));
    }

    // --crop: the board with its letters and numbers and a small margin on every side, cut
    // from the very picture without --crop.
    void cropIsTheLabelledBoard_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("queens 8 with a placement")
            << QStringList{"queens", "8", "--placement", "15863724"};
        QTest::newRow("queens 16") << QStringList{"queens", "16"};
        QTest::newRow("tour 6 x 5") << QStringList{"tour", "6", "5"};
    }
    void cropIsTheLabelledBoard() {
        QFETCH(QStringList, args);
        const QImage whole = render(args, file(QStringLiteral("whole.png")));
        const QImage cropped =
            render(args << QStringLiteral("--crop"), file(QStringLiteral("cropped.png")));
        QVERIFY(!whole.isNull() && !cropped.isNull());
        const QRect ink = inkBox(whole), inkCropped = inkBox(cropped);
        QCOMPARE(inkCropped.size(), ink.size());
        const QPoint offset = ink.topLeft() - inkCropped.topLeft();
        QCOMPARE(cropped, whole.copy(QRect(offset, cropped.size())));
        for (const int margin :
             {inkCropped.left(), inkCropped.top(), cropped.width() - 1 - inkCropped.right(),
              cropped.height() - 1 - inkCropped.bottom()}) {
            QVERIFY2(margin >= 4 && margin <= 20, qPrintable(QString::number(margin)));
        }
    }

    // SVG: a valid picture of shapes, embedded tokens or texture, and real texts, that looks
    // like the PNG. Endings in any case; the file named by --output, the long name of -o.
    void svgIsVectorAndLooksLikeThePng_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("someText");
        QTest::newRow("queens puzzle: tokens, crosses")
            << QStringList{"queens", "8", "--placement", "15863742", "--puzzle"} << "damen.svg"
            << ">H</text>";
        QTest::newRow("tour 5 x 5: texture, numbers, statistics")
            << QStringList{"tour", "5", "5", "--gap"} << "springer.SVG"
            << ">Tiefe: 25</text>";
        QTest::newRow("tour 5 x 5, cropped")
            << QStringList{"tour", "5", "5", "--crop"} << "springer-crop.Svg"
            << ">25</text>";
        QTest::newRow("queens 8, cropped: every token")
            << QStringList{"queens", "8", "--placement", "15863724", "--crop"} << "damen-crop.svg"
            << ">A</text>";
    }
    void svgIsVectorAndLooksLikeThePng() {
        QFETCH(QStringList, args);
        QFETCH(QString, name);
        QFETCH(QString, someText);
        const QImage png = render(args, file(QStringLiteral("look.png")));
        QVERIFY(!png.isNull());
        const CliResult result = runCli(QStringList{QStringLiteral("render")}
                                        << args << QStringLiteral("--output") << file(name));
        QCOMPARE(result.exitCode, 0);
        QFile svgFile(file(name));
        QVERIFY(svgFile.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(svgFile.readAll());
        for (const char* element : {"<svg", "<rect", "<text", "<image"})
            QVERIFY2(svg.contains(QLatin1String(element)), element);
        QVERIFY2(svg.contains(someText), qPrintable(someText));
        if (args.contains(QStringLiteral("--puzzle")))
            QVERIFY(svg.contains(QLatin1String("<polyline"))); // the crosses

        QSvgRenderer renderer(file(name));
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.viewBox().size(), png.size()); // drawn 1:1 into the PNG's size
        QImage drawn = whiteImage(png.width(), png.height());
        {
            QPainter painter(&drawn);
            renderer.render(&painter);
        }
        QImage shown = png; // the two runs' times may differ
        if (args.contains(QStringLiteral("--gap")))
            for (QImage* image : {&shown, &drawn})
                QPainter(image).fillRect(timeCell(), Qt::white);
        // Antialiased edges and glyphs differ a little, which evens out over a few pixels; a
        // misplaced or missing square, token, line or text does not.
        const QPoint worst = worstBlock(shown, drawn);
        const int difference = blockDifference(shown, drawn, worst);
        QVERIFY2(difference < 40, qPrintable(QStringLiteral("%1 at block %2, %3")
                                                 .arg(difference)
                                                 .arg(worst.x())
                                                 .arg(worst.y())));
    }

    // --crop leaves out what lies wholly outside the crop: a cropped SVG holds no hidden texts,
    // while what reaches into the crop stays, and the cropped PNG is the crop of the whole one.
    // The uncropped SVG holds every text, so the texts looked for are really drawn.
    void cropLeavesOutWhatItDoesNotShow_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("leftOut");
        QTest::newRow("tour 6 x 6, gap search: the statistics line above the board")
            << QStringList{"tour", "6", "6", "--gap"} << QStringList{">36</text>", ">F</text>"}
            << QStringList{"Zeit: ", "Schritte: ", "Tiefe: "};
        QTest::newRow("tour 5 x 17, gap search: the line reaches down into the crop")
            << QStringList{"tour", "5", "17", "--gap"}
            << QStringList{">Schritte: 340</text>", ">Tiefe: 85</text>"} << QStringList{"Zeit: "};
    }
    void cropLeavesOutWhatItDoesNotShow() {
        QFETCH(QStringList, args);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, leftOut);
        const auto svgText = [this](const QStringList& a) {
            const QString name = file(QStringLiteral("hidden.svg"));
            if (runCli(QStringList{QStringLiteral("render")} << a << QStringLiteral("-o") << name)
                    .exitCode != 0)
                return QString();
            QFile svg(name);
            return svg.open(QIODevice::ReadOnly) ? QString::fromUtf8(svg.readAll()) : QString();
        };
        const QString whole = svgText(args);
        for (const QString& text : shown + leftOut)
            QVERIFY2(whole.contains(text), qPrintable(text));
        const QString cropped = svgText(QStringList(args) << QStringLiteral("--crop"));
        for (const QString& text : shown)
            QVERIFY2(cropped.contains(text), qPrintable(text));
        for (const QString& text : leftOut)
            QVERIFY2(!cropped.contains(text), qPrintable(text));

        const QRect area = QSvgRenderer(file(QStringLiteral("hidden.svg"))).viewBox();
        const QImage wholePng = render(args, file(QStringLiteral("whole.png")));
        const QImage croppedPng =
            render(QStringList(args) << QStringLiteral("--crop"), file(QStringLiteral("cut.png")));
        QVERIFY(!wholePng.isNull() && !area.isEmpty());
        QCOMPARE(croppedPng, wholePng.copy(area));
    }

    // Bad arguments: a German message naming them, the hint to render --help, status 2, and
    // no file. FILE stands for a writable picture name.
    void badArguments_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        const auto row = [](const char* name, QStringList args, const char* message) {
            QTest::newRow(name) << args << QString::fromUtf8(message);
        };
        row("placement too short", {"queens", "8", "--placement", "1586372", "-o", "FILE"},
            "Belegung '1586372' hat 7 Zeichen, das Brett 8 Zeilen");
        row("placement too long", {"queens", "4", "--placement", "24131", "-o", "FILE"},
            "Belegung '24131' hat 5 Zeichen, das Brett 4 Zeilen");
        row("column beyond the board", {"queens", "8", "--placement", "1586372A", "-o", "FILE"},
            "Belegung '1586372A': Spalte 'A' liegt außerhalb des Bretts mit 8 Spalten");
        row("no column", {"queens", "10", "--placement", "12345678a0", "-o", "FILE"},
            "Belegung '12345678a0': 'a' steht für keine Spalte (erlaubt sind 1 bis 9 und A bis G)");
        row("size too small", {"queens", "3", "-o", "FILE"},
            "Brettgröße '3' liegt nicht zwischen 4 und 16");
        row("size not a number", {"queens", "acht", "-o", "FILE"},
            "Brettgröße 'acht' ist keine ganze Zahl");
        row("size missing", {"queens", "-o", "FILE"}, "Brettgröße N fehlt");
        row("tour rows too many", {"tour", "8", "19", "-o", "FILE"},
            "Zeilenzahl '19' liegt nicht zwischen 4 und 18");
        row("tour start not a number", {"tour", "8", "8", "--start", "x", "1", "-o", "FILE"},
            "Startspalte 'x' ist keine gültige ganze Zahl");
        row("tour start one value", {"tour", "8", "8", "-o", "FILE", "--start", "1"},
            "Option '--start' braucht zwei Werte: Spalte und Zeile");
        row("output missing", {"queens", "8"}, "Bilddatei fehlt: -o DATEI");
        row("output without a value", {"queens", "8", "-o"}, "Option '-o' braucht einen Wert");
        row("unknown file type", {"queens", "8", "-o", "brett.jpg"},
            "Bilddatei 'brett.jpg': unbekannter Dateityp (erlaubt sind .png, .svg und .pdf)");
        row("no file type", {"queens", "8", "-o", "png"},
            "Bilddatei 'png': unbekannter Dateityp (erlaubt sind .png, .svg und .pdf)");
        row("switch with a value", {"queens", "8", "--crop=ja", "-o", "FILE"},
            "Option '--crop' nimmt keinen Wert");
        row("unknown option", {"queens", "8", "--size", "-o", "FILE"},
            "unbekannte Option '--size'");
        row("option of the other kind", {"queens", "8", "--gap", "-o", "FILE"},
            "Option '--gap' gilt nur für render tour");
        row("the path of a queens board", {"queens", "8", "--path", "-o", "FILE"},
            "Option '--path' gilt nur für render tour");
        row("unknown kind", {"bishops", "8", "-o", "FILE"},
            "unbekannte Bildart 'bishops' (queens oder tour)");
        row("kind missing", {"-o", "FILE"}, "Bildart fehlt: queens oder tour");
        row("surplus argument", {"queens", "8", "9", "-o", "FILE"}, "überzähliges Argument '9'");
        row("output by its long name, without a value", {"queens", "8", "--output"},
            "Option '--output' braucht einen Wert");
        row("a negative size is a value", {"queens", "-8", "-o", "FILE"},
            "Brettgröße '-8' liegt nicht zwischen 4 und 16");
        // Of several bad arguments the first one typed is named.
        row("first bad: size, then unknown option", {"queens", "3", "--size", "-o", "FILE"},
            "Brettgröße '3' liegt nicht zwischen 4 und 16");
        row("first bad: start, then budget",
            {"tour", "8", "8", "--start", "x", "1", "--budget", "y", "-o", "FILE"},
            "Startspalte 'x' ist keine gültige ganze Zahl");
        row("first bad: file type, then placement",
            {"queens", "8", "-o", "brett.jpg", "--placement", "1"},
            "Bilddatei 'brett.jpg': unbekannter Dateityp (erlaubt sind .png, .svg und .pdf)");
    }
    void badArguments() {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString picture = dir.filePath(QStringLiteral("brett.png"));
        args.replaceInStrings(QStringLiteral("FILE"), picture);
        const CliResult result = runCli(QStringList{QStringLiteral("render")} << args);
        QCOMPARE(result.exitCode, 2);
        QCOMPARE(result.out, QString());
        QCOMPARE(result.err, QStringLiteral("acht-damen-cli: %1\nHilfe: acht-damen-cli render "
                                            "--help\n")
                                 .arg(message));
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    // A file that cannot be written: status 1, a message naming the file and the reason, and no
    // file (nor a half-written one) left behind.
    void unwritableFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder missing") << "fehlt/brett.png"
                                        << "der Ordner existiert nicht";
        QTest::newRow("folder is a file") << "datei/brett.svg"
                                          << "der Ordner ist eine Datei";
        QTest::newRow("a folder of that name") << "ordner.png"
                                               << "unter diesem Namen steht ein Ordner";
        QTest::newRow("a name too long") << QString(300, QLatin1Char('x')) + ".png"
                                         << "der Name ist zu lang";
        QTest::newRow("a page of paper, folder missing") << "fehlt/brett.pdf"
                                                         << "der Ordner existiert nicht";
    }
    void unwritableFile() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ordner.png")));
        QFile file(dir.filePath(QStringLiteral("datei")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QStringList before =
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const QString target = dir.filePath(name);
        const CliResult result =
            runCli({QStringLiteral("render"), QStringLiteral("tour"), QStringLiteral("5"),
                    QStringLiteral("5"), QStringLiteral("-o"), target});
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.err.contains(QStringLiteral("acht-damen-cli: Die Datei '%1' konnte nicht "
                                                    "geschrieben werden: %2\n")
                                         .arg(target, reason)),
                 qPrintable(result.err));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        QVERIFY(QDir(dir.filePath(QStringLiteral("ordner.png"))).isEmpty());
    }

    // The tool speaks only through its own messages, also where Qt would add its own notes (run
    // from cron or CI, without XDG_RUNTIME_DIR) or libpng its own error.
    void onlyItsOwnMessages_data() {
        QTest::addColumn<QStringList>("args"); // FILE: a picture in a fresh folder
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("err"); // %1: the picture's path
        QTest::newRow("queens") << QStringList{"queens", "8", "-o", "FILE"} << 0 << "";
        QTest::newRow("tour, SVG")
            << QStringList{"tour", "6", "6", "--gap", "-o", "FILE.svg"} << 0 << "";
        QTest::newRow("a file that cannot be written")
            << QStringList{"queens", "8", "-o", "FILE/fehlt.png"} << 1
            << "acht-damen-cli: Die Datei '%1/fehlt.png' konnte nicht geschrieben werden: der "
               "Ordner existiert nicht\n";
    }
    void onlyItsOwnMessages() {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, err);
        QTemporaryDir dir;
        const QString picture = dir.filePath(QStringLiteral("bild.png"));
        args.replaceInStrings(QStringLiteral("FILE"), picture);
        CliOptions options;
        options.environment = {QStringLiteral("XDG_RUNTIME_DIR")};
        const CliResult result = runCli(QStringList{QStringLiteral("render")} << args, options);
        QCOMPARE(result.exitCode, exitCode);
        QCOMPARE(result.err, err.arg(picture));
    }

    void helpTexts() {
        const CliResult help = runCli({QStringLiteral("render"), QStringLiteral("--help")});
        QCOMPARE(help.exitCode, 0);
        QVERIFY(help.out.startsWith(QStringLiteral("Aufruf: acht-damen-cli render queens N")));
        QVERIFY(help.out.contains(QStringLiteral("(838 x 729 Pixel)")));
        const CliResult all = runCli({QStringLiteral("--help")});
        QCOMPARE(all.exitCode, 0);
        QVERIFY(all.out.contains(QStringLiteral("  render   ein Brett als Bild zeichnen")));
        QVERIFY(all.out.endsWith(help.out));
    }
};

QTEST_MAIN(RenderTest)
#include "test_render.moc"
