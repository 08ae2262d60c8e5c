// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A shown window in either mode, with every yield point processing events and message boxes
// recorded instead of shown.
#include "WhiteImage.h"
#include "board/Geometry.h"
#include "util/Throttle.h"
#include "widgets/BoardSurface.h"
#include "widgets/Dialogs.h"
#include "widgets/NumberField.h"
#include "widgets/PlacementList.h"
#include "window/GameForm.h"
#include "window/QueensPuzzle.h"
#include "window/TourMode.h"
#include "window/TourPuzzle.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

// The window's controls, found by the objectName the layout table gives each of them.
template <typename Control> Control* findControl(const QWidget& window, const char* name) {
    auto* control = window.findChild<Control*>(QLatin1String(name));
    if (!control) qFatal("no control %s of the expected kind", name);
    return control;
}
inline QPushButton* findButton(const QWidget& w, const char* name) {
    return findControl<QPushButton>(w, name);
}
inline QCheckBox* findCheckBox(const QWidget& w, const char* name) {
    return findControl<QCheckBox>(w, name);
}
inline NumberField* findNumberField(const QWidget& w, const char* name) {
    return findControl<NumberField>(w, name);
}
inline QLineEdit* findLineEdit(const QWidget& w, const char* name) {
    return findControl<QLineEdit>(w, name);
}
inline QLabel* findLabel(const QWidget& w, const char* name) {
    return findControl<QLabel>(w, name);
}
inline PlacementList* findList(const QWidget& w, const char* name) {
    return findControl<PlacementList>(w, name);
}
inline BoardSurface* findBoardSurface(const QWidget& w, const char* name) {
    return findControl<BoardSurface>(w, name);
}
inline QPlainTextEdit* findTextBlock(const QWidget& w, const char* name) {
    return findControl<QPlainTextEdit>(w, name);
}
inline QWidget* findPanel(const QWidget& w, const char* name) {
    return findControl<QWidget>(w, name);
}

struct WindowFixture {
    std::unique_ptr<GameForm> window;
    QStringList messages;
    MessageSink previousSink;

    explicit WindowFixture(ProgramMode mode) {
        setEventInterval(0);
        QApplication::setQuitOnLastWindowClosed(false);
        previousSink = setMessageSink([this](const QString& text) { messages << text; });
        window = std::make_unique<GameForm>(mode);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCoreApplication::processEvents();
    }
    ~WindowFixture() { setMessageSink(previousSink); }

    // What the window and its mode hold of the puzzle now.
    struct Shown {
        // The puzzle's squares: the placing puzzle's queens (in the queens window) or the path
        // puzzle's move numbers (in the tour window).
        struct Squares {
            queens::QueenSet queens;
            knight::MoveGrid moves;
            bool operator==(const Squares&) const = default;
        };
        Squares squares;
        std::vector<Square> candidates; // where the path may go next, in reading order
        int32_t boardCols = 8, boardRows = 8;
        bool stopped = true; // no run, or a run asked to stop
        bool playing = false;
        int32_t lastMove = 0;
        int32_t tourCols = 8, tourRows = 8; // the board of the current or last tour run

        bool queenAt(Square sq) const { return squares.queens.has(sq); }
        int moveAt(Square sq) const { return squares.moves.at(sq); }
        bool candidateAt(Square sq) const {
            return std::find(candidates.begin(), candidates.end(), sq) != candidates.end();
        }
    };
    // The puzzle's model in the queens window, and in the tour window (else none).
    static const queens::PlacingPuzzle* placingPuzzle(const GameForm& w) {
        const auto* puzzle = dynamic_cast<const QueensPuzzle*>(&w.puzzle());
        return puzzle ? &puzzle->model() : nullptr;
    }
    static const knight::PathPuzzle* pathPuzzle(const GameForm& w) {
        const auto* puzzle = dynamic_cast<const TourPuzzle*>(&w.puzzle());
        return puzzle ? &puzzle->model() : nullptr;
    }
    static Shown shown(const GameForm& w) {
        const auto* tour = dynamic_cast<const TourMode*>(&w.boardMode());
        const BoardSize size = w.puzzle().boardSize();
        Shown s;
        s.boardCols = size.cols;
        s.boardRows = size.rows;
        s.stopped = w.state().stopAsked();
        s.playing = w.state().playing;
        s.tourCols = tour ? tour->runBoard().cols : 8;
        s.tourRows = tour ? tour->runBoard().rows : 8;
        if (const queens::PlacingPuzzle* queens = placingPuzzle(w))
            s.squares.queens = queens->queens();
        if (const knight::PathPuzzle* path = pathPuzzle(w)) {
            s.squares.moves = path->position().moves;
            s.candidates = path->candidates();
            s.lastMove = path->lastMove();
        }
        return s;
    }

