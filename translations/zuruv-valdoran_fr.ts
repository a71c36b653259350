<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
par les développeurs de Zuruv Valdoran
Logiciel libre&#xa0;: GNU GPL 3 ou ultérieure</translation>
    </message>
    <message>
        <source>error Opening Link to %1<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <extracomment>The web page of the About window could not be opened: %1 is its address, %2 the system&apos;s error number and words.</extracomment>
        <translation>Erreur à l&apos;ouverture du lien %1<byte value="xd"/>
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
        <translation>Plus de Zizav sur&#xa0;:</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About window&apos;s title; %1 is the game&apos;s name.</extracomment>
        <translation>À propos de %1</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>hearts</source>
        <comment>card suit</comment>
        <extracomment>What a gamble was played on and the card it drew, in a sentence of the history (&quot;Gamble 40 on red, card spades: won 80.&quot;).</extracomment>
        <translation>cœur</translation>
    </message>
    <message>
        <source>clubs</source>
        <comment>card suit</comment>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>diamonds</source>
        <comment>card suit</comment>
        <translation>carreau</translation>
    </message>
    <message>
        <source>spades</source>
        <comment>card suit</comment>
        <translation>pique</translation>
    </message>
    <message>
        <source>red</source>
        <comment>card colour</comment>
        <translation>rouge</translation>
    </message>
    <message>
        <source>black</source>
        <comment>card colour</comment>
        <translation>noir</translation>
    </message>
    <message>
        <source>ace of %1</source>
        <extracomment>What a screen reader says of the card drawn in the gamble; %1 is its suit in small letters.</extracomment>
        <translation>as de %1</translation>
    </message>
    <message>
        <source>face down</source>
        <extracomment>The card of the gamble before it is drawn.</extracomment>
        <translation>face cachée</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: %2 (try &apos;%1 --help&apos;)</source>
        <extracomment>A refusal of the command line: %1 the program, %2 why it is refused.</extracomment>
        <translation>%1&#xa0;: %2 (essayez «&#xa0;%1 --help&#xa0;»)</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...
</source>
        <extracomment>The first line of --help; %1 is the program&apos;s name.</extracomment>
        <translation>Utilisation&#xa0;: %1 [OPTION]...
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
        <translation>Une machine à sous médiévale à cinq rouleaux, jouée avec des crédits, jamais
avec de l&apos;argent réel.

Cinq rouleaux et vingt lignes de paiement, un Bouclier joker, un Château
scatter qui lance des tours gratuits automatiques avec multiplicateurs, un
quitte ou double aux cartes, et six places de joueur qui gardent leurs
crédits et leurs statistiques d&apos;une partie à l&apos;autre. Il se joue à la souris
et à la barre d&apos;espace.

Une seule copie du jeu joue à la fois à partir d&apos;un fichier de joueurs
&#xa0;; en lancer une deuxième ramène la fenêtre de la première au premier plan.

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
        <translation>Options&#xa0;:
  -h, --help         afficher cette aide et quitter
  --version          afficher la version et quitter

Options de Qt&#xa0;:
  -platform NAME     le système d&apos;affichage&#xa0;: xcb, wayland ou offscreen
  -display DISPLAY   l&apos;affichage X où ouvrir la fenêtre
  -style NAME        l&apos;apparence des commandes standard
  -reverse           disposer les fenêtres de droite à gauche
Les autres options de ligne de commande de Qt lui sont aussi transmises.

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
        <translation>Fichiers&#xa0;:
  $XDG_CONFIG_HOME/sad.ini
                     les six places de joueur&#xa0;: crédits, statistiques, noms
                     (XDG_CONFIG_HOME vaut ~/.config s&apos;il n&apos;est pas défini)
  $XDG_CONFIG_HOME/zuruv-valdoran/settings.ini
                     les réglages du son, et si le jeu remplit l&apos;écran
  $XDG_DATA_HOME/zuruv-valdoran/history/
                     les dernières parties de chaque place (XDG_DATA_HOME
                     vaut ~/.local/share s&apos;il n&apos;est pas défini)
