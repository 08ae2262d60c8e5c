// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads of both windows, through Qt's accessibility interfaces: every
// control's name and description, the labels tied to their fields, and the board as a table of
// squares whose description follows the moves made from the keyboard.
#include "WindowFixture.h"
#include "window/BoardAccessible.h"
#include "window/Tempo.h"

#include <QAccessible>
#include <QApplication>

namespace {

QAccessibleInterface* face(QObject* object) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(object);
    if (!i) qFatal("no accessible interface");
    return i;
}

QString nameOf(QObject* object) {
    return face(object)->text(QAccessible::Name);
}

QAccessibleInterface* board(const GameForm& w) {
    return face(findBoardSurface(w, "board"));
}

QString position(const GameForm& w) {
    return board(w)->text(QAccessible::Description);
}

void press(Qt::Key key) {
    QVERIFY(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), key);
}

void focusBoard(GameForm& w) {
    BoardSurface* box = findBoardSurface(w, "board");
    box->setFocus();
    QVERIFY(box->hasFocus());
}

// The events the window sends to a screen reader, as (type, name of what they concern).
std::vector<std::pair<QAccessible::Event, QString>>& sentEvents() {
    static std::vector<std::pair<QAccessible::Event, QString>> events;
    return events;
}

void recordEvent(QAccessibleEvent* event) {
    QAccessibleInterface* i = event->accessibleInterface();
    sentEvents().emplace_back(event->type(), i ? i->text(QAccessible::Name) : QString());
}

