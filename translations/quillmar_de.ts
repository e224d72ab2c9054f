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
        <translation>AMO-Mindestpfeilgewicht (alle Komponenten): %1 Grain</translation>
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
und die Hilfedatei QUILLMAR_de.HLP (sonst QUILLMAR.HLP) werden aus dem aktuellen Ordner gelesen, wenn
er sie enthält, sonst aus $XDG_DATA_HOME/quillmar (standardmäßig ~/.local/share/quillmar), sonst aus
den mit dem Programm gelieferten Dateien.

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
    <name>HelpWindow</name>
    <message>
        <source>it is empty</source>
        <translation>sie ist leer</translation>
    </message>
    <message>
        <source>it is too large: a help file may be at most %1 KB</source>
        <translation>sie ist zu groß: eine Hilfedatei darf höchstens %1 KB groß sein</translation>
    </message>
    <message>
        <source>it is nested too deeply: more than %1 elements one inside another</source>
        <translation>sie ist zu tief verschachtelt: mehr als %1 Elemente ineinander</translation>
    </message>
    <message>
        <source>it is nested too deeply: more than %1 tables one inside another</source>
        <translation>sie ist zu tief verschachtelt: mehr als %1 Tabellen ineinander</translation>
    </message>
    <message>
        <source>its tables are too large: more than %1 cells in all</source>
        <translation>ihre Tabellen sind zu groß: mehr als %1 Zellen insgesamt</translation>
    </message>
    <message>
        <source>its tables are too wide: more than %1 columns in one table</source>
        <translation>ihre Tabellen sind zu breit: mehr als %1 Spalten in einer Tabelle</translation>
    </message>
    <message>
        <source>it holds a word longer than %1 characters</source>
        <translation>sie enthält ein Wort mit mehr als %1 Zeichen</translation>
    </message>
    <message>
        <source>it gives a size larger than a screen: at most %1 pixels, %2 percent or type of %3 points</source>
        <translation>sie gibt eine Größe an, die größer als ein Bildschirm ist: höchstens %1 Pixel, %2 Prozent oder Schrift von %3 Punkt</translation>
    </message>
    <message>
        <source>it is not a help file: its text is not HTML</source>
        <translation>sie ist keine Hilfedatei: ihr Text ist kein HTML</translation>
    </message>
    <message>
        <source>Find bar</source>
        <translation>Suchleiste</translation>
    </message>
    <message>
        <source>Topics that contain the text</source>
        <translation>Themen, die den Text enthalten</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Text to find; Enter finds the next, Shift+Enter the previous</source>
        <translation>Zu suchender Text; Eingabe findet den nächsten, Umschalt+Eingabe den vorigen</translation>
    </message>
    <message>
        <source>Pre&amp;vious</source>
        <translation>&amp;Vorheriger</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Vorheriger Treffer (Umschalt+F3)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächster</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Nächster Treffer (F3)</translation>
    </message>
    <message>
        <source>Search &amp;all topics</source>
        <translation>In &amp;allen Themen suchen</translation>
    </message>
    <message>
        <source>List every topic that contains the text</source>
        <translation>Alle Themen auflisten, die den Text enthalten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Suchleiste schließen (Esc)</translation>
    </message>
    <message>
        <source>Find: type the text to find</source>
        <translation>Suchen: geben Sie den zu suchenden Text ein</translation>
    </message>
    <message>
        <source>Not found in this topic</source>
        <translation>In diesem Thema nicht gefunden</translation>
    </message>
    <message>
        <source>%1 in this topic</source>
        <translation>%1 in diesem Thema</translation>
    </message>
    <message>
        <source>%1 of %2 in this topic</source>
        <translation>%1 von %2 in diesem Thema</translation>
    </message>
    <message>
        <source>No topic contains this text</source>
        <translation>Kein Thema enthält diesen Text</translation>
    </message>
    <message>
        <source>Found in 1 topic</source>
        <translation>In 1 Thema gefunden</translation>
    </message>
    <message>
        <source>Found in %1 topics</source>
        <translation>In %1 Themen gefunden</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Einführung</translation>
    </message>
    <message>
        <source>, then in </source>
        <extracomment>Joins the folders the help file is looked for in.</extracomment>
        <translation>, dann in </translation>
    </message>
    <message>
        <source>&lt;h2&gt;This help file cannot be shown&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; cannot be shown: %2.&lt;/p&gt;&lt;p&gt;The help file is looked for in %3, and the first found is read. Reinstalling QUILLMAR puts the right one back.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Diese Hilfedatei kann nicht angezeigt werden&lt;/h2&gt;&lt;p&gt;Die Hilfedatei &lt;b&gt;%1&lt;/b&gt; kann nicht angezeigt werden: %2.&lt;/p&gt;&lt;p&gt;Die Hilfedatei wird in %3 gesucht, und die erste gefundene wird gelesen. Eine Neuinstallation von QUILLMAR stellt die richtige wieder her.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Help toolbar</source>
        <translation>Werkzeugleiste der Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Go to the contents (F1)</source>
        <translation>Zum Inhalt (F1)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Go back to where you were (Alt+Left)</source>
        <translation>Zurück zur vorigen Stelle (Alt+Links)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>Vor&amp;wärts</translation>
    </message>
    <message>
        <source>Go forward again (Alt+Right)</source>
        <translation>Wieder vorwärts (Alt+Rechts)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Print the topic in view (Ctrl+P)</source>
        <translation>Angezeigtes Thema drucken (Strg+P)</translation>
    </message>
    <message>
        <source>F&amp;ind</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Find text in this topic or in all topics (Ctrl+F)</source>
        <translation>Text in diesem Thema oder in allen Themen suchen (Strg+F)</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>%1 - Help</source>
        <extracomment>The help viewer&apos;s title: %1 the help file&apos;s name.</extracomment>
        <translation>%1 - Hilfe</translation>
    </message>
    <message>
        <source>This link leads out of the help, to the web page

