<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About</name>
    <message>
        <source>%1
Version %2
by the Zuruv Valdoran developers
Free software: GNU GPL 3 or later</source>
        <extracomment>About window: %1 is the game&apos;s name, %2 its version.</extracomment>
        <translation>%1
Version %2
von den Zuruv-Valdoran-Entwicklern
Freie Software: GNU GPL 3 oder neuer</translation>
    </message>
    <message>
        <source>error Opening Link to %1<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <extracomment>The web page of the About window could not be opened: %1 is its address, %2 the system&apos;s error number and words.</extracomment>
        <translation>Fehler beim Öffnen des Links %1<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>See More Zizav At :-</source>
        <extracomment>Before the button that opens the game&apos;s web page.</extracomment>
        <translation>Mehr von Zizav bei:</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About window&apos;s title; %1 is the game&apos;s name.</extracomment>
        <translation>Über %1</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>hearts</source>
        <comment>card suit</comment>
        <extracomment>What a gamble was played on and the card it drew, in a sentence of the history (&quot;Gamble 40 on red, card spades: won 80.&quot;).</extracomment>
        <translation>Herz</translation>
    </message>
    <message>
        <source>clubs</source>
        <comment>card suit</comment>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>diamonds</source>
        <comment>card suit</comment>
        <translation>Karo</translation>
    </message>
    <message>
        <source>spades</source>
        <comment>card suit</comment>
        <translation>Pik</translation>
    </message>
    <message>
        <source>red</source>
        <comment>card colour</comment>
        <translation>Rot</translation>
    </message>
    <message>
        <source>black</source>
        <comment>card colour</comment>
        <translation>Schwarz</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: %2 (try &apos;%1 --help&apos;)</source>
        <extracomment>A refusal of the command line: %1 the program, %2 why it is refused.</extracomment>
        <translation>%1: %2 (mehr mit »%1 --help«)</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...
</source>
        <extracomment>The first line of --help; %1 is the program&apos;s name.</extracomment>
        <translation>Aufruf: %1 [OPTION]...
</translation>
    </message>
    <message>
        <source>A medieval five-reel slot machine played with credits, never real money.

Five reels and twenty paylines, a wild Shield, a Castle scatter that starts
self-playing free spins with multipliers, a double-up card gamble, and six
player slots that keep their credits and statistics between games. It is
played with the mouse and the space bar.

Only one copy of the game plays from a player file at a time; starting a
second brings the first one&apos;s window forward.

</source>
        <translation>Ein mittelalterlicher Spielautomat mit fünf Walzen, gespielt um Credits,
nie um echtes Geld.

Fünf Walzen und zwanzig Gewinnlinien, ein Schild als Joker, eine Burg als
Scatter, die Freispiele mit Multiplikatoren startet, ein Risikospiel mit
Karten und sechs Spielerplätze, die ihre Credits und ihre Statistik von Spiel
zu Spiel behalten. Gespielt wird mit der Maus und der Leertaste.

Nur eine Kopie des Spiels spielt zugleich aus einer Spielerdatei; eine zweite
holt beim Start das Fenster der ersten nach vorn.

</translation>
    </message>
    <message>
        <source>Options:
  -h, --help         print this help and exit
  --version          print the version and exit

Qt options:
  -platform NAME     the display back end: xcb, wayland or offscreen
  -display DISPLAY   the X display to open the window on
  -style NAME        the look of the standard controls
  -reverse           lay the windows out from right to left
Qt&apos;s other command-line options are passed on to it as well.

</source>
        <extracomment>Keep the options themselves (-h, --help, -platform NAME ...) as they are, and the lines within 79 columns.</extracomment>
        <translation>Optionen:
  -h, --help         diese Hilfe ausgeben und beenden
  --version          die Version ausgeben und beenden

Qt-Optionen:
  -platform NAME     die Anzeige-Schnittstelle: xcb, wayland oder offscreen
  -display DISPLAY   die X-Anzeige, auf der das Fenster erscheint
  -style NAME        das Aussehen der Standard-Bedienelemente
  -reverse           die Fenster von rechts nach links aufbauen
Die übrigen Befehlszeilenoptionen von Qt werden ebenfalls an Qt übergeben.

