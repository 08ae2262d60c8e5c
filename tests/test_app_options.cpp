// SPDX-License-Identifier: GPL-3.0-or-later
// The window programs' own options, run as processes: --help and --version answer before any
// window exists (on a platform that cannot show one), Qt's options still reach Qt, and anything
// else is refused with a German message and status 2, also where there is no display at all.
#include "util/Version.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// What --version says below the name and version, in each language.
const QString GermanLicense =
    QStringLiteral("Lizenz GPLv3+: GNU GPL Version 3 oder später "
                   "<https://gnu.org/licenses/gpl.html>\n"
                   "Dies ist freie Software: Sie dürfen sie ändern und weitergeben.\n"
                   "Es gibt KEINE GARANTIE, soweit das Gesetz es zulässt.");
const QString EnglishLicense =
    QStringLiteral("License GPLv3+: GNU GPL version 3 or later "
                   "<https://gnu.org/licenses/gpl.html>\n"
                   "This is free software: you are free to change and redistribute it.\n"
                   "There is NO WARRANTY, to the extent permitted by law.");

} // namespace

class TestAppOptions : public QObject {
    Q_OBJECT
private slots:
    void options_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM for the run; empty: unset
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out"); // the start of stdout; empty: nothing
        QTest::addColumn<QString>("err"); // all of stderr

