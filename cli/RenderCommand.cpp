#include "board/BoardPicture.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "knight/TourSearch.h"
#include "queens/PlacementText.h"
#include "queens/QueensSearch.h"
#include "resources/Pictures.h"
#include "toolkit/PictureFile.h"
#include "util/Ticks.h"
#include "util/WholeNumber.h"
#include "window/Layout.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <limits>
#include <memory>
#include <optional>

namespace {

const std::string& usageText() {
    static const std::string text =
        "Aufruf: acht-damen-cli render queens N [--placement TEXT] [--puzzle] [--super] [--crop]\n"
        "                              -o DATEI\n"
        "        acht-damen-cli render tour SPALTEN ZEILEN [--start C R] [--gap] [--budget MS]\n"
        "                              [--crop] -o DATEI\n"
        "  Zeichnet ein Brett, wie das Fenster es zeigt, als Bild: die ganze Brettfläche des\n"
        "  Fensters (" +
        std::to_string(BoardAreaWidth) + " x " + std::to_string(BoardAreaHeight) +
        " Pixel).\n"
        "  queens N          das Damenbrett N x N, N von 4 bis 16, wie nach einem Klick auf eine\n"
        "                    Belegung der Tabelle\n"
        "  --placement TEXT  die Belegung: je Zeile von oben die Spalte ihrer Dame, \"1\" bis "
        "\"9\",\n"
        "                    dann \"A\" bis \"G\" für 10 bis 16 (etwa 15863724); ohne: das leere "
        "Brett\n"
        "  --puzzle          die Belegung als Stellung im Spielmodus: bedrohte Damen rot\n"
        "                    durchgestrichen\n"
        "  --super           im Spielmodus Superdamen: auch ein Springerzug bedroht\n"
        "  tour SPALTEN ZEILEN  sucht einen Rösselsprung wie der Befehl tour (je 4 bis 18) und\n"
        "                    zeichnet das Brett wie das Fenster nach der Berechnung: die\n"
        "                    Zugnummern oder \"-X-\", nach der Lückensuche mit der Statistikzeile\n"
        "  --start C R, --gap, --budget MS\n"
        "                    wie beim Befehl tour\n"
        "  --crop            nur das Brett mit Buchstaben, Zahlen und einem schmalen Rand\n"
        "  -o DATEI          die Bilddatei; die Endung wählt das Format: .png (PNG) oder .svg\n"
        "                    (SVG, Felder, Damen, Kreuze und Texte als Vektorgrafik)\n";
    return text;
}

enum class Kind { Queens, Tour };

struct RenderOptions {
    Kind kind = Kind::Queens;
    int cols = 0;
    int rows = 0;
    QString placement;
    bool puzzle = false;
    bool superQueens = false;
    int startCol = 1;
    int startRow = 1;
    bool gap = false;
    uint32_t budget = knight::TimeBudget;
    bool crop = false;
    QString file;
    PictureFormat format = PictureFormat::Png;
};

std::string text(const QString& s) {
    return s.toStdString();
}

// A start value converted as the window converts the text of E1 or E2, then clamped to the board.
int startValue(const std::string& value, std::string_view what, int side) {
    const std::optional<int32_t> number = ParseWholeNumber(value);
    if (!number)
        throw cli::ArgumentError(std::string(what) + " " + cli::quoted(value) +
                                 " ist keine gültige ganze Zahl");
    return knight::ClampStart(*number, side);
}

// The placement text must give one column of the board for each of its n rows.
void checkPlacement(const QString& placement, int n) {
    const std::string shown = cli::quoted(text(placement));
    for (const QChar ch : placement) {
        const int col = ch.unicode() < 128 ? ColumnOfChar(static_cast<char>(ch.unicode())) : 0;
        const std::string what = cli::quoted(text(QString(ch)));
        if (col == 0)
            throw cli::ArgumentError("Belegung " + shown + ": " + what +
                                     " steht für keine Spalte (erlaubt sind 1 bis 9 und A bis G)");
        if (col > n)
            throw cli::ArgumentError("Belegung " + shown + ": Spalte " + what +
                                     " liegt außerhalb des Bretts mit " + std::to_string(n) +
                                     " Spalten");
    }
    if (placement.size() != n)
        throw cli::ArgumentError("Belegung " + shown + " hat " + std::to_string(placement.size()) +
                                 " Zeichen, das Brett " + std::to_string(n) + " Zeilen");
}

RenderOptions parseOptions(const std::vector<std::string>& args) {
    RenderOptions options;
    // "--start C R" takes two values, which QCommandLineParser's options cannot; it is taken
    // out first, as the tour command reads it.
    QStringList rest{QStringLiteral("acht-damen-cli")};
    std::optional<std::pair<std::string, std::string>> start;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--start") {
            if (i + 2 >= args.size() || cli::isOption(args[i + 1]) || cli::isOption(args[i + 2]))
                throw cli::ArgumentError("Option " + cli::quoted(args[i]) +
                                         " braucht zwei Werte: Spalte und Zeile");
            start.emplace(args[i + 1], args[i + 2]);
            i += 2;
        } else {
            rest << QString::fromStdString(args[i]);
        }
    }

    QCommandLineParser parser;
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")}, {},
                                    QStringLiteral("DATEI"));
    const QCommandLineOption placement(QStringLiteral("placement"), {}, QStringLiteral("TEXT"));
    const QCommandLineOption budget(QStringLiteral("budget"), {}, QStringLiteral("MS"));
    const QCommandLineOption puzzle(QStringLiteral("puzzle"));
    const QCommandLineOption superQueens(QStringLiteral("super"));
    const QCommandLineOption gap(QStringLiteral("gap"));
    const QCommandLineOption crop(QStringLiteral("crop"));
    parser.addOptions({output, placement, budget, puzzle, superQueens, gap, crop});
    if (!parser.parse(rest)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            const QString& name = unknown.constFirst();
            throw cli::unknownOption((name.size() == 1 ? "-" : "--") + text(name));
        }
        // Otherwise a switch was given a value ("--crop=1"), or an option that takes a value
        // stands last, without one.
        const QStringList takingValues{QStringLiteral("--output"), QStringLiteral("--placement"),
                                       QStringLiteral("--budget")};
        for (const QString& arg : rest) {
            const QString name = arg.section(QLatin1Char('='), 0, 0);
            if (arg.startsWith(QLatin1String("--")) && arg.contains(QLatin1Char('=')) &&
                !takingValues.contains(name))
                throw cli::ArgumentError("Option " + cli::quoted(text(name)) +
                                         " nimmt keinen Wert");
        }
        throw cli::ArgumentError("Option " + cli::quoted(text(rest.constLast())) +
                                 " braucht einen Wert");
    }

    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty()) throw cli::ArgumentError("Bildart fehlt: queens oder tour");
    const QString& kind = positional.constFirst();
    if (kind == QLatin1String("queens"))
        options.kind = Kind::Queens;
    else if (kind == QLatin1String("tour"))
        options.kind = Kind::Tour;
    else
        throw cli::ArgumentError("unbekannte Bildart " + cli::quoted(text(kind)) +
                                 " (queens oder tour)");
    const bool queens = options.kind == Kind::Queens;

    // Options of the other kind of picture.
    const auto onlyFor = [&](const QCommandLineOption& option, bool allowed, const char* which) {
        if (parser.isSet(option) && !allowed)
            throw cli::ArgumentError("Option " + cli::quoted("--" + text(option.names().last())) +
                                     " gilt nur für render " + which);
    };
    onlyFor(placement, queens, "queens");
    onlyFor(puzzle, queens, "queens");
    onlyFor(superQueens, queens, "queens");
    onlyFor(gap, !queens, "tour");
    onlyFor(budget, !queens, "tour");
    if (start && queens) throw cli::ArgumentError("Option '--start' gilt nur für render tour");

    const int sizes = queens ? 1 : 2;
    for (qsizetype i = 1; i < positional.size(); ++i) {
        const std::string value = text(positional[i]);
        if (i > sizes) throw cli::ArgumentError("überzähliges Argument " + cli::quoted(value));
        if (queens)
            options.cols = options.rows = cli::parseWholeNumberIn(
                value, "Brettgröße", queens::MinBoardSize, queens::MaxBoardSize);
        else if (i == 1)
            options.cols =
                cli::parseWholeNumberIn(value, "Spaltenzahl", knight::MinSide, knight::MaxSide);
        else
            options.rows =
                cli::parseWholeNumberIn(value, "Zeilenzahl", knight::MinSide, knight::MaxSide);
    }
    if (queens && options.cols == 0) throw cli::ArgumentError("Brettgröße N fehlt");
    if (!queens && options.cols == 0) throw cli::ArgumentError("Spaltenzahl SPALTEN fehlt");
    if (!queens && options.rows == 0) throw cli::ArgumentError("Zeilenzahl ZEILEN fehlt");

    if (parser.isSet(placement)) {
        options.placement = parser.value(placement);
        checkPlacement(options.placement, options.cols);
    }
    options.puzzle = parser.isSet(puzzle);
    options.superQueens = parser.isSet(superQueens);
    options.gap = parser.isSet(gap);
    if (parser.isSet(budget))
        options.budget = static_cast<uint32_t>(cli::parseWholeNumberIn(
            text(parser.value(budget)), "Zeitbudget", 0, std::numeric_limits<int32_t>::max()));
    if (start) {
        options.startCol = startValue(start->first, "Startspalte", options.cols);
        options.startRow = startValue(start->second, "Startzeile", options.rows);
    }
    options.crop = parser.isSet(crop);

    if (!parser.isSet(output)) throw cli::ArgumentError("Bilddatei fehlt: -o DATEI");
    options.file = parser.value(output);
    const std::optional<PictureFormat> format = PictureFormatOf(options.file);
    if (!format)
        throw cli::ArgumentError("Bilddatei " + cli::quoted(text(options.file)) +
                                 ": unbekannter Dateityp (erlaubt sind .png und .svg)");
    options.format = *format;
    return options;
}

