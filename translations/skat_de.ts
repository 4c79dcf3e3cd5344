<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Driver</name>
    <message>
        <source>them&apos;s the breaks</source>
        <translation>Pech gehabt</translation>
    </message>
    <message>
        <source>some might call this cheating....</source>
        <translation>Manche würden das Schummeln nennen ....</translation>
    </message>
    <message>
        <source>Total Game Scores</source>
        <translation>Gesamtstand</translation>
    </message>
    <message>
        <source>There was a problem saving this game</source>
        <translation>Dieses Spiel konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>There was a problem loading the saved game.   I will start a new game.</source>
        <translation>Das gespeicherte Spiel konnte nicht geladen werden.   Ich beginne ein neues Spiel.</translation>
    </message>
    <message>
        <source>Nobody&apos;s Perfect</source>
        <translation>Niemand ist perfekt</translation>
    </message>
    <message>
        <source>Dear, Oh, Dear.</source>
        <translation>Ach du liebe Zeit.</translation>
    </message>
</context>
<context>
    <name>Skat</name>
    <message>
        <source>The file %1, which keeps the computer players&apos; strength, is damaged, so they play Standard. Choose their strength again under Bidding Rules.</source>
        <translation>Die Datei %1, in der die Spielstärke der Computerspieler steht, ist beschädigt; sie spielen deshalb Standard. Wähle ihre Spielstärke unter Reizregeln neu.</translation>
    </message>
    <message>
        <source>No folder for your data is known (HOME is not set), so your settings and saved games are kept in the program folder %1.</source>
        <translation>Es ist kein Ordner für deine Daten bekannt (HOME ist nicht gesetzt); deine Einstellungen und gespeicherten Spiele liegen deshalb im Programmordner %1.</translation>
    </message>
    <message>
        <source>it cannot be made (%1)</source>
        <translation>er kann nicht angelegt werden (%1)</translation>
    </message>
    <message>
        <source>the settings cannot be copied into it (%1)</source>
        <translation>die Einstellungen können nicht hineinkopiert werden (%1)</translation>
    </message>
    <message>
        <source>the sample game cannot be copied into it (%1)</source>
        <translation>das Beispielspiel kann nicht hineinkopiert werden (%1)</translation>
    </message>
    <message>
        <source>Your data folder %1 cannot be used: %2. This time your settings and saved games are kept in the program folder %3.</source>
        <translation>Dein Datenordner %1 kann nicht benutzt werden: %2. Diesmal liegen deine Einstellungen und gespeicherten Spiele im Programmordner %3.</translation>
    </message>
    <message>
        <source>The game you left unfinished last time cannot be continued: the file %1 is damaged (%2). A new game starts.</source>
        <translation>Das Spiel, das du zuletzt nicht beendet hast, kann nicht fortgesetzt werden: Die Datei %1 ist beschädigt (%2). Ein neues Spiel beginnt.</translation>
    </message>
    <message>
        <source>Your unfinished game could not be kept for next time (%1).</source>
        <translation>Dein nicht beendetes Spiel konnte nicht für das nächste Mal aufbewahrt werden (%1).</translation>
    </message>
    <message>
        <source>The picture file %1 is missing or damaged. %2</source>
        <translation>Die Bilddatei %1 fehlt oder ist beschädigt. %2</translation>
    </message>
    <message>
        <source>The bidding markers are drawn plainly.</source>
        <translation>Die Reizmarken werden einfach gezeichnet.</translation>
    </message>
    <message>
        <source>The cards are drawn plainly, so you can still play.</source>
        <translation>Die Karten werden einfach gezeichnet, damit du trotzdem spielen kannst.</translation>
    </message>
    <message>
        <source>The table textures (5.crd) could not be read; the table shows its plain colour.</source>
        <translation>Die Tischmuster (5.crd) können nicht gelesen werden; der Tisch zeigt seine einfache Farbe.</translation>
    </message>
    <message>
        <source>The table textures (5.crd) are damaged; the table shows its plain colour.</source>
        <translation>Die Tischmuster (5.crd) sind beschädigt; der Tisch zeigt seine einfache Farbe.</translation>
    </message>
    <message>
        <source>The screen resolution %1 is outside 320..16384 pixels; the screen&apos;s own size is used.</source>
        <translation>Die Bildschirmauflösung %1 liegt außerhalb von 320..16384 Pixeln; die Größe des Bildschirms wird verwendet.</translation>
    </message>
    <message>
        <source>The screen resolution &quot;%1&quot; is not of the form WIDTHxHEIGHT; the screen&apos;s own size is used.</source>
        <translation>Die Bildschirmauflösung &quot;%1&quot; hat nicht die Form BREITExHÖHE; die Größe des Bildschirms wird verwendet.</translation>
    </message>
    <message>
        <source>The file %1, which keeps the house rules, is damaged, so every house rule is off. Choose them again under Playing Rules.</source>
        <translation>Die Datei %1, in der die Hausregeln stehen, ist beschädigt; deshalb sind alle Hausregeln ausgeschaltet. Wähle sie unter Spielregeln neu.</translation>
    </message>
    <message>
        <source>The house rules could not be saved in %1.

The new choice applies until the program ends; the file keeps the old one.</source>
        <translation>Die Hausregeln konnten nicht in %1 gespeichert werden.

Die neue Wahl gilt, bis das Programm endet; die Datei behält die alte.</translation>
    </message>
</context>
<context>
    <name>TableAccessibility</name>
    <message>
        <source>Table</source>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>in your hand, playable</source>
        <translation>auf deiner Hand, spielbar</translation>
    </message>
    <message>
        <source>in your hand</source>
        <translation>auf deiner Hand</translation>
    </message>
    <message>
        <source>in the trick, played by %1</source>
        <translation>im Stich, gespielt von %1</translation>
    </message>
    <message>
        <source>in the skat</source>
        <translation>im Skat</translation>
    </message>
    <message>
        <source>in the open hand of %1</source>
        <translation>offen auf der Hand von %1</translation>
    </message>
    <message>
        <source>on the table</source>
        <translation>auf dem Tisch</translation>
    </message>
    <message>
        <source>%1 plays the %2</source>
        <translation>%1 spielt %2</translation>
    </message>
</context>
<context>
    <name>skat::Notice</name>
    <message>
        <source>them&apos;s the breaks</source>
        <translation>So ist das eben</translation>
    </message>
    <message>
        <source>some might call this cheating....</source>
        <translation>manche würden das Schummeln nennen....</translation>
    </message>
    <message>
        <source>but you can keep playing...</source>
        <translation>aber du kannst weiterspielen...</translation>
    </message>
    <message>
        <source>There was a problem saving this game</source>
        <translation>Dieses Spiel konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Total Game Scores</source>
        <translation>Gesamtergebnis</translation>
    </message>
    <message>
        <source>Nobody&apos;s Perfect</source>
        <translation>Niemand ist perfekt</translation>
    </message>
    <message>
        <source>Many thanks</source>
        <translation>Vielen Dank</translation>
    </message>
    <message>
        <source>Skat from Brindle rules</source>
        <translation>Skat from Brindle meldet</translation>
    </message>
    <message>
        <source>There is a fatal corruption in your set-up file.   I have created a new one for you.    I am sorry, but I have had to reset all the adjustable options back to the defaults - set them again in the menus.</source>
        <translation>Deine Einstellungsdatei ist schwer beschädigt.   Ich habe dir eine neue angelegt.    Leider musste ich alle einstellbaren Optionen auf die Grundwerte zurücksetzen - stell sie in den Menüs neu ein.</translation>
    </message>
    <message>
        <source>It looks like you have turned your screen to a different orientation.   Do you want this game to change as well (you will have to start a new game)?</source>
        <translation>Es sieht so aus, als hättest du deinen Bildschirm gedreht.   Soll sich das Spiel auch drehen (dann musst du ein neues Spiel beginnen)?</translation>
    </message>
    <message>
        <source>You can also choose &apos;cancel&apos; and turn your screen around again</source>
        <translation>Du kannst auch „Abbrechen“ wählen und den Bildschirm zurückdrehen</translation>
    </message>
