<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutTab</name>
    <message>
        <source>The video guide and the update notifier come with the program and need no online connection.</source>
        <translation>Die Videoanleitung und der Update-Hinweis gehören zum Programm und brauchen keine Internetverbindung.</translation>
    </message>
    <message>
        <source>The video guide and the update notifier are loaded from %1 and need an online connection.</source>
        <translation>Die Videoanleitung und der Update-Hinweis werden von %1 geladen und brauchen eine Internetverbindung.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Update Notifier</source>
        <translation>Update-Hinweis</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Spenden</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>%1, list</source>
        <translation>%1, Liste</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>The settings file &quot;%1&quot; is larger than %2 MB, more than Tallyvault&apos;s settings ever take, so it was not read. Tallyvault starts with its default settings and leaves the file as it is; what you change lasts until you close it.</source>
        <translation>Die Einstellungsdatei &quot;%1&quot; ist größer als %2 MB, mehr als die Einstellungen von Tallyvault je belegen, und wurde daher nicht gelesen. Tallyvault startet mit den Standardeinstellungen und lässt die Datei unverändert; was Sie ändern, gilt, bis Sie das Programm schließen.</translation>
    </message>
</context>
<context>
    <name>BackupHistory</name>
    <message>
        <source>There is nothing to keep: the games list and the notes file are both missing.</source>
        <translation>Es gibt nichts aufzubewahren: Die Spieleliste und die Notizdatei fehlen beide.</translation>
    </message>
    <message>
        <source>Could not create the backup folder &quot;%1&quot;.</source>
        <translation>Der Sicherungsordner &quot;%1&quot; konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Could not keep a copy of &quot;%1&quot; in the backup history: %2</source>
        <translation>Eine Kopie von &quot;%1&quot; konnte nicht im Sicherungsverlauf aufbewahrt werden: %2</translation>
    </message>
    <message>
        <source>The older backups in &quot;%1&quot; cannot be read: %2</source>
        <translation>Die älteren Sicherungen in &quot;%1&quot; können nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>before restore, %1</source>
        <translation>vor der Wiederherstellung, %1</translation>
    </message>
    <message>
        <source>before save, %1</source>
        <translation>vor dem Speichern, %1</translation>
    </message>
    <message>
        <source>Your current lists are kept as a backup you can restore.</source>
        <translation>Ihre aktuellen Listen werden als Sicherung aufbewahrt, die Sie wiederherstellen können.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 um %2</translation>
    </message>
    <message>
        <source>You&apos;re about to delete your lists and replace them with your backups made on %1.</source>
        <translation>Sie sind dabei, Ihre Listen zu löschen und durch Ihre Sicherungen vom %1 zu ersetzen.</translation>
    </message>
    <message>
        <source>You&apos;re about to delete your lists and replace them with your backups.</source>
        <translation>Sie sind dabei, Ihre Listen zu löschen und durch Ihre Sicherungen zu ersetzen.</translation>
    </message>
    <message>
        <source>Tallyvault will now restore your backups.</source>
        <translation>Tallyvault stellt jetzt Ihre Sicherungen wieder her.</translation>
    </message>
    <message>
        <source>sync conflict copy, %1</source>
        <translation>Konfliktkopie der Synchronisierung, %1</translation>
    </message>
</context>
<context>
    <name>BackupHistoryDialog</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
</context>
<context>
    <name>BackupStore</name>
    <message>
        <source>The backup was made, but its dated copy for &quot;Older backups&quot; could not be kept: %1</source>
        <translation>Die Sicherung wurde erstellt, aber ihre datierte Kopie für &quot;Ältere Sicherungen&quot; konnte nicht aufbewahrt werden: %1</translation>
    </message>
    <message>
        <source>Nothing was restored: your lists as they are could not be kept first, so the restore could not be undone. %1</source>
        <translation>Nichts wurde wiederhergestellt: Ihre Listen konnten vorher nicht im jetzigen Zustand aufbewahrt werden, die Wiederherstellung wäre also nicht rückgängig zu machen. %1</translation>
    </message>
    <message>
        <source>There is nothing to back up: the games list and the notes file are both missing.</source>
        <translation>Es gibt nichts zu sichern: Die Spieleliste und die Notizdatei fehlen beide.</translation>
    </message>
    <message>
        <source>The backup of your %1 files</source>
        <translation>Die Sicherung Ihrer %1-Dateien</translation>
    </message>
    <message>
        <source>The restore of your %1 backup</source>
        <translation>Die Wiederherstellung Ihrer %1-Sicherung</translation>
    </message>
</context>
<context>
    <name>BoxArtViewer</name>
    <message>
        <source>The %1 box: no %2 box of this game was found.</source>
        <translation>Das %1-Cover: Für dieses Spiel wurde kein %2-Cover gefunden.</translation>
    </message>
</context>
<context>
    <name>CollectionImport</name>
    <message>
        <source>holds a character the list cannot store</source>
        <translation>enthält ein Zeichen, das die Liste nicht speichern kann</translation>
    </message>
    <message>
        <source>already in your %1 list</source>
        <translation>schon in Ihrer %1-Liste</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the %2 list. Import it on that console&apos;s tab, or with &quot;Import collection…&quot; on the home tab.</source>
        <translation>&quot;%1&quot; ist die %2-Liste. Importieren Sie sie auf dem Reiter dieser Konsole oder mit &quot;Sammlung importieren…&quot; auf dem Startreiter.</translation>
    </message>
    <message>
        <source>This is a games list, but its name does not say which console it belongs to. Import it on that console&apos;s tab, or name it after the console (for example GEN.txt).</source>
        <translation>Dies ist eine Spieleliste, aber ihr Name sagt nicht, zu welcher Konsole sie gehört. Importieren Sie sie auf dem Reiter dieser Konsole oder benennen Sie sie nach der Konsole (zum Beispiel GEN.txt).</translation>
    </message>
    <message>
        <source>The file is empty: it needs a header row naming its columns (such as Title, Platform).</source>
        <translation>Die Datei ist leer: Sie braucht eine Kopfzeile mit den Namen ihrer Spalten (etwa Title, Platform).</translation>
    </message>
    <message>
        <source>No column of the first row names the games&apos; titles (such as &quot;Title&quot;, &quot;Name&quot; or &quot;Game&quot;). The columns found: %1.</source>
        <translation>Keine Spalte der ersten Zeile nennt die Titel der Spiele (etwa &quot;Title&quot;, &quot;Name&quot; oder &quot;Game&quot;). Gefundene Spalten: %1.</translation>
    </message>
    <message>
        <source>No column of the first row names the console (such as &quot;Console&quot; or &quot;Platform&quot;), so the rows cannot be put on their tabs. The columns found: %1. Import the file on a console&apos;s tab (&quot;Import CSV…&quot; on its Resources page) to add every row to that console.</source>
        <translation>Keine Spalte der ersten Zeile nennt die Konsole (etwa &quot;Console&quot; oder &quot;Platform&quot;), daher können die Zeilen nicht ihren Reitern zugeordnet werden. Gefundene Spalten: %1. Importieren Sie die Datei auf dem Reiter einer Konsole (&quot;CSV importieren…&quot; auf deren Seite Extras), um alle Zeilen dieser Konsole hinzuzufügen.</translation>
    </message>
    <message>
        <source>has more fields than the header</source>
        <translation>hat mehr Felder als die Kopfzeile</translation>
    </message>
    <message>
        <source>names no console</source>
        <translation>nennt keine Konsole</translation>
    </message>
    <message>
        <source>another platform (%1)</source>
        <translation>andere Plattform (%1)</translation>
    </message>
    <message>
        <source>another console (%1)</source>
        <translation>andere Konsole (%1)</translation>
    </message>
    <message>
        <source>has no title</source>
        <translation>hat keinen Titel</translation>
    </message>
    <message>
        <source>not owned (%1)</source>
        <translation>nicht im Besitz (%1)</translation>
    </message>
    <message>
        <source>%1 added (%2 matched to the catalogue), %3 already in your list</source>
        <translation>%1 hinzugefügt (%2 im Katalog gefunden), %3 schon in Ihrer Liste</translation>
    </message>
    <message>
        <source>%1: %2 to add (%3 matched to the catalogue), %4 already in your list</source>
        <translation>%1: %2 hinzuzufügen (%3 im Katalog gefunden), %4 schon in Ihrer Liste</translation>
    </message>
    <message>
        <source>Skipped 1 row:</source>
        <translation>1 Zeile übersprungen:</translation>
    </message>
    <message>
        <source>Skipped %1 rows:</source>
        <translation>%1 Zeilen übersprungen:</translation>
    </message>
    <message>
        <source>%1: 1 row</source>
        <translation>%1: 1 Zeile</translation>
    </message>
    <message>
        <source>%1: %2 rows</source>
        <translation>%1: %2 Zeilen</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>lines %1</source>
        <translation>Zeilen %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported. %2</source>
        <translation>&quot;%1&quot; kann nicht importiert werden. %2</translation>
    </message>
    <message>
        <source>%1

Nothing was imported: the list&apos;s games cannot be compared with the file&apos;s.</source>
        <translation>%1

Nichts wurde importiert: Die Spiele der Liste können nicht mit denen der Datei verglichen werden.</translation>
    </message>
    <message>
        <source>No list was changed.</source>
        <translation>Keine Liste wurde geändert.</translation>
    </message>
    <message>
        <source>Written before this: %1. Not written: %2.</source>
        <translation>Vorher geschrieben: %1. Nicht geschrieben: %2.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, a character the list cannot store</source>
        <translation>enthält &quot;%1&quot;, ein Zeichen, das die Liste nicht speichern kann</translation>
    </message>
    <message>
        <source>Written in the nearest spelling the list can hold, 1 row:</source>
        <translation>In der nächstliegenden Schreibweise geschrieben, die die Liste speichern kann, 1 Zeile:</translation>
    </message>
    <message>
        <source>Written in the nearest spelling the list can hold, %1 rows:</source>
        <translation>In der nächstliegenden Schreibweise geschrieben, die die Liste speichern kann, %1 Zeilen:</translation>
    </message>
    <message>
        <source>written as: %1</source>
        <translation>geschrieben als: %1</translation>
    </message>
</context>
<context>
    <name>CollectionModel</name>
    <message>
        <source>Nothing was saved: your list as it is could not be kept first, so the save could not be undone. %1</source>
        <translation>Nichts wurde gespeichert: Ihre Liste konnte vorher nicht im jetzigen Zustand aufbewahrt werden, das Speichern wäre also nicht rückgängig zu machen. %1</translation>
    </message>
    <message>
        <source>The entry &quot;%1&quot; in Your Games holds &quot;%2&quot;, a character Tallyvault cannot store. Nothing was added: change or remove that entry and save first.</source>
        <translation>Der Eintrag &quot;%1&quot; in Ihre Spiele enthält &quot;%2&quot;, ein Zeichen, das Tallyvault nicht speichern kann. Nichts wurde hinzugefügt: Ändern oder entfernen Sie diesen Eintrag und speichern Sie zuerst.</translation>
    </message>
</context>
<context>
    <name>CollectionStore</name>
    <message>
        <source>&quot;%1&quot; is one of Tallyvault&apos;s own games lists or notes files, which an export must not replace. Nothing was saved: choose another name or folder.</source>
        <translation>&quot;%1&quot; ist eine der eigenen Spielelisten oder Notizdateien von Tallyvault, die ein Export nicht ersetzen darf. Nichts wurde gespeichert: Wählen Sie einen anderen Namen oder Ordner.</translation>
    </message>
    <message>
        <source>Could not create the data folder &quot;%1&quot;.</source>
        <translation>Der Datenordner &quot;%1&quot; konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Could not create &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is one of Tallyvault&apos;s own data files (a backup, the backup history, a want list, the prices, the value history, a journal, a file being written or the lock), which an export must not replace. Nothing was saved: choose another name or folder.</source>
        <translation>&quot;%1&quot; ist eine der eigenen Datendateien von Tallyvault (eine Sicherung, der Sicherungsverlauf, eine Wunschliste, die Preise, der Wertverlauf, ein Journal, eine Datei, die gerade geschrieben wird, oder die Sperre), die ein Export nicht ersetzen darf. Nichts wurde gespeichert: Wählen Sie einen anderen Namen oder Ordner.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Tallyvault keeps track of the Sega games you own. With no option it opens its window; with one of the options below it does that one thing without a window and ends.</source>
        <translation>Tallyvault verwaltet die Sega-Spiele, die Sie besitzen. Ohne Option öffnet es sein Fenster; mit einer der Optionen unten erledigt es genau diese eine Aufgabe ohne Fenster und beendet sich.</translation>
    </message>
    <message>
        <source>Run &quot;tallyvault --help&quot; to see what it takes.</source>
        <translation>Mit &quot;tallyvault --help&quot; sehen Sie, was es annimmt.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Unerwartetes Argument: %1</translation>
    </message>
    <message>
        <source>Choose one of --%1 and --%2.</source>
        <translation>Wählen Sie entweder --%1 oder --%2.</translation>
    </message>
    <message>
        <source>Say what to do: %1.</source>
        <translation>Geben Sie an, was zu tun ist: %1.</translation>
    </message>
    <message>
        <source>--%1 does not go with --%2.</source>
        <translation>--%1 passt nicht zu --%2.</translation>
    </message>
    <message>
        <source>Says what --import or --prices would do, and writes nothing.</source>
        <translation>Zeigt, was --import oder --prices tun würden, und schreibt nichts.</translation>
    </message>
    <message>
        <source>Dry run: nothing was written.</source>
        <translation>Probelauf: Nichts wurde geschrieben.</translation>
    </message>
