<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>app</name>
    <message>
        <source>The screen resolution is some low for this program.
Please use an higher screen resolution.
Will you continue anyway?</source>
        <translation>La risoluzione dello schermo è bassa per questo programma.
Usa una risoluzione più alta.
Vuoi continuare comunque?</translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation>La lingua cambia al prossimo avvio.</translation>
    </message>
    <message>
        <source>Exit Velmora?</source>
        <translation>Uscire da Velmora?</translation>
    </message>
    <message>
        <source>it was kept by another version of Velmora</source>
        <translation>è stata salvata da un&apos;altra versione di Velmora</translation>
    </message>
    <message>
        <source>its journal is damaged</source>
        <translation>il suo diario è danneggiato</translation>
    </message>
    <message>
        <source>its journal does not replay</source>
        <translation>il suo diario non si può rigiocare</translation>
    </message>
    <message>
        <source>Resume the match: %1 %2 · %3 %4, to %5</source>
        <translation>Riprendi la partita: %1 %2 · %3 %4, a %5</translation>
    </message>
    <message>
        <source>The unfinished match cannot be resumed (%1); it is kept as %2.</source>
        <translation>La partita non finita non si può riprendere (%1); è conservata come %2.</translation>
    </message>
    <message>
        <source>Velmora met an internal error and has to end:
%1</source>
        <translation>Velmora ha incontrato un errore interno e deve terminare:
%1</translation>
    </message>
    <message>
        <source>Cancella statistiche</source>
        <translation>Cancella statistiche</translation>
    </message>
    <message>
        <source>Cancellare? (Delete?))</source>
        <translation>Cancellare?</translation>
    </message>
</context>
<context>
    <name>cards</name>
    <message>
        <source>Ace</source>
        <translation>Asso</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Fante</translation>
    </message>
    <message>
        <source>Knight</source>
        <translation>Cavallo</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Re</translation>
    </message>
    <message>
        <source>Coins</source>
        <translation>denari</translation>
    </message>
    <message>
        <source>Cups</source>
        <translation>coppe</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>bastoni</translation>
    </message>
    <message>
        <source>Swords</source>
        <translation>spade</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
</context>
<context>
    <name>deal</name>
    <message>
        <source>Repeat</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>%1 will play in couple
Go to dealer choice</source>
        <translation>%1 in coppia
Alla scelta del mazziere</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Velmora cannot save your settings and results in %1 (%2); the game goes on.</source>
        <translation>Velmora non può salvare impostazioni e risultati in %1 (%2); il gioco continua.</translation>
    </message>
    <message>
        <source>The couple %1 -  %2  games </source>
        <translation>La coppia %1 -  %2  partite </translation>
    </message>
    <message>
        <source>     WINS %1 %</source>
        <translation>     VITTORIE %1 %</translation>
    </message>
</context>
<context>
    <name>score</name>
    <message>
        <source>YES</source>
        <translation>SÌ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
