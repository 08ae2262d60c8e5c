<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de">
<context>
    <name>PuzzleTexts</name>
    <message numerus="yes">
        <source>Auf diesem Brett gibt es %n vollständige Springerzüge (jedes Anfangsfeld und jede Richtung für sich gezählt).</source>
        <translation>
            <numerusform>Auf diesem Brett gibt es genau %n vollständigen Springerzug (jedes Anfangsfeld und jede Richtung für sich gezählt).</numerusform>
            <numerusform>Auf diesem Brett gibt es %n vollständige Springerzüge (jedes Anfangsfeld und jede Richtung für sich gezählt).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n vollständige Springerzüge beginnen mit diesem Weg.</source>
        <translation>
            <numerusform>Genau %n vollständiger Springerzug beginnt mit diesem Weg.</numerusform>
            <numerusform>%n vollständige Springerzüge beginnen mit diesem Weg.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message numerus="yes">
        <source>count %1 bekam nicht genug Speicher (mit %n Threads) und endet ohne Ergebnis</source>
        <translation>
            <numerusform>count %1 bekam nicht genug Speicher (mit %n Thread) und endet ohne Ergebnis</numerusform>
            <numerusform>count %1 bekam nicht genug Speicher (mit %n Threads) und endet ohne Ergebnis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>count %1 braucht mit %n Threads etwa %2 Adressraum, das Limit des Adressraums (ulimit -v) lässt %3 frei</source>
        <translation>
            <numerusform>count %1 braucht mit %n Thread etwa %2 Adressraum, das Limit des Adressraums (ulimit -v) lässt %3 frei</numerusform>
            <numerusform>count %1 braucht mit %n Threads etwa %2 Adressraum, das Limit des Adressraums (ulimit -v) lässt %3 frei</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Bytes</source>
        <translation>
            <numerusform>%1 Byte</numerusform>
            <numerusform>%1 Bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 braucht mit %n Threads etwa %2 Adressraum, das Limit des Adressraums (ulimit -v) lässt %3 frei</source>
        <translation>
            <numerusform>%1 braucht mit %n Thread etwa %2 Adressraum, das Limit des Adressraums (ulimit -v) lässt %3 frei</numerusform>
            <numerusform>%1 braucht mit %n Threads etwa %2 Adressraum, das Limit des Adressraums (ulimit -v) lässt %3 frei</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bekam nicht genug Speicher (mit %n Threads) und endet ohne Ergebnis</source>
        <translation>
            <numerusform>%1 bekam nicht genug Speicher (mit %n Thread) und endet ohne Ergebnis</numerusform>
            <numerusform>%1 bekam nicht genug Speicher (mit %n Threads) und endet ohne Ergebnis</numerusform>
        </translation>
    </message>
</context>
</TS>