</translation>
    </message>
    <message>
        <source>Files:
  $XDG_CONFIG_HOME/sad.ini
                     the six player slots: credits, statistics and names
                     (XDG_CONFIG_HOME is ~/.config when unset)
  $XDG_CONFIG_HOME/zuruv-valdoran/settings.ini
                     the sound settings
  $XDG_DATA_HOME/zuruv-valdoran/history/
                     the last games of each slot (XDG_DATA_HOME is
                     ~/.local/share when unset)
</source>
        <extracomment>Keep the file names as they are.</extracomment>
        <translation>Dateien:
  $XDG_CONFIG_HOME/sad.ini
                     die sechs Spielerplätze: Credits, Statistik und Namen
                     (XDG_CONFIG_HOME ist ~/.config, wenn nicht gesetzt)
  $XDG_CONFIG_HOME/zuruv-valdoran/settings.ini
                     die Toneinstellungen
  $XDG_DATA_HOME/zuruv-valdoran/history/
                     die letzten Spiele jedes Platzes (XDG_DATA_HOME ist
                     ~/.local/share, wenn nicht gesetzt)
</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <extracomment>%1 is the option, quoted.</extracomment>
        <translation>Option %1 braucht einen Wert</translation>
    </message>
    <message>
        <source>the game takes no file or other argument after --</source>
        <translation>das Spiel nimmt nach -- keine Datei und kein anderes Argument an</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>this is a Wayland session, but Qt&apos;s Wayland support is not installed (on Debian: apt install qt6-wayland) and there is no X display (DISPLAY) to use instead.</source>
        <translation>dies ist eine Wayland-Sitzung, aber die Wayland-Unterstützung von Qt ist nicht installiert (unter Debian: apt install qt6-wayland), und es gibt keine X-Anzeige (DISPLAY), die stattdessen dienen könnte.</translation>
    </message>
    <message>
        <source>no display to open the game window on (DISPLAY and WAYLAND_DISPLAY are unset).</source>
        <translation>keine Anzeige, auf der sich das Spielfenster öffnen ließe (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt).</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <extracomment>The form of a game&apos;s date and time in full, as a Qt date pattern (yyyy year, MM month, dd day, HH hour, mm minutes, ss seconds).</extracomment>
        <translation>dd.MM.yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>dd MMM HH:mm:ss</source>
        <extracomment>The short form of a game&apos;s date and time in the list of games, as a Qt date pattern (MMM the month&apos;s short name).</extracomment>
        <translation>dd. MMM HH:mm:ss</translation>
    </message>