</context>
<context>
    <name>status</name>
    <message>
        <source>an %1</source>
        <translation>un %1</translation>
    </message>
    <message>
        <source>a %1</source>
        <translation>un %1</translation>
    </message>
    <message>
        <source>Type your name, choose your partner and click OK</source>
        <translation>Scrivi il tuo nome, scegli il compagno e premi OK</translation>
    </message>
    <message>
        <source>The couples are drawn: the seven and the king of coins play together</source>
        <translation>Si sorteggiano le coppie: il sette e il re di denari giocano insieme</translation>
    </message>
    <message>
        <source>Click the button to go on to the dealer choice</source>
        <translation>Premi il pulsante per passare alla scelta del mazziere</translation>
    </message>
    <message>
        <source>Click the deck to draw a card for your couple</source>
        <translation>Clicca il mazzo per pescare una carta per la tua coppia</translation>
    </message>
    <message>
        <source>Click the deck to draw a card for %1</source>
        <translation>Clicca il mazzo per pescare una carta per %1</translation>
    </message>
    <message>
        <source>Equal values: draw again</source>
        <translation>Valori uguali: si pesca di nuovo</translation>
    </message>
    <message>
        <source>%1 win the cut</source>
        <translation>%1 vincono il taglio</translation>
    </message>
    <message>
        <source>%1 deals</source>
        <translation>%1 fa le carte</translation>
    </message>
    <message>
        <source>Your turn: click a card of your hand</source>
        <translation>Tocca a te: clicca una carta della tua mano</translation>
    </message>
    <message>
        <source>Click the table card of value %1 to take it</source>
        <translation>Clicca la carta in tavola di valore %1 per prenderla</translation>
    </message>
    <message>
        <source>Click the table cards that add up to %1</source>
        <translation>Clicca le carte in tavola che sommano %1</translation>
    </message>
    <message>
        <source>%1 is playing</source>
        <translation>Gioca %1</translation>
    </message>
    <message>
        <source>The hand is over: the score is in the score window</source>
        <translation>La mano è finita: i punti sono nella finestra dei punti</translation>
    </message>
    <message>
        <source>%1 takes %2 with %3</source>
        <translation>%1 prende %2 con %3</translation>
    </message>
    <message>
        <source>%1 lays %2</source>
        <translation>%1 cala %2</translation>
    </message>
    <message>
        <source>Sweep! %1</source>
        <translation>Scopa! %1</translation>
    </message>
    <message>
        <source>%1 take the cards left on the table</source>
        <translation>%1 prendono le carte rimaste in tavola</translation>
    </message>
    <message>
        <source>%1 win the match by %2 point, %3 to %4</source>
        <translation>%1 vincono la partita di %2 punto, %3 a %4</translation>
    </message>
    <message>
        <source>%1 win the match by %2 points, %3 to %4</source>
        <translation>%1 vincono la partita di %2 punti, %3 a %4</translation>
    </message>
    <message>
        <source>%1 %2 (%3 sweep)</source>
        <translation>%1 %2 (%3 scopa)</translation>
    </message>
    <message>
        <source>%1 %2 (%3 sweeps)</source>
        <translation>%1 %2 (%3 scope)</translation>
    </message>
    <message>
        <source>The game type and the target can be changed when the program starts again</source>
        <translation>Il tipo di partita e i punti si possono cambiare al prossimo avvio del programma</translation>
    </message>
    <message>
        <source>%1 · %2, to %3</source>
        <translation>%1 · %2, a %3</translation>
    </message>
    <message>
        <source>Deck sealed: %1</source>
        <translation>Mazzo sigillato: %1</translation>
    </message>
</context>
<context>
    <name>table</name>
    <message>
        <source>in your hand</source>
        <translation>nella tua mano</translation>
    </message>
    <message>
        <source>on the table</source>
        <translation>in tavola</translation>
    </message>
    <message>
        <source>played by %1</source>
        <translation>giocata da %1</translation>
    </message>
    <message>
        <source>taken by %1 with a sweep</source>
        <translation>presa da %1 con una scopa</translation>
    </message>
</context>
<context>
    <name>texts</name>
    <message>
        <source>VELMORA - THE FOUR-PLAYER FISHING GAME

This card game is centuries old and is played all over Italy, in homes, bars and clubs, from the mountains of the north to the islands of the south. Four players sit at the table in two couples, partners facing each other, and the game builds on the rules of the two-player fishing game: you catch the cards on the table with the cards in your hand.
Each of the three computer players of this program has a character of its own: one trusts his memory and his luck, one trusts her courage, one likes to break up the pairs on the table. Play with each of them as your partner, and over time the statistics will show you which one suits you best.
The classic game starts with four cards face up on the table. In the variant without initial cards the table starts empty and every player gets ten cards, which makes the opening less certain.
With French-suited cards the diamonds take the part of the coins (denari).

PARTNER CHOICE

Before each match you may pick Matteo, Maria or Carlo as your partner, or let the program draw the couples at random. In any case the program then chooses the dealing couple: you draw one card for each couple from the deck, and the couple with the higher card deals. The dealer is one of the two players of that couple.

GAME RULES

