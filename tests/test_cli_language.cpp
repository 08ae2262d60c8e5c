// SPDX-License-Identifier: GPL-3.0-or-later
// acht-damen-cli speaks the user's language: English when LANGUAGE, LC_ALL, LC_MESSAGES or LANG
// name English first, German for German, C, POSIX and languages without a translation. Its help,
// messages and progress lines change; its numbers and its JSON do not.
#include "CliRun.h"
#include "util/Version.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {

// The tool run without any language setting of the test's, then with the given ones
// ("LANG=C", ...).
CliOptions inLanguage(const QStringList& settings) {
    CliOptions options;
    options.environment = QStringList{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"} + settings;
    return options;
}

CliResult runCli(const QStringList& args, const QStringList& settings) {
    return runCli(args, inLanguage(settings));
}

const QStringList English{"LANG=en_US.UTF-8"};
const QStringList German{"LANG=de_DE.UTF-8"};

// The settings that ask for each language, as QLocale reads them.
void addLanguageRows(const char* name, const QStringList& args, const QString& englishOut,
                     const QString& englishErr, const QString& germanOut,
                     const QString& germanErr) {
    const QList<std::pair<const char*, QStringList>> english = {
        {"LANG=en_US", English},
        {"LANGUAGE=en, LANG=C", {"LANGUAGE=en", "LANG=C"}},
        {"LC_ALL=en_GB over LANG=de_DE", {"LC_ALL=en_GB.UTF-8", "LANG=de_DE.UTF-8"}},
        {"LANGUAGE=fr:en", {"LANGUAGE=fr:en", "LANG=fr_FR.UTF-8"}},
        // A language without a translation gets English.
        {"LANG=fr_FR", {"LANG=fr_FR.UTF-8"}}};
    const QList<std::pair<const char*, QStringList>> german = {
        {"LANG=de_DE", German},
        {"LANG=C", {"LANG=C"}},
        {"LANG=POSIX", {"LANG=POSIX"}},
        {"LC_ALL=C.UTF-8 over LANG=en_US", {"LC_ALL=C.UTF-8", "LANG=en_US.UTF-8"}},
        {"nothing set", {}},
        {"LANGUAGE=fr:de", {"LANGUAGE=fr:de", "LANG=C.UTF-8"}},
        {"LANGUAGE=de:en", {"LANGUAGE=de:en", "LANG=en_US.UTF-8"}}};
    for (const auto& [setting, settings] : english)
        QTest::addRow("%s, %s", name, setting) << args << settings << englishOut << englishErr;
    for (const auto& [setting, settings] : german)
        QTest::addRow("%s, %s", name, setting) << args << settings << germanOut << germanErr;
}

// Words that only German text has; an English text holding one was left untranslated.
const QRegularExpression GermanText(
    QStringLiteral("[äöüßÄÖÜ„“]|\\b(der|die|das|und|nicht|ist|ein|eine|oder|mit|von|auf|für|"
                   "Brett|Belegung\\w*|Datei|Zeile|Spalte|Aufruf|Sekunden)\\b"));

} // namespace

class TestCliLanguage : public QObject {
    Q_OBJECT
private slots:
    void textsInTheUsersLanguage_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("out"); // the start of stdout
        QTest::addColumn<QString>("err"); // all of stderr

