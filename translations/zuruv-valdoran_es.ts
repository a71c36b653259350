<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>About</name>
    <message>
        <source>%1
Version %2
by the Zuruv Valdoran developers
Free software: GNU GPL 3 or later</source>
        <extracomment>About window: %1 is the game&apos;s name, %2 its version.</extracomment>
        <translation>%1
Versión %2
por el equipo de Zuruv Valdoran
Software libre: GNU GPL 3 o posterior</translation>
    </message>
    <message>
        <source>error Opening Link to %1<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <extracomment>The web page of the About window could not be opened: %1 is its address, %2 the system&apos;s error number and words.</extracomment>
        <translation>Error al abrir el enlace %1<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>See More Zizav At :-</source>
        <extracomment>Before the button that opens the game&apos;s web page.</extracomment>
        <translation>Más de Zizav en:</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About window&apos;s title; %1 is the game&apos;s name.</extracomment>
        <translation>Acerca de %1</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>hearts</source>
        <comment>card suit</comment>
        <extracomment>What a gamble was played on and the card it drew, in a sentence of the history (&quot;Gamble 40 on red, card spades: won 80.&quot;).</extracomment>
        <translation>corazones</translation>
    </message>
    <message>
        <source>clubs</source>
        <comment>card suit</comment>
        <translation>tréboles</translation>
    </message>
    <message>
        <source>diamonds</source>
        <comment>card suit</comment>
        <translation>diamantes</translation>
    </message>
    <message>
        <source>spades</source>
        <comment>card suit</comment>
        <translation>picas</translation>
    </message>
    <message>
        <source>red</source>
        <comment>card colour</comment>
        <translation>rojo</translation>
    </message>
    <message>
        <source>black</source>
        <comment>card colour</comment>
        <translation>negro</translation>
    </message>
    <message>
        <source>ace of %1</source>
        <extracomment>What a screen reader says of the card drawn in the gamble; %1 is its suit in small letters.</extracomment>
        <translation>as de %1</translation>
    </message>
    <message>
        <source>face down</source>
        <extracomment>The card of the gamble before it is drawn.</extracomment>
        <translation>boca abajo</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: %2 (try &apos;%1 --help&apos;)</source>
        <extracomment>A refusal of the command line: %1 the program, %2 why it is refused.</extracomment>
        <translation>%1: %2 (pruebe «%1 --help»)</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...
</source>
        <extracomment>The first line of --help; %1 is the program&apos;s name.</extracomment>
        <translation>Uso: %1 [OPCIÓN]...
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
        <translation>Una tragaperras medieval de cinco rodillos que se juega con créditos, nunca
con dinero real.

Cinco rodillos y veinte líneas de pago, un Escudo comodín, un Castillo scatter
que inicia tiradas gratis automáticas con multiplicadores, un doble o nada
con cartas y seis puestos de jugador que guardan sus créditos y estadísticas
de una partida a otra. Se juega con el ratón y la barra espaciadora.

Solo una copia del juego juega a la vez desde un archivo de jugadores; abrir
una segunda trae al frente la ventana de la primera.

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
        <translation>Opciones:
  -h, --help         muestra esta ayuda y termina
  --version          muestra la versión y termina

Opciones de Qt:
  -platform NAME     el sistema de pantalla: xcb, wayland u offscreen
  -display DISPLAY   la pantalla X en la que abrir la ventana
  -style NAME        el aspecto de los controles estándar
  -reverse           dispone las ventanas de derecha a izquierda
Las demás opciones de línea de órdenes de Qt también se le pasan.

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
        <translation>Archivos:
  $XDG_CONFIG_HOME/sad.ini
                     los seis puestos de jugador: créditos, estadísticas y
                     nombres (XDG_CONFIG_HOME es ~/.config si no está definida)
  $XDG_CONFIG_HOME/zuruv-valdoran/settings.ini
                     los ajustes de sonido, y si el juego llena la pantalla
  $XDG_DATA_HOME/zuruv-valdoran/history/
                     las últimas partidas de cada puesto (XDG_DATA_HOME es
                     ~/.local/share si no está definida)
</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <extracomment>%1 is the option, quoted.</extracomment>
        <translation>la opción %1 necesita un valor</translation>
    </message>
    <message>
        <source>the game takes no file or other argument after --</source>
        <translation>el juego no admite ningún archivo ni otro argumento después de --</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argumento inesperado %1</translation>
    </message>
    <message>
        <source>this is a Wayland session, but Qt&apos;s Wayland support is not installed (on Debian: apt install qt6-wayland) and there is no X display (DISPLAY) to use instead.</source>
        <translation>esta es una sesión Wayland, pero el soporte de Wayland de Qt no está instalado (en Debian: apt install qt6-wayland) y no hay ninguna pantalla X (DISPLAY) que usar en su lugar.</translation>
    </message>
    <message>
        <source>no display to open the game window on (DISPLAY and WAYLAND_DISPLAY are unset).</source>
        <translation>no hay ninguna pantalla en la que abrir la ventana del juego (DISPLAY y WAYLAND_DISPLAY no están definidas).</translation>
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
                     imágenes dibujadas una vez y guardadas, siempre se pueden
                     borrar (XDG_CACHE_HOME es ~/.cache si no está definida)

Entorno:
  XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME
                     dónde se guardan los archivos de arriba
  WAYLAND_DISPLAY    el escritorio Wayland donde abrir la ventana, de forma nativa
  DISPLAY            la pantalla X donde abrirla si no hay escritorio Wayland
                     (o Qt no admite Wayland)
  QT_QPA_PLATFORM    la salida de pantalla, elegida a mano (como -platform)
  SDL_AUDIODRIVER    la salida de sonido (por ejemplo pulseaudio, alsa, o
                     dummy para ninguna)
</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <extracomment>The form of a game&apos;s date and time in full, as a Qt date pattern (yyyy year, MM month, dd day, HH hour, mm minutes, ss seconds).</extracomment>
        <translation>dd/MM/yyyy H:mm:ss</translation>
    </message>
    <message>
        <source>dd MMM HH:mm:ss</source>
        <extracomment>The short form of a game&apos;s date and time in the list of games, as a Qt date pattern (MMM the month&apos;s short name).</extracomment>
        <translation>dd MMM H:mm:ss</translation>
    </message>