</context>
<context>
    <name>Gamble</name>
    <message>
        <source>At Risk  %1</source>
        <extracomment>Gamble panel, at its top: the amount a guess stakes, %1.</extracomment>
        <translation>Einsatz  %1</translation>
    </message>
    <message>
        <source>Black/Red Win = %1</source>
        <extracomment>Gamble panel: what a right colour pays; %1 is the amount.</extracomment>
        <translation>Rot/Schwarz = %1</translation>
    </message>
    <message>
        <source>Suit Win = %1</source>
        <extracomment>Gamble panel: what a right suit pays; %1 is the amount.</extracomment>
        <translation>Kartenfarbe = %1</translation>
    </message>
    <message>
        <source>No Win  </source>
        <extracomment>Gamble panel, at its top, once a guess has lost.</extracomment>
        <translation>Verloren  </translation>
    </message>
    <message>
        <source>past history</source>
        <extracomment>Gamble panel: under the cards drawn before.</extracomment>
        <translation>frühere Karten</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>%1  %2 x %3  win %4</source>
        <extracomment>A game in the list of the History window: %1 the date and time, %2 the lines played, %3 the bet per line, %4 the win.</extracomment>
        <translation>%1  %2 x %3  Gewinn %4</translation>
    </message>
    <message>
        <source>  free x%1</source>
        <extracomment>Added to a free spin&apos;s line in the list; %1 is its multiplier. Keep the two spaces in front.</extracomment>
        <translation>  Freispiel x%1</translation>
    </message>
    <message>
        <source>  free</source>
        <translation>  Freispiel</translation>
    </message>
    <message>
        <source>  gambled %1</source>
        <extracomment>Added to a game&apos;s line in the list when its win was gambled: %1 is what the last guess left. Keep the two spaces in front.</extracomment>
        <translation>  Risiko: %1</translation>
    </message>
    <message>
        <source>  gamble lost</source>
        <translation>  Risiko verloren</translation>
    </message>
    <message numerus="yes">
        <source>%Ln line(s)</source>
        <translation>
            <numerusform>%Ln Linie</numerusform>
            <numerusform>%Ln Linien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln credit(s)</source>
        <translation>
            <numerusform>%Ln Credit</numerusform>
            <numerusform>%Ln Credits</numerusform>
        </translation>
    </message>
    <message>
        <source>Paid spin, %1 at %2: stake %3</source>
        <extracomment>The first sentence of a game&apos;s account: %1 the lines (e.g. &quot;20 lines&quot;), %2 the bet per line (e.g. &quot;5 credits&quot;), %3 the stake.</extracomment>
        <translation>Bezahltes Spiel, %1 zu je %2: Einsatz %3</translation>
    </message>
    <message>
        <source>Free spin, %1 at %2</source>
        <translation>Freispiel, %1 zu je %2</translation>
    </message>
    <message>
        <source>, won %1.</source>
        <extracomment>Ends the first sentence of a game&apos;s account; %1 is the win.</extracomment>
        <translation>, Gewinn %1.</translation>
    </message>
    <message>
        <source>, no win.</source>
        <translation>, kein Gewinn.</translation>
    </message>
    <message>
        <source> Line %1: %2 %3 pay %4.</source>
        <extracomment>A paying line in a game&apos;s account: %1 the line, %2 how many symbols, %3 the symbol&apos;s name, %4 what it paid. Starts with a space: it follows the sentence before.</extracomment>
        <translation> Linie %1: %2 × %3 zahlt %4.</translation>
    </message>
    <message numerus="yes">
        <source> %n Castles pay %1.</source>
        <extracomment>The Castles of a game that paid (two or more): %n of them, %1 their pay. Starts with a space.</extracomment>
        <translation>
            <numerusform> %n Burg zahlt %1.</numerusform>
            <numerusform> %n Burgen zahlen %1.</numerusform>
        </translation>
    </message>
    <message>
        <source> 1 Castle.</source>
        <translation> 1 Burg.</translation>
    </message>
    <message>
        <source> Multiplier x%1.</source>
        <extracomment>The multiplier of a free spin&apos;s wins. Starts with a space.</extracomment>
        <translation> Multiplikator x%1.</translation>
    </message>
    <message>
        <source> Not redrawn.</source>
        <extracomment>Whether the payout level drew the spin again before it stood: never, or %n times. Starts with a space.</extracomment>
        <translation> Nicht neu gezogen.</translation>
    </message>
    <message numerus="yes">
        <source> Drawn again %Ln time(s) before.</source>
        <translation>
            <numerusform> Zuvor %Ln-mal neu gezogen.</numerusform>
            <numerusform> Zuvor %Ln-mal neu gezogen.</numerusform>
        </translation>
    </message>
    <message>
        <source> Gamble %1 on %2, card %3: won %4.</source>
        <extracomment>A guess of the gamble: %1 the amount at risk, %2 the guess (red, black or a suit), %3 the card drawn (its suit), %4 what it won. Starts with a space.</extracomment>
        <translation> Risiko %1 auf %2, Karte %3: %4 gewonnen.</translation>
    </message>
    <message>
        <source> Gamble %1 on %2, card %3: lost.</source>
        <translation> Risiko %1 auf %2, Karte %3: verloren.</translation>
    </message>
    <message>
        <source> TAKE WIN paid the run&apos;s %1.</source>
        <extracomment>The win collected: after a free-spin run with TAKE WIN, or after a gamble with its Take Win; %1 is the amount. Starts with a space.</extracomment>
        <translation> GEWINN NEHMEN zahlte die %1 der Freispiele aus.</translation>
    </message>
    <message>
        <source> Take Win paid %1.</source>
        <translation> Gewinn nehmen zahlte %1 aus.</translation>
    </message>
    <message>
        <source> Credits after: %1.</source>
        <extracomment>The last sentence of a game&apos;s account. Starts with a space.</extracomment>
        <translation> Credits danach: %1.</translation>
    </message>
    <message>
        <source>Games, newest first:</source>
        <translation>Spiele, die neuesten zuerst:</translation>
    </message>
    <message>
        <source>Games, newest first</source>
        <translation>Spiele, die neuesten zuerst</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>A screen reader&apos;s name of the account of the chosen game.</extracomment>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Balance chart</source>
        <translation>Verlauf der Credits</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Game History</source>
        <extracomment>The History window&apos;s title, with the player&apos;s name (%1) where there is one.</extracomment>
        <translation>Spielverlauf</translation>
    </message>
    <message>
        <source>Game History - %1</source>
        <translation>Spielverlauf - %1</translation>
    </message>
    <message>
        <source>No games in this player&apos;s history yet.</source>
        <extracomment>%1 names the file and says what went wrong.</extracomment>
        <translation>Noch keine Spiele im Verlauf dieses Spielers.</translation>
    </message>
    <message>
        <source>The history could not be read: %1</source>
        <translation>Der Verlauf konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Paid spin of %1</source>
        <extracomment>Over the reels of the chosen game; %1 is its date and time.</extracomment>
        <translation>Bezahltes Spiel vom %1</translation>
    </message>
    <message>
        <source>Free spin of %1</source>
        <translation>Freispiel vom %1</translation>
    </message>
    <message>
        <source>from %1 to %2 over %3; high %4, low %5</source>
        <extracomment>The balance chart&apos;s scale: the credits %1 after the first game and %2 after the last, %3 the games (e.g. &quot;25 games&quot;), %4 the highest and %5 the lowest credits.</extracomment>
        <translation>von %1 bis %2 in %3; höchstens %4, mindestens %5</translation>
    </message>
    <message numerus="yes">
        <source>%Ln game(s)</source>
        <translation>
            <numerusform>%Ln Spiel</numerusform>
            <numerusform>%Ln Spielen</numerusform>
        </translation>
    </message>
    <message>
        <source>Credits after each game, %1:</source>
        <extracomment>Over the balance chart; %1 is its scale.</extracomment>
        <translation>Credits nach jedem Spiel, %1:</translation>
    </message>
    <message>
        <source>credits %1; the chosen game left %2</source>
        <extracomment>What a screen reader says of the chart: %1 its scale, %2 the credits the chosen game left.</extracomment>
        <translation>Credits %1; das gewählte Spiel hinterließ %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No Win</source>
        <translation>Kein Gewinn</translation>
    </message>
    <message>
        <source>Good Luck</source>
        <extracomment>Shown where the win goes while the reels turn.</extracomment>
        <translation>Viel Glück</translation>
    </message>
    <message>
        <source>Not enough credit !</source>
        <extracomment>Shown across the reels when the stake is more than the credits.</extracomment>
        <translation>Nicht genug Credits !</translation>
    </message>
    <message numerus="yes">
        <source>     Freespins Remaining  %n</source>
        <extracomment>Under the reels during a free-spin run; %n is how many are left. The leading spaces centre it over the buttons.</extracomment>
        <translation>
            <numerusform>     Freispiele übrig  %n</numerusform>
            <numerusform>     Freispiele übrig  %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Freespins Completed          </source>
        <extracomment>Under the reels once the run&apos;s last free spin has turned.</extracomment>
        <translation>Freispiele beendet          </translation>
    </message>
    <message>
        <source>Current Player       %1</source>
        <extracomment>The main window&apos;s title; %1 is the player&apos;s name. The spaces stand between the two on the title bar.</extracomment>
        <translation>Spieler       %1</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;about</source>
        <extracomment>The commands of the menu bar; the letter after &amp; is the one that opens it with Alt. Choose letters so that no two commands of the bar share one (About, Paytable, Options, Exit, History, Sound).</extracomment>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Paytable</source>
        <translation>&amp;Gewinntabelle</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>&amp;Mute</source>
        <extracomment>Sound menu: no sound at all.</extracomment>
        <translation>&amp;Stumm</translation>
    </message>
    <message>
        <source>Volume %1 %</source>
        <extracomment>Sound menu: the loudness, %1 in percent.</extracomment>
        <translation>Lautstärke %1 %</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Sorry... You&apos;ve reached the limit, <byte value="xd"/>Please lose some more first<byte value="xd"/>(Shouldn&apos;t take long !!!)</source>
        <extracomment>Fast Money refused: the credits are near the most the game keeps. <byte value="xd"/> breaks the line; the tone is a joke.</extracomment>
        <translation>Tut mir leid... Sie haben das Limit erreicht, <byte value="xd"/>Bitte verlieren Sie erst etwas<byte value="xd"/>(Das dauert bestimmt nicht lange !!!)</translation>
    </message>
    <message>
        <source>A file of the game could not be kept.<byte value="xd"/>%1<byte value="xd"/>Your credits are not affected; the game goes on.</source>
        <extracomment>%1 names the file and says what went wrong; <byte value="xd"/> breaks the line.</extracomment>
        <translation>Eine Datei des Spiels konnte nicht gespeichert werden.<byte value="xd"/>%1<byte value="xd"/>Ihre Credits sind davon nicht betroffen; das Spiel geht weiter.</translation>
    </message>
    <message>
        <source>Your credits could not be saved.<byte value="xd"/>%1<byte value="xd"/>The game goes on and keeps trying to save them.</source>
        <extracomment>%1 names the file and says what went wrong; <byte value="xd"/> breaks the line.</extracomment>
        <translation>Ihre Credits konnten nicht gespeichert werden.<byte value="xd"/>%1<byte value="xd"/>Das Spiel geht weiter und versucht es immer wieder.</translation>
    </message>
    <message>
        <source>               LARGE FONTS BEING USED !!!</source>
        <extracomment>The title of the message shown when the screen is not at 96 pixels per inch; the spaces centre it.</extracomment>
        <translation>               GROSSE SCHRIFTARTEN AKTIV !!!</translation>
    </message>
    <message>
        <source>You are still using Large Fonts!!,This Game Will Not Run Correctly.<byte value="xd"/>There is no facility in this software to change them.<byte value="xd"/>To Change Manually :-<byte value="xd"/>Right Click On DeskTop<byte value="xd"/>Select Properties<byte value="xd"/>Select Settings<byte value="xd"/>Click Advanced Button<byte value="xd"/>Select SMALL Fonts (or 96 DPI)<byte value="xd"/>A Re-Boot Is Then Required<byte value="xd"/><byte value="xd"/>To Change Back After Do The Reverse :-<byte value="xd"/></source>
        <extracomment>The message shown when the screen is not at 96 pixels per inch, before the game ends. <byte value="xd"/> breaks the line.</extracomment>
        <translation>Sie verwenden noch große Schriftarten!! So läuft dieses Spiel nicht richtig.<byte value="xd"/>Diese Software kann sie nicht selbst umstellen.<byte value="xd"/>Von Hand umstellen :-<byte value="xd"/>Rechtsklick auf den Desktop<byte value="xd"/>Eigenschaften wählen<byte value="xd"/>Einstellungen wählen<byte value="xd"/>Schaltfläche Erweitert anklicken<byte value="xd"/>KLEINE Schriftarten (oder 96 DPI) wählen<byte value="xd"/>Danach ist ein Neustart nötig<byte value="xd"/><byte value="xd"/>Zum Zurückstellen alles umgekehrt :-<byte value="xd"/></translation>
    </message>
    <message>
        <source>Zuruv_Valdoran is already running, with the player records in<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Only one copy of the game can use them at a time, so this copy will close.</source>
        <extracomment>%1 is the file of the player records.</extracomment>
        <translation>Zuruv_Valdoran läuft bereits, mit den Spielerdaten in<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Nur eine Kopie des Spiels kann sie zugleich verwenden, deshalb wird diese Kopie beendet.</translation>
    </message>
    <message>
        <source>%1; a second copy of the game would not be noticed</source>
        <extracomment>%1 says why the lock of the player file could not be taken.</extracomment>
        <translation>%1; eine zweite Kopie des Spiels würde nicht bemerkt</translation>
    </message>
    <message>
        <source>a second copy cannot bring this one forward</source>
        <translation>eine zweite Kopie kann dieses Fenster nicht nach vorn holen</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Games Played            </source>
        <extracomment>The statistics of the Options window. Each comes three times, with different spaces after it: before its number, and alone after the window opens or a slot is chosen. The spaces line the numbers up; a translation may space them as its own words need, as long as the line fits its box.</extracomment>
        <translation>Gespielte Spiele         </translation>
    </message>
    <message>
        <source>Games Played      </source>
        <translation>Gespielte Spiele   </translation>
    </message>
    <message>
        <source>Games Played          </source>
        <translation>Gespielte Spiele       </translation>
    </message>
    <message>
        <source>Total Wagered           </source>
        <translation>Gesamteinsatz          </translation>
    </message>
    <message>
        <source>Total Wagered     </source>
        <translation>Gesamteinsatz       </translation>
    </message>
    <message>
        <source>Total Wagered         </source>
        <translation>Gesamteinsatz           </translation>
    </message>
    <message>
        <source>Total Won                   </source>
        <translation>Gesamtgewinn            </translation>
    </message>
    <message>
        <source>Total Won      </source>
        <translation>Gesamtgewinn      </translation>
    </message>
    <message>
        <source>Total Won          </source>
        <translation>Gesamtgewinn          </translation>
    </message>
    <message>
        <source>Winning/Losing           </source>
        <translation>Plus/Minus                </translation>
    </message>
    <message>
        <source>Winning/Losing     </source>
        <translation>Plus/Minus         </translation>
    </message>
    <message>
        <source>Winning/Losing      </source>
        <translation>Plus/Minus          </translation>
    </message>
    <message>
        <source>Returned To Player     % </source>
        <translation>Auszahlungsquote      % </translation>
    </message>
    <message>
        <source>Returned To Player     </source>
        <translation>Auszahlungsquote     </translation>
    </message>
    <message>
        <source>Returned To Player </source>
        <translation>Auszahlungsquote </translation>
    </message>
    <message>
        <source>Total Invested             </source>
        <translation>Eingezahlt                </translation>
    </message>
    <message>
        <source>Total Invested      </source>
        <translation>Eingezahlt          </translation>
    </message>
    <message>
        <source>Total Invested     </source>
        <translation>Eingezahlt         </translation>
    </message>
    <message>
        <source>Current Player    %1</source>
        <extracomment>The box of the chosen slot&apos;s player; %1 is the name in capitals. The three differ in the spaces after the words, which a translation may keep the same.</extracomment>
        <translation>Spieler    %1</translation>
    </message>
    <message>
        <source>Current Player   %1</source>
        <translation>Spieler   %1</translation>
    </message>
    <message>
        <source>Current Player  %1</source>
        <translation>Spieler  %1</translation>
    </message>
    <message>
        <source>Vacant</source>
        <extracomment>A player slot that no one has named yet.</extracomment>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Current Speed =   %1</source>
        <extracomment>Under the reel-speed options; %1 is the chosen speed, 1 to 5 (none before one is chosen).</extracomment>
        <translation>Aktuelles Tempo =   %1</translation>
    </message>
    <message>
        <source>Valdoran Options</source>
        <extracomment>The Options window&apos;s title, and the frame around all of it.</extracomment>
        <translation>Valdoran-Optionen</translation>
    </message>
    <message>
        <source>Input Player Name                                        Then Enter</source>
        <extracomment>One label around the name box: the words before the spaces stand left of the box, those after them right of it. Keep the two parts that far apart.</extracomment>
        <translation>Spielername                                                 dann Enter</translation>
    </message>
    <message>
        <source>O.K. Close and save changes</source>
        <translation>OK – Schließen und speichern</translation>
    </message>
    <message>
        <source>Win Counter</source>
        <extracomment>The frame of the two options that switch the counting up of wins on or off.</extracomment>
        <translation>Gewinnzähler</translation>
    </message>
    <message>
        <source>Screen Size</source>
        <translation>Bildschirmgröße</translation>
    </message>
    <message>
        <source>800 X 600 Small</source>
        <extracomment>The game drawn as on an 800 x 600 screen: small on the desktop.</extracomment>
        <translation>800 X 600 Klein</translation>
    </message>
    <message>
        <source>640 X 480  Large</source>
        <extracomment>The game drawn as on a 640 x 480 screen: large on the desktop.</extracomment>
        <translation>640 X 480  Groß</translation>
    </message>
    <message>
        <source>Note:- Some machines  may not support this function.</source>
        <translation>Hinweis: Manche Rechner unterstützen diese Funktion nicht.</translation>
    </message>
    <message>
        <source>Reel Speed</source>
        <translation>Walzentempo</translation>
    </message>
    <message>
        <source>&lt;&lt;&lt;Faster                              Slower&gt;&gt;&gt;</source>
        <extracomment>Under the five reel-speed options: the left end is the fastest, the right end the slowest. Keep the two words that far apart.</extracomment>
        <translation>&lt;&lt;&lt;Schneller                   Langsamer&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Payout %</source>
        <extracomment>The frame of the payout levels: how much of what is wagered the machine pays back.</extracomment>
        <translation>Auszahlung %</translation>
    </message>
    <message>
        <source>Tight</source>
        <comment>payout level</comment>
        <extracomment>The payout level that pays back least: large wins are often drawn again.</extracomment>
        <translation>Streng</translation>
    </message>
    <message>
        <source>Loose</source>
        <comment>payout level</comment>
        <extracomment>The payout level between Tight and Looser (a &quot;loose&quot; machine pays generously).</extracomment>
        <translation>Mild</translation>
    </message>
    <message>
        <source>Looser !!</source>
        <comment>payout level</comment>
        <extracomment>The payout level that pays back most.</extracomment>
        <translation>Milder !!</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Spielername</translation>
    </message>
    <message>
        <source>type a name of up to 12 characters, then press Enter</source>
        <translation>einen Namen mit bis zu 12 Zeichen eingeben, dann Enter drücken</translation>
    </message>
    <message>
        <source>Win counter on</source>
        <translation>Gewinnzähler an</translation>
    </message>
    <message>
        <source>Win counter off</source>
        <translation>Gewinnzähler aus</translation>
    </message>
    <message>
        <source>Reel speed %1</source>
        <extracomment>A screen reader&apos;s name of a reel-speed option; %1 is 1 (fastest) to 5.</extracomment>
        <translation>Walzentempo %1</translation>
    </message>
    <message>
        <source>fastest</source>
        <translation>am schnellsten</translation>
    </message>
    <message>
        <source>slowest</source>
        <translation>am langsamsten</translation>
    </message>
    <message>
        <source>Nothing Entered</source>
        <extracomment>The name box was empty, or held more than 12 characters, when Enter was pressed.</extracomment>
        <translation>Nichts eingegeben</translation>
    </message>
    <message>
        <source>Name Too Long</source>
        <translation>Name zu lang</translation>
    </message>
    <message>
        <source>Wincounter ON</source>
        <extracomment>The option that shows, of the two, says whether wins are counted up.</extracomment>
        <translation>Zähler AN</translation>
    </message>
    <message>
        <source>Wincounter OFF</source>
        <translation>Zähler AUS</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete Current Player&apos;s Details ?</source>
        <translation>Wollen Sie die Daten des aktuellen Spielers wirklich löschen ?</translation>
    </message>
    <message>
        <source>Delete Currentplayer  (%1) Details</source>
        <extracomment>The button that sets the chosen slot&apos;s credits and statistics back to nothing; %1 is the player&apos;s name as typed.</extracomment>
        <translation>Daten von Spieler  (%1) löschen</translation>
    </message>