%1

Open it in your web browser?</source>
        <translation>Dieser Link führt aus der Hilfe heraus zur Webseite

%1

In Ihrem Webbrowser öffnen?</translation>
    </message>
    <message>
        <source>Not followed: this link leads outside the help file (%1).</source>
        <translation>Nicht gefolgt: dieser Link führt aus der Hilfedatei heraus (%1).</translation>
    </message>
    <message>
        <source>The help file has no topic &quot;%1&quot;.</source>
        <translation>Die Hilfedatei hat kein Thema „%1“.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;QUILLMAR looks for it in the folder it was started from, then in your own folder, then in the folder it was installed with: %2. Reinstalling QUILLMAR puts it back.&lt;/p&gt;</source>
        <extracomment>%1 the sentence saying why the help file is not shown, %2 the folders looked in.</extracomment>
        <translation>&lt;h2&gt;Die Hilfe ist nicht verfügbar&lt;/h2&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;QUILLMAR sucht sie im Ordner, aus dem es gestartet wurde, dann in Ihrem eigenen Ordner, dann im Ordner, mit dem es installiert wurde: %2. Eine Neuinstallation von QUILLMAR stellt sie wieder her.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; was not found.</source>
        <extracomment>%1 the help file&apos;s name.</extracomment>
        <translation>Die Hilfedatei &lt;b&gt;%1&lt;/b&gt; wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; cannot be read: %2.</source>
        <extracomment>%1 the help file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>Die Hilfedatei &lt;b&gt;%1&lt;/b&gt; kann nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Avertissement</source>
        <extracomment>The caption of a warning box, as the toolkit names it in every language.</extracomment>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>QUILLMAR logo: an arrow striking a target</source>
        <translation>QUILLMAR-Logo: ein Pfeil trifft eine Zielscheibe</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Zielscheibe</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <source>Wood arrow</source>
        <translation>Holzpfeil</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>The printing module could not be loaded, so nothing can be printed: %1</source>
        <translation>Das Druckmodul konnte nicht geladen werden, daher kann nichts gedruckt werden: %1</translation>
    </message>
    <message>
        <source>No print job is open</source>
        <translation>Kein Druckauftrag ist offen</translation>
    </message>
    <message>
        <source>The print service (CUPS) is not running: start it, then print again</source>
        <translation>Der Druckdienst (CUPS) läuft nicht: starten Sie ihn und drucken Sie dann erneut</translation>
    </message>
    <message>
        <source>No printer is installed: add a printer (for example a CUPS-PDF queue) and make it the default</source>
        <translation>Kein Drucker ist installiert: fügen Sie einen Drucker hinzu (zum Beispiel eine CUPS-PDF-Warteschlange) und machen Sie ihn zum Standarddrucker</translation>
    </message>
    <message>
        <source>Printers are installed, but none is the default: choose a default printer in the printer settings (or lpadmin -d NAME)</source>
        <translation>Drucker sind installiert, aber keiner ist der Standarddrucker: wählen Sie einen Standarddrucker in den Druckereinstellungen (oder lpadmin -d NAME)</translation>
    </message>
    <message>
        <source>The default printer &quot;%1&quot; cannot be found</source>
        <translation>Der Standarddrucker „%1“ wurde nicht gefunden</translation>
    </message>
    <message>
        <source>The default printer &quot;%1&quot; cannot be used</source>
        <translation>Der Standarddrucker „%1“ kann nicht verwendet werden</translation>
    </message>
    <message>
        <source>A print job is already open: wait until it is printed</source>
        <translation>Ein Druckauftrag ist bereits offen: warten Sie, bis er gedruckt ist</translation>
    </message>
    <message>
        <source>The print job could not be made: %1</source>
        <translation>Der Druckauftrag konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>The print job could not be made: %1 cannot be written</source>
        <translation>Der Druckauftrag konnte nicht erstellt werden: %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The print job could not be made: a page could not be started</source>
        <translation>Der Druckauftrag konnte nicht erstellt werden: eine Seite konnte nicht begonnen werden</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; refused the print job: %2</source>
        <translation>Der Drucker „%1“ hat den Druckauftrag abgelehnt: %2</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is paused: your print job waits in its queue and prints once the printer is resumed (in the printer settings, or cupsenable %1).</source>
        <translation>Der Drucker „%1“ ist angehalten: Ihr Druckauftrag wartet in seiner Warteschlange und wird gedruckt, sobald der Drucker fortgesetzt wird (in den Druckereinstellungen oder mit cupsenable %1).</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is paused (%2): your print job waits in its queue and prints once the printer is resumed (in the printer settings, or cupsenable %1).</source>
        <extracomment>%2 the printer&apos;s own reason for being paused.</extracomment>
        <translation>Der Drucker „%1“ ist angehalten (%2): Ihr Druckauftrag wartet in seiner Warteschlange und wird gedruckt, sobald der Drucker fortgesetzt wird (in den Druckereinstellungen oder mit cupsenable %1).</translation>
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
        <source>You use Overdraw: %1 %2</source>
        <extracomment>A line of the Easton card; %1 is the answer (yes or no), %2 the overdraw in inches or nothing.</extracomment>
        <translation>Sie schießen mit Overdraw: %1 %2</translation>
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
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>TBMScroll</name>
    <message>
        <source>%1. %2</source>
        <extracomment>What a screen reader says of the banner: %1 the maker&apos;s address, %2 the call to ask for a brochure.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Banner</translation>
    </message>