</context>
<context>
    <name>Gamble</name>
    <message>
        <source>At Risk  %1</source>
        <extracomment>Gamble panel, at its top: the amount a guess stakes, %1.</extracomment>
        <translation>En juego  %1</translation>
    </message>
    <message>
        <source>Black/Red Win = %1</source>
        <extracomment>Gamble panel: what a right colour pays; %1 is the amount.</extracomment>
        <translation>Rojo/Negro = %1</translation>
    </message>
    <message>
        <source>Suit Win = %1</source>
        <extracomment>Gamble panel: what a right suit pays; %1 is the amount.</extracomment>
        <translation>Palo = %1</translation>
    </message>
    <message>
        <source>No Win  </source>
        <extracomment>Gamble panel, at its top, once a guess has lost.</extracomment>
        <translation>Perdido  </translation>
    </message>
    <message>
        <source>past history</source>
        <extracomment>Gamble panel: under the cards drawn before.</extracomment>
        <translation>cartas anteriores</translation>
    </message>
    <message>
        <source>WIN</source>
        <comment>banner</comment>
        <extracomment>The banner that slides down the gamble panel after a guess.</extracomment>
        <translation>GANADO</translation>
    </message>
    <message>
        <source>LOSE</source>
        <comment>banner</comment>
        <translation>PERDIDO</translation>
    </message>