</context>
<context>
    <name>skat::app::HintText</name>
    <message>
        <source>Play the %1: it is the only card worth playing</source>
        <translation>Spiel %1: keine andere Karte lohnt sich</translation>
    </message>
    <message>
        <source>Lay away the %1, then play %2: won in %3 of %4 deals tried</source>
        <translation>Drück %1, spiel %2: %3 von %4 Proben gewonnen</translation>
    </message>
    <message>
        <source>Lay away the %1 and the %2, then play %3: won in %4 of %5 deals tried</source>
        <translation>Drück %1 und %2, spiel %3: %4 von %5 Proben gewonnen</translation>
    </message>
    <message>
        <source>Pass: no game wins often enough (the best in %1 of %2 deals tried)</source>
        <translation>Passe: kein Spiel gewinnt oft genug (bestes: %1 von %2 Proben)</translation>
    </message>
    <message>
        <source>Pass: the hand is worth %1 at most (%2)</source>
        <translation>Passe: das Blatt ist höchstens %1 wert (%2)</translation>
    </message>
    <message>
        <source>Bid on, up to %1 (%2): won in %3 of %4 deals tried</source>
        <translation>Reiz weiter bis %1 (%2): %3 von %4 Proben gewonnen</translation>
    </message>
    <message>
        <source>Play Hand: %1 wins in %2 of %3 deals tried</source>
        <translation>Spiel Hand: %1 gewinnt %2 von %3 Proben</translation>
    </message>
    <message>
        <source>Take up the skat: %1 wins in %2 of %3 deals tried</source>
        <translation>Nimm den Skat: %1 gewinnt %2 von %3 Proben</translation>
    </message>
    <message>
        <source>Declare %1: won in %2 of %3 deals tried</source>
        <translation>Sag %1 an: %2 von %3 Proben gewonnen</translation>
    </message>
    <message>
        <source>Thinking about a hint...</source>
        <translation>Ein Tipp wird überlegt ...</translation>
    </message>
    <message>
        <source>A hint is given when it is your turn to decide.</source>
        <translation>Einen Tipp gibt es, wenn du an der Reihe bist.</translation>
    </message>
    <message>
        <source>Play the %1: won in %2 of %3 deals tried</source>
        <translation>Spiel %1: gewonnen in %2 von %3 Proben</translation>
    </message>
    <message>
        <source>Play the %1: the declarer loses %2 of %3 deals tried</source>
        <translation>Spiel %1: Alleinspieler verliert %2 von %3 Proben</translation>
    </message>
    <message>
        <source>Play the %1: it keeps your points low in the Ramsch</source>
        <translation>Spiel %1: so bleiben deine Augen im Ramsch niedrig</translation>
    </message>
</context>
<context>
    <name>skat::app::ProgramAnnouncer</name>
    <message>
        <source>You say Re!</source>
        <translation>Du sagst Re!</translation>
    </message>
    <message>
        <source>You say Kontra!</source>
        <translation>Du sagst Kontra!</translation>
    </message>
</context>
<context>
    <name>skat::dialogs::AboutBox</name>
    <message>
        <source>Copyright © Brindle Software. All rights reserved.
This program is provided as it is, without warranty of any kind. Brindle Software is not liable for any loss or damage that comes from using it.</source>
        <translation>Copyright © Brindle Software. Alle Rechte vorbehalten.
Dieses Programm wird so bereitgestellt, wie es ist, ohne jede Gewährleistung. Brindle Software haftet nicht für Verluste oder Schäden, die aus seiner Benutzung entstehen.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Please contact %1 to lodge any error reports or suggestions on improvements to the game.</source>
        <translation>Fehlerberichte und Vorschläge, wie das Spiel besser werden kann, schick bitte an %1.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminformationen...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>skat::dialogs::BiddingPanel</name>
    <message>
        <source>enter the score to accept up to</source>
        <translation>gib den Wert ein, bis zu dem du hältst</translation>
    </message>
    <message>
        <source>press here to accept up to this this value</source>
        <translation>hier drücken, um bis zu diesem Wert zu halten</translation>
    </message>
    <message>
        <source>allow bidding up to .....</source>
        <translation>halten bis .....</translation>
    </message>
    <message>
        <source>Moves through the bids; the box beside it shows the bid</source>
        <translation>Geht die Reizwerte durch; das Feld daneben zeigt das Gebot</translation>
    </message>
    <message>
        <source>The bid you offer</source>
        <translation>Das Gebot, das du sagst</translation>
    </message>
    <message>
        <source>Accept up to</source>
        <translation>Halten bis</translation>
    </message>
    <message>
        <source>Moves through the bids you let the bidding accept for you</source>
        <translation>Geht die Reizwerte durch, bis zu denen für dich gehalten wird</translation>
    </message>
    <message>
        <source>The highest bid the bidding accepts for you</source>
        <translation>Der höchste Reizwert, bis zu dem für dich gehalten wird</translation>
    </message>
    <message>
        <source>Bidding</source>
        <translation>Reizen</translation>
    </message>
    <message>
        <source>Your bid</source>
        <translation>Dein Gebot</translation>
    </message>
</context>
<context>
    <name>skat::dialogs::BiddingRulesDialog</name>
    <message>
        <source>Bidding Rules</source>
        <translation>Reizregeln</translation>
    </message>
    <message>
        <source>When you did Ouvert, you can choose when you want your cards to be displayed for all to see :</source>
        <translation>Wenn du Ouvert spielst, kannst du wählen, wann deine Karten für alle sichtbar aufgedeckt werden :</translation>
    </message>
    <message>
        <source>Show your cards before the first lead</source>
        <translation>Karten vor dem ersten Ausspiel zeigen</translation>
    </message>
    <message>
        <source>When playing Ouvert, show the cards before the first lead</source>
        <translation>Beim Ouvert die Karten vor dem ersten Ausspiel zeigen</translation>
    </message>
    <message>
        <source>Show your cards after the first lead</source>
        <translation>Karten nach dem ersten Ausspiel zeigen</translation>
    </message>
    <message>
        <source>When playing Ouvert, show the cards after the first lead</source>
        <translation>Beim Ouvert die Karten nach dem ersten Ausspiel zeigen</translation>
    </message>
    <message>
        <source>Show your cards after the first trick is complete</source>
        <translation>Karten nach dem ersten vollen Stich zeigen</translation>
    </message>
    <message>
        <source>When playing Ouvert, show the cards after the first trick</source>
        <translation>Beim Ouvert die Karten nach dem ersten Stich zeigen</translation>
    </message>
    <message>
        <source>Your opponent&apos;s bidding style can be altered to match your own.    They can be</source>
        <translation>Du kannst die Reizweise deiner Gegner an deine eigene anpassen.    Sie reizen</translation>
    </message>
    <message>
        <source>conservative</source>
        <translation>vorsichtig</translation>
    </message>
    <message>
        <source>a careful bidder</source>
        <translation>ein vorsichtiger Reizer</translation>
    </message>
    <message>
        <source>standard</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>a wise bidder</source>
        <translation>ein kluger Reizer</translation>
    </message>
    <message>
        <source>a cowboy</source>
        <translation>wie ein Cowboy</translation>
    </message>
    <message>
        <source>a crazy bidder</source>
        <translation>ein verrückter Reizer</translation>
    </message>
    <message>
        <source>Do you want to show the &quot;talking bubble&quot; when each bidder makes a bid?</source>
        <translation>Soll bei jedem Gebot die „Sprechblase“ erscheinen?</translation>
    </message>
    <message>
        <source>yes, show the talk bubbles</source>
        <translation>ja, Sprechblasen zeigen</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no, don&apos;t show the talk bubbles</source>
        <translation>nein, keine Sprechblasen zeigen</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>You can control the enthusiasm with which the computer players bid Null.                             Do you want them to bid Null :</source>
        <translation>Du kannst bestimmen, wie gern die Computerspieler Null reizen.