</context>
<context>
    <name>TBitBtn</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>TEaston</name>
    <message>
        <source>Arrows Easton® - QUILLMAR 2.0  </source>
        <translation>Easton®-Pfeile - QUILLMAR 2.0  </translation>
    </message>
    <message>
        <source>Click on one item</source>
        <translation>Klicken Sie auf einen Eintrag</translation>
    </message>
    <message>
        <source>Choice your Bow Type:</source>
        <extracomment>A heading 165 px wide.</extracomment>
        <translation>Wählen Sie den Bogentyp:</translation>
    </message>
    <message>
        <source>Choice your Bow Weight:</source>
        <extracomment>Ends at 162 px, before the bow weight.</extracomment>
        <translation>Zuggewicht wählen:</translation>
    </message>
    <message>
        <source>Choice your Arrow Length:</source>
        <extracomment>A heading 155 px wide.</extracomment>
        <translation>Pfeillänge wählen:</translation>
    </message>
    <message>
        <source>Choice your Broadhead Weight:</source>
        <extracomment>A heading 180 px wide.</extracomment>
        <translation>Gewicht der Jagdspitze:</translation>
    </message>
    <message>
        <source>Do you use a Release?</source>
        <extracomment>A group caption 157 px wide.</extracomment>
        <translation>Mit Release?</translation>
    </message>
    <message>
        <source>Do you use FastFlight String?</source>
        <extracomment>A group caption 161 px wide.</extracomment>
        <translation>FastFlight-Sehne?</translation>
    </message>
    <message>
        <source>Bow Type:</source>
        <extracomment>The captions of the choices, ending at 111 px.</extracomment>
        <translation>Bogentyp:</translation>
    </message>
    <message>
        <source>Bow Weight:</source>
        <translation>Zuggewicht:</translation>
    </message>
    <message>
        <source>Arrow Length:</source>
        <translation>Pfeillänge:</translation>
    </message>
    <message>
        <source>Broadhead Weight:</source>
        <translation>Jagdspitze:</translation>
    </message>
    <message>
        <source>Fast Flight:</source>
        <translation>FastFlight:</translation>
    </message>
    <message>
        <source>Release:</source>
        <translation>Release:</translation>
    </message>
    <message>
        <source>Overdraw:</source>
        <translation>Overdraw:</translation>
    </message>
    <message>
        <source>Your choices</source>
        <translation>Ihre Auswahl</translation>
    </message>
    <message>
        <source>C&amp;ompute</source>
        <extracomment>A button 61 px wide, under a glyph.</extracomment>
        <translation>&amp;Rechnen</translation>
    </message>
    <message>
        <source>Compute your shaft</source>
        <translation>Ihren Schaft berechnen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>A button 77 px wide, beside a glyph.</extracomment>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Return to the main page</source>
        <translation>Zurück zur Hauptseite</translation>
    </message>
    <message>
        <source>Do you use Overdraw Bow?</source>
        <extracomment>A group caption 157 px wide.</extracomment>
        <translation>Bogen mit Overdraw?</translation>
    </message>
    <message>
        <source>Choice your Overdraw Amount:</source>
        <extracomment>A caption 150 px wide.</extracomment>
        <translation>Overdraw-Länge:</translation>
    </message>
    <message>
        <source>Click on one number!</source>
        <translation>Klicken Sie auf eine Zahl!</translation>
    </message>
    <message>
        <source>Is your Bow Length less than 43&quot; and drawn over 28&quot;?</source>
        <extracomment>A group caption 281 px wide.</extracomment>
        <translation>Bogen kürzer als 43&quot; und Auszug über 28&quot;?</translation>
    </message>
    <message>
        <source>Bow type</source>
        <translation>Bogentyp</translation>
    </message>
    <message>
        <source>Bow weight</source>
        <translation>Zuggewicht</translation>
    </message>
    <message>
        <source>Arrow length</source>
        <translation>Pfeillänge</translation>
    </message>
    <message>
        <source>Broadhead weight</source>
        <translation>Gewicht der Jagdspitze</translation>
    </message>
    <message>
        <source>Overdraw amount</source>
        <translation>Overdraw-Länge</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A button 61 px wide, beside a glyph.</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Bow weight moved to %1</source>
        <translation>Zuggewicht auf %1 geändert</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>QUILLMAR  2.0  - %1</source>
        <extracomment>The main window&apos;s title; %1 is the maker&apos;s notice.</extracomment>
        <translation>QUILLMAR  2.0  - %1</translation>
    </message>
    <message>
        <source>&amp;Arrows</source>
        <translation>&amp;Pfeile</translation>
    </message>
    <message>
        <source>&amp;Wood Arrows</source>
        <translation>Hol&amp;zpfeile</translation>
    </message>
    <message>
        <source>&amp;Easton Arrows</source>
        <translation>&amp;Easton-Pfeile</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu item</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>button</comment>
        <extracomment>A button 81 px wide, beside a glyph.</extracomment>
        <translation>H&amp;ilfe</translation>
    </message>
    <message>
        <source>Read me!</source>
        <translation>Lies mich!</translation>
    </message>
    <message>
        <source>&amp;Wood Arrows</source>
        <comment>button</comment>
        <extracomment>A button 148 px wide, beside a glyph.</extracomment>
        <translation>Hol&amp;zpfeile</translation>
    </message>
    <message>
        <source>Go to compute Wood Arrows!</source>
        <translation>Holzpfeile berechnen!</translation>
    </message>
    <message>
        <source>&amp;Easton® Arrows</source>
        <extracomment>A button 148 px wide, beside a glyph.</extracomment>
        <translation>&amp;Easton®-Pfeile</translation>
    </message>
    <message>
        <source>Go to compute Easton® Arrows!</source>
        <translation>Easton®-Pfeile berechnen!</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>button</comment>
        <extracomment>A button 75 px wide, beside a glyph.</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>QUILLMAR ver: 2.0 for Win95</source>
        <translation>QUILLMAR Version 2.0 für Win95</translation>
    </message>
    <message>
        <source>Arrow shafts for every archer</source>
        <extracomment>The logo&apos;s tagline, under the program&apos;s name: 385 px at most in 22-pixel italic.</extracomment>
        <translation>Schäfte für jeden Bogenschützen</translation>
    </message>