The dealer lays four cards face up on the table and deals each player a whole hand at once, nine cards (ten in the variant without initial cards), starting with the player on the dealer&apos;s right. That player plays first, and play goes round the table.
When you play a card and a table card of the same value lies on the table, you must take it (one card only). Otherwise you may take two or more table cards whose values add up to the value of the card you play. A card that can take nothing stays on the table.
Click a card of your hand to play it, then click the table cards you want to take: they are marked in red. Click a marked card again to release it. The play is made as soon as the marked cards form a legal capture.
Emptying the table is a sweep (scopa): it is worth one point, and the sweeping card is shown face up beside the couple&apos;s pile. Emptying the table with the last card of the hand is no sweep. At the end of the hand the cards left on the table go to the couple that made the last capture.
After each hand a couple scores one point for the most cards, one for the most coins, one for the seven of coins (settebello), one for the better primiera, and one for every sweep.
The primiera counts the best card of each suit with these values: Seven 21, Six 18, Ace 16, Five 15, Four 14, Three 13, Two 12, figures (eight, nine, ten) 10. The couple with the higher total wins the point; on equal totals nobody does.
The match is won by the couple that first reaches 11 or 21 points (see the Game menu) with more points than the other couple.

Some advice: take many cards, prefer the coins, build your primiera with sevens and sixes, hunt the seven of coins and the aces, and look for sweeps, but do not leave your opponents an easy one.
</source>
        <translation>VELMORA - IL GIOCO DI PESCA A QUATTRO

Questo gioco di carte ha secoli di storia e si gioca in tutta Italia, in casa, nei bar e nei circoli, dalle montagne del nord alle isole del sud. Quattro giocatori siedono al tavolo in due coppie, con i compagni uno di fronte all&apos;altro, e il gioco si basa sulle regole del gioco di pesca a due: si prendono le carte in tavola con le carte della propria mano.
Ognuno dei tre giocatori del computer di questo programma ha un carattere tutto suo: uno si fida della memoria e della fortuna, una si fida del proprio coraggio, uno ama rompere le coppie in tavola. Gioca con ciascuno di loro come compagno e col tempo le statistiche ti diranno quale ti si addice di più.
La partita classica comincia con quattro carte scoperte in tavola. Nella variante senza carte iniziali la tavola comincia vuota e ogni giocatore riceve dieci carte, il che rende l&apos;apertura meno sicura.
Con le carte francesi i quadri fanno le veci dei denari.

SCELTA DEL COMPAGNO

Prima di ogni partita puoi scegliere come compagno Matteo, Maria o Carlo, oppure lasciare che il programma sorteggi le coppie. In ogni caso il programma sceglie poi la coppia che fa le carte: peschi dal mazzo una carta per ciascuna coppia e la coppia con la carta più alta fa le carte. Il mazziere è uno dei due giocatori di quella coppia.

REGOLE DEL GIOCO

Il mazziere mette quattro carte scoperte in tavola e dà a ogni giocatore una mano intera in una volta, nove carte (dieci nella variante senza carte iniziali), cominciando dal giocatore alla sua destra. Quel giocatore gioca per primo e il gioco gira intorno al tavolo.
Quando giochi una carta e in tavola c&apos;è una carta dello stesso valore, devi prenderla (una sola carta). Altrimenti puoi prendere due o più carte in tavola i cui valori sommano il valore della carta che giochi. Una carta che non prende nulla resta in tavola.
Clicca una carta della tua mano per giocarla, poi clicca le carte in tavola che vuoi prendere: si segnano in rosso. Clicca di nuovo una carta segnata per lasciarla. La giocata si compie appena le carte segnate formano una presa valida.
Svuotare la tavola è una scopa: vale un punto, e la carta della scopa si mostra scoperta accanto al mazzetto della coppia. Svuotare la tavola con l&apos;ultima carta della mano non è scopa. Alla fine della mano le carte rimaste in tavola vanno alla coppia che ha fatto l&apos;ultima presa.
Dopo ogni mano una coppia segna un punto per le Carte (la maggioranza delle carte), uno per i Denari, uno per il Settebello (il sette di denari), uno per la Primiera migliore e uno per ogni scopa.
La Primiera conta la carta migliore di ogni seme con questi valori: sette 21, sei 18, asso 16, cinque 15, quattro 14, tre 13, due 12, figure (fante, cavallo, re) 10. La coppia con il totale più alto vince il punto; a totali pari nessuno.
Vince la partita la coppia che per prima arriva a 11 o 21 punti (vedi il menu Partita) con più punti dell&apos;altra coppia.

