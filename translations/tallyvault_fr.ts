<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutTab</name>
    <message>
        <source>The video guide and the update notifier come with the program and need no online connection.</source>
        <translation>Le guide vidéo et l&apos;avis de mise à jour sont fournis avec le programme et ne nécessitent aucune connexion Internet.</translation>
    </message>
    <message>
        <source>The video guide and the update notifier are loaded from %1 and need an online connection.</source>
        <translation>Le guide vidéo et l&apos;avis de mise à jour sont chargés depuis %1 et nécessitent une connexion Internet.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Update Notifier</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Faire un don</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>%1, list</source>
        <translation>%1, liste</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>The settings file &quot;%1&quot; is larger than %2 MB, more than Tallyvault&apos;s settings ever take, so it was not read. Tallyvault starts with its default settings and leaves the file as it is; what you change lasts until you close it.</source>
        <translation>Le fichier de paramètres &quot;%1&quot; dépasse %2 Mo, plus que les paramètres de Tallyvault n&apos;en occupent jamais&#xa0;; il n&apos;a donc pas été lu. Tallyvault démarre avec ses paramètres par défaut et laisse le fichier tel quel&#xa0;; vos changements valent jusqu&apos;à sa fermeture.</translation>
    </message>
</context>
<context>
    <name>BackupHistory</name>
    <message>
        <source>There is nothing to keep: the games list and the notes file are both missing.</source>
        <translation>Il n&apos;y a rien à conserver&#xa0;: la liste de jeux et le fichier de notes sont tous deux absents.</translation>
    </message>
    <message>
        <source>Could not create the backup folder &quot;%1&quot;.</source>
        <translation>Impossible de créer le dossier de sauvegarde &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Could not keep a copy of &quot;%1&quot; in the backup history: %2</source>
        <translation>Impossible de conserver une copie de &quot;%1&quot; dans l&apos;historique des sauvegardes&#xa0;: %2</translation>
    </message>
    <message>
        <source>The older backups in &quot;%1&quot; cannot be read: %2</source>
        <translation>Les anciennes sauvegardes de &quot;%1&quot; sont illisibles&#xa0;: %2</translation>
    </message>
    <message>
        <source>before restore, %1</source>
        <translation>avant restauration, %1</translation>
    </message>
    <message>
        <source>before save, %1</source>
        <translation>avant enregistrement, %1</translation>
    </message>
    <message>
        <source>Your current lists are kept as a backup you can restore.</source>
        <translation>Vos listes actuelles sont conservées comme une sauvegarde que vous pouvez restaurer.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>You&apos;re about to delete your lists and replace them with your backups made on %1.</source>
        <translation>Vous allez supprimer vos listes et les remplacer par vos sauvegardes du %1.</translation>
    </message>
    <message>
        <source>You&apos;re about to delete your lists and replace them with your backups.</source>
        <translation>Vous allez supprimer vos listes et les remplacer par vos sauvegardes.</translation>
    </message>
    <message>
        <source>Tallyvault will now restore your backups.</source>
        <translation>Tallyvault va maintenant restaurer vos sauvegardes.</translation>
    </message>
    <message>
        <source>sync conflict copy, %1</source>
        <translation>copie de conflit de synchronisation, %1</translation>
    </message>
</context>
<context>
    <name>BackupHistoryDialog</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
</context>
<context>
    <name>BackupStore</name>
    <message>
        <source>The backup was made, but its dated copy for &quot;Older backups&quot; could not be kept: %1</source>
        <translation>La sauvegarde a été faite, mais sa copie datée pour l&apos;historique n&apos;a pas pu être conservée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Nothing was restored: your lists as they are could not be kept first, so the restore could not be undone. %1</source>
        <translation>Rien n&apos;a été restauré&#xa0;: vos listes n&apos;ont pas pu être conservées d&apos;abord telles quelles, la restauration n&apos;aurait donc pas pu être annulée. %1</translation>
    </message>
    <message>
        <source>There is nothing to back up: the games list and the notes file are both missing.</source>
        <translation>Il n&apos;y a rien à sauvegarder&#xa0;: la liste de jeux et le fichier de notes sont tous deux absents.</translation>
    </message>
    <message>
        <source>The backup of your %1 files</source>
        <translation>La sauvegarde de vos fichiers %1</translation>
    </message>
    <message>
        <source>The restore of your %1 backup</source>
        <translation>La restauration de votre sauvegarde %1</translation>
    </message>
</context>
<context>
    <name>BoxArtViewer</name>
    <message>
        <source>The %1 box: no %2 box of this game was found.</source>
        <translation>La jaquette %1&#xa0;: aucune jaquette %2 de ce jeu n&apos;a été trouvée.</translation>
    </message>
</context>
<context>
    <name>CollectionImport</name>
    <message>
        <source>holds a character the list cannot store</source>
        <translation>contient un caractère que la liste ne peut pas enregistrer</translation>
    </message>
    <message>
        <source>already in your %1 list</source>
        <translation>déjà dans votre liste %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the %2 list. Import it on that console&apos;s tab, or with &quot;Import collection…&quot; on the home tab.</source>
        <translation>&quot;%1&quot; est la liste %2. Importez-la dans l&apos;onglet de cette console, ou avec &quot;Importer une collection…&quot; dans l&apos;onglet d&apos;accueil.</translation>
    </message>
    <message>
        <source>This is a games list, but its name does not say which console it belongs to. Import it on that console&apos;s tab, or name it after the console (for example GEN.txt).</source>
        <translation>C&apos;est une liste de jeux, mais son nom n&apos;indique pas à quelle console elle appartient. Importez-la dans l&apos;onglet de cette console, ou donnez-lui le nom de la console (par exemple GEN.txt).</translation>
    </message>
    <message>
        <source>The file is empty: it needs a header row naming its columns (such as Title, Platform).</source>
        <translation>Le fichier est vide&#xa0;: il lui faut une ligne d&apos;en-tête nommant ses colonnes (comme Title, Platform).</translation>
    </message>
    <message>
        <source>No column of the first row names the games&apos; titles (such as &quot;Title&quot;, &quot;Name&quot; or &quot;Game&quot;). The columns found: %1.</source>
        <translation>Aucune colonne de la première ligne ne donne le titre des jeux (comme &quot;Title&quot;, &quot;Name&quot; ou &quot;Game&quot;). Colonnes trouvées&#xa0;: %1.</translation>
    </message>
    <message>
        <source>No column of the first row names the console (such as &quot;Console&quot; or &quot;Platform&quot;), so the rows cannot be put on their tabs. The columns found: %1. Import the file on a console&apos;s tab (&quot;Import CSV…&quot; on its Resources page) to add every row to that console.</source>
        <translation>Aucune colonne de la première ligne ne donne la console (comme &quot;Console&quot; ou &quot;Platform&quot;), les lignes ne peuvent donc pas être rangées dans leurs onglets. Colonnes trouvées&#xa0;: %1. Importez le fichier dans l&apos;onglet d&apos;une console (&quot;Importer un CSV…&quot; sur sa page Ressources) pour ajouter toutes les lignes à cette console.</translation>
    </message>
    <message>
        <source>has more fields than the header</source>
        <translation>a plus de champs que l&apos;en-tête</translation>
    </message>
    <message>
        <source>names no console</source>
        <translation>n&apos;indique aucune console</translation>
    </message>
    <message>
        <source>another platform (%1)</source>
        <translation>autre plateforme (%1)</translation>
    </message>
    <message>
        <source>another console (%1)</source>
        <translation>autre console (%1)</translation>
    </message>
    <message>
        <source>has no title</source>
        <translation>n&apos;a pas de titre</translation>
    </message>
    <message>
        <source>not owned (%1)</source>
        <translation>non possédé (%1)</translation>
    </message>
    <message>
        <source>%1 added (%2 matched to the catalogue), %3 already in your list</source>
        <translation>%1 ajoutés (%2 trouvés dans le catalogue), %3 déjà dans votre liste</translation>
    </message>
    <message>
        <source>%1: %2 to add (%3 matched to the catalogue), %4 already in your list</source>
        <translation>%1&#xa0;: %2 à ajouter (%3 trouvés dans le catalogue), %4 déjà dans votre liste</translation>
    </message>
    <message>
        <source>Skipped 1 row:</source>
        <translation>1 ligne ignorée&#xa0;:</translation>
    </message>
    <message>
        <source>Skipped %1 rows:</source>
        <translation>%1 lignes ignorées&#xa0;:</translation>
    </message>
    <message>
        <source>%1: 1 row</source>
        <translation>%1&#xa0;: 1 ligne</translation>
    </message>
    <message>
        <source>%1: %2 rows</source>
        <translation>%1&#xa0;: %2 lignes</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>lines %1</source>
        <translation>lignes %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported. %2</source>
        <translation>&quot;%1&quot; ne peut pas être importé. %2</translation>
    </message>
    <message>
        <source>%1

Nothing was imported: the list&apos;s games cannot be compared with the file&apos;s.</source>
        <translation>%1

Rien n&apos;a été importé&#xa0;: les jeux de la liste ne peuvent pas être comparés à ceux du fichier.</translation>
    </message>
    <message>
        <source>No list was changed.</source>
        <translation>Aucune liste n&apos;a été modifiée.</translation>
    </message>
    <message>
        <source>Written before this: %1. Not written: %2.</source>
        <translation>Écrit avant cela&#xa0;: %1. Non écrit&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 et %2 de plus</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, a character the list cannot store</source>
        <translation>contient &quot;%1&quot;, un caractère que la liste ne peut pas enregistrer</translation>
    </message>
    <message>
        <source>Written in the nearest spelling the list can hold, 1 row:</source>
        <translation>Écrit avec l&apos;orthographe la plus proche que la liste peut contenir, 1 ligne&#xa0;:</translation>
    </message>
    <message>
        <source>Written in the nearest spelling the list can hold, %1 rows:</source>
        <translation>Écrit avec l&apos;orthographe la plus proche que la liste peut contenir, %1 lignes&#xa0;:</translation>
    </message>
    <message>
        <source>written as: %1</source>
        <translation>écrit ainsi&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>CollectionModel</name>
    <message>
        <source>Nothing was saved: your list as it is could not be kept first, so the save could not be undone. %1</source>
        <translation>Rien n&apos;a été enregistré&#xa0;: votre liste n&apos;a pas pu être conservée d&apos;abord telle quelle, l&apos;enregistrement n&apos;aurait donc pas pu être annulé. %1</translation>
    </message>
    <message>
        <source>The entry &quot;%1&quot; in Your Games holds &quot;%2&quot;, a character Tallyvault cannot store. Nothing was added: change or remove that entry and save first.</source>
        <translation>L&apos;entrée &quot;%1&quot; de Vos jeux contient &quot;%2&quot;, un caractère que Tallyvault ne peut pas enregistrer. Rien n&apos;a été ajouté&#xa0;: modifiez ou supprimez cette entrée et enregistrez d&apos;abord.</translation>
    </message>
</context>
<context>
    <name>CollectionStore</name>
    <message>
        <source>&quot;%1&quot; is one of Tallyvault&apos;s own games lists or notes files, which an export must not replace. Nothing was saved: choose another name or folder.</source>
        <translation>&quot;%1&quot; est l&apos;une des listes de jeux ou l&apos;un des fichiers de notes de Tallyvault, qu&apos;un export ne doit pas remplacer. Rien n&apos;a été enregistré&#xa0;: choisissez un autre nom ou un autre dossier.</translation>
    </message>
    <message>
        <source>Could not create the data folder &quot;%1&quot;.</source>
        <translation>Impossible de créer le dossier de données &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Could not create &quot;%1&quot;: %2</source>
        <translation>Impossible de créer &quot;%1&quot;&#xa0;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is one of Tallyvault&apos;s own data files (a backup, the backup history, a want list, the prices, the value history, a journal, a file being written or the lock), which an export must not replace. Nothing was saved: choose another name or folder.</source>
        <translation>&quot;%1&quot; est l&apos;un des fichiers de données de Tallyvault (une sauvegarde, l&apos;historique des sauvegardes, une liste de souhaits, les prix, l&apos;historique de la valeur, un journal, un fichier en cours d&apos;écriture ou le verrou), qu&apos;un export ne doit pas remplacer. Rien n&apos;a été enregistré&#xa0;: choisissez un autre nom ou un autre dossier.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Tallyvault keeps track of the Sega games you own. With no option it opens its window; with one of the options below it does that one thing without a window and ends.</source>
        <translation>Tallyvault tient la liste des jeux Sega que vous possédez. Sans option, il ouvre sa fenêtre&#xa0;; avec l&apos;une des options ci-dessous, il fait seulement cela, sans fenêtre, puis se termine.</translation>
    </message>
    <message>
        <source>Run &quot;tallyvault --help&quot; to see what it takes.</source>
        <translation>Lancez &quot;tallyvault --help&quot; pour voir ce qu&apos;il accepte.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Argument inattendu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Choose one of --%1 and --%2.</source>
        <translation>Choisissez l&apos;une des options --%1 et --%2.</translation>
    </message>
    <message>
        <source>Say what to do: %1.</source>
        <translation>Indiquez quoi faire&#xa0;: %1.</translation>
    </message>
    <message>
        <source>--%1 does not go with --%2.</source>
        <translation>--%1 ne va pas avec --%2.</translation>
    </message>
    <message>
        <source>Says what --import or --prices would do, and writes nothing.</source>
        <translation>Indique ce que feraient --import ou --prices, sans rien écrire.</translation>
    </message>
    <message>
        <source>Dry run: nothing was written.</source>
        <translation>Simulation&#xa0;: rien n&apos;a été écrit.</translation>
    </message>