Sollen sie Null reizen :</translation>
    </message>
    <message>
        <source>very reluctantly</source>
        <translation>sehr ungern</translation>
    </message>
    <message>
        <source>reluctantly</source>
        <translation>ungern</translation>
    </message>
    <message>
        <source>wisely     (standard)</source>
        <translation>vernünftig     (normal)</translation>
    </message>
    <message>
        <source>OK, I&apos;ll be serious about this</source>
        <translation>gut, ich nehme das ernst</translation>
    </message>
    <message>
        <source>enthusiastically</source>
        <translation>begeistert</translation>
    </message>
    <message>
        <source>let&apos;s go</source>
        <translation>los geht&apos;s</translation>
    </message>
    <message>
        <source>crazy person</source>
        <translation>wie verrückt</translation>
    </message>
    <message>
        <source>let me loose</source>
        <translation>lass mich von der Leine</translation>
    </message>
    <message>
        <source>When you are bidding, you can choose to OFFER or ACCEPT up to a certain limit, rather than having to enter a bid each time</source>
        <translation>Beim Reizen kannst du bis zu einer Grenze REIZEN oder HALTEN lassen, statt jedes Mal ein Gebot einzugeben</translation>
    </message>
    <message>
        <source>Show &apos;Accept Up To&apos;  button</source>
        <translation>Knopf „Halten bis“  zeigen</translation>
    </message>
    <message>
        <source>Show the button which allows you to place ACEPT UP TO limits</source>
        <translation>Den Knopf zeigen, mit dem du eine Grenze zum HALTEN BIS setzt</translation>
    </message>
    <message>
        <source>Do not show &apos;Accept Up To&apos;  button</source>
        <translation>Knopf „Halten bis“  nicht zeigen</translation>
    </message>
    <message>
        <source>Do not show the button which allows you to place ACEPT UP TO limits</source>
        <translation>Den Knopf nicht zeigen, mit dem du eine Grenze zum HALTEN BIS setzt</translation>
    </message>
    <message>
        <source>Pay 69 points for a Null Hand Ouvert rather than the standard 59?</source>
        <translation>Null Ouvert Hand mit 69 statt der üblichen 59 Punkte zahlen?</translation>
    </message>
    <message>
        <source>Allow the option of Spitze?</source>
        <translation>Spitze erlauben?</translation>
    </message>
    <message>
        <source>Computer players</source>
        <translation>Computerspieler</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>plays at once, by its rules of thumb</source>
        <translation>spielt sofort, nach seinen Faustregeln</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>thinks ahead over many possible deals (takes longer)</source>
        <translation>denkt viele mögliche Verteilungen durch (dauert länger)</translation>
    </message>
    <message>
        <source>How %1 plays: %2</source>
        <translation>Wie %1 spielt: %2</translation>
    </message>
    <message>
        <source>A change takes effect from the next deal.</source>
        <translation>Eine Änderung gilt ab dem nächsten Spiel.</translation>
    </message>
    <message>
        <source>The computer players&apos; strength could not be saved in %1.

The new choice applies until the program ends; the file keeps the old one.</source>
        <translation>Die Spielstärke der Computerspieler konnte nicht in %1 gespeichert werden.

Die neue Wahl gilt, bis das Programm endet; die Datei behält die alte.</translation>
    </message>
</context>
<context>
    <name>skat::dialogs::DeclarationDialog</name>
    <message>
        <source>Grand</source>
        <translation>Grand</translation>
    </message>
    <message>
        <source>Null</source>
        <translation>Null</translation>
    </message>
    <message>
        <source>Ouvert</source>
        <translation>Ouvert</translation>
    </message>
    <message>
        <source>Schneider</source>
        <translation>Schneider</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Spitze</source>
        <translation>Spitze</translation>
    </message>
    <message>
        <source>tick to play Ouvert</source>
        <translation>ankreuzen, um Ouvert zu spielen</translation>
    </message>
    <message>
        <source>tick to play Schneider</source>
        <translation>ankreuzen, um Schneider anzusagen</translation>
    </message>
    <message>
        <source>tick to play Schwarz</source>
        <translation>ankreuzen, um Schwarz anzusagen</translation>
    </message>
    <message>
        <source>tick to play Spitze - you must win the last trick with the lowest trump</source>
        <translation>ankreuzen, um Spitze anzusagen - du musst den letzten Stich mit dem niedrigsten Trumpf machen</translation>
    </message>
    <message>
        <source> Successful Game Scores </source>
        <translation> Spielwerte bei Gewinn </translation>
    </message>
    <message>
        <source>  standard             </source>
        <translation>  einfach              </translation>
    </message>
    <message>
        <source>  achieved Schneider   </source>
        <translation>  Schneider erreicht   </translation>
    </message>
    <message>
        <source>  achieved Schwartz    </source>
        <translation>  Schwarz erreicht     </translation>
    </message>
    <message>
        <source>What is your bid?</source>
        <translation>Was spielst du?</translation>
    </message>
    <message>
        <source>Choose the bid --</source>
        <translation>Wähle dein Spiel --</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Choose a game first</source>
        <translation>Wähle zuerst ein Spiel</translation>
    </message>
    <message>
        <source>I&apos;m sorry, you cannot have Spitze with Null.  I have removed the Spitze.</source>
        <translation>Tut mir leid, beim Null gibt es keine Spitze.  Ich habe die Spitze herausgenommen.</translation>
    </message>
    <message>
        <source>No problems</source>
        <translation>Kein Problem</translation>
    </message>
    <message>
        <source>%1 are trumps</source>
        <translation>%1 ist Trumpf</translation>
    </message>
</context>
<context>
    <name>skat::dialogs::EndOfHandWindow</name>
    <message>
        <source>       end  of  hand</source>
        <translation>       Ende  des  Spiels</translation>
    </message>
    <message>
        <source>click to continue ......</source>
        <translation>weiter mit Klick ......</translation>
    </message>
    <message>
        <source>end  of  hand</source>
        <translation>Ende  des  Spiels</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Nachsehen</translation>
    </message>
    <message>
        <source>Bock: this deal counted double</source>
        <translation>Bock: dieses Spiel zählte doppelt</translation>
    </message>
</context>
<context>
    <name>skat::dialogs::HandsPlayedWindow</name>
    <message>
        <source>Hands Played</source>
        <translation>Gespielte Karten</translation>
    </message>
    <message>
        <source>&amp;Click To Continue</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source> J</source>
        <comment>jack</comment>
        <translation> B</translation>
    </message>
    <message>
        <source> Q</source>
        <comment>queen</comment>
        <translation> D</translation>
    </message>
    <message>
        <source> K</source>
        <comment>king</comment>
        <translation> K</translation>
    </message>
    <message>
        <source> A</source>
        <comment>ace</comment>
        <translation> A</translation>
    </message>
    <message>
        <source>POINTS</source>
        <translation>AUGEN</translation>
    </message>
    <message>
        <source>WON</source>
        <translation>STICH</translation>
    </message>
    <message>
        <source>Hands Played - Bock deal, counting double</source>
        <translation>Gespielte Karten - Bockspiel, zählt doppelt</translation>
    </message>
    <message>
        <source>Hands Played - Ramsch</source>
        <translation>Gespielte Karten - Ramsch</translation>
    </message>
