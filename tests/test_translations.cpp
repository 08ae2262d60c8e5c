// SPDX-License-Identifier: GPL-3.0-or-later
// The windows speak English from the Qt Linguist file when the user's language asks for it, and
// every text they show goes through the translation: under a pseudo-translation that brackets
// every text it is asked for, a text left unbracketed was never offered to a translator, and a
// text asked for must have a finished entry in the .ts file.
#include "WindowFixture.h"
#include "translations/Language.h"
#include "widgets/Dialogs.h"
#include "window/MainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <utility>

namespace {

using Entry = std::pair<QString, QString>; // context, German source

const QString Open = QStringLiteral("\u27E6");
const QString Close = QStringLiteral("\u27E7");

// Brackets every text and notes what it was asked for.
class PseudoTranslator final : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (!source || !*source) return {}; // an empty caption stays empty
        m_asked.insert({QString::fromUtf8(context), QString::fromUtf8(source)});
        return Open + QString::fromUtf8(source) + Close;
    }
    bool isEmpty() const override { return false; }
    // Ours, without the contexts of Qt's own classes (QShortcut, QPlatformTheme, ...).
    QSet<Entry> askedOurs() const {
        static const QRegularExpression QtClass(QStringLiteral("^Q[A-Z]"));
        QSet<Entry> ours;
        for (const Entry& e : m_asked)
            if (!QtClass.match(e.first).hasMatch()) ours.insert(e);
        return ours;
    }

private:
    mutable QSet<Entry> m_asked;
};

struct TsEntry {
    QString translation;
    QStringList forms; // of a text with a number (%n): its plural forms, one for each
    bool finished = true;
};

// Every entry of a .ts file, by context and source.
QHash<Entry, TsEntry> readTs(const char* path = TS_FILE) {
    QFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", path);
    QXmlStreamReader xml(&file);
    QHash<Entry, TsEntry> entries;
    QString context, source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            TsEntry entry;
            // unfinished, vanished, obsolete: nothing a program may show
            entry.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            QString text;
            while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::EndElement &&
                                     xml.name() == QLatin1String("translation"))) {
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    entry.forms << xml.readElementText();
                else if (xml.isCharacters())
                    text += xml.text();
            }
            entry.translation = entry.forms.isEmpty() ? text : entry.forms.join(u'\n');
            entries.insert({context, source}, entry);
        }
    }
    if (xml.hasError()) qFatal("%s: %s", path, qPrintable(xml.errorString()));
    return entries;
}

// Every text the window shows in its controls and its title.
QStringList shownTexts(const QWidget& window) {
    QStringList texts{window.windowTitle()};
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (const auto* label = qobject_cast<const QLabel*>(w)) texts << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(w)) texts << button->text();
        if (const auto* memo = qobject_cast<const QPlainTextEdit*>(w)) texts << memo->toPlainText();
    }
    return texts;
}

// Answers the save dialog with fileName.
struct SaveAnswer {
    SaveNameSource previous;
    explicit SaveAnswer(const QString& fileName) {
        previous = setSaveNameSource([fileName](const QString&) { return fileName; });
    }
    ~SaveAnswer() { setSaveNameSource(previous); }
};