        addLanguageRows("queens", {"queens", "6"}, "Placements: 4\nSeconds: ", "",
                        "Belegungen: 4\nSekunden: ", "");
        addLanguageRows("bad size", {"queens", "x"}, "",
                        "acht-damen-cli: board size 'x' is not a whole number\n"
                        "Help: acht-damen-cli queens --help\n",
                        "",
                        "acht-damen-cli: Brettgröße 'x' ist keine ganze Zahl\n"
                        "Hilfe: acht-damen-cli queens --help\n");
        addLanguageRows("help", {"--help"}, "Usage: acht-damen-cli COMMAND [ARGUMENTS]\n", "",
                        "Aufruf: acht-damen-cli BEFEHL [ARGUMENTE]\n", "");
        const QString version = QStringLiteral("acht-damen-cli %1\n").arg(ProgramVersion);
        addLanguageRows(
            "version", {"--version"},
            version +
                "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>\n"
                "This is free software: you are free to change and redistribute it.\n"
                "There is NO WARRANTY, to the extent permitted by law.\n",
            "",
            version +
                "Lizenz GPLv3+: GNU GPL Version 3 oder später <https://gnu.org/licenses/gpl.html>\n"
                "Dies ist freie Software: Sie dürfen sie ändern und weitergeben.\n"
                "Es gibt KEINE GARANTIE, soweit das Gesetz es zulässt.\n",
            "");
    }
    void textsInTheUsersLanguage() {
        QFETCH(QStringList, args);
        QFETCH(QStringList, settings);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const CliResult outcome = runCli(args, settings);
        QCOMPARE(outcome.out.left(out.size()), out);
        QCOMPARE(outcome.err, err);
    }

    // Each command's results and messages in English, with the numbers of the German ones.
    void englishResultsAndMessages_data() {
        QTest::addColumn<QStringList>("args"); // DIR: a fresh folder
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out"); // all of stdout; * at its end: the start
        QTest::addColumn<QString>("err");

        QTest::newRow("count") << QStringList{"count", "8"} << 0
                               << "Placements: 92\nEssentially different: 12\nSeconds: *"
                               << "";
        QTest::newRow("count part")
            << QStringList{"count", "8", "--part", "1/2"} << 0 << "Placements: *"
            << "";
        QTest::newRow("tour") << QStringList{"tour", "5", "5", "--gap"} << 0 << "*"
                              << "";
        QTest::newRow("tours") << QStringList{"tours", "5", "5", "--directed"} << 0
                               << "Open tours in both directions: 1728\nSeconds: *"
                               << "";
        QTest::newRow("tours from a square not on the board")
            << QStringList{"tours", "5", "5", "--from", "6", "1"} << 2 << ""
            << "acht-damen-cli: the start square 6 1 is not on the board of 5 columns and 5 "
               "rows\nHelp: acht-damen-cli tours --help\n";
        QTest::newRow("unknown command")
            << QStringList{"frobnicate"} << 2 << ""
            << "acht-damen-cli: unknown command 'frobnicate'\nHelp: acht-damen-cli --help\n";
        QTest::newRow("size out of range")
            << QStringList{"tour", "3", "5"} << 2 << ""
            << "acht-damen-cli: number of columns '3' is not between 4 and 18\n"
               "Help: acht-damen-cli tour --help\n";
        QTest::newRow("option without its values")
            << QStringList{"tour", "5", "5", "--start"} << 2 << ""
            << "acht-damen-cli: option '--start' needs two values: column and row\n"
               "Help: acht-damen-cli tour --help\n";
        QTest::newRow("picture type")
            << QStringList{"render", "queens", "8", "-o", "bild.txt"} << 2 << ""
            << "acht-damen-cli: picture file 'bild.txt': unknown file type (.png, .svg and "
               ".pdf are allowed)\nHelp: acht-damen-cli render --help\n";
        // A name that looks like a placeholder stays as typed.
        QTest::newRow("picture type, name with %1")
            << QStringList{"render", "queens", "8", "-o", "%1%2.txt"} << 2 << ""
            << "acht-damen-cli: picture file '%1%2.txt': unknown file type (.png, .svg and "
               ".pdf are allowed)\nHelp: acht-damen-cli render --help\n";
        // The reason comes from the picture code the window shares.
        QTest::newRow("picture not written")
            << QStringList{"render", "queens", "8", "-o", "DIR/kein/bild.png"} << 1 << ""
            << "acht-damen-cli: The file 'DIR/kein/bild.png' could not be written: the folder "
               "does not exist\n";
        // Its reason, too, comes from the file code the window shares.
        QTest::newRow("checkpoint not written")
            << QStringList{"count", "8", "--checkpoint", "DIR/kein/zaehlung.json"} << 1 << ""
            << "acht-damen-cli: The checkpoint 'DIR/kein/zaehlung.json' could not be written: "
               "the folder does not exist\n";
        QTest::newRow("checkpoint a folder")
            << QStringList{"count", "8", "--checkpoint", "DIR"} << 2 << ""
            << "acht-damen-cli: The checkpoint 'DIR' is no regular file but a folder\n";
        QTest::newRow("sum of a missing file")
            << QStringList{"count", "--sum", "DIR/teil.json"} << 2 << ""
            << "acht-damen-cli: file 'DIR/teil.json' cannot be read: the file or its folder "
               "does not exist\n";
    }
    void englishResultsAndMessages() {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const QTemporaryDir dir;
        args.replaceInStrings(QStringLiteral("DIR"), dir.path());
        err.replace(QStringLiteral("DIR"), dir.path());
        const CliResult outcome = runCli(args, English);
        QCOMPARE(outcome.exitCode, exitCode);
        if (out.endsWith(u'*'))
            QCOMPARE(outcome.out.left(out.size() - 1), out.chopped(1));
        else
            QCOMPARE(outcome.out, out);
        QCOMPARE(outcome.err, err);
        QVERIFY2(!outcome.out.contains(GermanText), qPrintable(outcome.out));
        // The same run in German gives the same numbers.
        if (exitCode == 0) {
            static const QRegularExpression Number(QStringLiteral("\\d+"));
            const CliResult german = runCli(args, German);
            QStringList englishNumbers, germanNumbers;
            for (const auto& m : Number.globalMatch(outcome.out))
                englishNumbers << m.captured();
            for (const auto& m : Number.globalMatch(german.out))
                germanNumbers << m.captured();
            // (The seconds may differ, and they come last.)
            QCOMPARE(englishNumbers.size(), germanNumbers.size());
            QCOMPARE(englishNumbers.mid(0, englishNumbers.size() - 2),
                     germanNumbers.mid(0, germanNumbers.size() - 2));
        }
    }

    // Locale settings that no library can read: the picture is drawn, and nothing but the
    // tool's own messages reaches stderr (no warning of Fontconfig's).
    void renderQuietUnderAnyLocale_data() {
        QTest::addColumn<QStringList>("settings");
        QTest::newRow("LANG=1") << QStringList{"LANG=1"};
        QTest::newRow("LANG=@") << QStringList{"LANG=@"};
        QTest::newRow("LC_ALL=1 over LANG=en_US") << QStringList{"LC_ALL=1", "LANG=en_US.UTF-8"};
        QTest::newRow("LANG=en_US") << English;
    }
    void renderQuietUnderAnyLocale() {
        QFETCH(QStringList, settings);
        const QTemporaryDir dir;
        const QString file = dir.filePath("bild.png");
        const CliResult outcome = runCli({"render", "queens", "8", "-o", file}, settings);
        QCOMPARE(outcome.err, QString());
        QCOMPARE(outcome.exitCode, 0);
        QVERIFY(QFileInfo(file).size() > 0);
    }

    // Every help text is wholly English: a German word in it is a text not yet translated.
    void helpWhollyEnglish_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("all") << QStringList{"--help"};
        QTest::newRow("no arguments") << QStringList{};
        for (const char* command : {"queens", "tour", "count", "tours", "render"})
            QTest::newRow(command) << QStringList{command, "--help"};
    }
    void helpWhollyEnglish() {
        QFETCH(QStringList, args);
        const CliResult english = runCli(args, English);
        const QString text = english.out + english.err;
        QVERIFY(!text.isEmpty());
        const QRegularExpressionMatch german = GermanText.match(text);
        QVERIFY2(!german.hasMatch(),
                 qPrintable("German in English help: " + german.captured() + "\n" + text));
        const CliResult inGerman = runCli(args, German);
        QVERIFY(inGerman.out + inGerman.err != text);
    }

    // JSON is for programs: the same keys and values in every language.
    void jsonTheSameInEveryLanguage_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("queens") << QStringList{"queens", "6", "--json", "--table"};
        QTest::newRow("tour") << QStringList{"tour", "5", "5", "--json"};
        QTest::newRow("count") << QStringList{"count", "9", "--super", "--json"};
        QTest::newRow("tours") << QStringList{"tours",  "6",         "6", "--closed",
                                              "--json", "--threads", "1"};
    }
    void jsonTheSameInEveryLanguage() {
        QFETCH(QStringList, args);
        QJsonObject objects[2];
        int i = 0;
        for (const QStringList& settings : {English, German}) {
            const CliResult outcome = runCli(args, settings);
            QCOMPARE(outcome.exitCode, 0);
            objects[i] = QJsonDocument::fromJson(outcome.out.toUtf8()).object();
            QVERIFY(!objects[i].isEmpty());
            objects[i].remove(QStringLiteral("seconds"));  // a measurement
            objects[i++].remove(QStringLiteral("sha256")); // over the seconds too
        }
        QCOMPARE(objects[0], objects[1]);
    }

