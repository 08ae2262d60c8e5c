// SPDX-License-Identifier: GPL-3.0-or-later
// The queens' placements by the board's eight symmetries: the images of a placement, its class's
// representative and size, the filter that keeps one placement per class, and the search that
// finds the representatives directly, against the published counts.
#include "PlacementText.h"
#include "PublishedCounts.h"
#include "queens/ClassSearch.h"
#include "queens/QueensSearch.h"
#include "queens/Symmetry.h"

#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using queens::Placement;
using queens::Symmetry;

namespace {

Placement fromText(const QString& text) {
    return placementOf(text.toStdString());
}

QString toText(const Placement& placement) {
    return QString::fromStdString(queens::placementText(placement));
}

// Whether the columns are a placement of non-attacking queens (and, for super queens, none a
// knight's move from another), checked pair by pair.
bool attackFree(const Placement& p, bool superQueens = false) {
    const int n = p.size();
    for (int i = 1; i <= n; ++i) {
        if (p.column(i) > n) return false;
        for (int j = i + 1; j <= n; ++j) {
            const int across = std::abs(p.column(i) - p.column(j)), down = j - i;
            if (across == 0 || across == down) return false;
            if (superQueens && ((across == 1 && down == 2) || (across == 2 && down == 1)))
                return false;
        }
    }
    return true;
}

// The first placement in the table's order, by a plain search of the test's own: the column of
// each row from the top.
bool firstPlacement(std::vector<int>& p, int row = 0) {
    const int n = int(p.size());
    if (row == n) return true;
    for (int col = 1; col <= n; ++col) {
        bool free = true;
        for (int above = 0; above < row; ++above)
            free =
                free && p[size_t(above)] != col && std::abs(p[size_t(above)] - col) != row - above;
        p[size_t(row)] = col;
        if (free && firstPlacement(p, row + 1)) return true;
    }
    return false;
}

// Which law of the board's symmetries the placement breaks, if any: four quarter turns, or one
// mirror twice, give it back; two quarter turns are the half turn, and so are the two mirrors
// across the middle lines one after the other; every image is a placement again.
QString brokenLaw(const Placement& p, bool superQueens) {
    Placement turned = p;
    for (int i = 0; i < 4; ++i)
        turned = queens::transformed(turned, Symmetry::TurnQuarter);
    if (turned != p) return QStringLiteral("four quarter turns");
    for (const Symmetry mirror : {Symmetry::MirrorLeftRight, Symmetry::MirrorTopBottom,
                                  Symmetry::MirrorDiagonal, Symmetry::MirrorAntiDiagonal})
        if (queens::transformed(queens::transformed(p, mirror), mirror) != p)
            return QStringLiteral("a mirror twice");
    const Placement half = queens::transformed(p, Symmetry::TurnHalf);
    if (queens::transformed(queens::transformed(p, Symmetry::TurnQuarter), Symmetry::TurnQuarter) !=
        half)
        return QStringLiteral("two quarter turns");
    if (queens::transformed(queens::transformed(p, Symmetry::MirrorLeftRight),
                            Symmetry::MirrorTopBottom) != half)
        return QStringLiteral("the two middle mirrors");
    for (const Placement& image : queens::images(p))
        if (!attackFree(image, superQueens)) return QStringLiteral("an image attacks");
    return {};
}

// Every placement of the n x n board, as the window's search lists them (sorted).
std::vector<Placement> allPlacements(int n, bool superQueens) {
    class Host : public queens::QueensHost {
        uint32_t ticks() override { return 0; }
    } host;
    return queens::runQueens(n, superQueens, host).table;
}

} // namespace

class QueensClassesTest : public QObject {
    Q_OBJECT
private slots:
    // The images of one placement, each worked out by hand on the board: row by row the square
    // each queen goes to.
    void imagesOfAPlacement_data() {
        QTest::addColumn<Symmetry>("symmetry");
        QTest::addColumn<QString>("image");
        QTest::newRow("itself") << Symmetry::Identity << "15863724";
        QTest::newRow("quarter turn clockwise: the top row becomes the right column")
            << Symmetry::TurnQuarter << "82417536";
        QTest::newRow("half turn") << Symmetry::TurnHalf << "57263148";
        QTest::newRow("three quarter turn") << Symmetry::TurnThreeQuarters << "36428571";
        QTest::newRow("left and right exchanged") << Symmetry::MirrorLeftRight << "84136275";
        QTest::newRow("top and bottom exchanged") << Symmetry::MirrorTopBottom << "42736851";
        QTest::newRow("across the diagonal from the top left")
            << Symmetry::MirrorDiagonal << "17582463";
        QTest::newRow("across the other diagonal") << Symmetry::MirrorAntiDiagonal << "63571428";
    }
    void imagesOfAPlacement() {
        QFETCH(Symmetry, symmetry);
        QFETCH(QString, image);
        QCOMPARE(toText(queens::transformed(fromText(QStringLiteral("15863724")), symmetry)),
                 image);
    }