</context>
<context>
    <name>skat::dialogs::HelpWindow</name>
    <message>
        <source>Skat Help</source>
        <translation>Skat-Hilfe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Shows the page shown before</source>
        <translation>Zeigt die vorige Seite</translation>
    </message>
    <message>
        <source>Shows the page shown after this one</source>
        <translation>Zeigt die nächste Seite</translation>
    </message>
    <message>
        <source>Shows the help&apos;s table of contents</source>
        <translation>Zeigt das Inhaltsverzeichnis der Hilfe</translation>
    </message>
    <message>
        <source>Find in this page</source>
        <translation>Auf dieser Seite suchen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächste</translation>
    </message>
    <message>
        <source>Finds the text again, towards the top of the page</source>
        <translation>Sucht den Text noch einmal, zum Anfang der Seite hin</translation>
    </message>
    <message>
        <source>Finds the text again, towards the end of the page</source>
        <translation>Sucht den Text noch einmal, zum Ende der Seite hin</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Help is not installed</source>
        <translation>Die Hilfe ist nicht installiert</translation>
    </message>
    <message>
        <source>The help files could not be found.

The program looked for:
%1

Install the game again to get them back. The game goes on without them.</source>
        <translation>Die Hilfedateien wurden nicht gefunden.

Gesucht wurde:
%1

Installiere das Spiel neu, um sie wiederzubekommen. Das Spiel geht ohne sie weiter.</translation>
    </message>
</context>
<context>
    <name>skat::dialogs::MainMenu</name>
    <message>
        <source>&amp;Start Game</source>
        <translation>&amp;Spiel starten</translation>
    </message>
    <message>
        <source>&amp;Bidding Rules</source>
        <translation>&amp;Reizregeln</translation>
    </message>
    <message>
        <source>P&amp;laying Rules</source>
        <translation>Spie&amp;lregeln</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Quit the game</source>
        <translation>Spiel &amp;beenden</translation>
    </message>
    <message>
        <source>Continue &amp;Game</source>
        <translation>Spiel &amp;fortsetzen</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Hauptmenü</translation>
    </message>
</context>
<context>
    <name>skat::dialogs::OptionDialog</name>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Beam me up, Scottie</source>
        <translation>Beam mich rauf, Scotty</translation>
    </message>
    <message>
        <source>Keeps your choices and closes the window</source>
        <translation>Übernimmt deine Wahl und schließt das Fenster</translation>
    </message>
</context>
<context>
    <name>skat::dialogs::PlayReviewWindow</name>
    <message>
        <source>Review of Your Play</source>
        <translation>Rückblick auf dein Spiel</translation>
    </message>
    <message>
        <source>Your play can be reviewed when a hand has been played.</source>
        <translation>Dein Spiel kann angesehen werden, wenn ein Spiel zu Ende gespielt ist.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Your cards, the Expert&apos;s choices and the bidding</source>
        <translation>Deine Karten, die Wahl des Experten und das Reizen</translation>
    </message>
    <message>
        <source>&amp;Show on the table</source>
        <translation>Auf dem Tisch &amp;zeigen</translation>
    </message>
    <message>
        <source>Steps through the tricks with the costly cards marked</source>
        <translation>Geht die Stiche durch, die teuren Karten markiert</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Thinking about your play ...</source>
        <translation>Dein Spiel wird durchdacht ...</translation>
    </message>
    <message>
        <source>Grand</source>
        <translation>Grand</translation>
    </message>
    <message>
        <source>Null</source>
        <translation>Null</translation>
    </message>
    <message>
        <source>Null Hand</source>
        <translation>Null Hand</translation>
    </message>
    <message>
        <source>Null Ouvert</source>
        <translation>Null ouvert</translation>
    </message>
    <message>
        <source>Null Ouvert Hand</source>
        <translation>Null Ouvert Hand</translation>
    </message>
    <message>
        <source>%1 Hand</source>
        <translation>%1 Hand</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 Auge</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 Augen</translation>
    </message>
    <message>
        <source>Trick %1: the %2 cost the game; the %3 would have kept it.</source>
        <translation>Stich %1: %2 kostete das Spiel; %3 hätte es gehalten.</translation>
    </message>
    <message>
        <source>Trick %1: the %2 cost %3 and the game; the %4 would have kept them.</source>
        <translation>Stich %1: %2 kostete %3 und das Spiel; %4 hätte sie gehalten.</translation>
    </message>
    <message>
        <source>Trick %1: the %2 cost %3; the %4 would have kept them.</source>
        <translation>Stich %1: %2 kostete %3; %4 hätte sie gehalten.</translation>
    </message>
    <message>
        <source>You played no card in this hand.</source>
        <translation>Du hast in diesem Spiel keine Karte gespielt.</translation>
    </message>
    <message>
        <source>None of your cards cost anything</source>
        <translation>Keine deiner Karten hat etwas gekostet</translation>
    </message>
    <message>
        <source>1 card cost the game</source>
        <translation>1 Karte kostete das Spiel</translation>
    </message>
    <message>
        <source>%1 cards cost the game</source>
        <translation>%1 Karten kosteten das Spiel</translation>
    </message>
    <message>
        <source>1 card cost %1</source>
        <translation>1 Karte kostete %1</translation>
    </message>
    <message>
        <source>%1 cards cost %2</source>
        <translation>%1 Karten kosteten %2</translation>
    </message>
    <message>
        <source>the game was won with best play</source>
        <translation>mit bestem Spiel war das Spiel gewonnen</translation>
    </message>
    <message>
        <source>the game was lost even with best play</source>
        <translation>auch mit bestem Spiel war das Spiel verloren</translation>
    </message>
    <message>
        <source>the declarer won the game even against best defence</source>
        <translation>der Alleinspieler gewann auch gegen beste Gegenwehr</translation>
    </message>
    <message>
        <source>the game was defeated with best defence</source>
        <translation>mit bester Gegenwehr war das Spiel zu schlagen</translation>
    </message>
    <message>
        <source>%1; %2.</source>
        <translation>%1; %2.</translation>
    </message>
    <message>
        <source>With every card open the declarer got through without a trick.</source>
        <translation>Mit allen Karten offen kam der Alleinspieler ohne Stich durch.</translation>
    </message>
    <message>
        <source>With every card open the declarer had to take a trick.</source>
        <translation>Mit allen Karten offen musste der Alleinspieler einen Stich nehmen.</translation>
    </message>
    <message>
        <source>With every card open the declarer&apos;s side was worth %1 points from the first card; it took %2.</source>
        <translation>Mit allen Karten offen war das Spiel von der ersten Karte an %1 Augen für den Alleinspieler wert; er bekam %2.</translation>
    </message>
    <message>
        <source>The Expert, seeing only what you could see, chose your card %1 of %2 times.</source>
        <translation>Der Experte, der nur sah, was du sehen konntest, wählte %1 von %2 Mal deine Karte.</translation>
    </message>
    <message>
        <source>You bid up to %1</source>
        <translation>Du hast bis %1 gereizt</translation>
    </message>
    <message>
        <source>You passed</source>
        <translation>Du hast gepasst</translation>
    </message>
    <message>
        <source>the Expert would have bid up to %1 (%2).</source>
        <translation>der Experte hätte bis %1 gereizt (%2).</translation>
    </message>
    <message>
        <source>the Expert would have passed.</source>
        <translation>der Experte hätte gepasst.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>won</source>
        <translation>gewonnen</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>verloren</translation>
    </message>
    <message>
        <source>With your cards the Expert would have declared %1: with every card open, %2.</source>
        <translation>Mit deinen Karten hätte der Experte %1 angesagt: mit allen Karten offen %2.</translation>
    </message>
    <message>
        <source>With your cards the Expert would have declared %1: with every card open, %2 points, %3.</source>
        <translation>Mit deinen Karten hätte der Experte %1 angesagt: mit allen Karten offen %2 Augen, %3.</translation>
    </message>
    <message>
        <source>Your game with every card open: %1.</source>
        <translation>Dein Spiel mit allen Karten offen: %1.</translation>
    </message>
    <message>
        <source>Your game with every card open: %1 points, %2.</source>
        <translation>Dein Spiel mit allen Karten offen: %1 Augen, %2.</translation>
    </message>
    <message>
        <source>Cost the game; better: %1</source>
        <translation>Kostete das Spiel; besser: %1</translation>
    </message>
    <message>
        <source>Cost %1 and the game; better: %2</source>
        <translation>Kostete %1 und das Spiel; besser: %2</translation>
    </message>
    <message>
        <source>Cost %1; better: %2</source>
        <translation>Kostete %1; besser: %2</translation>
    </message>
