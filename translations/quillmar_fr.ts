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
fichier d’aide QUILLMAR_fr.HLP (à défaut, QUILLMAR.HLP) sont lus dans le dossier courant s’il les
contient, sinon dans $XDG_DATA_HOME/quillmar (~/.local/share/quillmar par défaut), sinon parmi les
fichiers livrés avec le programme.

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
    <name>HelpWindow</name>
    <message>
        <source>it is empty</source>
        <translation>il est vide</translation>
    </message>
    <message>
        <source>it is too large: a help file may be at most %1 KB</source>
        <translation>il est trop grand : un fichier d’aide fait au plus %1 Ko</translation>
    </message>
    <message>
        <source>it is nested too deeply: more than %1 elements one inside another</source>
        <translation>il est trop imbriqué : plus de %1 éléments les uns dans les autres</translation>
    </message>
    <message>
        <source>it is nested too deeply: more than %1 tables one inside another</source>
        <translation>il est trop imbriqué : plus de %1 tableaux les uns dans les autres</translation>
    </message>
    <message>
        <source>its tables are too large: more than %1 cells in all</source>
        <translation>ses tableaux sont trop grands : plus de %1 cellules en tout</translation>
    </message>
    <message>
        <source>its tables are too wide: more than %1 columns in one table</source>
        <translation>ses tableaux sont trop larges : plus de %1 colonnes dans un tableau</translation>
    </message>
    <message>
        <source>it holds a word longer than %1 characters</source>
        <translation>il contient un mot de plus de %1 caractères</translation>
    </message>
    <message>
        <source>it gives a size larger than a screen: at most %1 pixels, %2 percent or type of %3 points</source>
        <translation>il donne une taille plus grande qu’un écran : au plus %1 pixels, %2 pour cent ou des caractères de %3 points</translation>
    </message>
    <message>
        <source>it is not a help file: its text is not HTML</source>
        <translation>ce n’est pas un fichier d’aide : son texte n’est pas du HTML</translation>
    </message>
    <message>
        <source>Find bar</source>
        <translation>Barre de recherche</translation>
    </message>
    <message>
        <source>Topics that contain the text</source>
        <translation>Rubriques qui contiennent le texte</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Chercher :</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Text to find; Enter finds the next, Shift+Enter the previous</source>
        <translation>Texte à chercher ; Entrée trouve le suivant, Maj+Entrée le précédent</translation>
    </message>
    <message>
        <source>Pre&amp;vious</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Occurrence précédente (Maj+F3)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Suiva&amp;nt</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Occurrence suivante (F3)</translation>
    </message>
    <message>
        <source>Search &amp;all topics</source>
        <translation>Chercher dans &amp;toutes les rubriques</translation>
    </message>
    <message>
        <source>List every topic that contains the text</source>
        <translation>Lister toutes les rubriques qui contiennent le texte</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Fermer la barre de recherche (Échap)</translation>
    </message>
    <message>
        <source>Find: type the text to find</source>
        <translation>Chercher : tapez le texte à chercher</translation>
    </message>
    <message>
        <source>Not found in this topic</source>
        <translation>Introuvable dans cette rubrique</translation>
    </message>
    <message>
        <source>%1 in this topic</source>
        <translation>%1 dans cette rubrique</translation>
    </message>
    <message>
        <source>%1 of %2 in this topic</source>
        <translation>%1 sur %2 dans cette rubrique</translation>
    </message>
    <message>
        <source>No topic contains this text</source>
        <translation>Aucune rubrique ne contient ce texte</translation>
    </message>
    <message>
        <source>Found in 1 topic</source>
        <translation>Trouvé dans 1 rubrique</translation>
    </message>
    <message>
        <source>Found in %1 topics</source>
        <translation>Trouvé dans %1 rubriques</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>, then in </source>
        <extracomment>Joins the folders the help file is looked for in.</extracomment>
        <translation>, puis dans </translation>
    </message>
    <message>
        <source>&lt;h2&gt;This help file cannot be shown&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; cannot be shown: %2.&lt;/p&gt;&lt;p&gt;The help file is looked for in %3, and the first found is read. Reinstalling QUILLMAR puts the right one back.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Ce fichier d’aide ne peut pas être affiché&lt;/h2&gt;&lt;p&gt;Le fichier d’aide &lt;b&gt;%1&lt;/b&gt; ne peut pas être affiché : %2.&lt;/p&gt;&lt;p&gt;Le fichier d’aide est cherché dans %3, et le premier trouvé est lu. Réinstaller QUILLMAR remet le bon en place.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Help toolbar</source>
        <translation>Barre d’outils de l’aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Go to the contents (F1)</source>
        <translation>Aller au sommaire (F1)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>Go back to where you were (Alt+Left)</source>
        <translation>Revenir là où vous étiez (Alt+Gauche)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avancer</translation>
    </message>
    <message>
        <source>Go forward again (Alt+Right)</source>
        <translation>Avancer de nouveau (Alt+Droite)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Print the topic in view (Ctrl+P)</source>
        <translation>Imprimer la rubrique affichée (Ctrl+P)</translation>
    </message>
    <message>
        <source>F&amp;ind</source>
        <translation>&amp;Chercher</translation>
    </message>
    <message>
        <source>Find text in this topic or in all topics (Ctrl+F)</source>
        <translation>Chercher du texte dans cette rubrique ou dans toutes (Ctrl+F)</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte de l’aide</translation>
    </message>
    <message>
        <source>%1 - Help</source>
        <extracomment>The help viewer&apos;s title: %1 the help file&apos;s name.</extracomment>
        <translation>%1 - Aide</translation>
    </message>
    <message>
        <source>This link leads out of the help, to the web page

