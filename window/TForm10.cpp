#include "window/TForm10.h"

#include "board/BoardView.h"
#include "board/KnightBoard.h"
#include "board/QueensBoard.h"
#include "knight/TourModel.h"
#include "queens/QueensSearch.h"
#include "resources/Pictures.h"
#include "toolkit/Application.h"
#include "toolkit/Canvas.h"
#include "toolkit/ImageHolder.h"
#include "toolkit/ListBox.h"
#include "toolkit/PaintBox.h"
#include "toolkit/SpinEdit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr int ClientWidth = 1008;
constexpr int ClientHeight = 729;
constexpr int ColumnWidth = 170;
constexpr int HeaderHeight = 26;
const QColor Navy(0, 0, 128);

void MakeWhite(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::Base, Qt::white);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

template <typename W> W* Named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QWidget* Panel(QWidget* parent, const char* name, const QRect& geometry) {
    auto* panel = Named(new QWidget(parent), name);
    panel->setGeometry(geometry);
    MakeWhite(panel);
    return panel;
}

QLabel* Label(QWidget* parent, const char* name, int x, int y, const QString& text) {
    auto* label = Named(new QLabel(text, parent), name);
    label->move(x, y);
    label->adjustSize(); // labels size themselves to their text
    return label;
}

void MakeBoldNavy(QWidget* w) {
    w->setFont(VerdanaFont(12, true));
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, Navy);
    w->setPalette(p);
}

QCheckBox* CheckBox(QWidget* parent, const char* name, const QRect& geometry, const QString& text,
                    bool checked) {
    auto* box = Named(new QCheckBox(text, parent), name);
    box->setGeometry(geometry);
    box->setChecked(checked);
    return box;
}

SpinEdit* Spin(QWidget* parent, const char* name, const QRect& geometry, int lo, int hi) {
    auto* spin = Named(new SpinEdit(parent), name);
    spin->setGeometry(geometry);
    spin->setRange(lo, hi);
    spin->setValue(8);
    return spin;
}

} // namespace