</context>
<context>
    <name>skat::dialogs::PlayingRulesDialog</name>
    <message>
        <source>score to end the game after</source>
        <translation>Punkte bis zum Ende der Serie</translation>
    </message>
    <message>
        <source>deals to end the game after</source>
        <translation>Spiele bis zum Ende der Serie</translation>
    </message>
    <message>
        <source>Playing Rules</source>
        <translation>Spielregeln</translation>
    </message>
    <message>
        <source>Choose the language to use</source>
        <translation>Wähle die Sprache</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Select the card faces to use</source>
        <translation>Wähle das Kartenbild</translation>
    </message>
    <message>
        <source>English / French</source>
        <translation>Englisch / Französisch</translation>
    </message>
    <message>
        <source>French style cards</source>
        <translation>Französisches Blatt</translation>
    </message>
    <message>
        <source>Modern German</source>
        <translation>Turnierbild</translation>
    </message>
    <message>
        <source>German post unification cards</source>
        <translation>Deutsches Turnierbild seit der Wiedervereinigung</translation>
    </message>
    <message>
        <source>Traditional German</source>
        <translation>Deutsches Blatt</translation>
    </message>
    <message>
        <source>Traditional German cards</source>
        <translation>Deutsches Blatt mit Eichel, Grün, Rot und Schellen</translation>
    </message>
    <message>
        <source>You can choose to play with Kontra and Re-Kontra or not.</source>
        <translation>Du kannst mit Kontra und Re spielen oder ohne.</translation>
    </message>
    <message>
        <source>Kontra and Re-Kontra</source>
        <translation>Kontra und Re</translation>
    </message>
    <message>
        <source>Tick this box to use Kontra and Re-Kontra</source>
        <translation>Ankreuzen, um mit Kontra und Re zu spielen</translation>
    </message>
    <message>
        <source>Do you want to finish at a particular score, or after a number of deals?</source>
        <translation>Soll die Serie bei einer bestimmten Punktzahl enden oder nach einer Anzahl von Spielen?</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Finish after a number of DEALS</source>
        <translation>Nach einer Anzahl von SPIELEN aufhören</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Finish after a certain SCORE</source>
        <translation>Bei einer bestimmten PUNKTZAHL aufhören</translation>
    </message>
    <message>
        <source>Choose the number of DEALS or the SCORE to finish the game at</source>
        <translation>Wähle die Zahl der SPIELE oder die PUNKTZAHL, bei der die Serie endet</translation>
    </message>
    <message>
        <source>Select the number of Players that you want, and with 4 players you can choose that you never have to dealt, ie you never sit out)</source>
        <translation>Wähle die Zahl der Spieler; mit 4 Spielern kannst du wählen, dass du nie gibst, also nie aussetzt</translation>
    </message>
    <message>
        <source>3 Players</source>
        <translation>3 Spieler</translation>
    </message>
    <message>
        <source>3 players</source>
        <translation>3 Spieler</translation>
    </message>
    <message>
        <source>4 Players</source>
        <translation>4 Spieler</translation>
    </message>
    <message>
        <source>4 players</source>
        <translation>4 Spieler</translation>
    </message>
    <message>
        <source>4 Players but you never deal</source>
        <translation>4 Spieler, aber du gibst nie</translation>
    </message>
    <message>
        <source>some people call this cheating, but at least you don&apos;t have to sit out</source>
        <translation>manche nennen das Schummeln, aber wenigstens musst du nie aussetzen</translation>
    </message>
    <message>
        <source>A change to the number of players takes effect at the next deal.</source>
        <translation>Eine andere Spielerzahl gilt ab dem nächsten Spiel.</translation>
    </message>
    <message>
        <source>If the bidder loses, they can lose the game points value, or twice the game point value</source>
        <translation>Verliert der Alleinspieler, verliert er den einfachen oder den doppelten Spielwert</translation>
    </message>
    <message>
        <source>the game point value</source>
        <translation>den einfachen Spielwert</translation>
    </message>
    <message>
        <source>this is the rule prior to 1998</source>
        <translation>das ist die Regel vor 1998</translation>
    </message>
    <message>
        <source>twice the game point value</source>
        <translation>den doppelten Spielwert</translation>
    </message>
    <message>
        <source>this is the new rule introduced in 1998</source>
        <translation>das ist die neue Regel seit 1998</translation>
    </message>
    <message>
        <source>say NO if you do not want to lose the progress in this game</source>
        <translation>sag NEIN, wenn du den Stand dieses Spiels nicht verlieren willst</translation>
    </message>
    <message>
        <source>House rules</source>
        <translation>Hausregeln</translation>
    </message>
    <message>
        <source>Score by the &amp;tournament list</source>
        <translation>Nach der &amp;Turnierliste zählen</translation>
    </message>
    <message>
        <source>Tick this box to score each game as the tournament list does</source>
        <translation>Ankreuzen, um jedes Spiel wie auf der Turnierliste zu werten</translation>
    </message>
    <message>
        <source>&amp;Ramsch when every seat passes</source>
        <translation>&amp;Ramsch, wenn alle passen</translation>
    </message>
    <message>
        <source>Tick this box to play a Ramsch instead of throwing the cards in</source>
        <translation>Ankreuzen, um einen Ramsch zu spielen, statt die Karten einzuwerfen</translation>
    </message>
    <message>
        <source>&amp;Jungfrau</source>
        <translation>&amp;Jungfrau</translation>
    </message>
    <message>
        <source>A player who takes no trick in a Ramsch doubles the loser&apos;s score</source>
        <translation>Wer im Ramsch keinen Stich macht, verdoppelt die Wertung des Verlierers</translation>
    </message>
    <message>
        <source>&amp;Durchmarsch</source>
        <translation>&amp;Durchmarsch</translation>
    </message>
    <message>
        <source>A player who takes every trick in a Ramsch wins it</source>
        <translation>Wer im Ramsch alle Stiche macht, gewinnt ihn</translation>
    </message>
    <message>
        <source>&amp;Bock rounds</source>
        <translation>&amp;Bockrunden</translation>
    </message>
    <message>
        <source>Tick this box to count a round double after one of the events below</source>
        <translation>Ankreuzen, damit nach einem der Ereignisse unten eine Runde doppelt zählt</translation>
    </message>
    <message>
        <source>A game lost with &amp;Kontra or won after Re</source>
        <translation>Ein Spiel mit &amp;Kontra verloren oder nach Re gewonnen</translation>
    </message>
    <message>
        <source>A Bock round follows a game lost after Kontra or won after Re</source>
        <translation>Eine Bockrunde folgt einem Spiel, das nach Kontra verloren oder nach Re gewonnen wurde</translation>
    </message>
    <message>
        <source>A game that ends &amp;60 to 60</source>
        <translation>Ein Spiel endet &amp;60 zu 60</translation>
    </message>
    <message>
        <source>A Bock round follows a game that ends 60 to 60</source>
        <translation>Eine Bockrunde folgt einem Spiel, das 60 zu 60 endet</translation>
    </message>
    <message>
        <source>A game worth &amp;100 or more</source>
        <translation>Ein Spiel im Wert von &amp;100 oder mehr</translation>
    </message>
    <message>
        <source>A Bock round follows a game worth 100 or more</source>
        <translation>Eine Bockrunde folgt einem Spiel im Wert von 100 oder mehr</translation>
    </message>
    <message>
        <source>&amp;Schneider or Schwarz</source>
        <translation>&amp;Schneider oder Schwarz</translation>
    </message>
    <message>
        <source>A Bock round follows a game won or lost Schneider or Schwarz</source>
        <translation>Eine Bockrunde folgt einem Spiel, das Schneider oder Schwarz gewonnen oder verloren wurde</translation>
    </message>