%1

Open it in your web browser?</source>
        <translation>Ce lien sort de l’aide, vers la page web

%1

L’ouvrir dans votre navigateur ?</translation>
    </message>
    <message>
        <source>Not followed: this link leads outside the help file (%1).</source>
        <translation>Non suivi : ce lien mène hors du fichier d’aide (%1).</translation>
    </message>
    <message>
        <source>The help file has no topic &quot;%1&quot;.</source>
        <translation>Le fichier d’aide n’a pas de rubrique « %1 ».</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;QUILLMAR looks for it in the folder it was started from, then in your own folder, then in the folder it was installed with: %2. Reinstalling QUILLMAR puts it back.&lt;/p&gt;</source>
        <extracomment>%1 the sentence saying why the help file is not shown, %2 the folders looked in.</extracomment>
        <translation>&lt;h2&gt;L’aide n’est pas disponible&lt;/h2&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;QUILLMAR le cherche dans le dossier d’où il a été lancé, puis dans votre propre dossier, puis dans le dossier où il a été installé : %2. Réinstaller QUILLMAR le remet en place.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; was not found.</source>
        <extracomment>%1 the help file&apos;s name.</extracomment>
        <translation>Le fichier d’aide &lt;b&gt;%1&lt;/b&gt; est introuvable.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; cannot be read: %2.</source>
        <extracomment>%1 the help file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>Le fichier d’aide &lt;b&gt;%1&lt;/b&gt; ne peut pas être lu : %2.</translation>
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
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Avertissement</source>
        <extracomment>The caption of a warning box, as the toolkit names it in every language.</extracomment>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>QUILLMAR logo: an arrow striking a target</source>
        <translation>Logo QUILLMAR : une flèche qui frappe une cible</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Wood arrow</source>
        <translation>Flèche en bois</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>The printing module could not be loaded, so nothing can be printed: %1</source>
        <translation>Le module d’impression n’a pas pu être chargé, rien ne peut donc être imprimé : %1</translation>
    </message>
    <message>
        <source>No print job is open</source>
        <translation>Aucune tâche d’impression n’est ouverte</translation>
    </message>
    <message>
        <source>The print service (CUPS) is not running: start it, then print again</source>
        <translation>Le service d’impression (CUPS) ne fonctionne pas : démarrez-le, puis imprimez de nouveau</translation>
    </message>
    <message>
        <source>No printer is installed: add a printer (for example a CUPS-PDF queue) and make it the default</source>
        <translation>Aucune imprimante n’est installée : ajoutez une imprimante (par exemple une file CUPS-PDF) et faites-en l’imprimante par défaut</translation>
    </message>
    <message>
        <source>Printers are installed, but none is the default: choose a default printer in the printer settings (or lpadmin -d NAME)</source>
        <translation>Des imprimantes sont installées, mais aucune n’est celle par défaut : choisissez une imprimante par défaut dans les réglages des imprimantes (ou lpadmin -d NOM)</translation>
    </message>
    <message>
        <source>The default printer &quot;%1&quot; cannot be found</source>
        <translation>L’imprimante par défaut « %1 » est introuvable</translation>
    </message>
    <message>
        <source>The default printer &quot;%1&quot; cannot be used</source>
        <translation>L’imprimante par défaut « %1 » ne peut pas être utilisée</translation>
    </message>
    <message>
        <source>A print job is already open: wait until it is printed</source>
        <translation>Une tâche d’impression est déjà ouverte : attendez qu’elle soit imprimée</translation>
    </message>
    <message>
        <source>The print job could not be made: %1</source>
        <translation>La tâche d’impression n’a pas pu être créée : %1</translation>
    </message>
    <message>
        <source>The print job could not be made: %1 cannot be written</source>
        <translation>La tâche d’impression n’a pas pu être créée : %1 ne peut pas être écrit</translation>
    </message>
    <message>
        <source>The print job could not be made: a page could not be started</source>
        <translation>La tâche d’impression n’a pas pu être créée : une page n’a pas pu être commencée</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; refused the print job: %2</source>
        <translation>L’imprimante « %1 » a refusé la tâche d’impression : %2</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is paused: your print job waits in its queue and prints once the printer is resumed (in the printer settings, or cupsenable %1).</source>
        <translation>L’imprimante « %1 » est en pause : votre tâche d’impression attend dans sa file et s’imprimera quand l’imprimante sera relancée (dans les réglages des imprimantes, ou cupsenable %1).</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is paused (%2): your print job waits in its queue and prints once the printer is resumed (in the printer settings, or cupsenable %1).</source>
        <extracomment>%2 the printer&apos;s own reason for being paused.</extracomment>
        <translation>L’imprimante « %1 » est en pause (%2) : votre tâche d’impression attend dans sa file et s’imprimera quand l’imprimante sera relancée (dans les réglages des imprimantes, ou cupsenable %1).</translation>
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
        <source>You use Overdraw: %1 %2</source>
        <extracomment>A line of the Easton card; %1 is the answer (yes or no), %2 the overdraw in inches or nothing.</extracomment>
        <translation>Vous tirez avec un overdraw : %1 %2</translation>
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
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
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
        <translation>Bannière</translation>
    </message>