</context>
<context>
    <name>TFrWood</name>
    <message>
        <source>Wood Arrows - QUILLMAR 2.0</source>
        <translation>Holzpfeile - QUILLMAR 2.0</translation>
    </message>
    <message>
        <source>Choice your Bow Weight:</source>
        <extracomment>Ends at 146 px, before the bow weight.</extracomment>
        <translation>Zuggewicht wählen:</translation>
    </message>
    <message>
        <source>Choice your Arrow Length:</source>
        <extracomment>A heading 135 px wide.</extracomment>
        <translation>Pfeillänge wählen:</translation>
    </message>
    <message>
        <source>Choice your Bow type:</source>
        <extracomment>A heading 235 px wide.</extracomment>
        <translation>Wählen Sie den Bogentyp:</translation>
    </message>
    <message>
        <source>Yours Choices:</source>
        <translation>Ihre Auswahl:</translation>
    </message>
    <message>
        <source>Bow Weight:</source>
        <extracomment>Ends before the echo at 92 px.</extracomment>
        <translation>Zuggewicht:</translation>
    </message>
    <message>
        <source>Arrow Length:</source>
        <extracomment>Ends before the echo at 92 px.</extracomment>
        <translation>Pfeillänge:</translation>
    </message>
    <message>
        <source>Bow Type:</source>
        <extracomment>Ends before the echo at 92 px.</extracomment>
        <translation>Bogentyp:</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A button 75 px wide, beside a glyph.</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>C&amp;ompute</source>
        <extracomment>A button 57 px wide, under a glyph.</extracomment>
        <translation>&amp;Rechnen</translation>
    </message>
    <message>
        <source>Compute your shaft</source>
        <translation>Ihren Schaft berechnen</translation>
    </message>
    <message>
        <source>SHAFT:</source>
        <extracomment>Ends before the answer at 60 px.</extracomment>
        <translation>SCHAFT:</translation>
    </message>
    <message>
        <source>SPINE:</source>
        <extracomment>Ends before the answer at 196 px.</extracomment>
        <translation>SPINE:</translation>
    </message>
    <message>
        <source>Bow weight</source>
        <translation>Zuggewicht</translation>
    </message>
    <message>
        <source>Arrow length</source>
        <translation>Pfeillänge</translation>
    </message>
    <message>
        <source>Bow type</source>
        <translation>Bogentyp</translation>
    </message>
    <message>
        <source>Your choices</source>
        <translation>Ihre Auswahl</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Print the result</source>
        <translation>Ergebnis drucken</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>A button 61 px wide, under a glyph.</extracomment>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Return to previous</source>
        <translation>Zurück zum vorigen Fenster</translation>
    </message>
    <message>
        <source>QUILLMAR 2.0 %1</source>
        <extracomment>The wood picture&apos;s hint; %1 is the maker&apos;s notice.</extracomment>
        <translation>QUILLMAR 2.0 %1</translation>
    </message>
    <message>
        <source>%1  Inches</source>
        <extracomment>An arrow length: %1 the inches.</extracomment>
        <translation>%1  Zoll</translation>
    </message>
    <message>
        <source>SHAFT: %1, SPINE: %2</source>
        <extracomment>What a screen reader hears of the answer: %1 the shaft, %2 the spine.</extracomment>
        <translation>SCHAFT: %1, SPINE: %2</translation>
    </message>