</context>
<context>
    <name>ConflictCopies</name>
    <message>
        <source>&quot;%1&quot; is a sync tool&apos;s conflict copy of the list. %2</source>
        <translation>&quot;%1&quot; ist eine Konfliktkopie der Liste, die ein Synchronisierungsprogramm angelegt hat. %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a sync tool&apos;s conflict copy of the list; it holds no entry the list lacks.</source>
        <translation>&quot;%1&quot; ist eine Konfliktkopie der Liste, die ein Synchronisierungsprogramm angelegt hat; sie enthält keinen Eintrag, der in der Liste fehlt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a sync tool&apos;s conflict copy of the list; it holds 1 entry the list lacks.</source>
        <translation>&quot;%1&quot; ist eine Konfliktkopie der Liste, die ein Synchronisierungsprogramm angelegt hat; sie enthält 1 Eintrag, der in der Liste fehlt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a sync tool&apos;s conflict copy of the list; it holds %2 entries the list lacks.</source>
        <translation>&quot;%1&quot; ist eine Konfliktkopie der Liste, die ein Synchronisierungsprogramm angelegt hat; sie enthält %2 Einträge, die in der Liste fehlen.</translation>
    </message>
</context>
<context>
    <name>ConflictMerge</name>
    <message>
        <source>&quot;%1&quot; belongs to no console.</source>
        <translation>&quot;%1&quot; gehört zu keiner Konsole.</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; konnte nicht entfernt werden: %2</translation>
    </message>
</context>
<context>
    <name>ConsoleProfile</name>
    <message>
        <source>Total SMS Games </source>
        <translation>SMS-Spiele gesamt </translation>
    </message>
    <message>
        <source>Your SMS collection has been restored!</source>
        <translation>Ihre SMS-Sammlung wurde wiederhergestellt!</translation>
    </message>
    <message>
        <source>SMS Games List</source>
        <translation>SMS-Spieleliste</translation>
    </message>
    <message>
        <source>SMS Systems and Accessories</source>
        <translation>SMS-Systeme und Zubehör</translation>
    </message>
    <message>
        <source>• The SMS was released </source>
        <translation>• Das SMS erschien vor </translation>
    </message>
    <message>
        <source> Released in the US on 6/1/1986 </source>
        <translation> In den USA erschienen am 1.6.1986 </translation>
    </message>
    <message>
        <source>• Some older models of the SMS have a hidden games (Snail Maze + Others)</source>
        <translation>• Einige ältere Modelle des SMS haben versteckte Spiele (Snail Maze und andere)</translation>
    </message>
    <message>
        <source> Turn it on without a cartridge and press up + both buttons. </source>
        <translation> Ohne Modul einschalten und Oben + beide Knöpfe drücken. </translation>
    </message>
    <message>
        <source>• There are 114 licensed games in the Sega Master System US library. </source>
        <translation>• Die US-Bibliothek des Sega Master System umfasst 114 lizenzierte Spiele. </translation>
    </message>
    <message>
        <source> Sonic the Hedgehog was the last game sold for the system in the United States.</source>
        <translation> Sonic the Hedgehog war das letzte Spiel, das in den USA für das System verkauft wurde.</translation>
    </message>
    <message>
        <source>Total Gen Games </source>
        <translation>Gen-Spiele gesamt </translation>
    </message>
    <message>
        <source>Your Genesis Collection has been restored!</source>
        <translation>Ihre Genesis-Sammlung wurde wiederhergestellt!</translation>
    </message>
    <message>
        <source>Genesis / 32x / Sega CD Games List</source>
        <translation>Genesis / 32x / Sega CD – Spieleliste</translation>
    </message>
    <message>
        <source>Genesis / 32x / Sega CD Systems and Accessories</source>
        <translation>Genesis / 32x / Sega CD – Systeme und Zubehör</translation>
    </message>
    <message>
        <source>• The Genesis was released </source>
        <translation>• Das Genesis erschien vor </translation>
    </message>
    <message>
        <source> Released in the US on 8/14/1989 </source>
        <translation> In den USA erschienen am 14.8.1989 </translation>
    </message>
    <message>
        <source>• The top selling Genesis game was Sonic the Hedgehog at 15 million sold! </source>
        <translation>• Das meistverkaufte Genesis-Spiel war Sonic the Hedgehog mit 15 Millionen Exemplaren! </translation>
    </message>
    <message>
        <source>The last Genesis game was Frogger, released 6.1.1998 in North America.</source>
        <translation>Das letzte Genesis-Spiel war Frogger, erschienen am 1.6.1998 in Nordamerika.</translation>
    </message>
    <message>
        <source>• The 32X was released in the U.S November 21, 1994. </source>
        <translation>• Das 32X erschien in den USA am 21. November 1994. </translation>
    </message>
    <message>
        <source> The Sega CD was released in the U.S October 15, 1992.</source>
        <translation> Das Sega CD erschien in den USA am 15. Oktober 1992.</translation>
    </message>
    <message>
        <source>Total Sat Games </source>
        <translation>Sat-Spiele gesamt </translation>
    </message>
    <message>
        <source>Your Saturn collection has been restored!</source>
        <translation>Ihre Saturn-Sammlung wurde wiederhergestellt!</translation>
    </message>
    <message>
        <source>Saturn Games List</source>
        <translation>Saturn-Spieleliste</translation>
    </message>
    <message>
        <source>Saturn Systems and Accessories</source>
        <translation>Saturn-Systeme und Zubehör</translation>
    </message>
    <message>
        <source>• The Saturn was released </source>
        <translation>• Der Saturn erschien vor </translation>
    </message>
    <message>
        <source> Released in the US on 5/11/1995 </source>
        <translation> In den USA erschienen am 11.5.1995 </translation>
    </message>
    <message>
        <source>•  The top selling Saturn game was Virtual Fighter 2 at 2.5 million sold! </source>
        <translation>•  Das meistverkaufte Saturn-Spiel war Virtua Fighter 2 mit 2,5 Millionen Exemplaren! </translation>
    </message>
    <message>
        <source>The last Saturn game was Magic Knight Rayearth, released 11/30/98 in North America.</source>
        <translation>Das letzte Saturn-Spiel war Magic Knight Rayearth, erschienen am 30.11.98 in Nordamerika.</translation>
    </message>
    <message>
        <source>• You can not play Call of Duty on the Sega Saturn.</source>
        <translation>• Auf dem Sega Saturn kann man kein Call of Duty spielen.</translation>
    </message>
    <message>
        <source>The Sega Saturn does not play PS4 games.</source>
        <translation>Der Sega Saturn spielt keine PS4-Spiele ab.</translation>
    </message>
    <message>
        <source>Total DC Games </source>
        <translation>DC-Spiele gesamt </translation>
    </message>
    <message>
        <source>Your DC collection has been restored!</source>
        <translation>Ihre DC-Sammlung wurde wiederhergestellt!</translation>
    </message>
    <message>
        <source>DC Games List</source>
        <translation>DC-Spieleliste</translation>
    </message>
    <message>
        <source>DC Systems and Accessories</source>
        <translation>DC-Systeme und Zubehör</translation>
    </message>
    <message>
        <source>• The DC was released </source>
        <translation>• Die DC erschien vor </translation>
    </message>
    <message>
        <source> Released in the US on 9/9/1999 </source>
        <translation> In den USA erschienen am 9.9.1999 </translation>
    </message>
    <message>
        <source>• The Sega Dreamcast was the first 128-bit console in the market.</source>
        <translation>• Die Sega Dreamcast war die erste 128-Bit-Konsole auf dem Markt.</translation>
    </message>
    <message>
        <source> The Dreamcast was also the first console which allowed real-time online play feature.</source>
        <translation> Die Dreamcast war auch die erste Konsole, die Online-Spiele in Echtzeit erlaubte.</translation>
    </message>
    <message>
        <source>• The first version of this console was released at a price of $199.99.</source>
        <translation>• Die erste Version dieser Konsole kam zum Preis von 199,99 $ auf den Markt.</translation>
    </message>
    <message>
        <source>The logo of the Dreamcast console means “origin of power”.</source>
        <translation>Das Logo der Dreamcast bedeutet „Ursprung der Kraft“.</translation>
    </message>
    <message>
        <source>Total GG Games </source>
        <translation>GG-Spiele gesamt </translation>
    </message>
    <message>
        <source>Your GG collection has been restored!</source>
        <translation>Ihre GG-Sammlung wurde wiederhergestellt!</translation>
    </message>
    <message>
        <source>GG  Games List</source>
        <translation>GG-Spieleliste</translation>
    </message>
    <message>
        <source>GG Systems and Accessories</source>
        <translation>GG-Systeme und Zubehör</translation>
    </message>
    <message>
        <source>• The GG was released </source>
        <translation>• Der GG erschien vor </translation>
    </message>
    <message>
        <source> Released in the US on 4/26/1991 </source>
        <translation> In den USA erschienen am 26.4.1991 </translation>
    </message>
    <message>
        <source>• Just over eight million Game Gear units were sold in all </source>
        <translation>• Insgesamt wurden gut acht Millionen Game Gear verkauft </translation>
    </message>
    <message>
        <source> and the top-selling game, to very little surprise, was Sonic the Hedgehog.</source>
        <translation> und das meistverkaufte Spiel war, kaum überraschend, Sonic the Hedgehog.</translation>
    </message>
    <message>
        <source>• Technical Specifications - Processor: Zilog Z80 8-bit, Processor Speed: 3.579545 MHz,</source>
        <translation>• Technische Daten – Prozessor: Zilog Z80, 8 Bit, Takt: 3,579545 MHz,</translation>
    </message>
    <message>
        <source>RAM: 24 KB, Audio: Texas Instruments SN76489, Max Sprites: 64, Sprite Size: 8x8</source>
        <translation>RAM: 24 KB, Audio: Texas Instruments SN76489, max. Sprites: 64, Sprite-Größe: 8x8</translation>
    </message>
    <message>
        <source>Screen Size: 3.2 In, Res: 160 x 144 pixels, Colors Avail: 4,096, Colors on screen: 32.</source>
        <translation>Bildschirm: 3,2 Zoll, Auflösung: 160 x 144 Pixel, Farben verfügbar: 4.096, Farben gleichzeitig: 32.</translation>
    </message>
    <message>
        <source>Total PICO Games </source>
        <translation>PICO-Spiele gesamt </translation>
    </message>
    <message>
        <source>Your PICO collection has been restored!</source>
        <translation>Ihre PICO-Sammlung wurde wiederhergestellt!</translation>
    </message>
    <message>
        <source>PICO Games List</source>
        <translation>PICO-Spieleliste</translation>
    </message>
    <message>
        <source>PICO Systems and Accessories</source>
        <translation>PICO-Systeme und Zubehör</translation>
    </message>
    <message>
        <source>• The Sega Pico was released </source>
        <translation>• Das Sega Pico erschien vor </translation>
    </message>
    <message>
        <source> Released in the US on 11/1/1994 </source>
        <translation> In den USA erschienen am 1.11.1994 </translation>
    </message>
    <message>
        <source>• The Sega Pico has only 20 games in the U.S.</source>
        <translation>• Das Sega Pico hat in den USA nur 20 Spiele.</translation>
    </message>
    <message>
        <source> The system was discontinued in the U.S in 1998.</source>
        <translation> In den USA wurde das System 1998 eingestellt.</translation>
    </message>
    <message>
        <source>• Japan enjoyed nearly 300 games </source>
        <translation>• Japan bekam fast 300 Spiele </translation>
    </message>
    <message>
        <source> and it wasn&apos;t discontinued there until 2005.</source>
        <translation> und dort wurde es erst 2005 eingestellt.</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>The file mixes two character sets; these lines were read as UTF-8 and the rest as Windows-1252: %1. Check the accented letters of what is added.</source>
        <translation>Die Datei mischt zwei Zeichensätze; diese Zeilen wurden als UTF-8 gelesen, der Rest als Windows-1252: %1. Prüfen Sie die Umlaute und Akzente des Hinzugefügten.</translation>
    </message>
    <message>
        <source>Line %1: a quoted field is never closed.</source>
        <translation>Zeile %1: Ein Feld in Anführungszeichen wird nie geschlossen.</translation>
    </message>
    <message>
        <source>Line %1: a quote inside a quoted field must be doubled (&quot;&quot;).</source>
        <translation>Zeile %1: Ein Anführungszeichen in einem Feld in Anführungszeichen muss verdoppelt werden (&quot;&quot;).</translation>
    </message>
