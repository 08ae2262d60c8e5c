// SPDX-License-Identifier: GPL-3.0-or-later
// The window programs' own options, run as processes: --help and --version answer before any
// window exists (on a platform that cannot show one), Qt's options still reach Qt, and anything
// else is refused with a German message and status 2, also where there is no display at all.
#include "util/Version.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestAppOptions : public QObject {
    Q_OBJECT
private slots:
    void options_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM for the run; empty: unset
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");      // the start of stdout; empty: nothing
        QTest::addColumn<QString>("err");      // all of stderr

        const QString version = QString::fromLatin1(ProgramVersion) +
                                "\nLicense GPLv3+: GNU GPL version 3 or later "
                                "<https://gnu.org/licenses/gpl.html>\n"
                                "This is free software: you are free to change and redistribute "
                                "it.\nThere is NO WARRANTY, to the extent permitted by law.";
        // "none" is no platform at all: building a window there ends the program with a crash.
        QTest::newRow("queens --version") << "acht-damen" << QStringList{"--version"} << "none" << 0
                                          << "acht-damen " + version + "\n" << "";
        QTest::newRow("tour -v") << "springer" << QStringList{"-v"} << "none" << 0
                                 << "springer " + version + "\n" << "";
        QTest::newRow("queens --help") << "acht-damen" << QStringList{"--help"} << "none" << 0
                                       << "Aufruf: acht-damen [OPTION]\nSucht, zählt und zeigt"
                                       << "";
        QTest::newRow("tour -h") << "springer" << QStringList{"-h"} << "none" << 0
                                 << "Aufruf: springer [OPTION]\nSucht einen Rösselsprung" << "";
        QTest::newRow("Qt's option before --version")
            << "acht-damen" << QStringList{"-platform", "offscreen", "--version"} << "none" << 0
            << "acht-damen " + version + "\n" << "";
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
            << "" << 2 << "" << "springer: unbekannte Option '-y'\nHilfe: springer --help\n";
        // A Qt option's value is not an argument, even where it looks like an option.
        QTest::newRow("no display, argument after Qt's option and value")
            << "acht-damen" << QStringList{"-qwindowtitle", "-x", "-geometry", "9x9", "brett"} << ""
            << 2 << "" << "acht-damen: unerwartetes Argument 'brett'\nHilfe: acht-damen --help\n";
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
};

QTEST_GUILESS_MAIN(TestAppOptions)
#include "test_app_options.moc"