</context>
<context>
    <name>skat::dialogs::PreferencesDialog</name>
    <message>
        <source>The cards are sorted in suits, diamonds, spades, hearts, clubs, with the trumps in their suit&apos;s place</source>
        <translation>Die Karten sind nach Farben geordnet, Karo, Pik, Herz, Kreuz, mit den Trümpfen an der Stelle ihrer Farbe</translation>
    </message>
    <message>
        <source>The cards are sorted in suits with the trumps at the left of your hand</source>
        <translation>Die Karten sind nach Farben geordnet, mit den Trümpfen links in deinem Blatt</translation>
    </message>
    <message>
        <source>The cards are sorted in suits with the trumps at the right of your hand</source>
        <translation>Die Karten sind nach Farben geordnet, mit den Trümpfen rechts in deinem Blatt</translation>
    </message>
    <message>
        <source>Enter the name of the first opposition player</source>
        <translation>Gib den Namen des ersten Gegenspielers ein</translation>
    </message>
    <message>
        <source>Enter the name of your partner</source>
        <translation>Gib den Namen deines Partners ein</translation>
    </message>
    <message>
        <source>Enter the name of the second opposition player</source>
        <translation>Gib den Namen des zweiten Gegenspielers ein</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source> --  no texture  -- </source>
        <translation> --  kein Muster  -- </translation>
    </message>
    <message>
        <source>paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>storm</source>
        <translation>Sturm</translation>
    </message>
    <message>
        <source>love</source>
        <translation>Liebe</translation>
    </message>
    <message>
        <source>pond</source>
        <translation>Teich</translation>
    </message>
    <message>
        <source>grass</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>blizzard</source>
        <translation>Schneesturm</translation>
    </message>
    <message>
        <source>pebbles</source>
        <translation>Kiesel</translation>
    </message>
    <message>
        <source>night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>bat</source>
        <translation>Fledermaus</translation>
    </message>
    <message>
        <source>space</source>
        <translation>Weltraum</translation>
    </message>
    <message>
        <source>sky</source>
        <translation>Himmel</translation>
    </message>
    <message>
        <source>wood</source>
        <translation>Holz</translation>
    </message>
    <message>
        <source>marble</source>
        <translation>Marmor</translation>
    </message>
    <message>
        <source>mud</source>
        <translation>Schlamm</translation>
    </message>
    <message>
        <source>stream</source>
        <translation>Bach</translation>
    </message>
    <message>
        <source>blue poles</source>
        <translation>Blaue Pfähle</translation>
    </message>
    <message>
        <source>electric</source>
        <translation>Elektrisch</translation>
    </message>
    <message>
        <source>japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>jungle</source>
        <translation>Dschungel</translation>
    </message>
    <message>
        <source>lava</source>
        <translation>Lava</translation>
    </message>
    <message>
        <source>mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>hope</source>
        <translation>Hoffnung</translation>
    </message>
    <message>
        <source>moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>psycho</source>
        <translation>Psycho</translation>
    </message>
    <message>
        <source>vert</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>raindeer</source>
        <translation>Rentier</translation>
    </message>
    <message>
        <source>page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>link</source>
        <translation>Kette</translation>
    </message>
    <message>
        <source>cell</source>
        <translation>Zelle</translation>
    </message>
    <message>
        <source>pad</source>
        <translation>Polster</translation>
    </message>
    <message>
        <source>worm</source>
        <translation>Wurm</translation>
    </message>
    <message>
        <source>tart</source>
        <translation>Törtchen</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>USA</translation>
    </message>
    <message>
        <source>bench</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>serge</source>
        <translation>Serge</translation>
    </message>
    <message>
        <source>weave</source>
        <translation>Gewebe</translation>
    </message>
    <message>
        <source>skin</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>table</source>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>wheat</source>
        <translation>Weizen</translation>
    </message>
    <message>
        <source>business</source>
        <translation>Geschäft</translation>
    </message>
    <message>
        <source>snow</source>
        <translation>Schnee</translation>
    </message>
    <message>
        <source>straw</source>
        <translation>Stroh</translation>
    </message>
    <message>
        <source>matrix</source>
        <translation>Matrix</translation>
    </message>
    <message>
        <source>curtain</source>
        <translation>Vorhang</translation>
    </message>
    <message>
        <source>mist</source>
        <translation>Nebel</translation>
    </message>
    <message>
        <source>dust</source>
        <translation>Staub</translation>
    </message>
    <message>
        <source>sea</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>Beige</translation>
    </message>
    <message>
        <source>ghost</source>
        <translation>Gespenst</translation>
    </message>
    <message>
        <source>blind</source>
        <translation>Jalousie</translation>
    </message>
    <message>
        <source>pole</source>
        <translation>Pfahl</translation>
    </message>
    <message>
        <source>christmas</source>
        <translation>Weihnachten</translation>
    </message>
    <message>
        <source>eye</source>
        <translation>Auge</translation>
    </message>
    <message>
        <source>Oz</source>
        <translation>Oz</translation>
    </message>
    <message>
        <source>pinyin</source>
        <translation>Pinyin</translation>
    </message>
    <message>
        <source>top</source>
        <translation>Kreisel</translation>
    </message>
    <message>
        <source>garden</source>
        <translation>Garten</translation>
    </message>
    <message>
        <source>panel</source>
        <translation>Täfelung</translation>
    </message>
    <message>
        <source>wall</source>
        <translation>Mauer</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>The TIME that cards are displayed</source>
        <translation>Die ZEIT, die Karten zu sehen sind</translation>
    </message>
    <message>
        <source>This figure is the time delay between each player.   Increase the figure for slower play</source>
        <translation>Diese Zahl ist die Pause zwischen den Spielern.   Erhöhe sie für langsameres Spiel</translation>
    </message>
    <message>
        <source>The SPEED of the cards&apos; movement</source>
        <translation>Das TEMPO, mit dem Karten gleiten</translation>
    </message>
    <message>
        <source>This figure is the speed at which the cards move across the table.   Increase the figure for faster movement</source>
        <translation>Diese Zahl ist das Tempo, mit dem die Karten über den Tisch gleiten.   Erhöhe sie für schnellere Bewegung</translation>
    </message>
    <message>
        <source>Choose the SOUND effects</source>
        <translation>Wähle den TON</translation>
    </message>
    <message>
        <source> --  no sound-- </source>
        <translation> --  kein Ton-- </translation>
    </message>
    <message>
        <source>Part Sound</source>
        <translation>Teilweise Ton</translation>
    </message>
    <message>
        <source>All 3 Players</source>
        <translation>Alle 3 Spieler</translation>
    </message>
    <message>
        <source>Pick sound option you want</source>
        <translation>Wähle, welchen Ton du möchtest</translation>
    </message>
    <message>
        <source>Set the sound volume</source>
        <translation>Stelle die Lautstärke ein</translation>
    </message>
    <message>
        <source>Which way do you want the cards arranged in your hand ?</source>
        <translation>Wie sollen die Karten in deinem Blatt geordnet sein ?</translation>
    </message>
    <message>
        <source>Trumps in Standard Position</source>
        <translation>Trümpfe an ihrer Stelle</translation>
    </message>
    <message>
        <source>Trumps on Left</source>
        <translation>Trümpfe links</translation>
    </message>
    <message>
        <source>Trumps on Right</source>
        <translation>Trümpfe rechts</translation>
    </message>
    <message>
        <source>order cards from left to right</source>
        <translation>Karten von links nach rechts ordnen</translation>
    </message>
    <message>
        <source>Tick to arrange the cards low on the left and high on the right</source>
        <translation>Ankreuzen, um die niedrigen Karten links und die hohen rechts zu ordnen</translation>
    </message>
    <message>
        <source>You can change the size of the cards to Extra Large, or Extra Small</source>
        <translation>Du kannst die Karten extra groß oder extra klein machen</translation>
    </message>
    <message>
        <source>standard size</source>
        <translation>normale Größe</translation>
    </message>
    <message>
        <source>EXTRA LARGE</source>
        <translation>EXTRA GROSS</translation>
    </message>
    <message>
        <source>extra small</source>
        <translation>extra klein</translation>
    </message>
    <message>
        <source>Name the other PLAYERS</source>
        <translation>Benenne die anderen SPIELER</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>The card table COLOR</source>
        <translation>Die FARBE des Spieltischs</translation>
    </message>
    <message>
        <source>The amount of this colour in the card table&apos;s colour</source>
        <translation>Der Anteil dieser Farbe an der Farbe des Spieltischs</translation>
    </message>
    <message>
        <source>Pick the background pattern that you like</source>
        <translation>Wähle das Hintergrundmuster, das dir gefällt</translation>
    </message>
    <message>
        <source>Background pattern</source>
        <translation>Hintergrundmuster</translation>
    </message>
    <message>
        <source>Re-set the number of wins each team has made to zero?</source>
        <translation>Die Siege jeder Partei auf null zurücksetzen?</translation>
    </message>
    <message>
        <source>&amp;Re-set</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Press to reset the number of games won for all players to 0</source>
        <translation>Drücken, um die gewonnenen Spiele aller Spieler auf 0 zu setzen</translation>
    </message>
    <message>
        <source>Show Tool Tips</source>
        <translation>Tooltips zeigen</translation>
    </message>
    <message>
        <source>Tick here to see these fantastic tool tips</source>
        <translation>Hier ankreuzen, um diese fantastischen Tooltips zu sehen</translation>
    </message>
    <message>
        <source>Choose &apos;no texture&apos; from the list just below the scroll bars</source>
        <translation>Wähle „kein Muster“ in der Liste direkt unter den Schiebereglern</translation>
    </message>
    <message>
        <source>To see the new back ground colour, you have to remove the texture you have chosen for the background.</source>
        <translation>Um die neue Hintergrundfarbe zu sehen, musst du das gewählte Hintergrundmuster entfernen.</translation>
    </message>
    <message>
        <source>scores re-set</source>
        <translation>Punktestand zurücksetzen</translation>
    </message>