// Plays through what shows texts in one mode: the run (and its stop caption), the puzzle's
// prompt, a wrong start square, pictures that cannot be saved.
QStringList exerciseWindow(WindowFixture& f, ProgramMode mode) {
    GameForm& w = *f.window;
    QStringList texts = shownTexts(w);
    const char* startName = "startButton";
    if (mode == ProgramMode::Queens) {
        typeText(findNumberField(w, "sizeSpin"), QStringLiteral("6"));
    } else {
        // An exhaustive search on a board without a tour: statistics line and "-X-".
        findCheckBox(w, "gapSearchCheck")->setChecked(true);
        typeText(findNumberField(w, "widthSpin"), QStringLiteral("4"));
        typeText(findNumberField(w, "heightSpin"), QStringLiteral("4"));
    }
    duringRun(
        w, [&w] { return w.running(); }, [&] { texts << shownTexts(w); });
    QTest::mouseClick(findButton(w, startName), Qt::LeftButton);
    texts << shownTexts(w);
    if (mode == ProgramMode::KnightsTour) {
        typeText(findLineEdit(w, "startColumnEdit"), QStringLiteral("x"));
        QTest::mouseClick(findButton(w, startName), Qt::LeftButton);
        typeText(findLineEdit(w, "startColumnEdit"), QStringLiteral("1"));
    }
    findCheckBox(w, "puzzleCheck")->setChecked(true);
    {
        const SaveAnswer answer(QStringLiteral("brett.txt"));
        w.savePicture();
    }
    {
        const SaveAnswer answer(QStringLiteral("/kein/solcher/ordner/brett.png"));
        w.savePicture();
    }
    return texts << f.messages;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void languageOfTheUser_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<bool>("english");
        // As QLocale::system().uiLanguages() gives them for LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
        QTest::newRow("LANG=en_US.UTF-8") << QStringList{"en-US", "en-Latn-US", "en"} << true;
        QTest::newRow("LC_ALL=en_GB.UTF-8") << QStringList{"en-GB", "en-Latn-GB"} << true;
        QTest::newRow("LANGUAGE=en") << QStringList{"en", "en-Latn-US", "en-US"} << true;
        QTest::newRow("LANG=de_DE.UTF-8") << QStringList{"de-DE", "de-Latn-DE", "de"} << false;
        QTest::newRow("LANG=de_AT.UTF-8") << QStringList{"de-AT", "de-Latn-AT", "de"} << false;
        QTest::newRow("C, C.UTF-8, nothing set") << QStringList{"C"} << false;
        QTest::newRow("POSIX") << QStringList{"POSIX"} << false;
        QTest::newRow("none") << QStringList{} << false;
        // A language without a translation gets English.
        QTest::newRow("French only") << QStringList{"fr-FR", "fr-Latn-FR", "fr"} << true;
        QTest::newRow("LANGUAGE=fr, LANG=C") << QStringList{"fr", "C"} << true;
        QTest::newRow("Japanese only") << QStringList{"ja-JP", "ja-Jpan-JP", "ja"} << true;
        QTest::newRow("LANGUAGE=pl:de") << QStringList{"pl", "de"} << false;
        QTest::newRow("LANGUAGE=fr:en") << QStringList{"fr", "fr-FR", "en", "en-US"} << true;
        QTest::newRow("LANGUAGE=de:en") << QStringList{"de", "de-DE", "en", "en-US"} << false;
        QTest::newRow("LANGUAGE=fr:de:en") << QStringList{"fr", "de", "en"} << false;
    }
    void languageOfTheUser() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(bool, english);
        QCOMPARE(languageFor(uiLanguages) == Language::English, english);
    }

    // The .ts files as a program may use them: every entry finished, each of its forms with the
    // source's placeholders, and no entry left over from texts that are gone. The German one
    // holds the German forms of the texts with a number, the very ones that English has forms of.
    void tsFileComplete_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("forms"); // of a text with a number
        QTest::newRow("English") << QStringLiteral(TS_FILE) << 2;
        QTest::newRow("German plural forms") << QStringLiteral(GERMAN_FORMS_FILE) << 2;
    }
    void tsFileComplete() {
        QFETCH(QString, file);
        QFETCH(int, forms);
        const QHash<Entry, TsEntry> entries = readTs(qPrintable(file));
        QVERIFY(!entries.isEmpty());
        static const QRegularExpression Placeholder(QStringLiteral("%\\d"));
        const auto placeholders = [](const QString& text) {
            QSet<QString> found;
            for (const auto& m : Placeholder.globalMatch(text))
                found << m.captured();
            return found;
        };
        for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
            const QString where = it.key().first + ": " + it.key().second;
            QVERIFY2(it->finished, qPrintable("not finished: " + where));
            QVERIFY2(!it->translation.isEmpty(), qPrintable("no translation: " + where));
            const bool withNumber =
                it.key().second.contains(QLatin1String("%n")) || !it->forms.isEmpty();
            if (withNumber)
                QVERIFY2(it->forms.size() == forms, qPrintable("forms missing: " + where));
            for (const QString& text : withNumber ? it->forms : QStringList{it->translation}) {
                QVERIFY2(!text.isEmpty(), qPrintable("an empty form: " + where));
                QVERIFY2(placeholders(it.key().second) == placeholders(text) &&
                             it.key().second.contains(QLatin1String("%n")) ==
                                 text.contains(QLatin1String("%n")),
                         qPrintable("placeholders differ: " + where + " / " + text));
            }
        }
        if (file != QLatin1String(TS_FILE)) {
            QSet<Entry> withForms, german;
            const QHash<Entry, TsEntry> english = readTs();
            for (auto it = english.cbegin(); it != english.cend(); ++it)
                if (!it->forms.isEmpty()) withForms << it.key();
            for (auto it = entries.cbegin(); it != entries.cend(); ++it)
                german << it.key();
            QCOMPARE(german, withForms);
        }
    }

    void everyTextTranslatable_data() {
        QTest::addColumn<ProgramMode>("mode");
        QTest::newRow("queens") << ProgramMode::Queens;
        QTest::newRow("knight's tour") << ProgramMode::KnightsTour;
    }
    void everyTextTranslatable() {
        QFETCH(ProgramMode, mode);
        PseudoTranslator pseudo;
        QCoreApplication::installTranslator(&pseudo);
        QStringList texts;
        {
            WindowFixture f(mode);
            texts = exerciseWindow(f, mode);
        }
        QCoreApplication::removeTranslator(&pseudo);

        // Numbers (the count of placements) need no translation; words do.
        static const QRegularExpression Letter(QStringLiteral("\\p{L}"));
        for (const QString& text : texts) {
            if (!text.contains(Letter)) continue;
            QVERIFY2(text.startsWith(Open) && text.endsWith(Close),
                     qPrintable("shown without translation: " + text));
        }
        const QHash<Entry, TsEntry> entries = readTs();
        const QSet<Entry> asked = pseudo.askedOurs();
        QVERIFY(!asked.isEmpty());
        for (const Entry& e : asked) {
            const auto it = entries.constFind(e);
            QVERIFY2(
                it != entries.cend() && it->finished,
                qPrintable("not in the .ts file, or unfinished: " + e.first + ": " + e.second));
        }
    }

    // The program window's menus, help windows and status texts, under the pseudo-translation
    // (every one bracketed) and in English.
    void mainWindowTexts_data() {
        QTest::addColumn<bool>("english");
        QTest::newRow("every text offered") << false;
        QTest::newRow("English") << true;
    }
    void mainWindowTexts() {
        QFETCH(bool, english);
        PseudoTranslator pseudo;
        QTranslator translation;
        QVERIFY(translation.load(QStringLiteral(":/i18n/acht-damen_en.qm")));
        QTranslator* installed = english ? &translation : static_cast<QTranslator*>(&pseudo);
        QCoreApplication::installTranslator(installed);
        QStringList texts;
        for (const ProgramMode mode : {ProgramMode::Queens, ProgramMode::KnightsTour}) {
            setEventInterval(0);
            const MessageSink previous = setMessageSink([](const QString&) {});
            MainWindow window(mode);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            const GameMenu& menu = window.menu();
            for (const QMenu* m : {menu.game, menu.help})
                texts << m->title();
            for (QAction* action : menu.gameActions() + QList<QAction*>{menu.quit, menu.rules,
                                                                        menu.shortcuts, menu.about})
                texts << action->text();
            for (QAction* action : {menu.rules, menu.shortcuts, menu.about}) {
                action->trigger();
                for (const QMessageBox* box : window.findChildren<QMessageBox*>())
                    texts << box->windowTitle() << box->text();
            }
            menu.newGame->trigger();
            texts << window.statusText();
            menu.hint->trigger();
            texts << window.statusText();
            setMessageSink(previous);
        }
        QCoreApplication::removeTranslator(installed);
        if (english) {
            for (const char* expected :
                 {"&Game", "&Help", "&New Game", "&Undo", "&Redo", "&Hint", "&Quit", "&Rules",
                  "Place 8 queens on the board!", "Mark a complete knight's tour!"})
                QVERIFY2(texts.contains(QString::fromUtf8(expected)),
                         qPrintable(QStringLiteral("not shown: ") + expected));
            static const QRegularExpression German(
                QStringLiteral("[äöüß]|\\b(und|der|die|das|nicht|Spiel|Damen)\\b"));
            for (const QString& text : texts)
                QVERIFY2(!German.match(text).hasMatch(), qPrintable("German: " + text));
            return;
        }
        // The table of keys is built from its rows: each key's description is a text of ours
        // (the keys are the platform's names).
        static const QRegularExpression Row(
            QStringLiteral("<tr><td><b>.*?</b></td><td>(.*?)</td></tr>"));
        QStringList shown;
        for (const QString& text : texts) {
            if (!text.startsWith(QLatin1String("<table"))) {
                shown << text;
                continue;
            }
            for (const auto& m : Row.globalMatch(text))
                shown << m.captured(1);
        }
        for (const QString& text : shown)
            QVERIFY2(text.startsWith(Open) && text.endsWith(Close),
                     qPrintable("shown without translation: " + text));
        const QHash<Entry, TsEntry> entries = readTs();
        for (const Entry& e : pseudo.askedOurs()) {
            const auto it = entries.constFind(e);
            QVERIFY2(
                it != entries.cend() && it->finished,
                qPrintable("not in the .ts file, or unfinished: " + e.first + ": " + e.second));
        }
    }

    // What an English user sees, from the translation built into the programs.
    void englishWindow_data() {
        QTest::addColumn<ProgramMode>("mode");
        QTest::addColumn<QStringList>("expected"); // texts the window shows, among others
        QTest::addColumn<QString>("message");      // the puzzle's prompt
        QTest::newRow("queens") << ProgramMode::Queens
                                << QStringList{"Eight Queens Puzzle", "   Settings",
                                               "Board size",          "Simulation",
                                               "Play mode",           "Animation",
                                               "Placement table",     "Super queens",
                                               "Placements",          "0,00 s"}
                                << "Place 8 queens on the board!";
        QTest::newRow("knight's tour")
            << ProgramMode::KnightsTour
            << QStringList{"Knight's Tour",
                           "   Settings",
                           "Width",
                           "Height",
                           "Start square",
                           "Compute",
                           "Play mode",
                           "Heuristic",
                           "Gap search",
                           "No animation",
                           "Move a knight so \nthat on its way it \ntouches every \nsquare of "
                           "the \nchessboard exactly \nonce."}
            << "Mark a complete knight's tour!";
    }
    void englishWindow() {
        QFETCH(ProgramMode, mode);
        QFETCH(QStringList, expected);
        QFETCH(QString, message);
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/i18n/acht-damen_en.qm")));
        QCoreApplication::installTranslator(&english);
        {
            WindowFixture f(mode);
            const QStringList shown = shownTexts(*f.window);
            for (const QString& text : expected)
                QVERIFY2(shown.contains(text), qPrintable("not shown: " + text));
            findCheckBox(*f.window, "puzzleCheck")->setChecked(true);
            QCOMPARE(f.messages, QStringList{message});
            {
                const SaveAnswer answer(QStringLiteral("brett.txt"));
                f.window->savePicture();
            }
            QCOMPARE(f.messages.value(1),
                     QStringLiteral("The picture cannot be saved as “brett.txt”: pictures are "
                                    "saved as PNG (.png) or SVG (.svg)."));
        }
        QCoreApplication::removeTranslator(&english);
    }
};

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