</context>
<context>
    <name>TBitBtn</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>TEaston</name>
    <message>
        <source>Arrows Easton® - QUILLMAR 2.0  </source>
        <translation>Flèches Easton® - QUILLMAR 2.0  </translation>
    </message>
    <message>
        <source>Click on one item</source>
        <translation>Cliquez sur un élément</translation>
    </message>
    <message>
        <source>Choice your Bow Type:</source>
        <extracomment>A heading 165 px wide.</extracomment>
        <translation>Choisissez le type d’arc :</translation>
    </message>
    <message>
        <source>Choice your Bow Weight:</source>
        <extracomment>Ends at 162 px, before the bow weight.</extracomment>
        <translation>Puissance de l’arc :</translation>
    </message>
    <message>
        <source>Choice your Arrow Length:</source>
        <extracomment>A heading 155 px wide.</extracomment>
        <translation>Longueur de la flèche :</translation>
    </message>
    <message>
        <source>Choice your Broadhead Weight:</source>
        <extracomment>A heading 180 px wide.</extracomment>
        <translation>Poids de la pointe de chasse :</translation>
    </message>
    <message>
        <source>Do you use a Release?</source>
        <extracomment>A group caption 157 px wide.</extracomment>
        <translation>Avec décocheur ?</translation>
    </message>
    <message>
        <source>Do you use FastFlight String?</source>
        <extracomment>A group caption 161 px wide.</extracomment>
        <translation>Corde Fast Flight ?</translation>
    </message>
    <message>
        <source>Bow Type:</source>
        <extracomment>The captions of the choices, ending at 111 px.</extracomment>
        <translation>Type d’arc :</translation>
    </message>
    <message>
        <source>Bow Weight:</source>
        <translation>Puissance :</translation>
    </message>
    <message>
        <source>Arrow Length:</source>
        <translation>Longueur :</translation>
    </message>
    <message>
        <source>Broadhead Weight:</source>
        <translation>Pointe de chasse :</translation>
    </message>
    <message>
        <source>Fast Flight:</source>
        <translation>Fast Flight :</translation>
    </message>
    <message>
        <source>Release:</source>
        <translation>Décocheur :</translation>
    </message>
    <message>
        <source>Overdraw:</source>
        <translation>Overdraw :</translation>
    </message>
    <message>
        <source>Your choices</source>
        <translation>Vos choix</translation>
    </message>
    <message>
        <source>C&amp;ompute</source>
        <extracomment>A button 61 px wide, under a glyph.</extracomment>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>Compute your shaft</source>
        <translation>Calculer votre tube</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>A button 77 px wide, beside a glyph.</extracomment>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Return to the main page</source>
        <translation>Retour à la page principale</translation>
    </message>
    <message>
        <source>Do you use Overdraw Bow?</source>
        <extracomment>A group caption 157 px wide.</extracomment>
        <translation>Arc avec overdraw ?</translation>
    </message>
    <message>
        <source>Choice your Overdraw Amount:</source>
        <extracomment>A caption 150 px wide.</extracomment>
        <translation>Longueur d’overdraw :</translation>
    </message>
    <message>
        <source>Click on one number!</source>
        <translation>Cliquez sur un nombre !</translation>
    </message>
    <message>
        <source>Is your Bow Length less than 43&quot; and drawn over 28&quot;?</source>
        <extracomment>A group caption 281 px wide.</extracomment>
        <translation>Arc de moins de 43&quot; tiré à plus de 28&quot; ?</translation>
    </message>
    <message>
        <source>Bow type</source>
        <translation>Type d’arc</translation>
    </message>
    <message>
        <source>Bow weight</source>
        <translation>Puissance de l’arc</translation>
    </message>
    <message>
        <source>Arrow length</source>
        <translation>Longueur de la flèche</translation>
    </message>
    <message>
        <source>Broadhead weight</source>
        <translation>Poids de la pointe de chasse</translation>
    </message>
    <message>
        <source>Overdraw amount</source>
        <translation>Longueur d’overdraw</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A button 61 px wide, beside a glyph.</extracomment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Bow weight moved to %1</source>
        <translation>Puissance de l’arc passée à %1</translation>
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
        <translation>&amp;Flèches</translation>
    </message>
    <message>
        <source>&amp;Wood Arrows</source>
        <translation>Flèches en &amp;bois</translation>
    </message>
    <message>
        <source>&amp;Easton Arrows</source>
        <translation>Flèches &amp;Easton</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu item</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>button</comment>
        <extracomment>A button 81 px wide, beside a glyph.</extracomment>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Read me!</source>
        <translation>Lisez-moi !</translation>
    </message>
    <message>
        <source>&amp;Wood Arrows</source>
        <comment>button</comment>
        <extracomment>A button 148 px wide, beside a glyph.</extracomment>
        <translation>Flèches en &amp;bois</translation>
    </message>
    <message>
        <source>Go to compute Wood Arrows!</source>
        <translation>Calculer des flèches en bois !</translation>
    </message>
    <message>
        <source>&amp;Easton® Arrows</source>
        <extracomment>A button 148 px wide, beside a glyph.</extracomment>
        <translation>Flèches &amp;Easton®</translation>
    </message>
    <message>
        <source>Go to compute Easton® Arrows!</source>
        <translation>Calculer des flèches Easton® !</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>button</comment>
        <extracomment>A button 75 px wide, beside a glyph.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>QUILLMAR ver: 2.0 for Win95</source>
        <translation>QUILLMAR version 2.0 pour Win95</translation>
    </message>
    <message>
        <source>Arrow shafts for every archer</source>
        <extracomment>The logo&apos;s tagline, under the program&apos;s name: 385 px at most in 22-pixel italic.</extracomment>
        <translation>Des tubes pour chaque archer</translation>
    </message>
