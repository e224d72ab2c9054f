<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Amo</name>
    <message>
        <source>File *.DA3 not found</source>
        <extracomment>The caption of a message box; *.DA3 is the chart&apos;s file name and stays.</extracomment>
        <translation>Fichier *.DA3 introuvable</translation>
    </message>
    <message>
        <source>AMO Minimum Arrow Weight (Include all components) : %1 grs</source>
        <extracomment>The line under the Easton chart window&apos;s table and on the Easton card: %1 is the minimum arrow weight in grains (grs). The window gives it 413 pixels in its font.</extracomment>
        <translation>Poids minimal de flèche AMO (tous composants compris) : %1 grs</translation>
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
        <translation>Utilisation : quillmar [OPTION]...
QUILLMAR 2.0, une calculatrice de bureau pour archers : elle choisit le tube de flèche pour un arc et
quelques choix de tir dans les tables QUILLMAR.DA1, QUILLMAR.DA2 et QUILLMAR.DA3. Chaque table et le
fichier d’aide QUILLMAR.HLP sont lus dans le dossier courant s’il les contient, sinon dans
$XDG_DATA_HOME/quillmar (~/.local/share/quillmar par défaut), sinon parmi les fichiers livrés avec
le programme.

  -h, --help       affiche cette aide et quitte
  -v, --version    affiche la version et quitte

Les options que prend tout programme Qt (comme -platform NOM, -style NOM ou, sous X11, -display et
-title) sont celles de Qt.
</translation>
    </message>
    <message>
        <source>quillmar: unknown option &quot;%1&quot; (quillmar --help lists the options)
</source>
        <extracomment>quillmar&apos;s error for an option it does not know (%1); the program&apos;s name starts the line.</extracomment>
        <translation>quillmar : option inconnue « %1 » (quillmar --help liste les options)
</translation>
    </message>
    <message>
        <source>quillmar: takes no file or other argument: &quot;%1&quot; (quillmar --help lists the options)
</source>
        <extracomment>quillmar&apos;s error for an argument that is not an option (%1).</extracomment>
        <translation>quillmar : ni fichier ni autre argument n’est accepté : « %1 » (quillmar --help liste les options)
</translation>
    </message>