TForm10::TForm10(int startMode, QWidget* parent) : QWidget(parent), m_startMode(startMode) {
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(tr("Acht-Damen-Problem"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(ClientWidth, ClientHeight);
    setFont(VerdanaFont(12));
    buildControls();
    bindEvents();
    FormCreate();
}

TForm10::~TForm10() {
    FormDestroy();
}

void TForm10::buildControls() {
    P8 = Panel(this, "P8", rect());
    I7 = Named(new ImageHolder(TexturePicture(), P8), "I7");
    I7->move(7, 600);
    P15 = Panel(P8, "P15", P8->rect());
    P10 = Panel(P15, "P10", QRect(ClientWidth - ColumnWidth, 0, ColumnWidth, ClientHeight));

    P12 = Named(new QLabel(tr("   Einstellungen"), P10), "P12");
    P12->setGeometry(0, 0, ColumnWidth, HeaderHeight);
    P12->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    MakeWhite(P12);
    MakeBoldNavy(P12);

    // Design places: springer (400 high) at the bottom, acht (200 high) above it.
    acht = Panel(P10, "acht", QRect(0, ClientHeight - 400 - 200, ColumnWidth, 200));
    P14 = Panel(acht, "P14", QRect(0, 0, ColumnWidth, 211));
    P13 = Panel(acht, "P13", QRect(0, 211, 8, 0));
    L1 = Label(P14, "L1", 24, 16, tr("Feldgröße"));
    L2 = Label(P14, "L2", 48, 93, tr("0,00 s"));
    L3 = Label(P14, "L3", 8, 188, tr("Belegungen"));
    MakeBoldNavy(L3);
    L3->adjustSize();
    L4 = Label(P14, "L4", 96, 188, QString());
    D1 = Named(new QPushButton(tr("Simulation"), P14), "D1");
    D1->setGeometry(18, 62, 135, 25);
    C1 = CheckBox(P14, "C1", QRect(16, 112, 97, 17), tr("Spielmodus"), false);
    C2 = CheckBox(P14, "C2", QRect(16, 128, 97, 17), tr("Animation"), true);
    C3 = CheckBox(P14, "C3", QRect(16, 144, 145, 17), tr("Belegungstabelle"), true);
    T1 = Spin(P14, "T1", QRect(96, 12, 49, 22), queens::MinBoardSize, queens::MaxBoardSize);
    CheckBox1 = CheckBox(P14, "CheckBox1", QRect(16, 162, 105, 17), tr("Superdamen"), false);
    LB1 = Named(new ListBox(acht), "LB1");
    LB1->setFrameShape(QFrame::NoFrame);
    LB1->setItemHeight(14);
    MakeWhite(LB1);

    springer = Panel(P10, "springer", QRect(0, ClientHeight - 400, ColumnWidth, 400));
    L5 = Label(springer, "L5", 28, 12, tr("Breite"));
    L7 = Label(springer, "L7", 28, 44, tr("Höhe"));
    L6 = Label(springer, "L6", 8, 104, tr("Startfeld"));
    L8 = Label(springer, "L8", 16, 128, tr("X ="));
    L9 = Label(springer, "L9", 80, 128, tr("Y ="));
    D2 = Named(new QPushButton(tr("Berechnung"), springer), "D2");
    D2->setGeometry(24, 160, 113, 25);
    C4 = CheckBox(springer, "C4", QRect(16, 192, 97, 17), tr("Spielmodus"), false);
    C5 = CheckBox(springer, "C5", QRect(16, 208, 97, 17), tr("Heuristik"), false);
    C6 = CheckBox(springer, "C6", QRect(16, 224, 137, 17), tr("Lückensuche"), false);
    E1 = Named(new QLineEdit(QStringLiteral("1"), springer), "E1");
    E1->setGeometry(40, 125, 26, 22);
    E2 = Named(new QLineEdit(QStringLiteral("1"), springer), "E2");
    E2->setGeometry(104, 125, 26, 22);
    M1 = Named(new QPlainTextEdit(springer), "M1");
    M1->setGeometry(8, 272, 153, 105);
    M1->setFrameShape(QFrame::NoFrame);
    M1->setReadOnly(true);
    MakeWhite(M1);
    M1->setPlainText(tr("Ein Springer ist so zu \nziehen, dass er auf \ndem Weg jedes \n"
                        "mögliche Feld des \nSchachbretts genau \neinmal berührt."));
    C7 = CheckBox(springer, "C7", QRect(16, 240, 129, 17), tr("ohne Animation"), false);
    T2 = Spin(springer, "T2", QRect(96, 8, 49, 22), knight::MinSide, knight::MaxSide);
    T3 = Spin(springer, "T3", QRect(96, 40, 49, 22), knight::MinSide, knight::MaxSide);

    P11 = Panel(P15, "P11", QRect(0, 0, ClientWidth - ColumnWidth, ClientHeight));
    P3 = Panel(P11, "P3", P11->rect());
    PB1 = Named(new PaintBox(P3), "PB1");
    PB1->setGeometry(P3->rect());
    im1 = Named(new ImageHolder(TokenSilverPicture(), P3), "im1");
    im1->move(168, 600);
    im2 = Named(new ImageHolder(TokenWhitePicture(), P3), "im2");
    im2->move(200, 608);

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
    LB1->onClick = [this] { LB1C(LB1); };
    T1->onChange = [this] { T1C(T1); };
    T2->onChange = [this] { T2C(T2); };
    T3->onChange = [this] { T2C(T3); };
    PB1->onPaint = [this] { zeichnen(PB1); };
    PB1->onMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
        PB1D(PB1, button, shift, x, y);
    };
}

void TForm10::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TForm10::FormCreate() {
    tokenSilver = im1->picture().convertToFormat(QImage::Format_RGB32);
    tokenWhite = im2->picture().convertToFormat(QImage::Format_RGB32);
    boardCols = 8;
    boardRows = 8;
    mode = m_startMode;
}

void TForm10::FormShow() {
    mode = m_startMode;
    simula();
    const QRect belowHeader(0, HeaderHeight, ColumnWidth, ClientHeight - HeaderHeight);
    if (mode == 0) {
        boardCols = 8;
        boardRows = 8;
        acht->setGeometry(belowHeader);
        P13->setGeometry(0, 211, 8, acht->height() - 211);
        LB1->setGeometry(8, 211, ColumnWidth - 8, acht->height() - 211);
        acht->show();
        C2->setChecked(true);
        C3->setChecked(true);
        springer->hide();
    } else if (mode == 1) {
        boardCols = 8;
        boardRows = 8;
        acht->hide();
    }
    playing = false;
}

void TForm10::FormDestroy() {
    tokenSilver = QImage();
    tokenWhite = QImage();
}

void TForm10::simula() {
    stopped = true;
    D1->setText(tr("Simulation"));
    D2->setText(tr("Berechnung"));
}

void TForm10::setRunning(bool running) {
    m_running = running;
    // The puzzle of the running mode cannot be switched on under a run.
    C1->setEnabled(!running);
    C4->setEnabled(!running);
    // A tour run keeps its board and the paint box to itself.
    if (mode == 1) {
        for (QWidget* w :
             {static_cast<QWidget*>(T2), static_cast<QWidget*>(T3), static_cast<QWidget*>(C5)})
            w->setEnabled(!running);
    }
}

void TForm10::B1C(QObject*) {
    if (mode == 0) {
        if (!stopped)
            simula();
        else if (!m_running) // a start click while a stopped run still unwinds is ignored
            runQueens();
    }
    if (mode == 1) {
        if (!stopped) {
            simula();
        } else if (!m_running) {
            if (playing) {
                playing = false;
                C4->setChecked(false);
                zeichnen(this);
            }
            try {
                StartTour();
            } catch (const ConvertError& error) {
                // Shown once the run has ended; the window is idle again afterwards, so the
                // next click starts a run instead of stopping one that no longer exists.
                ShowMessage(error.message());
            }
            simula();
        }
    }
}

void TForm10::closeEvent(QCloseEvent* event) {
    if (!stopped) {
        simula();
        if (playing) {
            playing = false;
            C4->setChecked(false);
        }
    }
    event->accept();
}

void TForm10::T1C(QObject*) {
    C1->setChecked(false);
    simula();
    boardCols = RoundAndClamp(T1->value(), queens::MinBoardSize, queens::MaxBoardSize);
    zeichnen(T1);
}

void TForm10::T2C(QObject* sender) {
    if (playing) {
        playing = false;
        C4->setChecked(false);
        zeichnen(sender);
    }
    if (sender == T2) boardCols = RoundAndClamp(T2->value(), knight::MinSide, knight::MaxSide);
    if (sender == T3) boardRows = RoundAndClamp(T3->value(), knight::MinSide, knight::MaxSide);
    zeichnen(sender);
}

BoardView TForm10::boardView() const {
    BoardView view;
    view.boardCols = boardCols;
    view.boardRows = boardRows;
    view.playing = playing;
    view.cells = &cells;
    view.tokenSilver = &tokenSilver;
    view.tokenWhite = &tokenWhite;
    view.texture = &I7->picture();
    view.superQueens = CheckBox1->isChecked();
    view.heuristic = C5->isChecked();
    return view;
}

void TForm10::zeichnen(QObject*) {
    QImage bitmap = NewBitmap(P11->width(), P11->height());
    {
        Canvas canvas(&bitmap);
        canvas.setFontName(QStringLiteral("Verdana"));
        canvas.setFontSize(10);
        const int w = bitmap.width(), h = bitmap.height();
        if (mode == 0) PaintQueensBoard(canvas, w, h, boardView());
        if (mode == 1) PaintKnightBoard(canvas, w, h, boardView());
    }
    PB1->canvas().Draw(0, 0, bitmap);
    // Shown at once: a search may start right after it without letting the event loop run.
    PB1->present();
}