</context>
<context>
    <name>skat::dialogs::SaveLoadDialog</name>
    <message>
        <source>never mind</source>
        <translation>macht nichts</translation>
    </message>
    <message>
        <source>I could not delete this file</source>
        <translation>Ich konnte diese Datei nicht löschen</translation>
    </message>
    <message>
        <source>Give &apos;er another name....</source>
        <translation>Versuch&apos;s mit einem anderen Namen....</translation>
    </message>
    <message>
        <source>Last chance....</source>
        <translation>Letzte Gelegenheit....</translation>
    </message>
    <message>
        <source>Give &apos;er another go....</source>
        <translation>Versuch&apos;s noch mal....</translation>
    </message>
    <message>
        <source>Save one first, then you can load it</source>
        <translation>Speichere erst ein Spiel, dann kannst du es laden</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>Enter A Name</source>
        <translation>Gib einen Namen ein</translation>
    </message>
    <message>
        <source>Choose A Game</source>
        <translation>Wähle ein Spiel</translation>
    </message>
    <message>
        <source>Name of the game</source>
        <translation>Name des Spiels</translation>
    </message>
    <message>
        <source>Saved games</source>
        <translation>Gespeicherte Spiele</translation>
    </message>
    <message>
        <source>Choosing a game puts its name in the field above</source>
        <translation>Ein gewähltes Spiel setzt seinen Namen in das Feld darüber</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>skat::dialogs::ScoreTableWindow</name>
    <message>
        <source>Score Table</source>
        <translation>Spielwerttabelle</translation>
    </message>
    <message>
        <source>The value of every game; the cross in the top right corner closes the table</source>
        <translation>Der Wert jedes Spiels; das Kreuz oben rechts schließt die Tabelle</translation>
    </message>
    <message>
        <source>Tournament &amp;List</source>
        <translation>Turnier&amp;liste</translation>
    </message>
</context>
<context>
    <name>skat::dialogs::ScrollMessage</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>The scroll outline %1 is missing or damaged; messages are shown without it.</source>
        <translation>Der Umriss der Schriftrolle %1 fehlt oder ist beschädigt; Nachrichten werden ohne ihn gezeigt.</translation>
    </message>
    <message>
        <source>The scroll outline %1 does not fit the scroll; messages are shown without it.</source>
        <translation>Der Umriss der Schriftrolle %1 passt nicht zur Schriftrolle; Nachrichten werden ohne ihn gezeigt.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
</context>
<context>
    <name>skat::dialogs::SplashScreen</name>
    <message>
        <source>but you can still play with 16 colours</source>
        <translation>du kannst aber trotzdem mit 16 Farben spielen</translation>
    </message>
    <message>
        <source>This game works best with 256 colours or more in your screen colour palette.</source>
        <translation>Dieses Spiel läuft am besten mit 256 oder mehr Farben in der Farbpalette deines Bildschirms.</translation>
    </message>
