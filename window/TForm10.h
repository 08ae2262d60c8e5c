#pragma once
#include "util/Cells.h"

#include <QImage>
#include <QWidget>
#include <cstdint>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class ImageHolder;
class ListBox;
class PaintBox;
class SpinEdit;
struct BoardView;
class TourDisplay;
namespace knight {
struct TourRun;
}

// The program's one window: the queens mode (mode 0) or the knight's tour mode (mode 1).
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
    ImageHolder* I7;
    QCheckBox* CheckBox1;
    ImageHolder *im1, *im2;

    // Window state.
    Cells cells{};
    QImage tokenSilver;
    QImage tokenWhite;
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

    // True from the start of a run until its end steps are done (also while a stopped run unwinds).
    bool running() const { return m_running; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void bindEvents();
    BoardView boardView() const;
    void setRunning(bool running);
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
    // The two computations.
    void runQueens();
    void StartTour();
    void RunTour(knight::TourRun& run, TourDisplay& display);
    void ShowTourResult(const knight::TourRun& run, TourDisplay& display);
    void queensPuzzleClick(int x, int y);
    void knightPuzzleClick(int x, int y);

    const int m_startMode;
    bool m_running = false;
    bool m_shown = false;
};
