<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Application</name>
    <message>
        <source>Sucht, zählt und zeigt alle Belegungen eines N x N-Bretts (N = 4 bis 16) mit N Damen,
die einander nicht schlagen; auch mit Superdamen und als Spiel, in dem Sie die Damen
selbst setzen.
</source>
        <translation>Finds, counts and shows every placement of N queens on an N x N board (N = 4 to 16)
that do not attack each other; also with super queens, and as a game in which you
place the queens yourself.
</translation>
    </message>
    <message>
        <source>Sucht einen Rösselsprung über ein Brett von 4 x 4 bis 18 x 18 Feldern, der jedes Feld
genau einmal betritt, mit der Heuristik oder vollständig mit Lückentest; auch als
Spiel, in dem Sie den Weg selbst legen.
</source>
        <translation>Searches for a knight&apos;s tour over a board of 4 x 4 to 18 x 18 squares that enters
every square exactly once, by the heuristic or exhaustively with the gap test; also as
a game in which you lay the path yourself.
</translation>
    </message>
    <message>
        <source>Aufruf: %1 [OPTION]
</source>
        <translation>Usage: %1 [OPTION]
</translation>
    </message>
    <message>
        <source>  -h, --help     diese Hilfe zeigen
  -v, --version  die Version zeigen
Dazu versteht das Programm die Optionen von Qt, etwa -platform NAME oder -style NAME.
</source>
        <translation>  -h, --help     show this help
  -v, --version  show the version
The program also understands Qt&apos;s options, such as -platform NAME or -style NAME.
</translation>
    </message>
    <message>
        <source>Hilfe: %1 --help
</source>
        <translation>Help: %1 --help
</translation>
    </message>
    <message>
        <source>unbekannte Option &apos;%1&apos;</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unerwartetes Argument &apos;%1&apos;</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Acht-Damen-Problem</source>
        <translation>Eight Queens Puzzle</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine gültige ganze Zahl.</source>
        <translation>&apos;%1&apos; is not a valid whole number.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>   Einstellungen</source>
        <translation>   Settings</translation>
    </message>
    <message>
        <source>Feldgröße</source>
        <translation>Board size</translation>
    </message>
    <message>
        <source>0,00 s</source>
        <translation>0,00 s</translation>
    </message>
    <message>
        <source>Belegungen</source>
        <translation>Placements</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Spielmodus</source>
        <translation>Play mode</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Belegungstabelle</source>
        <translation>Placement table</translation>
    </message>
    <message>
        <source>Superdamen</source>
        <translation>Super queens</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Startfeld</source>
        <translation>Start square</translation>
    </message>
    <message>
        <source>X =</source>
        <translation>X =</translation>
    </message>
    <message>
        <source>Y =</source>
        <translation>Y =</translation>
    </message>
    <message>
        <source>Berechnung</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>Heuristik</source>
        <translation>Heuristic</translation>
    </message>
    <message>
        <source>Lückensuche</source>
        <translation>Gap search</translation>
    </message>
    <message>
        <source>Ein Springer ist so zu 
ziehen, dass er auf 
dem Weg jedes 
mögliche Feld des 
Schachbretts genau 
einmal berührt.</source>
        <translation>Move a knight so 
that on its way it 
touches every 
square of the 
chessboard exactly 
once.</translation>
    </message>
    <message>
        <source>ohne Animation</source>
        <translation>No animation</translation>
    </message>
    <message>
        <source>Acht-Damen-Problem</source>
        <translation>Eight Queens Puzzle</translation>
    </message>
    <message>
        <source>Das Bild kann nicht als „%1“ gespeichert werden: Bilder werden als PNG (.png) oder SVG (.svg) gespeichert.</source>
        <translation>The picture cannot be saved as “%1”: pictures are saved as PNG (.png) or SVG (.svg).</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht als „%1“ gespeichert werden: %2.</source>
        <translation>The picture could not be saved as “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>der Ordner existiert nicht</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>der Ordner ist eine Datei</source>
        <translation>the folder is a file</translation>
    </message>
    <message>
        <source>unter diesem Namen steht ein Ordner</source>
        <translation>a folder has this name</translation>
    </message>
    <message>
        <source>keine Schreibberechtigung</source>
        <translation>no permission to write</translation>
    </message>
    <message>
        <source>Schreibfehler</source>
        <translation>write error</translation>
    </message>
</context>
<context>
    <name>QueensMode</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Positionieren Sie %1 Superdamen auf dem Spielfeld!</source>
        <translation>Place %1 super queens on the board!</translation>
    </message>
    <message>
        <source>Positionieren Sie %1 Damen auf dem Spielfeld!</source>
        <translation>Place %1 queens on the board!</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>SVG-Bild (*.svg)</source>
        <translation>SVG picture (*.svg)</translation>
    </message>
</context>
<context>
    <name>TourDisplay</name>
    <message>
        <source>Zeit: %1 s</source>
        <translation>Time: %1 s</translation>
    </message>
    <message>
        <source>Schritte: %1</source>
        <translation>Steps: %1</translation>
    </message>
    <message>
        <source>Tiefe: %1</source>
        <translation>Depth: %1</translation>
    </message>
    <message>
        <source>-X-</source>
        <translation>-X-</translation>
    </message>
</context>
<context>
    <name>TourMode</name>
    <message>
        <source>Abbruch</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Berechnung</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>Markieren Sie einen vollständigen Springerzug!</source>
        <translation>Mark a complete knight&apos;s tour!</translation>
    </message>
</context>
</TS>