Qualche consiglio: prendi molte carte, preferisci i denari, costruisci la primiera con sette e sei, dai la caccia al settebello e agli assi, e cerca le scope, ma non lasciarne una facile agli avversari.
</translation>
    </message>
    <message>
        <source>- In Option menu you can find 
the play rate control more 
suited to your computer
- Also don&apos;t forget to digit your 
name. It&apos;s an important thing 
for statistics.
These settings will stay 
memorized until you change 
them. 
</source>
        <translation>- Nel menu Opzioni trovi 
la velocità di gioco più 
adatta al tuo computer
- Non dimenticare di scrivere 
il tuo nome: è importante 
per le statistiche.
Queste impostazioni restano 
memorizzate finché non 
le cambi. 
</translation>
    </message>
    <message>
        <source>Velmora
ver. 5.5.2
Cards from Trieste
%1
%2</source>
        <translation>Velmora
ver. 5.5.2
Carte triestine
%1
%2</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Tutti i diritti riservati.</translation>
    </message>
</context>
<context>
    <name>velmora::qt::TableWindow</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>Classic with 4 cards on the table</source>
        <translation>Classica con 4 carte in tavola</translation>
    </message>
    <message>
        <source>Without initial cards on the table</source>
        <translation>Senza carte iniziali in tavola</translation>
    </message>
    <message>
        <source>11 points score game</source>
        <translation>Partita a 11 punti</translation>
    </message>
    <message>
        <source>21 points score game</source>
        <translation>Partita a 21 punti</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Regole</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Musica</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>SEQUENTIAL MODE</source>
        <translation>IN SEQUENZA</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Game rate</source>
        <translation>Velocità di gioco</translation>
    </message>
    <message>
        <source>low</source>
        <translation>bassa</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>media</translation>
    </message>
    <message>
        <source>high</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>Delete statistics</source>
        <translation>Cancella statistiche</translation>
    </message>
    <message>
        <source>Computer players</source>
        <translation>Giocatori del computer</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Personaggi</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Esperto</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>La lingua del desktop</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Riga di stato</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Storico</translation>
    </message>
    <message>
        <source>Larger text</source>
        <translation>Testo più grande</translation>
    </message>
</context>
<context>
    <name>velmora::screens::HistoryWindow</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Compagno</translation>
    </message>
    <message>
        <source>Opponents</source>
        <translation>Avversari</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Vincitori</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>Mani</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>not finished</source>
        <translation>non finita</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Storico</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Partite</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Mano</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Hands of the match</source>
        <translation>Mani della partita</translation>
    </message>
    <message>
        <source>Double click a hand, or press Enter, to replay it</source>
        <translation>Doppio clic su una mano, o Invio, per rivederla</translation>
    </message>
    <message>
        <source>No match has been kept yet.</source>
        <translation>Non è ancora stata conservata nessuna partita.</translation>
    </message>
    <message>
        <source>This hand can no longer be read from the history.</source>
        <translation>Questa mano non si può più leggere dallo storico.</translation>
    </message>
