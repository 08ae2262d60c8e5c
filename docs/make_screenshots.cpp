// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the README's window screenshots: each program in a typical state after a run, grabbed
// from the window as it is painted. Run through scripts/make-screenshots.sh.
//
//   make-screenshots DIR [SUFFIX] [--dark]
//
// writes DIR/screenshot-queens SUFFIX.png and …-springer…, without a suffix also the English
// windows (…-en.png), the larger windows (…-resized.png), the smaller ones (…-small.png), the
// lessons of the "Ansicht" menu (…-springer-weg.png, …-queens-klassen.png) and the queens
// worksheet's pages as pdftoppm renders them (arbeitsblatt-damen-8-1.png, …-2.png);
// --dark runs the windows under the Fusion style with a dark desktop palette.
#include "DarkPalette.h"
#include "Poppler.h"
#include "board/Geometry.h"
#include "widgets/BoardSurface.h"
#include "widgets/Dialogs.h"
#include "widgets/NumberField.h"
#include "widgets/PlacementList.h"
#include "window/GameForm.h"
#include "window/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

namespace {

bool save(GameForm& form, const QString& path) {
    QCoreApplication::processEvents();
    if (form.grab().save(path)) return true;
    std::fprintf(stderr, "%s: nicht geschrieben\n", qPrintable(path));
    return false;
}

// The window at its designed size unless asked for another.
bool open(GameForm& form, QSize size) {
    if (!size.isEmpty()) form.resize(size);
    form.show();
    return QTest::qWaitForWindowExposed(&form);
}

// The n x n board (8 unless asked) after a run, with one listed placement shown.
bool queensShot(const QString& path, QSize size = {}, int n = 8) {
    GameForm form(ProgramMode::Queens);
    if (!open(form, size)) return false;
    form.findChild<NumberField*>(QStringLiteral("sizeSpin"))->setText(QString::number(n));
    form.findChild<QCheckBox*>(QStringLiteral("animationCheck"))
        ->setChecked(false); // the run without animation, then ticked again as by default
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("startButton")), Qt::LeftButton);
    form.findChild<QCheckBox*>(QStringLiteral("animationCheck"))->setChecked(true);
    form.findChild<PlacementList*>(QStringLiteral("placementList"))->setItemIndex(5);
    emit form.findChild<PlacementList*>(QStringLiteral("placementList"))->itemChosen();
    return save(form, path);
}

// The 8 x 8 board after an animated exhaustive search with gap pruning from a1; or a larger
// board after the heuristic search, which finds its tour at once.
bool tourShot(const QString& path, QSize size = {}, int side = 8) {
    GameForm form(ProgramMode::KnightsTour);
    if (!open(form, size)) return false;
    form.findChild<NumberField*>(QStringLiteral("widthSpin"))->setText(QString::number(side));
    form.findChild<NumberField*>(QStringLiteral("heightSpin"))->setText(QString::number(side));
    form.findChild<QCheckBox*>(QStringLiteral("gapSearchCheck"))->setChecked(side == 8);
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("startButton")), Qt::LeftButton);
    return save(form, path);
}

// A click on the square the labels name ("C5") of the board shown.
void clickSquare(GameForm& form, const char* name, int cols, int rows) {
    auto* board = form.findChild<BoardSurface*>(QStringLiteral("board"));
    const QSize area = board->areaSize();
    const BoardOrigin o = boardOriginFor(area.width(), area.height(), cols, rows);
    const Square sq(name[0] - 'A' + 1, rows + 1 - std::atoi(name + 1));
    const SquareBox box = squareRect(o, sq);
    QTest::mouseClick(
        board, Qt::LeftButton, Qt::NoModifier,
        board->fromArea(QRectF(box.left + 20, box.top + 20, 1, 1)).topLeft().toPoint());
}

// The program window with the menu bar's menu open (none: no menu), as one picture.
bool saveWithMenu(MainWindow& window, QMenu* menu, const QString& path) {
    QCoreApplication::processEvents();
    QImage shot = window.grab().toImage();
    if (menu) {
        const QRect item = window.menuBar()->actionGeometry(menu->menuAction());
        menu->popup(window.menuBar()->mapToGlobal(item.bottomLeft()));
        QCoreApplication::processEvents();
        QPainter painter(&shot);
        painter.drawPixmap(window.mapFromGlobal(menu->pos()), menu->grab());
        painter.end();
        menu->hide();
    }
    if (shot.save(path)) return true;
    std::fprintf(stderr, "%s: nicht geschrieben\n", qPrintable(path));
    return false;
}

// The queens game with a hint ringed, its text in the status line, the "Spiel" menu open.
bool menuShot(const QString& path) {
    MainWindow window(ProgramMode::Queens);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return false;
    window.form().newGame();
    for (const char* square : {"A8", "E7"})
        clickSquare(window.form(), square, 8, 8);
    window.form().showHint();
    return saveWithMenu(window, window.menu().game, path);
}

// The knight's path in a dead end on the 5 x 5 board, said in the status line.
bool statusShot(const QString& path) {
    MainWindow window(ProgramMode::KnightsTour);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return false;
    window.form()
        .findChild<NumberField*>(QStringLiteral("widthSpin"))
        ->setText(QStringLiteral("5"));
    window.form()
        .findChild<NumberField*>(QStringLiteral("heightSpin"))
        ->setText(QStringLiteral("5"));
    window.form().newGame();
    for (const char* square : {"A5", "C4", "E3", "D1", "B2", "A4", "C3", "E2", "C1", "A2", "B4",
                               "D3", "E1", "C2", "A1", "B3", "D2", "B1", "A3", "B5", "D4"})
        clickSquare(window.form(), square, 5, 5);
    return saveWithMenu(window, nullptr, path);
}

