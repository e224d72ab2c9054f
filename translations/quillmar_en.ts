<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Amo</name>
    <message>
        <source>File *.DA3 not found</source>
        <extracomment>The caption of a message box; *.DA3 is the chart&apos;s file name and stays.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AMO Minimum Arrow Weight (Include all components) : %1 grs</source>
        <extracomment>The line under the Easton chart window&apos;s table and on the Easton card: %1 is the minimum arrow weight in grains (grs). The window gives it 413 pixels in its font.</extracomment>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quillmar: unknown option &quot;%1&quot; (quillmar --help lists the options)
</source>
        <extracomment>quillmar&apos;s error for an option it does not know (%1); the program&apos;s name starts the line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quillmar: takes no file or other argument: &quot;%1&quot; (quillmar --help lists the options)
</source>
        <extracomment>quillmar&apos;s error for an argument that is not an option (%1).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Easton</name>
    <message>
        <source>Recurve or Longbow</source>
        <extracomment>A bow type in a list 153 pixels wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compound Round Wheel</source>
        <extracomment>A bow type in a list 153 pixels wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compound Soft Cam</source>
        <extracomment>A bow type in a list 153 pixels wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compound Hard Cam</source>
        <extracomment>A bow type in a list 153 pixels wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>65   to 85 grs.</source>
        <extracomment>A broadhead weight band in grains, in a list 121 pixels wide; the blanks line the numbers up.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90   to 110 grs.</source>
        <extracomment>A broadhead weight band in grains, in a list 121 pixels wide; the blanks line the numbers up.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>115 to 135 grs.</source>
        <extracomment>A broadhead weight band in grains, in a list 121 pixels wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>140 to 160 grs.</source>
        <extracomment>A broadhead weight band in grains, in a list 121 pixels wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>An answer in a small yes/no group.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>An answer in a small yes/no group.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry</source>
        <extracomment>The caption of a message box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datas not existing for this values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File *.DA2 not found</source>
        <extracomment>The caption of a message box; *.DA2 is the chart&apos;s file name and stays.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please, reinstall Quillmar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>&amp;Print</source>
        <extracomment>The Print button of the wood window (57 pixels beside its picture) and the chart window; &amp;P is its key.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In progress</source>
        <extracomment>The Print button&apos;s caption while the card is made; the button is about 75 pixels wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Bow Weight: %1</source>
        <extracomment>A line of the printed card; %1 is the bow weight in pounds.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Arrow Length: %1</source>
        <extracomment>A line of the printed card; %1 is the arrow length in inches.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Bow Type: %1</source>
        <extracomment>A line of the printed card; %1 is the bow type as chosen in its list.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Your Spine calculated:   %1</source>
        <extracomment>A line of the wood card; %1 is the spine found in the chart. The blanks set it off.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Your Shaft calculated:   %1</source>
        <extracomment>A line of the wood card; %1 is the shaft size found in the chart (such as 11/32).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your BroadHead Weight: %1</source>
        <extracomment>A line of the Easton card; %1 is the broadhead weight band in grains.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You use a Release: %1</source>
        <extracomment>A line of the Easton card; %1 is the answer (yes or no) as chosen.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You use FastFlight: %1</source>
        <extracomment>A line of the Easton card; %1 is the answer (yes or no) as chosen. FastFlight is a string&apos;s make.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Bow Lenght less than 43&quot; and drawn over 28&quot;: %1</source>
        <extracomment>A line of the Easton card; %1 is the answer (yes or no). &quot; is the inch mark.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yours shafts calculated:</source>
        <extracomment>The Easton card&apos;s title over its table of shafts.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHAFT</source>
        <extracomment>A column heading of the Easton card&apos;s table, one inch wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODEL</source>
        <extracomment>A column heading of the Easton card&apos;s table, one inch wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WEIGHT</source>
        <extracomment>A column heading of the Easton card&apos;s table (the shaft&apos;s weight in grains).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You use Overdraw: %1 %2</source>
        <extracomment>A line of the Easton card; %1 is the answer (yes or no), %2 the overdraw in inches or nothing.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Wood</name>
    <message>
        <source>Sorry, not available for %1 Lbs Weight Bow and %2&apos;&apos; Arrow Length</source>
        <extracomment>A message box&apos;s text: %1 is the bow weight in pounds, %2 the arrow length in inches (&apos;&apos; is the inch mark).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 not Found!</source>
        <extracomment>A message box&apos;s text: %1 is the chart&apos;s file name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longbow without Sight Window</source>
        <extracomment>A bow type in a list 237 pixels wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longbow with Sight Window</source>
        <extracomment>A bow type in a list 237 pixels wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recurve</source>
        <extracomment>A bow type in a list 237 pixels wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