</context>
<context>
    <name>skat::dialogs::SystemInfoWindow</name>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 Pixel</translation>
    </message>
    <message>
        <source>%1 (built with %2), platform %3</source>
        <translation>%1 (gebaut mit %2), Plattform %3</translation>
    </message>
    <message>
        <source>, scaled by %1</source>
        <translation>, skaliert mit %1</translation>
    </message>
    <message>
        <source>no screen found</source>
        <translation>kein Bildschirm gefunden</translation>
    </message>
    <message>
        <source>%1, card pictures for %2</source>
        <translation>%1, Kartenbilder für %2</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>found</source>
        <translation>gefunden</translation>
    </message>
    <message>
        <source>found: %1</source>
        <translation>gefunden: %1</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>Programmversion</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <source>Qt version</source>
        <translation>Qt-Version</translation>
    </message>
    <message>
        <source>Screen size</source>
        <translation>Bildschirmgröße</translation>
    </message>
    <message>
        <source>Layout size</source>
        <translation>Layoutgröße</translation>
    </message>
    <message>
        <source>Program folder</source>
        <translation>Programmordner</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Datenordner</translation>
    </message>
    <message>
        <source>Audio output</source>
        <translation>Audioausgabe</translation>
    </message>
    <message>
        <source>Mixer volume control</source>
        <translation>Lautstärkeregler des Mixers</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeminformationen</translation>
    </message>
    <message>
        <source>Please copy this into your error report:</source>
        <translation>Bitte kopiere dies in deinen Fehlerbericht:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the system information to the clipboard</source>
        <translation>Die Systeminformationen in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>skat::dialogs::TournamentListWindow</name>
    <message>
        <source>Null</source>
        <translation>Null</translation>
    </message>
    <message>
        <source>Null Ouvert</source>
        <translation>Null ouvert</translation>
    </message>
    <message>
        <source>Grand</source>
        <translation>Grand</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Schneider</source>
        <translation>Schneider</translation>
    </message>
    <message>
        <source>Ouvert</source>
        <translation>ouvert</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Geber</translation>
    </message>
    <message>
        <source>Declarer</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>none</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>thrown in</source>
        <translation>eingepasst</translation>
    </message>
    <message>
        <source>won</source>
        <translation>gewonnen</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>verloren</translation>
    </message>
    <message>
        <source>sits out, total %1</source>
        <translation>setzt aus, Stand %1</translation>
    </message>
    <message>
        <source>total %1</source>
        <translation>Stand %1</translation>
    </message>
    <message>
        <source>%1, total %2</source>
        <translation>%1, Stand %2</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Gewonnene Spiele</translation>
    </message>
    <message>
        <source>Games lost</source>
        <translation>Verlorene Spiele</translation>
    </message>
    <message>
        <source>Game values</source>
        <translation>Spielwerte</translation>
    </message>
    <message>
        <source>List total</source>
        <translation>Listensumme</translation>
    </message>
    <message>
        <source>%1 of %2 deals played</source>
        <translation>%1 von %2 Spielen gespielt</translation>
    </message>
    <message>
        <source>Tournament List</source>
        <translation>Turnierliste</translation>
    </message>
    <message>
        <source>Tournament list</source>
        <translation>Turnierliste</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>50 a game won, less 50 a game lost</source>
        <translation>50 je gewonnenes Spiel, minus 50 je verlorenes</translation>
    </message>
    <message>
        <source>%1 a game won as a defender</source>
        <translation>%1 je als Gegenspieler gewonnenes Spiel</translation>
    </message>
    <message>
        <source>Kontra</source>
        <translation>Kontra</translation>
    </message>
    <message>
        <source>Kontra Re</source>
        <translation>Kontra Re</translation>
    </message>
</context>
<context>
    <name>skat::table::ReplayPanel</name>
    <message>
        <source>Reverse one trick</source>
        <translation>Einen Stich zurück</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Trick No. %1</source>
        <translation>Stich Nr. %1</translation>
    </message>
    <message>
        <source>Replay Speed</source>
        <translation>Tempo</translation>
    </message>
</context>
<context>
    <name>skat::table::ScoreBoard</name>
    <message>
        <source>scores.</source>
        <translation>Stand.</translation>
    </message>
    <message>
        <source>values.</source>
        <translation>Augen.</translation>
    </message>
    <message>
        <source>tricks.</source>
        <translation>Stiche.</translation>
    </message>
    <message>
        <source>list.</source>
        <translation>Liste.</translation>
    </message>
    <message>
        <source>Bock: %1</source>
        <translation>Bock: %1</translation>
    </message>
</context>
<context>
    <name>skat::table::ScoreCard</name>
    <message>
        <source>score card review</source>
        <translation>Spielliste ansehen</translation>
    </message>
    <message>
        <source>Score Card</source>
        <translation>Spielliste</translation>
    </message>
</context>
<context>
    <name>skat::table::TableWindow</name>
    <message>
        <source>Return to MAIN menu</source>
        <translation>Zurück zum HAUPTMENÜ</translation>
    </message>
    <message>
        <source>Save Hand</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Load Hand</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>Replay This Hand</source>
        <translation>Dieses Spiel wiederholen</translation>
    </message>
    <message>
        <source>Abort Hand</source>
        <translation>Spiel abbrechen</translation>
    </message>
    <message>
        <source>Exit Skat from Brindle</source>
        <translation>Skat from Brindle beenden</translation>
    </message>
    <message>
        <source>Sort Cards Left to Right</source>
        <translation>Karten von links nach rechts sortieren</translation>
    </message>
    <message>
        <source>Trumps in Standard Position</source>
        <translation>Trümpfe an ihrer Stelle</translation>
    </message>
    <message>
        <source>Trumps on Left</source>
        <translation>Trümpfe links</translation>
    </message>
    <message>
        <source>Trumps on Right</source>
        <translation>Trümpfe rechts</translation>
    </message>
    <message>
        <source>Review BIDS made</source>
        <translation>REIZVERLAUF ansehen</translation>
    </message>
    <message>
        <source>Peek at SKAT</source>
        <translation>In den SKAT schauen</translation>
    </message>
    <message>
        <source>Review CARDS played</source>
        <translation>Gespielte KARTEN ansehen</translation>
    </message>
    <message>
        <source>Review LAST TRICK played</source>
        <translation>LETZTEN STICH ansehen</translation>
    </message>
    <message>
        <source>Review CARD SUMMARY</source>
        <translation>KARTENÜBERSICHT ansehen</translation>
    </message>
    <message>
        <source>Review SCORE CARD</source>
        <translation>SPIELLISTE ansehen</translation>
    </message>
    <message>
        <source>Show the score table</source>
        <translation>Spielwerttabelle zeigen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Bidding Rules</source>
        <translation>&amp;Reizregeln</translation>
    </message>
    <message>
        <source>&amp;Playing Rules</source>
        <translation>&amp;Spielregeln</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Review Play</source>
        <translation>Rück&amp;blick</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help file</source>
        <translation>&amp;Hilfe öffnen</translation>
    </message>
    <message>
        <source>Send error info to Brindle Software</source>
        <translation>Fehlerbericht an Brindle Software senden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Skat</translation>
    </message>
    <message>
        <source>Quick Options</source>
        <translation>Schnellmenü</translation>
    </message>
    <message>
        <source>Review Options</source>
        <translation>Schnellmenü</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Press the Kontra button to double the bid</source>
        <translation>Drücke Kontra, um den Spielwert zu verdoppeln</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Show the OPTIONS available, or press the right mouse button</source>
        <translation>Zeigt die OPTIONEN; oder drücke die rechte Maustaste</translation>
    </message>
    <message>
        <source>last chance here!</source>
        <translation>Letzte Gelegenheit!</translation>
    </message>
    <message>
        <source>Recall Skat Cards</source>
        <translation>Skatkarten zurücknehmen</translation>
    </message>
    <message>
        <source>ReKontra</source>
        <translation>Re</translation>
    </message>
    <message>
        <source>Kontra</source>
        <translation>Kontra</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>Deine Nachricht</translation>
    </message>
    <message>
        <source>Message of %1</source>
        <translation>Nachricht von %1</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Bids and game</source>
        <translation>Gebote und Spiel</translation>
    </message>
    <message>
        <source>The review, file and view commands</source>
        <translation>Die Befehle für Rückblick, Datei und Ansicht</translation>
    </message>
    <message>
        <source>Doubles the game</source>
        <translation>Verdoppelt das Spiel</translation>
    </message>
    <message>
        <source>you</source>
        <translation>dir</translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation>Deine Hand</translation>
    </message>
    <message>
        <source>Trick</source>
        <translation>Stich</translation>
    </message>
    <message>
        <source>Skat</source>
        <translation>Skat</translation>
    </message>
    <message>
        <source>Open hand of %1</source>
        <translation>Offene Hand von %1</translation>
    </message>
    <message>
        <source>Score board</source>
        <translation>Spielstand</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1: one card</source>
        <translation>%1: eine Karte</translation>
    </message>
    <message>
        <source>%1: %2 cards</source>
        <translation>%1: %2 Karten</translation>
    </message>
    <message>
        <source>You may say %1</source>
        <translation>Du kannst %1 sagen</translation>
    </message>
    <message>
        <source>Review TOURNAMENT LIST</source>
        <translation>TURNIERLISTE ansehen</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Review my play</source>
        <translation>Mein Spiel ansehen</translation>
    </message>
</context>
</TS>