</context>
<context>
    <name>Easton</name>
    <message>
        <source>Recurve or Longbow</source>
        <extracomment>A bow type in a list 153 pixels wide.</extracomment>
        <translation>Arc classique / droit</translation>
    </message>
    <message>
        <source>Compound Round Wheel</source>
        <extracomment>A bow type in a list 153 pixels wide.</extracomment>
        <translation>À poulies rondes</translation>
    </message>
    <message>
        <source>Compound Soft Cam</source>
        <extracomment>A bow type in a list 153 pixels wide.</extracomment>
        <translation>À poulies, came douce</translation>
    </message>
    <message>
        <source>Compound Hard Cam</source>
        <extracomment>A bow type in a list 153 pixels wide.</extracomment>
        <translation>À poulies, came dure</translation>
    </message>
    <message>
        <source>65   to 85 grs.</source>
        <extracomment>A broadhead weight band in grains, in a list 121 pixels wide; the blanks line the numbers up.</extracomment>
        <translation>65   à 85 grs.</translation>
    </message>
    <message>
        <source>90   to 110 grs.</source>
        <extracomment>A broadhead weight band in grains, in a list 121 pixels wide; the blanks line the numbers up.</extracomment>
        <translation>90   à 110 grs.</translation>
    </message>
    <message>
        <source>115 to 135 grs.</source>
        <extracomment>A broadhead weight band in grains, in a list 121 pixels wide.</extracomment>
        <translation>115 à 135 grs.</translation>
    </message>
    <message>
        <source>140 to 160 grs.</source>
        <extracomment>A broadhead weight band in grains, in a list 121 pixels wide.</extracomment>
        <translation>140 à 160 grs.</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>An answer in a small yes/no group.</extracomment>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>An answer in a small yes/no group.</extracomment>
        <translation>Non</translation>
    </message>
    <message>
        <source>Sorry</source>
        <extracomment>The caption of a message box.</extracomment>
        <translation>Désolé</translation>
    </message>
    <message>
        <source>Datas not existing for this values</source>
        <translation>Pas de données pour ces valeurs</translation>
    </message>
    <message>
        <source>File *.DA2 not found</source>
        <extracomment>The caption of a message box; *.DA2 is the chart&apos;s file name and stays.</extracomment>
        <translation>Fichier *.DA2 introuvable</translation>
    </message>
    <message>
        <source>Please, reinstall Quillmar</source>
        <translation>Veuillez réinstaller Quillmar</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>&amp;Print</source>
        <extracomment>The Print button of the wood window (57 pixels beside its picture) and the chart window; &amp;P is its key.</extracomment>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>In progress</source>
        <extracomment>The Print button&apos;s caption while the card is made; the button is about 75 pixels wide.</extracomment>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Your Bow Weight: %1</source>
        <extracomment>A line of the printed card; %1 is the bow weight in pounds.</extracomment>
        <translation>Puissance de votre arc : %1</translation>
    </message>
    <message>
        <source>Your Arrow Length: %1</source>
        <extracomment>A line of the printed card; %1 is the arrow length in inches.</extracomment>
        <translation>Longueur de votre flèche : %1</translation>
    </message>
    <message>
        <source>Your Bow Type: %1</source>
        <extracomment>A line of the printed card; %1 is the bow type as chosen in its list.</extracomment>
        <translation>Type de votre arc : %1</translation>
    </message>
    <message>
        <source> Your Spine calculated:   %1</source>
        <extracomment>A line of the wood card; %1 is the spine found in the chart. The blanks set it off.</extracomment>
        <translation> Spine calculé pour vous :   %1</translation>
    </message>
    <message>
        <source> Your Shaft calculated:   %1</source>
        <extracomment>A line of the wood card; %1 is the shaft size found in the chart (such as 11/32).</extracomment>
        <translation> Tube calculé pour vous :   %1</translation>
    </message>
    <message>
        <source>Your BroadHead Weight: %1</source>
        <extracomment>A line of the Easton card; %1 is the broadhead weight band in grains.</extracomment>
        <translation>Poids de votre pointe de chasse : %1</translation>
    </message>
    <message>
        <source>You use a Release: %1</source>
        <extracomment>A line of the Easton card; %1 is the answer (yes or no) as chosen.</extracomment>
        <translation>Vous tirez au décocheur : %1</translation>
    </message>
    <message>
        <source>You use FastFlight: %1</source>
        <extracomment>A line of the Easton card; %1 is the answer (yes or no) as chosen. FastFlight is a string&apos;s make.</extracomment>
        <translation>Vous tirez avec une corde Fast Flight : %1</translation>
    </message>
    <message>
        <source>Your Bow Lenght less than 43&quot; and drawn over 28&quot;: %1</source>
        <extracomment>A line of the Easton card; %1 is the answer (yes or no). &quot; is the inch mark.</extracomment>
        <translation>Arc de moins de 43&quot; et allonge de plus de 28&quot; : %1</translation>
    </message>
    <message>
        <source>Yours shafts calculated:</source>
        <extracomment>The Easton card&apos;s title over its table of shafts.</extracomment>
        <translation>Tubes calculés pour vous :</translation>
    </message>
    <message>
        <source>SHAFT</source>
        <extracomment>A column heading of the Easton card&apos;s table, one inch wide.</extracomment>
        <translation>TUBE</translation>
    </message>
    <message>
        <source>MODEL</source>
        <extracomment>A column heading of the Easton card&apos;s table, one inch wide.</extracomment>
        <translation>MODÈLE</translation>
    </message>
    <message>
        <source>WEIGHT</source>
        <extracomment>A column heading of the Easton card&apos;s table (the shaft&apos;s weight in grains).</extracomment>
        <translation>POIDS</translation>
    </message>
    <message>
        <source>You use Overdraw: %1 %2</source>
        <extracomment>A line of the Easton card; %1 is the answer (yes or no), %2 the overdraw in inches or nothing.</extracomment>
        <translation>Vous tirez avec un overdraw : %1 %2</translation>
    </message>
</context>
<context>
    <name>Wood</name>
    <message>
        <source>Sorry, not available for %1 Lbs Weight Bow and %2&apos;&apos; Arrow Length</source>
        <extracomment>A message box&apos;s text: %1 is the bow weight in pounds, %2 the arrow length in inches (&apos;&apos; is the inch mark).</extracomment>
        <translation>Désolé, rien pour un arc de %1 lbs et une flèche de %2 pouces</translation>
    </message>
    <message>
        <source>File %1 not Found!</source>
        <extracomment>A message box&apos;s text: %1 is the chart&apos;s file name.</extracomment>
        <translation>Fichier %1 introuvable !</translation>
    </message>
    <message>
        <source>Longbow without Sight Window</source>
        <extracomment>A bow type in a list 237 pixels wide.</extracomment>
        <translation>Arc droit sans fenêtre de visée</translation>
    </message>
    <message>
        <source>Longbow with Sight Window</source>
        <extracomment>A bow type in a list 237 pixels wide.</extracomment>
        <translation>Arc droit avec fenêtre de visée</translation>
    </message>
    <message>
        <source>Recurve</source>
        <extracomment>A bow type in a list 237 pixels wide.</extracomment>
        <translation>Arc classique</translation>
    </message>
</context>
</TS>