bool sent(QAccessible::Event type, const QString& name) {
    const auto& events = sentEvents();
    return std::find(events.begin(), events.end(), std::make_pair(type, name)) != events.end();
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // As a screen reader would hear them.
        setAccessibleEventSink(recordEvent);
    }
    void init() { sentEvents().clear(); }

    // The name a screen reader reads for each control: its caption, or the label beside it.
    void controlNames_data() {
        QTest::addColumn<ProgramMode>("mode");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label"); // the label tied to the field, if any
        QTest::newRow("size") << ProgramMode::Queens << "sizeSpin"
                              << "Feldgröße"
                              << "sizeLabel";
        QTest::newRow("simulation") << ProgramMode::Queens << "startButton"
                                    << "Simulation"
                                    << "";
        QTest::newRow("queens puzzle") << ProgramMode::Queens << "puzzleCheck"
                                       << "Spielmodus"
                                       << "";
        QTest::newRow("animation") << ProgramMode::Queens << "animationCheck"
                                   << "Animation"
                                   << "";
        QTest::newRow("table switch") << ProgramMode::Queens << "tableCheck"
                                      << "Belegungstabelle"
                                      << "";
        QTest::newRow("super queens") << ProgramMode::Queens << "superQueensCheck"
                                      << "Superdamen"
                                      << "";
        QTest::newRow("table") << ProgramMode::Queens << "placementList"
                               << "Belegungstabelle"
                               << "";
        QTest::newRow("count") << ProgramMode::Queens << "placementCount"
                               << ""
                               << "placementsCaption";
        QTest::newRow("width") << ProgramMode::KnightsTour << "widthSpin"
                               << "Breite"
                               << "widthLabel";
        QTest::newRow("height") << ProgramMode::KnightsTour << "heightSpin"
                                << "Höhe"
                                << "heightLabel";
        QTest::newRow("start column") << ProgramMode::KnightsTour << "startColumnEdit"
                                      << "Startfeld X (Spalte)"
                                      << "startColumnLabel";
        QTest::newRow("start row") << ProgramMode::KnightsTour << "startRowEdit"
                                   << "Startfeld Y (Reihe)"
                                   << "startRowLabel";
        QTest::newRow("computation") << ProgramMode::KnightsTour << "startButton"
                                     << "Berechnung"
                                     << "";
        QTest::newRow("path puzzle") << ProgramMode::KnightsTour << "puzzleCheck"
                                     << "Spielmodus"
                                     << "";
        QTest::newRow("heuristic") << ProgramMode::KnightsTour << "heuristicCheck"
                                   << "Heuristik"
                                   << "";
        QTest::newRow("gap search") << ProgramMode::KnightsTour << "gapSearchCheck"
                                    << "Lückensuche"
                                    << "";
        QTest::newRow("no animation") << ProgramMode::KnightsTour << "noAnimationCheck"
                                      << "ohne Animation"
                                      << "";
        QTest::newRow("task") << ProgramMode::KnightsTour << "description"
                              << "Aufgabe"
                              << "";
    }
    void controlNames() {
        QFETCH(ProgramMode, mode);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, label);
        WindowFixture f(mode);
        auto* w = findControl<QWidget>(*f.window, control.toLatin1().constData());
        if (!name.isEmpty()) QCOMPARE(nameOf(w), name);
        if (!label.isEmpty()) {
            auto* l = findLabel(*f.window, label.toLatin1().constData());
            QCOMPARE(l->buddy(), w);
            // The field names its label as what labels it.
            const auto labelled = face(w)->relations(QAccessible::Label);
            QVERIFY(std::any_of(labelled.begin(), labelled.end(),
                                [l](const auto& r) { return r.first->object() == l; }));
        }
    }

    // Every control the keyboard reaches has a name and says what it does.
    void everyKeyboardStopNamedAndDescribed_data() {
        QTest::addColumn<ProgramMode>("mode");
        QTest::newRow("queens") << ProgramMode::Queens;
        QTest::newRow("knight") << ProgramMode::KnightsTour;
    }
    void everyKeyboardStopNamedAndDescribed() {
        QFETCH(ProgramMode, mode);
        WindowFixture f(mode);
        int stops = 0;
        for (QWidget* w : f.window->findChildren<QWidget*>()) {
            if (!w->isVisible() || !(w->focusPolicy() & Qt::TabFocus)) continue;
            if (w->focusProxy()) continue; // the number fields' text fields speak for their box
            ++stops;
            QVERIFY2(!nameOf(w).isEmpty(), qPrintable(w->objectName()));
            QVERIFY2(!face(w)->text(QAccessible::Description).isEmpty(),
                     qPrintable(w->objectName()));
        }
        QVERIFY(stops >= 6);
    }

    // The board is a table of its squares, named by its size.
    void boardIsATableOfSquares() {
        WindowFixture f(ProgramMode::Queens);
        GameForm& w = *f.window;
        QAccessibleInterface* b = board(w);
        QCOMPARE(b->role(), QAccessible::Table);
        QCOMPARE(b->text(QAccessible::Name), QStringLiteral("Schachbrett 8 × 8"));
        QCOMPARE(b->childCount(), 64);
        QAccessibleTableInterface* table = b->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 8);
        QCOMPARE(table->columnCount(), 8);
        QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("A8: leer"));
        QCOMPARE(table->cellAt(7, 2)->text(QAccessible::Name), QStringLiteral("C1: leer"));
        QCOMPARE(table->cellAt(7, 2)->role(), QAccessible::Cell);
        QCOMPARE(b->indexOfChild(table->cellAt(7, 2)), 7 * 8 + 2);
        QCOMPARE(position(w), QStringLiteral("Keine Dame steht auf dem Brett."));
        // The cell stands where the board shows its square.
        const BoardOrigin o = f.origin(8, 8);
        const QPoint centre =
            findBoardSurface(w, "board")->mapToGlobal(WindowFixture::squareCentre(o, Square(3, 8)));
        QVERIFY(table->cellAt(7, 2)->rect().contains(centre));

        typeText(findNumberField(w, "sizeSpin"), QStringLiteral("5"));
        QCOMPARE(b->text(QAccessible::Name), QStringLiteral("Schachbrett 5 × 5"));
        QCOMPARE(b->childCount(), 25);
        QCOMPARE(table->cellAt(4, 4)->text(QAccessible::Name), QStringLiteral("E1: leer"));
        QVERIFY(!table->cellAt(5, 5));
        QVERIFY(sent(QAccessible::NameChanged, QStringLiteral("Schachbrett 5 × 5")));
    }

    // The placing puzzle from the keyboard: the queens and which are attacked, the cursor
    // square as the focused cell, an event for each move.
    void queensPositionFollowsTheKeys() {
        WindowFixture f(ProgramMode::Queens);
        GameForm& w = *f.window;
        findCheckBox(w, "puzzleCheck")->setChecked(true);
        focusBoard(w);
        press(Qt::Key_Space); // A8
        QCOMPARE(position(w), QStringLiteral("Eine Dame auf A8. Keine ist bedroht."));
        QAccessibleInterface* focused = board(w)->focusChild();
        QVERIFY(focused);
        QCOMPARE(focused->text(QAccessible::Name), QStringLiteral("A8: Dame"));
        QVERIFY(focused->state().focused);
        press(Qt::Key_Right);
        press(Qt::Key_Down);
        QCOMPARE(board(w)->focusChild()->text(QAccessible::Name), QStringLiteral("B7: leer"));
        QVERIFY(sent(QAccessible::Focus, QStringLiteral("B7: leer")));
        sentEvents().clear();
        press(Qt::Key_Space);
        QCOMPARE(position(w), QStringLiteral("2 Damen auf A8, B7. Bedroht: A8, B7."));
        QCOMPARE(board(w)->focusChild()->text(QAccessible::Name),
                 QStringLiteral("B7: Dame, bedroht"));
        QVERIFY(sent(QAccessible::DescriptionChanged, QStringLiteral("Schachbrett 8 × 8")));
        press(Qt::Key_Right);
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        press(Qt::Key_Space); // C5: a knight's move from B7, attacked by no queen
        QCOMPARE(position(w), QStringLiteral("3 Damen auf A8, B7, C5. Bedroht: A8, B7."));
        // Without the focus the board has no focused cell.
        findNumberField(w, "sizeSpin")->setFocus();
        QVERIFY(!board(w)->focusChild());
    }

    // A run's tokens and a listed placement read as the queens they show.
    void queensShownByARunAndTheTable() {
        WindowFixture f(ProgramMode::Queens);
        GameForm& w = *f.window;
        typeText(findNumberField(w, "sizeSpin"), QStringLiteral("4"));
        sentEvents().clear();
        findButton(w, "startButton")->click();
        // The last placement the animation drew.
        QCOMPARE(position(w), QStringLiteral("4 Damen auf B4, D3, A2, C1."));
        QVERIFY(sent(QAccessible::DescriptionChanged, QStringLiteral("Schachbrett 4 × 4")));
        PlacementList* table = findList(w, "placementList");
        table->setItemIndex(1);
        QCOMPARE(table->item(1), QStringLiteral("3142"));
        emit table->itemChosen();
        QCOMPARE(position(w), QStringLiteral("4 Damen auf C4, A3, D2, B1."));
        QCOMPARE(board(w)->tableInterface()->cellAt(0, 2)->text(QAccessible::Name),
                 QStringLiteral("C4: Dame"));
    }

    // The path puzzle from the keyboard: the path, its last move, the squares it may take next.
    void pathFollowsTheKeys() {
        WindowFixture f(ProgramMode::KnightsTour);
        GameForm& w = *f.window;
        typeText(findNumberField(w, "widthSpin"), QStringLiteral("5"));
        typeText(findNumberField(w, "heightSpin"), QStringLiteral("5"));
        findCheckBox(w, "puzzleCheck")->setChecked(true);
        QCOMPARE(position(w), QStringLiteral("Noch kein Feld genommen: Der Weg kann auf jedem "
                                             "Feld beginnen."));
        focusBoard(w);
        press(Qt::Key_Space); // A5
        QCOMPARE(position(w), QStringLiteral("Weg mit einem Feld: 1 A5. Letzter Zug: 1 auf A5. "
                                             "Mögliche nächste Felder: C4, B3."));
        press(Qt::Key_N);
        QCOMPARE(board(w)->focusChild()->text(QAccessible::Name), QStringLiteral("C4: möglich"));
        findCheckBox(w, "heuristicCheck")->setChecked(true);
        QCOMPARE(board(w)->focusChild()->text(QAccessible::Name),
                 QStringLiteral("C4: möglich, 5 Weiterzüge"));
        sentEvents().clear();
        press(Qt::Key_Space);
        QCOMPARE(position(w), QStringLiteral("Weg mit 2 Feldern: 1 A5, 2 C4. Letzter Zug: 2 auf "
                                             "C4. Mögliche nächste Felder: E5, A3, E3, B2, D2."));
        QVERIFY(sent(QAccessible::DescriptionChanged, QStringLiteral("Schachbrett 5 × 5")));
        QCOMPARE(board(w)->focusChild()->text(QAccessible::Name), QStringLiteral("C4: Zug 2"));
    }

    // A run at a slow tempo reads as the path it has taken so far, while it waits.
    void tourRunReadWhileItWaits() {
        WindowFixture f(ProgramMode::KnightsTour);
        GameForm& w = *f.window;
        findCheckBox(w, "gapSearchCheck")->setChecked(true);
        w.tempo().setPauseMs(Tempo::SingleStep);
        QString read;
        int steps = 0;
        QObject::connect(&w.tempo(), &Tempo::stepped, &w, [&] {
            ++steps;
            QTimer::singleShot(0, &w, [&] {
                if (steps < 3) {
                    w.tempo().nextStep();
                    return;
                }
                read = position(w);
                findButton(w, "startButton")->click();
            });
        });
        sentEvents().clear();
        findButton(w, "startButton")->click();
        QCOMPARE(read, QStringLiteral("Die Suche läuft, ihr Weg hat 3 Felder: 1 A8, 2 C7, 3 E6."));
        QVERIFY(sent(QAccessible::DescriptionChanged, QStringLiteral("Schachbrett 8 × 8")));
    }

    // After a run the board reads as the tour found, square by square.
    void tourFoundReadAsItsPath() {
        WindowFixture f(ProgramMode::KnightsTour);
        GameForm& w = *f.window;
        typeText(findNumberField(w, "widthSpin"), QStringLiteral("5"));
        typeText(findNumberField(w, "heightSpin"), QStringLiteral("5"));
        findCheckBox(w, "gapSearchCheck")->setChecked(true);
        findButton(w, "startButton")->click();
        const QString text = position(w);
        QVERIFY2(text.startsWith(QStringLiteral("Springerweg gefunden: 1 A5, 2 ")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral(", 25 ")), qPrintable(text));
        QCOMPARE(board(w)->tableInterface()->cellAt(0, 0)->text(QAccessible::Name),
                 QStringLiteral("A5: Zug 1"));
        typeText(findNumberField(w, "widthSpin"), QStringLiteral("6"));
        QCOMPARE(position(w), QStringLiteral("Leeres Brett."));
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