</context>
<context>
    <name>TListBox</name>
    <message>
        <source>No item chosen</source>
        <translation>Kein Eintrag gewählt</translation>
    </message>
</context>
<context>
    <name>TResult</name>
    <message>
        <source>Display Easton® Chart</source>
        <translation>Easton®-Tabelle</translation>
    </message>
    <message>
        <source>Shaft</source>
        <extracomment>A column heading, about 55 px wide.</extracomment>
        <translation>Schaft</translation>
    </message>
    <message>
        <source>Model</source>
        <extracomment>A column heading, about 55 px wide.</extracomment>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Weight</source>
        <extracomment>A column heading, about 55 px wide.</extracomment>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>grains</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>Shafts</source>
        <translation>Schäfte</translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <extracomment>A button 73 px wide, under a glyph.</extracomment>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Return to previous</source>
        <translation>Zurück zum vorigen Fenster</translation>
    </message>
    <message>
        <source>Your Bow Type:</source>
        <extracomment>Ends at 94 px, before the echo of the bow type.</extracomment>
        <translation>Bogentyp:</translation>
    </message>
    <message>
        <source>Your Bow Weight:</source>
        <extracomment>Ends at 322 px, before the echo of the bow weight.</extracomment>
        <translation>Zuggewicht:</translation>
    </message>
    <message>
        <source>Your Arrow Length:</source>
        <extracomment>Ends at 110 px, before the echo of the arrow length.</extracomment>
        <translation>Pfeillänge:</translation>
    </message>
    <message>
        <source>Do you use FastFlight String?</source>
        <extracomment>142 px wide, before a Yes or No.</extracomment>
        <translation>FastFlight-Sehne?</translation>
    </message>
    <message>
        <source>Do you use Release?</source>
        <extracomment>106 px wide, before a Yes or No.</extracomment>
        <translation>Release?</translation>
    </message>
    <message>
        <source>Your BroadHead Weight:</source>
        <extracomment>Ends at 138 px, before the echo of the broadhead weight.</extracomment>
        <translation>Jagdspitze:</translation>
    </message>
    <message>
        <source>Do you use Overdraw?</source>
        <extracomment>Ends at 130 px, before a Yes or No.</extracomment>
        <translation>Overdraw?</translation>
    </message>
    <message>
        <source>Is your Bow Length less than 43&quot; and drawn over 28&quot;?</source>
        <extracomment>Ends at 282 px, before a Yes or No.</extracomment>
        <translation>Bogen kürzer als 43&quot; und Auszug über 28&quot;?</translation>
    </message>
    <message>
        <source>Computed for</source>
        <translation>Berechnet für</translation>
    </message>
    <message>
        <source>Print your results</source>
        <translation>Ergebnisse drucken</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A button 75 px wide, beside a glyph.</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>1 shaft: %1 %2, %3 grains.</source>
        <extracomment>What a screen reader hears of the chart: %1 shaft, %2 model, %3 weight in grains.</extracomment>
        <translation>1 Schaft: %1 %2, %3 Grain.</translation>
    </message>
    <message>
        <source>%1 shafts, the first %2 %3, %4 grains.</source>
        <extracomment>%1 the number of shafts; then the first one&apos;s shaft, model and weight.</extracomment>
        <translation>%1 Schäfte, der erste %2 %3, %4 Grain.</translation>
    </message>
    <message>
        <source>Weight computed, not published</source>
        <translation>Gewicht berechnet, nicht veröffentlicht</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>%1 Lbs</source>
        <extracomment>A bow weight: %1 the pounds.</extracomment>
        <translation>%1 lbs</translation>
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
<context>
    <name>maker</name>
    <message>
        <source>© 2026 Quillmar Archery Works</source>
        <translation>© 2026 Quillmar Archery Works</translation>
    </message>
    <message>
        <source>Ask for our brochure!</source>
        <translation>Fordern Sie unsere Broschüre an!</translation>
    </message>
    <message>
        <source>Courtesy of Quillmar Archery Works - arrow shaft charts for every archer</source>
        <translation>Mit Empfehlung von Quillmar Archery Works - Schafttabellen für alle Bogenschützen</translation>
    </message>
</context>
</TS>
