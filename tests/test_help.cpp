// SPDX-License-Identifier: GPL-3.0-or-later
// What the help says of the window it belongs to, in German and in English: the rules' keys
// (F1) and the table of keys name exactly the keys of that window, and the start square's
// fields say how they count.
#include "WindowFixture.h"
#include "window/MainWindow.h"

#include <QAction>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTranslator>

namespace {

// A shown program window in the given language, message boxes recorded instead of shown.
struct HelpFixture {
    QTranslator english;
    MessageSink previousSink;
    std::unique_ptr<MainWindow> window;

    HelpFixture(ProgramMode mode, bool inEnglish) {
        setEventInterval(0);
        QApplication::setQuitOnLastWindowClosed(false);
        if (inEnglish) {
            QVERIFY(english.load(QStringLiteral(":/i18n/acht-damen_en.qm")));
            QCoreApplication::installTranslator(&english);
        }
        previousSink = setMessageSink([](const QString&) {});
        window = std::make_unique<MainWindow>(mode);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    ~HelpFixture() {
        window.reset();
        setMessageSink(previousSink);
        QCoreApplication::removeTranslator(&english);
    }

    // The text of the help window that action opens.
    QString helpText(QAction* action, const char* objectName) const {
        action->trigger();
        auto* box = window->findChild<QMessageBox*>(QLatin1String(objectName));
        if (!box) return {};
        const QString text = box->text();
        box->close();
        return text;
    }
};

// Whether text names key as a key of its own: not as part of a longer word or key ("N" is no
// key in "Ctrl+N" or "Nimmt").
bool namesKey(const QString& text, const QString& key) {
    const QRegularExpression alone(
        QStringLiteral("(?<![\\w+])%1(?![\\w+])").arg(QRegularExpression::escape(key)));
    return alone.match(text).hasMatch();
}

// The keys both windows' tables list, in German and in English, with the window's own keys of
// its menus (own) after those of the menus both have.
QStringList tableKeys(bool english, const QStringList& own = {}) {
    return QStringList{"Ctrl+N", "Ctrl+Z", "Ctrl+Shift+Z", "H",          "Ctrl+L", "Ctrl+S",
                       "Ctrl+C", "Ctrl+P", "Ctrl+Shift+P", "Ctrl+Alt+P", "Ctrl+Q", "F1",
                       "F8"} +
           own +
           QStringList{"Tab", english ? "Arrow keys" : "Pfeiltasten",
                       english ? "Space, Enter" : "Leertaste, Eingabe"};
}

} // namespace

class HelpTest : public QObject {
    Q_OBJECT
private slots:
    void helpNamesTheWindowsOwnKeys_data() {
        QTest::addColumn<ProgramMode>("mode");
        QTest::addColumn<bool>("english");
        QTest::addColumn<QStringList>("tableKeys"); // the table's keys, in its order
        QTest::addColumn<QStringList>("rulesKeys"); // the keys the rules' paragraph names
        const QStringList rulesGerman{"Tab",    "Pfeiltasten",  "Leertaste", "Eingabe",
                                      "Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+N",    "H"};
        const QStringList rulesEnglish{"Tab",    "arrow keys",   "Space",  "Enter",
                                       "Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+N", "H"};
        // The queens window's own: its entries of "Ansicht", after the keys both windows have.
        const QStringList viewKeys{"Alt+Down", "Alt+Up", "R", "M", "W"};
        const QStringList replayKeys{"Alt+Home", "Alt+Left", "Alt+Right", "Alt+End", "P", "W"};
        QTest::newRow("queens") << ProgramMode::Queens << false << tableKeys(false, viewKeys)
                                << rulesGerman;
        QTest::newRow("knight") << ProgramMode::KnightsTour << false
                                << tableKeys(false, replayKeys) + QStringList{"N"}
                                << rulesGerman + QStringList{"N"};
        QTest::newRow("queens, English")
            << ProgramMode::Queens << true << tableKeys(true, viewKeys) << rulesEnglish;
        QTest::newRow("knight, English")
            << ProgramMode::KnightsTour << true << tableKeys(true, replayKeys) + QStringList{"N"}
            << rulesEnglish + QStringList{"N"};
    }
    void helpNamesTheWindowsOwnKeys() {
        QFETCH(ProgramMode, mode);
        QFETCH(bool, english);
        QFETCH(QStringList, tableKeys);
        QFETCH(QStringList, rulesKeys);
        HelpFixture f(mode, english);
        const GameMenu& menu = f.window->menu();

        static const QRegularExpression Row(
            QStringLiteral("<tr><td><b>(.*?)</b></td><td>(.*?)</td></tr>"));
        QStringList listed;
        for (const auto& m : Row.globalMatch(f.helpText(menu.shortcuts, "shortcutsWindow")))
            listed << m.captured(1);
        QCOMPARE(listed, tableKeys);

        static const QRegularExpression Keys(QStringLiteral("<p><b>(?:Tasten|Keys):</b>(.*?)</p>"));
        const QRegularExpressionMatch paragraph = Keys.match(f.helpText(menu.rules, "rulesWindow"));
        QVERIFY(paragraph.hasMatch());
        // Every key either window names, so that one named by the other window shows.
        QStringList anyKeys = rulesKeys;
        if (!anyKeys.contains(QLatin1String("N"))) anyKeys << QStringLiteral("N");
        for (const QString& key : anyKeys)
            QVERIFY2(namesKey(paragraph.captured(1), key) == rulesKeys.contains(key),
                     qPrintable(key + ": " + paragraph.captured(1)));
    }

    // The start square's fields count X from the left and Y from the top (Y = 1 is the top
    // row, which the labels number highest); their tooltips and the rules say so.
    void startSquareFieldsSayHowTheyCount_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("rules");
        QTest::newRow("German") << false << "von links gezählt"
                                << "von oben gezählt (1 ist die oberste Reihe)"
                                << "Y als Reihe von oben: Y = 1 ist die oberste Reihe";
        QTest::newRow("English") << true << "counted from the left"
                                 << "counted from the top (1 is the top row)"
                                 << "Y as the row from the top: Y = 1 is the top row";
    }
    void startSquareFieldsSayHowTheyCount() {
        QFETCH(bool, english);
        QFETCH(QString, column);
        QFETCH(QString, row);
        QFETCH(QString, rules);
        HelpFixture f(ProgramMode::KnightsTour, english);
        const GameForm& w = f.window->form();
        QVERIFY2(findLineEdit(w, "startColumnEdit")->toolTip().contains(column),
                 qPrintable(findLineEdit(w, "startColumnEdit")->toolTip()));
        QVERIFY2(findLineEdit(w, "startRowEdit")->toolTip().contains(row),
                 qPrintable(findLineEdit(w, "startRowEdit")->toolTip()));
        const QString help = f.helpText(f.window->menu().rules, "rulesWindow");
        QVERIFY2(help.contains(rules), qPrintable(help));
    }
};

QTEST_MAIN(HelpTest)
#include "test_help.moc"
