// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/Output.h"
#include "cli/Texts.h"
#include "util/LicenseNotice.h"
#include "util/Version.h"

#include <QtGlobal>

#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* Usage = QT_TRANSLATE_NOOP(
    "cli", "Aufruf: acht-damen-cli BEFEHL [ARGUMENTE]\n"
           "        acht-damen-cli --version   zeigt die Version\n"
           "Befehle:\n"
           "  queens   alle Belegungen des Damenproblems suchen und zählen\n"
           "  tour     einen Rösselsprung suchen\n"
           "  count    alle und die wesentlich verschiedenen Belegungen zählen,\n"
           "           bis N = 27, auf allen Kernen und auf Rechner verteilbar\n"
           "  tours    alle offenen oder geschlossenen Rösselsprünge eines Bretts genau zählen\n"
           "  render   ein Brett als Bild zeichnen (PNG oder SVG), wie das Fenster es zeigt\n"
           "Die Argumente eines Befehls zeigt: acht-damen-cli BEFEHL --help\n");

QtMessageHandler qtDefaultHandler = nullptr;

// Qt's own notes (such as "QStandardPaths: XDG_RUNTIME_DIR not set" when run from cron) are
// English and say nothing a user of the tool can act on: the tool speaks only through its own
// messages. What Qt reports as critical or fatal still goes out.
void keepQtNotesOut(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) qtDefaultHandler(type, context, message);
}

} // namespace

// The first argument names the command (or asks for help or the version); each command reads
// the rest with its own options.
int main(int argc, char** argv) {
    cli::occupyClosedStandardFiles();
    qtDefaultHandler = qInstallMessageHandler(keepQtNotesOut);
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (args.empty()) {
        std::cerr << cli::translate("cli", Usage);
        return cli::ExitBadArguments;
    }
    const std::string& command = args.front();
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (cli::isHelpOption(command)) {
        return cli::writeOutput(cli::translate("cli", Usage) + '\n' + queensUsage() + '\n' +
                                tourUsage() + '\n' + countUsage() + '\n' + toursUsage() + '\n' +
                                renderUsage());
    }
    if (command == "--version")
        return cli::writeOutput(std::string("acht-damen-cli ") + ProgramVersion + '\n' +
                                cli::translate(LicenseNoticeContext, LicenseNotice));
    if (command == "queens") return runQueensCommand(rest);
    if (command == "tour") return runTourCommand(rest);
    if (command == "count") return runCountCommand(rest);
    if (command == "tours") return runToursCommand(rest);
    if (command == "render") return runRenderCommand(rest);
    return cli::reportArgumentError(cli::ArgumentError(
        cli::fill(cli::translate("cli", "unbekannter Befehl %1"), {cli::quoted(command)})));
}