</context>
<context>
    <name>DataArchive</name>
    <message>
        <source>&quot;%1&quot; cannot be restored: %2 Nothing was changed.</source>
        <translation>&quot;%1&quot; kann nicht wiederhergestellt werden: %2 Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>it is not a readable zip archive (%1).</source>
        <translation>es ist kein lesbares ZIP-Archiv (%1).</translation>
    </message>
    <message>
        <source>it holds far more files than a data folder.</source>
        <translation>es enthält weit mehr Dateien als ein Datenordner.</translation>
    </message>
    <message>
        <source>an entry cannot be read (%1).</source>
        <translation>ein Eintrag kann nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, a path outside the data folder.</source>
        <translation>es enthält &quot;%1&quot;, einen Pfad außerhalb des Datenordners.</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is not a Tallyvault file.</source>
        <translation>es enthält &quot;%1&quot;, keine Datei von Tallyvault.</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot; twice.</source>
        <translation>es enthält &quot;%1&quot; zweimal.</translation>
    </message>
    <message>
        <source>it holds more older backups of %1 than Tallyvault keeps.</source>
        <translation>es enthält mehr ältere Sicherungen von %1, als Tallyvault aufbewahrt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2.</source>
        <translation>&quot;%1&quot; ist größer als %2.</translation>
    </message>
    <message>
        <source>its files together are larger than %1.</source>
        <translation>seine Dateien sind zusammen größer als %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is compressed far more than any list can be.</source>
        <translation>&quot;%1&quot; ist weit stärker komprimiert, als eine Liste es sein kann.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read (%2).</source>
        <translation>&quot;%1&quot; kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged or larger than it claims.</source>
        <translation>&quot;%1&quot; ist beschädigt oder größer als angegeben.</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot; from the archive: %2</source>
        <translation>&quot;%1&quot; konnte nicht aus dem Archiv gelesen werden: %2</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>the disk may be full</source>
        <translation>der Datenträger ist vielleicht voll</translation>
    </message>
    <message>
        <source>&quot;%1&quot; changed in the archive while it was restored.</source>
        <translation>&quot;%1&quot; hat sich im Archiv geändert, während es wiederhergestellt wurde.</translation>
    </message>
    <message>
        <source>the archive could not be made in memory</source>
        <translation>das Archiv konnte nicht im Speicher erstellt werden</translation>
    </message>
    <message>
        <source>Could not make the archive &quot;%1&quot;: %2</source>
        <translation>Das Archiv &quot;%1&quot; konnte nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read from the archive.</source>
        <translation>&quot;%1&quot; kann nicht aus dem Archiv gelesen werden.</translation>
    </message>
    <message>
        <source>The archive holds no &quot;%1&quot;.</source>
        <translation>Das Archiv enthält kein &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Could not create the data folder &quot;%1&quot;.</source>
        <translation>Der Datenordner &quot;%1&quot; konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Nothing was restored: your %1 files as they are could not be kept first. %2</source>
        <translation>Nichts wurde wiederhergestellt: Ihre %1-Dateien konnten vorher nicht im jetzigen Zustand aufbewahrt werden. %2</translation>
    </message>
    <message>
        <source>The restore of everything from %1</source>
        <translation>Die Wiederherstellung von allem aus %1</translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation>%1 Spiele</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>%1 older backups</source>
        <translation>%1 ältere Sicherungen</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Could not create the data folder &quot;%1&quot;.</source>
        <translation>Der Datenordner &quot;%1&quot; konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>DataFolderLock</name>
    <message>
        <source>Tallyvault cannot replace the lock file &quot;%1&quot;, which no running copy holds: %2. Remove it, or make the data folder writable, and start Tallyvault again.</source>
        <translation>Tallyvault kann die Sperrdatei &quot;%1&quot; nicht ersetzen, die kein laufendes Exemplar hält: %2. Entfernen Sie sie oder machen Sie den Datenordner beschreibbar, und starten Sie Tallyvault erneut.</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>the file system refused it</source>
        <translation>das Dateisystem hat es abgelehnt</translation>
    </message>
    <message>
        <source>Tallyvault cannot write its lock file &quot;%1&quot; (%2), so it cannot make sure that no other copy changes your lists at the same time. Make the data folder writable and start Tallyvault again.</source>
        <translation>Tallyvault kann seine Sperrdatei &quot;%1&quot; nicht schreiben (%2) und daher nicht sicherstellen, dass kein anderes Exemplar gleichzeitig Ihre Listen ändert. Machen Sie den Datenordner beschreibbar und starten Sie Tallyvault erneut.</translation>
    </message>
</context>
<context>
    <name>DataFolderSession</name>
    <message>
        <source>Could not create the data folder &quot;%1&quot;.</source>
        <translation>Der Datenordner &quot;%1&quot; konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Tallyvault is running on &quot;%1&quot; (process %2).</source>
        <translation>Tallyvault läuft auf &quot;%1&quot; (Prozess %2).</translation>
    </message>
    <message>
        <source>The running Tallyvault is restoring or backing up right now: what follows may show part of the lists before it and part after.</source>
        <translation>Das laufende Tallyvault stellt gerade wieder her oder sichert: Das Folgende kann einen Teil der Listen von vorher und einen Teil von nachher zeigen.</translation>
    </message>
    <message>
        <source>A restore or backup in &quot;%1&quot; was left half done and cannot be finished here: the folder cannot be written.</source>
        <translation>Eine Wiederherstellung oder Sicherung in &quot;%1&quot; wurde halb fertig abgebrochen und kann hier nicht abgeschlossen werden: Der Ordner ist nicht beschreibbar.</translation>
    </message>
</context>
<context>
    <name>DataTransfer</name>
    <message>
        <source>Import CSV</source>
        <translation>CSV importieren</translation>
    </message>
    <message>
        <source>Import CSV…</source>
        <translation>CSV importieren…</translation>
    </message>
    <message>
        <source>Older backups…</source>
        <translation>Ältere Sicherungen…</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Overwrite with my text</source>
        <translation>Mit meinem Text überschreiben</translation>
    </message>
    <message>
        <source>Load the file&apos;s text</source>
        <translation>Den Text der Datei laden</translation>
    </message>
</context>
<context>
    <name>ExportHtmlCommand</name>
    <message>
        <source>Writes one web page with your games, your want list, the missing games and their values, to open on a phone without a network.</source>
        <translation>Schreibt eine Webseite mit Ihren Spielen, Ihrer Wunschliste, den fehlenden Spielen und deren Werten, die sich auf dem Handy ohne Netz öffnen lässt.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; gespeichert.</translation>
    </message>
</context>
<context>
    <name>ExportLayout</name>
    <message>
        <source>The character &quot;%1&quot; on line %2 of %3 cannot be stored: the exported file uses the Windows-1252 character set. Nothing was saved.</source>
        <translation>Das Zeichen &quot;%1&quot; in Zeile %2 von %3 kann nicht gespeichert werden: Die exportierte Datei verwendet den Zeichensatz Windows-1252. Nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>the games list</source>
        <translation>die Spieleliste</translation>
    </message>
    <message>
        <source>the systems and accessories notes</source>
        <translation>die Notizen zu Systemen und Zubehör</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>Set APPDATA to an absolute folder</source>
        <translation>Setzen Sie APPDATA auf einen absoluten Ordner</translation>
    </message>
    <message>
        <source>Set HOME or XDG_DATA_HOME to an absolute folder</source>
        <translation>Setzen Sie HOME oder XDG_DATA_HOME auf einen absoluten Ordner</translation>
    </message>
    <message>
        <source>Tallyvault cannot tell where to keep your lists: %1. Nothing was written. %2 and start Tallyvault again.</source>
        <translation>Tallyvault weiß nicht, wo es Ihre Listen aufbewahren soll: %1. Nichts wurde geschrieben. %2 und starten Sie Tallyvault erneut.</translation>
    </message>
    <message>
        <source>XDG_DATA_HOME is the relative path &quot;%1&quot;</source>
        <translation>XDG_DATA_HOME ist der relative Pfad &quot;%1&quot;</translation>
    </message>
    <message>
        <source>neither HOME nor XDG_DATA_HOME is set</source>
        <translation>weder HOME noch XDG_DATA_HOME ist gesetzt</translation>
    </message>
    <message>
        <source>HOME is the relative path &quot;%1&quot;</source>
        <translation>HOME ist der relative Pfad &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the data folder would be &quot;%1&quot;</source>
        <translation>der Datenordner wäre &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file, not a folder</source>
        <translation>&quot;%1&quot; ist eine Datei, kein Ordner</translation>
    </message>
</context>
<context>
    <name>GlobalSearch</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>This area allows you to select a game from the drop down list above. It contains a list of all officially released US games. If a game is missing you can add it to your list by selecting the custom preset and filling in the info manually (or use the custom edit feature below). Then click the &quot;Add To Collection&quot; button to add &amp; save the game.</source>
        <translation>Hier wählen Sie ein Spiel aus der Aufklappliste oben. Sie enthält alle offiziell in den USA erschienenen Spiele. Fehlt ein Spiel, können Sie es Ihrer Liste hinzufügen, indem Sie die eigene Vorgabe wählen und die Angaben von Hand ausfüllen (oder die freie Bearbeitung unten verwenden). Klicken Sie dann auf &quot;Zur Sammlung hinzufügen&quot;, um das Spiel hinzuzufügen und zu speichern.</translation>
    </message>
    <message>
        <source>You can manually edit your collection to add games that are not included in the preset list, remove games that you already added or add optional information. Use the &quot;Save Changes&quot; button below your list to save changes. If adding more information always begin on the same line the game is on, as the game list will automatically alphabetize it&apos;self.</source>
        <translation>Sie können Ihre Sammlung von Hand bearbeiten, um Spiele hinzuzufügen, die nicht in der vorgegebenen Liste stehen, bereits hinzugefügte Spiele zu entfernen oder weitere Angaben zu ergänzen. Mit der Schaltfläche &quot;Änderungen speichern&quot; unter Ihrer Liste speichern Sie die Änderungen. Beginnen Sie weitere Angaben immer in der Zeile des Spiels, denn die Spieleliste sortiert sich von selbst alphabetisch.</translation>
    </message>
    <message>
        <source>Hint: ALT + 7 (on number pad) makes a •</source>
        <translation>Tipp: ALT + 7 (auf dem Ziffernblock) ergibt ein •</translation>
    </message>
    <message>
        <source>The System/Accessories area is different you can put anything on any line.  Use the &quot;Save Changes&quot; button under that list to save your changes.</source>
        <translation>Der Bereich Systeme/Zubehör ist anders: Dort können Sie alles in jede Zeile schreiben.  Mit der Schaltfläche &quot;Änderungen speichern&quot; unter dieser Liste speichern Sie Ihre Änderungen.</translation>
    </message>
</context>
<context>
    <name>HomeTransfer</name>
    <message>
        <source>Zip archives (*.zip)</source>
        <translation>ZIP-Archive (*.zip)</translation>
    </message>