// The tour command's search, without progress line: only Ctrl+C is watched.
class RenderTourHooks final : public knight::TourHooks {
public:
    explicit RenderTourHooks(const knight::TourRun& run) : m_run(run) {}
    uint32_t ticks() override {
        // After Ctrl+C the heuristic search reads its budget as spent.
        if (cli::InterruptWatch::interrupted()) return m_run.searchTick + m_run.timeBudget;
        return GetTickCount();
    }
    bool stopRequested() override { return cli::InterruptWatch::interrupted(); }

private:
    const knight::TourRun& m_run;
};

} // namespace

int runRenderCommand(const std::vector<std::string>& args) {
    for (const std::string& arg : args)
        if (cli::isHelpOption(arg)) return cli::writeOutput(usageText());
    RenderOptions options;
    try {
        options = parseOptions(args);
    } catch (const cli::ArgumentError& error) {
        return cli::reportArgumentError(error, "render");
    }

    // Painting needs fonts, so a GUI application, without a display unless one is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "acht-damen-cli";
    static char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);

    const QImage tokenSilver = TokenSilverPicture().convertToFormat(QImage::Format_RGB32);
    const QImage tokenWhite = TokenWhitePicture().convertToFormat(QImage::Format_RGB32);
    const QImage texture = TexturePicture();
    Cells cells{};
    BoardView view;
    view.boardCols = options.cols;
    view.boardRows = options.rows;
    view.cells = &cells;
    view.tokenSilver = &tokenSilver;
    view.tokenWhite = &tokenWhite;
    view.texture = &texture;

    std::function<void(Canvas&)> paint;
    auto run = std::make_unique<knight::TourRun>();
    uint32_t runTick = 0;
    if (options.kind == Kind::Queens && options.puzzle) {
        for (qsizetype r = 0; r < options.placement.size(); ++r)
            CellAt(cells, Square(ColumnOfChar(options.placement[r].toLatin1()), int(r) + 1)) = 1;
        view.playing = true;
        view.superQueens = options.superQueens;
        paint = [&](Canvas& canvas) {
            PaintQueensArea(canvas, BoardAreaWidth, BoardAreaHeight, view);
        };
    } else if (options.kind == Kind::Queens) {
        paint = [&](Canvas& canvas) {
            PaintReplayedPlacement(canvas, BoardAreaWidth, BoardAreaHeight, view,
                                   options.placement);
        };
    } else {
        const cli::InterruptWatch interruptWatch;
        run->timeBudget = options.budget;
        RenderTourHooks hooks(*run);
        runTick = GetTickCount();
        knight::PrepareRun(*run, options.cols, options.rows,
                           knight::TourPos(options.startCol, options.startRow), GetTickCount());
        knight::SearchTour(*run, options.gap, hooks);
        if (interruptWatch.interrupted()) return cli::reportInterrupted();
        paint = [&](Canvas& canvas) {
            PaintTourAfterRun(canvas, BoardAreaWidth, BoardAreaHeight, view, *run, options.gap,
                              runTick);
        };
    }

    const QRect whole(0, 0, BoardAreaWidth, BoardAreaHeight);
    const QRect area =
        options.crop ? LabelledBoardRect(whole.width(), whole.height(), options.cols, options.rows)
                     : whole;
    const QString reason = WritePicture(options.file, options.format, whole.size(), area, paint);
    if (!reason.isEmpty()) {
        cli::printError("Die Datei " + cli::quoted(text(options.file)) +
                        " konnte nicht geschrieben werden: " + text(reason));
        return cli::ExitWriteFailed;
    }
    return cli::ExitOk;
}

const char* renderUsage() {
    return usageText().c_str();
}