</context>
<context>
    <name>Paytable</name>
    <message>
        <source>PAYTABLE</source>
        <translation>GEWINNTABELLE</translation>
    </message>
    <message>
        <source>Close Paytable</source>
        <translation>Tabelle schließen</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>BET %1</source>
        <extracomment>The names a screen reader reads of the main window&apos;s buttons; the buttons&apos; legends say the same. %1 is the bet per line.</extracomment>
        <translation>EINSATZ %1</translation>
    </message>
    <message numerus="yes">
        <source>spin at %n credit(s) per line</source>
        <translation>
            <numerusform>drehen mit %n Credit je Linie</numerusform>
            <numerusform>drehen mit %n Credits je Linie</numerusform>
        </translation>
    </message>
    <message>
        <source>PLAY %1</source>
        <comment>button: lines played</comment>
        <extracomment>The button that chooses how many lines are played; %1 is their number.</extracomment>
        <translation>LINIEN %1</translation>
    </message>
    <message numerus="yes">
        <source>play %n line(s)</source>
        <translation>
            <numerusform>%n Linie spielen</numerusform>
            <numerusform>%n Linien spielen</numerusform>
        </translation>
    </message>
    <message>
        <source>COINS</source>
        <translation>MÜNZEN</translation>
    </message>
    <message>
        <source>insert 15 credits</source>
        <translation>15 Credits einwerfen</translation>
    </message>
    <message>
        <source>Fast Money</source>
        <translation>Schnelles Geld</translation>
    </message>
    <message>
        <source>insert 5000 credits</source>
        <translation>5000 Credits einwerfen</translation>
    </message>
    <message>
        <source>DOUBLE UP</source>
        <translation>RISIKO</translation>
    </message>
    <message>
        <source>gamble the win on a card</source>
        <translation>den Gewinn auf eine Karte riskieren</translation>
    </message>
    <message>
        <source>TAKE WIN</source>
        <translation>GEWINN NEHMEN</translation>
    </message>
    <message>
        <source>collect the total of the free spins</source>
        <translation>die Summe der Freispiele kassieren</translation>
    </message>
    <message>
        <source>RED</source>
        <translation>ROT</translation>
    </message>
    <message>
        <source>bet on a red card: pays twice the amount at risk</source>
        <translation>auf eine rote Karte setzen: zahlt das Doppelte des Einsatzes</translation>
    </message>
    <message>
        <source>BLACK</source>
        <translation>SCHWARZ</translation>
    </message>
    <message>
        <source>bet on a black card: pays twice the amount at risk</source>
        <translation>auf eine schwarze Karte setzen: zahlt das Doppelte des Einsatzes</translation>
    </message>
    <message>
        <source>HEARTS</source>
        <translation>HERZ</translation>
    </message>
    <message>
        <source>CLUBS</source>
        <translation>KREUZ</translation>
    </message>
    <message>
        <source>DIAMONDS</source>
        <translation>KARO</translation>
    </message>
    <message>
        <source>SPADES</source>
        <translation>PIK</translation>
    </message>
    <message>
        <source>bet on %1: pays four times the amount at risk</source>
        <extracomment>%1 is the suit in small letters (hearts, clubs, diamonds, spades).</extracomment>
        <translation>auf %1 setzen: zahlt das Vierfache des Einsatzes</translation>
    </message>
    <message>
        <source>end the gamble and collect the amount at risk</source>
        <translation>das Risikospiel beenden und den Einsatz kassieren</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>Credits in dollars</source>
        <translation>Credits in Dollar</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <source>Win in dollars</source>
        <translation>Gewinn in Dollar</translation>
    </message>
    <message>
        <source>Total bet</source>
        <translation>Gesamteinsatz</translation>
    </message>
    <message>
        <source>Total bet in dollars</source>
        <translation>Gesamteinsatz in Dollar</translation>
    </message>
    <message>
        <source>Free spins</source>
        <translation>Freispiele</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Past card</source>
        <translation>Frühere Karte</translation>
    </message>
    <message>
        <source>Gamble result</source>
        <translation>Ergebnis des Risikospiels</translation>
    </message>
    <message>
        <source>Gamble</source>
        <translation>Risikospiel</translation>
    </message>
    <message>
        <source>guess the colour or the suit of the card</source>
        <translation>die Farbe oder das Zeichen der Karte raten</translation>
    </message>
    <message>
        <source>Line %1</source>
        <extracomment>The marker of a payline at the side of the reels; %1 is its number.</extracomment>
        <translation>Linie %1</translation>
    </message>
    <message>
        <source>Reel %1: %2</source>
        <extracomment>A reel as a screen reader reads it: %1 its number, %2 the symbols it shows, separated by commas.</extracomment>
        <translation>Walze %1: %2</translation>
    </message>
    <message>
        <source>top to bottom</source>
        <translation>von oben nach unten</translation>
    </message>
