<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
    <name>skat::dialogs::BiddingPanel</name>
    <message>
        <source>Bidding</source>
        <translation>Reizen</translation>
    </message>
    <message>
        <source>Your bid</source>
        <translation>Dein Gebot</translation>
    </message>
    <message>
        <source>Accept up to</source>
        <translation>Halten bis</translation>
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
    <name>skat::table::TableWindow</name>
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
</context>
</TS>