</context>
<context>
    <name>Handbook</name>
    <message>
        <source>Mace</source>
        <translation>Maza</translation>
    </message>
    <message>
        <source>Tent</source>
        <extracomment>A pavilion, the tent of a tournament.</extracomment>
        <translation>Tienda</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Estandarte</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>León</translation>
    </message>
    <message>
        <source>Knight</source>
        <translation>Caballero</translation>
    </message>
    <message>
        <source>Helmet</source>
        <translation>Yelmo</translation>
    </message>
    <message>
        <source>King</source>
        <extracomment>The card symbols K, Q, J and 9 of the reels.</extracomment>
        <translation>Rey</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Reina</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Jota</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nueve</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Castillo</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>Escudo</translation>
    </message>
    <message>
        <source>Tight</source>
        <translation>Tacaño</translation>
    </message>
    <message>
        <source>Loose</source>
        <translation>Suelto</translation>
    </message>
    <message>
        <source>Looser</source>
        <translation>Más suelto</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>with a chance of %1/%2</source>
        <extracomment>A chance as a fraction: &quot;with a chance of 3/4&quot;.</extracomment>
        <translation>con una probabilidad de %1/%2</translation>
    </message>
    <message>
        <source>The machine</source>
        <translation>La máquina</translation>
    </message>
    <message>
        <source>Zuruv Valdoran is a slot machine with five reels of three rows each and %1 paylines. It is played with credits you insert yourself: one credit is one cent of play money, and nothing here is ever real money.</source>
        <translation>Zuruv Valdoran es una máquina tragaperras de cinco rodillos de tres filas cada uno y %1 líneas de premio. Se juega con créditos que usted mismo introduce: un crédito es un céntimo de dinero de juego, y nada aquí es nunca dinero real.</translation>
    </message>
    <message>
        <source>Insert credits with &lt;b&gt;COINS&lt;/b&gt; (%1 credits a press) or &lt;b&gt;Fast Money&lt;/b&gt; (%2 credits, as long as the credits come to at most %3 with them).</source>
        <translation>Introduzca créditos con &lt;b&gt;MONEDAS&lt;/b&gt; (%1 créditos por pulsación) o &lt;b&gt;Dinero rápido&lt;/b&gt; (%2 créditos, mientras los créditos no pasen de %3 con ellos).</translation>
    </message>
    <message>
        <source>Lines and bets</source>
        <translation>Líneas y apuestas</translation>
    </message>
    <message>
        <source>The &lt;b&gt;PLAY&lt;/b&gt; buttons choose how many lines a spin plays: 1, 5, 10, 15 or 20. A &lt;b&gt;BET&lt;/b&gt; button sets the bet per line (1, 2, 3, 5, 10 or 20 credits) and spins. A spin costs the bet per line times the lines played; when that is more than your credits, the machine says &quot;Not enough credit !&quot; and does not spin. The space bar spins again at the last bet.</source>
        <translation>Los botones &lt;b&gt;LÍNEAS&lt;/b&gt; eligen cuántas líneas juega una tirada: 1, 5, 10, 15 o 20. Un botón &lt;b&gt;APUESTA&lt;/b&gt; fija la apuesta por línea (1, 2, 3, 5, 10 o 20 créditos) y gira. Una tirada cuesta la apuesta por línea por las líneas jugadas; si eso es más que sus créditos, la máquina dice «¡Crédito insuficiente!» y no gira. La barra espaciadora vuelve a girar con la última apuesta.</translation>
    </message>
    <message>
        <source>A played line pays when the same symbol stands on it on the first three reels from the left (three of a kind), on the fourth too (four of a kind) or on all five (five of a kind). Pays are in credits for each credit bet per line:</source>
        <translation>Una línea jugada paga cuando el mismo símbolo está en ella en los tres primeros rodillos desde la izquierda (tres iguales), también en el cuarto (cuatro iguales) o en los cinco (cinco iguales). Los premios son en créditos por cada crédito apostado por línea:</translation>
    </message>
    <message>
        <source>three %1, four %2, five %3</source>
        <extracomment>The pays of a symbol for three, four and five of a kind.</extracomment>
        <translation>tres %1, cuatro %2, cinco %3</translation>
    </message>
    <message>
        <source>The wild symbol: on every line through it, it stands in for whichever line symbol makes the line pay.</source>
        <translation>El comodín: en cada línea que pasa por él, sustituye al símbolo de línea que hace pagar la línea.</translation>
    </message>
    <message>
        <source>%1 Castles: %2 x</source>
        <extracomment>What n Castles pay, in multiples of the stake: &quot;3 Castles: 5 x&quot;.</extracomment>
        <translation>%1 castillos: %2 x</translation>
    </message>
    <message>
        <source>The scatter: Castles pay wherever they stand, on any line or none, in multiples of the whole stake (%1). Three or more start a free-spin run.</source>
        <translation>El scatter: los castillos pagan estén donde estén, en una línea o en ninguna, en múltiplos de la apuesta entera (%1). Tres o más inician una serie de tiradas gratis.</translation>
    </message>
    <message>
        <source>The Shield and the Castle</source>
        <translation>El escudo y el castillo</translation>
    </message>
    <message>
        <source>Free-spin runs and their multipliers</source>
        <translation>Las series de tiradas gratis y sus multiplicadores</translation>
    </message>
    <message>
        <source>Three or more Castles start a run of %1 free spins, the spin that started it counted among them; three or more Castles during a run add %1 more. The run plays itself at the same bet and lines, a spin every four seconds, and only the spin that started it is paid for. Its wins are added up in the run&apos;s total instead of your credits.</source>
        <translation>Tres o más castillos inician una serie de %1 tiradas gratis, contada entre ellas la tirada que la inició; tres o más castillos durante una serie añaden %1 más. La serie se juega sola con la misma apuesta y las mismas líneas, una tirada cada cuatro segundos, y solo se paga la tirada que la inició. Sus premios se suman en el total de la serie en lugar de en sus créditos.</translation>
    </message>
    <message>
        <source>Each later spin of a run draws a multiplier, shown as a badge on every Shield: x10 with a chance of %1/%6, x5 %2/%6, x3 %3/%6 and x2 %4/%6; otherwise (%5/%6) the multiplier stays as it was. A win in which a Shield takes part is multiplied by it.</source>
        <translation>Cada tirada posterior de una serie sortea un multiplicador, mostrado como insignia en cada escudo: x10 con una probabilidad de %1/%6, x5 %2/%6, x3 %3/%6 y x2 %4/%6; si no (%5/%6), el multiplicador sigue como estaba. Un premio en el que participa un escudo se multiplica por él.</translation>
    </message>
    <message>
        <source>When the run is over, &lt;b&gt;TAKE WIN&lt;/b&gt; pays its total into your credits. While a run plays, the options and the History cannot be opened, and once it has played two spins neither can the pay table nor the About window; exit always works.</source>
        <translation>Cuando la serie termina, &lt;b&gt;COBRAR&lt;/b&gt; paga su total a sus créditos. Mientras se juega una serie no se pueden abrir las opciones ni el historial, y en cuanto ha jugado dos tiradas, tampoco la tabla de premios ni la ventana Acerca de; Salir funciona siempre.</translation>
    </message>
    <message>
        <source>Double up</source>
        <translation>Doble o nada</translation>
    </message>
    <message>
        <source>After a winning spin (and after &lt;b&gt;TAKE WIN&lt;/b&gt; of a run), &lt;b&gt;DOUBLE UP&lt;/b&gt; lets you gamble the win on a card that is about to be drawn. Guess its colour with &lt;b&gt;Red&lt;/b&gt; or &lt;b&gt;Black&lt;/b&gt; to double the amount at risk, or its suit to quadruple it; a wrong guess loses it. Guess again as long as you are right, and take the amount into your credits with &lt;b&gt;Take Win&lt;/b&gt; whenever you like.</source>
        <translation>Tras una tirada ganadora (y tras &lt;b&gt;COBRAR&lt;/b&gt; de una serie), &lt;b&gt;DOBLE O NADA&lt;/b&gt; le deja apostar el premio a una carta que está a punto de salir. Adivine su color con &lt;b&gt;ROJO&lt;/b&gt; o &lt;b&gt;NEGRO&lt;/b&gt; para doblar la cantidad en juego, o su palo para cuadruplicarla; un error la pierde. Siga adivinando mientras acierte, y pase la cantidad a sus créditos con &lt;b&gt;COBRAR&lt;/b&gt; cuando quiera.</translation>
    </message>
    <message>
        <source>a large win is drawn again %1; returns %2</source>
        <extracomment>A payout level: how often a large win is drawn again, and the machine&apos;s return to player at twenty lines.</extracomment>
        <translation>un premio grande se vuelve a sortear %1; devuelve %2</translation>
    </message>
    <message>
        <source>Payout levels</source>
        <translation>Niveles de pago</translation>
    </message>
    <message>
        <source>The payout level is yours to choose in the options. The tighter it is, the more often a spin that would win more than 1.9 times its stake is thrown away and drawn again. Over many spins at twenty lines the machine returns, of every credit staked, exactly:</source>
        <translation>El nivel de pago lo elige usted en las opciones. Cuanto más tacaño es, más a menudo se descarta y se vuelve a sortear una tirada que ganaría más de 1,9 veces su apuesta. A lo largo de muchas tiradas con veinte líneas la máquina devuelve, de cada crédito apostado, exactamente:</translation>
    </message>
    <message>
        <source>At Looser it returns more than it takes, on average; any single evening may go either way.</source>
        <translation>En Más suelto devuelve de media más de lo que recibe; una noche cualquiera puede ir en un sentido o en otro.</translation>
    </message>
    <message>
        <source>Six player slots and their statistics</source>
        <translation>Seis puestos de jugador y sus estadísticas</translation>
    </message>
    <message>
        <source>The machine keeps six player slots. Each keeps a name, its payout level, reel speed and win counter, and its running totals. The game starts with slot 1; choose another in the options (&lt;b&gt;Options&lt;/b&gt; in the menu bar), where you also name the slot and set its payout level, reel speed and win counter, and where &quot;640 X 480 Large&quot; draws the game larger.</source>
        <translation>La máquina guarda seis puestos de jugador. Cada uno guarda un nombre, su nivel de pago, su velocidad de rodillos y su contador de premios, y sus totales. El juego empieza con el puesto 1; elija otro en las opciones (&lt;b&gt;Opciones&lt;/b&gt; en la barra de menús), donde también da nombre al puesto y ajusta su nivel de pago, su velocidad de rodillos y su contador de premios, y donde «640 X 480 Grande» dibuja el juego más grande.</translation>
    </message>
    <message>
        <source>The options show the slot&apos;s statistics: games played, total wagered, total won, winning or losing so far, the share returned to the player and the total invested (credits inserted). Resetting a slot asks first, then clears its credits and totals and its history.</source>
        <translation>Las opciones muestran las estadísticas del puesto: partidas jugadas, total apostado, total ganado, lo ganado o perdido hasta ahora, la parte devuelta al jugador y el total invertido (créditos introducidos). Reiniciar un puesto pregunta primero y luego borra sus créditos, sus totales y su historial.</translation>
    </message>
    <message>
        <source>&lt;b&gt;History&lt;/b&gt; shows the slot&apos;s last games: the reels as they stopped, the lines that paid, the gambles that followed and the credits after each game. &lt;b&gt;Sound&lt;/b&gt; mutes the game or sets its loudness; &lt;b&gt;View&lt;/b&gt; puts it in full screen.</source>
        <translation>&lt;b&gt;Historial&lt;/b&gt; muestra las últimas partidas del puesto: los rodillos tal como se pararon, las líneas que pagaron, los doble o nada que siguieron y los créditos tras cada partida. &lt;b&gt;Sonido&lt;/b&gt; silencia el juego o ajusta su volumen; &lt;b&gt;Ver&lt;/b&gt; lo pone en pantalla completa.</translation>
    </message>
    <message>
        <source>Where your records live</source>
        <translation>Dónde se guardan sus datos</translation>
    </message>
    <message>
        <source>The game saves the live slot every time it comes to rest, so closing it at any moment costs nothing: a spin or a card in progress finishes first, and a free-spin run plays out and is paid.</source>
        <translation>El juego guarda el puesto en curso cada vez que queda en reposo, así que cerrarlo en cualquier momento no cuesta nada: una tirada o una carta en curso termina primero, y una serie de tiradas gratis se juega hasta el final y se paga.</translation>
    </message>
    <message>
        <source>the six player slots (in ~/.config when XDG_CONFIG_HOME is not set)</source>
        <translation>los seis puestos de jugador (en ~/.config si XDG_CONFIG_HOME no está definida)</translation>
    </message>
    <message>
        <source>the sound and whether the game fills the screen</source>
        <translation>el sonido, y si el juego llena la pantalla</translation>
    </message>
    <message>
        <source>the last games of each slot (in ~/.local/share when XDG_DATA_HOME is not set)</source>
        <translation>las últimas partidas de cada puesto (en ~/.local/share si XDG_DATA_HOME no está definida)</translation>
    </message>
    <message>
        <source>pictures drawn once and kept, always safe to delete (in ~/.cache)</source>
        <translation>imágenes dibujadas una vez y guardadas, siempre se pueden borrar (en ~/.cache)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>spins again at the last bet</source>
        <translation>vuelve a girar con la última apuesta</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Mayús+Tab</translation>
    </message>
    <message>
        <source>go from button to button among those you can press now</source>
        <translation>van de botón en botón entre los que se pueden pulsar ahora</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>presses the button with the focus (the black and white ring)</source>
        <translation>pulsa el botón que tiene el foco (el anillo blanco y negro)</translation>
    </message>
    <message>
        <source>Alt+underlined letter</source>
        <translation>Alt+letra subrayada</translation>
    </message>
    <message>
        <source>opens that menu or runs that command: Alt+A About, Alt+P the pay table, Alt+E exit, Alt+H History, Alt+S Sound, Alt+V View, Alt+L Help</source>
        <translation>abre ese menú o ejecuta esa orden: Alt+A Acerca de, Alt+T la tabla de premios, Alt+O Opciones, Alt+S Salir, Alt+H Historial, Alt+N Sonido, Alt+V Ver, Alt+U Ayuda</translation>
    </message>
    <message>
        <source>F10, or Alt alone</source>
        <translation>F10, o Alt solo</translation>
    </message>
    <message>
        <source>goes to the menu bar: the arrow keys go from command to command, Enter runs one, Escape goes back to the game</source>
        <translation>va a la barra de menús: las flechas van de orden en orden, Intro ejecuta una, Escape vuelve al juego</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>opens this handbook</source>
        <translation>abre este manual</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>full screen, or back to a window</source>
        <translation>pantalla completa, o de vuelta a una ventana</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>leaves full screen; closes the pay table and this handbook</source>
        <translation>sale de la pantalla completa; cierra la tabla de premios y este manual</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>ends the game as exit does, at any moment: what is in play is settled and saved first</source>
        <translation>termina el juego como Salir, en cualquier momento: lo que está en juego se liquida y se guarda primero</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Menus and windows</source>
        <translation>Menús y ventanas</translation>
    </message>
    <message>
        <source>Zuruv Valdoran Help</source>
        <translation>Ayuda de Zuruv Valdoran</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>%1  %2 x %3  win %4</source>
        <extracomment>A game in the list of the History window: %1 the date and time, %2 the lines played, %3 the bet per line, %4 the win.</extracomment>
        <translation>%1  %2 x %3  premio %4</translation>
    </message>
    <message>
        <source>  free x%1</source>
        <extracomment>Added to a free spin&apos;s line in the list; %1 is its multiplier. Keep the two spaces in front.</extracomment>
        <translation>  gratis x%1</translation>
    </message>
    <message>
        <source>  free</source>
        <translation>  gratis</translation>
    </message>
    <message>
        <source>  gambled %1</source>
        <extracomment>Added to a game&apos;s line in the list when its win was gambled: %1 is what the last guess left. Keep the two spaces in front.</extracomment>
        <translation>  doble o nada: %1</translation>
    </message>
    <message>
        <source>  gamble lost</source>
        <translation>  doble o nada perdido</translation>
    </message>
    <message numerus="yes">
        <source>%Ln line(s)</source>
        <translation>
            <numerusform>%Ln línea</numerusform>
            <numerusform>%Ln líneas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln credit(s)</source>
        <translation>
            <numerusform>%Ln crédito</numerusform>
            <numerusform>%Ln créditos</numerusform>
        </translation>
    </message>
    <message>
        <source>Paid spin, %1 at %2: stake %3</source>
        <extracomment>The first sentence of a game&apos;s account: %1 the lines (e.g. &quot;20 lines&quot;), %2 the bet per line (e.g. &quot;5 credits&quot;), %3 the stake.</extracomment>
        <translation>Tirada pagada, %1 a %2: apuesta %3</translation>
    </message>
    <message>
        <source>Free spin, %1 at %2</source>
        <translation>Tirada gratis, %1 a %2</translation>
    </message>
    <message>
        <source>, won %1.</source>
        <extracomment>Ends the first sentence of a game&apos;s account; %1 is the win.</extracomment>
        <translation>, premio %1.</translation>
    </message>
    <message>
        <source>, no win.</source>
        <translation>, sin premio.</translation>
    </message>
    <message>
        <source> Line %1: %2 %3 pay %4.</source>
        <extracomment>A paying line in a game&apos;s account: %1 the line, %2 how many symbols, %3 the symbol&apos;s name, %4 what it paid. Starts with a space: it follows the sentence before.</extracomment>
        <translation> Línea %1: %2 × %3 pagan %4.</translation>
    </message>
    <message numerus="yes">
        <source> %n Castles pay %1.</source>
        <extracomment>The Castles of a game that paid (two or more): %n of them, %1 their pay. Starts with a space.</extracomment>
        <translation>
            <numerusform> %n castillo paga %1.</numerusform>
            <numerusform> %n castillos pagan %1.</numerusform>
        </translation>
    </message>
    <message>
        <source> 1 Castle.</source>
        <translation> 1 castillo.</translation>
    </message>
    <message>
        <source> Multiplier x%1.</source>
        <extracomment>The multiplier of a free spin&apos;s wins. Starts with a space.</extracomment>
        <translation> Multiplicador x%1.</translation>
    </message>
    <message>
        <source> Not redrawn.</source>
        <extracomment>Whether the payout level drew the spin again before it stood: never, or %n times. Starts with a space.</extracomment>
        <translation> Sin nuevo sorteo.</translation>
    </message>
    <message numerus="yes">
        <source> Drawn again %Ln time(s) before.</source>
        <translation>
            <numerusform> Sorteada de nuevo %Ln vez antes.</numerusform>
            <numerusform> Sorteada de nuevo %Ln veces antes.</numerusform>
        </translation>
    </message>
    <message>
        <source> Gamble %1 on %2, card %3: won %4.</source>
        <extracomment>A guess of the gamble: %1 the amount at risk, %2 the guess (red, black or a suit), %3 the card drawn (its suit), %4 what it won. Starts with a space.</extracomment>
        <translation> Doble o nada de %1 a %2, carta %3: ganó %4.</translation>
    </message>
    <message>
        <source> Gamble %1 on %2, card %3: lost.</source>
        <translation> Doble o nada de %1 a %2, carta %3: perdió.</translation>
    </message>
    <message>
        <source> TAKE WIN paid the run&apos;s %1.</source>
        <extracomment>The win collected: after a free-spin run with TAKE WIN, or after a gamble with its Take Win; %1 is the amount. Starts with a space.</extracomment>
        <translation> COBRAR pagó los %1 de la serie.</translation>
    </message>
    <message>
        <source> Take Win paid %1.</source>
        <translation> Cobrar pagó %1.</translation>
    </message>
    <message>
        <source> Credits after: %1.</source>
        <extracomment>The last sentence of a game&apos;s account. Starts with a space.</extracomment>
        <translation> Créditos después: %1.</translation>
    </message>
    <message>
        <source>Games, newest first:</source>
        <translation>Partidas, las más recientes primero:</translation>
    </message>
    <message>
        <source>Games, newest first</source>
        <translation>Partidas, las más recientes primero</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>A screen reader&apos;s name of the account of the chosen game.</extracomment>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Balance chart</source>
        <translation>Gráfico de créditos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Game History</source>
        <extracomment>The History window&apos;s title, with the player&apos;s name (%1) where there is one.</extracomment>
        <translation>Historial de partidas</translation>
    </message>
    <message>
        <source>Game History - %1</source>
        <translation>Historial de partidas - %1</translation>
    </message>
    <message>
        <source>No games in this player&apos;s history yet.</source>
        <extracomment>%1 names the file and says what went wrong.</extracomment>
        <translation>Todavía no hay partidas en el historial de este jugador.</translation>
    </message>
    <message>
        <source>The history could not be read: %1</source>
        <translation>No se pudo leer el historial: %1</translation>
    </message>
    <message>
        <source>Paid spin of %1</source>
        <extracomment>Over the reels of the chosen game; %1 is its date and time.</extracomment>
        <translation>Tirada pagada del %1</translation>
    </message>
    <message>
        <source>Free spin of %1</source>
        <translation>Tirada gratis del %1</translation>
    </message>
    <message>
        <source>from %1 to %2 over %3; high %4, low %5</source>
        <extracomment>The balance chart&apos;s scale: the credits %1 after the first game and %2 after the last, %3 the games (e.g. &quot;25 games&quot;), %4 the highest and %5 the lowest credits.</extracomment>
        <translation>de %1 a %2 en %3; máximo %4, mínimo %5</translation>
    </message>
    <message numerus="yes">
        <source>%Ln game(s)</source>
        <translation>
            <numerusform>%Ln partida</numerusform>
            <numerusform>%Ln partidas</numerusform>
        </translation>
    </message>
    <message>
        <source>Credits after each game, %1:</source>
        <extracomment>Over the balance chart; %1 is its scale.</extracomment>
        <translation>Créditos tras cada partida, %1:</translation>
    </message>
    <message>
        <source>credits %1; the chosen game left %2</source>
        <extracomment>What a screen reader says of the chart: %1 its scale, %2 the credits the chosen game left.</extracomment>
        <translation>créditos %1; la partida elegida dejó %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No Win</source>
        <translation>Sin premio</translation>
    </message>
    <message>
        <source>Good Luck</source>
        <extracomment>Shown where the win goes while the reels turn.</extracomment>
        <translation>Buena suerte</translation>
    </message>
    <message>
        <source>Not enough credit !</source>
        <extracomment>Shown across the reels when the stake is more than the credits.</extracomment>
        <translation>¡Crédito insuficiente!</translation>
    </message>
    <message numerus="yes">
        <source>     Freespins Remaining  %n</source>
        <extracomment>Under the reels during a free-spin run; %n is how many are left. The leading spaces centre it over the buttons.</extracomment>
        <translation>
            <numerusform>     Tiradas gratis: %n</numerusform>
            <numerusform>     Tiradas gratis: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Freespins Completed          </source>
        <extracomment>Under the reels once the run&apos;s last free spin has turned.</extracomment>
        <translation>Tiradas gratis acabadas          </translation>
    </message>
    <message>
        <source>Current Player       %1</source>
        <extracomment>The main window&apos;s title; %1 is the player&apos;s name. The spaces stand between the two on the title bar.</extracomment>
        <translation>Jugador       %1</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;about</source>
        <extracomment>The commands of the menu bar; the letter after &amp; is the one that opens it with Alt. Choose letters so that no two commands of the bar share one (About, Paytable, Options, Exit, History, Sound, View, Help).</extracomment>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Paytable</source>
        <translation>&amp;Tabla de premios</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historial</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>So&amp;nido</translation>
    </message>
    <message>
        <source>&amp;Mute</source>
        <extracomment>Sound menu: no sound at all.</extracomment>
        <translation>&amp;Silenciar</translation>
    </message>
    <message>
        <source>Volume %1 %</source>
        <extracomment>Sound menu: the loudness, %1 in percent.</extracomment>
        <translation>Volumen %1 %</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>The View and Help menus of the menu bar; their letters must differ from the other commands&apos; of the bar too.</extracomment>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Cómo jugar</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>Atajos de &amp;teclado</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Sorry... You&apos;ve reached the limit, <byte value="xd"/>Please lose some more first<byte value="xd"/>(Shouldn&apos;t take long !!!)</source>
        <extracomment>Fast Money refused: the credits are near the most the game keeps. <byte value="xd"/> breaks the line; the tone is a joke.</extracomment>
        <translation>Lo siento... Ha llegado al límite, <byte value="xd"/>Pierda un poco antes<byte value="xd"/>(¡¡¡No tardará mucho!!!)</translation>
    </message>
    <message>
        <source>A file of the game could not be kept.<byte value="xd"/>%1<byte value="xd"/>Your credits are not affected; the game goes on.</source>
        <extracomment>%1 names the file and says what went wrong; <byte value="xd"/> breaks the line.</extracomment>
        <translation>No se pudo guardar un archivo del juego.<byte value="xd"/>%1<byte value="xd"/>Sus créditos no se ven afectados; el juego continúa.</translation>
    </message>
    <message>
        <source>Your credits could not be saved.<byte value="xd"/>%1<byte value="xd"/>The game goes on and keeps trying to save them.</source>
        <extracomment>%1 names the file and says what went wrong; <byte value="xd"/> breaks the line.</extracomment>
        <translation>No se pudieron guardar sus créditos.<byte value="xd"/>%1<byte value="xd"/>El juego continúa y seguirá intentando guardarlos.</translation>
    </message>
    <message>
        <source>               LARGE FONTS BEING USED !!!</source>
        <extracomment>The title of the message shown when the screen is not at 96 pixels per inch; the spaces centre it.</extracomment>
        <translation>               ¡¡¡FUENTES GRANDES EN USO!!!</translation>
    </message>
    <message>
        <source>You are still using Large Fonts!!,This Game Will Not Run Correctly.<byte value="xd"/>There is no facility in this software to change them.<byte value="xd"/>To Change Manually :-<byte value="xd"/>Right Click On DeskTop<byte value="xd"/>Select Properties<byte value="xd"/>Select Settings<byte value="xd"/>Click Advanced Button<byte value="xd"/>Select SMALL Fonts (or 96 DPI)<byte value="xd"/>A Re-Boot Is Then Required<byte value="xd"/><byte value="xd"/>To Change Back After Do The Reverse :-<byte value="xd"/></source>
        <extracomment>The message shown when the screen is not at 96 pixels per inch, before the game ends. <byte value="xd"/> breaks the line.</extracomment>
        <translation>¡¡Sigue usando fuentes grandes!! Este juego no funcionará bien.<byte value="xd"/>Este programa no puede cambiarlas.<byte value="xd"/>Para cambiarlas a mano :-<byte value="xd"/>Clic derecho en el escritorio<byte value="xd"/>Elegir Propiedades<byte value="xd"/>Elegir Configuración<byte value="xd"/>Pulsar el botón Opciones avanzadas<byte value="xd"/>Elegir fuentes PEQUEÑAS (o 96 PPP)<byte value="xd"/>Después hay que reiniciar<byte value="xd"/><byte value="xd"/>Para volver atrás, haga lo contrario :-<byte value="xd"/></translation>
    </message>
    <message>
        <source>Zuruv_Valdoran is already running, with the player records in<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Only one copy of the game can use them at a time, so this copy will close.</source>
        <extracomment>%1 is the file of the player records.</extracomment>
        <translation>Zuruv_Valdoran ya se está ejecutando, con los registros de jugadores en<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Solo una copia del juego puede usarlos a la vez, así que esta copia se cerrará.</translation>
    </message>
    <message>
        <source>a second copy cannot bring this one forward</source>
        <translation>una segunda copia no podrá traer esta al frente</translation>
    </message>
    <message>
        <source>the last games could not be kept in the history: %1</source>
        <extracomment>%1 names the file and says what went wrong.</extracomment>
        <translation>las últimas partidas no se pudieron guardar en el historial: %1</translation>
    </message>
    <message>
        <source>These values in %1 are not numbers and could not be read:<byte value="xd"/>%2<byte value="xd"/>The game goes on without them, and its next save writes its own values in their place.</source>
        <extracomment>%1 is the player file; %2 its keys that hold no number, one a line, as &quot;[player1] bank&quot;.</extracomment>
        <translation>Estos valores de %1 no son números y no se pudieron leer:<byte value="xd"/>%2<byte value="xd"/>El juego sigue sin ellos, y su próximo guardado escribe sus propios valores en su lugar.</translation>
    </message>
    <message>
        <source>Zuruv_Valdoran cannot start: there is no home folder to keep the player records in. HOME is not set to a folder, the account has none in the password database, and XDG_CONFIG_HOME and XDG_DATA_HOME are not both set.</source>
        <translation>Zuruv_Valdoran no puede iniciarse: no hay carpeta personal donde guardar los registros de los jugadores. HOME no indica una carpeta, la cuenta no tiene ninguna en la base de datos de contraseñas, y XDG_CONFIG_HOME y XDG_DATA_HOME no están definidas las dos.</translation>
    </message>
    <message>
        <source>Zuruv_Valdoran cannot make sure that no other copy of the game uses the player records in<byte value="xd"/>
