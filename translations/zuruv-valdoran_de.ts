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
    <message>
        <source>ace of %1</source>
        <extracomment>What a screen reader says of the card drawn in the gamble; %1 is its suit in small letters.</extracomment>
        <translation>%1-Ass</translation>
    </message>
    <message>
        <source>face down</source>
        <extracomment>The card of the gamble before it is drawn.</extracomment>
        <translation>verdeckt</translation>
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
                     the sound settings, and whether the game fills the screen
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
                     die Toneinstellungen und ob das Spiel den Bildschirm füllt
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
    <message>
        <source>  $XDG_CACHE_HOME/zuruv-valdoran/
                     pictures drawn once and kept, always safe to delete
                     (XDG_CACHE_HOME is ~/.cache when unset)

Environment:
  XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME
                     where the files above are kept
  WAYLAND_DISPLAY    the Wayland desktop to open the window on, natively
  DISPLAY            the X display to open it on where there is no Wayland
                     desktop (or no Qt Wayland support)
  QT_QPA_PLATFORM    the display back end, chosen by hand (as -platform)
  SDL_AUDIODRIVER    the sound output (for instance pulseaudio, alsa, or
                     dummy for none)
</source>
        <extracomment>Keep the folder and the variables&apos; names as they are.</extracomment>
        <translation>  $XDG_CACHE_HOME/zuruv-valdoran/
                     einmal gezeichnete und aufbewahrte Bilder, jederzeit
                     löschbar (XDG_CACHE_HOME ist ~/.cache, wenn nicht gesetzt)

Umgebung:
  XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME
                     wo die obigen Dateien liegen
  WAYLAND_DISPLAY    der Wayland-Desktop, auf dem das Fenster nativ öffnet
  DISPLAY            das X-Display, auf dem es öffnet, wo es keinen
                     Wayland-Desktop (oder keine Wayland-Unterstützung von Qt) gibt
  QT_QPA_PLATFORM    das Anzeige-Backend, von Hand gewählt (wie -platform)
  SDL_AUDIODRIVER    die Tonausgabe (etwa pulseaudio, alsa oder dummy
                     für keine)
</translation>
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
    <message>
        <source>WIN</source>
        <comment>banner</comment>
        <extracomment>The banner that slides down the gamble panel after a guess.</extracomment>
        <translation>GEWONNEN</translation>
    </message>
    <message>
        <source>LOSE</source>
        <comment>banner</comment>
        <translation>VERLOREN</translation>
    </message>