</context>
<context>
    <name>HuntPrint</name>
    <message>
        <source>%1 want list</source>
        <translation>%1-Wunschliste</translation>
    </message>
    <message>
        <source>%1 missing games</source>
        <translation>%1 – fehlende Spiele</translation>
    </message>
    <message>
        <source> (1 game)</source>
        <translation> (1 Spiel)</translation>
    </message>
    <message>
        <source> (%1 games)</source>
        <translation> (%1 Spiele)</translation>
    </message>
    <message>
        <source>Loose %1</source>
        <translation>Lose %1</translation>
    </message>
    <message>
        <source>CIB %1</source>
        <translation>Komplett %1</translation>
    </message>
    <message>
        <source>%1 want list.csv</source>
        <translation>%1 Wunschliste.csv</translation>
    </message>
    <message>
        <source>%1 missing games.csv</source>
        <translation>%1 fehlende Spiele.csv</translation>
    </message>
    <message>
        <source>Export the hunt</source>
        <translation>Die Suchliste exportieren</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>Adds the games of a collection file (a spreadsheet of any collector&apos;s tool, or Tallyvault&apos;s own export or list file) to your lists, each on its console.</source>
        <translation>Fügt die Spiele einer Sammlungsdatei (einer Tabelle aus einem beliebigen Sammlerprogramm oder eines Exports oder einer Liste von Tallyvault selbst) Ihren Listen hinzu, jedes bei seiner Konsole.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>No row of the file is for one of Tallyvault&apos;s consoles: nothing to add.</source>
        <translation>Keine Zeile der Datei gehört zu einer Konsole von Tallyvault: nichts hinzuzufügen.</translation>
    </message>
    <message>
        <source>Close it, then import again. Nothing was imported.</source>
        <translation>Schließen Sie es und importieren Sie dann erneut. Nichts wurde importiert.</translation>
    </message>
    <message>
        <source>With --import: the console every row of the file is for, when no column names it (SMS, GEN, SAT, DC, GG or PICO).</source>
        <translation>Mit --import: die Konsole, für die jede Zeile der Datei gilt, wenn keine Spalte sie nennt (SMS, GEN, SAT, DC, GG oder PICO).</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>KÜRZEL</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is none of Tallyvault&apos;s consoles: name one of SMS, GEN, SAT, DC, GG or PICO. Nothing was imported.</source>
        <translation>&quot;%1&quot; ist keine der Konsolen von Tallyvault: Nennen Sie eine von SMS, GEN, SAT, DC, GG oder PICO. Nichts wurde importiert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no column naming the console of its games. Say which console they are for: tallyvault --import FILE --console CODE (SMS, GEN, SAT, DC, GG or PICO). Nothing was imported.</source>
        <translation>&quot;%1&quot; hat keine Spalte, die die Konsole seiner Spiele nennt. Geben Sie an, für welche Konsole sie sind: tallyvault --import DATEI --console KÜRZEL (SMS, GEN, SAT, DC, GG oder PICO). Nichts wurde importiert.</translation>
    </message>
</context>
<context>
    <name>ImportFlow</name>
    <message>
        <source>Tallyvault lists (*.txt)</source>
        <translation>Tallyvault-Listen (*.txt)</translation>
    </message>
    <message>
        <source>All Files(*.*)</source>
        <translation>Alle Dateien(*.*)</translation>
    </message>
    <message>
        <source>Imported.</source>
        <translation>Importiert.</translation>
    </message>
    <message>
        <source>Your lists now hold the imported games:</source>
        <translation>Ihre Listen enthalten jetzt die importierten Spiele:</translation>
    </message>
</context>
<context>
    <name>ImportText</name>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>It is not a text file (it holds NUL or control bytes), so it cannot be a spreadsheet or a list.</source>
        <translation>Es ist keine Textdatei (sie enthält NUL- oder Steuerbytes) und kann daher weder Tabelle noch Liste sein.</translation>
    </message>
    <message>
        <source>It starts as UTF-16 text but is not whole UTF-16 text.</source>
        <translation>Sie beginnt als UTF-16-Text, ist aber nicht durchgehend UTF-16-Text.</translation>
    </message>
    <message>
        <source>The file mixes two character sets: most accented lines are UTF-8, but lines %1 are Windows-1252 and were read as such. Check their accents after the import.</source>
        <translation>Die Datei mischt zwei Zeichensätze: Die meisten Zeilen mit Akzenten sind UTF-8, aber die Zeilen %1 sind Windows-1252 und wurden so gelesen. Prüfen Sie deren Umlaute und Akzente nach dem Import.</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>The restore of everything from an archive</source>
        <translation>Die Wiederherstellung von allem aus einem Archiv</translation>
    </message>
    <message>
        <source>The backup of your %1 files</source>
        <translation>Die Sicherung Ihrer %1-Dateien</translation>
    </message>
    <message>
        <source>The restore of your %1 backup</source>
        <translation>Die Wiederherstellung Ihrer %1-Sicherung</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged</source>
        <translation>&quot;%1&quot; ist beschädigt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of Tallyvault&apos;s journals</source>
        <translation>&quot;%1&quot; ist keines der Journale von Tallyvault</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names files that are not its own (&quot;%2&quot;)</source>
        <translation>&quot;%1&quot; nennt Dateien, die nicht zu ihm gehören (&quot;%2&quot;)</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: an earlier change to these files is not finished yet; start Tallyvault again to finish it.</source>
        <translation>&quot;%1&quot; konnte nicht gespeichert werden: Eine frühere Änderung an diesen Dateien ist noch nicht abgeschlossen; starten Sie Tallyvault erneut, um sie abzuschließen.</translation>
    </message>
    <message>
        <source> The change will be finished at the next start of Tallyvault.</source>
        <translation> Die Änderung wird beim nächsten Start von Tallyvault abgeschlossen.</translation>
    </message>
    <message>
        <source>Could not create the folder &quot;%1&quot;.</source>
        <translation>Der Ordner &quot;%1&quot; konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; konnte nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>An unfinished change to your lists could not be checked: %1. The files it names were left as they are.</source>
        <translation>Eine unvollendete Änderung an Ihren Listen konnte nicht geprüft werden: %1. Die darin genannten Dateien blieben unverändert.</translation>
    </message>
    <message>
        <source>An unfinished change to your lists could not be checked: %1. It was set aside as &quot;%2&quot;; the files it names were left as they are.</source>
        <translation>Eine unvollendete Änderung an Ihren Listen konnte nicht geprüft werden: %1. Sie wurde als &quot;%2&quot; beiseitegelegt; die darin genannten Dateien blieben unverändert.</translation>
    </message>
    <message>
        <source>%1 was interrupted when Tallyvault stopped, before any file was replaced; it has been undone and your files are as they were.</source>
        <translation>%1 wurde unterbrochen, als Tallyvault endete, bevor eine Datei ersetzt war; sie wurde rückgängig gemacht und Ihre Dateien sind wie zuvor.</translation>
    </message>
    <message>
        <source>%1 was interrupted when Tallyvault stopped; it has now been finished.</source>
        <translation>%1 wurde unterbrochen, als Tallyvault endete; sie ist jetzt abgeschlossen.</translation>
    </message>
    <message>
        <source>%1 was interrupted when Tallyvault stopped and could not be finished: %2. It will be tried again at the next start.</source>
        <translation>%1 wurde unterbrochen, als Tallyvault endete, und konnte nicht abgeschlossen werden: %2. Beim nächsten Start wird es erneut versucht.</translation>
    </message>
</context>
<context>
    <name>Links</name>
    <message>
        <source>the Tallyvault developers</source>
        <translation>die Tallyvault-Entwickler</translation>
    </message>
    <message>
        <source> - Price guide from </source>
        <translation> - Preisführer von </translation>
    </message>
    <message>
        <source> Search </source>
        <translation> Suche </translation>
    </message>
    <message>
        <source>Sega Age - Home Page from </source>
        <translation>Sega Age - Startseite von </translation>
    </message>
    <message>
        <source>Tallyvault - Home Page</source>
        <translation>Tallyvault - Startseite</translation>
    </message>
    <message>
        <source>Download Other Programs by: </source>
        <translation>Weitere Programme herunterladen von: </translation>
    </message>
    <message>
        <source> - Video Game Reviews and Much More.</source>
        <translation> - Videospieltests und vieles mehr.</translation>
    </message>
</context>
<context>
    <name>Money</name>
    <message>
        <source>more than %1</source>
        <translation>mehr als %1</translation>
    </message>
</context>
<context>
    <name>NewEntry</name>
    <message>
        <source>Pick a game from the list, or type its name, before adding it. Nothing was added.</source>
        <translation>Wählen Sie ein Spiel aus der Liste oder tippen Sie seinen Namen ein, bevor Sie es hinzufügen. Nichts wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>The game name in the picker holds &quot;%1&quot;, a character Tallyvault cannot store. Nothing was added.</source>
        <translation>Der Spielname in der Auswahl enthält &quot;%1&quot;, ein Zeichen, das Tallyvault nicht speichern kann. Nichts wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>The note box holds &quot;%1&quot;, a character Tallyvault cannot store. Nothing was added.</source>
        <translation>Das Notizfeld enthält &quot;%1&quot;, ein Zeichen, das Tallyvault nicht speichern kann. Nichts wurde hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>Ownership</name>
    <message>
        <source>You own %1 of %2 catalogue games (%3%)</source>
        <translation>Sie besitzen %1 von %2 Katalogspielen (%3 %)</translation>
    </message>
</context>
<context>
    <name>PagePrinter</name>
    <message>
        <source>Could not print: no printer is available. The print dialog can print into a PDF file instead.</source>
        <translation>Drucken nicht möglich: Kein Drucker verfügbar. Im Druckdialog können Sie stattdessen in eine PDF-Datei drucken.</translation>
    </message>
    <message>
        <source>Could not print to &quot;%1&quot;: the file cannot be written.</source>
        <translation>Drucken in &quot;%1&quot; nicht möglich: Die Datei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Could not print: no printer is available.</source>
        <translation>Drucken nicht möglich: Kein Drucker verfügbar.</translation>
    </message>
    <message>
        <source>Could not print on &quot;%1&quot;: the printer is not available.</source>
        <translation>Drucken auf &quot;%1&quot; nicht möglich: Der Drucker ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>PhonePage</name>
    <message>
        <source>loose %1</source>
        <translation>lose %1</translation>
    </message>
    <message>
        <source>CIB %1</source>
        <translation>Komplett %1</translation>
    </message>
    <message>
        <source>wanted</source>
        <translation>gesucht</translation>
    </message>
    <message>
        <source>Owned %1 of %2 (%3%)</source>
        <translation>%1 von %2 im Besitz (%3 %)</translation>
    </message>
    <message>
        <source>Your games (%1)</source>
        <translation>Ihre Spiele (%1)</translation>
    </message>
    <message>
        <source>Wanted (%1)</source>
        <translation>Gesucht (%1)</translation>
    </message>
    <message>
        <source>Missing (%1)</source>
        <translation>Fehlend (%1)</translation>
    </message>
    <message>
        <source>Tallyvault: my games</source>
        <translation>Tallyvault: meine Spiele</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Gespeichert am %1</translation>
    </message>
    <message>
        <source>All consoles: %1</source>
        <translation>Alle Konsolen: %1</translation>
    </message>
    <message>
        <source>prices from the loaded guide</source>
        <translation>Preise aus dem geladenen Preisführer</translation>
    </message>
    <message>
        <source>prices from the guide of %1</source>
        <translation>Preise aus dem Preisführer vom %1</translation>
    </message>
    <message>
        <source>Search all lists</source>
        <translation>Alle Listen durchsuchen</translation>
    </message>
    <message>
        <source>No game matches.</source>
        <translation>Kein Spiel passt.</translation>
    </message>
    <message>
        <source>Value over time: %1</source>
        <translation>Wert im Zeitverlauf: %1</translation>
    </message>
    <message numerus="yes">
        <source>You own %1 of %2 catalogue games (%3) in %n copies</source>
        <translation>
            <numerusform>Sie besitzen %1 von %2 Katalogspielen (%3) in %n Exemplar</numerusform>
            <numerusform>Sie besitzen %1 von %2 Katalogspielen (%3) in %n Exemplaren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paid %1 for %n copies</source>
        <translation>
            <numerusform>%1 für %n Exemplar bezahlt</numerusform>
            <numerusform>%1 für %n Exemplare bezahlt</numerusform>
        </translation>
    </message>
    <message>
        <source>worth %1 now</source>
        <translation>jetzt %1 wert</translation>
    </message>
    <message>
        <source>Bought per year: %1</source>
        <translation>Gekauft pro Jahr: %1</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>Error loading picture </source>
        <translation>Fehler beim Laden des Bildes </translation>
    </message>