%1<byte value="xd"/>
(%2), so it will not start.</source>
        <extracomment>%1 is the file of the player records, %2 why no lock could be had on it.</extracomment>
        <translation>Zuruv_Valdoran no puede asegurarse de que ninguna otra copia del juego use los registros de los jugadores en<byte value="xd"/>
%1<byte value="xd"/>
(%2), así que no se iniciará.</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Games Played            </source>
        <extracomment>The statistics of the Options window. Each comes three times, with different spaces after it: before its number, and alone after the window opens or a slot is chosen. The spaces line the numbers up; a translation may space them as its own words need, as long as the line fits its box.</extracomment>
        <translation>Partidas jugadas         </translation>
    </message>
    <message>
        <source>Games Played      </source>
        <translation>Partidas jugadas     </translation>
    </message>
    <message>
        <source>Games Played          </source>
        <translation>Partidas jugadas         </translation>
    </message>
    <message>
        <source>Total Wagered           </source>
        <translation>Total apostado          </translation>
    </message>
    <message>
        <source>Total Wagered     </source>
        <translation>Total apostado     </translation>
    </message>
    <message>
        <source>Total Wagered         </source>
        <translation>Total apostado         </translation>
    </message>
    <message>
        <source>Total Won                   </source>
        <translation>Total ganado              </translation>
    </message>
    <message>
        <source>Total Won      </source>
        <translation>Total ganado      </translation>
    </message>
    <message>
        <source>Total Won          </source>
        <translation>Total ganado          </translation>
    </message>
    <message>
        <source>Winning/Losing           </source>
        <translation>Ganancia/Pérdida       </translation>
    </message>
    <message>
        <source>Winning/Losing     </source>
        <translation>Ganancia/Pérdida     </translation>
    </message>
    <message>
        <source>Winning/Losing      </source>
        <translation>Ganancia/Pérdida      </translation>
    </message>
    <message>
        <source>Returned To Player     % </source>
        <translation>Retorno al jugador     % </translation>
    </message>
    <message>
        <source>Returned To Player     </source>
        <translation>Retorno al jugador     </translation>
    </message>
    <message>
        <source>Returned To Player </source>
        <translation>Retorno al jugador </translation>
    </message>
    <message>
        <source>Total Invested             </source>
        <translation>Total invertido            </translation>
    </message>
    <message>
        <source>Total Invested      </source>
        <translation>Total invertido      </translation>
    </message>
    <message>
        <source>Total Invested     </source>
        <translation>Total invertido     </translation>
    </message>
    <message>
        <source>Current Player    %1</source>
        <extracomment>The box of the chosen slot&apos;s player; %1 is the name in capitals. The three differ in the spaces after the words, which a translation may keep the same.</extracomment>
        <translation>Jugador    %1</translation>
    </message>
    <message>
        <source>Current Player   %1</source>
        <translation>Jugador   %1</translation>
    </message>
    <message>
        <source>Current Player  %1</source>
        <translation>Jugador  %1</translation>
    </message>
    <message>
        <source>Vacant</source>
        <extracomment>A player slot that no one has named yet.</extracomment>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Current Speed =   %1</source>
        <extracomment>Under the reel-speed options; %1 is the chosen speed, 1 to 5 (none before one is chosen).</extracomment>
        <translation>Velocidad actual =   %1</translation>
    </message>
    <message>
        <source>Valdoran Options</source>
        <extracomment>The Options window&apos;s title, and the frame around all of it.</extracomment>
        <translation>Opciones de Valdoran</translation>
    </message>
    <message>
        <source>Input Player Name                                        Then Enter</source>
        <extracomment>One label around the name box: the words before the spaces stand left of the box, those after them right of it. Keep the two parts that far apart.</extracomment>
        <translation>Nombre del jugador                                    y pulse Intro</translation>
    </message>
    <message>
        <source>O.K. Close and save changes</source>
        <translation>Aceptar: cerrar y guardar</translation>
    </message>
    <message>
        <source>Win Counter</source>
        <extracomment>The frame of the two options that switch the counting up of wins on or off.</extracomment>
        <translation>Contador de premios</translation>
    </message>
    <message>
        <source>Screen Size</source>
        <translation>Tamaño de pantalla</translation>
    </message>
    <message>
        <source>800 X 600 Small</source>
        <extracomment>The game drawn as on an 800 x 600 screen: small on the desktop.</extracomment>
        <translation>800 X 600 Pequeño</translation>
    </message>
    <message>
        <source>640 X 480  Large</source>
        <extracomment>The game drawn as on a 640 x 480 screen: large on the desktop.</extracomment>
        <translation>640 X 480  Grande</translation>
    </message>
    <message>
        <source>Note:- Some machines  may not support this function.</source>
        <translation>Nota: algunos equipos no admiten esta función.</translation>
    </message>
    <message>
        <source>Reel Speed</source>
        <translation>Velocidad de rodillos</translation>
    </message>
    <message>
        <source>&lt;&lt;&lt;Faster                              Slower&gt;&gt;&gt;</source>
        <extracomment>Under the five reel-speed options: the left end is the fastest, the right end the slowest. Keep the two words that far apart.</extracomment>
        <translation>&lt;&lt;&lt;Más rápido                   Más lento&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Payout %</source>
        <extracomment>The frame of the payout levels: how much of what is wagered the machine pays back.</extracomment>
        <translation>Pago %</translation>
    </message>
    <message>
        <source>Tight</source>
        <comment>payout level</comment>
        <extracomment>The payout level that pays back least: large wins are often drawn again.</extracomment>
        <translation>Tacaño</translation>
    </message>
    <message>
        <source>Loose</source>
        <comment>payout level</comment>
        <extracomment>The payout level between Tight and Looser (a &quot;loose&quot; machine pays generously).</extracomment>
        <translation>Suelto</translation>
    </message>
    <message>
        <source>Looser !!</source>
        <comment>payout level</comment>
        <extracomment>The payout level that pays back most.</extracomment>
        <translation>¡¡Más suelto!!</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Nombre del jugador</translation>
    </message>
    <message>
        <source>type a name of up to 12 characters, then press Enter</source>
        <translation>escriba un nombre de hasta 12 caracteres y pulse Intro</translation>
    </message>
    <message>
        <source>Win counter on</source>
        <translation>Contador de premios activado</translation>
    </message>
    <message>
        <source>Win counter off</source>
        <translation>Contador de premios desactivado</translation>
    </message>
    <message>
        <source>Reel speed %1</source>
        <extracomment>A screen reader&apos;s name of a reel-speed option; %1 is 1 (fastest) to 5.</extracomment>
        <translation>Velocidad de rodillos %1</translation>
    </message>
    <message>
        <source>fastest</source>
        <translation>la más rápida</translation>
    </message>
    <message>
        <source>slowest</source>
        <translation>la más lenta</translation>
    </message>
    <message>
        <source>Nothing Entered</source>
        <extracomment>The name box was empty, or held more than 12 characters, when Enter was pressed.</extracomment>
        <translation>No se ha escrito nada</translation>
    </message>
    <message>
        <source>Name Too Long</source>
        <translation>Nombre demasiado largo</translation>
    </message>
    <message>
        <source>Wincounter ON</source>
        <extracomment>The option that shows, of the two, says whether wins are counted up.</extracomment>
        <translation>Contador SÍ</translation>
    </message>
    <message>
        <source>Wincounter OFF</source>
        <translation>Contador NO</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete Current Player&apos;s Details ?</source>
        <translation>¿Seguro que quiere borrar los datos del jugador actual?</translation>
    </message>
    <message>
        <source>Delete Currentplayer  (%1) Details</source>
        <extracomment>The button that sets the chosen slot&apos;s credits and statistics back to nothing; %1 is the player&apos;s name as typed.</extracomment>
        <translation>Borrar los datos de  (%1)</translation>
    </message>