</context>
<context>
    <name>TFrWood</name>
    <message>
        <source>Wood Arrows - QUILLMAR 2.0</source>
        <translation>Flèches en bois - QUILLMAR 2.0</translation>
    </message>
    <message>
        <source>Choice your Bow Weight:</source>
        <extracomment>Ends at 146 px, before the bow weight.</extracomment>
        <translation>Puissance de l’arc :</translation>
    </message>
    <message>
        <source>Choice your Arrow Length:</source>
        <extracomment>A heading 135 px wide.</extracomment>
        <translation>Longueur de la flèche :</translation>
    </message>
    <message>
        <source>Choice your Bow type:</source>
        <extracomment>A heading 235 px wide.</extracomment>
        <translation>Choisissez le type d’arc :</translation>
    </message>
    <message>
        <source>Yours Choices:</source>
        <translation>Vos choix :</translation>
    </message>
    <message>
        <source>Bow Weight:</source>
        <extracomment>Ends before the echo at 92 px.</extracomment>
        <translation>Puissance :</translation>
    </message>
    <message>
        <source>Arrow Length:</source>
        <extracomment>Ends before the echo at 92 px.</extracomment>
        <translation>Longueur :</translation>
    </message>
    <message>
        <source>Bow Type:</source>
        <extracomment>Ends before the echo at 92 px.</extracomment>
        <translation>Type d’arc :</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A button 75 px wide, beside a glyph.</extracomment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>C&amp;ompute</source>
        <extracomment>A button 57 px wide, under a glyph.</extracomment>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>Compute your shaft</source>
        <translation>Calculer votre tube</translation>
    </message>
    <message>
        <source>SHAFT:</source>
        <extracomment>Ends before the answer at 60 px.</extracomment>
        <translation>TUBE :</translation>
    </message>
    <message>
        <source>SPINE:</source>
        <extracomment>Ends before the answer at 196 px.</extracomment>
        <translation>SPINE :</translation>
    </message>
    <message>
        <source>Bow weight</source>
        <translation>Puissance de l’arc</translation>
    </message>
    <message>
        <source>Arrow length</source>
        <translation>Longueur de la flèche</translation>
    </message>
    <message>
        <source>Bow type</source>
        <translation>Type d’arc</translation>
    </message>
    <message>
        <source>Your choices</source>
        <translation>Vos choix</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Print the result</source>
        <translation>Imprimer le résultat</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>A button 61 px wide, under a glyph.</extracomment>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Return to previous</source>
        <translation>Retour à la fenêtre précédente</translation>
    </message>
    <message>
        <source>QUILLMAR 2.0 %1</source>
        <extracomment>The wood picture&apos;s hint; %1 is the maker&apos;s notice.</extracomment>
        <translation>QUILLMAR 2.0 %1</translation>
    </message>
    <message>
        <source>%1  Inches</source>
        <extracomment>An arrow length: %1 the inches.</extracomment>
        <translation>%1  pouces</translation>
    </message>
    <message>
        <source>SHAFT: %1, SPINE: %2</source>
        <extracomment>What a screen reader hears of the answer: %1 the shaft, %2 the spine.</extracomment>
        <translation>TUBE : %1, SPINE : %2</translation>
    </message>
