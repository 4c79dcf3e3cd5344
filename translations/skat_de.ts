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
</context>
<context>
    <name>skat::app::QtWindows</name>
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
        <translation>Trümpfe an der üblichen Stelle</translation>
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
        <translation>Punktetabelle zeigen</translation>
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
</context>
</TS>