</context>
<context>
    <name>Paytable</name>
    <message>
        <source>PAYTABLE</source>
        <translation>TABLA DE PREMIOS</translation>
    </message>
    <message>
        <source>Close Paytable</source>
        <translation>Cerrar la tabla</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>BET %1</source>
        <extracomment>The names a screen reader reads of the main window&apos;s buttons; the buttons&apos; legends say the same. %1 is the bet per line.</extracomment>
        <translation>APUESTA %1</translation>
    </message>
    <message numerus="yes">
        <source>spin at %n credit(s) per line</source>
        <translation>
            <numerusform>girar a %n crédito por línea</numerusform>
            <numerusform>girar a %n créditos por línea</numerusform>
        </translation>
    </message>
    <message>
        <source>PLAY %1</source>
        <comment>button: lines played</comment>
        <extracomment>The button that chooses how many lines are played; %1 is their number.</extracomment>
        <translation>LÍNEAS %1</translation>
    </message>
    <message numerus="yes">
        <source>play %n line(s)</source>
        <translation>
            <numerusform>jugar %n línea</numerusform>
            <numerusform>jugar %n líneas</numerusform>
        </translation>
    </message>
    <message>
        <source>COINS</source>
        <translation>MONEDAS</translation>
    </message>
    <message>
        <source>insert 15 credits</source>
        <translation>introducir 15 créditos</translation>
    </message>
    <message>
        <source>Fast Money</source>
        <translation>Dinero rápido</translation>
    </message>
    <message>
        <source>insert 5000 credits</source>
        <translation>introducir 5000 créditos</translation>
    </message>
    <message>
        <source>DOUBLE UP</source>
        <translation>DOBLE O NADA</translation>
    </message>
    <message>
        <source>gamble the win on a card</source>
        <translation>arriesgar el premio a una carta</translation>
    </message>
    <message>
        <source>TAKE WIN</source>
        <translation>COBRAR</translation>
    </message>
    <message>
        <source>collect the total of the free spins</source>
        <translation>cobrar el total de las tiradas gratis</translation>
    </message>
    <message>
        <source>RED</source>
        <translation>ROJO</translation>
    </message>
    <message>
        <source>bet on a red card: pays twice the amount at risk</source>
        <translation>apostar a carta roja: paga el doble de lo que está en juego</translation>
    </message>
    <message>
        <source>BLACK</source>
        <translation>NEGRO</translation>
    </message>
    <message>
        <source>bet on a black card: pays twice the amount at risk</source>
        <translation>apostar a carta negra: paga el doble de lo que está en juego</translation>
    </message>
    <message>
        <source>HEARTS</source>
        <translation>CORAZONES</translation>
    </message>
    <message>
        <source>CLUBS</source>
        <translation>TRÉBOLES</translation>
    </message>
    <message>
        <source>DIAMONDS</source>
        <translation>DIAMANTES</translation>
    </message>
    <message>
        <source>SPADES</source>
        <translation>PICAS</translation>
    </message>
    <message>
        <source>bet on %1: pays four times the amount at risk</source>
        <extracomment>%1 is the suit in small letters (hearts, clubs, diamonds, spades).</extracomment>
        <translation>apostar a %1: paga cuatro veces lo que está en juego</translation>
    </message>
    <message>
        <source>end the gamble and collect the amount at risk</source>
        <translation>terminar el doble o nada y cobrar lo que está en juego</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Credits in dollars</source>
        <translation>Créditos en dólares</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Premio</translation>
    </message>
    <message>
        <source>Win in dollars</source>
        <translation>Premio en dólares</translation>
    </message>
    <message>
        <source>Total bet</source>
        <translation>Apuesta total</translation>
    </message>
    <message>
        <source>Total bet in dollars</source>
        <translation>Apuesta total en dólares</translation>
    </message>
    <message>
        <source>Free spins</source>
        <translation>Tiradas gratis</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Past card</source>
        <translation>Carta anterior</translation>
    </message>
    <message>
        <source>Gamble result</source>
        <translation>Resultado del doble o nada</translation>
    </message>
    <message>
        <source>Gamble</source>
        <translation>Doble o nada</translation>
    </message>
    <message>
        <source>guess the colour or the suit of the card</source>
        <translation>adivinar el color o el palo de la carta</translation>
    </message>
    <message>
        <source>Line %1</source>
        <extracomment>The marker of a payline at the side of the reels; %1 is its number.</extracomment>
        <translation>Línea %1</translation>
    </message>
    <message>
        <source>Reel %1: %2</source>
        <extracomment>A reel as a screen reader reads it: %1 its number, %2 the symbols it shows, separated by commas.</extracomment>
        <translation>Rodillo %1: %2</translation>
    </message>
    <message>
        <source>top to bottom</source>
        <translation>de arriba abajo</translation>
    </message>
    <message>
        <source>played</source>
        <extracomment>A payline&apos;s marker at the side of the reels: the line is played or not.</extracomment>
        <translation>jugada</translation>
    </message>
    <message>
        <source>not played</source>
        <translation>no jugada</translation>
    </message>
