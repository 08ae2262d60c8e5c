// SPDX-License-Identifier: GPL-3.0-or-later
// Program start: one window in the mode this program was built for.
#include "translations/Language.h"
#include "util/LicenseNotice.h"
#include "util/Version.h"
#include "window/MainWindow.h"
#include "window/ProgramLook.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

#include <algorithm>
#include <cstdio>

namespace {
constexpr ProgramMode StartMode = ProgramMode::START_MODE;
constexpr char ProgramName[] = PROGRAM_NAME;

// The texts of --help and of a wrong argument, read before the application exists.
Translations& translations() {
    static Translations t;
    return t;
}

QString text(const char* source) {
    return translations().text("Application", source);
}

QByteArray helpText() {
    const char* summary =
        StartMode == ProgramMode::Queens
            ? QT_TRANSLATE_NOOP(
                  "Application",
                  "Sucht, zählt und zeigt alle Belegungen eines N x N-Bretts (N = 4 bis 16) mit N "
                  "Damen,\ndie einander nicht schlagen; auch mit Superdamen und als Spiel, in dem "
                  "Sie die Damen\nselbst setzen.\n")
            : QT_TRANSLATE_NOOP(
                  "Application",
                  "Sucht einen Rösselsprung über ein Brett von 4 x 4 bis 18 x 18 Feldern, der "
                  "jedes Feld\ngenau einmal betritt, mit der Heuristik oder vollständig mit "
                  "Lückentest; auch als\nSpiel, in dem Sie den Weg selbst legen.\n");
    return (text(QT_TRANSLATE_NOOP("Application", "Aufruf: %1 [OPTION]\n")).arg(ProgramName) +
            text(summary) +
            text(QT_TRANSLATE_NOOP("Application", "  -h, --help     diese Hilfe zeigen\n"
                                                  "  -v, --version  die Version zeigen\n"
                                                  "Dazu versteht das Programm die Optionen von "
                                                  "Qt, etwa -platform NAME oder -style NAME.\n")))
        .toLocal8Bit();
}

// Qt's options (-platform, -style, ...) are not ours; QApplication takes them out of argv.
void setUpParser(QCommandLineParser& parser, const QCommandLineOption& help,
                 const QCommandLineOption& version) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(help);
    parser.addOption(version);
}

// The argument as typed for an unknown option name from the parser ("x" from "-x" or "--x=1").
QString typedOption(const QStringList& arguments, const QString& name) {
    for (const QString& argument : arguments.mid(1)) {
        if (!argument.startsWith(u'-')) continue;
        const QString typed = argument.section(u'=', 0, 0);
        if (typed.mid(typed.startsWith(QStringLiteral("--")) ? 2 : 1) == name) return typed;
    }
    return name;
}

// The arguments without the options that QGuiApplication, QApplication and the X11 platform
// take out of argv (with one dash or two), so that ours can be checked before QApplication
// exists: without a display, building it ends the program.
QStringList withoutQtOptions(const QStringList& arguments) {
    static const QStringList WithValue = {"-platform",
                                          "-platformpluginpath",
                                          "-platformtheme",
                                          "-plugin",
                                          "-qwindowgeometry",
                                          "-geometry",
                                          "-qwindowtitle",
                                          "-title",
                                          "-qwindowicon",
                                          "-icon",
                                          "-session",
                                          "-style",
                                          "-stylesheet",
                                          "-display",
                                          "-name",
                                          "-visual",
                                          "-qmljsdebugger"};
    static const QStringList Flags = {"-reverse", "-testability", "-widgetcount", "-nograb",
                                      "-dograb"};
    static const QStringList WithEquals = {"-style=", "-stylesheet=", "-qmljsdebugger="};
    QStringList left{arguments.value(0)};
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const QString name = argument.startsWith(QStringLiteral("--")) ? argument.mid(1) : argument;
        const auto startsName = [&name](const QString& prefix) { return name.startsWith(prefix); };
        if (WithValue.contains(name))
            ++i; // the value, whatever it looks like
        else if (!Flags.contains(name) &&
                 std::none_of(WithEquals.begin(), WithEquals.end(), startsName))
            left << argument;
    }
    return left;
}

int report(const QString& message) {
    std::fputs((QStringLiteral("%1: %2\n").arg(ProgramName, message) +
                text(QT_TRANSLATE_NOOP("Application", "Hilfe: %1 --help\n")).arg(ProgramName))
                   .toLocal8Bit()
                   .constData(),
               stderr);
    return 2;
}

// Status 2 after the message for an argument that is neither ours nor Qt's, else 0.
int checkArguments(const QStringList& arguments, const QCommandLineOption& help,
                   const QCommandLineOption& version) {
    QCommandLineParser parser;
    setUpParser(parser, help, version);
    // (A value on our own options, such as --help=x, was answered before like the option.)
    if (!parser.parse(arguments)) {
        const QString typed = typedOption(arguments, parser.unknownOptionNames().value(0));
        return report(text(QT_TRANSLATE_NOOP("Application", "unbekannte Option '%1'")).arg(typed));
    }
    if (!parser.positionalArguments().isEmpty()) {
        return report(text(QT_TRANSLATE_NOOP("Application", "unerwartetes Argument '%1'"))
                          .arg(parser.positionalArguments().first()));
    }
    return 0;
}
} // namespace

int main(int argc, char* argv[]) {
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});

    // --help and --version are answered before QApplication exists, so they need no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    {
        QCommandLineParser parser;
        setUpParser(parser, help, version);
        parser.parse(arguments); // unknown options may still be Qt's; checked below
        if (parser.isSet(help)) {
            std::fputs(helpText().constData(), stdout);
            return 0;
        }
        if (parser.isSet(version)) {
            std::printf(
                "%s %s\n%s", ProgramName, ProgramVersion,
                translations().text(LicenseNoticeContext, LicenseNotice).toLocal8Bit().constData());
            return 0;
        }
    }
    // A wrong argument is reported before a display is needed, so also where there is none.
    if (const int status = checkArguments(withoutQtOptions(arguments), help, version))
        return status;

    QApplication app(argc, argv);
    // Whatever Qt left over is neither Qt's nor ours: the X11-only options on another platform.
    if (const int status = checkArguments(QApplication::arguments(), help, version)) return status;

    // Our texts in English for an English user; else German, with Qt's own texts (the file
    // dialog, a text field's menu) in German too where Qt's translations are installed.
    translations().install();

    QApplication::setApplicationDisplayName(
        StartMode == ProgramMode::KnightsTour
            ? QCoreApplication::translate("Application", "Rösselsprung")
            : QCoreApplication::translate("Application", "Acht-Damen-Problem"));
    // Lets the desktop match the window with its installed entry (its icon, its name).
    QGuiApplication::setDesktopFileName(QStringLiteral(DESKTOP_ID));
    QApplication::setWindowIcon(programIcon(StartMode));
    MainWindow form(StartMode);
    // Where it was closed last time; the first time centred on the screen.
    if (!form.restorePlace()) form.placeForFirstStart();
    form.show();
    return app.exec();
}
