// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+S and Ctrl+C in both window programs: the board area's picture into a file or onto the
// clipboard, text copied in text fields, nothing during a run, no state changed.
#include "WindowFixture.h"
#if defined(Q_OS_LINUX)
#include "FullDisk.h"
#endif
#include "widgets/Dialogs.h"
#include "widgets/NumberField.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTranslator>

#include <optional>

namespace {

// Answers the save dialog with a name in a folder of its own, and remembers what it offered.
struct SaveAnswer {
    QTemporaryDir dir;
    QString answer; // a name in dir, or an absolute path
    QStringList offered;
    SaveNameSource previous;

    SaveAnswer() {
        previous = setSaveNameSource([this](const QString& suggested) {
            offered << suggested;
            return QDir(dir.path()).filePath(answer);
        });
    }
    ~SaveAnswer() { setSaveNameSource(previous); }
};

QImage boardSurface(GameForm& w) {
    return findBoardSurface(w, "board")->surface().convertToFormat(QImage::Format_RGB32);
}

void ctrlKey(QWidget* target, Qt::Key key) {
    QTest::keyClick(target, key, Qt::ControlModifier);
}

} // namespace

class WindowPicturesTest : public QObject {
    Q_OBJECT
private slots:
    // Ctrl+S offers a name for the board shown, in the user's language, and writes exactly the
    // board surface's surface: as PNG, or as SVG that holds the surface as one picture of its size.
    void ctrlSSavesTheBoardArea_data() {
        QTest::addColumn<ProgramMode>("mode");
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("offered");
        QTest::newRow("queens 8, PNG") << ProgramMode::Queens << "8" << false << "bild.png"
                                       << "damen-8.png";
        QTest::newRow("queens 11, SVG") << ProgramMode::Queens << "11" << false << "bild.SVG"
                                        << "damen-11.png";
        QTest::newRow("tour 6 x 5 after a run, PNG")
            << ProgramMode::KnightsTour << "6x5" << false << "bild.Png"
            << "springer-6x5.png";
        QTest::newRow("tour 8 x 8, SVG") << ProgramMode::KnightsTour << "8x8" << false << "bild.svg"
                                         << "springer-8x8.png";
        QTest::newRow("queens 8 in English") << ProgramMode::Queens << "8" << true << "board.png"
                                             << "queens-8.png";
        QTest::newRow("tour 6 x 5 in English")
            << ProgramMode::KnightsTour << "6x5" << true << "board.svg"
            << "knight-6x5.png";
    }
    void ctrlSSavesTheBoardArea() {
        QFETCH(ProgramMode, mode);
        QFETCH(QString, size);
        QFETCH(bool, english);
        QFETCH(QString, answer);
        QFETCH(QString, offered);
        QTranslator translation;
        if (english) {
            QVERIFY(translation.load(QStringLiteral(":/i18n/acht-damen_en.qm")));
            QCoreApplication::installTranslator(&translation);
        }
        const auto removeTranslation =
            qScopeGuard([&translation] { QCoreApplication::removeTranslator(&translation); });
        WindowFixture f(mode);
        GameForm& w = *f.window;
        if (mode == ProgramMode::Queens) {
            typeText(findNumberField(w, "sizeSpin"), size);
        } else {
            typeText(findNumberField(w, "widthSpin"), size.section(QLatin1Char('x'), 0, 0));
            typeText(findNumberField(w, "heightSpin"), size.section(QLatin1Char('x'), 1, 1));
            QTest::mouseClick(findButton(w, "startButton"), Qt::LeftButton);
        }
        SaveAnswer save;
        save.answer = answer;
        const QImage before = boardSurface(w);
        ctrlKey(findBoardSurface(w, "board"), Qt::Key_S);
        QCOMPARE(save.offered, QStringList{offered});
        QCOMPARE(f.messages, QStringList());
        QCOMPARE(boardSurface(w), before);
        const QString written = QDir(save.dir.path()).filePath(answer);
        QImage saved;
        if (answer.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
            QSvgRenderer renderer(written);
            QVERIFY(renderer.isValid());
            QCOMPARE(renderer.viewBox(), before.rect());
            saved = whiteImage(before.width(), before.height());
            QPainter painter(&saved);
            renderer.render(&painter);
        } else {
            saved = QImage(written).convertToFormat(QImage::Format_RGB32);
        }
        QVERIFY2(saved == before, qPrintable(firstDifference(saved, before, before.rect())));
    }