</context>
<context>
    <name>PriceGuide</name>
    <message>
        <source>(no name)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>This price guide cannot be used: %1 Its columns are: %2.</source>
        <translation>Dieser Preisführer ist nicht verwendbar: %1 Seine Spalten sind: %2.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Priced %1 of %2 catalogue games</source>
        <translation>Preise für %1 von %2 Katalogspielen</translation>
    </message>
    <message>
        <source>1 row of these consoles names no catalogue game, or more than one alike.</source>
        <translation>1 Zeile dieser Konsolen nennt kein Katalogspiel oder mehr als ein ähnliches.</translation>
    </message>
    <message>
        <source>%1 rows of these consoles name no catalogue game, or more than one alike.</source>
        <translation>%1 Zeilen dieser Konsolen nennen kein Katalogspiel oder mehr als ein ähnliches.</translation>
    </message>
    <message>
        <source>1 row names a game an earlier row priced already (the first was kept).</source>
        <translation>1 Zeile nennt ein Spiel, das eine frühere Zeile schon bepreist hat (die erste wurde behalten).</translation>
    </message>
    <message>
        <source>%1 rows name a game an earlier row priced already (the first was kept).</source>
        <translation>%1 Zeilen nennen ein Spiel, das eine frühere Zeile schon bepreist hat (die erste wurde behalten).</translation>
    </message>
    <message>
        <source>1 row is of another platform or another region&apos;s release.</source>
        <translation>1 Zeile gehört zu einer anderen Plattform oder zur Veröffentlichung einer anderen Region.</translation>
    </message>
    <message>
        <source>%1 rows are of other platforms or other regions&apos; releases.</source>
        <translation>%1 Zeilen gehören zu anderen Plattformen oder zu Veröffentlichungen anderer Regionen.</translation>
    </message>
    <message>
        <source>1 price could not be read and was skipped.</source>
        <translation>1 Preis konnte nicht gelesen werden und wurde übersprungen.</translation>
    </message>
    <message>
        <source>%1 prices could not be read and were skipped.</source>
        <translation>%1 Preise konnten nicht gelesen werden und wurden übersprungen.</translation>
    </message>
    <message>
        <source>This price guide cannot be read: %1</source>
        <translation>Dieser Preisführer kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>This price guide is empty.</source>
        <translation>Dieser Preisführer ist leer.</translation>
    </message>
    <message>
        <source>it has no title column and no price column.</source>
        <translation>er hat weder eine Titelspalte noch eine Preisspalte.</translation>
    </message>
    <message>
        <source>it has no title column (such as &quot;product-name&quot;).</source>
        <translation>er hat keine Titelspalte (etwa &quot;product-name&quot;).</translation>
    </message>
    <message>
        <source>it has no price column (such as &quot;loose-price&quot; or &quot;cib-price&quot;).</source>
        <translation>er hat keine Preisspalte (etwa &quot;loose-price&quot; oder &quot;cib-price&quot;).</translation>
    </message>
    <message>
        <source>it has no console column (such as &quot;console-name&quot;), so its games cannot be told apart by console.</source>
        <translation>er hat keine Konsolenspalte (etwa &quot;console-name&quot;), daher lassen sich seine Spiele nicht nach Konsole unterscheiden.</translation>
    </message>
    <message>
        <source>This price guide prices none of the catalogue&apos;s games, so the prices kept now stay as they are.</source>
        <translation>Dieser Preisführer nennt für keines der Katalogspiele einen Preis; die bisher aufbewahrten Preise bleiben daher, wie sie sind.</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: it is not a regular file.</source>
        <translation>&quot;%1&quot; konnte nicht gelesen werden: Es ist keine normale Datei.</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: it is larger than %2 MB, too big for a price guide.</source>
        <translation>&quot;%1&quot; konnte nicht gelesen werden: Die Datei ist größer als %2 MB, zu groß für einen Preisführer.</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>es ist keine normale Datei.</translation>
    </message>
    <message>
        <source>1 price could be read two ways (&quot;%1&quot;: a decimal point, or a thousands separator?) and was skipped.</source>
        <translation>1 Preis ließ sich auf zwei Arten lesen (&quot;%1&quot;: Dezimalpunkt oder Tausendertrennzeichen?) und wurde übersprungen.</translation>
    </message>
    <message>
        <source>%1 prices could be read two ways (such as &quot;%2&quot;: a decimal point, or a thousands separator?) and were skipped.</source>
        <translation>%1 Preise ließen sich auf zwei Arten lesen (etwa &quot;%2&quot;: Dezimalpunkt oder Tausendertrennzeichen?) und wurden übersprungen.</translation>
    </message>
    <message>
        <source>1 price in %1, not in the guide&apos;s %2, was skipped.</source>
        <translation>1 Preis in %1 statt in %2 wie der Preisführer wurde übersprungen.</translation>
    </message>
    <message>
        <source>%1 prices in another currency (such as %2) than the guide&apos;s %3 were skipped.</source>
        <translation>%1 Preise in einer anderen Währung (etwa %2) als %3 des Preisführers wurden übersprungen.</translation>
    </message>
</context>
<context>
    <name>PriceTable</name>
    <message>
        <source>The price guide &quot;%1&quot; cannot be read: %2</source>
        <translation>Der Preisführer &quot;%1&quot; kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it has no console and catalogue-row columns.</source>
        <translation>er hat keine Spalten für Konsole und Katalogzeile.</translation>
    </message>
</context>
<context>
    <name>PricesCommand</name>
    <message>
        <source>Loads a price guide (a CSV as price sites export it) in place of the one kept, and says how many catalogue games of each console it prices.</source>
        <translation>Lädt einen Preisführer (eine CSV-Datei, wie Preisseiten sie exportieren) anstelle des aufbewahrten und nennt, für wie viele Katalogspiele jeder Konsole er Preise hat.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>The prices kept stay as they are.</source>
        <translation>Die aufbewahrten Preise bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>Close it, or use &quot;Load price guide…&quot; in its window. Nothing was changed.</source>
        <translation>Schließen Sie es oder verwenden Sie &quot;Preisführer laden…&quot; in seinem Fenster. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>The price guide is loaded, but its values could not be added to the value history: %1</source>
        <translation>Der Preisführer ist geladen, aber seine Werte konnten nicht in den Wertverlauf übernommen werden: %1</translation>
    </message>
</context>
<context>
    <name>PrintExport</name>
    <message>
        <source>Text Files(*.txt)</source>
        <translation>Textdateien(*.txt)</translation>
    </message>
    <message>
        <source>All Files(*.*)</source>
        <translation>Alle Dateien(*.*)</translation>
    </message>
    <message>
        <source>Save - Browse To Phone Dir.</source>
        <translation>Speichern - Zum Handy-Ordner wechseln.</translation>
    </message>
    <message>
        <source>Spreadsheet (*.csv)</source>
        <translation>Tabelle (*.csv)</translation>
    </message>
</context>
<context>
    <name>ReleaseAge</name>
    <message>
        <source> Days, </source>
        <translation> Tagen, </translation>
    </message>
    <message>
        <source> ago </source>
        <translation>  </translation>
    </message>
</context>
<context>
    <name>Shortcuts</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>StatsCommand</name>
    <message>
        <source>Prints the collection&apos;s figures one fact a line as &quot;&lt;fact&gt;: &lt;value&gt;&quot;: owned and missing games per console, completion, value, what you paid, games bought per year, conditions, the value by each price guide loaded and the ten most valuable games you own.</source>
        <translation>Gibt die Zahlen der Sammlung aus, eine Angabe pro Zeile als &quot;&lt;Angabe&gt;: &lt;Wert&gt;&quot;: Spiele im Besitz und fehlende Spiele pro Konsole, Vollständigkeit, Wert, Kaufpreise, gekaufte Spiele pro Jahr, Zustände, der Wert nach jedem geladenen Preisführer und die zehn wertvollsten Spiele in Ihrem Besitz.</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>owned %1 of %2 (%3%)</source>
        <translation>%1 von %2 im Besitz (%3 %)</translation>
    </message>
    <message>
        <source>value %1 (%2 of %3 priced)</source>
        <translation>Wert %1 (%2 von %3 mit Preis)</translation>
    </message>
    <message>
        <source>%1 wanted</source>
        <translation>%1 gesucht</translation>
    </message>
    <message>
        <source>%1 %2 owned %3 of %4 (%5%)</source>
        <translation>%1 %2: %3 von %4 im Besitz (%5 %)</translation>
    </message>
</context>
<context>
    <name>SummaryCommand</name>
    <message>
        <source>Prints one line per console: how many catalogue games you own, their value by the loaded price guide, and how many you want.</source>
        <translation>Gibt eine Zeile pro Konsole aus: wie viele Katalogspiele Sie besitzen, ihren Wert nach dem geladenen Preisführer und wie viele Sie suchen.</translation>
    </message>
</context>
<context>
    <name>TextEncoding</name>
    <message>
        <source>The character &quot;%1&quot; on line %2 cannot be stored: the list files use the Windows-1252 character set. Nothing was saved.</source>
        <translation>Das Zeichen &quot;%1&quot; in Zeile %2 kann nicht gespeichert werden: Die Listendateien verwenden den Zeichensatz Windows-1252. Nichts wurde gespeichert.</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Could not %1 &quot;%2&quot;: %3</source>
        <translation>&quot;%2&quot; konnte nicht %1 werden: %3</translation>
    </message>
    <message>
        <source>the file could not be written completely (is the disk full?)</source>
        <translation>die Datei konnte nicht vollständig geschrieben werden (ist der Datenträger voll?)</translation>
    </message>
    <message>
        <source>save</source>
        <translation>gespeichert</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file (a device, a pipe or a socket), and Tallyvault saves only over a regular file or under a new name</source>
        <translation>es ist keine normale Datei (ein Gerät, eine Pipe oder ein Socket), und Tallyvault speichert nur über eine normale Datei oder unter einem neuen Namen</translation>
    </message>
</context>
<context>
    <name>TitleCards</name>
    <message>
        <source>No Art</source>
        <translation>Kein Bild</translation>
    </message>
</context>
<context>
    <name>Translations</name>
    <message>
        <source>en</source>
        <comment>the language of this translation, as HTML names it: pt-BR, de, fr</comment>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>UserFile</name>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>it is larger than %1, more than Tallyvault reads from one file</source>
        <translation>die Datei ist größer als %1, mehr als Tallyvault aus einer Datei liest</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine normale Datei</translation>
    </message>
    <message>
        <source>another program kept changing it while Tallyvault read it. Try again once it is done.</source>
        <translation>ein anderes Programm hat die Datei ständig geändert, während Tallyvault sie las. Versuchen Sie es erneut, wenn es fertig ist.</translation>
    </message>
</context>
<context>
    <name>Valuation</name>
    <message>
        <source>Value of your games: %1 (%2 of %3 priced)</source>
        <translation>Wert Ihrer Spiele: %1 (%2 von %3 mit Preis)</translation>
    </message>
    <message>
        <source>To complete: %1</source>
        <translation>Zur Vervollständigung: %1</translation>
    </message>
    <message>
        <source>(%1 unpriced)</source>
        <translation>(%1 ohne Preis)</translation>
    </message>
</context>
<context>
    <name>ValueHistory</name>
    <message>
        <source>The value history &quot;%1&quot; cannot be read: %2</source>
        <translation>Der Wertverlauf &quot;%1&quot; kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it has no date, console and owned value columns.</source>
        <translation>er hat keine Spalten für Datum, Konsole und Wert im Besitz.</translation>
    </message>
