// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "util/Cells.h"

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class ListBox;
class PaintBox;
class SpinEdit;
class BoardMode;
class QueensMode;
class TourMode;
struct BoardView;

// The program's one window: the layout, the state, the handlers and the run/stop protocol, over
// the queens mode (mode 0, QueensMode) or the knight's tour mode (mode 1, TourMode).
class TForm10 : public QWidget {
    Q_OBJECT
public:
    explicit TForm10(int startMode, QWidget* parent = nullptr);
    ~TForm10() override;

    // Controls, in the window's declaration order; the window owns them.
    QWidget *P8, *P15, *P10;
    QLabel* P12;
    QWidget *acht, *P13, *P14;
    QLabel *L1, *L2, *L3, *L4;
    QPushButton* D1;
    QCheckBox *C1, *C2, *C3;
    ListBox* LB1;
    QWidget* springer;
    QLabel *L5, *L7, *L6, *L8, *L9;
    QPushButton* D2;
    QCheckBox *C4, *C5, *C6, *C7;
    QLineEdit *E1, *E2;
    QPlainTextEdit* M1;
    QWidget *P11, *P3;
    PaintBox* PB1;
    SpinEdit *T2, *T3, *T1;
    QCheckBox* CheckBox1;

    // Window state.
    Cells cells{};
    QImage tokenSilver;
    QImage tokenWhite;
    QImage texture;
    int32_t mode = 0;

    // The state the rest of the program shares with the window.
    int32_t boardCols = 0;
    int32_t boardRows = 0;
    bool stopped = true;
    bool playing = false;
    int32_t lastMove = 0;
    int32_t tourCols = 8; // the board of the current or last tour run
    int32_t tourRows = 8;

    // Handlers.
    void FormCreate();
    void FormShow();
    void FormDestroy();
    void simula();
    void B1C(QObject* sender);
    void C1C(QObject* sender);
    void LB1C(QObject* sender);
    void T1C(QObject* sender);
    void T2C(QObject* sender);
    void PB1D(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void zeichnen(QObject* sender);
    // Ctrl+S: the board area's picture into a file the user picks; Ctrl+C: onto the clipboard.
    // Both leave every state alone and do nothing during a run.
    void savePicture();
    void copyPicture();

    // True from the start of a run until its end steps are done (also while a stopped run unwinds).
    bool running() const { return m_running; }

    // What the board painting reads of the state.
    BoardView boardView() const;

    // Marks a computation from its start to its end, however it ends.
    class RunningScope {
    public:
        explicit RunningScope(TForm10& form) : m_form(form) { m_form.setRunning(true); }
        ~RunningScope() { m_form.setRunning(false); }
        RunningScope(const RunningScope&) = delete;
        RunningScope& operator=(const RunningScope&) = delete;

    private:
        TForm10& m_form;
    };

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void bindEvents();
    void setRunning(bool running);
    // The one place that chooses between the modes.
    BoardMode& activeMode();

    std::unique_ptr<QueensMode> m_queens;
    std::unique_ptr<TourMode> m_tour;
    const int m_startMode;
    bool m_running = false;
    bool m_shown = false;
};
