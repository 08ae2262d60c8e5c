#include "cli/CliSupport.h"
#include "cli/Commands.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

void printUsage(std::ostream& out) {
    out << "Aufruf: acht-damen-cli BEFEHL [ARGUMENTE]\n"
           "Befehle:\n"
           "  queens   alle Belegungen des Damenproblems suchen und zählen\n"
           "  tour     einen Rösselsprung suchen\n"
           "Die Argumente eines Befehls zeigt: acht-damen-cli BEFEHL --help\n";
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (args.empty()) {
        printUsage(std::cerr);
        return cli::ExitBadArguments;
    }
    const std::string& command = args.front();
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (cli::isHelpOption(command)) {
        printUsage(std::cout);
        std::cout << '\n';
        runQueensCommand({"--help"});
        std::cout << '\n';
        runTourCommand({"--help"});
        return cli::ExitOk;
    }
    if (command == "queens") return runQueensCommand(rest);
    if (command == "tour") return runTourCommand(rest);
    return cli::reportArgumentError(
        cli::ArgumentError("unbekannter Befehl " + cli::quoted(command)));
}