</context>
<context>
    <name>tallyvault::AboutTab</name>
    <message>
        <source>Program Name: Tallyvault</source>
        <translation>Programmname: Tallyvault</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>Description: Keeps track of the Sega games, systems and accessories you own.</source>
        <translation>Beschreibung: Verwaltet die Sega-Spiele, -Systeme und das Zubehör, die Sie besitzen.</translation>
    </message>
    <message>
        <source>Contact: the Tallyvault developers, through the Tallyvault home page.</source>
        <translation>Kontakt: die Tallyvault-Entwickler, über die Tallyvault-Startseite.</translation>
    </message>
    <message>
        <source>Help: The video guide on the right shows how to add games, edit your lists, make backups and print. Questions and suggestions are always welcome on the Tallyvault home page.</source>
        <translation>Hilfe: Die Videoanleitung rechts zeigt, wie Sie Spiele hinzufügen, Ihre Listen bearbeiten, Sicherungen anlegen und drucken. Fragen und Vorschläge sind auf der Tallyvault-Startseite jederzeit willkommen.</translation>
    </message>
    <message>
        <source>Have fun with your collection! Tallyvault is free of charge.</source>
        <translation>Viel Spaß mit Ihrer Sammlung! Tallyvault ist kostenlos.</translation>
    </message>
    <message>
        <source>If you like this program consider donating by clicking the donate button on the right.</source>
        <translation>Wenn Ihnen dieses Programm gefällt, denken Sie über eine Spende nach: Klicken Sie rechts auf den Spendenknopf.</translation>
    </message>
    <message>
        <source>Thank You!</source>
        <translation>Vielen Dank!</translation>
    </message>
    <message>
        <source>About Tallyvault</source>
        <translation>Über Tallyvault</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Spenden</translation>
    </message>
    <message>
        <source>Click to Donate!</source>
        <translation>Zum Spenden klicken!</translation>
    </message>
    <message>
        <source>The catalogues&apos; regions, serials and box-art names, and the releases of Europe, Japan, Brazil, Australia, Korea and Asia, are made from libretro-database (https://github.com/libretro/libretro-database) by its contributors, under the Creative Commons Attribution-ShareAlike 4.0 licence.</source>
        <translation>Die Regionen, Seriennummern und Cover-Namen der Kataloge sowie die Veröffentlichungen für Europa, Japan, Brasilien, Australien, Korea und Asien stammen aus der libretro-database (https://github.com/libretro/libretro-database) ihrer Mitwirkenden, unter der Lizenz Creative Commons Namensnennung – Weitergabe unter gleichen Bedingungen 4.0.</translation>
    </message>
    <message>
        <source>Tallyvault is made by the Tallyvault developers (see the Tallyvault home page). It comes with ABSOLUTELY NO WARRANTY. It is free software: you may give copies to others and change it under the conditions of the GNU General Public License, version 3 or any later version.</source>
        <translation>Tallyvault wird von den Tallyvault-Entwicklern erstellt (siehe die Tallyvault-Homepage). Es kommt OHNE JEGLICHE GEWÄHRLEISTUNG. Es ist freie Software: Sie dürfen sie unter den Bedingungen der GNU General Public License, Version 3 oder einer späteren Version, weitergeben und verändern.</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Anleitung</translation>
    </message>
</context>
<context>
    <name>tallyvault::BackupActions</name>
    <message>
        <source>Caution!!</source>
        <translation>Achtung!!</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>Sicherung erstellen</translation>
    </message>
    <message>
        <source>Your backups have been created!</source>
        <translation>Ihre Sicherungen wurden erstellt!</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>You have no backup, create one first!</source>
        <translation>Sie haben keine Sicherung, erstellen Sie zuerst eine!</translation>
    </message>
    <message>
        <source>Are you sure you want to create a backup?</source>
        <translation>Möchten Sie wirklich eine Sicherung erstellen?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing, so it was not backed up; its earlier backup, if any, was kept.</source>
        <translation>&quot;%1&quot; fehlt und wurde daher nicht gesichert; seine frühere Sicherung, falls vorhanden, wurde behalten.</translation>
    </message>
</context>
<context>
    <name>tallyvault::BackupHistoryDialog</name>
    <message>
        <source>Older backups - %1</source>
        <translation>Ältere Sicherungen - %1</translation>
    </message>
    <message>
        <source>The newest %1 backups are kept. Restoring one replaces your list and notes with it.</source>
        <translation>Die %1 neuesten Sicherungen werden aufbewahrt. Eine davon wiederherzustellen ersetzt Ihre Liste und Ihre Notizen durch sie.</translation>
    </message>
    <message>
        <source>There are no older backups yet: every &quot;Create Backup!&quot; keeps one.</source>
        <translation>Es gibt noch keine älteren Sicherungen: Jedes &quot;Sichern!&quot; bewahrt eine auf.</translation>
    </message>
    <message>
        <source>The lists as they were before a restore or a save are kept too, until you make a backup of your own, and can be restored the same way.</source>
        <translation>Die Listen, wie sie vor einer Wiederherstellung oder einem Speichern waren, werden ebenfalls aufbewahrt, bis Sie selbst eine Sicherung erstellen, und lassen sich genauso wiederherstellen.</translation>
    </message>
    <message>
        <source>Older backups</source>
        <translation>Ältere Sicherungen</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>unlesbar</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>This backup has no files left.</source>
        <translation>Von dieser Sicherung sind keine Dateien mehr übrig.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
</context>
<context>
    <name>tallyvault::BoxArtCountLabel</name>
    <message>
        <source>Box art count</source>
        <translation>Anzahl Cover</translation>
    </message>
    <message>
        <source>Box art: %1 of %2 games</source>
        <translation>Cover: %1 von %2 Spielen</translation>
    </message>
    <message>
        <source>Box art is looked for in:</source>
        <translation>Cover werden gesucht in:</translation>
    </message>
    <message>
        <source>a folder named “%1” or “%2” in %3: none found</source>
        <translation>einem Ordner namens „%1“ oder „%2“ in %3: keiner gefunden</translation>
    </message>
    <message>
        <source>%1: found</source>
        <translation>%1: gefunden</translation>
    </message>
    <message>
        <source>%1: not there</source>
        <translation>%1: nicht vorhanden</translation>
    </message>
</context>
<context>
    <name>tallyvault::CollectionEditor</name>
    <message>
        <source>Add To Collection</source>
        <translation>Zur Sammlung hinzufügen</translation>
    </message>
    <message>
        <source>Added and Saved!!</source>
        <translation>Hinzugefügt und gespeichert!!</translation>
    </message>
    <message>
        <source>Tallyvault Alert</source>
        <translation>Tallyvault-Hinweis</translation>
    </message>
    <message>
        <source>Please Select Only One Check Box At A Time.</source>
        <translation>Bitte immer nur ein Kästchen ankreuzen.</translation>
    </message>
    <message>
        <source>Your Games has changes that are not saved.</source>
        <translation>Ihre Spiele hat ungespeicherte Änderungen.</translation>
    </message>
    <message>
        <source>You already have %1. Add another copy?</source>
        <translation>Sie haben %1 schon. Noch ein Exemplar hinzufügen?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed outside Tallyvault after Tallyvault last read or saved it.<byte value="xd"/>
<byte value="xd"/>
Overwrite it with your text, or load the file&apos;s text in place of yours?</source>
        <translation>&quot;%1&quot; wurde außerhalb von Tallyvault geändert, nachdem Tallyvault die Datei zuletzt gelesen oder gespeichert hat.<byte value="xd"/>
<byte value="xd"/>
Mit Ihrem Text überschreiben oder den Text der Datei statt Ihres Textes laden?</translation>
    </message>
    <message>
        <source>Save and remove %1 of %2 games?</source>
        <translation>Speichern und %1 von %2 Spielen entfernen?</translation>
    </message>
    <message>
        <source>Saved!!</source>
        <translation>Gespeichert!!</translation>
    </message>
    <message>
        <source>Your Games</source>
        <translation>Ihre Spiele</translation>
    </message>
    <message>
        <source>Systems / Accessories</source>
        <translation>Systeme/Zubehör</translation>
    </message>
    <message>
        <source>Tallyvault will not change this file until it can be read, so that nothing in it is lost.</source>
        <translation>Tallyvault ändert diese Datei nicht, bevor sie gelesen werden kann, damit nichts darin verloren geht.</translation>
    </message>
    <message>
        <source>Nothing was saved: Tallyvault does not write to a file it could not read. Make the file readable and try again.</source>
        <translation>Nichts wurde gespeichert: Tallyvault schreibt nicht in eine Datei, die es nicht lesen konnte. Machen Sie die Datei lesbar und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>tallyvault::CollectionStatistics</name>
    <message>
        <source>loose</source>
        <translation>lose</translation>
    </message>
    <message>
        <source>with manual</source>
        <translation>mit Anleitung</translation>
    </message>
    <message>
        <source>with box</source>
        <translation>mit Hülle</translation>
    </message>
    <message>
        <source>complete</source>
        <translation>komplett</translation>
    </message>
    <message>
        <source>sealed</source>
        <translation>versiegelt</translation>
    </message>
    <message>
        <source>no condition</source>
        <translation>ohne Zustand</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>owned</source>
        <translation>im Besitz</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlend</translation>
    </message>
    <message>
        <source>completion</source>
        <translation>Vollständigkeit</translation>
    </message>
    <message>
        <source>copies</source>
        <translation>Exemplare</translation>
    </message>
    <message>
        <source>unreadable %1</source>
        <translation>unlesbar %1</translation>
    </message>
    <message>
        <source>owned %1</source>
        <translation>im Besitz %1</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>fehlend %1</translation>
    </message>
    <message>
        <source>completion %1</source>
        <translation>Vollständigkeit %1</translation>
    </message>
    <message>
        <source>value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>priced</source>
        <translation>mit Preis</translation>
    </message>
    <message>
        <source>to complete</source>
        <translation>zur Vervollständigung</translation>
    </message>
    <message>
        <source>value %1</source>
        <translation>Wert %1</translation>
    </message>
    <message>
        <source>paid</source>
        <translation>bezahlt</translation>
    </message>
    <message>
        <source>copies with a price paid</source>
        <translation>Exemplare mit Kaufpreis</translation>
    </message>
    <message>
        <source>copies paid in another currency</source>
        <translation>in anderer Währung bezahlte Exemplare</translation>
    </message>
    <message>
        <source>value of the copies with a price paid</source>
        <translation>Wert der Exemplare mit Kaufpreis</translation>
    </message>
    <message>
        <source>bought in %1</source>
        <translation>gekauft im Jahr %1</translation>
    </message>
    <message>
        <source>condition %1</source>
        <translation>Zustand %1</translation>
    </message>
    <message>
        <source>value on %1</source>
        <translation>Wert am %1</translation>
    </message>
    <message>
        <source>most valuable %1</source>
        <translation>wertvollstes %1</translation>
    </message>
</context>
<context>
    <name>tallyvault::ColumnMappingDialog</name>
    <message>
        <source>Which column is which?</source>
        <translation>Welche Spalte ist welche?</translation>
    </message>
    <message>
        <source>Say which column holds the games&apos; titles and which their consoles. The first rows of the file:</source>
        <translation>Geben Sie an, welche Spalte die Titel der Spiele enthält und welche ihre Konsolen. Die ersten Zeilen der Datei:</translation>
    </message>
    <message>
        <source>Say which column holds the games&apos; titles. The first rows of the file:</source>
        <translation>Geben Sie an, welche Spalte die Titel der Spiele enthält. Die ersten Zeilen der Datei:</translation>
    </message>
    <message>
        <source>The file&apos;s first rows</source>
        <translation>Die ersten Zeilen der Datei</translation>
    </message>
    <message>
        <source>Column &quot;%1&quot; holds</source>
        <translation>Spalte &quot;%1&quot; enthält</translation>
    </message>
    <message>
        <source>(not used)</source>
        <translation>(nicht verwendet)</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Konsole</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Price paid</source>
        <translation>Kaufpreis</translation>
    </message>
    <message>
        <source>Purchase date</source>
        <translation>Kaufdatum</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Edition</translation>
    </message>
    <message>
        <source>Box (yes/no)</source>
        <translation>Hülle (ja/nein)</translation>
    </message>
    <message>
        <source>Manual (yes/no)</source>
        <translation>Anleitung (ja/nein)</translation>
    </message>
    <message>
        <source>(a column names it)</source>
        <translation>(eine Spalte nennt sie)</translation>
    </message>
    <message>
        <source>Or every row is for:</source>
        <translation>Oder jede Zeile gilt für:</translation>
    </message>
</context>
<context>
    <name>tallyvault::ConditionGroup</name>
    <message>
        <source>Condition</source>
        <translation>Zustand</translation>
    </message>
</context>
<context>
    <name>tallyvault::ConflictMergeDialog</name>
    <message>
        <source>A sync tool left &quot;%1&quot;, a copy of your %2 list made when the list was changed in two places at once. It holds 1 entry your list lacks:</source>
        <translation>Ein Synchronisierungsprogramm hat &quot;%1&quot; hinterlassen, eine Kopie Ihrer %2-Liste, entstanden, als die Liste an zwei Orten zugleich geändert wurde. Sie enthält 1 Eintrag, der Ihrer Liste fehlt:</translation>
    </message>
    <message>
        <source>A sync tool left &quot;%1&quot;, a copy of your %2 list made when the list was changed in two places at once. It holds %3 entries your list lacks:</source>
        <translation>Ein Synchronisierungsprogramm hat &quot;%1&quot; hinterlassen, eine Kopie Ihrer %2-Liste, entstanden, als die Liste an zwei Orten zugleich geändert wurde. Sie enthält %3 Einträge, die Ihrer Liste fehlen:</translation>
    </message>
    <message>
        <source>Adding them keeps the copy among the older backups of the list; the copy is removed only if you say so.</source>
        <translation>Beim Hinzufügen bleibt die Kopie unter den älteren Sicherungen der Liste; entfernt wird sie nur, wenn Sie es sagen.</translation>
    </message>
    <message>
        <source>Sync conflict copy</source>
        <translation>Konfliktkopie der Synchronisierung</translation>
    </message>
    <message>
        <source>Entries your list lacks</source>
        <translation>Einträge, die Ihrer Liste fehlen</translation>
    </message>
    <message>
        <source>Add them to the list</source>
        <translation>Zur Liste hinzufügen</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
</context>
<context>
    <name>tallyvault::ConsoleSearch</name>
    <message>
        <source>Find in your games</source>
        <translation>In Ihren Spielen suchen</translation>
    </message>
    <message>
        <source>Find in your notes</source>
        <translation>In Ihren Notizen suchen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find in this list</source>
        <translation>In dieser Liste suchen</translation>
    </message>
</context>
<context>
    <name>tallyvault::ConsoleTab</name>
    <message>
        <source>Box art</source>
        <translation>Cover</translation>
    </message>
    <message>
        <source>Select Your Game</source>
        <translation>Spiel auswählen</translation>
    </message>
    <message>
        <source>Optional Information</source>
        <translation>Zusatzangaben</translation>
    </message>
    <message>
        <source>Select your game</source>
        <translation>Spiel auswählen</translation>
    </message>
    <message>
        <source>Custom edit and resources</source>
        <translation>Freie Bearbeitung und Extras</translation>
    </message>
    <message>
        <source>Your lists</source>
        <translation>Ihre Listen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save To Phone / PC</source>
        <translation>Auf Handy / PC speichern</translation>
    </message>
    <message>
        <source>Note: This list is still a work in progress.</source>
        <translation>Hinweis: Diese Liste wird noch ergänzt.</translation>
    </message>
    <message>
        <source>Optional information</source>
        <translation>Zusatzangaben</translation>
    </message>
    <message>
        <source>You can add any info in this area you like, such as game condition, value, etc...</source>
        <translation>Hier können Sie beliebige Angaben eintragen, etwa Zustand, Wert usw...</translation>
    </message>
    <message>
        <source>How to add a game</source>
        <translation>So fügen Sie ein Spiel hinzu</translation>
    </message>
    <message>
        <source>Condition colours</source>
        <translation>Farben der Zustände</translation>
    </message>
    <message>
        <source>Add To Collection</source>
        <translation>Zur Sammlung hinzufügen</translation>
    </message>
    <message>
        <source>Adds the game to your list (Enter in the note box does the same)</source>
        <translation>Fügt das Spiel Ihrer Liste hinzu (Enter im Notizfeld tut dasselbe)</translation>
    </message>
    <message>
        <source>Custom Edit - Add, Remove, Customize!</source>
        <translation>Freie Bearbeitung - Hinzufügen, Entfernen, Anpassen!</translation>
    </message>
    <message>
        <source>How to edit your lists</source>
        <translation>So bearbeiten Sie Ihre Listen</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Create Backup!</source>
        <translation>Sichern!</translation>
    </message>
    <message>
        <source>Restore Backup!</source>
        <translation>Wiederherstellen!</translation>
    </message>
    <message>
        <source>Your Games</source>
        <translation>Ihre Spiele</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Ihre Spiele</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Saves your games list</source>
        <translation>Speichert Ihre Spieleliste</translation>
    </message>
    <message>
        <source>Systems / Accessories</source>
        <translation>Systeme/Zubehör</translation>
    </message>
    <message>
        <source>Systems and accessories</source>
        <translation>Systeme und Zubehör</translation>
    </message>
    <message>
        <source>Saves your systems and accessories notes</source>
        <translation>Speichert Ihre Notizen zu Systemen und Zubehör</translation>
    </message>
    <message>
        <source>Fun Facts</source>
        <translation>Fakten</translation>
    </message>
    <message>
        <source>Copy details…</source>
        <translation>Exemplar-Details…</translation>
    </message>
</context>
<context>
    <name>tallyvault::CopyDetails</name>
    <message>
        <source>paid %1</source>
        <comment>written into the games list, which holds Windows-1252 characters only</comment>
        <translation>bezahlt %1</translation>
    </message>
    <message>
        <source>bought %1</source>
        <comment>written into the games list, which holds Windows-1252 characters only</comment>
        <translation>gekauft %1</translation>
    </message>
    <message>
        <source>bought at %1</source>
        <comment>written into the games list, which holds Windows-1252 characters only</comment>
        <translation>gekauft bei %1</translation>
    </message>
    <message>
        <source>box: %1</source>
        <comment>written into the games list, which holds Windows-1252 characters only</comment>
        <translation>Hülle: %1</translation>
    </message>
    <message>
        <source>manual: %1</source>
        <comment>written into the games list, which holds Windows-1252 characters only</comment>
        <translation>Anleitung: %1</translation>
    </message>
    <message>
        <source>inserts: %1</source>
        <comment>written into the games list, which holds Windows-1252 characters only</comment>
        <translation>Beilagen: %1</translation>
    </message>
    <message>
        <source>edition: %1</source>
        <comment>written into the games list, which holds Windows-1252 characters only</comment>
        <translation>Edition: %1</translation>
    </message>
</context>
<context>
    <name>tallyvault::CopyDetailsDialog</name>
    <message>
        <source>Copy details</source>
        <translation>Exemplar-Details</translation>
    </message>
    <message>
        <source>Price paid:</source>
        <translation>Kaufpreis:</translation>
    </message>
    <message>
        <source>$12.00</source>
        <translation>$12.00</translation>
    </message>
    <message>
        <source>Bought on:</source>
        <translation>Gekauft am:</translation>
    </message>
    <message>
        <source>2024-05-01</source>
        <translation>2024-05-01</translation>
    </message>
    <message>
        <source>Bought at:</source>
        <translation>Gekauft bei:</translation>
    </message>
    <message>
        <source>Box:</source>
        <translation>Hülle:</translation>
    </message>
    <message>
        <source>yes, no, torn…</source>
        <translation>ja, nein, eingerissen…</translation>
    </message>
    <message>
        <source>Manual:</source>
        <translation>Anleitung:</translation>
    </message>
    <message>
        <source>Inserts:</source>
        <translation>Beilagen:</translation>
    </message>
    <message>
        <source>poster, map…</source>
        <translation>Poster, Karte…</translation>
    </message>
    <message>
        <source>Edition:</source>
        <translation>Edition:</translation>
    </message>
    <message>
        <source>Limited Edition, Platinum Hits…</source>
        <translation>Limited Edition, Platinum Hits…</translation>
    </message>
    <message>
        <source>Region:</source>
        <translation>Region:</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Other notes:</source>
        <translation>Weitere Notizen:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no price Tallyvault reads (such as $12.00 or 12,50 €).</source>
        <translation>&quot;%1&quot; ist kein Preis, den Tallyvault lesen kann (etwa $12.00 oder 12,50 €).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date Tallyvault reads (2024-05-01, 2024-05, 2024 or 5/1/2024).</source>
        <translation>&quot;%1&quot; ist kein Datum, das Tallyvault lesen kann (2024-05-01, 2024-05, 2024 oder 5/1/2024).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no region word (USA, Europe, PAL, Japan…).</source>
        <translation>&quot;%1&quot; ist keine Regionsangabe (USA, Europe, PAL, Japan…).</translation>
    </message>
</context>
<context>
    <name>tallyvault::FindBar</name>
    <message>
        <source>Previous match</source>
        <translation>Vorheriger Treffer</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Nächster Treffer</translation>
    </message>
    <message>
        <source>Close find bar</source>
        <translation>Suchleiste schließen</translation>
    </message>
</context>
<context>
    <name>tallyvault::FunFactsPage</name>
    <message>
        <source>Release date</source>
        <translation>Erscheinungsdatum</translation>
    </message>
    <message>
        <source>Time of loading</source>
        <translation>Zeitpunkt des Ladens</translation>
    </message>
</context>
<context>
    <name>tallyvault::GlobalSearch</name>
    <message>
        <source>Search all consoles</source>
        <translation>Alle Konsolen durchsuchen</translation>
    </message>
    <message>
        <source>Search all consoles (Ctrl+K)</source>
        <translation>Alle Konsolen durchsuchen (Strg+K)</translation>
    </message>
    <message>
        <source>Up and Down choose a result, Enter goes to it, Esc clears the field</source>
        <translation>Pfeil hoch und runter wählen ein Ergebnis, Enter springt dorthin, Esc leert das Feld</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>owned  </source>
        <translation>im Besitz  </translation>
    </message>
    <message>
        <source>wanted</source>
        <translation>gesucht</translation>
    </message>
    <message>
        <source>   … %1 more: type more words to narrow</source>
        <translation>   … %1 weitere: Tippen Sie weitere Wörter, um einzugrenzen</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Nichts gefunden</translation>
    </message>
    <message>
        <source>1 result</source>
        <translation>1 Ergebnis</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>%1 Ergebnisse</translation>
    </message>
</context>
<context>
    <name>tallyvault::HomePrices</name>
    <message>
        <source>Load price guide…</source>
        <translation>Preisführer laden…</translation>
    </message>
    <message>
        <source>Read a price guide (a CSV from a price site) to value your games</source>
        <translation>Einen Preisführer (eine CSV-Datei einer Preisseite) lesen, um Ihre Spiele zu bewerten</translation>
    </message>
    <message>
        <source>Save for phone…</source>
        <translation>Fürs Handy speichern…</translation>
    </message>
    <message>
        <source>One web page with your games, your want list and what is missing, to open on a phone without a network</source>
        <translation>Eine Webseite mit Ihren Spielen, Ihrer Wunschliste und dem, was fehlt, die sich auf dem Handy ohne Netz öffnen lässt</translation>
    </message>
    <message>
        <source>Prices of the guide of %1</source>
        <translation>Preise aus dem Preisführer vom %1</translation>
    </message>
    <message>
        <source>Load price guide</source>
        <translation>Preisführer laden</translation>
    </message>
    <message>
        <source>Price guides (*.csv *.tsv *.txt)</source>
        <translation>Preisführer (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The price guide is loaded.</source>
        <translation>Der Preisführer ist geladen.</translation>
    </message>
    <message>
        <source>The price guide of %1 is loaded.</source>
        <translation>Der Preisführer vom %1 ist geladen.</translation>
    </message>
    <message>
        <source>Save for phone</source>
        <translation>Fürs Handy speichern</translation>
    </message>
    <message>
        <source>Tallyvault games.html</source>
        <translation>Tallyvault-Spiele.html</translation>
    </message>
    <message>
        <source>Web page (*.html)</source>
        <translation>Webseite (*.html)</translation>
    </message>
    <message>
        <source>Your games are saved in &quot;%1&quot;. Copy the file to your phone and open it in its browser: it needs no network.</source>
        <translation>Ihre Spiele sind in &quot;%1&quot; gespeichert. Kopieren Sie die Datei auf Ihr Handy und öffnen Sie sie in dessen Browser: Sie braucht kein Netz.</translation>
    </message>
    <message>
        <source>Statistics…</source>
        <translation>Statistik…</translation>
    </message>
    <message>
        <source>Your collection in pictures: owned and missing, value, value over time, what you paid, games bought per year, conditions</source>
        <translation>Ihre Sammlung in Bildern: im Besitz und fehlend, Wert, Wert im Zeitverlauf, Kaufpreise, gekaufte Spiele pro Jahr, Zustände</translation>
    </message>
    <message>
        <source>Its values could not be added to the value history: %1</source>
        <translation>Seine Werte konnten nicht in den Wertverlauf übernommen werden: %1</translation>
    </message>
</context>
<context>
    <name>tallyvault::HomeTab</name>
    <message>
        <source>Background picture</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Sounds and the start-up screen</source>
        <translation>Töne und Startbildschirm</translation>
    </message>
    <message>
        <source>UnMute</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Infinite Loop</source>
        <translation>Endlosschleife</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Sega Jukebox</source>
        <translation>Sega-Jukebox</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Leiser</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Lauter</translation>
    </message>
    <message>
        <source>Player display</source>
        <translation>Player-Anzeige</translation>
    </message>
    <message>
        <source>Tallyvault Home</source>
        <translation>Tallyvault-Startseite</translation>
    </message>
    <message>
        <source> Clock</source>
        <translation> Uhr</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Loop On</source>
        <translation>Wiederholen an</translation>
    </message>
    <message>
        <source>Loop Off</source>
        <translation>Wiederholen aus</translation>
    </message>
    <message>
        <source>The catalogues now list the releases of: %1.</source>
        <translation>Die Kataloge enthalten jetzt die Veröffentlichungen für: %1.</translation>
    </message>
</context>
<context>
    <name>tallyvault::HomeTransfer</name>
    <message>
        <source>Import collection…</source>
        <translation>Sammlung importieren…</translation>
    </message>
    <message>
        <source>Export all consoles…</source>
        <translation>Alle Konsolen exportieren…</translation>
    </message>
    <message>
        <source>Back up everything…</source>
        <translation>Alles sichern…</translation>
    </message>
    <message>
        <source>Restore everything…</source>
        <translation>Alles wiederherstellen…</translation>
    </message>
    <message>
        <source>Import collection</source>
        <translation>Sammlung importieren</translation>
    </message>
    <message>
        <source>Export all consoles</source>
        <translation>Alle Konsolen exportieren</translation>
    </message>
    <message>
        <source>Back up everything</source>
        <translation>Alles sichern</translation>
    </message>
    <message>
        <source>Everything is backed up in &quot;%1&quot;.</source>
        <translation>Alles ist in &quot;%1&quot; gesichert.</translation>
    </message>
    <message>
        <source>Restore everything</source>
        <translation>Alles wiederherstellen</translation>
    </message>
    <message>
        <source>Restore everything from &quot;%1&quot;?<byte value="xd"/>
<byte value="xd"/>
The archive&apos;s files replace yours:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Your data folder as it is now is saved first in &quot;%3&quot;.</source>
        <translation>Alles aus &quot;%1&quot; wiederherstellen?<byte value="xd"/>
<byte value="xd"/>
Die Dateien des Archivs ersetzen Ihre:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Ihr Datenordner wird in seinem jetzigen Zustand zuerst in &quot;%3&quot; gesichert.</translation>
    </message>
    <message>
        <source>Everything has been restored from &quot;%1&quot;.</source>
        <translation>Alles wurde aus &quot;%1&quot; wiederhergestellt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file (a folder, a FIFO or a device), so it was left as it is and not restored.</source>
        <translation>&quot;%1&quot; ist keine normale Datei (ein Ordner, ein FIFO oder ein Gerät) und wurde daher unverändert gelassen und nicht wiederhergestellt.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Nichts wurde exportiert.</translation>
    </message>
</context>
<context>
    <name>tallyvault::ImportPreviewDialog</name>
    <message>
        <source>No row of the file is for one of Tallyvault&apos;s consoles: nothing to add.</source>
        <translation>Keine Zeile der Datei gehört zu einer Konsole von Tallyvault: nichts hinzuzufügen.</translation>
    </message>
    <message>
        <source>From &quot;%1&quot;:</source>
        <translation>Aus &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Skipped rows</source>
        <translation>Übersprungene Zeilen</translation>
    </message>
    <message>
        <source>add as further copies</source>
        <translation>als weitere Exemplare hinzufügen</translation>
    </message>
    <message>
        <source>Also adds the rows of games your list holds already, as more copies of them</source>
        <translation>Fügt auch die Zeilen von Spielen hinzu, die Ihre Liste schon enthält, als weitere Exemplare davon</translation>
    </message>
    <message>
        <source>Save report…</source>
        <translation>Bericht speichern…</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>No row is skipped.</source>
        <translation>Keine Zeile wird übersprungen.</translation>
    </message>
    <message>
        <source> import report.txt</source>
        <translation> Importbericht.txt</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
</context>
<context>
    <name>tallyvault::MainWindow</name>
    <message>
        <source>Tallyvault tabs</source>
        <translation>Tallyvault-Reiter</translation>
    </message>
    <message>
        <source>About / Help</source>
        <translation>Über / Hilfe</translation>
    </message>
    <message>
        <source>%1 / %2: next / previous tab</source>
        <translation>%1 / %2: nächster / vorheriger Reiter</translation>
    </message>
    <message>
        <source>Search all consoles</source>
        <translation>Alle Konsolen durchsuchen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>A sync tool left copies of your lists beside them, made when a list was changed in two places at once. Tallyvault shows only the lists themselves: compare each copy with its list, add what you want to keep, then remove the copy.</source>
        <translation>Ein Synchronisierungsprogramm hat neben Ihren Listen Kopien davon hinterlassen, entstanden, als eine Liste an zwei Orten zugleich geändert wurde. Tallyvault zeigt nur die Listen selbst: Vergleichen Sie jede Kopie mit ihrer Liste, übernehmen Sie, was Sie behalten möchten, und entfernen Sie dann die Kopie.</translation>
    </message>
    <message>
        <source>1 entry was added to your %1 list.</source>
        <translation>1 Eintrag wurde Ihrer %1-Liste hinzugefügt.</translation>
    </message>
    <message>
        <source>%1 entries were added to your %2 list.</source>
        <translation>%1 Einträge wurden Ihrer %2-Liste hinzugefügt.</translation>
    </message>
    <message>
        <source>Remove the copy &quot;%1&quot;? It is kept among the older backups of the list.</source>
        <translation>Die Kopie &quot;%1&quot; entfernen? Sie bleibt unter den älteren Sicherungen der Liste erhalten.</translation>
    </message>
</context>
<context>
    <name>tallyvault::MissingPage</name>
    <message>
        <source>Filter missing games</source>
        <translation>Fehlende Spiele filtern</translation>
    </message>
    <message>
        <source>Wanted only</source>
        <translation>Nur gesuchte</translation>
    </message>
    <message>
        <source>Show only the games on your want list</source>
        <translation>Nur die Spiele auf Ihrer Wunschliste zeigen</translation>
    </message>
    <message>
        <source>Missing games</source>
        <translation>Fehlende Spiele</translation>
    </message>
    <message>
        <source>Tick a game (or press Space) to put it on your want list</source>
        <translation>Kreuzen Sie ein Spiel an (oder drücken Sie die Leertaste), um es auf Ihre Wunschliste zu setzen</translation>
    </message>
    <message>
        <source>Not in the catalogue</source>
        <translation>Nicht im Katalog</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print the want list</source>
        <translation>Die Wunschliste drucken</translation>
    </message>
    <message>
        <source>Print your want list as a checklist (every missing game when nothing is wanted)</source>
        <translation>Druckt Ihre Wunschliste als Checkliste (alle fehlenden Spiele, wenn nichts gesucht wird)</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Export the want list</source>
        <translation>Die Wunschliste exportieren</translation>
    </message>
    <message>
        <source>Save your want list as a spreadsheet (every missing game when nothing is wanted)</source>
        <translation>Speichert Ihre Wunschliste als Tabelle (alle fehlenden Spiele, wenn nichts gesucht wird)</translation>
    </message>
    <message>
        <source>Wanted</source>
        <translation>Gesucht</translation>
    </message>
    <message>
        <source>Pick in the picker</source>
        <translation>In der Auswahl wählen</translation>
    </message>
    <message>
        <source>Missing (%1)</source>
        <translation>Fehlend (%1)</translation>
    </message>
    <message>
        <source>Not in the catalogue: %1 entries</source>
        <translation>Nicht im Katalog: %1 Einträge</translation>
    </message>
    <message>
        <source>The price guide cannot be read.</source>
        <translation>Der Preisführer kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>No price guide loaded (&quot;Load price guide…&quot; on the home tab).</source>
        <translation>Kein Preisführer geladen (&quot;Preisführer laden…&quot; auf dem Startreiter).</translation>
    </message>
    <message>
        <source>Prices of the guide of %1</source>
        <translation>Preise aus dem Preisführer vom %1</translation>
    </message>
    <message>
        <source>The loose prices of the %1 missing games the guide prices (of %2)</source>
        <translation>Die Lose-Preise der %1 fehlenden Spiele, für die der Preisführer Preise hat (von %2)</translation>
    </message>
    <message>
        <source>Words of a title or a publisher; or a region you collect (&quot;Europe&quot;, &quot;Japan&quot;…) for its games you hold no copy of from there.</source>
        <translation>Wörter aus einem Titel oder Hersteller; oder eine Region, die Sie sammeln (&quot;Europe&quot;, &quot;Japan&quot;…), für deren Spiele Sie noch kein Exemplar von dort haben.</translation>
    </message>
</context>
<context>
    <name>tallyvault::PageView</name>
    <message>
        <source>This page is not part of the program.</source>
        <translation>Diese Seite gehört nicht zum Programm.</translation>
    </message>
    <message>
        <source>Loading %1…</source>
        <translation>%1 wird geladen…</translation>
    </message>
    <message>
        <source>The page could not be loaded: %1</source>
        <translation>Die Seite konnte nicht geladen werden: %1</translation>
    </message>
</context>
<context>
    <name>tallyvault::PickerSearch</name>
    <message>
        <source>Matching games</source>
        <translation>Passende Spiele</translation>
    </message>
    <message>
        <source>Already in your list</source>
        <translation>Schon in Ihrer Liste</translation>
    </message>
    <message>
        <source>Select Your Game</source>
        <translation>Spiel auswählen</translation>
    </message>
    <message>
        <source>No game found</source>
        <translation>Kein Spiel gefunden</translation>
    </message>
    <message>
        <source>1 game found</source>
        <translation>1 Spiel gefunden</translation>
    </message>
    <message>
        <source>%1 games found</source>
        <translation>%1 Spiele gefunden</translation>
    </message>
</context>
<context>
    <name>tallyvault::SaveFeedback</name>
    <message>
        <source>Add To Collection</source>
        <translation>Zur Sammlung hinzufügen</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Änderungen speichern</translation>
    </message>
</context>
<context>
    <name>tallyvault::SettingsDialog</name>
    <message>
        <source>Play sounds</source>
        <translation>Töne abspielen</translation>
    </message>
    <message>
        <source>Show the splash</source>
        <translation>Startbild zeigen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>The start-up sound and the click after a save. &quot;Mute&quot; on the home tab silences them too.</source>
        <translation>Der Startton und das Klicken nach dem Speichern. &quot;Stumm&quot; auf dem Startreiter schaltet sie ebenfalls ab.</translation>
    </message>
    <message>
        <source>The start-up screen with its bar. Without it the window shows as soon as your lists are loaded.</source>
        <translation>Der Startbildschirm mit seinem Balken. Ohne ihn erscheint das Fenster, sobald Ihre Listen geladen sind.</translation>
    </message>
    <message>
        <source>Volume, mute, loop and the window&apos;s place are kept as you leave them.</source>
        <translation>Lautstärke, Stumm, Wiederholen und die Position des Fensters bleiben so, wie Sie sie verlassen.</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Regionen</translation>
    </message>
    <message>
        <source>The releases your catalogues list: the US releases, and those of the other regions you collect.</source>
        <translation>Die Veröffentlichungen, die Ihre Kataloge aufführen: die US-Veröffentlichungen und die der anderen Regionen, die Sie sammeln.</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>USA</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brasilien</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australien</translation>
    </message>
    <message>
        <source>Korea</source>
        <translation>Korea</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Asien</translation>
    </message>
</context>
<context>
    <name>tallyvault::SingleInstance</name>
    <message>
        <source>Tallyvault is already running on &quot;%1&quot; (process %2) but does not answer. Close it, or end that process, and start Tallyvault again.</source>
        <translation>Tallyvault läuft bereits auf &quot;%1&quot; (Prozess %2), antwortet aber nicht. Schließen Sie es oder beenden Sie diesen Prozess, und starten Sie Tallyvault erneut.</translation>
    </message>
</context>
<context>
    <name>tallyvault::SplashWindow</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>tallyvault::StatisticsCharts</name>
    <message>
        <source>No price guide is loaded: &quot;Load price guide…&quot; on the home tab values your games.</source>
        <translation>Kein Preisführer geladen: &quot;Preisführer laden…&quot; auf dem Startreiter bewertet Ihre Spiele.</translation>
    </message>
    <message>
        <source>Owned and missing per console</source>
        <translation>Im Besitz und fehlend pro Konsole</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Konsole</translation>
    </message>
    <message>
        <source>Owned</source>
        <translation>Im Besitz</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Fehlend</translation>
    </message>
    <message>
        <source>Completion per console</source>
        <translation>Vollständigkeit pro Konsole</translation>
    </message>
    <message>
        <source>Completion</source>
        <translation>Vollständigkeit</translation>
    </message>
    <message>
        <source>Value per console</source>
        <translation>Wert pro Konsole</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>The loaded price guide prices none of your games.</source>
        <translation>Der geladene Preisführer hat für keines Ihrer Spiele einen Preis.</translation>
    </message>
    <message>
        <source>Value over time</source>
        <translation>Wert im Zeitverlauf</translation>
    </message>
    <message>
        <source>Price guide of</source>
        <translation>Preisführer vom</translation>
    </message>
    <message>
        <source>Each price guide loaded adds a point: none has been loaded yet.</source>
        <translation>Jeder geladene Preisführer fügt einen Punkt hinzu: Bisher wurde keiner geladen.</translation>
    </message>
    <message>
        <source>Paid and worth now</source>
        <translation>Bezahlt und heutiger Wert</translation>
    </message>
    <message>
        <source>Copies with a price paid</source>
        <translation>Exemplare mit Kaufpreis</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>No note says what a copy cost (such as &quot;paid $12.00&quot;).</source>
        <translation>Keine Notiz sagt, was ein Exemplar gekostet hat (etwa &quot;bezahlt $12.00&quot;).</translation>
    </message>
    <message numerus="yes">
        <source>Paid (%n copies)</source>
        <translation>
            <numerusform>Bezahlt (%n Exemplar)</numerusform>
            <numerusform>Bezahlt (%n Exemplare)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Worth now (%n priced)</source>
        <translation>
            <numerusform>Heutiger Wert (%n mit Preis)</numerusform>
            <numerusform>Heutiger Wert (%n mit Preis)</numerusform>
        </translation>
    </message>
    <message>
        <source>Games bought per year</source>
        <translation>Gekaufte Spiele pro Jahr</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>No note says when a copy was bought (such as &quot;bought 2024-05-01&quot;).</source>
        <translation>Keine Notiz sagt, wann ein Exemplar gekauft wurde (etwa &quot;gekauft 2024-05-01&quot;).</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Zustände</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Exemplare</translation>
    </message>
    <message>
        <source>The 10 most valuable games you own</source>
        <translation>Die 10 wertvollsten Spiele in Ihrem Besitz</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
</context>
<context>
    <name>tallyvault::StatisticsDialog</name>
    <message>
        <source>A picture of the numbers in the table beside it.</source>
        <translation>Ein Bild der Zahlen in der Tabelle daneben.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Save as PNG…</source>
        <translation>Als PNG speichern…</translation>
    </message>
    <message>
        <source>Save as SVG…</source>
        <translation>Als SVG speichern…</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
</context>
<context>
    <name>tallyvault::UnsavedTyping</name>
    <message>
        <source>These changes are not saved:</source>
        <translation>Diese Änderungen sind nicht gespeichert:</translation>
    </message>
</context>
</TS>