        // (The tests run in a German environment.)
        const QString version = QString::fromLatin1(ProgramVersion) + "\n" + GermanLicense;
        // "none" is no platform at all: building a window there ends the program with a crash.
        QTest::newRow("queens --version") << "acht-damen" << QStringList{"--version"} << "none" << 0
                                          << "acht-damen " + version + "\n"
                                          << "";
        QTest::newRow("tour -v") << "springer" << QStringList{"-v"} << "none" << 0
                                 << "springer " + version + "\n"
                                 << "";
        QTest::newRow("queens --help") << "acht-damen" << QStringList{"--help"} << "none" << 0
                                       << "Aufruf: acht-damen [OPTION]\nSucht, zählt und zeigt"
                                       << "";
        QTest::newRow("tour -h") << "springer" << QStringList{"-h"} << "none" << 0
                                 << "Aufruf: springer [OPTION]\nSucht einen Rösselsprung"
                                 << "";
        QTest::newRow("Qt's option before --version")
            << "acht-damen" << QStringList{"-platform", "offscreen", "--version"} << "none" << 0
            << "acht-damen " + version + "\n"
            << "";
        // -platform reaches Qt: without it the program could not start on "none".
        QTest::newRow("Qt's option taken, unknown one refused")
            << "springer" << QStringList{"-platform", "offscreen", "-x"} << "none" << 2 << ""
            << "springer: unbekannte Option '-x'\nHilfe: springer --help\n";
        QTest::newRow("unknown long option")
            << "acht-damen" << QStringList{"--hilfe=ja"} << "offscreen" << 2 << ""
            << "acht-damen: unbekannte Option '--hilfe'\nHilfe: acht-damen --help\n";
        QTest::newRow("argument") << "springer" << QStringList{"brett.txt"} << "offscreen" << 2
                                  << ""
                                  << "springer: unerwartetes Argument 'brett.txt'\n"
                                     "Hilfe: springer --help\n";
        // No display and no platform named: Qt would end the program on building the
        // application, so everything has to be checked before.
        QTest::newRow("no display, unknown option")
            << "acht-damen" << QStringList{"--bogus"} << "" << 2 << ""
            << "acht-damen: unbekannte Option '--bogus'\nHilfe: acht-damen --help\n";
        QTest::newRow("no display, argument")
            << "springer" << QStringList{"brett.txt"} << "" << 2 << ""
            << "springer: unerwartetes Argument 'brett.txt'\nHilfe: springer --help\n";
        QTest::newRow("no display, unknown option after Qt's")
            << "springer"
            << QStringList{"-style", "Fusion", "--display", ":7", "-reverse", "-stylesheet=a.qss",
                           "-y"}
            << "" << 2 << ""
            << "springer: unbekannte Option '-y'\nHilfe: springer --help\n";
        // A Qt option's value is not an argument, even where it looks like an option.
        QTest::newRow("no display, argument after Qt's option and value")
            << "acht-damen" << QStringList{"-qwindowtitle", "-x", "-geometry", "9x9", "brett"} << ""
            << 2 << ""
            << "acht-damen: unerwartetes Argument 'brett'\nHilfe: acht-damen --help\n";
        QTest::newRow("no display, --version")
            << "springer" << QStringList{"--version"} << "" << 0 << "springer " + version + "\n"
            << "";
    }
    void options() {
        QFETCH(QString, program);
        QFETCH(QStringList, args);
        QFETCH(QString, platform);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);

        const QTemporaryDir runtimeDir; // else Qt warns on stderr that there is none
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        if (platform.isEmpty())
            environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        else
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(APP_DIR "/") + program, args);
        QVERIFY(process.waitForFinished(60000));
        const QString stdOut = QString::fromUtf8(process.readAllStandardOutput());
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), exitCode);
        QCOMPARE(out.isEmpty() ? stdOut : stdOut.left(out.size()), out);
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()), err);
    }

    // The help and the messages in the user's language: English when it is English or has no
    // translation, German for German, C and POSIX.
    void language_data() {
        QTest::addColumn<QStringList>("settings"); // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("out"); // all of stdout
        QTest::addColumn<QString>("err"); // all of stderr

        const QString englishHelp =
            "Usage: acht-damen [OPTION]\n"
            "Finds, counts and shows every placement of N queens on an N x N board (N = 4 to 16)\n"
            "that do not attack each other; also with super queens, and as a game in which you\n"
            "place the queens yourself.\n"
            "  -h, --help     show this help\n"
            "  -v, --version  show the version\n"
            "The program also understands Qt's options, such as -platform NAME or -style NAME.\n";
        const QString germanHelp =
            "Aufruf: acht-damen [OPTION]\n"
            "Sucht, zählt und zeigt alle Belegungen eines N x N-Bretts (N = 4 bis 16) mit N "
            "Damen,\ndie einander nicht schlagen; auch mit Superdamen und als Spiel, in dem Sie "
            "die Damen\nselbst setzen.\n"
            "  -h, --help     diese Hilfe zeigen\n"
            "  -v, --version  die Version zeigen\n"
            "Dazu versteht das Programm die Optionen von Qt, etwa -platform NAME oder -style "
            "NAME.\n";
        const QList<std::pair<const char*, QStringList>> english = {
            {"LANG=en_US", {"LANG=en_US.UTF-8"}},
            {"LANGUAGE=en, LANG=C", {"LANGUAGE=en", "LANG=C"}},
            {"LC_MESSAGES=en_GB over LANG=de_DE", {"LC_MESSAGES=en_GB.UTF-8", "LANG=de_DE.UTF-8"}},
            // A language without a translation gets English.
            {"LANG=fr_FR", {"LANG=fr_FR.UTF-8"}},
            {"LANGUAGE=fr, LANG=C", {"LANGUAGE=fr", "LANG=C.UTF-8"}},
            {"LC_ALL=ja_JP", {"LC_ALL=ja_JP.UTF-8"}}};
        const QList<std::pair<const char*, QStringList>> german = {
            {"LANG=de_DE", {"LANG=de_DE.UTF-8"}},
            {"LANG=C", {"LANG=C"}},
            {"LANG=POSIX", {"LANG=POSIX"}},
            {"LANGUAGE=fr:de", {"LANGUAGE=fr:de", "LANG=C.UTF-8"}},
            {"LANGUAGE=de:en", {"LANGUAGE=de:en", "LANG=en_US.UTF-8"}}};
        for (const auto& [name, settings] : english) {
            QTest::addRow("help, %s", name)
                << settings << QStringList{"--help"} << englishHelp << "";
            QTest::addRow("unknown option, %s", name)
                << settings << QStringList{"-x"} << ""
                << "acht-damen: unknown option '-x'\nHelp: acht-damen --help\n";
            QTest::addRow("argument, %s", name)
                << settings << QStringList{"brett.txt"} << ""
                << "acht-damen: unexpected argument 'brett.txt'\nHelp: acht-damen --help\n";
            QTest::addRow("version, %s", name)
                << settings << QStringList{"--version"}
                << "acht-damen " + QString::fromLatin1(ProgramVersion) + "\n" + EnglishLicense +
                       "\n"
                << "";
        }
        for (const auto& [name, settings] : german) {
            QTest::addRow("help, %s", name)
                << settings << QStringList{"--help"} << germanHelp << "";
            QTest::addRow("unknown option, %s", name)
                << settings << QStringList{"-x"} << ""
                << "acht-damen: unbekannte Option '-x'\nHilfe: acht-damen --help\n";
            QTest::addRow("version, %s", name)
                << settings << QStringList{"--version"}
                << "acht-damen " + QString::fromLatin1(ProgramVersion) + "\n" + GermanLicense + "\n"
                << "";
        }
        QTest::newRow("tour help, English")
            << QStringList{"LANG=en_US.UTF-8"} << QStringList{"-h"}
            << "Usage: springer [OPTION]\n"
               "Searches for a knight's tour over a board of 4 x 4 to 18 x 18 squares that "
               "enters\nevery square exactly once, by the heuristic or exhaustively with the gap "
               "test; also as\na game in which you lay the path yourself.\n"
               "  -h, --help     show this help\n"
               "  -v, --version  show the version\n"
               "The program also understands Qt's options, such as -platform NAME or -style "
               "NAME.\n"
            << "";
        QTest::newRow("tour version, English")
            << QStringList{"LANG=en_US.UTF-8"} << QStringList{"-v"}
            << "springer " + QString::fromLatin1(ProgramVersion) + "\n" + EnglishLicense + "\n"
            << "";
        QTest::newRow("tour version, German")
            << QStringList{"LANG=de_DE.UTF-8"} << QStringList{"-v"}
            << "springer " + QString::fromLatin1(ProgramVersion) + "\n" + GermanLicense + "\n"
            << "";
    }
    void language() {
        QFETCH(QStringList, settings);
        QFETCH(QStringList, args);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const QString program = out.contains(QLatin1String("springer")) ? "springer" : "acht-damen";
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            environment.remove(QLatin1String(name));
        for (const QString& setting : settings)
            environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        const QTemporaryDir runtimeDir; // else Qt warns on stderr that there is none
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(APP_DIR "/") + program, args);
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()), out);
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()), err);
    }
};

QTEST_GUILESS_MAIN(TestAppOptions)
#include "test_app_options.moc"
