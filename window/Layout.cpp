#include "window/Layout.h"

#include "knight/TourModel.h"
#include "queens/QueensSearch.h"
#include "resources/Pictures.h"

#include <QCoreApplication>
#include <array>

namespace {

constexpr int BoardAreaWidth = ClientWidth - ColumnWidth;
constexpr int SpringerHeight = 400; // the knight's panel at the bottom of the column
constexpr int AchtHeight = 200;     // the queens panel above it, until the window is shown
constexpr int AchtTop = ClientHeight - SpringerHeight - AchtHeight;

#define TEXT(text) QT_TRANSLATE_NOOP("TForm10", text)

using K = ControlKind;

const std::array<ControlLayout, 40> Layout{{
    {"P8", K::Panel, nullptr, {0, 0, ClientWidth, ClientHeight}, "", true},
    {"I7", K::Image, "P8", {7, 600, -1, -1}, "", false, false, false, 0, 0, TexturePicture},
    {"P15", K::Panel, "P8", {0, 0, ClientWidth, ClientHeight}, "", true},
    {"P10", K::Panel, "P15", {BoardAreaWidth, 0, ColumnWidth, ClientHeight}, "", true},
    {"P12",
     K::CaptionPanel,
     "P10",
     {0, 0, ColumnWidth, HeaderHeight},
     TEXT("   Einstellungen"),
     true,
     true},
    {"acht", K::Panel, "P10", {0, AchtTop, ColumnWidth, AchtHeight}, "", true},
    {"P14", K::Panel, "acht", {0, 0, ColumnWidth, 211}, "", true},
    {"P13", K::Panel, "acht", {0, 211, 8, 0}, "", true},
    {"L1", K::Label, "P14", {24, 16, -1, -1}, TEXT("Feldgröße")},
    {"L2", K::Label, "P14", {48, 93, -1, -1}, TEXT("0,00 s")},
    {"L3", K::Label, "P14", {8, 188, -1, -1}, TEXT("Belegungen"), false, true},
    {"L4", K::Label, "P14", {96, 188, -1, -1}},
    {"D1", K::Button, "P14", {18, 62, 135, 25}, TEXT("Simulation")},
    {"C1", K::CheckBox, "P14", {16, 112, 97, 17}, TEXT("Spielmodus")},
    {"C2", K::CheckBox, "P14", {16, 128, 97, 17}, TEXT("Animation"), false, false, true},
    {"C3", K::CheckBox, "P14", {16, 144, 145, 17}, TEXT("Belegungstabelle"), false, false, true},
    {"T1",
     K::SpinEdit,
     "P14",
     {96, 12, 49, 22},
     "",
     false,
     false,
     false,
     queens::MinBoardSize,
     queens::MaxBoardSize},
    {"CheckBox1", K::CheckBox, "P14", {16, 162, 105, 17}, TEXT("Superdamen")},
    {"LB1", K::ListBox, "acht", {8, 211, ColumnWidth - 8, 0}, "", true},
    {"springer",
     K::Panel,
     "P10",
     {0, ClientHeight - SpringerHeight, ColumnWidth, SpringerHeight},
     "",
     true},
    {"L5", K::Label, "springer", {28, 12, -1, -1}, TEXT("Breite")},
    {"L7", K::Label, "springer", {28, 44, -1, -1}, TEXT("Höhe")},
    {"L6", K::Label, "springer", {8, 104, -1, -1}, TEXT("Startfeld")},
    {"L8", K::Label, "springer", {16, 128, -1, -1}, TEXT("X =")},
    {"L9", K::Label, "springer", {80, 128, -1, -1}, TEXT("Y =")},
    {"D2", K::Button, "springer", {24, 160, 113, 25}, TEXT("Berechnung")},
    {"C4", K::CheckBox, "springer", {16, 192, 97, 17}, TEXT("Spielmodus")},
    {"C5", K::CheckBox, "springer", {16, 208, 97, 17}, TEXT("Heuristik")},
    {"C6", K::CheckBox, "springer", {16, 224, 137, 17}, TEXT("Lückensuche")},
    {"E1", K::Edit, "springer", {40, 125, 26, 22}, "1"},
    {"E2", K::Edit, "springer", {104, 125, 26, 22}, "1"},
    {"M1",
     K::Memo,
     "springer",
     {8, 272, 153, 105},
     TEXT("Ein Springer ist so zu \nziehen, dass er auf \ndem Weg jedes \nmögliche Feld des \n"
          "Schachbretts genau \neinmal berührt."),
     true},
    {"C7", K::CheckBox, "springer", {16, 240, 129, 17}, TEXT("ohne Animation")},
    {"T2",
     K::SpinEdit,
     "springer",
     {96, 8, 49, 22},
     "",
     false,
     false,
     false,
     knight::MinSide,
     knight::MaxSide},
    {"T3",
     K::SpinEdit,
     "springer",
     {96, 40, 49, 22},
     "",
     false,
     false,
     false,
     knight::MinSide,
     knight::MaxSide},
    {"P11", K::Panel, "P15", {0, 0, BoardAreaWidth, ClientHeight}, "", true},
    {"P3", K::Panel, "P11", {0, 0, BoardAreaWidth, ClientHeight}, "", true},
    {"PB1", K::PaintBox, "P3", {0, 0, BoardAreaWidth, ClientHeight}},
    {"im1", K::Image, "P3", {168, 600, -1, -1}, "", false, false, false, 0, 0, TokenSilverPicture},
    {"im2", K::Image, "P3", {200, 608, -1, -1}, "", false, false, false, 0, 0, TokenWhitePicture},
}};

#undef TEXT

} // namespace

std::span<const ControlLayout> WindowLayout() {
    return Layout;
}