</context>
<context>
    <name>ConflictCopies</name>
    <message>
        <source>&quot;%1&quot; is a sync tool&apos;s conflict copy of the list. %2</source>
        <translation>&quot;%1&quot; est une copie de conflit de la liste créée par un outil de synchronisation. %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a sync tool&apos;s conflict copy of the list; it holds no entry the list lacks.</source>
        <translation>&quot;%1&quot; est une copie de conflit de la liste créée par un outil de synchronisation&#xa0;; elle ne contient aucune entrée absente de la liste.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a sync tool&apos;s conflict copy of the list; it holds 1 entry the list lacks.</source>
        <translation>&quot;%1&quot; est une copie de conflit de la liste créée par un outil de synchronisation&#xa0;; elle contient 1 entrée absente de la liste.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a sync tool&apos;s conflict copy of the list; it holds %2 entries the list lacks.</source>
        <translation>&quot;%1&quot; est une copie de conflit de la liste créée par un outil de synchronisation&#xa0;; elle contient %2 entrées absentes de la liste.</translation>
    </message>
</context>
<context>
    <name>ConflictMerge</name>
    <message>
        <source>&quot;%1&quot; belongs to no console.</source>
        <translation>&quot;%1&quot; n&apos;appartient à aucune console.</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot;: %2</source>
        <translation>Impossible de supprimer &quot;%1&quot;&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ConsoleProfile</name>
    <message>
        <source>Total SMS Games </source>
        <translation>Total des jeux SMS </translation>
    </message>
    <message>
        <source>Your SMS collection has been restored!</source>
        <translation>Votre collection SMS a été restaurée&#xa0;!</translation>
    </message>
    <message>
        <source>SMS Games List</source>
        <translation>Liste des jeux SMS</translation>
    </message>
    <message>
        <source>SMS Systems and Accessories</source>
        <translation>Systèmes et accessoires SMS</translation>
    </message>
    <message>
        <source>• The SMS was released </source>
        <translation>• La SMS est sortie il y a </translation>
    </message>
    <message>
        <source> Released in the US on 6/1/1986 </source>
        <translation> Sortie aux États-Unis le 01/06/1986 </translation>
    </message>
    <message>
        <source>• Some older models of the SMS have a hidden games (Snail Maze + Others)</source>
        <translation>• Certains anciens modèles de la SMS ont des jeux cachés (Snail Maze et d&apos;autres)</translation>
    </message>
    <message>
        <source> Turn it on without a cartridge and press up + both buttons. </source>
        <translation> Allumez-la sans cartouche et appuyez sur haut + les deux boutons. </translation>
    </message>
    <message>
        <source>• There are 114 licensed games in the Sega Master System US library. </source>
        <translation>• La ludothèque américaine de la Sega Master System compte 114 jeux sous licence. </translation>
    </message>
    <message>
        <source> Sonic the Hedgehog was the last game sold for the system in the United States.</source>
        <translation> Sonic the Hedgehog a été le dernier jeu vendu pour la console aux États-Unis.</translation>
    </message>
    <message>
        <source>Total Gen Games </source>
        <translation>Total des jeux Gen </translation>
    </message>
    <message>
        <source>Your Genesis Collection has been restored!</source>
        <translation>Votre collection Genesis a été restaurée&#xa0;!</translation>
    </message>
    <message>
        <source>Genesis / 32x / Sega CD Games List</source>
        <translation>Liste des jeux Genesis / 32x / Sega CD</translation>
    </message>
    <message>
        <source>Genesis / 32x / Sega CD Systems and Accessories</source>
        <translation>Systèmes et accessoires Genesis / 32x / Sega CD</translation>
    </message>
    <message>
        <source>• The Genesis was released </source>
        <translation>• La Genesis est sortie il y a </translation>
    </message>
    <message>
        <source> Released in the US on 8/14/1989 </source>
        <translation> Sortie aux États-Unis le 14/08/1989 </translation>
    </message>
    <message>
        <source>• The top selling Genesis game was Sonic the Hedgehog at 15 million sold! </source>
        <translation>• Le jeu Genesis le plus vendu a été Sonic the Hedgehog, à 15 millions d&apos;exemplaires&#xa0;! </translation>
    </message>
    <message>
        <source>The last Genesis game was Frogger, released 6.1.1998 in North America.</source>
        <translation>Le dernier jeu Genesis a été Frogger, sorti le 01/06/1998 en Amérique du Nord.</translation>
    </message>
    <message>
        <source>• The 32X was released in the U.S November 21, 1994. </source>
        <translation>• La 32X est sortie aux États-Unis le 21 novembre 1994. </translation>
    </message>
    <message>
        <source> The Sega CD was released in the U.S October 15, 1992.</source>
        <translation> Le Sega CD est sorti aux États-Unis le 15 octobre 1992.</translation>
    </message>
    <message>
        <source>Total Sat Games </source>
        <translation>Total des jeux Sat </translation>
    </message>
    <message>
        <source>Your Saturn collection has been restored!</source>
        <translation>Votre collection Saturn a été restaurée&#xa0;!</translation>
    </message>
    <message>
        <source>Saturn Games List</source>
        <translation>Liste des jeux Saturn</translation>
    </message>
    <message>
        <source>Saturn Systems and Accessories</source>
        <translation>Systèmes et accessoires Saturn</translation>
    </message>
    <message>
        <source>• The Saturn was released </source>
        <translation>• La Saturn est sortie il y a </translation>
    </message>
    <message>
        <source> Released in the US on 5/11/1995 </source>
        <translation> Sortie aux États-Unis le 11/05/1995 </translation>
    </message>
    <message>
        <source>•  The top selling Saturn game was Virtual Fighter 2 at 2.5 million sold! </source>
        <translation>•  Le jeu Saturn le plus vendu a été Virtua Fighter 2, à 2,5 millions d&apos;exemplaires&#xa0;! </translation>
    </message>
    <message>
        <source>The last Saturn game was Magic Knight Rayearth, released 11/30/98 in North America.</source>
        <translation>Le dernier jeu Saturn a été Magic Knight Rayearth, sorti le 30/11/98 en Amérique du Nord.</translation>
    </message>
    <message>
        <source>• You can not play Call of Duty on the Sega Saturn.</source>
        <translation>• On ne peut pas jouer à Call of Duty sur la Sega Saturn.</translation>
    </message>
    <message>
        <source>The Sega Saturn does not play PS4 games.</source>
        <translation>La Sega Saturn ne lit pas les jeux PS4.</translation>
    </message>
    <message>
        <source>Total DC Games </source>
        <translation>Total des jeux DC </translation>
    </message>
    <message>
        <source>Your DC collection has been restored!</source>
        <translation>Votre collection DC a été restaurée&#xa0;!</translation>
    </message>
    <message>
        <source>DC Games List</source>
        <translation>Liste des jeux DC</translation>
    </message>
    <message>
        <source>DC Systems and Accessories</source>
        <translation>Systèmes et accessoires DC</translation>
    </message>
    <message>
        <source>• The DC was released </source>
        <translation>• La DC est sortie il y a </translation>
    </message>
    <message>
        <source> Released in the US on 9/9/1999 </source>
        <translation> Sortie aux États-Unis le 09/09/1999 </translation>
    </message>
    <message>
        <source>• The Sega Dreamcast was the first 128-bit console in the market.</source>
        <translation>• La Sega Dreamcast a été la première console 128 bits du marché.</translation>
    </message>
    <message>
        <source> The Dreamcast was also the first console which allowed real-time online play feature.</source>
        <translation> La Dreamcast a aussi été la première console à permettre le jeu en ligne en temps réel.</translation>
    </message>
    <message>
        <source>• The first version of this console was released at a price of $199.99.</source>
        <translation>• La première version de cette console est sortie au prix de 199,99 $.</translation>
    </message>
    <message>
        <source>The logo of the Dreamcast console means “origin of power”.</source>
        <translation>Le logo de la Dreamcast signifie «&#xa0;origine du pouvoir&#xa0;».</translation>
    </message>
    <message>
        <source>Total GG Games </source>
        <translation>Total des jeux GG </translation>
    </message>
    <message>
        <source>Your GG collection has been restored!</source>
        <translation>Votre collection GG a été restaurée&#xa0;!</translation>
    </message>
    <message>
        <source>GG  Games List</source>
        <translation>Liste des jeux GG</translation>
    </message>
    <message>
        <source>GG Systems and Accessories</source>
        <translation>Systèmes et accessoires GG</translation>
    </message>
    <message>
        <source>• The GG was released </source>
        <translation>• La GG est sortie il y a </translation>
    </message>
    <message>
        <source> Released in the US on 4/26/1991 </source>
        <translation> Sortie aux États-Unis le 26/04/1991 </translation>
    </message>
    <message>
        <source>• Just over eight million Game Gear units were sold in all </source>
        <translation>• Un peu plus de huit millions de Game Gear ont été vendues en tout </translation>
    </message>
    <message>
        <source> and the top-selling game, to very little surprise, was Sonic the Hedgehog.</source>
        <translation> et le jeu le plus vendu, sans grande surprise, a été Sonic the Hedgehog.</translation>
    </message>
    <message>
        <source>• Technical Specifications - Processor: Zilog Z80 8-bit, Processor Speed: 3.579545 MHz,</source>
        <translation>• Caractéristiques techniques - Processeur&#xa0;: Zilog Z80 8 bits, fréquence&#xa0;: 3,579545 MHz,</translation>
    </message>
    <message>
        <source>RAM: 24 KB, Audio: Texas Instruments SN76489, Max Sprites: 64, Sprite Size: 8x8</source>
        <translation>RAM&#xa0;: 24 Ko, audio&#xa0;: Texas Instruments SN76489, sprites max.&#xa0;: 64, taille des sprites&#xa0;: 8x8</translation>
    </message>
    <message>
        <source>Screen Size: 3.2 In, Res: 160 x 144 pixels, Colors Avail: 4,096, Colors on screen: 32.</source>
        <translation>Écran&#xa0;: 3,2 pouces, résolution&#xa0;: 160 x 144 pixels, couleurs disponibles&#xa0;: 4 096, couleurs à l&apos;écran&#xa0;: 32.</translation>
    </message>
    <message>
        <source>Total PICO Games </source>
        <translation>Total des jeux PICO </translation>
    </message>
    <message>
        <source>Your PICO collection has been restored!</source>
        <translation>Votre collection PICO a été restaurée&#xa0;!</translation>
    </message>
    <message>
        <source>PICO Games List</source>
        <translation>Liste des jeux PICO</translation>
    </message>
    <message>
        <source>PICO Systems and Accessories</source>
        <translation>Systèmes et accessoires PICO</translation>
    </message>
    <message>
        <source>• The Sega Pico was released </source>
        <translation>• La Sega Pico est sortie il y a </translation>
    </message>
    <message>
        <source> Released in the US on 11/1/1994 </source>
        <translation> Sortie aux États-Unis le 01/11/1994 </translation>
    </message>
    <message>
        <source>• The Sega Pico has only 20 games in the U.S.</source>
        <translation>• La Sega Pico ne compte que 20 jeux aux États-Unis.</translation>
    </message>
    <message>
        <source> The system was discontinued in the U.S in 1998.</source>
        <translation> La console a été arrêtée aux États-Unis en 1998.</translation>
    </message>
    <message>
        <source>• Japan enjoyed nearly 300 games </source>
        <translation>• Le Japon a eu droit à près de 300 jeux </translation>
    </message>
    <message>
        <source> and it wasn&apos;t discontinued there until 2005.</source>
        <translation> et elle n&apos;y a été arrêtée qu&apos;en 2005.</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>The file mixes two character sets; these lines were read as UTF-8 and the rest as Windows-1252: %1. Check the accented letters of what is added.</source>
        <translation>Le fichier mélange deux jeux de caractères&#xa0;; ces lignes ont été lues en UTF-8 et le reste en Windows-1252&#xa0;: %1. Vérifiez les lettres accentuées de ce qui est ajouté.</translation>
    </message>
    <message>
        <source>Line %1: a quoted field is never closed.</source>
        <translation>Ligne %1&#xa0;: un champ entre guillemets n&apos;est jamais fermé.</translation>
    </message>
    <message>
        <source>Line %1: a quote inside a quoted field must be doubled (&quot;&quot;).</source>
        <translation>Ligne %1&#xa0;: un guillemet dans un champ entre guillemets doit être doublé (&quot;&quot;).</translation>
    </message>
