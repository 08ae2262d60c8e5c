// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/TForm10.h"

#include "board/BoardView.h"
#include "board/Geometry.h"
#include "resources/Pictures.h"
#include "toolkit/Canvas.h"
#include "toolkit/ListBox.h"
#include "toolkit/MessageBox.h"
#include "toolkit/PaintBox.h"
#include "toolkit/PictureFile.h"
#include "toolkit/SaveDialog.h"
#include "toolkit/SpinEdit.h"
#include "window/Layout.h"
#include "window/QueensMode.h"
#include "window/TourMode.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

// Builds a fixed-size window and turns its widgets' signals into calls on one of two mode objects,
// which activeMode picks by the mode number. The constructor's order matters: the modes and the
// signal connections both need the control pointers that buildControls fills in. Three flags steer
// the rest: stopped asks a run to end, m_running holds until that run has really ended, and
// playing lets presses on the board reach the mode. Repaints go through zeichnen, which has the
// active mode paint the board and shows the result at once.
TForm10::TForm10(int startMode, QWidget* parent) : QWidget(parent), m_startMode(startMode) {
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(tr("Acht-Damen-Problem"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(ClientWidth, ClientHeight);
    setFont(verdanaFont(12));
    buildControls();
    m_queens = std::make_unique<QueensMode>(*this);
    m_tour = std::make_unique<TourMode>(*this);
    bindEvents();
    FormCreate();
}

TForm10::~TForm10() {
    FormDestroy();
}

void TForm10::buildControls() {
    const QHash<QByteArray, QWidget*> built = BuildControls(this);
    // The assertion also catches a missing name, since value() then returns null and the
    // dynamic_cast of null fails. With assertions compiled out, a misspelt name leaves a null
    // field and a wrong type goes unnoticed, so the names here must match those BuildControls
    // uses.
    const auto bind = [&built]<typename W>(W*& field, const char* name) {
        field = static_cast<W*>(built.value(name));
        Q_ASSERT(dynamic_cast<W*>(field));
    };
    bind(P8, "P8");
    bind(P15, "P15");
    bind(P10, "P10");
    bind(P12, "P12");
    bind(acht, "acht");
    bind(P13, "P13");
    bind(P14, "P14");
    bind(L1, "L1");
    bind(L2, "L2");
    bind(L3, "L3");
    bind(L4, "L4");
    bind(D1, "D1");
    bind(C1, "C1");
    bind(C2, "C2");
    bind(C3, "C3");
    bind(LB1, "LB1");
    bind(springer, "springer");
    bind(L5, "L5");
    bind(L7, "L7");
    bind(L6, "L6");
    bind(L8, "L8");
    bind(L9, "L9");
    bind(D2, "D2");
    bind(C4, "C4");
    bind(C5, "C5");
    bind(C6, "C6");
    bind(C7, "C7");
    bind(E1, "E1");
    bind(E2, "E2");
    bind(M1, "M1");
    bind(P11, "P11");
    bind(P3, "P3");
    bind(PB1, "PB1");
    bind(T2, "T2");
    bind(T3, "T3");
    bind(T1, "T1");
    bind(CheckBox1, "CheckBox1");

    // Each call places its second widget right after its first, so the pairs must be made in this
    // order, front to back. LB1 to C4 joins this first half to the chain below.
    setTabOrder(C1, C2);
    setTabOrder(C2, C3);
    setTabOrder(C3, D1);
    setTabOrder(D1, T1);
    setTabOrder(T1, CheckBox1);
    setTabOrder(CheckBox1, LB1);
    setTabOrder(LB1, C4);
    QWidget* chain[] = {C4, C5, C6, E1, E2, M1, C7, D2, T2, T3};
    for (size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void TForm10::bindEvents() {
    connect(D1, &QPushButton::clicked, this, [this] { B1C(D1); });
    connect(D2, &QPushButton::clicked, this, [this] { B1C(D2); });
    connect(C1, &QCheckBox::toggled, this, [this] { C1C(C1); });
    connect(C4, &QCheckBox::toggled, this, [this] { C1C(C4); });
    connect(C5, &QCheckBox::toggled, this, [this] { zeichnen(C5); });
    connect(LB1, &ListBox::itemChosen, this, [this] { LB1C(LB1); });
    connect(T1, &SpinEdit::editTextChanged, this, [this] { T1C(T1); });
    connect(T2, &SpinEdit::editTextChanged, this, [this] { T2C(T2); });
    connect(T3, &SpinEdit::editTextChanged, this, [this] { T2C(T3); });
    connect(PB1, &PaintBox::surfaceNeeded, this, [this] { zeichnen(PB1); });
    connect(PB1, &PaintBox::pressed, this,
            [this](QPoint pos, Qt::MouseButton button, Qt::KeyboardModifiers shift) {
                PB1D(PB1, button, shift, pos.x(), pos.y());
            });
    // A text field with the focus takes Ctrl+C itself (its shortcut override), so there it
    // copies text as usual.
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this,
            [this] { savePicture(); });
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this,
            [this] { copyPicture(); });
}

// Any mode other than 1 falls back to the queens, so an unexpected start mode still gives a valid
// object.
BoardMode& TForm10::activeMode() {
    if (mode == 1) return *m_tour;
    return *m_queens;
}

void TForm10::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Qt also sends show events when a minimised window is restored. Without this guard FormShow
    // would then stop a run, reset the mode and end a puzzle.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TForm10::FormCreate() {
    tokenSilver = TokenSilverPicture().convertToFormat(QImage::Format_RGB32);
    tokenWhite = TokenWhitePicture().convertToFormat(QImage::Format_RGB32);
    texture = TexturePicture();
    boardCols = 8;
    boardRows = 8;
    mode = m_startMode;
}

void TForm10::FormShow() {
    mode = m_startMode;
    simula();
    activeMode().arrange();
    playing = false;
}

void TForm10::FormDestroy() {
    tokenSilver = QImage();
    tokenWhite = QImage();
}

// Only raises the stop flag and resets both captions; it doesn't wait for a run. m_running stays
// true until the run's RunningScope is destroyed.
void TForm10::simula() {
    stopped = true;
    D1->setText(tr("Simulation"));
    D2->setText(tr("Berechnung"));
}

// RunningScope calls this at both ends of a run, so the boxes are enabled again even when the run
// leaves by an early return or an exception.
void TForm10::setRunning(bool running) {
    m_running = running;
    // The puzzle of the running mode cannot be switched on under a run.
    C1->setEnabled(!running);
    C4->setEnabled(!running);
    activeMode().runStateChanged(running);
}

// Serves both buttons as a toggle. A first click starts a run, a second finds stopped false and
// calls simula, and a third made before the run has unwound does nothing, as m_running is still
// true. Nothing here clears stopped, so the run itself has to do that for a later click to stop
// it.
void TForm10::B1C(QObject*) {
    if (!stopped)
        simula();
    else if (!m_running) // a start click while a stopped run still unwinds is ignored
        activeMode().runComputation();
}

void TForm10::closeEvent(QCloseEvent* event) {
    if (!stopped) {
        simula();
        if (playing) {
            playing = false;
            C4->setChecked(false);
        }
    }
    // The close goes ahead even if a run is still unwinding; the flag set above is all that tells
    // it to end.
    event->accept();
}

void TForm10::C1C(QObject* sender) {
    if (!C1->isChecked() && !C4->isChecked()) {
        // The last picture stays on screen until the next repaint.
        playing = false;
        return;
    }
    // Set before startPuzzle because boardView copies this flag: a repaint made during the start
    // already sees the puzzle as on.
    playing = true;
    activeMode().startPuzzle(sender);
}

void TForm10::LB1C(QObject*) {
    m_queens->showSelected();
}

void TForm10::T1C(QObject* sender) {
    m_queens->sizeChanged(sender);
}

void TForm10::T2C(QObject* sender) {
    m_tour->sizeChanged(sender);
}

void TForm10::PB1D(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    if (!playing) return;
    // Every mouse button acts alike, with or without modifier keys.
    BoardMode& active = activeMode();
    const BoardSize size = active.boardSize();
    // An empty result means the press missed the board, for instance in the margin around it.
    const std::optional<Square> hit =
        SquareAt(x, y, BoardOriginFor(PB1->width(), PB1->height(), size.cols, size.rows), size.cols,
                 size.rows);
    if (!hit) return;
    active.clickSquare(*hit);
    zeichnen(this);
}

// The view holds pointers to the window's own cells and images, not copies. It must not outlive
// the window, and it sees later changes to the cells, while the sizes and flags are fixed at the
// time of the call.
BoardView TForm10::boardView() const {
    BoardView view;
    view.boardCols = boardCols;
    view.boardRows = boardRows;
    view.playing = playing;
    view.cells = &cells;
    view.tokenSilver = &tokenSilver;
    view.tokenWhite = &tokenWhite;
    view.texture = &texture;
    view.superQueens = CheckBox1->isChecked();
    view.heuristic = C5->isChecked();
    return view;
}

void TForm10::zeichnen(QObject*) {
    QImage bitmap(P11->size(), QImage::Format_RGB32);
    // A new QImage has undefined pixels, so whatever the mode leaves unpainted needs this white
    // ground.
    bitmap.fill(Qt::white);
    {
        // The inner block destroys the canvas before the bitmap is read below, so painting has
        // ended by then.
        Canvas canvas(&bitmap);
        activeMode().paintBoard(canvas, bitmap.width(), bitmap.height());
    }
    PB1->canvas().drawImage(0, 0, bitmap);
    // Shown at once: a search may start right after it without letting the event loop run.
    PB1->present();
}

void TForm10::savePicture() {
    // Asks m_running rather than stopped, since a stopped run may still be unwinding.
    if (m_running) return;
    const BoardSize size = activeMode().boardSize();
    // The name follows the board: an 8 by 8 tour suggests springer-8x8.png, a queens board of 8
    // suggests damen-8.png.
    const QString suggested =
        mode == 1 ? QStringLiteral("springer-%1x%2.png").arg(size.cols).arg(size.rows)
                  : QStringLiteral("damen-%1.png").arg(size.cols);
    const QString fileName = askPictureFileName(this, suggested);
    if (fileName.isEmpty()) return;
    const QString shownName = QDir::toNativeSeparators(fileName);
    const std::optional<PictureFormat> format = pictureFormatOf(fileName);
    if (!format) {
        showMessage(tr("Das Bild kann nicht als „%1“ gespeichert werden: Bilder werden als PNG "
                       "(.png) oder SVG (.svg) gespeichert.")
                        .arg(shownName));
        return;
    }
    // The SVG embeds the surface as one picture of its size, so it shows exactly what the
    // PNG shows, whatever the board holds.
    const QImage surface = PB1->surface();
    const QString reason = writePicture(fileName, *format, surface.size(), surface.rect(),
                                        [&surface](Canvas& canvas) { canvas.drawImage(0, 0, surface); });
    // An empty reason means the picture was written.
    if (!reason.isEmpty())
        showMessage(
            tr("Das Bild konnte nicht als „%1“ gespeichert werden: %2.").arg(shownName, reason));
}

void TForm10::copyPicture() {
    if (m_running) return;
    QGuiApplication::clipboard()->setImage(PB1->surface());
}
