<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Amo</name>
    <message>
        <source>File *.DA3 not found</source>
        <extracomment>The caption of a message box; *.DA3 is the chart&apos;s file name and stays.</extracomment>
        <translation>Datei *.DA3 nicht gefunden</translation>
    </message>
    <message>
        <source>AMO Minimum Arrow Weight (Include all components) : %1 grs</source>
        <extracomment>The line under the Easton chart window&apos;s table and on the Easton card: %1 is the minimum arrow weight in grains (grs). The window gives it 413 pixels in its font.</extracomment>
        <translation>AMO-Mindestpfeilgewicht (alle Komponenten eingeschlossen): %1 Grain</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: quillmar [OPTION]...
QUILLMAR 2.0, a desktop calculator for archers: it picks the arrow shaft for a bow and a few shooting
choices from the charts QUILLMAR.DA1, QUILLMAR.DA2 and QUILLMAR.DA3. Each chart and the help file
QUILLMAR.HLP is read from the current folder if it holds it, else from $XDG_DATA_HOME/quillmar
(~/.local/share/quillmar by default), else from the files shipped with the program.

  -h, --help       print this help and exit
  -v, --version    print the version and exit

The options every Qt program takes (such as -platform NAME, -style NAME or, on X11, -display and
-title) are Qt&apos;s.
</source>
        <extracomment>The answer to quillmar --help, as a terminal shows it: keep the lines under 100 characters, the options and file names as they are.</extracomment>
        <translation>Aufruf: quillmar [OPTION]...
QUILLMAR 2.0, ein Desktop-Rechner für Bogenschützen: Er wählt den Pfeilschaft für einen Bogen und
einige Schießgewohnheiten aus den Tabellen QUILLMAR.DA1, QUILLMAR.DA2 und QUILLMAR.DA3. Jede Tabelle
und die Hilfedatei QUILLMAR.HLP werden aus dem aktuellen Ordner gelesen, wenn er sie enthält, sonst
aus $XDG_DATA_HOME/quillmar (standardmäßig ~/.local/share/quillmar), sonst aus den mit dem Programm
gelieferten Dateien.

  -h, --help       diese Hilfe anzeigen und beenden
  -v, --version    die Version anzeigen und beenden

Die Optionen, die jedes Qt-Programm annimmt (etwa -platform NAME, -style NAME oder unter X11
-display und -title), sind die von Qt.
</translation>
    </message>
    <message>
        <source>quillmar: unknown option &quot;%1&quot; (quillmar --help lists the options)
</source>
        <extracomment>quillmar&apos;s error for an option it does not know (%1); the program&apos;s name starts the line.</extracomment>
        <translation>quillmar: unbekannte Option „%1“ (quillmar --help zeigt die Optionen)
</translation>
    </message>
    <message>
        <source>quillmar: takes no file or other argument: &quot;%1&quot; (quillmar --help lists the options)
</source>
        <extracomment>quillmar&apos;s error for an argument that is not an option (%1).</extracomment>
        <translation>quillmar: nimmt weder Datei noch sonstiges Argument: „%1“ (quillmar --help zeigt die Optionen)
</translation>
    </message>