</context>
<context>
    <name>TListBox</name>
    <message>
        <source>No item chosen</source>
        <translation>Aucun élément choisi</translation>
    </message>
</context>
<context>
    <name>TResult</name>
    <message>
        <source>Display Easton® Chart</source>
        <translation>Tableau Easton®</translation>
    </message>
    <message>
        <source>Shaft</source>
        <extracomment>A column heading, about 55 px wide.</extracomment>
        <translation>Tube</translation>
    </message>
    <message>
        <source>Model</source>
        <extracomment>A column heading, about 55 px wide.</extracomment>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Weight</source>
        <extracomment>A column heading, about 55 px wide.</extracomment>
        <translation>Poids</translation>
    </message>
    <message>
        <source>grains</source>
        <translation>grains</translation>
    </message>
    <message>
        <source>Shafts</source>
        <translation>Tubes</translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <extracomment>A button 73 px wide, under a glyph.</extracomment>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>Return to previous</source>
        <translation>Retour à la fenêtre précédente</translation>
    </message>
    <message>
        <source>Your Bow Type:</source>
        <extracomment>Ends at 94 px, before the echo of the bow type.</extracomment>
        <translation>Type d’arc :</translation>
    </message>
    <message>
        <source>Your Bow Weight:</source>
        <extracomment>Ends at 322 px, before the echo of the bow weight.</extracomment>
        <translation>Puissance :</translation>
    </message>
    <message>
        <source>Your Arrow Length:</source>
        <extracomment>Ends at 110 px, before the echo of the arrow length.</extracomment>
        <translation>Longueur flèche :</translation>
    </message>
    <message>
        <source>Do you use FastFlight String?</source>
        <extracomment>142 px wide, before a Yes or No.</extracomment>
        <translation>Corde Fast Flight ?</translation>
    </message>
    <message>
        <source>Do you use Release?</source>
        <extracomment>106 px wide, before a Yes or No.</extracomment>
        <translation>Décocheur ?</translation>
    </message>
    <message>
        <source>Your BroadHead Weight:</source>
        <extracomment>Ends at 138 px, before the echo of the broadhead weight.</extracomment>
        <translation>Pointe de chasse :</translation>
    </message>
    <message>
        <source>Do you use Overdraw?</source>
        <extracomment>Ends at 130 px, before a Yes or No.</extracomment>
        <translation>Overdraw ?</translation>
    </message>
    <message>
        <source>Is your Bow Length less than 43&quot; and drawn over 28&quot;?</source>
        <extracomment>Ends at 282 px, before a Yes or No.</extracomment>
        <translation>Arc de moins de 43&quot; tiré à plus de 28&quot; ?</translation>
    </message>
    <message>
        <source>Computed for</source>
        <translation>Calculé pour</translation>
    </message>
    <message>
        <source>Print your results</source>
        <translation>Imprimer vos résultats</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A button 75 px wide, beside a glyph.</extracomment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>1 shaft: %1 %2, %3 grains.</source>
        <extracomment>What a screen reader hears of the chart: %1 shaft, %2 model, %3 weight in grains.</extracomment>
        <translation>1 tube : %1 %2, %3 grains.</translation>
    </message>
    <message>
        <source>%1 shafts, the first %2 %3, %4 grains.</source>
        <extracomment>%1 the number of shafts; then the first one&apos;s shaft, model and weight.</extracomment>
        <translation>%1 tubes, le premier %2 %3, %4 grains.</translation>
    </message>
    <message>
        <source>Weight computed, not published</source>
        <translation>Poids calculé, non publié</translation>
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
<context>
    <name>maker</name>
    <message>
        <source>© 2026 Quillmar Archery Works</source>
        <translation>© 2026 Quillmar Archery Works</translation>
    </message>
    <message>
        <source>Ask for our brochure!</source>
        <translation>Demandez notre brochure !</translation>
    </message>
    <message>
        <source>Courtesy of Quillmar Archery Works - arrow shaft charts for every archer</source>
        <translation>Offert par Quillmar Archery Works - tableaux de tubes pour tous les archers</translation>
    </message>
</context>
</TS>