</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <extracomment>%1 is the option, quoted.</extracomment>
        <translation>l&apos;option %1 demande une valeur</translation>
    </message>
    <message>
        <source>the game takes no file or other argument after --</source>
        <translation>le jeu n&apos;accepte ni fichier ni autre argument après --</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argument inattendu %1</translation>
    </message>
    <message>
        <source>this is a Wayland session, but Qt&apos;s Wayland support is not installed (on Debian: apt install qt6-wayland) and there is no X display (DISPLAY) to use instead.</source>
        <translation>ceci est une session Wayland, mais la prise en charge de Wayland par Qt n&apos;est pas installée (sous Debian&#xa0;: apt install qt6-wayland) et aucun affichage X (DISPLAY) ne peut la remplacer.</translation>
    </message>
    <message>
        <source>no display to open the game window on (DISPLAY and WAYLAND_DISPLAY are unset).</source>
        <translation>aucun affichage où ouvrir la fenêtre du jeu (DISPLAY et WAYLAND_DISPLAY ne sont pas définies).</translation>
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
                     images dessinées une fois et gardées, toujours supprimables
                     (XDG_CACHE_HOME vaut ~/.cache s&apos;il n&apos;est pas défini)

Environnement :
  XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME
                     où sont gardés les fichiers ci-dessus
  WAYLAND_DISPLAY    le bureau Wayland où ouvrir la fenêtre, nativement
  DISPLAY            l&apos;écran X où l&apos;ouvrir s&apos;il n&apos;y a pas de bureau Wayland
                     (ou pas de prise en charge de Wayland par Qt)
  QT_QPA_PLATFORM    l&apos;affichage choisi à la main (comme -platform)
  SDL_AUDIODRIVER    la sortie du son (par exemple pulseaudio, alsa, ou
                     dummy pour aucune)
</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <extracomment>The form of a game&apos;s date and time in full, as a Qt date pattern (yyyy year, MM month, dd day, HH hour, mm minutes, ss seconds).</extracomment>
        <translation>dd/MM/yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>dd MMM HH:mm:ss</source>
        <extracomment>The short form of a game&apos;s date and time in the list of games, as a Qt date pattern (MMM the month&apos;s short name).</extracomment>
        <translation>dd MMM HH:mm:ss</translation>
    </message>
</context>
<context>
    <name>Gamble</name>
    <message>
        <source>At Risk  %1</source>
        <extracomment>Gamble panel, at its top: the amount a guess stakes, %1.</extracomment>
        <translation>En jeu  %1</translation>
    </message>
    <message>
        <source>Black/Red Win = %1</source>
        <extracomment>Gamble panel: what a right colour pays; %1 is the amount.</extracomment>
        <translation>Rouge/Noir = %1</translation>
    </message>
    <message>
        <source>Suit Win = %1</source>
        <extracomment>Gamble panel: what a right suit pays; %1 is the amount.</extracomment>
        <translation>Couleur = %1</translation>
    </message>
    <message>
        <source>No Win  </source>
        <extracomment>Gamble panel, at its top, once a guess has lost.</extracomment>
        <translation>Perdu  </translation>
    </message>
    <message>
        <source>past history</source>
        <extracomment>Gamble panel: under the cards drawn before.</extracomment>
        <translation>cartes précédentes</translation>
    </message>
    <message>
        <source>WIN</source>
        <comment>banner</comment>
        <extracomment>The banner that slides down the gamble panel after a guess.</extracomment>
        <translation>GAGNÉ</translation>
    </message>
    <message>
        <source>LOSE</source>
        <comment>banner</comment>
        <translation>PERDU</translation>
    </message>
</context>
<context>
    <name>Handbook</name>
    <message>
        <source>Mace</source>
        <translation>Masse d&apos;armes</translation>
    </message>
    <message>
        <source>Tent</source>
        <extracomment>A pavilion, the tent of a tournament.</extracomment>
        <translation>Tente</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Bannière</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>Lion</translation>
    </message>
    <message>
        <source>Knight</source>
        <translation>Chevalier</translation>
    </message>
    <message>
        <source>Helmet</source>
        <translation>Heaume</translation>
    </message>
    <message>
        <source>King</source>
        <extracomment>The card symbols K, Q, J and 9 of the reels.</extracomment>
        <translation>Roi</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Valet</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Château</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>Bouclier</translation>
    </message>
    <message>
        <source>Tight</source>
        <translation>Serré</translation>
    </message>
    <message>
        <source>Loose</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>Looser</source>
        <translation>Plus large</translation>
    </message>
    <message>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <source>with a chance of %1/%2</source>
        <extracomment>A chance as a fraction: &quot;with a chance of 3/4&quot;.</extracomment>
        <translation>avec une chance de %1/%2</translation>
    </message>
    <message>
        <source>The machine</source>
        <translation>La machine</translation>
    </message>
    <message>
        <source>Zuruv Valdoran is a slot machine with five reels of three rows each and %1 paylines. It is played with credits you insert yourself: one credit is one cent of play money, and nothing here is ever real money.</source>
        <translation>Zuruv Valdoran est une machine à sous à cinq rouleaux de trois rangées chacun et %1 lignes de paiement. On y joue avec des crédits que vous insérez vous-même : un crédit vaut un centime d&apos;argent fictif, et rien ici n&apos;est jamais de l&apos;argent réel.</translation>
    </message>
    <message>
        <source>Insert credits with &lt;b&gt;COINS&lt;/b&gt; (%1 credits a press) or &lt;b&gt;Fast Money&lt;/b&gt; (%2 credits, as long as the credits come to at most %3 with them).</source>
        <translation>Insérez des crédits avec &lt;b&gt;PIÈCES&lt;/b&gt; (%1 crédits par appui) ou &lt;b&gt;Argent rapide&lt;/b&gt; (%2 crédits, tant que les crédits n&apos;atteignent pas plus de %3 avec eux).</translation>
    </message>
    <message>
        <source>Lines and bets</source>
        <translation>Lignes et mises</translation>
    </message>
    <message>
        <source>The &lt;b&gt;PLAY&lt;/b&gt; buttons choose how many lines a spin plays: 1, 5, 10, 15 or 20. A &lt;b&gt;BET&lt;/b&gt; button sets the bet per line (1, 2, 3, 5, 10 or 20 credits) and spins. A spin costs the bet per line times the lines played; when that is more than your credits, the machine says &quot;Not enough credit !&quot; and does not spin. The space bar spins again at the last bet.</source>
        <translation>Les boutons &lt;b&gt;LIGNES&lt;/b&gt; choisissent combien de lignes joue un tour : 1, 5, 10, 15 ou 20. Un bouton &lt;b&gt;MISE&lt;/b&gt; fixe la mise par ligne (1, 2, 3, 5, 10 ou 20 crédits) et lance les rouleaux. Un tour coûte la mise par ligne fois les lignes jouées ; si c&apos;est plus que vos crédits, la machine dit « Crédit insuffisant ! » et ne tourne pas. La barre d&apos;espace relance à la dernière mise.</translation>
    </message>
    <message>
        <source>A played line pays when the same symbol stands on it on the first three reels from the left (three of a kind), on the fourth too (four of a kind) or on all five (five of a kind). Pays are in credits for each credit bet per line:</source>
        <translation>Une ligne jouée paie quand le même symbole s&apos;y trouve sur les trois premiers rouleaux à partir de la gauche (trois identiques), sur le quatrième aussi (quatre identiques) ou sur les cinq (cinq identiques). Les gains sont en crédits pour chaque crédit misé par ligne :</translation>
    </message>
    <message>
        <source>three %1, four %2, five %3</source>
        <extracomment>The pays of a symbol for three, four and five of a kind.</extracomment>
        <translation>trois %1, quatre %2, cinq %3</translation>
    </message>
    <message>
        <source>The wild symbol: on every line through it, it stands in for whichever line symbol makes the line pay.</source>
        <translation>Le symbole joker : sur chaque ligne qui le traverse, il remplace le symbole de ligne qui fait payer la ligne.</translation>
    </message>
    <message>
        <source>%1 Castles: %2 x</source>
        <extracomment>What n Castles pay, in multiples of the stake: &quot;3 Castles: 5 x&quot;.</extracomment>
        <translation>%1 châteaux : %2 x</translation>
    </message>
    <message>
        <source>The scatter: Castles pay wherever they stand, on any line or none, in multiples of the whole stake (%1). Three or more start a free-spin run.</source>
        <translation>Le scatter : les châteaux paient où qu&apos;ils soient, sur une ligne ou sur aucune, en multiples de la mise entière (%1). Trois ou plus lancent une série de tours gratuits.</translation>
    </message>
    <message>
        <source>The Shield and the Castle</source>
        <translation>Le bouclier et le château</translation>
    </message>
    <message>
        <source>Free-spin runs and their multipliers</source>
        <translation>Les séries de tours gratuits et leurs multiplicateurs</translation>
    </message>
    <message>
        <source>Three or more Castles start a run of %1 free spins, the spin that started it counted among them; three or more Castles during a run add %1 more. The run plays itself at the same bet and lines, a spin every four seconds, and only the spin that started it is paid for. Its wins are added up in the run&apos;s total instead of your credits.</source>
        <translation>Trois châteaux ou plus lancent une série de %1 tours gratuits, le tour qui l&apos;a lancée compris ; trois châteaux ou plus pendant une série en ajoutent %1. La série se joue d&apos;elle-même avec la même mise et les mêmes lignes, un tour toutes les quatre secondes, et seul le tour qui l&apos;a lancée est payé. Ses gains s&apos;additionnent dans le total de la série au lieu de vos crédits.</translation>
    </message>
    <message>
        <source>Each later spin of a run draws a multiplier, shown as a badge on every Shield: x10 with a chance of %1/%6, x5 %2/%6, x3 %3/%6 and x2 %4/%6; otherwise (%5/%6) the multiplier stays as it was. A win in which a Shield takes part is multiplied by it.</source>
        <translation>Chaque tour suivant d&apos;une série tire un multiplicateur, affiché en badge sur chaque bouclier : x10 avec une chance de %1/%6, x5 %2/%6, x3 %3/%6 et x2 %4/%6 ; sinon (%5/%6) le multiplicateur reste tel qu&apos;il était. Un gain auquel un bouclier prend part est multiplié par lui.</translation>
    </message>
    <message>
        <source>When the run is over, &lt;b&gt;TAKE WIN&lt;/b&gt; pays its total into your credits. While a run plays, the options and the History cannot be opened, and once it has played two spins neither can the pay table nor the About window; exit always works.</source>
        <translation>Une fois la série terminée, &lt;b&gt;ENCAISSER&lt;/b&gt; verse son total dans vos crédits. Pendant une série, les options et l&apos;historique ne s&apos;ouvrent pas, et dès qu&apos;elle a joué deux tours, ni la table des gains ni la fenêtre À propos ; Quitter fonctionne toujours.</translation>
    </message>
    <message>
        <source>Double up</source>
        <translation>Quitte ou double</translation>
    </message>
    <message>
        <source>After a winning spin (and after &lt;b&gt;TAKE WIN&lt;/b&gt; of a run), &lt;b&gt;DOUBLE UP&lt;/b&gt; lets you gamble the win on a card that is about to be drawn. Guess its colour with &lt;b&gt;Red&lt;/b&gt; or &lt;b&gt;Black&lt;/b&gt; to double the amount at risk, or its suit to quadruple it; a wrong guess loses it. Guess again as long as you are right, and take the amount into your credits with &lt;b&gt;Take Win&lt;/b&gt; whenever you like.</source>
        <translation>Après un tour gagnant (et après &lt;b&gt;ENCAISSER&lt;/b&gt; d&apos;une série), &lt;b&gt;QUITTE OU DOUBLE&lt;/b&gt; vous laisse jouer le gain sur une carte sur le point d&apos;être tirée. Devinez sa couleur avec &lt;b&gt;ROUGE&lt;/b&gt; ou &lt;b&gt;NOIR&lt;/b&gt; pour doubler la somme en jeu, ou son enseigne pour la quadrupler ; une erreur la perd. Devinez encore tant que vous avez raison, et prenez la somme dans vos crédits avec &lt;b&gt;ENCAISSER&lt;/b&gt; quand vous voulez.</translation>
    </message>
    <message>
        <source>a large win is drawn again %1; returns %2</source>
        <extracomment>A payout level: how often a large win is drawn again, and the machine&apos;s return to player at twenty lines.</extracomment>
        <translation>un gros gain est tiré à nouveau %1 ; rend %2</translation>
    </message>
    <message>
        <source>Payout levels</source>
        <translation>Niveaux de paiement</translation>
    </message>
    <message>
        <source>The payout level is yours to choose in the options. The tighter it is, the more often a spin that would win more than 1.9 times its stake is thrown away and drawn again. Over many spins at twenty lines the machine returns, of every credit staked, exactly:</source>
        <translation>Le niveau de paiement se choisit dans les options. Plus il est serré, plus souvent un tour qui gagnerait plus de 1,9 fois sa mise est écarté et tiré à nouveau. Sur de nombreux tours à vingt lignes, la machine rend, de chaque crédit misé, exactement :</translation>
    </message>
    <message>
        <source>At Looser it returns more than it takes, on average; any single evening may go either way.</source>
        <translation>Au niveau Plus large, elle rend en moyenne plus qu&apos;elle ne prend ; une soirée donnée peut tourner dans un sens ou dans l&apos;autre.</translation>
    </message>
    <message>
        <source>Six player slots and their statistics</source>
        <translation>Six places de joueur et leurs statistiques</translation>
    </message>
    <message>
        <source>The machine keeps six player slots. Each keeps a name, its payout level, reel speed and win counter, and its running totals. The game starts with slot 1; choose another in the options (&lt;b&gt;Options&lt;/b&gt; in the menu bar), where you also name the slot and set its payout level, reel speed and win counter, and where &quot;640 X 480 Large&quot; draws the game larger.</source>
        <translation>La machine garde six places de joueur. Chacune garde un nom, son niveau de paiement, sa vitesse des rouleaux et son compteur de gains, et ses totaux courants. Le jeu commence avec la place 1 ; choisissez-en une autre dans les options (&lt;b&gt;Options&lt;/b&gt; dans la barre de menus), où vous nommez aussi la place et réglez son niveau de paiement, sa vitesse des rouleaux et son compteur de gains, et où « 640 X 480 Grand » dessine le jeu plus grand.</translation>
    </message>
    <message>
        <source>The options show the slot&apos;s statistics: games played, total wagered, total won, winning or losing so far, the share returned to the player and the total invested (credits inserted). Resetting a slot asks first, then clears its credits and totals and its history.</source>
        <translation>Les options montrent les statistiques de la place : parties jouées, total misé, total gagné, gagné ou perdu jusqu&apos;ici, la part rendue au joueur et le total investi (crédits insérés). Remettre une place à zéro demande d&apos;abord confirmation, puis efface ses crédits, ses totaux et son historique.</translation>
    </message>
    <message>
        <source>&lt;b&gt;History&lt;/b&gt; shows the slot&apos;s last games: the reels as they stopped, the lines that paid, the gambles that followed and the credits after each game. &lt;b&gt;Sound&lt;/b&gt; mutes the game or sets its loudness; &lt;b&gt;View&lt;/b&gt; puts it in full screen.</source>
        <translation>&lt;b&gt;Historique&lt;/b&gt; montre les dernières parties de la place : les rouleaux tels qu&apos;ils se sont arrêtés, les lignes qui ont payé, les quitte ou double qui ont suivi et les crédits après chaque partie. &lt;b&gt;Son&lt;/b&gt; coupe le son du jeu ou règle son volume ; &lt;b&gt;Affichage&lt;/b&gt; le met en plein écran.</translation>
    </message>
    <message>
        <source>Where your records live</source>
        <translation>Où vivent vos données</translation>
    </message>
    <message>
        <source>The game saves the live slot every time it comes to rest, so closing it at any moment costs nothing: a spin or a card in progress finishes first, and a free-spin run plays out and is paid.</source>
        <translation>Le jeu enregistre la place en cours chaque fois qu&apos;il revient au repos, si bien que le fermer à tout moment ne coûte rien : un tour ou une carte en cours se termine d&apos;abord, et une série de tours gratuits se joue jusqu&apos;au bout et est payée.</translation>
    </message>
    <message>
        <source>the six player slots (in ~/.config when XDG_CONFIG_HOME is not set)</source>
        <translation>les six places de joueur (dans ~/.config si XDG_CONFIG_HOME n&apos;est pas défini)</translation>
    </message>
    <message>
        <source>the sound and whether the game fills the screen</source>
        <translation>le son, et si le jeu remplit l&apos;écran</translation>
    </message>
    <message>
        <source>the last games of each slot (in ~/.local/share when XDG_DATA_HOME is not set)</source>
        <translation>les dernières parties de chaque place (dans ~/.local/share si XDG_DATA_HOME n&apos;est pas défini)</translation>
    </message>
    <message>
        <source>pictures drawn once and kept, always safe to delete (in ~/.cache)</source>
        <translation>images dessinées une fois et gardées, toujours supprimables (dans ~/.cache)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>spins again at the last bet</source>
        <translation>relance à la dernière mise</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maj+Tab</translation>
    </message>
    <message>
        <source>go from button to button among those you can press now</source>
        <translation>vont de bouton en bouton parmi ceux que vous pouvez presser maintenant</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>presses the button with the focus (the black and white ring)</source>
        <translation>presse le bouton qui a le focus (l&apos;anneau noir et blanc)</translation>
    </message>
    <message>
        <source>Alt+underlined letter</source>
        <translation>Alt+lettre soulignée</translation>
    </message>
    <message>
        <source>opens that menu or runs that command: Alt+A About, Alt+P the pay table, Alt+E exit, Alt+H History, Alt+S Sound, Alt+V View, Alt+L Help</source>
        <translation>ouvre ce menu ou lance cette commande : Alt+P À propos, Alt+T la table des gains, Alt+O Options, Alt+Q Quitter, Alt+H Historique, Alt+S Son, Alt+C Affichage, Alt+A Aide</translation>
    </message>
    <message>
        <source>F10, or Alt alone</source>
        <translation>F10, ou Alt seul</translation>
    </message>
    <message>
        <source>goes to the menu bar: the arrow keys go from command to command, Enter runs one, Escape goes back to the game</source>
        <translation>va à la barre de menus : les flèches vont de commande en commande, Entrée en lance une, Échap revient au jeu</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>opens this handbook</source>
        <translation>ouvre ce manuel</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>full screen, or back to a window</source>
        <translation>plein écran, ou retour à une fenêtre</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>leaves full screen; closes the pay table and this handbook</source>
        <translation>quitte le plein écran ; ferme la table des gains et ce manuel</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>ends the game as exit does, at any moment: what is in play is settled and saved first</source>
        <translation>termine le jeu comme Quitter, à tout moment : ce qui est en jeu est d&apos;abord réglé et enregistré</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Menus and windows</source>
        <translation>Menus et fenêtres</translation>
    </message>
    <message>
        <source>Zuruv Valdoran Help</source>
        <translation>Aide de Zuruv Valdoran</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>%1  %2 x %3  win %4</source>
        <extracomment>A game in the list of the History window: %1 the date and time, %2 the lines played, %3 the bet per line, %4 the win.</extracomment>
        <translation>%1  %2 x %3  gain %4</translation>
    </message>
    <message>
        <source>  free x%1</source>
        <extracomment>Added to a free spin&apos;s line in the list; %1 is its multiplier. Keep the two spaces in front.</extracomment>
        <translation>  gratuit x%1</translation>
    </message>
    <message>
        <source>  free</source>
        <translation>  gratuit</translation>
    </message>
    <message>
        <source>  gambled %1</source>
        <extracomment>Added to a game&apos;s line in the list when its win was gambled: %1 is what the last guess left. Keep the two spaces in front.</extracomment>
        <translation>  doublé&#xa0;: %1</translation>
    </message>
    <message>
        <source>  gamble lost</source>
        <translation>  double perdu</translation>
    </message>
    <message numerus="yes">
        <source>%Ln line(s)</source>
        <translation>
            <numerusform>%Ln ligne</numerusform>
            <numerusform>%Ln lignes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln credit(s)</source>
        <translation>
            <numerusform>%Ln crédit</numerusform>
            <numerusform>%Ln crédits</numerusform>
        </translation>
    </message>
    <message>
        <source>Paid spin, %1 at %2: stake %3</source>
        <extracomment>The first sentence of a game&apos;s account: %1 the lines (e.g. &quot;20 lines&quot;), %2 the bet per line (e.g. &quot;5 credits&quot;), %3 the stake.</extracomment>
        <translation>Tour payé, %1 à %2&#xa0;: mise %3</translation>
    </message>
    <message>
        <source>Free spin, %1 at %2</source>
        <translation>Tour gratuit, %1 à %2</translation>
    </message>
    <message>
        <source>, won %1.</source>
        <extracomment>Ends the first sentence of a game&apos;s account; %1 is the win.</extracomment>
        <translation>, gain %1.</translation>
    </message>
    <message>
        <source>, no win.</source>
        <translation>, aucun gain.</translation>
    </message>
    <message>
        <source> Line %1: %2 %3 pay %4.</source>
        <extracomment>A paying line in a game&apos;s account: %1 the line, %2 how many symbols, %3 the symbol&apos;s name, %4 what it paid. Starts with a space: it follows the sentence before.</extracomment>
        <translation> Ligne %1&#xa0;: %2 × %3 paient %4.</translation>
    </message>
    <message numerus="yes">
        <source> %n Castles pay %1.</source>
        <extracomment>The Castles of a game that paid (two or more): %n of them, %1 their pay. Starts with a space.</extracomment>
        <translation>
            <numerusform> %n château paie %1.</numerusform>
            <numerusform> %n châteaux paient %1.</numerusform>
        </translation>
    </message>
    <message>
        <source> 1 Castle.</source>
        <translation> 1 château.</translation>
    </message>
    <message>
        <source> Multiplier x%1.</source>
        <extracomment>The multiplier of a free spin&apos;s wins. Starts with a space.</extracomment>
        <translation> Multiplicateur x%1.</translation>
    </message>
    <message>
        <source> Not redrawn.</source>
        <extracomment>Whether the payout level drew the spin again before it stood: never, or %n times. Starts with a space.</extracomment>
        <translation> Pas de nouveau tirage.</translation>
    </message>
    <message numerus="yes">
        <source> Drawn again %Ln time(s) before.</source>
        <translation>
            <numerusform> Retiré %Ln fois auparavant.</numerusform>
            <numerusform> Retiré %Ln fois auparavant.</numerusform>
        </translation>
    </message>
    <message>
        <source> Gamble %1 on %2, card %3: won %4.</source>
        <extracomment>A guess of the gamble: %1 the amount at risk, %2 the guess (red, black or a suit), %3 the card drawn (its suit), %4 what it won. Starts with a space.</extracomment>
        <translation> Double de %1 sur %2, carte %3&#xa0;: %4 gagnés.</translation>
    </message>
    <message>
        <source> Gamble %1 on %2, card %3: lost.</source>
        <translation> Double de %1 sur %2, carte %3&#xa0;: perdu.</translation>
    </message>
    <message>
        <source> TAKE WIN paid the run&apos;s %1.</source>
        <extracomment>The win collected: after a free-spin run with TAKE WIN, or after a gamble with its Take Win; %1 is the amount. Starts with a space.</extracomment>
        <translation> ENCAISSER a payé les %1 de la série.</translation>
    </message>
    <message>
        <source> Take Win paid %1.</source>
        <translation> Encaisser a payé %1.</translation>
    </message>
    <message>
        <source> Credits after: %1.</source>
        <extracomment>The last sentence of a game&apos;s account. Starts with a space.</extracomment>
        <translation> Crédits ensuite&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Games, newest first:</source>
        <translation>Parties, les plus récentes en tête&#xa0;:</translation>
    </message>
    <message>
        <source>Games, newest first</source>
        <translation>Parties, les plus récentes en tête</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>A screen reader&apos;s name of the account of the chosen game.</extracomment>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Balance chart</source>
        <translation>Courbe des crédits</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Game History</source>
        <extracomment>The History window&apos;s title, with the player&apos;s name (%1) where there is one.</extracomment>
        <translation>Historique des parties</translation>
    </message>
    <message>
        <source>Game History - %1</source>
        <translation>Historique des parties - %1</translation>
    </message>
    <message>
        <source>No games in this player&apos;s history yet.</source>
        <extracomment>%1 names the file and says what went wrong.</extracomment>
        <translation>Aucune partie dans l&apos;historique de ce joueur pour l&apos;instant.</translation>
    </message>
    <message>
        <source>The history could not be read: %1</source>
        <translation>L&apos;historique n&apos;a pas pu être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Paid spin of %1</source>
        <extracomment>Over the reels of the chosen game; %1 is its date and time.</extracomment>
        <translation>Tour payé du %1</translation>
    </message>
    <message>
        <source>Free spin of %1</source>
        <translation>Tour gratuit du %1</translation>
    </message>
    <message>
        <source>from %1 to %2 over %3; high %4, low %5</source>
        <extracomment>The balance chart&apos;s scale: the credits %1 after the first game and %2 after the last, %3 the games (e.g. &quot;25 games&quot;), %4 the highest and %5 the lowest credits.</extracomment>
        <translation>de %1 à %2 en %3&#xa0;; maximum %4, minimum %5</translation>
    </message>
    <message numerus="yes">
        <source>%Ln game(s)</source>
        <translation>
            <numerusform>%Ln partie</numerusform>
            <numerusform>%Ln parties</numerusform>
        </translation>
    </message>
    <message>
        <source>Credits after each game, %1:</source>
        <extracomment>Over the balance chart; %1 is its scale.</extracomment>
        <translation>Crédits après chaque partie, %1&#xa0;:</translation>
    </message>
    <message>
        <source>credits %1; the chosen game left %2</source>
        <extracomment>What a screen reader says of the chart: %1 its scale, %2 the credits the chosen game left.</extracomment>
        <translation>crédits %1&#xa0;; la partie choisie a laissé %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No Win</source>
        <translation>Pas de gain</translation>
    </message>
    <message>
        <source>Good Luck</source>
        <extracomment>Shown where the win goes while the reels turn.</extracomment>
        <translation>Bonne chance</translation>
    </message>
    <message>
        <source>Not enough credit !</source>
        <extracomment>Shown across the reels when the stake is more than the credits.</extracomment>
        <translation>Crédit insuffisant&#xa0;!</translation>
    </message>
    <message numerus="yes">
        <source>     Freespins Remaining  %n</source>
        <extracomment>Under the reels during a free-spin run; %n is how many are left. The leading spaces centre it over the buttons.</extracomment>
        <translation>
            <numerusform>     Tour gratuit restant&#xa0;: %n</numerusform>
            <numerusform>     Tours gratuits restants&#xa0;: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Freespins Completed          </source>
        <extracomment>Under the reels once the run&apos;s last free spin has turned.</extracomment>
        <translation>Tours gratuits finis          </translation>
    </message>
    <message>
        <source>Current Player       %1</source>
        <extracomment>The main window&apos;s title; %1 is the player&apos;s name. The spaces stand between the two on the title bar.</extracomment>
        <translation>Joueur       %1</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;about</source>
        <extracomment>The commands of the menu bar; the letter after &amp; is the one that opens it with Alt. Choose letters so that no two commands of the bar share one (About, Paytable, Options, Exit, History, Sound, View, Help).</extracomment>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Paytable</source>
        <translation>&amp;Table des gains</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historique</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>&amp;Mute</source>
        <extracomment>Sound menu: no sound at all.</extracomment>
        <translation>&amp;Muet</translation>
    </message>
    <message>
        <source>Volume %1 %</source>
        <extracomment>Sound menu: the loudness, %1 in percent.</extracomment>
        <translation>Volume %1&#xa0;%</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>The View and Help menus of the menu bar; their letters must differ from the other commands&apos; of the bar too.</extracomment>
        <translation>Affi&amp;chage</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Raccourcis clavier</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Sorry... You&apos;ve reached the limit, <byte value="xd"/>Please lose some more first<byte value="xd"/>(Shouldn&apos;t take long !!!)</source>
        <extracomment>Fast Money refused: the credits are near the most the game keeps. <byte value="xd"/> breaks the line; the tone is a joke.</extracomment>
        <translation>Désolé... Vous avez atteint la limite, <byte value="xd"/>Perdez-en d&apos;abord un peu<byte value="xd"/>(Ça ne devrait pas tarder&#xa0;!!!)</translation>
    </message>
    <message>
        <source>A file of the game could not be kept.<byte value="xd"/>%1<byte value="xd"/>Your credits are not affected; the game goes on.</source>
        <extracomment>%1 names the file and says what went wrong; <byte value="xd"/> breaks the line.</extracomment>
        <translation>Un fichier du jeu n&apos;a pas pu être conservé.<byte value="xd"/>%1<byte value="xd"/>Vos crédits n&apos;en souffrent pas&#xa0;; le jeu continue.</translation>
    </message>
    <message>
        <source>Your credits could not be saved.<byte value="xd"/>%1<byte value="xd"/>The game goes on and keeps trying to save them.</source>
        <extracomment>%1 names the file and says what went wrong; <byte value="xd"/> breaks the line.</extracomment>
        <translation>Vos crédits n&apos;ont pas pu être enregistrés.<byte value="xd"/>%1<byte value="xd"/>Le jeu continue et réessaie de les enregistrer.</translation>
    </message>
    <message>
        <source>               LARGE FONTS BEING USED !!!</source>
        <extracomment>The title of the message shown when the screen is not at 96 pixels per inch; the spaces centre it.</extracomment>
        <translation>               GRANDES POLICES UTILISÉES&#xa0;!!!</translation>
    </message>
    <message>
        <source>You are still using Large Fonts!!,This Game Will Not Run Correctly.<byte value="xd"/>There is no facility in this software to change them.<byte value="xd"/>To Change Manually :-<byte value="xd"/>Right Click On DeskTop<byte value="xd"/>Select Properties<byte value="xd"/>Select Settings<byte value="xd"/>Click Advanced Button<byte value="xd"/>Select SMALL Fonts (or 96 DPI)<byte value="xd"/>A Re-Boot Is Then Required<byte value="xd"/><byte value="xd"/>To Change Back After Do The Reverse :-<byte value="xd"/></source>
        <extracomment>The message shown when the screen is not at 96 pixels per inch, before the game ends. <byte value="xd"/> breaks the line.</extracomment>
        <translation>Vous utilisez toujours de grandes polices&#xa0;!! Ce jeu ne fonctionnera pas correctement.<byte value="xd"/>Ce logiciel ne permet pas de les changer.<byte value="xd"/>Pour les changer à la main&#xa0;:-<byte value="xd"/>Clic droit sur le Bureau<byte value="xd"/>Choisir Propriétés<byte value="xd"/>Choisir Paramètres<byte value="xd"/>Cliquer sur le bouton Avancé<byte value="xd"/>Choisir PETITES polices (ou 96 PPP)<byte value="xd"/>Un redémarrage est ensuite nécessaire<byte value="xd"/><byte value="xd"/>Pour revenir en arrière, faire l&apos;inverse&#xa0;:-<byte value="xd"/></translation>
    </message>
    <message>
        <source>Zuruv_Valdoran is already running, with the player records in<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Only one copy of the game can use them at a time, so this copy will close.</source>
        <extracomment>%1 is the file of the player records.</extracomment>
        <translation>Zuruv_Valdoran est déjà lancé, avec les fiches des joueurs dans<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Une seule copie du jeu peut les utiliser à la fois, cette copie va donc se fermer.</translation>
    </message>
    <message>
        <source>a second copy cannot bring this one forward</source>
        <translation>une deuxième copie ne pourra pas ramener celle-ci au premier plan</translation>
    </message>
    <message>
        <source>the last games could not be kept in the history: %1</source>
        <extracomment>%1 names the file and says what went wrong.</extracomment>
        <translation>les dernières parties n’ont pas pu être conservées dans l’historique : %1</translation>
    </message>
    <message>
        <source>These values in %1 are not numbers and could not be read:<byte value="xd"/>%2<byte value="xd"/>The game goes on without them, and its next save writes its own values in their place.</source>
        <extracomment>%1 is the player file; %2 its keys that hold no number, one a line, as &quot;[player1] bank&quot;.</extracomment>
        <translation>Ces valeurs de %1 ne sont pas des nombres et n’ont pas pu être lues :<byte value="xd"/>%2<byte value="xd"/>Le jeu continue sans elles, et sa prochaine sauvegarde écrit ses propres valeurs à leur place.</translation>
    </message>
    <message>
        <source>Zuruv_Valdoran cannot start: there is no home folder to keep the player records in. HOME is not set to a folder, the account has none in the password database, and XDG_CONFIG_HOME and XDG_DATA_HOME are not both set.</source>
        <translation>Zuruv_Valdoran ne peut pas démarrer : il n’y a pas de dossier personnel où garder les fiches des joueurs. HOME ne désigne pas un dossier, le compte n’en a pas dans la base des mots de passe, et XDG_CONFIG_HOME et XDG_DATA_HOME ne sont pas définis tous les deux.</translation>
    </message>
    <message>
        <source>Zuruv_Valdoran cannot make sure that no other copy of the game uses the player records in<byte value="xd"/>
%1<byte value="xd"/>
(%2), so it will not start.</source>
        <extracomment>%1 is the file of the player records, %2 why no lock could be had on it.</extracomment>
        <translation>Zuruv_Valdoran ne peut pas s’assurer qu’aucune autre copie du jeu n’utilise les fiches des joueurs dans<byte value="xd"/>
%1<byte value="xd"/>
(%2), il ne démarrera donc pas.</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Games Played            </source>
        <extracomment>The statistics of the Options window. Each comes three times, with different spaces after it: before its number, and alone after the window opens or a slot is chosen. The spaces line the numbers up; a translation may space them as its own words need, as long as the line fits its box.</extracomment>
        <translation>Parties jouées            </translation>
    </message>
    <message>
        <source>Games Played      </source>
        <translation>Parties jouées      </translation>
    </message>
    <message>
        <source>Games Played          </source>
        <translation>Parties jouées          </translation>
    </message>
    <message>
        <source>Total Wagered           </source>
        <translation>Total misé               </translation>
    </message>
    <message>
        <source>Total Wagered     </source>
        <translation>Total misé       </translation>
    </message>
    <message>
        <source>Total Wagered         </source>
        <translation>Total misé           </translation>
    </message>
    <message>
        <source>Total Won                   </source>
        <translation>Total gagné               </translation>
    </message>
    <message>
        <source>Total Won      </source>
        <translation>Total gagné      </translation>
    </message>
    <message>
        <source>Total Won          </source>
        <translation>Total gagné          </translation>
    </message>
    <message>
        <source>Winning/Losing           </source>
        <translation>Gain/Perte                </translation>
    </message>
    <message>
        <source>Winning/Losing     </source>
        <translation>Gain/Perte         </translation>
    </message>
    <message>
        <source>Winning/Losing      </source>
        <translation>Gain/Perte          </translation>
    </message>
    <message>
        <source>Returned To Player     % </source>
        <translation>Taux de retour          % </translation>
    </message>
    <message>
        <source>Returned To Player     </source>
        <translation>Taux de retour       </translation>
    </message>
    <message>
        <source>Returned To Player </source>
        <translation>Taux de retour </translation>
    </message>
    <message>
        <source>Total Invested             </source>
        <translation>Total investi               </translation>
    </message>
    <message>
        <source>Total Invested      </source>
        <translation>Total investi       </translation>
    </message>
    <message>
        <source>Total Invested     </source>
        <translation>Total investi      </translation>
    </message>
    <message>
        <source>Current Player    %1</source>
        <extracomment>The box of the chosen slot&apos;s player; %1 is the name in capitals. The three differ in the spaces after the words, which a translation may keep the same.</extracomment>
        <translation>Joueur    %1</translation>
    </message>
    <message>
        <source>Current Player   %1</source>
        <translation>Joueur   %1</translation>
    </message>
    <message>
        <source>Current Player  %1</source>
        <translation>Joueur  %1</translation>
    </message>
    <message>
        <source>Vacant</source>
        <extracomment>A player slot that no one has named yet.</extracomment>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Current Speed =   %1</source>
        <extracomment>Under the reel-speed options; %1 is the chosen speed, 1 to 5 (none before one is chosen).</extracomment>
        <translation>Vitesse actuelle =   %1</translation>
    </message>
    <message>
        <source>Valdoran Options</source>
        <extracomment>The Options window&apos;s title, and the frame around all of it.</extracomment>
        <translation>Options de Valdoran</translation>
    </message>
    <message>
        <source>Input Player Name                                        Then Enter</source>
        <extracomment>One label around the name box: the words before the spaces stand left of the box, those after them right of it. Keep the two parts that far apart.</extracomment>
        <translation>Nom du joueur                                                puis Entrée</translation>
    </message>
    <message>
        <source>O.K. Close and save changes</source>
        <translation>OK : fermer et enregistrer</translation>
    </message>
    <message>
        <source>Win Counter</source>
        <extracomment>The frame of the two options that switch the counting up of wins on or off.</extracomment>
        <translation>Compteur de gains</translation>
    </message>
    <message>
        <source>Screen Size</source>
        <translation>Taille d&apos;écran</translation>
    </message>
    <message>
        <source>800 X 600 Small</source>
        <extracomment>The game drawn as on an 800 x 600 screen: small on the desktop.</extracomment>
        <translation>800 X 600 Petit</translation>
    </message>
    <message>
        <source>640 X 480  Large</source>
        <extracomment>The game drawn as on a 640 x 480 screen: large on the desktop.</extracomment>
        <translation>640 X 480  Grand</translation>
    </message>
    <message>
        <source>Note:- Some machines  may not support this function.</source>
        <translation>Remarque&#xa0;: certaines machines ne gèrent pas cette fonction.</translation>
    </message>
    <message>
        <source>Reel Speed</source>
        <translation>Vitesse des rouleaux</translation>
    </message>
    <message>
        <source>&lt;&lt;&lt;Faster                              Slower&gt;&gt;&gt;</source>
        <extracomment>Under the five reel-speed options: the left end is the fastest, the right end the slowest. Keep the two words that far apart.</extracomment>
        <translation>&lt;&lt;&lt;Plus vite                         Plus lent&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Payout %</source>
        <extracomment>The frame of the payout levels: how much of what is wagered the machine pays back.</extracomment>
        <translation>Redistribution&#xa0;%</translation>
    </message>
    <message>
        <source>Tight</source>
        <comment>payout level</comment>
        <extracomment>The payout level that pays back least: large wins are often drawn again.</extracomment>
        <translation>Serré</translation>
    </message>
    <message>
        <source>Loose</source>
        <comment>payout level</comment>
        <extracomment>The payout level between Tight and Looser (a &quot;loose&quot; machine pays generously).</extracomment>
        <translation>Large</translation>
    </message>
    <message>
        <source>Looser !!</source>
        <comment>payout level</comment>
        <extracomment>The payout level that pays back most.</extracomment>
        <translation>Plus large&#xa0;!!</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Nom du joueur</translation>
    </message>
    <message>
        <source>type a name of up to 12 characters, then press Enter</source>
        <translation>tapez un nom d&apos;au plus 12 caractères, puis appuyez sur Entrée</translation>
    </message>
    <message>
        <source>Win counter on</source>
        <translation>Compteur de gains activé</translation>
    </message>
    <message>
        <source>Win counter off</source>
        <translation>Compteur de gains désactivé</translation>
    </message>
    <message>
        <source>Reel speed %1</source>
        <extracomment>A screen reader&apos;s name of a reel-speed option; %1 is 1 (fastest) to 5.</extracomment>
        <translation>Vitesse des rouleaux %1</translation>
    </message>
    <message>
        <source>fastest</source>
        <translation>la plus rapide</translation>
    </message>
    <message>
        <source>slowest</source>
        <translation>la plus lente</translation>
    </message>
    <message>
        <source>Nothing Entered</source>
        <extracomment>The name box was empty, or held more than 12 characters, when Enter was pressed.</extracomment>
        <translation>Aucun nom saisi</translation>
    </message>
    <message>
        <source>Name Too Long</source>
        <translation>Nom trop long</translation>
    </message>
    <message>
        <source>Wincounter ON</source>
        <extracomment>The option that shows, of the two, says whether wins are counted up.</extracomment>
        <translation>Compteur OUI</translation>
    </message>
    <message>
        <source>Wincounter OFF</source>
        <translation>Compteur NON</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete Current Player&apos;s Details ?</source>
        <translation>Voulez-vous vraiment effacer les données du joueur actuel&#xa0;?</translation>
    </message>
    <message>
        <source>Delete Currentplayer  (%1) Details</source>
        <extracomment>The button that sets the chosen slot&apos;s credits and statistics back to nothing; %1 is the player&apos;s name as typed.</extracomment>
        <translation>Effacer les données de  (%1)</translation>
    </message>
</context>
<context>
    <name>Paytable</name>
    <message>
        <source>PAYTABLE</source>
        <translation>TABLE DES GAINS</translation>
    </message>
    <message>
        <source>Close Paytable</source>
        <translation>Fermer la table</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>BET %1</source>
        <extracomment>The names a screen reader reads of the main window&apos;s buttons; the buttons&apos; legends say the same. %1 is the bet per line.</extracomment>
        <translation>MISE %1</translation>
    </message>
    <message numerus="yes">
        <source>spin at %n credit(s) per line</source>
        <translation>
            <numerusform>lancer à %n crédit par ligne</numerusform>
            <numerusform>lancer à %n crédits par ligne</numerusform>
        </translation>
    </message>
    <message>
        <source>PLAY %1</source>
        <comment>button: lines played</comment>
        <extracomment>The button that chooses how many lines are played; %1 is their number.</extracomment>
        <translation>LIGNES %1</translation>
    </message>
    <message numerus="yes">
        <source>play %n line(s)</source>
        <translation>
            <numerusform>jouer %n ligne</numerusform>
            <numerusform>jouer %n lignes</numerusform>
        </translation>
    </message>
    <message>
        <source>COINS</source>
        <translation>PIÈCES</translation>
    </message>
    <message>
        <source>insert 15 credits</source>
        <translation>insérer 15 crédits</translation>
    </message>
    <message>
        <source>Fast Money</source>
        <translation>Argent rapide</translation>
    </message>
    <message>
        <source>insert 5000 credits</source>
        <translation>insérer 5000 crédits</translation>
    </message>
    <message>
        <source>DOUBLE UP</source>
        <translation>QUITTE OU DOUBLE</translation>
    </message>
    <message>
        <source>gamble the win on a card</source>
        <translation>jouer le gain sur une carte</translation>
    </message>
    <message>
        <source>TAKE WIN</source>
        <translation>ENCAISSER</translation>
    </message>
    <message>
        <source>collect the total of the free spins</source>
        <translation>encaisser le total des tours gratuits</translation>
    </message>
    <message>
        <source>RED</source>
        <translation>ROUGE</translation>
    </message>
    <message>
        <source>bet on a red card: pays twice the amount at risk</source>
        <translation>miser sur une carte rouge&#xa0;: paie deux fois la somme en jeu</translation>
    </message>
    <message>
        <source>BLACK</source>
        <translation>NOIR</translation>
    </message>
    <message>
        <source>bet on a black card: pays twice the amount at risk</source>
        <translation>miser sur une carte noire&#xa0;: paie deux fois la somme en jeu</translation>
    </message>
    <message>
        <source>HEARTS</source>
        <translation>CŒUR</translation>
    </message>
    <message>
        <source>CLUBS</source>
        <translation>TRÈFLE</translation>
    </message>
    <message>
        <source>DIAMONDS</source>
        <translation>CARREAU</translation>
    </message>
    <message>
        <source>SPADES</source>
        <translation>PIQUE</translation>
    </message>
    <message>
        <source>bet on %1: pays four times the amount at risk</source>
        <extracomment>%1 is the suit in small letters (hearts, clubs, diamonds, spades).</extracomment>
        <translation>miser sur %1&#xa0;: paie quatre fois la somme en jeu</translation>
    </message>
    <message>
        <source>end the gamble and collect the amount at risk</source>
        <translation>arrêter le quitte ou double et encaisser la somme en jeu</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Crédits</translation>
    </message>
    <message>
        <source>Credits in dollars</source>
        <translation>Crédits en dollars</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Win in dollars</source>
        <translation>Gain en dollars</translation>
    </message>
    <message>
        <source>Total bet</source>
        <translation>Mise totale</translation>
    </message>
    <message>
        <source>Total bet in dollars</source>
        <translation>Mise totale en dollars</translation>
    </message>
    <message>
        <source>Free spins</source>
        <translation>Tours gratuits</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Past card</source>
        <translation>Carte précédente</translation>
    </message>
    <message>
        <source>Gamble result</source>
        <translation>Résultat du quitte ou double</translation>
    </message>
    <message>
        <source>Gamble</source>
        <translation>Quitte ou double</translation>
    </message>
    <message>
        <source>guess the colour or the suit of the card</source>
        <translation>deviner la couleur ou l&apos;enseigne de la carte</translation>
    </message>
    <message>
        <source>Line %1</source>
        <extracomment>The marker of a payline at the side of the reels; %1 is its number.</extracomment>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>Reel %1: %2</source>
        <extracomment>A reel as a screen reader reads it: %1 its number, %2 the symbols it shows, separated by commas.</extracomment>
        <translation>Rouleau %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>top to bottom</source>
        <translation>de haut en bas</translation>
    </message>
    <message>
        <source>played</source>
        <extracomment>A payline&apos;s marker at the side of the reels: the line is played or not.</extracomment>
        <translation>jouée</translation>
    </message>
    <message>
        <source>not played</source>
        <translation>non jouée</translation>
    </message>
</context>
<context>
    <name>Symbols</name>
    <message>
        <source>Mace</source>
        <comment>reel symbol</comment>
        <extracomment>The symbols of the reels, as the pay table names them.</extracomment>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Tent</source>
        <comment>reel symbol</comment>
        <translation>Tente</translation>
    </message>
    <message>
        <source>Banner</source>
        <comment>reel symbol</comment>
        <translation>Bannière</translation>
    </message>
    <message>
        <source>Lion</source>
        <comment>reel symbol</comment>
        <translation>Lion</translation>
    </message>
    <message>
        <source>Knight</source>
        <comment>reel symbol</comment>
        <translation>Chevalier</translation>
    </message>
    <message>
        <source>Helmet</source>
        <comment>reel symbol</comment>
        <translation>Heaume</translation>
    </message>
    <message>
        <source>King</source>
        <comment>reel symbol</comment>
        <translation>Roi</translation>
    </message>
    <message>
        <source>Queen</source>
        <comment>reel symbol</comment>
        <translation>Dame</translation>
    </message>
    <message>
        <source>Jack</source>
        <comment>reel symbol</comment>
        <translation>Valet</translation>
    </message>
    <message>
        <source>Nine</source>
        <comment>reel symbol</comment>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Castle</source>
        <comment>reel symbol</comment>
        <translation>Château</translation>
    </message>
    <message>
        <source>Shield</source>
        <comment>reel symbol</comment>
        <translation>Bouclier</translation>
    </message>
</context>
</TS>