</context>
<context>
    <name>velmora::screens::PartnerPanel</name>
    <message>
        <source>Matteo has moderate mnemonic capacity. Normally he relies himself on safe from risk pieces of play but he doesn&apos;t despise some more daring movement. Obviously he must bring his own memory to account and his propitious day too.</source>
        <translation>Matteo ha una memoria discreta. Di solito si affida a giocate sicure, ma non disdegna qualche mossa più ardita. Naturalmente deve fare i conti con la propria memoria e con la giornata favorevole.</translation>
    </message>
    <message>
        <source>Maria  has good  memory of the played cards. But hers saying is: &apos;the fortune favours the fearlesses. She commits the success of her own movements prevailingly to this characteristic and often the fortune is in hers favour.</source>
        <translation>Maria ricorda bene le carte giocate. Ma il suo motto è: &apos;la fortuna aiuta gli audaci&apos;. Affida il successo delle sue mosse soprattutto a questo, e spesso la fortuna è dalla sua parte.</translation>
    </message>
    <message>
        <source>Carlo is an old player. He prefers the &apos;spariglio&apos; technique (i.e. &apos;unmatch&apos;). Sometimes the instinctiveness damages him. Nevertheless good are the strategies of playing.</source>
        <translation>Carlo è un vecchio giocatore. Preferisce la tecnica dello spariglio. A volte l&apos;istinto lo danneggia, ma le sue strategie di gioco sono buone.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>That character cannot be saved</source>
        <translation>Quel carattere non si può salvare</translation>
    </message>
    <message>
        <source>Select your partner</source>
        <translation>Scegli il compagno</translation>
    </message>
    <message>
        <source>Random choice of the partner</source>
        <translation>Compagno a sorte</translation>
    </message>
    <message>
        <source>Max 6 char. Enter to continue</source>
        <translation>Max 6 caratteri. Invio per proseguire</translation>
    </message>
    <message>
        <source>Choose the Partner</source>
        <translation>Scegli il compagno</translation>
    </message>
    <message>
        <source>From 4 to 6 char. Enter to confirm</source>
        <translation>Da 4 a 6 caratteri. Invio per confermare</translation>
    </message>
    <message>
        <source>Type your name before click</source>
        <translation>Scrivi il tuo nome prima di cliccare</translation>
    </message>
    <message>
        <source>Red line = Wins percentage</source>
        <translation>Linea rossa = percentuale di vittorie</translation>
    </message>
    <message>
        <source>Click here to get useful informations about your partner choice. </source>
        <translation>Fai clic qui per avere informazioni utili sulla scelta del compagno. </translation>
    </message>
    <message>
        <source>You-Matteo</source>
        <translation>Tu-Matteo</translation>
    </message>
    <message>
        <source>You-Maria</source>
        <translation>Tu-Maria</translation>
    </message>
    <message>
        <source>You-Carlo </source>
        <translation>Tu-Carlo </translation>
    </message>
</context>
<context>
    <name>velmora::screens::ReplayWindow</name>
    <message>
        <source>Velmora - replay of hand %1</source>
        <translation>Velmora - rivedi la mano %1</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Riga di stato</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Prima</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Ultima</translation>
    </message>
    <message>
        <source>This hand&apos;s record cannot be replayed.</source>
        <translation>La registrazione di questa mano non si può rivedere.</translation>
    </message>
    <message>
        <source>The hand&apos;s score</source>
        <translation>I punti della mano</translation>
    </message>
    <message>
        <source>As dealt</source>
        <translation>Come distribuita</translation>
    </message>
    <message>
        <source>Play %1 of %2</source>
        <translation>Giocata %1 di %2</translation>
    </message>
    <message>
        <source>The record of this hand stops making sense at play %1: the replay ends before it.</source>
        <translation>La registrazione di questa mano non ha più senso alla giocata %1: la replica finisce prima.</translation>
    </message>
    <message>
        <source>Your accuracy in this hand: %1% of your plays best or good.</source>
        <translation>La tua precisione in questa mano: %1% delle tue giocate migliori o buone.</translation>
    </message>
    <message>
        <source>In the match: %1%.</source>
        <translation>Nella partita: %1%.</translation>
    </message>
    <message>
        <source>best</source>
        <translation>migliore</translation>
    </message>
    <message>
        <source>good</source>
        <translation>buona</translation>
    </message>
    <message>
        <source>inaccuracy</source>
        <translation>imprecisione</translation>
    </message>
    <message>
        <source>mistake</source>
        <translation>errore</translation>
    </message>
    <message>
        <source>blunder</source>
        <translation>errore grave</translation>
    </message>
    <message>
        <source>Here %1 played the %2, the only play.</source>
        <translation>Qui %1 ha giocato: %2, l&apos;unica giocata possibile.</translation>
    </message>
    <message>
        <source>Here %1 played the %2: %3.</source>
        <translation>Qui %1 ha giocato: %2, %3.</translation>
    </message>
    <message>
        <source>Here %1 played the %2: %3, %4 points given up. The better play is outlined.</source>
        <translation>Qui %1 ha giocato: %2, %3, %4 punti persi. La giocata migliore è evidenziata.</translation>
    </message>
    <message>
        <source>The deck as it was sealed before the cut, then the salt: %1</source>
        <translation>Il mazzo come fu sigillato prima del taglio, poi il sale: %1</translation>
    </message>
</context>
<context>
    <name>velmora::screens::ScoreScreen</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>ESCI</translation>
    </message>
    <message>
        <source>S C O R E S</source>
        <translation>P U N T I</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Analisi</translation>
    </message>
</context>
</TS>