    // A class's representative is the image the table lists first; its size is how many
    // different images there are.
    void representativeAndClassSize() {
        struct Row {
            const char* placement;
            const char* representative;
            int size;
            const char* why;
        };
        for (const Row& row : {Row{"63571428", "15863724", 8, "no symmetry keeps it"},
                               Row{"35281746", "35281746", 4, "the half turn keeps it"},
                               Row{"64718253", "35281746", 4, "its mirror comes first"},
                               Row{"3142", "2413", 2, "the quarter turn keeps it"},
                               Row{"41352", "25314", 2, "the quarter turn keeps it"},
                               Row{"1", "1", 1, "a single queen"}}) {
            const Placement p = placementOf(row.placement);
            QVERIFY2(queens::placementText(queens::canonical(p)) == row.representative, row.why);
            QCOMPARE(queens::isCanonical(p), std::string(row.placement) == row.representative);
            QVERIFY2(queens::classSize(p) == row.size, row.why);
        }
    }

    // The representatives, found directly and filtered from the whole table, are as many as the
    // published count of essentially different placements, and their classes hold all the
    // placements; every placement of the whole table keeps the laws of the symmetries.
    void classesAgainstThePublishedCounts_data() {
        QTest::addColumn<int>("n");
        for (int n = 1; n <= 14; ++n)
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void classesAgainstThePublishedCounts() {
        QFETCH(int, n);
        const std::vector<Placement> found = queens::classRepresentatives(n);
        QCOMPARE(int64_t(found.size()), UniquePlacements[size_t(n)]);
        int64_t placements = 0;
        for (const Placement& p : found) {
            QVERIFY(attackFree(p));
            const int size = queens::classSize(p);
            QVERIFY2(size == 8 || size == 4 || size == 2 || (n == 1 && size == 1),
                     qPrintable(toText(p)));
            placements += size;
        }
        QCOMPARE(placements, QueensPlacements[size_t(n)]);
        QVERIFY(std::is_sorted(found.begin(), found.end()));
        // The table is whole up to 13 (from 14 on the window cuts it).
        if (QueensPlacements[size_t(n)] <= queens::TableLimit) {
            const std::vector<Placement> all = allPlacements(n, false);
            QCOMPARE(queens::onePerClass(all), found);
            for (const Placement& p : all)
                QVERIFY2(brokenLaw(p, false).isEmpty(), qPrintable(toText(p)));
        }
    }

    // The same for super queens, whose classes hold the published numbers of placements.
    void superQueensClasses_data() {
        QTest::addColumn<int>("n");
        for (const int n : {8, 10, 11, 12, 13})
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void superQueensClasses() {
        QFETCH(int, n);
        const std::vector<Placement> found = queens::classRepresentatives(n, true);
        int64_t placements = 0;
        for (const Placement& p : found) {
            QVERIFY(attackFree(p, true));
            placements += queens::classSize(p);
        }
        QCOMPARE(placements, SuperQueensPlacements[size_t(n)]);
        const std::vector<Placement> all = allPlacements(n, true);
        for (const Placement& p : all)
            QVERIFY2(brokenLaw(p, true).isEmpty(), qPrintable(toText(p)));
        QCOMPARE(queens::onePerClass(all), found);
    }

    // The filter keeps the first placement of each class in the order given, whatever that is.
    void filterKeepsTheFirstOfEachClass() {
        std::vector<Placement> all = allPlacements(8, false);
        std::reverse(all.begin(), all.end());
        const std::vector<Placement> kept = queens::onePerClass(all);
        QCOMPARE(int64_t(kept.size()), UniquePlacements[8]);
        // From the end of the table the first of each class is the one it lists last.
        QCOMPARE(toText(kept.front()), QStringLiteral("84136275"));
        for (const Placement& p : kept)
            QVERIFY(std::find(all.begin(), all.end(), p) != all.end());
        QCOMPARE(queens::onePerClass(
                     {placementOf("15863724"), placementOf("8413627"), placementOf("84136275")}),
                 (std::vector<Placement>{placementOf("15863724"), placementOf("8413627")}));
    }

    // Where the classes are more than the list takes (15 and 16), the search yields the first
    // ones in the table's order and stops there; the very first is the first placement of all.
    void limitedToTheFirstClasses_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("limit");
        QTest::newRow("12, the first 500") << 12 << 500;
        QTest::newRow("15, as many as the list takes") << 15 << int(queens::TableLimit);
        QTest::newRow("16, as many as the list takes") << 16 << int(queens::TableLimit);
    }
    void limitedToTheFirstClasses() {
        QFETCH(int, n);
        QFETCH(int, limit);
        const std::vector<Placement> found = queens::classRepresentatives(n, false, size_t(limit));
        QCOMPARE(int(found.size()), limit);
        std::vector<int> first(size_t(n), 0);
        QVERIFY(firstPlacement(first));
        Placement firstFound;
        for (const int column : first)
            firstFound.append(column);
        QCOMPARE(found.front(), firstFound);
        QVERIFY(std::adjacent_find(found.begin(), found.end(), [](const auto& a, const auto& b) {
                    return !(a < b);
                }) == found.end());
        for (const Placement& p : found)
            QVERIFY(attackFree(p));
        if (n == 12) {
            const std::vector<Placement> all = queens::classRepresentatives(n);
            QCOMPARE(found, std::vector<Placement>(all.begin(), all.begin() + limit));
        }
        QVERIFY(queens::classRepresentatives(n, false, 0).empty());
    }
};

QTEST_MAIN(QueensClassesTest)
#include "test_queens_classes.moc"
