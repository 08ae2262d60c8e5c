// SPDX-License-Identifier: GPL-3.0-or-later
// Where every control of the form stands at its designed size, held here as the design gives
// it, whatever builds the form: the frame, the queens panel and the knight's tour panel, each
// control in its parent, as the form is built and once it is shown.
#include "WindowFixture.h"

namespace {

// A control's designed place in its parent. Labels size themselves to their text: only their
// corner is designed (width and height -1).
struct Designed {
    const char* name;
    const char* parent;
    int x, y, w, h;
};

constexpr Designed Frame[] = {
    {"background", "gameForm", 0, 0, 1008, 729},
    {"settingsColumn", "background", 838, 0, 170, 729},
    {"settingsHeader", "settingsColumn", 0, 0, 170, 26},
    {"boardBackground", "background", 0, 0, 838, 729},
    {"board", "boardBackground", 0, 0, 838, 729},
};

// The queens panel as designed: 200 high above the knight's panel at the column's foot.
constexpr Designed QueensPanel[] = {
    {"queensPanel", "settingsColumn", 0, 129, 170, 200},
    {"settingsBox", "queensPanel", 0, 0, 170, 211},
    {"listMargin", "queensPanel", 0, 211, 8, 0},
    {"sizeLabel", "settingsBox", 24, 16, -1, -1},
    {"timeLabel", "settingsBox", 48, 93, -1, -1},
    {"placementsCaption", "settingsBox", 8, 188, -1, -1},
    {"placementCount", "settingsBox", 96, 188, -1, -1},
    {"startButton", "settingsBox", 18, 62, 135, 25},
    {"puzzleCheck", "settingsBox", 16, 112, 97, 17},
    {"animationCheck", "settingsBox", 16, 128, 97, 17},
    {"tableCheck", "settingsBox", 16, 144, 145, 17},
    {"sizeSpin", "settingsBox", 96, 12, 49, 22},
    {"superQueensCheck", "settingsBox", 16, 162, 105, 17},
    {"placementList", "queensPanel", 8, 211, 162, 0},
};

// Shown, the queens panel fills the column under its header, and its table the rest of it.
constexpr Designed QueensShown[] = {
    {"queensPanel", "settingsColumn", 0, 26, 170, 703},
    {"listMargin", "queensPanel", 0, 211, 8, 492},
    {"placementList", "queensPanel", 8, 211, 162, 492},
};

constexpr Designed TourPanel[] = {
    {"tourPanel", "settingsColumn", 0, 329, 170, 400},
    {"widthLabel", "tourPanel", 28, 12, -1, -1},
    {"heightLabel", "tourPanel", 28, 44, -1, -1},
    {"startLabel", "tourPanel", 8, 104, -1, -1},
    {"startColumnLabel", "tourPanel", 16, 128, -1, -1},
    {"startRowLabel", "tourPanel", 80, 128, -1, -1},
    {"startButton", "tourPanel", 24, 160, 113, 25},
    {"puzzleCheck", "tourPanel", 16, 192, 97, 17},
    {"heuristicCheck", "tourPanel", 16, 208, 97, 17},
    {"gapSearchCheck", "tourPanel", 16, 224, 137, 17},
    {"startColumnEdit", "tourPanel", 40, 125, 26, 22},
    {"startRowEdit", "tourPanel", 104, 125, 26, 22},
    {"description", "tourPanel", 8, 272, 153, 105},
    {"noAnimationCheck", "tourPanel", 16, 240, 129, 17},
    {"widthSpin", "tourPanel", 96, 8, 49, 22},
    {"heightSpin", "tourPanel", 96, 40, 49, 22},
};

// Every control of the list stands in its parent where the design puts it; where shown lists a
// control again, there instead.
void checkPlaces(const GameForm& window, std::span<const Designed> designed,
                 std::span<const Designed> shown = {}) {
    for (const Designed& d : designed) {
        const Designed* place = &d;
        for (const Designed& s : shown)
            if (qstrcmp(s.name, d.name) == 0) place = &s;
        const QWidget* w = window.findChild<QWidget*>(QLatin1String(d.name));
        QVERIFY2(w && w->parentWidget(), d.name);
        QVERIFY2(w->parentWidget()->objectName() == QLatin1String(place->parent),
                 qPrintable(QStringLiteral("%1 in %2, designed in %3")
                                .arg(d.name, w->parentWidget()->objectName(), place->parent)));
        const bool corner = place->w < 0;
        const QRect built = corner ? QRect(w->pos(), QSize(-1, -1)) : w->geometry();
        const QRect expected(place->x, place->y, place->w, place->h);
        const auto text = [](const QRect& r) {
            return QStringLiteral("%1, %2, %3 x %4")
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height());
        };
        QVERIFY2(built == expected, qPrintable(QStringLiteral("%1 at %2, designed at %3")
                                                   .arg(d.name, text(built), text(expected))));
    }
}

} // namespace

class FormLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlWhereDesigned_data() {
        QTest::addColumn<ProgramMode>("mode");
        QTest::newRow("queens") << ProgramMode::Queens;
        QTest::newRow("knight's tour") << ProgramMode::KnightsTour;
    }
    void everyControlWhereDesigned() {
        QFETCH(ProgramMode, mode);
        const bool queens = mode == ProgramMode::Queens;
        const std::span<const Designed> panel =
            queens ? std::span<const Designed>(QueensPanel) : std::span<const Designed>(TourPanel);
        GameForm window(mode);
        QCOMPARE(window.size(), QSize(1008, 729));
        checkPlaces(window, Frame);
        checkPlaces(window, panel);
        if (QTest::currentTestFailed()) return;
        // The other mode's panel is not built.
        QVERIFY(!window.findChild<QWidget*>(queens ? "tourPanel" : "queensPanel"));

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.size(), QSize(1008, 729));
        checkPlaces(window, Frame);
        checkPlaces(window, panel,
                    queens ? std::span<const Designed>(QueensShown) : std::span<const Designed>());
    }
};

QTEST_MAIN(FormLayoutTest)
#include "test_form_layout.moc"