</context>
<context>
    <name>Symbols</name>
    <message>
        <source>Mace</source>
        <comment>reel symbol</comment>
        <extracomment>The symbols of the reels, as the pay table names them.</extracomment>
        <translation>Morgenstern</translation>
    </message>
    <message>
        <source>Tent</source>
        <comment>reel symbol</comment>
        <translation>Zelt</translation>
    </message>
    <message>
        <source>Banner</source>
        <comment>reel symbol</comment>
        <translation>Banner</translation>
    </message>
    <message>
        <source>Lion</source>
        <comment>reel symbol</comment>
        <translation>Löwe</translation>
    </message>
    <message>
        <source>Knight</source>
        <comment>reel symbol</comment>
        <translation>Ritter</translation>
    </message>
    <message>
        <source>Helmet</source>
        <comment>reel symbol</comment>
        <translation>Helm</translation>
    </message>
    <message>
        <source>King</source>
        <comment>reel symbol</comment>
        <translation>König</translation>
    </message>
    <message>
        <source>Queen</source>
        <comment>reel symbol</comment>
        <translation>Dame</translation>
    </message>
    <message>
        <source>Jack</source>
        <comment>reel symbol</comment>
        <translation>Bube</translation>
    </message>
    <message>
        <source>Nine</source>
        <comment>reel symbol</comment>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Castle</source>
        <comment>reel symbol</comment>
        <translation>Burg</translation>
    </message>
    <message>
        <source>Shield</source>
        <comment>reel symbol</comment>
        <translation>Schild</translation>
    </message>
</context>
</TS>