</context>
<context>
    <name>Easton</name>
    <message>
        <source>Recurve or Longbow</source>
        <extracomment>A bow type in a list 153 pixels wide.</extracomment>
        <translation>Recurve/Langbogen</translation>
    </message>
    <message>
        <source>Compound Round Wheel</source>
        <extracomment>A bow type in a list 153 pixels wide.</extracomment>
        <translation>Compound Rundrad</translation>
    </message>
    <message>
        <source>Compound Soft Cam</source>
        <extracomment>A bow type in a list 153 pixels wide.</extracomment>
        <translation>Compound weiche Cam</translation>
    </message>
    <message>
        <source>Compound Hard Cam</source>
        <extracomment>A bow type in a list 153 pixels wide.</extracomment>
        <translation>Compound harte Cam</translation>
    </message>
    <message>
        <source>65   to 85 grs.</source>
        <extracomment>A broadhead weight band in grains, in a list 121 pixels wide; the blanks line the numbers up.</extracomment>
        <translation>65   bis 85 Grain</translation>
    </message>
    <message>
        <source>90   to 110 grs.</source>
        <extracomment>A broadhead weight band in grains, in a list 121 pixels wide; the blanks line the numbers up.</extracomment>
        <translation>90   bis 110 Grain</translation>
    </message>
    <message>
        <source>115 to 135 grs.</source>
        <extracomment>A broadhead weight band in grains, in a list 121 pixels wide.</extracomment>
        <translation>115 bis 135 Grain</translation>
    </message>
    <message>
        <source>140 to 160 grs.</source>
        <extracomment>A broadhead weight band in grains, in a list 121 pixels wide.</extracomment>
        <translation>140 bis 160 Grain</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>An answer in a small yes/no group.</extracomment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>An answer in a small yes/no group.</extracomment>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Sorry</source>
        <extracomment>The caption of a message box.</extracomment>
        <translation>Leider</translation>
    </message>
    <message>
        <source>Datas not existing for this values</source>
        <translation>Für diese Werte gibt es keine Daten</translation>
    </message>
    <message>
        <source>File *.DA2 not found</source>
        <extracomment>The caption of a message box; *.DA2 is the chart&apos;s file name and stays.</extracomment>
        <translation>Datei *.DA2 nicht gefunden</translation>
    </message>
    <message>
        <source>Please, reinstall Quillmar</source>
        <translation>Bitte installieren Sie Quillmar neu</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>&amp;Print</source>
        <extracomment>The Print button of the wood window (57 pixels beside its picture) and the chart window; &amp;P is its key.</extracomment>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>In progress</source>
        <extracomment>The Print button&apos;s caption while the card is made; the button is about 75 pixels wide.</extracomment>
        <translation>Läuft …</translation>
    </message>
    <message>
        <source>Your Bow Weight: %1</source>
        <extracomment>A line of the printed card; %1 is the bow weight in pounds.</extracomment>
        <translation>Ihr Zuggewicht: %1</translation>
    </message>
    <message>
        <source>Your Arrow Length: %1</source>
        <extracomment>A line of the printed card; %1 is the arrow length in inches.</extracomment>
        <translation>Ihre Pfeillänge: %1</translation>
    </message>
    <message>
        <source>Your Bow Type: %1</source>
        <extracomment>A line of the printed card; %1 is the bow type as chosen in its list.</extracomment>
        <translation>Ihr Bogentyp: %1</translation>
    </message>
    <message>
        <source> Your Spine calculated:   %1</source>
        <extracomment>A line of the wood card; %1 is the spine found in the chart. The blanks set it off.</extracomment>
        <translation> Ihr errechneter Spinewert:   %1</translation>
    </message>
    <message>
        <source> Your Shaft calculated:   %1</source>
        <extracomment>A line of the wood card; %1 is the shaft size found in the chart (such as 11/32).</extracomment>
        <translation> Ihr errechneter Schaft:   %1</translation>
    </message>
    <message>
        <source>Your BroadHead Weight: %1</source>
        <extracomment>A line of the Easton card; %1 is the broadhead weight band in grains.</extracomment>
        <translation>Ihr Jagdspitzengewicht: %1</translation>
    </message>
    <message>
        <source>You use a Release: %1</source>
        <extracomment>A line of the Easton card; %1 is the answer (yes or no) as chosen.</extracomment>
        <translation>Sie schießen mit Release: %1</translation>
    </message>
    <message>
        <source>You use FastFlight: %1</source>
        <extracomment>A line of the Easton card; %1 is the answer (yes or no) as chosen. FastFlight is a string&apos;s make.</extracomment>
        <translation>Sie schießen mit FastFlight-Sehne: %1</translation>
    </message>
    <message>
        <source>Your Bow Lenght less than 43&quot; and drawn over 28&quot;: %1</source>
        <extracomment>A line of the Easton card; %1 is the answer (yes or no). &quot; is the inch mark.</extracomment>
        <translation>Bogen kürzer als 43&quot; und Auszug über 28&quot;: %1</translation>
    </message>
    <message>
        <source>Yours shafts calculated:</source>
        <extracomment>The Easton card&apos;s title over its table of shafts.</extracomment>
        <translation>Ihre errechneten Schäfte:</translation>
    </message>
    <message>
        <source>SHAFT</source>
        <extracomment>A column heading of the Easton card&apos;s table, one inch wide.</extracomment>
        <translation>SCHAFT</translation>
    </message>
    <message>
        <source>MODEL</source>
        <extracomment>A column heading of the Easton card&apos;s table, one inch wide.</extracomment>
        <translation>MODELL</translation>
    </message>
    <message>
        <source>WEIGHT</source>
        <extracomment>A column heading of the Easton card&apos;s table (the shaft&apos;s weight in grains).</extracomment>
        <translation>GEWICHT</translation>
    </message>
    <message>
        <source>You use Overdraw: %1 %2</source>
        <extracomment>A line of the Easton card; %1 is the answer (yes or no), %2 the overdraw in inches or nothing.</extracomment>
        <translation>Sie schießen mit Overdraw: %1 %2</translation>
    </message>
</context>
<context>
    <name>Wood</name>
    <message>
        <source>Sorry, not available for %1 Lbs Weight Bow and %2&apos;&apos; Arrow Length</source>
        <extracomment>A message box&apos;s text: %1 is the bow weight in pounds, %2 the arrow length in inches (&apos;&apos; is the inch mark).</extracomment>
        <translation>Leider nichts für %1 lbs Zuggewicht und %2 Zoll Pfeillänge</translation>
    </message>
    <message>
        <source>File %1 not Found!</source>
        <extracomment>A message box&apos;s text: %1 is the chart&apos;s file name.</extracomment>
        <translation>Datei %1 nicht gefunden!</translation>
    </message>
    <message>
        <source>Longbow without Sight Window</source>
        <extracomment>A bow type in a list 237 pixels wide.</extracomment>
        <translation>Langbogen ohne Schussfenster</translation>
    </message>
    <message>
        <source>Longbow with Sight Window</source>
        <extracomment>A bow type in a list 237 pixels wide.</extracomment>
        <translation>Langbogen mit Schussfenster</translation>
    </message>
    <message>
        <source>Recurve</source>
        <extracomment>A bow type in a list 237 pixels wide.</extracomment>
        <translation>Recurvebogen</translation>
    </message>
</context>
</TS>