</context>
<context>
    <name>Symbols</name>
    <message>
        <source>Mace</source>
        <comment>reel symbol</comment>
        <extracomment>The symbols of the reels, as the pay table names them.</extracomment>
        <translation>Maza</translation>
    </message>
    <message>
        <source>Tent</source>
        <comment>reel symbol</comment>
        <translation>Tienda</translation>
    </message>
    <message>
        <source>Banner</source>
        <comment>reel symbol</comment>
        <translation>Estandarte</translation>
    </message>
    <message>
        <source>Lion</source>
        <comment>reel symbol</comment>
        <translation>León</translation>
    </message>
    <message>
        <source>Knight</source>
        <comment>reel symbol</comment>
        <translation>Caballero</translation>
    </message>
    <message>
        <source>Helmet</source>
        <comment>reel symbol</comment>
        <translation>Yelmo</translation>
    </message>
    <message>
        <source>King</source>
        <comment>reel symbol</comment>
        <translation>Rey</translation>
    </message>
    <message>
        <source>Queen</source>
        <comment>reel symbol</comment>
        <translation>Reina</translation>
    </message>
    <message>
        <source>Jack</source>
        <comment>reel symbol</comment>
        <translation>Jota</translation>
    </message>
    <message>
        <source>Nine</source>
        <comment>reel symbol</comment>
        <translation>Nueve</translation>
    </message>
    <message>
        <source>Castle</source>
        <comment>reel symbol</comment>
        <translation>Castillo</translation>
    </message>
    <message>
        <source>Shield</source>
        <comment>reel symbol</comment>
        <translation>Escudo</translation>
    </message>
</context>
</TS>