// The window's action of that objectName, triggered as its menu entry triggers it.
bool trigger(MainWindow& window, const char* name) {
    auto* action = window.findChild<QAction*>(QLatin1String(name));
    if (!action || !action->isEnabled()) {
        std::fprintf(stderr, "%s: nicht auszulösen\n", name);
        return false;
    }
    action->trigger();
    QCoreApplication::processEvents();
    return true;
}

bool openWindow(MainWindow& window) {
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

// A click on "Simulation" or "Berechnung", and the run to its end.
void runToEnd(GameForm& form) {
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("startButton")), Qt::LeftButton);
    while (form.running())
        QTest::qWait(10);
}

// The 8 x 8 board's table after a run without animation.
void runQueens(GameForm& form) {
    form.findChild<NumberField*>(QStringLiteral("sizeSpin"))->setText(QStringLiteral("8"));
    form.findChild<QCheckBox*>(QStringLiteral("animationCheck"))->setChecked(false);
    runToEnd(form);
}

// The tour of the 8 x 8 board the gap search finds from A8, drawn as its path: "Weg zeigen"
// on, then "Zum Ende" of the replay, which shows the whole path.
bool pathShot(const QString& path) {
    MainWindow window(ProgramMode::KnightsTour);
    if (!openWindow(window)) return false;
    window.form().findChild<QCheckBox*>(QStringLiteral("gapSearchCheck"))->setChecked(true);
    runToEnd(window.form());
    return trigger(window, "showPathAction") && trigger(window, "replayLastAction") &&
           saveWithMenu(window, nullptr, path);
}

// The 12 classes of the 92 placements, each with its size, the first one shown on the board.
bool classesShot(const QString& path) {
    MainWindow window(ProgramMode::Queens);
    if (!openWindow(window)) return false;
    runQueens(window.form());
    if (!trigger(window, "classesAction")) return false;
    auto* list = window.form().findChild<PlacementList*>(QStringLiteral("placementList"));
    list->setItemIndex(0);
    emit list->itemChosen();
    return saveWithMenu(window, nullptr, path);
}

// The queens worksheet of the 8 x 8 board after a run, saved from the window as a PDF, its
// pages rendered by pdftoppm into prefix-1.png (the empty board) and prefix-2.png (the list).
bool worksheetShots(const QString& prefix) {
    QTemporaryDir dir;
    MainWindow window(ProgramMode::Queens);
    if (!dir.isValid() || !openWindow(window)) return false;
    runQueens(window.form());
    const QString pdf = dir.filePath(QStringLiteral("arbeitsblatt.pdf"));
    const SaveNameSource previous = setSaveNameSource([&pdf](const QString&) { return pdf; });
    const bool saved = trigger(window, "saveWorksheetAction");
    setSaveNameSource(previous);
    // At 60 dpi a page stays small (about 500 x 700 pixels) and its text still reads.
    if (saved && poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"),
                                                      QStringLiteral("-png"), pdf, prefix}))
        return true;
    std::fprintf(stderr, "%s: nicht geschrieben (pdftoppm aus poppler-utils?)\n",
                 qPrintable(prefix));
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QStringList args = QApplication::arguments().mid(1);
    if (args.removeAll(QStringLiteral("--dark")) > 0) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(darkDesktopPalette());
    }
    const QString dir = args.value(0, QStringLiteral("."));
    const QString suffix = args.value(1);
    QApplication::setQuitOnLastWindowClosed(false);
    bool ok = queensShot(QDir(dir).filePath("screenshot-queens" + suffix + ".png")) &&
              tourShot(QDir(dir).filePath("screenshot-springer" + suffix + ".png"));
    // A larger window with larger boards, which grow with it.
    if (suffix.isEmpty())
        ok = ok &&
             queensShot(QDir(dir).filePath("screenshot-queens-resized.png"), {1400, 1000}, 12) &&
             tourShot(QDir(dir).filePath("screenshot-springer-resized.png"), {1400, 1000}, 16) &&
             // And below the designed size, as on a laptop: the board shrinks with the window.
             queensShot(QDir(dir).filePath("screenshot-queens-small.png"), {800, 620}) &&
             tourShot(QDir(dir).filePath("screenshot-springer-small.png"), {800, 620});
    // The menu bar and the status line around the form.
    if (suffix.isEmpty())
        ok = ok && menuShot(QDir(dir).filePath("screenshot-menu.png")) &&
             statusShot(QDir(dir).filePath("screenshot-status.png"));
    // The lessons: a tour drawn as its path, the classes of the placements, a worksheet.
    if (suffix.isEmpty())
        ok = ok && pathShot(QDir(dir).filePath("screenshot-springer-weg.png")) &&
             classesShot(QDir(dir).filePath("screenshot-queens-klassen.png")) &&
             worksheetShots(QDir(dir).filePath("arbeitsblatt-damen-8"));
    // The same under the English translation the programs load for an English user.
    if (suffix.isEmpty()) {
        QTranslator english;
        if (!english.load(QStringLiteral(":/i18n/acht-damen_en.qm"))) return 1;
        QCoreApplication::installTranslator(&english);
        ok = ok && queensShot(QDir(dir).filePath("screenshot-queens-en.png")) &&
             tourShot(QDir(dir).filePath("screenshot-springer-en.png")) &&
             menuShot(QDir(dir).filePath("screenshot-menu-en.png"));
    }
    return ok ? 0 : 1;
}