    // States no click sequence reaches: a queen on a square and a move number on a square
    // whether the puzzle is on or not, a puzzle on without its start, a run going on without a
    // search.
    static void placeQueen(GameForm& w, Square square) {
        queens::PlacingPuzzle& puzzle = dynamic_cast<QueensPuzzle&>(w.puzzle()).model();
        if (!puzzle.queens().has(square)) puzzle.toggle(square);
    }
    static void setMove(GameForm& w, Square square, int move) {
        knight::PathPuzzle& puzzle = dynamic_cast<TourPuzzle&>(w.puzzle()).model();
        knight::PathPosition position = puzzle.position();
        position.moves.set(square, move);
        puzzle.setPosition(position);
    }
    static void setPlaying(GameForm& w, bool playing) { w.state().playing = playing; }
    static void setRunState(GameForm& w, RunState run) { w.state().run = run; }

    QRgb pixel(int x, int y) const {
        return findBoardSurface(*window, "board")->surface().pixel(x, y);
    }
    QRgb pixel(QPoint p) const { return pixel(p.x(), p.y()); }

    // Where the board surface's area puts a board of cols x rows squares, and the squares with
    // their outline (in the area's coordinates, the surface's at the designed size).
    BoardOrigin origin(int cols, int rows) const {
        const QSize area = findBoardSurface(*window, "board")->areaSize();
        return boardOriginFor(area.width(), area.height(), cols, rows);
    }
    QRect boardArea(int cols, int rows) const {
        const BoardOrigin o = origin(cols, rows);
        return {o.boardLeft, o.boardTop, SquareSize * cols + 1, SquareSize * rows + 1};
    }
    // The top-left corner and the centre of square (c, r), both 0-based, row 0 at the top.
    static QPoint squareCorner(const BoardOrigin& o, Square sq) {
        return {squareLeft(o, sq), squareTop(o, sq)};
    }
    static QPoint squareCentre(const BoardOrigin& o, Square sq) {
        return squareCorner(o, sq) + QPoint(SquareSize / 2, SquareSize / 2);
    }

    // What the screen shows of the board surface's area (under the offscreen platform: the window's
    // backing store, which holds what has been painted, not what is only drawn in the surface).
    QImage screen(const QRect& area) const {
        const QRect r =
            area.translated(findBoardSurface(*window, "board")->mapTo(window.get(), QPoint()));
        return window->screen()
            ->grabWindow(window->winId(), r.x(), r.y(), r.width(), r.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    void clickBoard(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        clickBoard(QPoint(x, y), button);
    }
    void clickBoard(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(findBoardSurface(*window, "board"), button, Qt::NoModifier, p);
    }
};

// What the window and its mode hold of the puzzle now.
inline WindowFixture::Shown shownPuzzle(const GameForm& window) {
    return WindowFixture::shown(window);
}

// Types text into an edit box or number field as a person would: with replace, the whole text is
// selected first, so the typed text stands alone (an empty one clears the control); otherwise it
// goes in at the cursor. One key per character, also for characters beyond ASCII.
inline void typeText(QWidget* w, const QString& text, bool replace = true) {
    if (replace) {
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty()) QTest::keyClick(w, Qt::Key_Backspace);
    }
    for (const QChar ch : text) {
        const Qt::Key key = ch.unicode() < 128 ? QTest::asciiToKey(ch.toLatin1()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, w, key, QString(ch), Qt::NoModifier);
    }
}

// Runs action once, from inside a running search, as soon as ready() holds at a yield point.
inline void duringRun(GameForm& w, std::function<bool()> ready, std::function<void()> action) {
    auto* timer = new QTimer(&w);
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        if (!ready()) return;
        timer->stop();
        timer->deleteLater();
        action();
    });
    timer->start();
}

constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb SilverRgb = qRgb(192, 192, 192);
constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb RedRgb = qRgb(255, 0, 0);

// Where two pictures first differ within area ("x, y"), empty where they are the same there.
inline QString firstDifference(const QImage& a, const QImage& b, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return QStringLiteral("%1, %2").arg(x).arg(y);
    return {};
}