#if defined(Q_OS_LINUX)
    // On a terminal the progress line and the message of a stopped run are English too.
    void englishProgressOnTerminal_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("line"); // how the progress line starts
        QTest::newRow("queens") << QStringList{"queens", "16"} << "queens 16: ";
        QTest::newRow("tour") << QStringList{"tour", "18", "18", "--gap"} << "tour 18x18: steps: ";
        QTest::newRow("count") << QStringList{"count", "27", "--super"} << "count 27 [";
        QTest::newRow("tours") << QStringList{"tours", "8", "7", "--closed", "--threads", "2"}
                               << "tours 8 7 --closed: ";
    }
    void englishProgressOnTerminal() {
        QFETCH(QStringList, args);
        QFETCH(QString, line);
        // Until the progress line is there, then Ctrl+C.
        CliOptions options = inLanguage(English);
        options.onTerminal = true;
        options.stopSignal = SIGINT;
        options.shownEnough = [](const QByteArray& shown) {
            return shown.contains('\n') || shown.count('\r') >= 2;
        };
        const QString text = runCli(args, options).err;
        QVERIFY2(text.contains(QStringLiteral("\r") + line), qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("acht-damen-cli: stopped (Ctrl+C); there is no "
                                              "result\r\n")),
                 qPrintable(text));
        QVERIFY2(!text.contains(GermanText), qPrintable(text));
    }
#endif
};

QTEST_GUILESS_MAIN(TestCliLanguage)
#include "test_cli_language.moc"