</context>
<context>
    <name>DataArchive</name>
    <message>
        <source>&quot;%1&quot; cannot be restored: %2 Nothing was changed.</source>
        <translation>&quot;%1&quot; ne peut pas être restauré&#xa0;: %2 Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>it is not a readable zip archive (%1).</source>
        <translation>ce n&apos;est pas une archive zip lisible (%1).</translation>
    </message>
    <message>
        <source>it holds far more files than a data folder.</source>
        <translation>elle contient bien plus de fichiers qu&apos;un dossier de données.</translation>
    </message>
    <message>
        <source>an entry cannot be read (%1).</source>
        <translation>une entrée est illisible (%1).</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, a path outside the data folder.</source>
        <translation>elle contient &quot;%1&quot;, un chemin hors du dossier de données.</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is not a Tallyvault file.</source>
        <translation>elle contient &quot;%1&quot;, qui n&apos;est pas un fichier de Tallyvault.</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot; twice.</source>
        <translation>elle contient &quot;%1&quot; deux fois.</translation>
    </message>
    <message>
        <source>it holds more older backups of %1 than Tallyvault keeps.</source>
        <translation>elle contient plus d&apos;anciennes sauvegardes de %1 que Tallyvault n&apos;en garde.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2.</source>
        <translation>&quot;%1&quot; dépasse %2.</translation>
    </message>
    <message>
        <source>its files together are larger than %1.</source>
        <translation>ses fichiers dépassent ensemble %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is compressed far more than any list can be.</source>
        <translation>&quot;%1&quot; est bien plus compressé qu&apos;aucune liste ne peut l&apos;être.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read (%2).</source>
        <translation>&quot;%1&quot; est illisible (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged or larger than it claims.</source>
        <translation>&quot;%1&quot; est endommagé ou plus grand qu&apos;annoncé.</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot; from the archive: %2</source>
        <translation>Impossible de lire &quot;%1&quot; dans l&apos;archive&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;enregistrer &quot;%1&quot;&#xa0;: %2</translation>
    </message>
    <message>
        <source>the disk may be full</source>
        <translation>le disque est peut-être plein</translation>
    </message>
    <message>
        <source>&quot;%1&quot; changed in the archive while it was restored.</source>
        <translation>&quot;%1&quot; a changé dans l&apos;archive pendant sa restauration.</translation>
    </message>
    <message>
        <source>the archive could not be made in memory</source>
        <translation>l&apos;archive n&apos;a pas pu être créée en mémoire</translation>
    </message>
    <message>
        <source>Could not make the archive &quot;%1&quot;: %2</source>
        <translation>Impossible de créer l&apos;archive &quot;%1&quot;&#xa0;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read from the archive.</source>
        <translation>&quot;%1&quot; ne peut pas être lu dans l&apos;archive.</translation>
    </message>
    <message>
        <source>The archive holds no &quot;%1&quot;.</source>
        <translation>L&apos;archive ne contient pas &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Could not create the data folder &quot;%1&quot;.</source>
        <translation>Impossible de créer le dossier de données &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Nothing was restored: your %1 files as they are could not be kept first. %2</source>
        <translation>Rien n&apos;a été restauré&#xa0;: vos fichiers %1 n&apos;ont pas pu être conservés d&apos;abord tels quels. %2</translation>
    </message>
    <message>
        <source>The restore of everything from %1</source>
        <translation>La restauration complète depuis %1</translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation>%1 jeux</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>notes</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>sauvegarde</translation>
    </message>
    <message>
        <source>%1 older backups</source>
        <translation>%1 anciennes sauvegardes</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Could not create the data folder &quot;%1&quot;.</source>
        <translation>Impossible de créer le dossier de données &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>DataFolderLock</name>
    <message>
        <source>Tallyvault cannot replace the lock file &quot;%1&quot;, which no running copy holds: %2. Remove it, or make the data folder writable, and start Tallyvault again.</source>
        <translation>Tallyvault ne peut pas remplacer le fichier de verrou &quot;%1&quot;, qu&apos;aucune copie en cours n&apos;utilise&#xa0;: %2. Supprimez-le, ou rendez le dossier de données accessible en écriture, puis relancez Tallyvault.</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>the file system refused it</source>
        <translation>le système de fichiers l&apos;a refusé</translation>
    </message>
    <message>
        <source>Tallyvault cannot write its lock file &quot;%1&quot; (%2), so it cannot make sure that no other copy changes your lists at the same time. Make the data folder writable and start Tallyvault again.</source>
        <translation>Tallyvault ne peut pas écrire son fichier de verrou &quot;%1&quot; (%2)&#xa0;; il ne peut donc pas garantir qu&apos;aucune autre copie ne modifie vos listes en même temps. Rendez le dossier de données accessible en écriture et relancez Tallyvault.</translation>
    </message>
</context>
<context>
    <name>DataFolderSession</name>
    <message>
        <source>Could not create the data folder &quot;%1&quot;.</source>
        <translation>Impossible de créer le dossier de données &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Tallyvault is running on &quot;%1&quot; (process %2).</source>
        <translation>Tallyvault est ouvert sur &quot;%1&quot; (processus %2).</translation>
    </message>
    <message>
        <source>The running Tallyvault is restoring or backing up right now: what follows may show part of the lists before it and part after.</source>
        <translation>Le Tallyvault ouvert est en train de restaurer ou de sauvegarder&#xa0;: ce qui suit peut montrer une partie des listes d&apos;avant et une partie d&apos;après.</translation>
    </message>
    <message>
        <source>A restore or backup in &quot;%1&quot; was left half done and cannot be finished here: the folder cannot be written.</source>
        <translation>Une restauration ou une sauvegarde dans &quot;%1&quot; est restée inachevée et ne peut pas être terminée ici&#xa0;: le dossier n&apos;est pas accessible en écriture.</translation>
    </message>
</context>
<context>
    <name>DataTransfer</name>
    <message>
        <source>Import CSV</source>
        <translation>Importer un CSV</translation>
    </message>
    <message>
        <source>Import CSV…</source>
        <translation>Importer un CSV…</translation>
    </message>
    <message>
        <source>Older backups…</source>
        <translation>Historique…</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Overwrite with my text</source>
        <translation>Écraser avec mon texte</translation>
    </message>
    <message>
        <source>Load the file&apos;s text</source>
        <translation>Charger le texte du fichier</translation>
    </message>
</context>
<context>
    <name>ExportHtmlCommand</name>
    <message>
        <source>Writes one web page with your games, your want list, the missing games and their values, to open on a phone without a network.</source>
        <translation>Écrit une page web avec vos jeux, votre liste de souhaits, les jeux manquants et leur valeur, à ouvrir sur un téléphone sans réseau.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; enregistré.</translation>
    </message>
</context>
<context>
    <name>ExportLayout</name>
    <message>
        <source>The character &quot;%1&quot; on line %2 of %3 cannot be stored: the exported file uses the Windows-1252 character set. Nothing was saved.</source>
        <translation>Le caractère &quot;%1&quot; à la ligne %2 de %3 ne peut pas être enregistré&#xa0;: le fichier exporté utilise le jeu de caractères Windows-1252. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>the games list</source>
        <translation>la liste de jeux</translation>
    </message>
    <message>
        <source>the systems and accessories notes</source>
        <translation>les notes sur les systèmes et accessoires</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>Set APPDATA to an absolute folder</source>
        <translation>Donnez à APPDATA un dossier absolu</translation>
    </message>
    <message>
        <source>Set HOME or XDG_DATA_HOME to an absolute folder</source>
        <translation>Donnez à HOME ou XDG_DATA_HOME un dossier absolu</translation>
    </message>
    <message>
        <source>Tallyvault cannot tell where to keep your lists: %1. Nothing was written. %2 and start Tallyvault again.</source>
        <translation>Tallyvault ne sait pas où conserver vos listes&#xa0;: %1. Rien n&apos;a été écrit. %2 et relancez Tallyvault.</translation>
    </message>
    <message>
        <source>XDG_DATA_HOME is the relative path &quot;%1&quot;</source>
        <translation>XDG_DATA_HOME est le chemin relatif &quot;%1&quot;</translation>
    </message>
    <message>
        <source>neither HOME nor XDG_DATA_HOME is set</source>
        <translation>ni HOME ni XDG_DATA_HOME n&apos;est défini</translation>
    </message>
    <message>
        <source>HOME is the relative path &quot;%1&quot;</source>
        <translation>HOME est le chemin relatif &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the data folder would be &quot;%1&quot;</source>
        <translation>le dossier de données serait &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file, not a folder</source>
        <translation>&quot;%1&quot; est un fichier, pas un dossier</translation>
    </message>
</context>
<context>
    <name>GlobalSearch</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>This area allows you to select a game from the drop down list above. It contains a list of all officially released US games. If a game is missing you can add it to your list by selecting the custom preset and filling in the info manually (or use the custom edit feature below). Then click the &quot;Add To Collection&quot; button to add &amp; save the game.</source>
        <translation>Cette zone vous permet de choisir un jeu dans la liste déroulante ci-dessus. Elle contient tous les jeux sortis officiellement aux États-Unis. S&apos;il manque un jeu, vous pouvez l&apos;ajouter à votre liste en choisissant le modèle personnalisé et en remplissant les informations à la main (ou utilisez l&apos;édition libre ci-dessous). Cliquez ensuite sur le bouton &quot;Ajouter à la collection&quot; pour ajouter et enregistrer le jeu.</translation>
    </message>
    <message>
        <source>You can manually edit your collection to add games that are not included in the preset list, remove games that you already added or add optional information. Use the &quot;Save Changes&quot; button below your list to save changes. If adding more information always begin on the same line the game is on, as the game list will automatically alphabetize it&apos;self.</source>
        <translation>Vous pouvez modifier votre collection à la main pour ajouter des jeux absents de la liste fournie, retirer des jeux déjà ajoutés ou ajouter des informations facultatives. Utilisez le bouton &quot;Enregistrer les modifications&quot; sous votre liste pour enregistrer les modifications. Pour ajouter des informations, commencez toujours sur la ligne du jeu, car la liste se trie toute seule par ordre alphabétique.</translation>
    </message>
    <message>
        <source>Hint: ALT + 7 (on number pad) makes a •</source>
        <translation>Astuce&#xa0;: ALT + 7 (sur le pavé numérique) donne un •</translation>
    </message>
    <message>
        <source>The System/Accessories area is different you can put anything on any line.  Use the &quot;Save Changes&quot; button under that list to save your changes.</source>
        <translation>La zone Matériel (systèmes et accessoires) est différente&#xa0;: vous pouvez écrire n&apos;importe quoi sur n&apos;importe quelle ligne.  Utilisez le bouton &quot;Enregistrer les modifications&quot; sous cette liste pour enregistrer vos modifications.</translation>
    </message>
</context>
<context>
    <name>HomeTransfer</name>
    <message>
        <source>Zip archives (*.zip)</source>
        <translation>Archives zip (*.zip)</translation>
    </message>
</context>
<context>
    <name>HuntPrint</name>
    <message>
        <source>%1 want list</source>
        <translation>Liste de souhaits %1</translation>
    </message>
    <message>
        <source>%1 missing games</source>
        <translation>Jeux manquants %1</translation>
    </message>
    <message>
        <source> (1 game)</source>
        <translation> (1 jeu)</translation>
    </message>
    <message>
        <source> (%1 games)</source>
        <translation> (%1 jeux)</translation>
    </message>
    <message>
        <source>Loose %1</source>
        <translation>Loose %1</translation>
    </message>
    <message>
        <source>CIB %1</source>
        <translation>Complet %1</translation>
    </message>
    <message>
        <source>%1 want list.csv</source>
        <translation>%1 liste de souhaits.csv</translation>
    </message>
    <message>
        <source>%1 missing games.csv</source>
        <translation>%1 jeux manquants.csv</translation>
    </message>
    <message>
        <source>Export the hunt</source>
        <translation>Exporter la chasse</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>Adds the games of a collection file (a spreadsheet of any collector&apos;s tool, or Tallyvault&apos;s own export or list file) to your lists, each on its console.</source>
        <translation>Ajoute à vos listes les jeux d&apos;un fichier de collection (un tableur de n&apos;importe quel outil de collectionneur, ou un export ou une liste de Tallyvault lui-même), chacun sur sa console.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>No row of the file is for one of Tallyvault&apos;s consoles: nothing to add.</source>
        <translation>Aucune ligne du fichier ne concerne une console de Tallyvault&#xa0;: rien à ajouter.</translation>
    </message>
    <message>
        <source>Close it, then import again. Nothing was imported.</source>
        <translation>Fermez-le, puis importez à nouveau. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>With --import: the console every row of the file is for, when no column names it (SMS, GEN, SAT, DC, GG or PICO).</source>
        <translation>Avec --import&#xa0;: la console de chaque ligne du fichier, quand aucune colonne ne la nomme (SMS, GEN, SAT, DC, GG ou PICO).</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is none of Tallyvault&apos;s consoles: name one of SMS, GEN, SAT, DC, GG or PICO. Nothing was imported.</source>
        <translation>&quot;%1&quot; n&apos;est aucune des consoles de Tallyvault&#xa0;: indiquez SMS, GEN, SAT, DC, GG ou PICO. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no column naming the console of its games. Say which console they are for: tallyvault --import FILE --console CODE (SMS, GEN, SAT, DC, GG or PICO). Nothing was imported.</source>
        <translation>&quot;%1&quot; n&apos;a pas de colonne indiquant la console de ses jeux. Précisez leur console&#xa0;: tallyvault --import FICHIER --console CODE (SMS, GEN, SAT, DC, GG ou PICO). Rien n&apos;a été importé.</translation>
    </message>
</context>
<context>
    <name>ImportFlow</name>
    <message>
        <source>Tallyvault lists (*.txt)</source>
        <translation>Listes Tallyvault (*.txt)</translation>
    </message>
    <message>
        <source>All Files(*.*)</source>
        <translation>Tous les fichiers(*.*)</translation>
    </message>
    <message>
        <source>Imported.</source>
        <translation>Importé.</translation>
    </message>
    <message>
        <source>Your lists now hold the imported games:</source>
        <translation>Vos listes contiennent maintenant les jeux importés&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ImportText</name>
    <message>
        <source> and %1 more</source>
        <translation> et %1 de plus</translation>
    </message>
    <message>
        <source>It is not a text file (it holds NUL or control bytes), so it cannot be a spreadsheet or a list.</source>
        <translation>Ce n&apos;est pas un fichier texte (il contient des octets NUL ou de contrôle)&#xa0;: ce ne peut être ni un tableur ni une liste.</translation>
    </message>
    <message>
        <source>It starts as UTF-16 text but is not whole UTF-16 text.</source>
        <translation>Il commence comme du texte UTF-16 mais n&apos;est pas entièrement en UTF-16.</translation>
    </message>
    <message>
        <source>The file mixes two character sets: most accented lines are UTF-8, but lines %1 are Windows-1252 and were read as such. Check their accents after the import.</source>
        <translation>Le fichier mélange deux jeux de caractères&#xa0;: la plupart des lignes accentuées sont en UTF-8, mais les lignes %1 sont en Windows-1252 et ont été lues comme telles. Vérifiez leurs accents après l&apos;import.</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>The restore of everything from an archive</source>
        <translation>La restauration complète depuis une archive</translation>
    </message>
    <message>
        <source>The backup of your %1 files</source>
        <translation>La sauvegarde de vos fichiers %1</translation>
    </message>
    <message>
        <source>The restore of your %1 backup</source>
        <translation>La restauration de votre sauvegarde %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged</source>
        <translation>&quot;%1&quot; est endommagé</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of Tallyvault&apos;s journals</source>
        <translation>&quot;%1&quot; n&apos;est pas l&apos;un des journaux de Tallyvault</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names files that are not its own (&quot;%2&quot;)</source>
        <translation>&quot;%1&quot; cite des fichiers qui ne sont pas les siens (&quot;%2&quot;)</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: an earlier change to these files is not finished yet; start Tallyvault again to finish it.</source>
        <translation>Impossible d&apos;enregistrer &quot;%1&quot;&#xa0;: une modification précédente de ces fichiers n&apos;est pas encore terminée&#xa0;; relancez Tallyvault pour la terminer.</translation>
    </message>
    <message>
        <source> The change will be finished at the next start of Tallyvault.</source>
        <translation> La modification sera terminée au prochain démarrage de Tallyvault.</translation>
    </message>
    <message>
        <source>Could not create the folder &quot;%1&quot;.</source>
        <translation>Impossible de créer le dossier &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;enregistrer &quot;%1&quot;&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot;: %2</source>
        <translation>Impossible de supprimer &quot;%1&quot;&#xa0;: %2</translation>
    </message>
    <message>
        <source>An unfinished change to your lists could not be checked: %1. The files it names were left as they are.</source>
        <translation>Une modification inachevée de vos listes n&apos;a pas pu être vérifiée&#xa0;: %1. Les fichiers qu&apos;elle cite ont été laissés tels quels.</translation>
    </message>
    <message>
        <source>An unfinished change to your lists could not be checked: %1. It was set aside as &quot;%2&quot;; the files it names were left as they are.</source>
        <translation>Une modification inachevée de vos listes n&apos;a pas pu être vérifiée&#xa0;: %1. Elle a été mise de côté sous le nom &quot;%2&quot;&#xa0;; les fichiers qu&apos;elle cite ont été laissés tels quels.</translation>
    </message>
    <message>
        <source>%1 was interrupted when Tallyvault stopped, before any file was replaced; it has been undone and your files are as they were.</source>
        <translation>%1 a été interrompue à l&apos;arrêt de Tallyvault, avant qu&apos;aucun fichier ne soit remplacé&#xa0;; elle a été annulée et vos fichiers sont comme avant.</translation>
    </message>
    <message>
        <source>%1 was interrupted when Tallyvault stopped; it has now been finished.</source>
        <translation>%1 a été interrompue à l&apos;arrêt de Tallyvault&#xa0;; elle est maintenant terminée.</translation>
    </message>
    <message>
        <source>%1 was interrupted when Tallyvault stopped and could not be finished: %2. It will be tried again at the next start.</source>
        <translation>%1 a été interrompue à l&apos;arrêt de Tallyvault et n&apos;a pas pu être terminée&#xa0;: %2. Elle sera retentée au prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>Links</name>
    <message>
        <source>the Tallyvault developers</source>
        <translation>les développeurs de Tallyvault</translation>
    </message>
    <message>
        <source> - Price guide from </source>
        <translation> - Guide des prix de </translation>
    </message>
    <message>
        <source> Search </source>
        <translation> Recherche </translation>
    </message>
    <message>
        <source>Sega Age - Home Page from </source>
        <translation>Sega Age - Page d&apos;accueil de </translation>
    </message>
    <message>
        <source>Tallyvault - Home Page</source>
        <translation>Tallyvault - Page d&apos;accueil</translation>
    </message>
    <message>
        <source>Download Other Programs by: </source>
        <translation>Télécharger d&apos;autres programmes de&#xa0;: </translation>
    </message>
    <message>
        <source> - Video Game Reviews and Much More.</source>
        <translation> - Tests de jeux vidéo et bien plus.</translation>
    </message>
</context>
<context>
    <name>Money</name>
    <message>
        <source>more than %1</source>
        <translation>plus de %1</translation>
    </message>
</context>
<context>
    <name>NewEntry</name>
    <message>
        <source>Pick a game from the list, or type its name, before adding it. Nothing was added.</source>
        <translation>Choisissez un jeu dans la liste, ou tapez son nom, avant de l&apos;ajouter. Rien n&apos;a été ajouté.</translation>
    </message>
    <message>
        <source>The game name in the picker holds &quot;%1&quot;, a character Tallyvault cannot store. Nothing was added.</source>
        <translation>Le nom du jeu dans le sélecteur contient &quot;%1&quot;, un caractère que Tallyvault ne peut pas enregistrer. Rien n&apos;a été ajouté.</translation>
    </message>
    <message>
        <source>The note box holds &quot;%1&quot;, a character Tallyvault cannot store. Nothing was added.</source>
        <translation>La zone de note contient &quot;%1&quot;, un caractère que Tallyvault ne peut pas enregistrer. Rien n&apos;a été ajouté.</translation>
    </message>
</context>
<context>
    <name>Ownership</name>
    <message>
        <source>You own %1 of %2 catalogue games (%3%)</source>
        <translation>Vous possédez %1 des %2 jeux du catalogue (%3 %)</translation>
    </message>
</context>
<context>
    <name>PagePrinter</name>
    <message>
        <source>Could not print: no printer is available. The print dialog can print into a PDF file instead.</source>
        <translation>Impression impossible&#xa0;: aucune imprimante n&apos;est disponible. La boîte de dialogue d&apos;impression peut imprimer dans un fichier PDF à la place.</translation>
    </message>
    <message>
        <source>Could not print to &quot;%1&quot;: the file cannot be written.</source>
        <translation>Impossible d&apos;imprimer dans &quot;%1&quot;&#xa0;: le fichier ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>Could not print: no printer is available.</source>
        <translation>Impression impossible&#xa0;: aucune imprimante n&apos;est disponible.</translation>
    </message>
    <message>
        <source>Could not print on &quot;%1&quot;: the printer is not available.</source>
        <translation>Impossible d&apos;imprimer sur &quot;%1&quot;&#xa0;: l&apos;imprimante n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>PhonePage</name>
    <message>
        <source>loose %1</source>
        <translation>loose %1</translation>
    </message>
    <message>
        <source>CIB %1</source>
        <translation>Complet %1</translation>
    </message>
    <message>
        <source>wanted</source>
        <translation>recherché</translation>
    </message>
    <message>
        <source>Owned %1 of %2 (%3%)</source>
        <translation>%1 sur %2 possédés (%3 %)</translation>
    </message>
    <message>
        <source>Your games (%1)</source>
        <translation>Vos jeux (%1)</translation>
    </message>
    <message>
        <source>Wanted (%1)</source>
        <translation>Recherchés (%1)</translation>
    </message>
    <message>
        <source>Missing (%1)</source>
        <translation>Manquants (%1)</translation>
    </message>
    <message>
        <source>Tallyvault: my games</source>
        <translation>Tallyvault&#xa0;: mes jeux</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Enregistré le %1</translation>
    </message>
    <message>
        <source>All consoles: %1</source>
        <translation>Toutes les consoles&#xa0;: %1</translation>
    </message>
    <message>
        <source>prices from the loaded guide</source>
        <translation>prix du guide chargé</translation>
    </message>
    <message>
        <source>prices from the guide of %1</source>
        <translation>prix du guide du %1</translation>
    </message>
    <message>
        <source>Search all lists</source>
        <translation>Chercher dans toutes les listes</translation>
    </message>
    <message>
        <source>No game matches.</source>
        <translation>Aucun jeu ne correspond.</translation>
    </message>
    <message>
        <source>Value over time: %1</source>
        <translation>Valeur dans le temps&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>You own %1 of %2 catalogue games (%3) in %n copies</source>
        <translation>
            <numerusform>Vous possédez %1 des %2 jeux du catalogue (%3) en %n exemplaire</numerusform>
            <numerusform>Vous possédez %1 des %2 jeux du catalogue (%3) en %n exemplaires</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paid %1 for %n copies</source>
        <translation>
            <numerusform>Payé %1 pour %n exemplaire</numerusform>
            <numerusform>Payé %1 pour %n exemplaires</numerusform>
        </translation>
    </message>
    <message>
        <source>worth %1 now</source>
        <translation>valant %1 aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Bought per year: %1</source>
        <translation>Achats par an&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>Error loading picture </source>
        <translation>Erreur de chargement de l&apos;image </translation>
    </message>
</context>
<context>
    <name>PriceGuide</name>
    <message>
        <source>(no name)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>This price guide cannot be used: %1 Its columns are: %2.</source>
        <translation>Ce guide des prix est inutilisable&#xa0;: %1 Ses colonnes sont&#xa0;: %2.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Priced %1 of %2 catalogue games</source>
        <translation>Prix de %1 des %2 jeux du catalogue</translation>
    </message>
    <message>
        <source>1 row of these consoles names no catalogue game, or more than one alike.</source>
        <translation>1 ligne de ces consoles ne désigne aucun jeu du catalogue, ou en désigne plusieurs semblables.</translation>
    </message>
    <message>
        <source>%1 rows of these consoles name no catalogue game, or more than one alike.</source>
        <translation>%1 lignes de ces consoles ne désignent aucun jeu du catalogue, ou en désignent plusieurs semblables.</translation>
    </message>
    <message>
        <source>1 row names a game an earlier row priced already (the first was kept).</source>
        <translation>1 ligne cite un jeu déjà chiffré par une ligne précédente (la première a été gardée).</translation>
    </message>
    <message>
        <source>%1 rows name a game an earlier row priced already (the first was kept).</source>
        <translation>%1 lignes citent un jeu déjà chiffré par une ligne précédente (la première a été gardée).</translation>
    </message>
    <message>
        <source>1 row is of another platform or another region&apos;s release.</source>
        <translation>1 ligne concerne une autre plateforme ou une sortie d&apos;une autre région.</translation>
    </message>
    <message>
        <source>%1 rows are of other platforms or other regions&apos; releases.</source>
        <translation>%1 lignes concernent d&apos;autres plateformes ou des sorties d&apos;autres régions.</translation>
    </message>
    <message>
        <source>1 price could not be read and was skipped.</source>
        <translation>1 prix n&apos;a pas pu être lu et a été ignoré.</translation>
    </message>
    <message>
        <source>%1 prices could not be read and were skipped.</source>
        <translation>%1 prix n&apos;ont pas pu être lus et ont été ignorés.</translation>
    </message>
    <message>
        <source>This price guide cannot be read: %1</source>
        <translation>Ce guide des prix est illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>This price guide is empty.</source>
        <translation>Ce guide des prix est vide.</translation>
    </message>
    <message>
        <source>it has no title column and no price column.</source>
        <translation>il n&apos;a ni colonne de titre ni colonne de prix.</translation>
    </message>
    <message>
        <source>it has no title column (such as &quot;product-name&quot;).</source>
        <translation>il n&apos;a pas de colonne de titre (comme &quot;product-name&quot;).</translation>
    </message>
    <message>
        <source>it has no price column (such as &quot;loose-price&quot; or &quot;cib-price&quot;).</source>
        <translation>il n&apos;a pas de colonne de prix (comme &quot;loose-price&quot; ou &quot;cib-price&quot;).</translation>
    </message>
    <message>
        <source>it has no console column (such as &quot;console-name&quot;), so its games cannot be told apart by console.</source>
        <translation>il n&apos;a pas de colonne de console (comme &quot;console-name&quot;), ses jeux ne peuvent donc pas être distingués par console.</translation>
    </message>
    <message>
        <source>This price guide prices none of the catalogue&apos;s games, so the prices kept now stay as they are.</source>
        <translation>Ce guide des prix ne donne le prix d&apos;aucun jeu du catalogue&#xa0;; les prix conservés restent donc tels quels.</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: it is not a regular file.</source>
        <translation>Impossible de lire &quot;%1&quot;&#xa0;: ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: it is larger than %2 MB, too big for a price guide.</source>
        <translation>Impossible de lire &quot;%1&quot;&#xa0;: il dépasse %2 Mo, c&apos;est trop pour un guide des prix.</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire &quot;%1&quot;&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>1 price could be read two ways (&quot;%1&quot;: a decimal point, or a thousands separator?) and was skipped.</source>
        <translation>1 prix pouvait se lire de deux façons (&quot;%1&quot;&#xa0;: virgule décimale ou séparateur de milliers&#xa0;?) et a été ignoré.</translation>
    </message>
    <message>
        <source>%1 prices could be read two ways (such as &quot;%2&quot;: a decimal point, or a thousands separator?) and were skipped.</source>
        <translation>%1 prix pouvaient se lire de deux façons (comme &quot;%2&quot;&#xa0;: virgule décimale ou séparateur de milliers&#xa0;?) et ont été ignorés.</translation>
    </message>
    <message>
        <source>1 price in %1, not in the guide&apos;s %2, was skipped.</source>
        <translation>1 prix en %1, et non en %2 comme le guide, a été ignoré.</translation>
    </message>
    <message>
        <source>%1 prices in another currency (such as %2) than the guide&apos;s %3 were skipped.</source>
        <translation>%1 prix dans une autre devise (comme %2) que celle du guide, %3, ont été ignorés.</translation>
    </message>
</context>
<context>
    <name>PriceTable</name>
    <message>
        <source>The price guide &quot;%1&quot; cannot be read: %2</source>
        <translation>Le guide des prix &quot;%1&quot; est illisible&#xa0;: %2</translation>
    </message>
    <message>
        <source>it has no console and catalogue-row columns.</source>
        <translation>il n&apos;a pas les colonnes de console et de ligne du catalogue.</translation>
    </message>
</context>
<context>
    <name>PricesCommand</name>
    <message>
        <source>Loads a price guide (a CSV as price sites export it) in place of the one kept, and says how many catalogue games of each console it prices.</source>
        <translation>Charge un guide des prix (un CSV tel que l&apos;exportent les sites de cotes) à la place de celui conservé, et indique combien de jeux du catalogue de chaque console il chiffre.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>The prices kept stay as they are.</source>
        <translation>Les prix conservés restent tels quels.</translation>
    </message>
    <message>
        <source>Close it, or use &quot;Load price guide…&quot; in its window. Nothing was changed.</source>
        <translation>Fermez-le, ou utilisez &quot;Charger un guide des prix…&quot; dans sa fenêtre. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The price guide is loaded, but its values could not be added to the value history: %1</source>
        <translation>Le guide des prix est chargé, mais ses valeurs n&apos;ont pas pu être ajoutées à l&apos;historique de valeur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>PrintExport</name>
    <message>
        <source>Text Files(*.txt)</source>
        <translation>Fichiers texte(*.txt)</translation>
    </message>
    <message>
        <source>All Files(*.*)</source>
        <translation>Tous les fichiers(*.*)</translation>
    </message>
    <message>
        <source>Save - Browse To Phone Dir.</source>
        <translation>Enregistrer - Aller au dossier du téléphone.</translation>
    </message>
    <message>
        <source>Spreadsheet (*.csv)</source>
        <translation>Tableur (*.csv)</translation>
    </message>
</context>
<context>
    <name>ReleaseAge</name>
    <message>
        <source> Days, </source>
        <translation> jours, </translation>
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
        <translation>Affiche les chiffres de la collection, une donnée par ligne sous la forme &quot;&lt;donnée&gt;: &lt;valeur&gt;&quot;&#xa0;: jeux possédés et manquants par console, complétion, valeur, montants payés, jeux achetés par an, états, la valeur selon chaque guide des prix chargé et les dix jeux possédés les plus précieux.</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>owned %1 of %2 (%3%)</source>
        <translation>%1 sur %2 possédés (%3 %)</translation>
    </message>
    <message>
        <source>value %1 (%2 of %3 priced)</source>
        <translation>valeur %1 (%2 sur %3 chiffrés)</translation>
    </message>
    <message>
        <source>%1 wanted</source>
        <translation>%1 recherchés</translation>
    </message>
    <message>
        <source>%1 %2 owned %3 of %4 (%5%)</source>
        <translation>%1 %2&#xa0;: %3 sur %4 possédés (%5 %)</translation>
    </message>
</context>
<context>
    <name>SummaryCommand</name>
    <message>
        <source>Prints one line per console: how many catalogue games you own, their value by the loaded price guide, and how many you want.</source>
        <translation>Affiche une ligne par console&#xa0;: combien de jeux du catalogue vous possédez, leur valeur selon le guide des prix chargé, et combien vous en recherchez.</translation>
    </message>
</context>
<context>
    <name>TextEncoding</name>
    <message>
        <source>The character &quot;%1&quot; on line %2 cannot be stored: the list files use the Windows-1252 character set. Nothing was saved.</source>
        <translation>Le caractère &quot;%1&quot; à la ligne %2 ne peut pas être enregistré&#xa0;: les fichiers des listes utilisent le jeu de caractères Windows-1252. Rien n&apos;a été enregistré.</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Could not %1 &quot;%2&quot;: %3</source>
        <translation>Impossible d&apos;%1 &quot;%2&quot;&#xa0;: %3</translation>
    </message>
    <message>
        <source>the file could not be written completely (is the disk full?)</source>
        <translation>le fichier n&apos;a pas pu être écrit entièrement (le disque est-il plein&#xa0;?)</translation>
    </message>
    <message>
        <source>save</source>
        <translation>enregistrer</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file (a device, a pipe or a socket), and Tallyvault saves only over a regular file or under a new name</source>
        <translation>ce n&apos;est pas un fichier ordinaire (un périphérique, un tube ou un socket), et Tallyvault n&apos;enregistre que par-dessus un fichier ordinaire ou sous un nouveau nom</translation>
    </message>
</context>
<context>
    <name>TitleCards</name>
    <message>
        <source>No Art</source>
        <translation>Pas d&apos;image</translation>
    </message>
</context>
<context>
    <name>Translations</name>
    <message>
        <source>en</source>
        <comment>the language of this translation, as HTML names it: pt-BR, de, fr</comment>
        <translation>fr</translation>
    </message>
</context>
<context>
    <name>UserFile</name>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire &quot;%1&quot;&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>it is larger than %1, more than Tallyvault reads from one file</source>
        <translation>il dépasse %1, plus que ce que Tallyvault lit d&apos;un seul fichier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>another program kept changing it while Tallyvault read it. Try again once it is done.</source>
        <translation>un autre programme n&apos;a cessé de le modifier pendant que Tallyvault le lisait. Réessayez une fois qu&apos;il aura terminé.</translation>
    </message>
</context>
<context>
    <name>Valuation</name>
    <message>
        <source>Value of your games: %1 (%2 of %3 priced)</source>
        <translation>Valeur de vos jeux&#xa0;: %1 (%2 sur %3 chiffrés)</translation>
    </message>
    <message>
        <source>To complete: %1</source>
        <translation>Pour compléter&#xa0;: %1</translation>
    </message>
    <message>
        <source>(%1 unpriced)</source>
        <translation>(%1 sans prix)</translation>
    </message>
</context>
<context>
    <name>ValueHistory</name>
    <message>
        <source>The value history &quot;%1&quot; cannot be read: %2</source>
        <translation>L&apos;historique de valeur &quot;%1&quot; est illisible&#xa0;: %2</translation>
    </message>
    <message>
        <source>it has no date, console and owned value columns.</source>
        <translation>il n&apos;a pas les colonnes de date, de console et de valeur possédée.</translation>
    </message>
</context>
<context>
    <name>tallyvault::AboutTab</name>
    <message>
        <source>Program Name: Tallyvault</source>
        <translation>Nom du programme&#xa0;: Tallyvault</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version&#xa0;: </translation>
    </message>
    <message>
        <source>Description: Keeps track of the Sega games, systems and accessories you own.</source>
        <translation>Description&#xa0;: tient la liste des jeux, systèmes et accessoires Sega que vous possédez.</translation>
    </message>
    <message>
        <source>Contact: the Tallyvault developers, through the Tallyvault home page.</source>
        <translation>Contact&#xa0;: les développeurs de Tallyvault, via la page d&apos;accueil de Tallyvault.</translation>
    </message>
    <message>
        <source>Help: The video guide on the right shows how to add games, edit your lists, make backups and print. Questions and suggestions are always welcome on the Tallyvault home page.</source>
        <translation>Aide&#xa0;: le guide vidéo à droite montre comment ajouter des jeux, modifier vos listes, faire des sauvegardes et imprimer. Vos questions et suggestions sont toujours les bienvenues sur la page d&apos;accueil de Tallyvault.</translation>
    </message>
    <message>
        <source>Have fun with your collection! Tallyvault is free of charge.</source>
        <translation>Amusez-vous bien avec votre collection&#xa0;! Tallyvault est gratuit.</translation>
    </message>
    <message>
        <source>If you like this program consider donating by clicking the donate button on the right.</source>
        <translation>Si ce programme vous plaît, pensez à faire un don en cliquant sur le bouton de don à droite.</translation>
    </message>
    <message>
        <source>Thank You!</source>
        <translation>Merci&#xa0;!</translation>
    </message>
    <message>
        <source>About Tallyvault</source>
        <translation>À propos de Tallyvault</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Faire un don</translation>
    </message>
    <message>
        <source>Click to Donate!</source>
        <translation>Cliquez pour faire un don&#xa0;!</translation>
    </message>
    <message>
        <source>The catalogues&apos; regions, serials and box-art names, and the releases of Europe, Japan, Brazil, Australia, Korea and Asia, are made from libretro-database (https://github.com/libretro/libretro-database) by its contributors, under the Creative Commons Attribution-ShareAlike 4.0 licence.</source>
        <translation>Les régions, numéros de série et noms des jaquettes des catalogues, ainsi que les sorties d&apos;Europe, du Japon, du Brésil, d&apos;Australie, de Corée et d&apos;Asie, proviennent de libretro-database (https://github.com/libretro/libretro-database) et de ses contributeurs, sous licence Creative Commons Attribution - Partage dans les mêmes conditions 4.0.</translation>
    </message>
    <message>
        <source>Tallyvault is made by the Tallyvault developers (see the Tallyvault home page). It comes with ABSOLUTELY NO WARRANTY. It is free software: you may give copies to others and change it under the conditions of the GNU General Public License, version 3 or any later version.</source>
        <translation>Tallyvault est réalisé par les développeurs de Tallyvault (voir la page d&apos;accueil de Tallyvault). Il est fourni SANS AUCUNE GARANTIE. C&apos;est un logiciel libre&#xa0;: vous pouvez en donner des copies et le modifier selon les conditions de la licence publique générale GNU, version 3 ou toute version ultérieure.</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
</context>
<context>
    <name>tallyvault::BackupActions</name>
    <message>
        <source>Caution!!</source>
        <translation>Attention&#xa0;!!</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>Créer une sauvegarde</translation>
    </message>
    <message>
        <source>Your backups have been created!</source>
        <translation>Vos sauvegardes ont été créées&#xa0;!</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Restaurer la sauvegarde</translation>
    </message>
    <message>
        <source>You have no backup, create one first!</source>
        <translation>Vous n&apos;avez aucune sauvegarde, créez-en une d&apos;abord&#xa0;!</translation>
    </message>
    <message>
        <source>Are you sure you want to create a backup?</source>
        <translation>Voulez-vous vraiment créer une sauvegarde&#xa0;?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing, so it was not backed up; its earlier backup, if any, was kept.</source>
        <translation>&quot;%1&quot; est absent, il n&apos;a donc pas été sauvegardé&#xa0;; sa sauvegarde précédente, s&apos;il y en a une, a été gardée.</translation>
    </message>
</context>
<context>
    <name>tallyvault::BackupHistoryDialog</name>
    <message>
        <source>Older backups - %1</source>
        <translation>Anciennes sauvegardes - %1</translation>
    </message>
    <message>
        <source>The newest %1 backups are kept. Restoring one replaces your list and notes with it.</source>
        <translation>Les %1 sauvegardes les plus récentes sont conservées. En restaurer une remplace votre liste et vos notes par elle.</translation>
    </message>
    <message>
        <source>There are no older backups yet: every &quot;Create Backup!&quot; keeps one.</source>
        <translation>Il n&apos;y a pas encore d&apos;ancienne sauvegarde&#xa0;: chaque &quot;Sauvegarder&#xa0;!&quot; en conserve une.</translation>
    </message>
    <message>
        <source>The lists as they were before a restore or a save are kept too, until you make a backup of your own, and can be restored the same way.</source>
        <translation>Les listes telles qu&apos;elles étaient avant une restauration ou un enregistrement sont aussi conservées, jusqu&apos;à ce que vous fassiez vous-même une sauvegarde, et peuvent être restaurées de la même façon.</translation>
    </message>
    <message>
        <source>Older backups</source>
        <translation>Anciennes sauvegardes</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>This backup has no files left.</source>
        <translation>Il ne reste aucun fichier de cette sauvegarde.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Jeux</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>tallyvault::BoxArtCountLabel</name>
    <message>
        <source>Box art count</source>
        <translation>Nombre de jaquettes</translation>
    </message>
    <message>
        <source>Box art: %1 of %2 games</source>
        <translation>Jaquettes&#xa0;: %1 sur %2 jeux</translation>
    </message>
    <message>
        <source>Box art is looked for in:</source>
        <translation>Les jaquettes sont cherchées dans&#xa0;:</translation>
    </message>
    <message>
        <source>a folder named “%1” or “%2” in %3: none found</source>
        <translation>un dossier nommé «&#xa0;%1&#xa0;» ou «&#xa0;%2&#xa0;» dans %3&#xa0;: aucun trouvé</translation>
    </message>
    <message>
        <source>%1: found</source>
        <translation>%1&#xa0;: trouvé</translation>
    </message>
    <message>
        <source>%1: not there</source>
        <translation>%1&#xa0;: absent</translation>
    </message>
</context>
<context>
    <name>tallyvault::CollectionEditor</name>
    <message>
        <source>Add To Collection</source>
        <translation>Ajouter à la collection</translation>
    </message>
    <message>
        <source>Added and Saved!!</source>
        <translation>Ajouté et enregistré&#xa0;!!</translation>
    </message>
    <message>
        <source>Tallyvault Alert</source>
        <translation>Alerte Tallyvault</translation>
    </message>
    <message>
        <source>Please Select Only One Check Box At A Time.</source>
        <translation>Veuillez ne cocher qu&apos;une case à la fois.</translation>
    </message>
    <message>
        <source>Your Games has changes that are not saved.</source>
        <translation>Vos jeux contient des modifications non enregistrées.</translation>
    </message>
    <message>
        <source>You already have %1. Add another copy?</source>
        <translation>Vous avez déjà %1. Ajouter un autre exemplaire&#xa0;?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed outside Tallyvault after Tallyvault last read or saved it.<byte value="xd"/>
<byte value="xd"/>
Overwrite it with your text, or load the file&apos;s text in place of yours?</source>
        <translation>&quot;%1&quot; a été modifié hors de Tallyvault depuis que Tallyvault l&apos;a lu ou enregistré pour la dernière fois.<byte value="xd"/>
<byte value="xd"/>
L&apos;écraser avec votre texte, ou charger le texte du fichier à la place du vôtre&#xa0;?</translation>
    </message>
    <message>
        <source>Save and remove %1 of %2 games?</source>
        <translation>Enregistrer et retirer %1 des %2 jeux&#xa0;?</translation>
    </message>
    <message>
        <source>Saved!!</source>
        <translation>Enregistré&#xa0;!!</translation>
    </message>
    <message>
        <source>Your Games</source>
        <translation>Vos jeux</translation>
    </message>
    <message>
        <source>Systems / Accessories</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Tallyvault will not change this file until it can be read, so that nothing in it is lost.</source>
        <translation>Tallyvault ne modifiera pas ce fichier tant qu&apos;il ne pourra pas le lire, pour que rien ne s&apos;y perde.</translation>
    </message>
    <message>
        <source>Nothing was saved: Tallyvault does not write to a file it could not read. Make the file readable and try again.</source>
        <translation>Rien n&apos;a été enregistré&#xa0;: Tallyvault n&apos;écrit pas dans un fichier qu&apos;il n&apos;a pas pu lire. Rendez le fichier lisible et réessayez.</translation>
    </message>
</context>
<context>
    <name>tallyvault::CollectionStatistics</name>
    <message>
        <source>loose</source>
        <translation>loose</translation>
    </message>
    <message>
        <source>with manual</source>
        <translation>avec notice</translation>
    </message>
    <message>
        <source>with box</source>
        <translation>avec boîte</translation>
    </message>
    <message>
        <source>complete</source>
        <translation>complet</translation>
    </message>
    <message>
        <source>sealed</source>
        <translation>scellé</translation>
    </message>
    <message>
        <source>no condition</source>
        <translation>sans état</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>owned</source>
        <translation>possédés</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>manquants</translation>
    </message>
    <message>
        <source>completion</source>
        <translation>complétion</translation>
    </message>
    <message>
        <source>copies</source>
        <translation>exemplaires</translation>
    </message>
    <message>
        <source>unreadable %1</source>
        <translation>illisible %1</translation>
    </message>
    <message>
        <source>owned %1</source>
        <translation>possédés %1</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>manquants %1</translation>
    </message>
    <message>
        <source>completion %1</source>
        <translation>complétion %1</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valeur</translation>
    </message>
    <message>
        <source>priced</source>
        <translation>chiffrés</translation>
    </message>
    <message>
        <source>to complete</source>
        <translation>pour compléter</translation>
    </message>
    <message>
        <source>value %1</source>
        <translation>valeur %1</translation>
    </message>
    <message>
        <source>paid</source>
        <translation>payé</translation>
    </message>
    <message>
        <source>copies with a price paid</source>
        <translation>exemplaires avec prix payé</translation>
    </message>
    <message>
        <source>copies paid in another currency</source>
        <translation>exemplaires payés dans une autre devise</translation>
    </message>
    <message>
        <source>value of the copies with a price paid</source>
        <translation>valeur des exemplaires avec prix payé</translation>
    </message>
    <message>
        <source>bought in %1</source>
        <translation>achetés en %1</translation>
    </message>
    <message>
        <source>condition %1</source>
        <translation>état %1</translation>
    </message>
    <message>
        <source>value on %1</source>
        <translation>valeur au %1</translation>
    </message>
    <message>
        <source>most valuable %1</source>
        <translation>plus précieux %1</translation>
    </message>
</context>
<context>
    <name>tallyvault::ColumnMappingDialog</name>
    <message>
        <source>Which column is which?</source>
        <translation>Quelle colonne est laquelle&#xa0;?</translation>
    </message>
    <message>
        <source>Say which column holds the games&apos; titles and which their consoles. The first rows of the file:</source>
        <translation>Indiquez quelle colonne contient le titre des jeux et laquelle leur console. Les premières lignes du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Say which column holds the games&apos; titles. The first rows of the file:</source>
        <translation>Indiquez quelle colonne contient le titre des jeux. Les premières lignes du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>The file&apos;s first rows</source>
        <translation>Les premières lignes du fichier</translation>
    </message>
    <message>
        <source>Column &quot;%1&quot; holds</source>
        <translation>La colonne &quot;%1&quot; contient</translation>
    </message>
    <message>
        <source>(not used)</source>
        <translation>(non utilisée)</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Price paid</source>
        <translation>Prix payé</translation>
    </message>
    <message>
        <source>Purchase date</source>
        <translation>Date d&apos;achat</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Box (yes/no)</source>
        <translation>Boîte (oui/non)</translation>
    </message>
    <message>
        <source>Manual (yes/no)</source>
        <translation>Notice (oui/non)</translation>
    </message>
    <message>
        <source>(a column names it)</source>
        <translation>(une colonne l&apos;indique)</translation>
    </message>
    <message>
        <source>Or every row is for:</source>
        <translation>Ou chaque ligne concerne&#xa0;:</translation>
    </message>
</context>
<context>
    <name>tallyvault::ConditionGroup</name>
    <message>
        <source>Condition</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>tallyvault::ConflictMergeDialog</name>
    <message>
        <source>A sync tool left &quot;%1&quot;, a copy of your %2 list made when the list was changed in two places at once. It holds 1 entry your list lacks:</source>
        <translation>Un outil de synchronisation a laissé &quot;%1&quot;, une copie de votre liste %2 créée quand la liste a été modifiée à deux endroits à la fois. Elle contient 1 entrée absente de votre liste&#xa0;:</translation>
    </message>
    <message>
        <source>A sync tool left &quot;%1&quot;, a copy of your %2 list made when the list was changed in two places at once. It holds %3 entries your list lacks:</source>
        <translation>Un outil de synchronisation a laissé &quot;%1&quot;, une copie de votre liste %2 créée quand la liste a été modifiée à deux endroits à la fois. Elle contient %3 entrées absentes de votre liste&#xa0;:</translation>
    </message>
    <message>
        <source>Adding them keeps the copy among the older backups of the list; the copy is removed only if you say so.</source>
        <translation>Les ajouter garde la copie parmi les anciennes sauvegardes de la liste&#xa0;; la copie n&apos;est supprimée que si vous le demandez.</translation>
    </message>
    <message>
        <source>Sync conflict copy</source>
        <translation>Copie de conflit de synchronisation</translation>
    </message>
    <message>
        <source>Entries your list lacks</source>
        <translation>Entrées absentes de votre liste</translation>
    </message>
    <message>
        <source>Add them to the list</source>
        <translation>Les ajouter à la liste</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
</context>
<context>
    <name>tallyvault::ConsoleSearch</name>
    <message>
        <source>Find in your games</source>
        <translation>Chercher dans vos jeux</translation>
    </message>
    <message>
        <source>Find in your notes</source>
        <translation>Chercher dans vos notes</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Find in this list</source>
        <translation>Chercher dans cette liste</translation>
    </message>
</context>
<context>
    <name>tallyvault::ConsoleTab</name>
    <message>
        <source>Box art</source>
        <translation>Jaquette</translation>
    </message>
    <message>
        <source>Select Your Game</source>
        <translation>Choisissez votre jeu</translation>
    </message>
    <message>
        <source>Optional Information</source>
        <translation>Infos facultatives</translation>
    </message>
    <message>
        <source>Select your game</source>
        <translation>Choisissez votre jeu</translation>
    </message>
    <message>
        <source>Custom edit and resources</source>
        <translation>Édition libre et ressources</translation>
    </message>
    <message>
        <source>Your lists</source>
        <translation>Vos listes</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save To Phone / PC</source>
        <translation>Enregistrer sur téléphone / PC</translation>
    </message>
    <message>
        <source>Note: This list is still a work in progress.</source>
        <translation>Remarque&#xa0;: cette liste est encore en cours de complétion.</translation>
    </message>
    <message>
        <source>Optional information</source>
        <translation>Informations facultatives</translation>
    </message>
    <message>
        <source>You can add any info in this area you like, such as game condition, value, etc...</source>
        <translation>Vous pouvez mettre ici toute information utile, comme l&apos;état du jeu, sa valeur, etc...</translation>
    </message>
    <message>
        <source>How to add a game</source>
        <translation>Comment ajouter un jeu</translation>
    </message>
    <message>
        <source>Condition colours</source>
        <translation>Couleurs des états</translation>
    </message>
    <message>
        <source>Add To Collection</source>
        <translation>Ajouter à la collection</translation>
    </message>
    <message>
        <source>Adds the game to your list (Enter in the note box does the same)</source>
        <translation>Ajoute le jeu à votre liste (Entrée dans la zone de note fait de même)</translation>
    </message>
    <message>
        <source>Custom Edit - Add, Remove, Customize!</source>
        <translation>Édition libre - Ajoutez, retirez, personnalisez&#xa0;!</translation>
    </message>
    <message>
        <source>How to edit your lists</source>
        <translation>Comment modifier vos listes</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ressources</translation>
    </message>
    <message>
        <source>Create Backup!</source>
        <translation>Sauvegarder&#xa0;!</translation>
    </message>
    <message>
        <source>Restore Backup!</source>
        <translation>Restaurer&#xa0;!</translation>
    </message>
    <message>
        <source>Your Games</source>
        <translation>Vos jeux</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Vos jeux</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>Saves your games list</source>
        <translation>Enregistre votre liste de jeux</translation>
    </message>
    <message>
        <source>Systems / Accessories</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Systems and accessories</source>
        <translation>Systèmes et accessoires</translation>
    </message>
    <message>
        <source>Saves your systems and accessories notes</source>
        <translation>Enregistre vos notes sur les systèmes et accessoires</translation>
    </message>
    <message>
        <source>Fun Facts</source>
        <translation>Anecdotes</translation>
    </message>
    <message>
        <source>Copy details…</source>
        <translation>Détails de l&apos;exemplaire…</translation>
    </message>
</context>
<context>
    <name>tallyvault::CopyDetails</name>
    <message>
        <source>paid %1</source>
        <comment>written into the games list, which holds Windows-1252 characters only</comment>
        <translation>payé %1</translation>
    </message>
    <message>
        <source>bought %1</source>
        <comment>written into the games list, which holds Windows-1252 characters only</comment>
        <translation>acheté %1</translation>
    </message>
    <message>
        <source>bought at %1</source>
        <comment>written into the games list, which holds Windows-1252 characters only</comment>
        <translation>acheté chez %1</translation>
    </message>
    <message>
        <source>box: %1</source>
        <comment>written into the games list, which holds Windows-1252 characters only</comment>
        <translation>boîte&#xa0;: %1</translation>
    </message>
    <message>
        <source>manual: %1</source>
        <comment>written into the games list, which holds Windows-1252 characters only</comment>
        <translation>notice&#xa0;: %1</translation>
    </message>
    <message>
        <source>inserts: %1</source>
        <comment>written into the games list, which holds Windows-1252 characters only</comment>
        <translation>encarts&#xa0;: %1</translation>
    </message>
    <message>
        <source>edition: %1</source>
        <comment>written into the games list, which holds Windows-1252 characters only</comment>
        <translation>édition&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>tallyvault::CopyDetailsDialog</name>
    <message>
        <source>Copy details</source>
        <translation>Détails de l&apos;exemplaire</translation>
    </message>
    <message>
        <source>Price paid:</source>
        <translation>Prix payé&#xa0;:</translation>
    </message>
    <message>
        <source>$12.00</source>
        <translation>$12.00</translation>
    </message>
    <message>
        <source>Bought on:</source>
        <translation>Acheté le&#xa0;:</translation>
    </message>
    <message>
        <source>2024-05-01</source>
        <translation>2024-05-01</translation>
    </message>
    <message>
        <source>Bought at:</source>
        <translation>Acheté chez&#xa0;:</translation>
    </message>
    <message>
        <source>Box:</source>
        <translation>Boîte&#xa0;:</translation>
    </message>
    <message>
        <source>yes, no, torn…</source>
        <translation>oui, non, déchirée…</translation>
    </message>
    <message>
        <source>Manual:</source>
        <translation>Notice&#xa0;:</translation>
    </message>
    <message>
        <source>Inserts:</source>
        <translation>Encarts&#xa0;:</translation>
    </message>
    <message>
        <source>poster, map…</source>
        <translation>poster, carte…</translation>
    </message>
    <message>
        <source>Edition:</source>
        <translation>Édition&#xa0;:</translation>
    </message>
    <message>
        <source>Limited Edition, Platinum Hits…</source>
        <translation>Limited Edition, Platinum Hits…</translation>
    </message>
    <message>
        <source>Region:</source>
        <translation>Région&#xa0;:</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>Other notes:</source>
        <translation>Autres notes&#xa0;:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no price Tallyvault reads (such as $12.00 or 12,50 €).</source>
        <translation>&quot;%1&quot; n&apos;est pas un prix que Tallyvault sait lire (comme $12.00 ou 12,50 €).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date Tallyvault reads (2024-05-01, 2024-05, 2024 or 5/1/2024).</source>
        <translation>&quot;%1&quot; n&apos;est pas une date que Tallyvault sait lire (2024-05-01, 2024-05, 2024 ou 5/1/2024).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no region word (USA, Europe, PAL, Japan…).</source>
        <translation>&quot;%1&quot; n&apos;est pas un nom de région (USA, Europe, PAL, Japan…).</translation>
    </message>
</context>
<context>
    <name>tallyvault::FindBar</name>
    <message>
        <source>Previous match</source>
        <translation>Résultat précédent</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Résultat suivant</translation>
    </message>
    <message>
        <source>Close find bar</source>
        <translation>Fermer la barre de recherche</translation>
    </message>
</context>
<context>
    <name>tallyvault::FunFactsPage</name>
    <message>
        <source>Release date</source>
        <translation>Date de sortie</translation>
    </message>
    <message>
        <source>Time of loading</source>
        <translation>Heure d&apos;ouverture</translation>
    </message>
</context>
<context>
    <name>tallyvault::GlobalSearch</name>
    <message>
        <source>Search all consoles</source>
        <translation>Chercher dans toutes les consoles</translation>
    </message>
    <message>
        <source>Search all consoles (Ctrl+K)</source>
        <translation>Chercher dans toutes les consoles (Ctrl+K)</translation>
    </message>
    <message>
        <source>Up and Down choose a result, Enter goes to it, Esc clears the field</source>
        <translation>Haut et Bas choisissent un résultat, Entrée y va, Échap vide le champ</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <source>owned  </source>
        <translation>possédé  </translation>
    </message>
    <message>
        <source>wanted</source>
        <translation>recherché</translation>
    </message>
    <message>
        <source>   … %1 more: type more words to narrow</source>
        <translation>   … %1 de plus&#xa0;: tapez d&apos;autres mots pour affiner</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>1 result</source>
        <translation>1 résultat</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>%1 résultats</translation>
    </message>
</context>
<context>
    <name>tallyvault::HomePrices</name>
    <message>
        <source>Load price guide…</source>
        <translation>Charger un guide des prix…</translation>
    </message>
    <message>
        <source>Read a price guide (a CSV from a price site) to value your games</source>
        <translation>Lire un guide des prix (un CSV d&apos;un site de cotes) pour estimer vos jeux</translation>
    </message>
    <message>
        <source>Save for phone…</source>
        <translation>Enregistrer pour téléphone…</translation>
    </message>
    <message>
        <source>One web page with your games, your want list and what is missing, to open on a phone without a network</source>
        <translation>Une page web avec vos jeux, votre liste de souhaits et ce qui manque, à ouvrir sur un téléphone sans réseau</translation>
    </message>
    <message>
        <source>Prices of the guide of %1</source>
        <translation>Prix du guide du %1</translation>
    </message>
    <message>
        <source>Load price guide</source>
        <translation>Charger un guide des prix</translation>
    </message>
    <message>
        <source>Price guides (*.csv *.tsv *.txt)</source>
        <translation>Guides des prix (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The price guide is loaded.</source>
        <translation>Le guide des prix est chargé.</translation>
    </message>
    <message>
        <source>The price guide of %1 is loaded.</source>
        <translation>Le guide des prix du %1 est chargé.</translation>
    </message>
    <message>
        <source>Save for phone</source>
        <translation>Enregistrer pour téléphone</translation>
    </message>
    <message>
        <source>Tallyvault games.html</source>
        <translation>Jeux Tallyvault.html</translation>
    </message>
    <message>
        <source>Web page (*.html)</source>
        <translation>Page web (*.html)</translation>
    </message>
    <message>
        <source>Your games are saved in &quot;%1&quot;. Copy the file to your phone and open it in its browser: it needs no network.</source>
        <translation>Vos jeux sont enregistrés dans &quot;%1&quot;. Copiez le fichier sur votre téléphone et ouvrez-le dans son navigateur&#xa0;: il n&apos;a besoin d&apos;aucun réseau.</translation>
    </message>
    <message>
        <source>Statistics…</source>
        <translation>Statistiques…</translation>
    </message>
    <message>
        <source>Your collection in pictures: owned and missing, value, value over time, what you paid, games bought per year, conditions</source>
        <translation>Votre collection en images&#xa0;: possédés et manquants, valeur, valeur dans le temps, montants payés, jeux achetés par an, états</translation>
    </message>
    <message>
        <source>Its values could not be added to the value history: %1</source>
        <translation>Ses valeurs n&apos;ont pas pu être ajoutées à l&apos;historique de valeur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>tallyvault::HomeTab</name>
    <message>
        <source>Background picture</source>
        <translation>Image de fond</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Sounds and the start-up screen</source>
        <translation>Les sons et l&apos;écran de démarrage</translation>
    </message>
    <message>
        <source>UnMute</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Infinite Loop</source>
        <translation>Boucle infinie</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Boucle</translation>
    </message>
    <message>
        <source>Sega Jukebox</source>
        <translation>Juke-box Sega</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Baisser le volume</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Monter le volume</translation>
    </message>
    <message>
        <source>Player display</source>
        <translation>Affichage du lecteur</translation>
    </message>
    <message>
        <source>Tallyvault Home</source>
        <translation>Site de Tallyvault</translation>
    </message>
    <message>
        <source> Clock</source>
        <translation> Horloge</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>Loop On</source>
        <translation>Boucle activée</translation>
    </message>
    <message>
        <source>Loop Off</source>
        <translation>Boucle désactivée</translation>
    </message>
    <message>
        <source>The catalogues now list the releases of: %1.</source>
        <translation>Les catalogues listent maintenant les sorties de&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>tallyvault::HomeTransfer</name>
    <message>
        <source>Import collection…</source>
        <translation>Importer une collection…</translation>
    </message>
    <message>
        <source>Export all consoles…</source>
        <translation>Exporter toutes les consoles…</translation>
    </message>
    <message>
        <source>Back up everything…</source>
        <translation>Tout sauvegarder…</translation>
    </message>
    <message>
        <source>Restore everything…</source>
        <translation>Tout restaurer…</translation>
    </message>
    <message>
        <source>Import collection</source>
        <translation>Importer une collection</translation>
    </message>
    <message>
        <source>Export all consoles</source>
        <translation>Exporter toutes les consoles</translation>
    </message>
    <message>
        <source>Back up everything</source>
        <translation>Tout sauvegarder</translation>
    </message>
    <message>
        <source>Everything is backed up in &quot;%1&quot;.</source>
        <translation>Tout est sauvegardé dans &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Restore everything</source>
        <translation>Tout restaurer</translation>
    </message>
    <message>
        <source>Restore everything from &quot;%1&quot;?<byte value="xd"/>
<byte value="xd"/>
The archive&apos;s files replace yours:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Your data folder as it is now is saved first in &quot;%3&quot;.</source>
        <translation>Tout restaurer depuis &quot;%1&quot;&#xa0;?<byte value="xd"/>
<byte value="xd"/>
Les fichiers de l&apos;archive remplacent les vôtres&#xa0;:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Votre dossier de données tel qu&apos;il est maintenant est d&apos;abord sauvegardé dans &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Everything has been restored from &quot;%1&quot;.</source>
        <translation>Tout a été restauré depuis &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file (a folder, a FIFO or a device), so it was left as it is and not restored.</source>
        <translation>&quot;%1&quot; n&apos;est pas un fichier ordinaire (un dossier, un FIFO ou un périphérique)&#xa0;; il a donc été laissé tel quel et n&apos;a pas été restauré.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Rien n&apos;a été exporté.</translation>
    </message>
</context>
<context>
    <name>tallyvault::ImportPreviewDialog</name>
    <message>
        <source>No row of the file is for one of Tallyvault&apos;s consoles: nothing to add.</source>
        <translation>Aucune ligne du fichier ne concerne une console de Tallyvault&#xa0;: rien à ajouter.</translation>
    </message>
    <message>
        <source>From &quot;%1&quot;:</source>
        <translation>Depuis &quot;%1&quot;&#xa0;:</translation>
    </message>
    <message>
        <source>Skipped rows</source>
        <translation>Lignes ignorées</translation>
    </message>
    <message>
        <source>add as further copies</source>
        <translation>ajouter comme exemplaires supplémentaires</translation>
    </message>
    <message>
        <source>Also adds the rows of games your list holds already, as more copies of them</source>
        <translation>Ajoute aussi les lignes des jeux que votre liste contient déjà, comme exemplaires supplémentaires</translation>
    </message>
    <message>
        <source>Save report…</source>
        <translation>Enregistrer le rapport…</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>No row is skipped.</source>
        <translation>Aucune ligne n&apos;est ignorée.</translation>
    </message>
    <message>
        <source> import report.txt</source>
        <translation> rapport d&apos;import.txt</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
</context>
<context>
    <name>tallyvault::MainWindow</name>
    <message>
        <source>Tallyvault tabs</source>
        <translation>Onglets de Tallyvault</translation>
    </message>
    <message>
        <source>About / Help</source>
        <translation>À propos / Aide</translation>
    </message>
    <message>
        <source>%1 / %2: next / previous tab</source>
        <translation>%1 / %2&#xa0;: onglet suivant / précédent</translation>
    </message>
    <message>
        <source>Search all consoles</source>
        <translation>Chercher dans toutes les consoles</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>A sync tool left copies of your lists beside them, made when a list was changed in two places at once. Tallyvault shows only the lists themselves: compare each copy with its list, add what you want to keep, then remove the copy.</source>
        <translation>Un outil de synchronisation a laissé des copies de vos listes à côté d&apos;elles, créées quand une liste a été modifiée à deux endroits à la fois. Tallyvault n&apos;affiche que les listes elles-mêmes&#xa0;: comparez chaque copie avec sa liste, ajoutez ce que vous voulez garder, puis supprimez la copie.</translation>
    </message>
    <message>
        <source>1 entry was added to your %1 list.</source>
        <translation>1 entrée a été ajoutée à votre liste %1.</translation>
    </message>
    <message>
        <source>%1 entries were added to your %2 list.</source>
        <translation>%1 entrées ont été ajoutées à votre liste %2.</translation>
    </message>
    <message>
        <source>Remove the copy &quot;%1&quot;? It is kept among the older backups of the list.</source>
        <translation>Supprimer la copie &quot;%1&quot;&#xa0;? Elle est conservée parmi les anciennes sauvegardes de la liste.</translation>
    </message>
</context>
<context>
    <name>tallyvault::MissingPage</name>
    <message>
        <source>Filter missing games</source>
        <translation>Filtrer les jeux manquants</translation>
    </message>
    <message>
        <source>Wanted only</source>
        <translation>Recherchés</translation>
    </message>
    <message>
        <source>Show only the games on your want list</source>
        <translation>N&apos;afficher que les jeux de votre liste de souhaits</translation>
    </message>
    <message>
        <source>Missing games</source>
        <translation>Jeux manquants</translation>
    </message>
    <message>
        <source>Tick a game (or press Space) to put it on your want list</source>
        <translation>Cochez un jeu (ou appuyez sur Espace) pour le mettre sur votre liste de souhaits</translation>
    </message>
    <message>
        <source>Not in the catalogue</source>
        <translation>Hors catalogue</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print the want list</source>
        <translation>Imprimer la liste de souhaits</translation>
    </message>
    <message>
        <source>Print your want list as a checklist (every missing game when nothing is wanted)</source>
        <translation>Imprime votre liste de souhaits comme liste à cocher (tous les jeux manquants si rien n&apos;est recherché)</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Export the want list</source>
        <translation>Exporter la liste de souhaits</translation>
    </message>
    <message>
        <source>Save your want list as a spreadsheet (every missing game when nothing is wanted)</source>
        <translation>Enregistre votre liste de souhaits comme tableur (tous les jeux manquants si rien n&apos;est recherché)</translation>
    </message>
    <message>
        <source>Wanted</source>
        <translation>Recherchés</translation>
    </message>
    <message>
        <source>Pick in the picker</source>
        <translation>Choisir dans le sélecteur</translation>
    </message>
    <message>
        <source>Missing (%1)</source>
        <translation>Manquants (%1)</translation>
    </message>
    <message>
        <source>Not in the catalogue: %1 entries</source>
        <translation>Hors catalogue&#xa0;: %1 entrées</translation>
    </message>
    <message>
        <source>The price guide cannot be read.</source>
        <translation>Le guide des prix est illisible.</translation>
    </message>
    <message>
        <source>No price guide loaded (&quot;Load price guide…&quot; on the home tab).</source>
        <translation>Aucun guide des prix chargé (&quot;Charger un guide des prix…&quot; dans l&apos;onglet d&apos;accueil).</translation>
    </message>
    <message>
        <source>Prices of the guide of %1</source>
        <translation>Prix du guide du %1</translation>
    </message>
    <message>
        <source>The loose prices of the %1 missing games the guide prices (of %2)</source>
        <translation>Les prix loose des %1 jeux manquants que le guide chiffre (sur %2)</translation>
    </message>
    <message>
        <source>Words of a title or a publisher; or a region you collect (&quot;Europe&quot;, &quot;Japan&quot;…) for its games you hold no copy of from there.</source>
        <translation>Des mots d&apos;un titre ou d&apos;un éditeur&#xa0;; ou une région que vous collectionnez (&quot;Europe&quot;, &quot;Japan&quot;…) pour ceux de ses jeux dont vous n&apos;avez aucun exemplaire de là-bas.</translation>
    </message>
</context>
<context>
    <name>tallyvault::PageView</name>
    <message>
        <source>This page is not part of the program.</source>
        <translation>Cette page ne fait pas partie du programme.</translation>
    </message>
    <message>
        <source>Loading %1…</source>
        <translation>Chargement de %1…</translation>
    </message>
    <message>
        <source>The page could not be loaded: %1</source>
        <translation>La page n&apos;a pas pu être chargée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>tallyvault::PickerSearch</name>
    <message>
        <source>Matching games</source>
        <translation>Jeux correspondants</translation>
    </message>
    <message>
        <source>Already in your list</source>
        <translation>Déjà dans votre liste</translation>
    </message>
    <message>
        <source>Select Your Game</source>
        <translation>Choisissez votre jeu</translation>
    </message>
    <message>
        <source>No game found</source>
        <translation>Aucun jeu trouvé</translation>
    </message>
    <message>
        <source>1 game found</source>
        <translation>1 jeu trouvé</translation>
    </message>
    <message>
        <source>%1 games found</source>
        <translation>%1 jeux trouvés</translation>
    </message>
</context>
<context>
    <name>tallyvault::SaveFeedback</name>
    <message>
        <source>Add To Collection</source>
        <translation>Ajouter à la collection</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
</context>
<context>
    <name>tallyvault::SettingsDialog</name>
    <message>
        <source>Play sounds</source>
        <translation>Jouer les sons</translation>
    </message>
    <message>
        <source>Show the splash</source>
        <translation>Afficher l&apos;écran de démarrage</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>The start-up sound and the click after a save. &quot;Mute&quot; on the home tab silences them too.</source>
        <translation>Le son de démarrage et le clic après un enregistrement. &quot;Muet&quot; dans l&apos;onglet d&apos;accueil les coupe aussi.</translation>
    </message>
    <message>
        <source>The start-up screen with its bar. Without it the window shows as soon as your lists are loaded.</source>
        <translation>L&apos;écran de démarrage avec sa barre. Sans lui, la fenêtre s&apos;affiche dès que vos listes sont chargées.</translation>
    </message>
    <message>
        <source>Volume, mute, loop and the window&apos;s place are kept as you leave them.</source>
        <translation>Le volume, le mode muet, la boucle et la position de la fenêtre restent tels que vous les laissez.</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Régions</translation>
    </message>
    <message>
        <source>The releases your catalogues list: the US releases, and those of the other regions you collect.</source>
        <translation>Les sorties que listent vos catalogues&#xa0;: les sorties américaines, et celles des autres régions que vous collectionnez.</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>États-Unis</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europe</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japon</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brésil</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australie</translation>
    </message>
    <message>
        <source>Korea</source>
        <translation>Corée</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Asie</translation>
    </message>
</context>
<context>
    <name>tallyvault::SingleInstance</name>
    <message>
        <source>Tallyvault is already running on &quot;%1&quot; (process %2) but does not answer. Close it, or end that process, and start Tallyvault again.</source>
        <translation>Tallyvault est déjà ouvert sur &quot;%1&quot; (processus %2) mais ne répond pas. Fermez-le, ou terminez ce processus, puis relancez Tallyvault.</translation>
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
        <translation>Aucun guide des prix chargé&#xa0;: &quot;Charger un guide des prix…&quot; dans l&apos;onglet d&apos;accueil estime vos jeux.</translation>
    </message>
    <message>
        <source>Owned and missing per console</source>
        <translation>Possédés et manquants par console</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>Owned</source>
        <translation>Possédés</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Manquants</translation>
    </message>
    <message>
        <source>Completion per console</source>
        <translation>Complétion par console</translation>
    </message>
    <message>
        <source>Completion</source>
        <translation>Complétion</translation>
    </message>
    <message>
        <source>Value per console</source>
        <translation>Valeur par console</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>The loaded price guide prices none of your games.</source>
        <translation>Le guide des prix chargé ne chiffre aucun de vos jeux.</translation>
    </message>
    <message>
        <source>Value over time</source>
        <translation>Valeur dans le temps</translation>
    </message>
    <message>
        <source>Price guide of</source>
        <translation>Guide des prix du</translation>
    </message>
    <message>
        <source>Each price guide loaded adds a point: none has been loaded yet.</source>
        <translation>Chaque guide des prix chargé ajoute un point&#xa0;: aucun n&apos;a encore été chargé.</translation>
    </message>
    <message>
        <source>Paid and worth now</source>
        <translation>Payé et valeur actuelle</translation>
    </message>
    <message>
        <source>Copies with a price paid</source>
        <translation>Exemplaires avec prix payé</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>No note says what a copy cost (such as &quot;paid $12.00&quot;).</source>
        <translation>Aucune note n&apos;indique ce qu&apos;un exemplaire a coûté (comme &quot;payé $12.00&quot;).</translation>
    </message>
    <message numerus="yes">
        <source>Paid (%n copies)</source>
        <translation>
            <numerusform>Payé (%n exemplaire)</numerusform>
            <numerusform>Payé (%n exemplaires)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Worth now (%n priced)</source>
        <translation>
            <numerusform>Valeur actuelle (%n chiffré)</numerusform>
            <numerusform>Valeur actuelle (%n chiffrés)</numerusform>
        </translation>
    </message>
    <message>
        <source>Games bought per year</source>
        <translation>Jeux achetés par an</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Jeux</translation>
    </message>
    <message>
        <source>No note says when a copy was bought (such as &quot;bought 2024-05-01&quot;).</source>
        <translation>Aucune note n&apos;indique quand un exemplaire a été acheté (comme &quot;acheté 2024-05-01&quot;).</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>États</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Exemplaires</translation>
    </message>
    <message>
        <source>The 10 most valuable games you own</source>
        <translation>Les 10 jeux possédés les plus précieux</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
</context>
<context>
    <name>tallyvault::StatisticsDialog</name>
    <message>
        <source>A picture of the numbers in the table beside it.</source>
        <translation>Une image des chiffres du tableau à côté.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Save as PNG…</source>
        <translation>Enregistrer en PNG…</translation>
    </message>
    <message>
        <source>Save as SVG…</source>
        <translation>Enregistrer en SVG…</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>Image SVG (*.svg)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>tallyvault::UnsavedTyping</name>
    <message>
        <source>These changes are not saved:</source>
        <translation>Ces modifications ne sont pas enregistrées&#xa0;:</translation>
    </message>
</context>
</TS>