</context>
<context>
    <name>Handbook</name>
    <message>
        <source>Mace</source>
        <translation>Morgenstern</translation>
    </message>
    <message>
        <source>Tent</source>
        <extracomment>A pavilion, the tent of a tournament.</extracomment>
        <translation>Zelt</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Banner</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>Löwe</translation>
    </message>
    <message>
        <source>Knight</source>
        <translation>Ritter</translation>
    </message>
    <message>
        <source>Helmet</source>
        <translation>Helm</translation>
    </message>
    <message>
        <source>King</source>
        <extracomment>The card symbols K, Q, J and 9 of the reels.</extracomment>
        <translation>König</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Burg</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>Schild</translation>
    </message>
    <message>
        <source>Tight</source>
        <translation>Streng</translation>
    </message>
    <message>
        <source>Loose</source>
        <translation>Mild</translation>
    </message>
    <message>
        <source>Looser</source>
        <translation>Milder</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>with a chance of %1/%2</source>
        <extracomment>A chance as a fraction: &quot;with a chance of 3/4&quot;.</extracomment>
        <translation>mit einer Chance von %1/%2</translation>
    </message>
    <message>
        <source>The machine</source>
        <translation>Der Automat</translation>
    </message>
    <message>
        <source>Zuruv Valdoran is a slot machine with five reels of three rows each and %1 paylines. It is played with credits you insert yourself: one credit is one cent of play money, and nothing here is ever real money.</source>
        <translation>Zuruv Valdoran ist ein Spielautomat mit fünf Walzen zu je drei Reihen und %1 Gewinnlinien. Gespielt wird mit Credits, die Sie selbst einwerfen: Ein Credit ist ein Cent Spielgeld, und nichts hier ist jemals echtes Geld.</translation>
    </message>
    <message>
        <source>Insert credits with &lt;b&gt;COINS&lt;/b&gt; (%1 credits a press) or &lt;b&gt;Fast Money&lt;/b&gt; (%2 credits, as long as the credits come to at most %3 with them).</source>
        <translation>Credits werfen Sie mit &lt;b&gt;MÜNZEN&lt;/b&gt; ein (%1 Credits je Druck) oder mit &lt;b&gt;Schnelles Geld&lt;/b&gt; (%2 Credits, solange die Credits damit höchstens %3 erreichen).</translation>
    </message>
    <message>
        <source>Lines and bets</source>
        <translation>Linien und Einsätze</translation>
    </message>
    <message>
        <source>The &lt;b&gt;PLAY&lt;/b&gt; buttons choose how many lines a spin plays: 1, 5, 10, 15 or 20. A &lt;b&gt;BET&lt;/b&gt; button sets the bet per line (1, 2, 3, 5, 10 or 20 credits) and spins. A spin costs the bet per line times the lines played; when that is more than your credits, the machine says &quot;Not enough credit !&quot; and does not spin. The space bar spins again at the last bet.</source>
        <translation>Die &lt;b&gt;LINIEN&lt;/b&gt;-Tasten wählen, wie viele Linien ein Dreh spielt: 1, 5, 10, 15 oder 20. Eine &lt;b&gt;EINSATZ&lt;/b&gt;-Taste setzt den Einsatz je Linie (1, 2, 3, 5, 10 oder 20 Credits) und dreht. Ein Dreh kostet den Einsatz je Linie mal die gespielten Linien; ist das mehr als Ihre Credits, sagt der Automat „Nicht genug Credits !“ und dreht nicht. Die Leertaste dreht noch einmal mit dem letzten Einsatz.</translation>
    </message>
    <message>
        <source>A played line pays when the same symbol stands on it on the first three reels from the left (three of a kind), on the fourth too (four of a kind) or on all five (five of a kind). Pays are in credits for each credit bet per line:</source>
        <translation>Eine gespielte Linie gewinnt, wenn auf ihr dasselbe Symbol auf den ersten drei Walzen von links steht (drei gleiche), auch auf der vierten (vier gleiche) oder auf allen fünf (fünf gleiche). Die Gewinne sind in Credits je Credit Einsatz pro Linie:</translation>
    </message>
    <message>
        <source>three %1, four %2, five %3</source>
        <extracomment>The pays of a symbol for three, four and five of a kind.</extracomment>
        <translation>drei %1, vier %2, fünf %3</translation>
    </message>
    <message>
        <source>The wild symbol: on every line through it, it stands in for whichever line symbol makes the line pay.</source>
        <translation>Das Wild-Symbol: Auf jeder Linie durch es steht es für das Liniensymbol, mit dem die Linie gewinnt.</translation>
    </message>
    <message>
        <source>%1 Castles: %2 x</source>
        <extracomment>What n Castles pay, in multiples of the stake: &quot;3 Castles: 5 x&quot;.</extracomment>
        <translation>%1 Burgen: %2 x</translation>
    </message>
    <message>
        <source>The scatter: Castles pay wherever they stand, on any line or none, in multiples of the whole stake (%1). Three or more start a free-spin run.</source>
        <translation>Der Scatter: Burgen zahlen, wo immer sie stehen, auf einer Linie oder keiner, in Vielfachen des ganzen Einsatzes (%1). Drei oder mehr starten eine Freispielserie.</translation>
    </message>
    <message>
        <source>The Shield and the Castle</source>
        <translation>Der Schild und die Burg</translation>
    </message>
    <message>
        <source>Free-spin runs and their multipliers</source>
        <translation>Freispielserien und ihre Multiplikatoren</translation>
    </message>
    <message>
        <source>Three or more Castles start a run of %1 free spins, the spin that started it counted among them; three or more Castles during a run add %1 more. The run plays itself at the same bet and lines, a spin every four seconds, and only the spin that started it is paid for. Its wins are added up in the run&apos;s total instead of your credits.</source>
        <translation>Drei oder mehr Burgen starten eine Serie von %1 Freispielen, der auslösende Dreh mitgezählt; drei oder mehr Burgen während einer Serie bringen %1 weitere. Die Serie spielt sich selbst mit demselben Einsatz und denselben Linien, alle vier Sekunden ein Dreh, und nur der auslösende Dreh wird bezahlt. Ihre Gewinne werden in der Summe der Serie gesammelt statt in Ihren Credits.</translation>
    </message>
    <message>
        <source>Each later spin of a run draws a multiplier, shown as a badge on every Shield: x10 with a chance of %1/%6, x5 %2/%6, x3 %3/%6 and x2 %4/%6; otherwise (%5/%6) the multiplier stays as it was. A win in which a Shield takes part is multiplied by it.</source>
        <translation>Jeder spätere Dreh einer Serie zieht einen Multiplikator, als Abzeichen auf jedem Schild gezeigt: x10 mit einer Chance von %1/%6, x5 %2/%6, x3 %3/%6 und x2 %4/%6; sonst (%5/%6) bleibt der Multiplikator, wie er war. Ein Gewinn, an dem ein Schild beteiligt ist, wird mit ihm vervielfacht.</translation>
    </message>
    <message>
        <source>When the run is over, &lt;b&gt;TAKE WIN&lt;/b&gt; pays its total into your credits. While a run plays, the options and the History cannot be opened, and once it has played two spins neither can the pay table nor the About window; exit always works.</source>
        <translation>Ist die Serie vorbei, zahlt &lt;b&gt;GEWINN NEHMEN&lt;/b&gt; ihre Summe in Ihre Credits. Während eine Serie läuft, lassen sich die Optionen und der Verlauf nicht öffnen, und sobald sie zwei Drehs gespielt hat, auch die Gewinntabelle und das Info-Fenster nicht; Beenden geht immer.</translation>
    </message>
    <message>
        <source>Double up</source>
        <translation>Risiko</translation>
    </message>
    <message>
        <source>After a winning spin (and after &lt;b&gt;TAKE WIN&lt;/b&gt; of a run), &lt;b&gt;DOUBLE UP&lt;/b&gt; lets you gamble the win on a card that is about to be drawn. Guess its colour with &lt;b&gt;Red&lt;/b&gt; or &lt;b&gt;Black&lt;/b&gt; to double the amount at risk, or its suit to quadruple it; a wrong guess loses it. Guess again as long as you are right, and take the amount into your credits with &lt;b&gt;Take Win&lt;/b&gt; whenever you like.</source>
        <translation>Nach einem Gewinn (und nach &lt;b&gt;GEWINN NEHMEN&lt;/b&gt; einer Serie) lässt &lt;b&gt;RISIKO&lt;/b&gt; Sie den Gewinn auf eine Karte setzen, die gleich gezogen wird. Raten Sie ihre Farbe mit &lt;b&gt;ROT&lt;/b&gt; oder &lt;b&gt;SCHWARZ&lt;/b&gt;, um den Betrag im Risiko zu verdoppeln, oder ihre Spielfarbe, um ihn zu vervierfachen; falsch geraten ist er verloren. Raten Sie weiter, solange Sie richtig liegen, und nehmen Sie den Betrag mit &lt;b&gt;NEHMEN&lt;/b&gt; in Ihre Credits, wann immer Sie wollen.</translation>
    </message>
    <message>
        <source>a large win is drawn again %1; returns %2</source>
        <extracomment>A payout level: how often a large win is drawn again, and the machine&apos;s return to player at twenty lines.</extracomment>
        <translation>ein großer Gewinn wird %1 neu gezogen; Auszahlung %2</translation>
    </message>
    <message>
        <source>Payout levels</source>
        <translation>Auszahlungsstufen</translation>
    </message>
    <message>
        <source>The payout level is yours to choose in the options. The tighter it is, the more often a spin that would win more than 1.9 times its stake is thrown away and drawn again. Over many spins at twenty lines the machine returns, of every credit staked, exactly:</source>
        <translation>Die Auszahlungsstufe wählen Sie in den Optionen. Je strenger sie ist, desto öfter wird ein Dreh, der mehr als das 1,9-Fache seines Einsatzes gewönne, verworfen und neu gezogen. Über viele Drehs mit zwanzig Linien zahlt der Automat von jedem eingesetzten Credit genau zurück:</translation>
    </message>
    <message>
        <source>At Looser it returns more than it takes, on average; any single evening may go either way.</source>
        <translation>Bei Milder zahlt er im Mittel mehr aus, als er einnimmt; ein einzelner Abend kann so oder so ausgehen.</translation>
    </message>
    <message>
        <source>Six player slots and their statistics</source>
        <translation>Sechs Spielerplätze und ihre Statistik</translation>
    </message>
    <message>
        <source>The machine keeps six player slots. Each keeps a name, its payout level, reel speed and win counter, and its running totals. The game starts with slot 1; choose another in the options (&lt;b&gt;Options&lt;/b&gt; in the menu bar), where you also name the slot and set its payout level, reel speed and win counter, and where &quot;640 X 480 Large&quot; draws the game larger.</source>
        <translation>Der Automat hat sechs Spielerplätze. Jeder hat einen Namen, seine Auszahlungsstufe, sein Walzentempo und seinen Gewinnzähler sowie seine laufenden Summen. Das Spiel beginnt mit Platz 1; einen anderen wählen Sie in den Optionen (&lt;b&gt;Optionen&lt;/b&gt; in der Menüleiste), wo Sie den Platz auch benennen und Auszahlungsstufe, Walzentempo und Gewinnzähler einstellen und wo „640 X 480 Groß“ das Spiel größer zeichnet.</translation>
    </message>
    <message>
        <source>The options show the slot&apos;s statistics: games played, total wagered, total won, winning or losing so far, the share returned to the player and the total invested (credits inserted). Resetting a slot asks first, then clears its credits and totals and its history.</source>
        <translation>Die Optionen zeigen die Statistik des Platzes: gespielte Spiele, gesamter Einsatz, gesamter Gewinn, bisher gewonnen oder verloren, der an den Spieler zurückgezahlte Anteil und die gesamte Einlage (eingeworfene Credits). Das Zurücksetzen eines Platzes fragt erst nach und löscht dann seine Credits, Summen und seinen Verlauf.</translation>
    </message>
    <message>
        <source>&lt;b&gt;History&lt;/b&gt; shows the slot&apos;s last games: the reels as they stopped, the lines that paid, the gambles that followed and the credits after each game. &lt;b&gt;Sound&lt;/b&gt; mutes the game or sets its loudness; &lt;b&gt;View&lt;/b&gt; puts it in full screen.</source>
        <translation>&lt;b&gt;Verlauf&lt;/b&gt; zeigt die letzten Spiele des Platzes: die Walzen, wie sie hielten, die Linien, die gewannen, die folgenden Risikospiele und die Credits nach jedem Spiel. &lt;b&gt;Ton&lt;/b&gt; schaltet das Spiel stumm oder stellt seine Lautstärke ein; &lt;b&gt;Ansicht&lt;/b&gt; bringt es in den Vollbildmodus.</translation>
    </message>
    <message>
        <source>Where your records live</source>
        <translation>Wo Ihre Daten liegen</translation>
    </message>
    <message>
        <source>The game saves the live slot every time it comes to rest, so closing it at any moment costs nothing: a spin or a card in progress finishes first, and a free-spin run plays out and is paid.</source>
        <translation>Das Spiel speichert den aktuellen Platz jedes Mal, wenn es zur Ruhe kommt; es jederzeit zu schließen kostet also nichts: Ein laufender Dreh oder eine Karte wird erst zu Ende gespielt, und eine Freispielserie läuft aus und wird bezahlt.</translation>
    </message>
    <message>
        <source>the six player slots (in ~/.config when XDG_CONFIG_HOME is not set)</source>
        <translation>die sechs Spielerplätze (in ~/.config, wenn XDG_CONFIG_HOME nicht gesetzt ist)</translation>
    </message>
    <message>
        <source>the sound and whether the game fills the screen</source>
        <translation>der Ton und ob das Spiel den Bildschirm füllt</translation>
    </message>
    <message>
        <source>the last games of each slot (in ~/.local/share when XDG_DATA_HOME is not set)</source>
        <translation>die letzten Spiele jedes Platzes (in ~/.local/share, wenn XDG_DATA_HOME nicht gesetzt ist)</translation>
    </message>
    <message>
        <source>pictures drawn once and kept, always safe to delete (in ~/.cache)</source>
        <translation>einmal gezeichnete und aufbewahrte Bilder, jederzeit löschbar (in ~/.cache)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>spins again at the last bet</source>
        <translation>dreht noch einmal mit dem letzten Einsatz</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Umschalt+Tab</translation>
    </message>
    <message>
        <source>go from button to button among those you can press now</source>
        <translation>gehen von Taste zu Taste unter denen, die sich gerade drücken lassen</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>presses the button with the focus (the black and white ring)</source>
        <translation>drückt die Taste mit dem Fokus (dem schwarzweißen Ring)</translation>
    </message>
    <message>
        <source>Alt+underlined letter</source>
        <translation>Alt+unterstrichener Buchstabe</translation>
    </message>
    <message>
        <source>opens that menu or runs that command: Alt+A About, Alt+P the pay table, Alt+E exit, Alt+H History, Alt+S Sound, Alt+V View, Alt+L Help</source>
        <translation>öffnet dieses Menü oder führt diesen Befehl aus: Alt+I Info, Alt+G die Gewinntabelle, Alt+O Optionen, Alt+B Beenden, Alt+V Verlauf, Alt+T Ton, Alt+A Ansicht, Alt+H Hilfe</translation>
    </message>
    <message>
        <source>F10, or Alt alone</source>
        <translation>F10 oder Alt allein</translation>
    </message>
    <message>
        <source>goes to the menu bar: the arrow keys go from command to command, Enter runs one, Escape goes back to the game</source>
        <translation>geht zur Menüleiste: Die Pfeiltasten gehen von Befehl zu Befehl, Eingabe führt einen aus, Escape geht zurück zum Spiel</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>opens this handbook</source>
        <translation>öffnet diese Anleitung</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>full screen, or back to a window</source>
        <translation>Vollbild, oder zurück zum Fenster</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>leaves full screen; closes the pay table and this handbook</source>
        <translation>verlässt das Vollbild; schließt die Gewinntabelle und diese Anleitung</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Strg+Q</translation>
    </message>
    <message>
        <source>ends the game as exit does, at any moment: what is in play is settled and saved first</source>
        <translation>beendet das Spiel wie Beenden, in jedem Moment: Was im Spiel ist, wird erst abgerechnet und gespeichert</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Menus and windows</source>
        <translation>Menüs und Fenster</translation>
    </message>
    <message>
        <source>Zuruv Valdoran Help</source>
        <translation>Zuruv Valdoran – Hilfe</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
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
        <extracomment>The commands of the menu bar; the letter after &amp; is the one that opens it with Alt. Choose letters so that no two commands of the bar share one (About, Paytable, Options, Exit, History, Sound, View, Help).</extracomment>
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
    <message>
        <source>&amp;View</source>
        <extracomment>The View and Help menus of the menu bar; their letters must differ from the other commands&apos; of the bar too.</extracomment>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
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
        <source>a second copy cannot bring this one forward</source>
        <translation>eine zweite Kopie kann dieses Fenster nicht nach vorn holen</translation>
    </message>
    <message>
        <source>the last games could not be kept in the history: %1</source>
        <extracomment>%1 names the file and says what went wrong.</extracomment>
        <translation>die letzten Spiele konnten nicht im Verlauf gespeichert werden: %1</translation>
    </message>
    <message>
        <source>These values in %1 are not numbers and could not be read:<byte value="xd"/>%2<byte value="xd"/>The game goes on without them, and its next save writes its own values in their place.</source>
        <extracomment>%1 is the player file; %2 its keys that hold no number, one a line, as &quot;[player1] bank&quot;.</extracomment>
        <translation>Diese Werte in %1 sind keine Zahlen und konnten nicht gelesen werden:<byte value="xd"/>%2<byte value="xd"/>Das Spiel geht ohne sie weiter, und sein nächstes Speichern schreibt seine eigenen Werte an ihre Stelle.</translation>
    </message>
    <message>
        <source>Zuruv_Valdoran cannot start: there is no home folder to keep the player records in. HOME is not set to a folder, the account has none in the password database, and XDG_CONFIG_HOME and XDG_DATA_HOME are not both set.</source>
        <translation>Zuruv_Valdoran kann nicht starten: Es gibt keinen Home-Ordner für die Spielerdaten. HOME ist nicht auf einen Ordner gesetzt, das Konto hat keinen in der Passwortdatenbank, und XDG_CONFIG_HOME und XDG_DATA_HOME sind nicht beide gesetzt.</translation>
    </message>
    <message>
        <source>Zuruv_Valdoran cannot make sure that no other copy of the game uses the player records in<byte value="xd"/>
%1<byte value="xd"/>
(%2), so it will not start.</source>
        <extracomment>%1 is the file of the player records, %2 why no lock could be had on it.</extracomment>
        <translation>Zuruv_Valdoran kann nicht sicherstellen, dass keine andere Kopie des Spiels die Spielerdaten in<byte value="xd"/>
%1<byte value="xd"/>
(%2) verwendet, und startet deshalb nicht.</translation>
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
    <message>
        <source>played</source>
        <extracomment>A payline&apos;s marker at the side of the reels: the line is played or not.</extracomment>
        <translation>gespielt</translation>
    </message>
    <message>
        <source>not played</source>
        <translation>nicht gespielt</translation>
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