    // A name the picture cannot be saved under: a German message naming the file, no file.
    void ctrlSReportsWhatItCannotSave_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("message");
        QTest::newRow("folder missing")
            << "fehlt/bild.png"
            << "Das Bild konnte nicht als „%1“ gespeichert werden: der Ordner existiert nicht.";
        QTest::newRow("unknown type")
            << "bild.gif"
            << "Das Bild kann nicht als „%1“ gespeichert werden: Bilder werden als PNG (.png) "
               "oder SVG (.svg) gespeichert.";
    }
    void ctrlSReportsWhatItCannotSave() {
        QFETCH(QString, answer);
        QFETCH(QString, message);
        WindowFixture f(ProgramMode::Queens);
        SaveAnswer save;
        save.answer = answer;
        ctrlKey(findBoardSurface(*f.window, "board"), Qt::Key_S);
        const QString target = QDir::toNativeSeparators(QDir(save.dir.path()).filePath(answer));
        QCOMPARE(f.messages, QStringList{message.arg(target)});
        QVERIFY(QDir(save.dir.path()).isEmpty());
    }

    // A disk that fills up while the picture is written: the German reason in the message box,
    // the old file as it was, no temporary file left. Two seams: a file size limit (anywhere)
    // and a small, nearly full tmpfs (root only, as in CI).
    void ctrlSOnAFullDiskKeepsTheOldFile_data() {
        QTest::addColumn<ProgramMode>("mode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("freeKiB"); // on a full tmpfs; -1: under a size limit of 4 KiB
        QTest::addColumn<QString>("reason");
        QTest::newRow("queens, PNG, size limit")
            << ProgramMode::Queens << "alt.png" << -1 << "die Datei ist zu groß";
        QTest::newRow("tour, SVG, size limit")
            << ProgramMode::KnightsTour << "alt.svg" << -1 << "die Datei ist zu groß";
        QTest::newRow("queens, PNG, disk full")
            << ProgramMode::Queens << "alt.png" << 0 << "kein Platz mehr auf dem Gerät";
        QTest::newRow("tour, SVG, 4 KiB free")
            << ProgramMode::KnightsTour << "alt.svg" << 4 << "kein Platz mehr auf dem Gerät";
    }
    void ctrlSOnAFullDiskKeepsTheOldFile() {
        QFETCH(ProgramMode, mode);
        QFETCH(QString, name);
        QFETCH(int, freeKiB);
        QFETCH(QString, reason);
#if !defined(Q_OS_LINUX)
        QSKIP("both seams are Linux's");
#else
        const bool tmpfs = freeKiB >= 0;
        SmallDisk disk(64);
        if (tmpfs && !disk.available()) QSKIP("no tmpfs can be mounted here (needs root)");
        WindowFixture f(mode);
        SaveAnswer save;
        const QString folder = tmpfs ? disk.folder() : save.dir.path();
        save.answer = QDir(folder).filePath(name);
        QFile old(save.answer);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("OLD\n") == 4);
        old.close();
        if (tmpfs) disk.fillUpTo(freeKiB);
        const auto listing = [&folder] {
            return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        };
        const QStringList before = listing();

        {
            std::optional<FileSizeLimit> limit;
            if (!tmpfs) limit.emplace(4 * 1024);
            ctrlKey(findBoardSurface(*f.window, "board"), Qt::Key_S);
        }
        QCOMPARE(f.messages,
                 QStringList{QStringLiteral("Das Bild konnte nicht als „%1“ gespeichert werden: "
                                            "%2.")
                                 .arg(QDir::toNativeSeparators(save.answer), reason)});
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("OLD\n"));
        QCOMPARE(listing(), before);
#endif
    }

    // Ctrl+C puts the surface on the clipboard as a picture; in a text field it copies the
    // field's selected text as usual.
    void ctrlCCopies_data() {
        QTest::addColumn<ProgramMode>("mode");
        QTest::addColumn<QString>("field"); // empty: the board has the focus
        QTest::newRow("queens board") << ProgramMode::Queens << "";
        QTest::newRow("tour board") << ProgramMode::KnightsTour << "";
        QTest::newRow("queens size field") << ProgramMode::Queens << "sizeSpin";
        QTest::newRow("tour width field") << ProgramMode::KnightsTour << "widthSpin";
        QTest::newRow("tour start column field") << ProgramMode::KnightsTour << "startColumnEdit";
    }
    void ctrlCCopies() {
        QFETCH(ProgramMode, mode);
        QFETCH(QString, field);
        WindowFixture f(mode);
        GameForm& w = *f.window;
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("vorher"));
        QWidget* target = findBoardSurface(w, "board");
        if (!field.isEmpty()) {
            target = w.findChild<QWidget*>(field);
            QVERIFY(target);
            typeText(target, QStringLiteral("7"));
            ctrlKey(target, Qt::Key_A);
        }
        const QImage before = boardSurface(w);
        target->setFocus();
        ctrlKey(target, Qt::Key_C);
        QCOMPARE(boardSurface(w), before);
        if (field.isEmpty()) {
            QVERIFY(clipboard->mimeData()->hasImage());
            QCOMPARE(clipboard->image().convertToFormat(QImage::Format_RGB32), before);
        } else {
            QVERIFY(!clipboard->mimeData()->hasImage());
            QCOMPARE(clipboard->text(), QStringLiteral("7"));
        }
    }

    // During a run neither key does anything; the run goes on as before.
    void bothIgnoredDuringARun_data() {
        QTest::addColumn<ProgramMode>("mode");
        QTest::newRow("queens") << ProgramMode::Queens;
        QTest::newRow("tour") << ProgramMode::KnightsTour;
    }
    void bothIgnoredDuringARun() {
        QFETCH(ProgramMode, mode);
        WindowFixture f(mode);
        GameForm& w = *f.window;
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("vorher"));
        SaveAnswer save;
        save.answer = QStringLiteral("bild.png");
        bool pressed = false;
        QPushButton* start = mode == ProgramMode::Queens ? findButton(w, "startButton")
                                                         : findButton(w, "startButton");
        duringRun(
            w, [&] { return w.running(); },
            [&] {
                ctrlKey(findBoardSurface(w, "board"), Qt::Key_S);
                ctrlKey(findBoardSurface(w, "board"), Qt::Key_C);
                pressed = true;
                QVERIFY(w.running());
                QTest::mouseClick(start, Qt::LeftButton); // stop
            });
        if (mode == ProgramMode::Queens) {
            typeText(findNumberField(w, "sizeSpin"), QStringLiteral("12"));
        } else {
            findCheckBox(w, "gapSearchCheck")->setChecked(true);
        }
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(pressed);
        QVERIFY(shownPuzzle(w).stopped);
        QVERIFY(!w.running());
        QCOMPARE(save.offered, QStringList());
        QVERIFY(!clipboard->mimeData()->hasImage());
        QCOMPARE(clipboard->text(), QStringLiteral("vorher"));
        QCOMPARE(f.messages, QStringList());
    }
};

QTEST_MAIN(WindowPicturesTest)
#include "test_window_pictures.moc"
