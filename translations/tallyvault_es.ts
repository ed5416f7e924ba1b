<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutTab</name>
    <message>
        <source>The video guide and the update notifier come with the program and need no online connection.</source>
        <translation>La guía en vídeo y el aviso de actualizaciones vienen con el programa y no necesitan conexión a Internet.</translation>
    </message>
    <message>
        <source>The video guide and the update notifier are loaded from %1 and need an online connection.</source>
        <translation>La guía en vídeo y el aviso de actualizaciones se cargan desde %1 y necesitan conexión a Internet.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Update Notifier</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Donar</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>%1, list</source>
        <translation>%1, lista</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>The settings file &quot;%1&quot; is larger than %2 MB, more than Tallyvault&apos;s settings ever take, so it was not read. Tallyvault starts with its default settings and leaves the file as it is; what you change lasts until you close it.</source>
        <translation>El archivo de configuración &quot;%1&quot; supera los %2 MB, más de lo que ocupa nunca la configuración de Tallyvault, así que no se ha leído. Tallyvault arranca con la configuración predeterminada y deja el archivo como está; lo que cambies vale hasta que lo cierres.</translation>
    </message>
</context>
<context>
    <name>BackupHistory</name>
    <message>
        <source>There is nothing to keep: the games list and the notes file are both missing.</source>
        <translation>No hay nada que guardar: faltan tanto la lista de juegos como el archivo de notas.</translation>
    </message>
    <message>
        <source>Could not create the backup folder &quot;%1&quot;.</source>
        <translation>No se ha podido crear la carpeta de copias de seguridad &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Could not keep a copy of &quot;%1&quot; in the backup history: %2</source>
        <translation>No se ha podido guardar una copia de &quot;%1&quot; en el historial de copias de seguridad: %2</translation>
    </message>
    <message>
        <source>The older backups in &quot;%1&quot; cannot be read: %2</source>
        <translation>No se pueden leer las copias anteriores de &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>before restore, %1</source>
        <translation>antes de restaurar, %1</translation>
    </message>
    <message>
        <source>before save, %1</source>
        <translation>antes de guardar, %1</translation>
    </message>
    <message>
        <source>Your current lists are kept as a backup you can restore.</source>
        <translation>Tus listas actuales se guardan como una copia de seguridad que puedes restaurar.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 a las %2</translation>
    </message>
    <message>
        <source>You&apos;re about to delete your lists and replace them with your backups made on %1.</source>
        <translation>Vas a borrar tus listas y sustituirlas por tus copias de seguridad del %1.</translation>
    </message>
    <message>
        <source>You&apos;re about to delete your lists and replace them with your backups.</source>
        <translation>Vas a borrar tus listas y sustituirlas por tus copias de seguridad.</translation>
    </message>
    <message>
        <source>Tallyvault will now restore your backups.</source>
        <translation>Tallyvault va a restaurar ahora tus copias de seguridad.</translation>
    </message>
    <message>
        <source>sync conflict copy, %1</source>
        <translation>copia en conflicto de la sincronización, %1</translation>
    </message>
</context>
<context>
    <name>BackupHistoryDialog</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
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
        <translation>La copia de seguridad se ha hecho, pero no se ha podido guardar su copia fechada para &quot;Copias anteriores&quot;: %1</translation>
    </message>
    <message>
        <source>Nothing was restored: your lists as they are could not be kept first, so the restore could not be undone. %1</source>
        <translation>No se ha restaurado nada: no se han podido guardar antes tus listas tal como están, así que la restauración no se podría deshacer. %1</translation>
    </message>
    <message>
        <source>There is nothing to back up: the games list and the notes file are both missing.</source>
        <translation>No hay nada que copiar: faltan tanto la lista de juegos como el archivo de notas.</translation>
    </message>
    <message>
        <source>The backup of your %1 files</source>
        <translation>La copia de seguridad de tus archivos de %1</translation>
    </message>
    <message>
        <source>The restore of your %1 backup</source>
        <translation>La restauración de tu copia de seguridad de %1</translation>
    </message>
</context>
<context>
    <name>BoxArtViewer</name>
    <message>
        <source>The %1 box: no %2 box of this game was found.</source>
        <translation>La carátula %1: no se ha encontrado ninguna carátula %2 de este juego.</translation>
    </message>
</context>
<context>
    <name>CollectionImport</name>
    <message>
        <source>holds a character the list cannot store</source>
        <translation>contiene un carácter que la lista no puede guardar</translation>
    </message>
    <message>
        <source>already in your %1 list</source>
        <translation>ya está en tu lista de %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the %2 list. Import it on that console&apos;s tab, or with &quot;Import collection…&quot; on the home tab.</source>
        <translation>&quot;%1&quot; es la lista de %2. Impórtala en la pestaña de esa consola o con &quot;Importar colección…&quot; en la pestaña de inicio.</translation>
    </message>
    <message>
        <source>This is a games list, but its name does not say which console it belongs to. Import it on that console&apos;s tab, or name it after the console (for example GEN.txt).</source>
        <translation>Es una lista de juegos, pero su nombre no dice a qué consola pertenece. Impórtala en la pestaña de esa consola o ponle el nombre de la consola (por ejemplo GEN.txt).</translation>
    </message>
    <message>
        <source>The file is empty: it needs a header row naming its columns (such as Title, Platform).</source>
        <translation>El archivo está vacío: necesita una fila de encabezado con los nombres de sus columnas (como Title, Platform).</translation>
    </message>
    <message>
        <source>No column of the first row names the games&apos; titles (such as &quot;Title&quot;, &quot;Name&quot; or &quot;Game&quot;). The columns found: %1.</source>
        <translation>Ninguna columna de la primera fila indica el título de los juegos (como &quot;Title&quot;, &quot;Name&quot; o &quot;Game&quot;). Columnas encontradas: %1.</translation>
    </message>
    <message>
        <source>No column of the first row names the console (such as &quot;Console&quot; or &quot;Platform&quot;), so the rows cannot be put on their tabs. The columns found: %1. Import the file on a console&apos;s tab (&quot;Import CSV…&quot; on its Resources page) to add every row to that console.</source>
        <translation>Ninguna columna de la primera fila indica la consola (como &quot;Console&quot; o &quot;Platform&quot;), así que las filas no se pueden colocar en sus pestañas. Columnas encontradas: %1. Importa el archivo en la pestaña de una consola (&quot;Importar CSV…&quot; en su página Recursos) para añadir todas las filas a esa consola.</translation>
    </message>
    <message>
        <source>has more fields than the header</source>
        <translation>tiene más campos que el encabezado</translation>
    </message>
    <message>
        <source>names no console</source>
        <translation>no indica consola</translation>
    </message>
    <message>
        <source>another platform (%1)</source>
        <translation>otra plataforma (%1)</translation>
    </message>
    <message>
        <source>another console (%1)</source>
        <translation>otra consola (%1)</translation>
    </message>
    <message>
        <source>has no title</source>
        <translation>no tiene título</translation>
    </message>
    <message>
        <source>not owned (%1)</source>
        <translation>no lo tienes (%1)</translation>
    </message>
    <message>
        <source>%1 added (%2 matched to the catalogue), %3 already in your list</source>
        <translation>%1 añadidos (%2 encontrados en el catálogo), %3 ya en tu lista</translation>
    </message>
    <message>
        <source>%1: %2 to add (%3 matched to the catalogue), %4 already in your list</source>
        <translation>%1: %2 por añadir (%3 encontrados en el catálogo), %4 ya en tu lista</translation>
    </message>
    <message>
        <source>Skipped 1 row:</source>
        <translation>1 fila omitida:</translation>
    </message>
    <message>
        <source>Skipped %1 rows:</source>
        <translation>%1 filas omitidas:</translation>
    </message>
    <message>
        <source>%1: 1 row</source>
        <translation>%1: 1 fila</translation>
    </message>
    <message>
        <source>%1: %2 rows</source>
        <translation>%1: %2 filas</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>lines %1</source>
        <translation>líneas %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported. %2</source>
        <translation>&quot;%1&quot; no se puede importar. %2</translation>
    </message>
    <message>
        <source>%1

Nothing was imported: the list&apos;s games cannot be compared with the file&apos;s.</source>
        <translation>%1

No se ha importado nada: los juegos de la lista no se pueden comparar con los del archivo.</translation>
    </message>
    <message>
        <source>No list was changed.</source>
        <translation>No se ha cambiado ninguna lista.</translation>
    </message>
    <message>
        <source>Written before this: %1. Not written: %2.</source>
        <translation>Escrito antes de esto: %1. Sin escribir: %2.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 y %2 más</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, a character the list cannot store</source>
        <translation>contiene &quot;%1&quot;, un carácter que la lista no puede guardar</translation>
    </message>
    <message>
        <source>Written in the nearest spelling the list can hold, 1 row:</source>
        <translation>Escrito con la grafía más parecida que la lista puede guardar, 1 fila:</translation>
    </message>
    <message>
        <source>Written in the nearest spelling the list can hold, %1 rows:</source>
        <translation>Escrito con la grafía más parecida que la lista puede guardar, %1 filas:</translation>
    </message>
    <message>
        <source>written as: %1</source>
        <translation>escrito como: %1</translation>
    </message>
</context>
<context>
    <name>CollectionModel</name>
    <message>
        <source>Nothing was saved: your list as it is could not be kept first, so the save could not be undone. %1</source>
        <translation>No se ha guardado nada: no se ha podido guardar antes tu lista tal como está, así que el guardado no se podría deshacer. %1</translation>
    </message>
    <message>
        <source>The entry &quot;%1&quot; in Your Games holds &quot;%2&quot;, a character Tallyvault cannot store. Nothing was added: change or remove that entry and save first.</source>
        <translation>La entrada &quot;%1&quot; de Tus juegos contiene &quot;%2&quot;, un carácter que Tallyvault no puede guardar. No se ha añadido nada: cambia o quita esa entrada y guarda primero.</translation>
    </message>
</context>
<context>
    <name>CollectionStore</name>
    <message>
        <source>&quot;%1&quot; is one of Tallyvault&apos;s own games lists or notes files, which an export must not replace. Nothing was saved: choose another name or folder.</source>
        <translation>&quot;%1&quot; es una de las listas de juegos o archivos de notas del propio Tallyvault, que una exportación no debe sustituir. No se ha guardado nada: elige otro nombre u otra carpeta.</translation>
    </message>
    <message>
        <source>Could not create the data folder &quot;%1&quot;.</source>
        <translation>No se ha podido crear la carpeta de datos &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Could not create &quot;%1&quot;: %2</source>
        <translation>No se ha podido crear &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is one of Tallyvault&apos;s own data files (a backup, the backup history, a want list, the prices, the value history, a journal, a file being written or the lock), which an export must not replace. Nothing was saved: choose another name or folder.</source>
        <translation>&quot;%1&quot; es uno de los archivos de datos del propio Tallyvault (una copia de seguridad, el historial de copias, una lista de deseos, los precios, el historial de valor, un diario, un archivo que se está escribiendo o el bloqueo), que una exportación no debe sustituir. No se ha guardado nada: elige otro nombre u otra carpeta.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Tallyvault keeps track of the Sega games you own. With no option it opens its window; with one of the options below it does that one thing without a window and ends.</source>
        <translation>Tallyvault lleva la cuenta de los juegos de Sega que tienes. Sin opciones abre su ventana; con una de las opciones de abajo hace solo eso, sin ventana, y termina.</translation>
    </message>
    <message>
        <source>Run &quot;tallyvault --help&quot; to see what it takes.</source>
        <translation>Ejecuta &quot;tallyvault --help&quot; para ver qué admite.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Argumento inesperado: %1</translation>
    </message>
    <message>
        <source>Choose one of --%1 and --%2.</source>
        <translation>Elige una de --%1 y --%2.</translation>
    </message>
    <message>
        <source>Say what to do: %1.</source>
        <translation>Indica qué hacer: %1.</translation>
    </message>
    <message>
        <source>--%1 does not go with --%2.</source>
        <translation>--%1 no se puede usar con --%2.</translation>
    </message>
    <message>
        <source>Says what --import or --prices would do, and writes nothing.</source>
        <translation>Dice lo que harían --import o --prices, sin escribir nada.</translation>
    </message>
    <message>
        <source>Dry run: nothing was written.</source>
        <translation>Simulación: no se ha escrito nada.</translation>
    </message>
</context>
<context>
    <name>ConflictCopies</name>
    <message>
        <source>&quot;%1&quot; is a sync tool&apos;s conflict copy of the list. %2</source>
        <translation>&quot;%1&quot; es una copia en conflicto de la lista creada por una herramienta de sincronización. %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a sync tool&apos;s conflict copy of the list; it holds no entry the list lacks.</source>
        <translation>&quot;%1&quot; es una copia en conflicto de la lista creada por una herramienta de sincronización; no tiene ninguna entrada que le falte a la lista.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a sync tool&apos;s conflict copy of the list; it holds 1 entry the list lacks.</source>
        <translation>&quot;%1&quot; es una copia en conflicto de la lista creada por una herramienta de sincronización; tiene 1 entrada que le falta a la lista.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a sync tool&apos;s conflict copy of the list; it holds %2 entries the list lacks.</source>
        <translation>&quot;%1&quot; es una copia en conflicto de la lista creada por una herramienta de sincronización; tiene %2 entradas que le faltan a la lista.</translation>
    </message>
</context>
<context>
    <name>ConflictMerge</name>
    <message>
        <source>&quot;%1&quot; belongs to no console.</source>
        <translation>&quot;%1&quot; no pertenece a ninguna consola.</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot;: %2</source>
        <translation>No se ha podido quitar &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ConsoleProfile</name>
    <message>
        <source>Total SMS Games </source>
        <translation>Total de juegos SMS </translation>
    </message>
    <message>
        <source>Your SMS collection has been restored!</source>
        <translation>¡Tu colección de SMS se ha restaurado!</translation>
    </message>
    <message>
        <source>SMS Games List</source>
        <translation>Lista de juegos SMS</translation>
    </message>
    <message>
        <source>SMS Systems and Accessories</source>
        <translation>Sistemas y accesorios SMS</translation>
    </message>
    <message>
        <source>• The SMS was released </source>
        <translation>• La SMS salió hace </translation>
    </message>
    <message>
        <source> Released in the US on 6/1/1986 </source>
        <translation> Salió en EE. UU. el 1/6/1986 </translation>
    </message>
    <message>
        <source>• Some older models of the SMS have a hidden games (Snail Maze + Others)</source>
        <translation>• Algunos modelos antiguos de la SMS tienen juegos ocultos (Snail Maze y otros)</translation>
    </message>
    <message>
        <source> Turn it on without a cartridge and press up + both buttons. </source>
        <translation> Enciéndela sin cartucho y pulsa arriba + los dos botones. </translation>
    </message>
    <message>
        <source>• There are 114 licensed games in the Sega Master System US library. </source>
        <translation>• El catálogo estadounidense de la Sega Master System tiene 114 juegos con licencia. </translation>
    </message>
    <message>
        <source> Sonic the Hedgehog was the last game sold for the system in the United States.</source>
        <translation> Sonic the Hedgehog fue el último juego vendido para la consola en Estados Unidos.</translation>
    </message>
    <message>
        <source>Total Gen Games </source>
        <translation>Total de juegos Gen </translation>
    </message>
    <message>
        <source>Your Genesis Collection has been restored!</source>
        <translation>¡Tu colección de Genesis se ha restaurado!</translation>
    </message>
    <message>
        <source>Genesis / 32x / Sega CD Games List</source>
        <translation>Lista de juegos Genesis / 32x / Sega CD</translation>
    </message>
    <message>
        <source>Genesis / 32x / Sega CD Systems and Accessories</source>
        <translation>Sistemas y accesorios Genesis / 32x / Sega CD</translation>
    </message>
    <message>
        <source>• The Genesis was released </source>
        <translation>• La Genesis salió hace </translation>
    </message>
    <message>
        <source> Released in the US on 8/14/1989 </source>
        <translation> Salió en EE. UU. el 14/8/1989 </translation>
    </message>
    <message>
        <source>• The top selling Genesis game was Sonic the Hedgehog at 15 million sold! </source>
        <translation>• ¡El juego más vendido de Genesis fue Sonic the Hedgehog, con 15 millones de copias! </translation>
    </message>
    <message>
        <source>The last Genesis game was Frogger, released 6.1.1998 in North America.</source>
        <translation>El último juego de Genesis fue Frogger, lanzado el 1/6/1998 en Norteamérica.</translation>
    </message>
    <message>
        <source>• The 32X was released in the U.S November 21, 1994. </source>
        <translation>• La 32X salió en EE. UU. el 21 de noviembre de 1994. </translation>
    </message>
    <message>
        <source> The Sega CD was released in the U.S October 15, 1992.</source>
        <translation> El Sega CD salió en EE. UU. el 15 de octubre de 1992.</translation>
    </message>
    <message>
        <source>Total Sat Games </source>
        <translation>Total de juegos Sat </translation>
    </message>
    <message>
        <source>Your Saturn collection has been restored!</source>
        <translation>¡Tu colección de Saturn se ha restaurado!</translation>
    </message>
    <message>
        <source>Saturn Games List</source>
        <translation>Lista de juegos Saturn</translation>
    </message>
    <message>
        <source>Saturn Systems and Accessories</source>
        <translation>Sistemas y accesorios Saturn</translation>
    </message>
    <message>
        <source>• The Saturn was released </source>
        <translation>• La Saturn salió hace </translation>
    </message>
    <message>
        <source> Released in the US on 5/11/1995 </source>
        <translation> Salió en EE. UU. el 11/5/1995 </translation>
    </message>
    <message>
        <source>•  The top selling Saturn game was Virtual Fighter 2 at 2.5 million sold! </source>
        <translation>•  ¡El juego más vendido de Saturn fue Virtua Fighter 2, con 2,5 millones de copias! </translation>
    </message>
    <message>
        <source>The last Saturn game was Magic Knight Rayearth, released 11/30/98 in North America.</source>
        <translation>El último juego de Saturn fue Magic Knight Rayearth, lanzado el 30/11/98 en Norteamérica.</translation>
    </message>
    <message>
        <source>• You can not play Call of Duty on the Sega Saturn.</source>
        <translation>• En la Sega Saturn no se puede jugar a Call of Duty.</translation>
    </message>
    <message>
        <source>The Sega Saturn does not play PS4 games.</source>
        <translation>La Sega Saturn no lee juegos de PS4.</translation>
    </message>
    <message>
        <source>Total DC Games </source>
        <translation>Total de juegos DC </translation>
    </message>
    <message>
        <source>Your DC collection has been restored!</source>
        <translation>¡Tu colección de DC se ha restaurado!</translation>
    </message>
    <message>
        <source>DC Games List</source>
        <translation>Lista de juegos DC</translation>
    </message>
    <message>
        <source>DC Systems and Accessories</source>
        <translation>Sistemas y accesorios DC</translation>
    </message>
    <message>
        <source>• The DC was released </source>
        <translation>• La DC salió hace </translation>
    </message>
    <message>
        <source> Released in the US on 9/9/1999 </source>
        <translation> Salió en EE. UU. el 9/9/1999 </translation>
    </message>
    <message>
        <source>• The Sega Dreamcast was the first 128-bit console in the market.</source>
        <translation>• La Sega Dreamcast fue la primera consola de 128 bits del mercado.</translation>
    </message>
    <message>
        <source> The Dreamcast was also the first console which allowed real-time online play feature.</source>
        <translation> La Dreamcast también fue la primera consola que permitió jugar en línea en tiempo real.</translation>
    </message>
    <message>
        <source>• The first version of this console was released at a price of $199.99.</source>
        <translation>• La primera versión de esta consola salió a la venta por 199,99 $.</translation>
    </message>
    <message>
        <source>The logo of the Dreamcast console means “origin of power”.</source>
        <translation>El logotipo de la Dreamcast significa “origen del poder”.</translation>
    </message>
    <message>
        <source>Total GG Games </source>
        <translation>Total de juegos GG </translation>
    </message>
    <message>
        <source>Your GG collection has been restored!</source>
        <translation>¡Tu colección de GG se ha restaurado!</translation>
    </message>
    <message>
        <source>GG  Games List</source>
        <translation>Lista de juegos GG</translation>
    </message>
    <message>
        <source>GG Systems and Accessories</source>
        <translation>Sistemas y accesorios GG</translation>
    </message>
    <message>
        <source>• The GG was released </source>
        <translation>• La GG salió hace </translation>
    </message>
    <message>
        <source> Released in the US on 4/26/1991 </source>
        <translation> Salió en EE. UU. el 26/4/1991 </translation>
    </message>
    <message>
        <source>• Just over eight million Game Gear units were sold in all </source>
        <translation>• En total se vendieron algo más de ocho millones de Game Gear </translation>
    </message>
    <message>
        <source> and the top-selling game, to very little surprise, was Sonic the Hedgehog.</source>
        <translation> y el juego más vendido, sin ninguna sorpresa, fue Sonic the Hedgehog.</translation>
    </message>
    <message>
        <source>• Technical Specifications - Processor: Zilog Z80 8-bit, Processor Speed: 3.579545 MHz,</source>
        <translation>• Especificaciones técnicas - Procesador: Zilog Z80 de 8 bits, velocidad: 3,579545 MHz,</translation>
    </message>
    <message>
        <source>RAM: 24 KB, Audio: Texas Instruments SN76489, Max Sprites: 64, Sprite Size: 8x8</source>
        <translation>RAM: 24 KB, audio: Texas Instruments SN76489, sprites máx.: 64, tamaño de sprite: 8x8</translation>
    </message>
    <message>
        <source>Screen Size: 3.2 In, Res: 160 x 144 pixels, Colors Avail: 4,096, Colors on screen: 32.</source>
        <translation>Pantalla: 3,2 pulgadas, resolución: 160 x 144 píxeles, colores disponibles: 4096, colores en pantalla: 32.</translation>
    </message>
    <message>
        <source>Total PICO Games </source>
        <translation>Total de juegos PICO </translation>
    </message>
    <message>
        <source>Your PICO collection has been restored!</source>
        <translation>¡Tu colección de PICO se ha restaurado!</translation>
    </message>
    <message>
        <source>PICO Games List</source>
        <translation>Lista de juegos PICO</translation>
    </message>
    <message>
        <source>PICO Systems and Accessories</source>
        <translation>Sistemas y accesorios PICO</translation>
    </message>
    <message>
        <source>• The Sega Pico was released </source>
        <translation>• La Sega Pico salió hace </translation>
    </message>
    <message>
        <source> Released in the US on 11/1/1994 </source>
        <translation> Salió en EE. UU. el 1/11/1994 </translation>
    </message>
    <message>
        <source>• The Sega Pico has only 20 games in the U.S.</source>
        <translation>• La Sega Pico solo tiene 20 juegos en EE. UU.</translation>
    </message>
    <message>
        <source> The system was discontinued in the U.S in 1998.</source>
        <translation> La consola dejó de fabricarse en EE. UU. en 1998.</translation>
    </message>
    <message>
        <source>• Japan enjoyed nearly 300 games </source>
        <translation>• Japón tuvo casi 300 juegos </translation>
    </message>
    <message>
        <source> and it wasn&apos;t discontinued there until 2005.</source>
        <translation> y allí no dejó de fabricarse hasta 2005.</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>The file mixes two character sets; these lines were read as UTF-8 and the rest as Windows-1252: %1. Check the accented letters of what is added.</source>
        <translation>El archivo mezcla dos juegos de caracteres; estas líneas se han leído como UTF-8 y el resto como Windows-1252: %1. Revisa las letras acentuadas de lo que se añada.</translation>
    </message>
    <message>
        <source>Line %1: a quoted field is never closed.</source>
        <translation>Línea %1: un campo entre comillas nunca se cierra.</translation>
    </message>
    <message>
        <source>Line %1: a quote inside a quoted field must be doubled (&quot;&quot;).</source>
        <translation>Línea %1: una comilla dentro de un campo entre comillas debe ir doblada (&quot;&quot;).</translation>
    </message>
</context>
<context>
    <name>DataArchive</name>
    <message>
        <source>&quot;%1&quot; cannot be restored: %2 Nothing was changed.</source>
        <translation>&quot;%1&quot; no se puede restaurar: %2 No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>it is not a readable zip archive (%1).</source>
        <translation>no es un archivo zip legible (%1).</translation>
    </message>
    <message>
        <source>it holds far more files than a data folder.</source>
        <translation>contiene muchos más archivos que una carpeta de datos.</translation>
    </message>
    <message>
        <source>an entry cannot be read (%1).</source>
        <translation>no se puede leer una entrada (%1).</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, a path outside the data folder.</source>
        <translation>contiene &quot;%1&quot;, una ruta fuera de la carpeta de datos.</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is not a Tallyvault file.</source>
        <translation>contiene &quot;%1&quot;, que no es un archivo de Tallyvault.</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot; twice.</source>
        <translation>contiene &quot;%1&quot; dos veces.</translation>
    </message>
    <message>
        <source>it holds more older backups of %1 than Tallyvault keeps.</source>
        <translation>contiene más copias anteriores de %1 de las que guarda Tallyvault.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2.</source>
        <translation>&quot;%1&quot; supera %2.</translation>
    </message>
    <message>
        <source>its files together are larger than %1.</source>
        <translation>sus archivos juntos superan %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is compressed far more than any list can be.</source>
        <translation>&quot;%1&quot; está comprimido mucho más de lo que puede estarlo una lista.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read (%2).</source>
        <translation>&quot;%1&quot; no se puede leer (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged or larger than it claims.</source>
        <translation>&quot;%1&quot; está dañado o es más grande de lo que indica.</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot; from the archive: %2</source>
        <translation>No se ha podido leer &quot;%1&quot; del archivo zip: %2</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>No se ha podido guardar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the disk may be full</source>
        <translation>puede que el disco esté lleno</translation>
    </message>
    <message>
        <source>&quot;%1&quot; changed in the archive while it was restored.</source>
        <translation>&quot;%1&quot; ha cambiado en el archivo zip mientras se restauraba.</translation>
    </message>
    <message>
        <source>the archive could not be made in memory</source>
        <translation>no se ha podido crear el archivo zip en memoria</translation>
    </message>
    <message>
        <source>Could not make the archive &quot;%1&quot;: %2</source>
        <translation>No se ha podido crear el archivo zip &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read from the archive.</source>
        <translation>&quot;%1&quot; no se puede leer del archivo zip.</translation>
    </message>
    <message>
        <source>The archive holds no &quot;%1&quot;.</source>
        <translation>El archivo zip no contiene &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Could not create the data folder &quot;%1&quot;.</source>
        <translation>No se ha podido crear la carpeta de datos &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Nothing was restored: your %1 files as they are could not be kept first. %2</source>
        <translation>No se ha restaurado nada: no se han podido guardar antes tus archivos de %1 tal como están. %2</translation>
    </message>
    <message>
        <source>The restore of everything from %1</source>
        <translation>La restauración completa desde %1</translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation>%1 juegos</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>notas</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>copia de seguridad</translation>
    </message>
    <message>
        <source>%1 older backups</source>
        <translation>%1 copias anteriores</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Could not create the data folder &quot;%1&quot;.</source>
        <translation>No se ha podido crear la carpeta de datos &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>DataFolderLock</name>
    <message>
        <source>Tallyvault cannot replace the lock file &quot;%1&quot;, which no running copy holds: %2. Remove it, or make the data folder writable, and start Tallyvault again.</source>
        <translation>Tallyvault no puede sustituir el archivo de bloqueo &quot;%1&quot;, que ninguna copia en ejecución usa: %2. Bórralo, o haz que se pueda escribir en la carpeta de datos, y vuelve a abrir Tallyvault.</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>the file system refused it</source>
        <translation>el sistema de archivos lo ha rechazado</translation>
    </message>
    <message>
        <source>Tallyvault cannot write its lock file &quot;%1&quot; (%2), so it cannot make sure that no other copy changes your lists at the same time. Make the data folder writable and start Tallyvault again.</source>
        <translation>Tallyvault no puede escribir su archivo de bloqueo &quot;%1&quot; (%2), así que no puede asegurar que ninguna otra copia cambie tus listas a la vez. Haz que se pueda escribir en la carpeta de datos y vuelve a abrir Tallyvault.</translation>
    </message>
</context>
<context>
    <name>DataFolderSession</name>
    <message>
        <source>Could not create the data folder &quot;%1&quot;.</source>
        <translation>No se ha podido crear la carpeta de datos &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Tallyvault is running on &quot;%1&quot; (process %2).</source>
        <translation>Tallyvault está abierto en &quot;%1&quot; (proceso %2).</translation>
    </message>
    <message>
        <source>The running Tallyvault is restoring or backing up right now: what follows may show part of the lists before it and part after.</source>
        <translation>El Tallyvault abierto está restaurando o haciendo una copia de seguridad ahora mismo: lo que sigue puede mostrar parte de las listas de antes y parte de después.</translation>
    </message>
    <message>
        <source>A restore or backup in &quot;%1&quot; was left half done and cannot be finished here: the folder cannot be written.</source>
        <translation>Una restauración o copia de seguridad en &quot;%1&quot; quedó a medias y no se puede terminar aquí: no se puede escribir en la carpeta.</translation>
    </message>
</context>
<context>
    <name>DataTransfer</name>
    <message>
        <source>Import CSV</source>
        <translation>Importar CSV</translation>
    </message>
    <message>
        <source>Import CSV…</source>
        <translation>Importar CSV…</translation>
    </message>
    <message>
        <source>Older backups…</source>
        <translation>Copias anteriores…</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Overwrite with my text</source>
        <translation>Sobrescribir con mi texto</translation>
    </message>
    <message>
        <source>Load the file&apos;s text</source>
        <translation>Cargar el texto del archivo</translation>
    </message>
</context>
<context>
    <name>ExportHtmlCommand</name>
    <message>
        <source>Writes one web page with your games, your want list, the missing games and their values, to open on a phone without a network.</source>
        <translation>Escribe una página web con tus juegos, tu lista de deseos, los juegos que faltan y su valor, para abrirla en el móvil sin conexión.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>No se ha escrito nada.</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; guardado.</translation>
    </message>
</context>
<context>
    <name>ExportLayout</name>
    <message>
        <source>The character &quot;%1&quot; on line %2 of %3 cannot be stored: the exported file uses the Windows-1252 character set. Nothing was saved.</source>
        <translation>El carácter &quot;%1&quot; de la línea %2 de %3 no se puede guardar: el archivo exportado usa el juego de caracteres Windows-1252. No se ha guardado nada.</translation>
    </message>
    <message>
        <source>the games list</source>
        <translation>la lista de juegos</translation>
    </message>
    <message>
        <source>the systems and accessories notes</source>
        <translation>las notas de sistemas y accesorios</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>Set APPDATA to an absolute folder</source>
        <translation>Da a APPDATA una carpeta absoluta</translation>
    </message>
    <message>
        <source>Set HOME or XDG_DATA_HOME to an absolute folder</source>
        <translation>Da a HOME o XDG_DATA_HOME una carpeta absoluta</translation>
    </message>
    <message>
        <source>Tallyvault cannot tell where to keep your lists: %1. Nothing was written. %2 and start Tallyvault again.</source>
        <translation>Tallyvault no sabe dónde guardar tus listas: %1. No se ha escrito nada. %2 y vuelve a abrir Tallyvault.</translation>
    </message>
    <message>
        <source>XDG_DATA_HOME is the relative path &quot;%1&quot;</source>
        <translation>XDG_DATA_HOME es la ruta relativa &quot;%1&quot;</translation>
    </message>
    <message>
        <source>neither HOME nor XDG_DATA_HOME is set</source>
        <translation>no está definida ni HOME ni XDG_DATA_HOME</translation>
    </message>
    <message>
        <source>HOME is the relative path &quot;%1&quot;</source>
        <translation>HOME es la ruta relativa &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the data folder would be &quot;%1&quot;</source>
        <translation>la carpeta de datos sería &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file, not a folder</source>
        <translation>&quot;%1&quot; es un archivo, no una carpeta</translation>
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
        <translation>Aquí eliges un juego de la lista desplegable de arriba. Contiene todos los juegos publicados oficialmente en EE. UU. Si falta un juego, puedes añadirlo a tu lista eligiendo la opción personalizada y rellenando los datos a mano (o usa la edición libre de abajo). Después pulsa el botón &quot;Añadir a la colección&quot; para añadir y guardar el juego.</translation>
    </message>
    <message>
        <source>You can manually edit your collection to add games that are not included in the preset list, remove games that you already added or add optional information. Use the &quot;Save Changes&quot; button below your list to save changes. If adding more information always begin on the same line the game is on, as the game list will automatically alphabetize it&apos;self.</source>
        <translation>Puedes editar tu colección a mano para añadir juegos que no están en la lista predefinida, quitar juegos que ya añadiste o añadir información opcional. Usa el botón &quot;Guardar cambios&quot; bajo tu lista para guardar los cambios. Si añades más información, empieza siempre en la misma línea del juego, porque la lista se ordena sola alfabéticamente.</translation>
    </message>
    <message>
        <source>Hint: ALT + 7 (on number pad) makes a •</source>
        <translation>Truco: ALT + 7 (en el teclado numérico) escribe un •</translation>
    </message>
    <message>
        <source>The System/Accessories area is different you can put anything on any line.  Use the &quot;Save Changes&quot; button under that list to save your changes.</source>
        <translation>La zona Sistemas/Accesorios es distinta: puedes escribir lo que quieras en cualquier línea.  Usa el botón &quot;Guardar cambios&quot; bajo esa lista para guardar tus cambios.</translation>
    </message>
</context>
<context>
    <name>HomeTransfer</name>
    <message>
        <source>Zip archives (*.zip)</source>
        <translation>Archivos zip (*.zip)</translation>
    </message>
</context>
<context>
    <name>HuntPrint</name>
    <message>
        <source>%1 want list</source>
        <translation>Lista de deseos de %1</translation>
    </message>
    <message>
        <source>%1 missing games</source>
        <translation>Juegos que faltan de %1</translation>
    </message>
    <message>
        <source> (1 game)</source>
        <translation> (1 juego)</translation>
    </message>
    <message>
        <source> (%1 games)</source>
        <translation> (%1 juegos)</translation>
    </message>
    <message>
        <source>Loose %1</source>
        <translation>Suelto %1</translation>
    </message>
    <message>
        <source>CIB %1</source>
        <translation>Completo %1</translation>
    </message>
    <message>
        <source>%1 want list.csv</source>
        <translation>%1 lista de deseos.csv</translation>
    </message>
    <message>
        <source>%1 missing games.csv</source>
        <translation>%1 juegos que faltan.csv</translation>
    </message>
    <message>
        <source>Export the hunt</source>
        <translation>Exportar la búsqueda</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>Adds the games of a collection file (a spreadsheet of any collector&apos;s tool, or Tallyvault&apos;s own export or list file) to your lists, each on its console.</source>
        <translation>Añade a tus listas los juegos de un archivo de colección (una hoja de cálculo de cualquier programa de coleccionistas, o una exportación o lista del propio Tallyvault), cada uno en su consola.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>No row of the file is for one of Tallyvault&apos;s consoles: nothing to add.</source>
        <translation>Ninguna fila del archivo es de una consola de Tallyvault: nada que añadir.</translation>
    </message>
    <message>
        <source>Close it, then import again. Nothing was imported.</source>
        <translation>Ciérralo y vuelve a importar. No se ha importado nada.</translation>
    </message>
    <message>
        <source>With --import: the console every row of the file is for, when no column names it (SMS, GEN, SAT, DC, GG or PICO).</source>
        <translation>Con --import: la consola de todas las filas del archivo, cuando ninguna columna la indica (SMS, GEN, SAT, DC, GG o PICO).</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CÓDIGO</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is none of Tallyvault&apos;s consoles: name one of SMS, GEN, SAT, DC, GG or PICO. Nothing was imported.</source>
        <translation>&quot;%1&quot; no es ninguna de las consolas de Tallyvault: indica una de SMS, GEN, SAT, DC, GG o PICO. No se ha importado nada.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no column naming the console of its games. Say which console they are for: tallyvault --import FILE --console CODE (SMS, GEN, SAT, DC, GG or PICO). Nothing was imported.</source>
        <translation>&quot;%1&quot; no tiene ninguna columna que indique la consola de sus juegos. Indica de qué consola son: tallyvault --import ARCHIVO --console CÓDIGO (SMS, GEN, SAT, DC, GG o PICO). No se ha importado nada.</translation>
    </message>
</context>
<context>
    <name>ImportFlow</name>
    <message>
        <source>Tallyvault lists (*.txt)</source>
        <translation>Listas de Tallyvault (*.txt)</translation>
    </message>
    <message>
        <source>All Files(*.*)</source>
        <translation>Todos los archivos(*.*)</translation>
    </message>
    <message>
        <source>Imported.</source>
        <translation>Importado.</translation>
    </message>
    <message>
        <source>Your lists now hold the imported games:</source>
        <translation>Tus listas tienen ahora los juegos importados:</translation>
    </message>
</context>
<context>
    <name>ImportText</name>
    <message>
        <source> and %1 more</source>
        <translation> y %1 más</translation>
    </message>
    <message>
        <source>It is not a text file (it holds NUL or control bytes), so it cannot be a spreadsheet or a list.</source>
        <translation>No es un archivo de texto (contiene bytes NUL o de control), así que no puede ser una hoja de cálculo ni una lista.</translation>
    </message>
    <message>
        <source>It starts as UTF-16 text but is not whole UTF-16 text.</source>
        <translation>Empieza como texto UTF-16, pero no es todo texto UTF-16.</translation>
    </message>
    <message>
        <source>The file mixes two character sets: most accented lines are UTF-8, but lines %1 are Windows-1252 and were read as such. Check their accents after the import.</source>
        <translation>El archivo mezcla dos juegos de caracteres: la mayoría de las líneas con acentos están en UTF-8, pero las líneas %1 están en Windows-1252 y se han leído así. Revisa sus acentos después de importar.</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>The restore of everything from an archive</source>
        <translation>La restauración completa desde un archivo zip</translation>
    </message>
    <message>
        <source>The backup of your %1 files</source>
        <translation>La copia de seguridad de tus archivos de %1</translation>
    </message>
    <message>
        <source>The restore of your %1 backup</source>
        <translation>La restauración de tu copia de seguridad de %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged</source>
        <translation>&quot;%1&quot; está dañado</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of Tallyvault&apos;s journals</source>
        <translation>&quot;%1&quot; no es uno de los diarios de Tallyvault</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names files that are not its own (&quot;%2&quot;)</source>
        <translation>&quot;%1&quot; nombra archivos que no son suyos (&quot;%2&quot;)</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: an earlier change to these files is not finished yet; start Tallyvault again to finish it.</source>
        <translation>No se ha podido guardar &quot;%1&quot;: un cambio anterior en estos archivos aún no ha terminado; vuelve a abrir Tallyvault para terminarlo.</translation>
    </message>
    <message>
        <source> The change will be finished at the next start of Tallyvault.</source>
        <translation> El cambio se terminará la próxima vez que se abra Tallyvault.</translation>
    </message>
    <message>
        <source>Could not create the folder &quot;%1&quot;.</source>
        <translation>No se ha podido crear la carpeta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>No se ha podido guardar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot;: %2</source>
        <translation>No se ha podido quitar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>An unfinished change to your lists could not be checked: %1. The files it names were left as they are.</source>
        <translation>No se ha podido comprobar un cambio sin terminar en tus listas: %1. Los archivos que nombra se han dejado como estaban.</translation>
    </message>
    <message>
        <source>An unfinished change to your lists could not be checked: %1. It was set aside as &quot;%2&quot;; the files it names were left as they are.</source>
        <translation>No se ha podido comprobar un cambio sin terminar en tus listas: %1. Se ha apartado como &quot;%2&quot;; los archivos que nombra se han dejado como estaban.</translation>
    </message>
    <message>
        <source>%1 was interrupted when Tallyvault stopped, before any file was replaced; it has been undone and your files are as they were.</source>
        <translation>%1 se interrumpió al cerrarse Tallyvault, antes de sustituir ningún archivo; se ha deshecho y tus archivos están como estaban.</translation>
    </message>
    <message>
        <source>%1 was interrupted when Tallyvault stopped; it has now been finished.</source>
        <translation>%1 se interrumpió al cerrarse Tallyvault; ya se ha terminado.</translation>
    </message>
    <message>
        <source>%1 was interrupted when Tallyvault stopped and could not be finished: %2. It will be tried again at the next start.</source>
        <translation>%1 se interrumpió al cerrarse Tallyvault y no se ha podido terminar: %2. Se volverá a intentar la próxima vez que se abra.</translation>
    </message>
</context>
<context>
    <name>Links</name>
    <message>
        <source>the Tallyvault developers</source>
        <translation>los desarrolladores de Tallyvault</translation>
    </message>
    <message>
        <source> - Price guide from </source>
        <translation> - Guía de precios de </translation>
    </message>
    <message>
        <source> Search </source>
        <translation> Buscar </translation>
    </message>
    <message>
        <source>Sega Age - Home Page from </source>
        <translation>Sega Age - Página de inicio de </translation>
    </message>
    <message>
        <source>Tallyvault - Home Page</source>
        <translation>Tallyvault - Página de inicio</translation>
    </message>
    <message>
        <source>Download Other Programs by: </source>
        <translation>Descarga otros programas de: </translation>
    </message>
    <message>
        <source> - Video Game Reviews and Much More.</source>
        <translation> - Análisis de videojuegos y mucho más.</translation>
    </message>
</context>
<context>
    <name>Money</name>
    <message>
        <source>more than %1</source>
        <translation>más de %1</translation>
    </message>
</context>
<context>
    <name>NewEntry</name>
    <message>
        <source>Pick a game from the list, or type its name, before adding it. Nothing was added.</source>
        <translation>Elige un juego de la lista, o escribe su nombre, antes de añadirlo. No se ha añadido nada.</translation>
    </message>
    <message>
        <source>The game name in the picker holds &quot;%1&quot;, a character Tallyvault cannot store. Nothing was added.</source>
        <translation>El nombre del juego en el selector contiene &quot;%1&quot;, un carácter que Tallyvault no puede guardar. No se ha añadido nada.</translation>
    </message>
    <message>
        <source>The note box holds &quot;%1&quot;, a character Tallyvault cannot store. Nothing was added.</source>
        <translation>El cuadro de notas contiene &quot;%1&quot;, un carácter que Tallyvault no puede guardar. No se ha añadido nada.</translation>
    </message>
</context>
<context>
    <name>Ownership</name>
    <message>
        <source>You own %1 of %2 catalogue games (%3%)</source>
        <translation>Tienes %1 de %2 juegos del catálogo (%3 %)</translation>
    </message>
</context>
<context>
    <name>PagePrinter</name>
    <message>
        <source>Could not print: no printer is available. The print dialog can print into a PDF file instead.</source>
        <translation>No se ha podido imprimir: no hay ninguna impresora disponible. En el cuadro de impresión puedes imprimir en un archivo PDF.</translation>
    </message>
    <message>
        <source>Could not print to &quot;%1&quot;: the file cannot be written.</source>
        <translation>No se ha podido imprimir en &quot;%1&quot;: no se puede escribir el archivo.</translation>
    </message>
    <message>
        <source>Could not print: no printer is available.</source>
        <translation>No se ha podido imprimir: no hay ninguna impresora disponible.</translation>
    </message>
    <message>
        <source>Could not print on &quot;%1&quot;: the printer is not available.</source>
        <translation>No se ha podido imprimir en &quot;%1&quot;: la impresora no está disponible.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>PhonePage</name>
    <message>
        <source>loose %1</source>
        <translation>suelto %1</translation>
    </message>
    <message>
        <source>CIB %1</source>
        <translation>Completo %1</translation>
    </message>
    <message>
        <source>wanted</source>
        <translation>deseado</translation>
    </message>
    <message>
        <source>Owned %1 of %2 (%3%)</source>
        <translation>Tienes %1 de %2 (%3 %)</translation>
    </message>
    <message>
        <source>Your games (%1)</source>
        <translation>Tus juegos (%1)</translation>
    </message>
    <message>
        <source>Wanted (%1)</source>
        <translation>Deseados (%1)</translation>
    </message>
    <message>
        <source>Missing (%1)</source>
        <translation>Faltan (%1)</translation>
    </message>
    <message>
        <source>Tallyvault: my games</source>
        <translation>Tallyvault: mis juegos</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Guardado el %1</translation>
    </message>
    <message>
        <source>All consoles: %1</source>
        <translation>Todas las consolas: %1</translation>
    </message>
    <message>
        <source>prices from the loaded guide</source>
        <translation>precios de la guía cargada</translation>
    </message>
    <message>
        <source>prices from the guide of %1</source>
        <translation>precios de la guía del %1</translation>
    </message>
    <message>
        <source>Search all lists</source>
        <translation>Buscar en todas las listas</translation>
    </message>
    <message>
        <source>No game matches.</source>
        <translation>Ningún juego coincide.</translation>
    </message>
    <message>
        <source>Value over time: %1</source>
        <translation>Valor a lo largo del tiempo: %1</translation>
    </message>
    <message numerus="yes">
        <source>You own %1 of %2 catalogue games (%3) in %n copies</source>
        <translation>
            <numerusform>Tienes %1 de %2 juegos del catálogo (%3) en %n copia</numerusform>
            <numerusform>Tienes %1 de %2 juegos del catálogo (%3) en %n copias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paid %1 for %n copies</source>
        <translation>
            <numerusform>Pagaste %1 por %n copia</numerusform>
            <numerusform>Pagaste %1 por %n copias</numerusform>
        </translation>
    </message>
    <message>
        <source>worth %1 now</source>
        <translation>con un valor actual de %1</translation>
    </message>
    <message>
        <source>Bought per year: %1</source>
        <translation>Comprados por año: %1</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>Error loading picture </source>
        <translation>Error al cargar la imagen </translation>
    </message>
</context>
<context>
    <name>PriceGuide</name>
    <message>
        <source>(no name)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>This price guide cannot be used: %1 Its columns are: %2.</source>
        <translation>Esta guía de precios no se puede usar: %1 Sus columnas son: %2.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Priced %1 of %2 catalogue games</source>
        <translation>Con precio %1 de %2 juegos del catálogo</translation>
    </message>
    <message>
        <source>1 row of these consoles names no catalogue game, or more than one alike.</source>
        <translation>1 fila de estas consolas no nombra ningún juego del catálogo, o nombra más de uno parecido.</translation>
    </message>
    <message>
        <source>%1 rows of these consoles name no catalogue game, or more than one alike.</source>
        <translation>%1 filas de estas consolas no nombran ningún juego del catálogo, o nombran más de uno parecido.</translation>
    </message>
    <message>
        <source>1 row names a game an earlier row priced already (the first was kept).</source>
        <translation>1 fila nombra un juego al que una fila anterior ya dio precio (se ha conservado la primera).</translation>
    </message>
    <message>
        <source>%1 rows name a game an earlier row priced already (the first was kept).</source>
        <translation>%1 filas nombran un juego al que una fila anterior ya dio precio (se ha conservado la primera).</translation>
    </message>
    <message>
        <source>1 row is of another platform or another region&apos;s release.</source>
        <translation>1 fila es de otra plataforma o de un lanzamiento de otra región.</translation>
    </message>
    <message>
        <source>%1 rows are of other platforms or other regions&apos; releases.</source>
        <translation>%1 filas son de otras plataformas o de lanzamientos de otras regiones.</translation>
    </message>
    <message>
        <source>1 price could not be read and was skipped.</source>
        <translation>1 precio no se ha podido leer y se ha omitido.</translation>
    </message>
    <message>
        <source>%1 prices could not be read and were skipped.</source>
        <translation>%1 precios no se han podido leer y se han omitido.</translation>
    </message>
    <message>
        <source>This price guide cannot be read: %1</source>
        <translation>Esta guía de precios no se puede leer: %1</translation>
    </message>
    <message>
        <source>This price guide is empty.</source>
        <translation>Esta guía de precios está vacía.</translation>
    </message>
    <message>
        <source>it has no title column and no price column.</source>
        <translation>no tiene columna de título ni columna de precio.</translation>
    </message>
    <message>
        <source>it has no title column (such as &quot;product-name&quot;).</source>
        <translation>no tiene columna de título (como &quot;product-name&quot;).</translation>
    </message>
    <message>
        <source>it has no price column (such as &quot;loose-price&quot; or &quot;cib-price&quot;).</source>
        <translation>no tiene columna de precio (como &quot;loose-price&quot; o &quot;cib-price&quot;).</translation>
    </message>
    <message>
        <source>it has no console column (such as &quot;console-name&quot;), so its games cannot be told apart by console.</source>
        <translation>no tiene columna de consola (como &quot;console-name&quot;), así que sus juegos no se pueden distinguir por consola.</translation>
    </message>
    <message>
        <source>This price guide prices none of the catalogue&apos;s games, so the prices kept now stay as they are.</source>
        <translation>Esta guía de precios no da precio a ninguno de los juegos del catálogo, así que los precios guardados se quedan como están.</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: it is not a regular file.</source>
        <translation>No se ha podido leer &quot;%1&quot;: no es un archivo normal.</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: it is larger than %2 MB, too big for a price guide.</source>
        <translation>No se ha podido leer &quot;%1&quot;: supera los %2 MB, demasiado para una guía de precios.</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <translation>No se ha podido leer &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>no es un archivo normal.</translation>
    </message>
    <message>
        <source>1 price could be read two ways (&quot;%1&quot;: a decimal point, or a thousands separator?) and was skipped.</source>
        <translation>1 precio se podía leer de dos formas (&quot;%1&quot;: ¿punto decimal o separador de miles?) y se ha omitido.</translation>
    </message>
    <message>
        <source>%1 prices could be read two ways (such as &quot;%2&quot;: a decimal point, or a thousands separator?) and were skipped.</source>
        <translation>%1 precios se podían leer de dos formas (como &quot;%2&quot;: ¿punto decimal o separador de miles?) y se han omitido.</translation>
    </message>
    <message>
        <source>1 price in %1, not in the guide&apos;s %2, was skipped.</source>
        <translation>1 precio en %1, no en %2 como la guía, se ha omitido.</translation>
    </message>
    <message>
        <source>%1 prices in another currency (such as %2) than the guide&apos;s %3 were skipped.</source>
        <translation>Se han omitido %1 precios en otra moneda (como %2) distinta de la de la guía, %3.</translation>
    </message>
</context>
<context>
    <name>PriceTable</name>
    <message>
        <source>The price guide &quot;%1&quot; cannot be read: %2</source>
        <translation>La guía de precios &quot;%1&quot; no se puede leer: %2</translation>
    </message>
    <message>
        <source>it has no console and catalogue-row columns.</source>
        <translation>no tiene las columnas de consola y de fila del catálogo.</translation>
    </message>
</context>
<context>
    <name>PricesCommand</name>
    <message>
        <source>Loads a price guide (a CSV as price sites export it) in place of the one kept, and says how many catalogue games of each console it prices.</source>
        <translation>Carga una guía de precios (un CSV como lo exportan las webs de precios) en lugar de la guardada y dice a cuántos juegos del catálogo de cada consola da precio.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>The prices kept stay as they are.</source>
        <translation>Los precios guardados se quedan como están.</translation>
    </message>
    <message>
        <source>Close it, or use &quot;Load price guide…&quot; in its window. Nothing was changed.</source>
        <translation>Ciérralo o usa &quot;Cargar guía de precios…&quot; en su ventana. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The price guide is loaded, but its values could not be added to the value history: %1</source>
        <translation>La guía de precios se ha cargado, pero sus valores no se han podido añadir al historial de valor: %1</translation>
    </message>
</context>
<context>
    <name>PrintExport</name>
    <message>
        <source>Text Files(*.txt)</source>
        <translation>Archivos de texto(*.txt)</translation>
    </message>
    <message>
        <source>All Files(*.*)</source>
        <translation>Todos los archivos(*.*)</translation>
    </message>
    <message>
        <source>Save - Browse To Phone Dir.</source>
        <translation>Guardar - Buscar la carpeta del móvil.</translation>
    </message>
    <message>
        <source>Spreadsheet (*.csv)</source>
        <translation>Hoja de cálculo (*.csv)</translation>
    </message>
</context>
<context>
    <name>ReleaseAge</name>
    <message>
        <source> Days, </source>
        <translation> días, </translation>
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
        <translation>Muestra las cifras de la colección, un dato por línea como &quot;&lt;dato&gt;: &lt;valor&gt;&quot;: juegos que tienes y que faltan por consola, porcentaje completado, valor, lo que pagaste, juegos comprados por año, estados, el valor según cada guía de precios cargada y los diez juegos más valiosos que tienes.</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>owned %1 of %2 (%3%)</source>
        <translation>tienes %1 de %2 (%3 %)</translation>
    </message>
    <message>
        <source>value %1 (%2 of %3 priced)</source>
        <translation>valor %1 (%2 de %3 con precio)</translation>
    </message>
    <message>
        <source>%1 wanted</source>
        <translation>%1 deseados</translation>
    </message>
    <message>
        <source>%1 %2 owned %3 of %4 (%5%)</source>
        <translation>%1 %2: tienes %3 de %4 (%5 %)</translation>
    </message>
</context>
<context>
    <name>SummaryCommand</name>
    <message>
        <source>Prints one line per console: how many catalogue games you own, their value by the loaded price guide, and how many you want.</source>
        <translation>Muestra una línea por consola: cuántos juegos del catálogo tienes, su valor según la guía de precios cargada y cuántos deseas.</translation>
    </message>
</context>
<context>
    <name>TextEncoding</name>
    <message>
        <source>The character &quot;%1&quot; on line %2 cannot be stored: the list files use the Windows-1252 character set. Nothing was saved.</source>
        <translation>El carácter &quot;%1&quot; de la línea %2 no se puede guardar: los archivos de las listas usan el juego de caracteres Windows-1252. No se ha guardado nada.</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Could not %1 &quot;%2&quot;: %3</source>
        <translation>No se ha podido %1 &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>the file could not be written completely (is the disk full?)</source>
        <translation>no se ha podido escribir el archivo completo (¿está lleno el disco?)</translation>
    </message>
    <message>
        <source>save</source>
        <translation>guardar</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not a regular file (a device, a pipe or a socket), and Tallyvault saves only over a regular file or under a new name</source>
        <translation>no es un archivo normal (es un dispositivo, una tubería o un socket), y Tallyvault solo guarda sobre un archivo normal o con un nombre nuevo</translation>
    </message>
</context>
<context>
    <name>TitleCards</name>
    <message>
        <source>No Art</source>
        <translation>Sin carátula</translation>
    </message>
</context>
<context>
    <name>Translations</name>
    <message>
        <source>en</source>
        <comment>the language of this translation, as HTML names it: pt-BR, de, fr</comment>
        <translation>es</translation>
    </message>
</context>
<context>
    <name>UserFile</name>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <translation>No se ha podido leer &quot;%1&quot;: %2</translation>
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
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>it is larger than %1, more than Tallyvault reads from one file</source>
        <translation>supera %1, más de lo que Tallyvault lee de un archivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>another program kept changing it while Tallyvault read it. Try again once it is done.</source>
        <translation>otro programa no ha dejado de cambiarlo mientras Tallyvault lo leía. Vuelve a intentarlo cuando termine.</translation>
    </message>
</context>
<context>
    <name>Valuation</name>
    <message>
        <source>Value of your games: %1 (%2 of %3 priced)</source>
        <translation>Valor de tus juegos: %1 (%2 de %3 con precio)</translation>
    </message>
    <message>
        <source>To complete: %1</source>
        <translation>Para completar: %1</translation>
    </message>
    <message>
        <source>(%1 unpriced)</source>
        <translation>(%1 sin precio)</translation>
    </message>
</context>
<context>
    <name>ValueHistory</name>
    <message>
        <source>The value history &quot;%1&quot; cannot be read: %2</source>
        <translation>El historial de valor &quot;%1&quot; no se puede leer: %2</translation>
    </message>
    <message>
        <source>it has no date, console and owned value columns.</source>
        <translation>no tiene las columnas de fecha, consola y valor de lo que tienes.</translation>
    </message>
</context>
<context>
    <name>tallyvault::AboutTab</name>
    <message>
        <source>Program Name: Tallyvault</source>
        <translation>Nombre del programa: Tallyvault</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versión: </translation>
    </message>
    <message>
        <source>Description: Keeps track of the Sega games, systems and accessories you own.</source>
        <translation>Descripción: lleva la cuenta de los juegos, sistemas y accesorios de Sega que tienes.</translation>
    </message>
    <message>
        <source>Contact: the Tallyvault developers, through the Tallyvault home page.</source>
        <translation>Contacto: los desarrolladores de Tallyvault, a través de la página de inicio de Tallyvault.</translation>
    </message>
    <message>
        <source>Help: The video guide on the right shows how to add games, edit your lists, make backups and print. Questions and suggestions are always welcome on the Tallyvault home page.</source>
        <translation>Ayuda: la guía en vídeo de la derecha muestra cómo añadir juegos, editar tus listas, hacer copias de seguridad e imprimir. Las preguntas y sugerencias son siempre bienvenidas en la página de inicio de Tallyvault.</translation>
    </message>
    <message>
        <source>Have fun with your collection! Tallyvault is free of charge.</source>
        <translation>¡Disfruta de tu colección! Tallyvault es gratuito.</translation>
    </message>
    <message>
        <source>If you like this program consider donating by clicking the donate button on the right.</source>
        <translation>Si te gusta este programa, piensa en hacer un donativo pulsando el botón de donar de la derecha.</translation>
    </message>
    <message>
        <source>Thank You!</source>
        <translation>¡Gracias!</translation>
    </message>
    <message>
        <source>About Tallyvault</source>
        <translation>Acerca de Tallyvault</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Donar</translation>
    </message>
    <message>
        <source>Click to Donate!</source>
        <translation>¡Pulsa para donar!</translation>
    </message>
    <message>
        <source>The catalogues&apos; regions, serials and box-art names, and the releases of Europe, Japan, Brazil, Australia, Korea and Asia, are made from libretro-database (https://github.com/libretro/libretro-database) by its contributors, under the Creative Commons Attribution-ShareAlike 4.0 licence.</source>
        <translation>Las regiones, números de serie y nombres de carátulas de los catálogos, y los lanzamientos de Europa, Japón, Brasil, Australia, Corea y Asia, proceden de libretro-database (https://github.com/libretro/libretro-database), de sus colaboradores, con la licencia Creative Commons Reconocimiento-CompartirIgual 4.0.</translation>
    </message>
    <message>
        <source>Tallyvault is made by the Tallyvault developers (see the Tallyvault home page). It comes with ABSOLUTELY NO WARRANTY. It is free software: you may give copies to others and change it under the conditions of the GNU General Public License, version 3 or any later version.</source>
        <translation>Tallyvault lo hacen los desarrolladores de Tallyvault (consulta la página de inicio de Tallyvault). Se ofrece SIN NINGUNA GARANTÍA. Es software libre: puedes dar copias a otros y modificarlo según las condiciones de la Licencia Pública General de GNU, versión 3 o cualquier versión posterior.</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guía</translation>
    </message>
</context>
<context>
    <name>tallyvault::BackupActions</name>
    <message>
        <source>Caution!!</source>
        <translation>¡¡Cuidado!!</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>Crear copia de seguridad</translation>
    </message>
    <message>
        <source>Your backups have been created!</source>
        <translation>¡Se han creado tus copias de seguridad!</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Restaurar copia de seguridad</translation>
    </message>
    <message>
        <source>You have no backup, create one first!</source>
        <translation>No tienes ninguna copia de seguridad, ¡crea una primero!</translation>
    </message>
    <message>
        <source>Are you sure you want to create a backup?</source>
        <translation>¿Seguro que quieres crear una copia de seguridad?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing, so it was not backed up; its earlier backup, if any, was kept.</source>
        <translation>&quot;%1&quot; no existe, así que no se ha copiado; su copia anterior, si la hay, se ha conservado.</translation>
    </message>
</context>
<context>
    <name>tallyvault::BackupHistoryDialog</name>
    <message>
        <source>Older backups - %1</source>
        <translation>Copias anteriores - %1</translation>
    </message>
    <message>
        <source>The newest %1 backups are kept. Restoring one replaces your list and notes with it.</source>
        <translation>Se guardan las %1 copias más recientes. Restaurar una sustituye tu lista y tus notas por ella.</translation>
    </message>
    <message>
        <source>There are no older backups yet: every &quot;Create Backup!&quot; keeps one.</source>
        <translation>Aún no hay copias anteriores: cada &quot;¡Crear copia!&quot; guarda una.</translation>
    </message>
    <message>
        <source>The lists as they were before a restore or a save are kept too, until you make a backup of your own, and can be restored the same way.</source>
        <translation>Las listas tal como estaban antes de una restauración o de un guardado también se guardan, hasta que hagas una copia tuya, y se pueden restaurar igual.</translation>
    </message>
    <message>
        <source>Older backups</source>
        <translation>Copias anteriores</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>ilegible</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>This backup has no files left.</source>
        <translation>A esta copia no le quedan archivos.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Juegos</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
</context>
<context>
    <name>tallyvault::BoxArtCountLabel</name>
    <message>
        <source>Box art count</source>
        <translation>Recuento de carátulas</translation>
    </message>
    <message>
        <source>Box art: %1 of %2 games</source>
        <translation>Carátulas: %1 de %2 juegos</translation>
    </message>
    <message>
        <source>Box art is looked for in:</source>
        <translation>Las carátulas se buscan en:</translation>
    </message>
    <message>
        <source>a folder named “%1” or “%2” in %3: none found</source>
        <translation>una carpeta llamada “%1” o “%2” en %3: no se ha encontrado ninguna</translation>
    </message>
    <message>
        <source>%1: found</source>
        <translation>%1: encontrada</translation>
    </message>
    <message>
        <source>%1: not there</source>
        <translation>%1: no existe</translation>
    </message>
</context>
<context>
    <name>tallyvault::CollectionEditor</name>
    <message>
        <source>Add To Collection</source>
        <translation>Añadir a la colección</translation>
    </message>
    <message>
        <source>Added and Saved!!</source>
        <translation>¡¡Añadido y guardado!!</translation>
    </message>
    <message>
        <source>Tallyvault Alert</source>
        <translation>Aviso de Tallyvault</translation>
    </message>
    <message>
        <source>Please Select Only One Check Box At A Time.</source>
        <translation>Marca solo una casilla a la vez.</translation>
    </message>
    <message>
        <source>Your Games has changes that are not saved.</source>
        <translation>Tus juegos tiene cambios sin guardar.</translation>
    </message>
    <message>
        <source>You already have %1. Add another copy?</source>
        <translation>Ya tienes %1. ¿Añadir otra copia?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed outside Tallyvault after Tallyvault last read or saved it.<byte value="xd"/>
<byte value="xd"/>
Overwrite it with your text, or load the file&apos;s text in place of yours?</source>
        <translation>&quot;%1&quot; se ha cambiado fuera de Tallyvault después de que Tallyvault lo leyera o guardara por última vez.<byte value="xd"/>
<byte value="xd"/>
¿Sobrescribirlo con tu texto, o cargar el texto del archivo en lugar del tuyo?</translation>
    </message>
    <message>
        <source>Save and remove %1 of %2 games?</source>
        <translation>¿Guardar y quitar %1 de %2 juegos?</translation>
    </message>
    <message>
        <source>Saved!!</source>
        <translation>¡¡Guardado!!</translation>
    </message>
    <message>
        <source>Your Games</source>
        <translation>Tus juegos</translation>
    </message>
    <message>
        <source>Systems / Accessories</source>
        <translation>Sistemas / Accesorios</translation>
    </message>
    <message>
        <source>Tallyvault will not change this file until it can be read, so that nothing in it is lost.</source>
        <translation>Tallyvault no cambiará este archivo hasta que pueda leerlo, para que no se pierda nada de él.</translation>
    </message>
    <message>
        <source>Nothing was saved: Tallyvault does not write to a file it could not read. Make the file readable and try again.</source>
        <translation>No se ha guardado nada: Tallyvault no escribe en un archivo que no ha podido leer. Haz que el archivo se pueda leer y vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>tallyvault::CollectionStatistics</name>
    <message>
        <source>loose</source>
        <translation>suelto</translation>
    </message>
    <message>
        <source>with manual</source>
        <translation>con manual</translation>
    </message>
    <message>
        <source>with box</source>
        <translation>con caja</translation>
    </message>
    <message>
        <source>complete</source>
        <translation>completo</translation>
    </message>
    <message>
        <source>sealed</source>
        <translation>precintado</translation>
    </message>
    <message>
        <source>no condition</source>
        <translation>sin estado</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>owned</source>
        <translation>tienes</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>faltan</translation>
    </message>
    <message>
        <source>completion</source>
        <translation>completado</translation>
    </message>
    <message>
        <source>copies</source>
        <translation>copias</translation>
    </message>
    <message>
        <source>unreadable %1</source>
        <translation>ilegible %1</translation>
    </message>
    <message>
        <source>owned %1</source>
        <translation>tienes %1</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>faltan %1</translation>
    </message>
    <message>
        <source>completion %1</source>
        <translation>completado %1</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valor</translation>
    </message>
    <message>
        <source>priced</source>
        <translation>con precio</translation>
    </message>
    <message>
        <source>to complete</source>
        <translation>para completar</translation>
    </message>
    <message>
        <source>value %1</source>
        <translation>valor %1</translation>
    </message>
    <message>
        <source>paid</source>
        <translation>pagado</translation>
    </message>
    <message>
        <source>copies with a price paid</source>
        <translation>copias con precio pagado</translation>
    </message>
    <message>
        <source>copies paid in another currency</source>
        <translation>copias pagadas en otra moneda</translation>
    </message>
    <message>
        <source>value of the copies with a price paid</source>
        <translation>valor de las copias con precio pagado</translation>
    </message>
    <message>
        <source>bought in %1</source>
        <translation>comprados en %1</translation>
    </message>
    <message>
        <source>condition %1</source>
        <translation>estado %1</translation>
    </message>
    <message>
        <source>value on %1</source>
        <translation>valor a %1</translation>
    </message>
    <message>
        <source>most valuable %1</source>
        <translation>más valioso %1</translation>
    </message>
</context>
<context>
    <name>tallyvault::ColumnMappingDialog</name>
    <message>
        <source>Which column is which?</source>
        <translation>¿Qué columna es cuál?</translation>
    </message>
    <message>
        <source>Say which column holds the games&apos; titles and which their consoles. The first rows of the file:</source>
        <translation>Indica qué columna tiene los títulos de los juegos y cuál sus consolas. Las primeras filas del archivo:</translation>
    </message>
    <message>
        <source>Say which column holds the games&apos; titles. The first rows of the file:</source>
        <translation>Indica qué columna tiene los títulos de los juegos. Las primeras filas del archivo:</translation>
    </message>
    <message>
        <source>The file&apos;s first rows</source>
        <translation>Las primeras filas del archivo</translation>
    </message>
    <message>
        <source>Column &quot;%1&quot; holds</source>
        <translation>La columna &quot;%1&quot; contiene</translation>
    </message>
    <message>
        <source>(not used)</source>
        <translation>(sin usar)</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Consola</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Price paid</source>
        <translation>Precio pagado</translation>
    </message>
    <message>
        <source>Purchase date</source>
        <translation>Fecha de compra</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Región</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Box (yes/no)</source>
        <translation>Caja (sí/no)</translation>
    </message>
    <message>
        <source>Manual (yes/no)</source>
        <translation>Manual (sí/no)</translation>
    </message>
    <message>
        <source>(a column names it)</source>
        <translation>(una columna la indica)</translation>
    </message>
    <message>
        <source>Or every row is for:</source>
        <translation>O todas las filas son de:</translation>
    </message>
</context>
<context>
    <name>tallyvault::ConditionGroup</name>
    <message>
        <source>Condition</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>tallyvault::ConflictMergeDialog</name>
    <message>
        <source>A sync tool left &quot;%1&quot;, a copy of your %2 list made when the list was changed in two places at once. It holds 1 entry your list lacks:</source>
        <translation>Una herramienta de sincronización ha dejado &quot;%1&quot;, una copia de tu lista de %2 creada cuando la lista se cambió en dos sitios a la vez. Tiene 1 entrada que le falta a tu lista:</translation>
    </message>
    <message>
        <source>A sync tool left &quot;%1&quot;, a copy of your %2 list made when the list was changed in two places at once. It holds %3 entries your list lacks:</source>
        <translation>Una herramienta de sincronización ha dejado &quot;%1&quot;, una copia de tu lista de %2 creada cuando la lista se cambió en dos sitios a la vez. Tiene %3 entradas que le faltan a tu lista:</translation>
    </message>
    <message>
        <source>Adding them keeps the copy among the older backups of the list; the copy is removed only if you say so.</source>
        <translation>Al añadirlas, la copia se conserva entre las copias anteriores de la lista; solo se quita si lo pides.</translation>
    </message>
    <message>
        <source>Sync conflict copy</source>
        <translation>Copia en conflicto de la sincronización</translation>
    </message>
    <message>
        <source>Entries your list lacks</source>
        <translation>Entradas que le faltan a tu lista</translation>
    </message>
    <message>
        <source>Add them to the list</source>
        <translation>Añadirlas a la lista</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
</context>
<context>
    <name>tallyvault::ConsoleSearch</name>
    <message>
        <source>Find in your games</source>
        <translation>Buscar en tus juegos</translation>
    </message>
    <message>
        <source>Find in your notes</source>
        <translation>Buscar en tus notas</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Find in this list</source>
        <translation>Buscar en esta lista</translation>
    </message>
</context>
<context>
    <name>tallyvault::ConsoleTab</name>
    <message>
        <source>Box art</source>
        <translation>Carátula</translation>
    </message>
    <message>
        <source>Select Your Game</source>
        <translation>Elige tu juego</translation>
    </message>
    <message>
        <source>Optional Information</source>
        <translation>Información opcional</translation>
    </message>
    <message>
        <source>Select your game</source>
        <translation>Elige tu juego</translation>
    </message>
    <message>
        <source>Custom edit and resources</source>
        <translation>Edición libre y recursos</translation>
    </message>
    <message>
        <source>Your lists</source>
        <translation>Tus listas</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save To Phone / PC</source>
        <translation>Guardar en móvil / PC</translation>
    </message>
    <message>
        <source>Note: This list is still a work in progress.</source>
        <translation>Nota: esta lista aún se está completando.</translation>
    </message>
    <message>
        <source>Optional information</source>
        <translation>Información opcional</translation>
    </message>
    <message>
        <source>You can add any info in this area you like, such as game condition, value, etc...</source>
        <translation>Aquí puedes poner la información que quieras, como el estado del juego, su valor, etc...</translation>
    </message>
    <message>
        <source>How to add a game</source>
        <translation>Cómo añadir un juego</translation>
    </message>
    <message>
        <source>Condition colours</source>
        <translation>Colores de los estados</translation>
    </message>
    <message>
        <source>Add To Collection</source>
        <translation>Añadir a la colección</translation>
    </message>
    <message>
        <source>Adds the game to your list (Enter in the note box does the same)</source>
        <translation>Añade el juego a tu lista (Intro en el cuadro de notas hace lo mismo)</translation>
    </message>
    <message>
        <source>Custom Edit - Add, Remove, Customize!</source>
        <translation>Edición libre - ¡Añade, quita, personaliza!</translation>
    </message>
    <message>
        <source>How to edit your lists</source>
        <translation>Cómo editar tus listas</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Recursos</translation>
    </message>
    <message>
        <source>Create Backup!</source>
        <translation>¡Crear copia!</translation>
    </message>
    <message>
        <source>Restore Backup!</source>
        <translation>¡Restaurar copia!</translation>
    </message>
    <message>
        <source>Your Games</source>
        <translation>Tus juegos</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Tus juegos</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>Saves your games list</source>
        <translation>Guarda tu lista de juegos</translation>
    </message>
    <message>
        <source>Systems / Accessories</source>
        <translation>Sistemas / Accesorios</translation>
    </message>
    <message>
        <source>Systems and accessories</source>
        <translation>Sistemas y accesorios</translation>
    </message>
    <message>
        <source>Saves your systems and accessories notes</source>
        <translation>Guarda tus notas de sistemas y accesorios</translation>
    </message>
    <message>
        <source>Fun Facts</source>
        <translation>Curiosidades</translation>
    </message>
    <message>
        <source>Copy details…</source>
        <translation>Detalles de la copia…</translation>
    </message>
</context>
<context>
    <name>tallyvault::CopyDetails</name>
    <message>
        <source>paid %1</source>
        <comment>written into the games list, which holds Windows-1252 characters only</comment>
        <translation>pagado %1</translation>
    </message>
    <message>
        <source>bought %1</source>
        <comment>written into the games list, which holds Windows-1252 characters only</comment>
        <translation>comprado %1</translation>
    </message>
    <message>
        <source>bought at %1</source>
        <comment>written into the games list, which holds Windows-1252 characters only</comment>
        <translation>comprado en %1</translation>
    </message>
    <message>
        <source>box: %1</source>
        <comment>written into the games list, which holds Windows-1252 characters only</comment>
        <translation>caja: %1</translation>
    </message>
    <message>
        <source>manual: %1</source>
        <comment>written into the games list, which holds Windows-1252 characters only</comment>
        <translation>manual: %1</translation>
    </message>
    <message>
        <source>inserts: %1</source>
        <comment>written into the games list, which holds Windows-1252 characters only</comment>
        <translation>insertos: %1</translation>
    </message>
    <message>
        <source>edition: %1</source>
        <comment>written into the games list, which holds Windows-1252 characters only</comment>
        <translation>edición: %1</translation>
    </message>
</context>
<context>
    <name>tallyvault::CopyDetailsDialog</name>
    <message>
        <source>Copy details</source>
        <translation>Detalles de la copia</translation>
    </message>
    <message>
        <source>Price paid:</source>
        <translation>Precio pagado:</translation>
    </message>
    <message>
        <source>$12.00</source>
        <translation>$12.00</translation>
    </message>
    <message>
        <source>Bought on:</source>
        <translation>Comprado el:</translation>
    </message>
    <message>
        <source>2024-05-01</source>
        <translation>2024-05-01</translation>
    </message>
    <message>
        <source>Bought at:</source>
        <translation>Comprado en:</translation>
    </message>
    <message>
        <source>Box:</source>
        <translation>Caja:</translation>
    </message>
    <message>
        <source>yes, no, torn…</source>
        <translation>sí, no, rota…</translation>
    </message>
    <message>
        <source>Manual:</source>
        <translation>Manual:</translation>
    </message>
    <message>
        <source>Inserts:</source>
        <translation>Insertos:</translation>
    </message>
    <message>
        <source>poster, map…</source>
        <translation>póster, mapa…</translation>
    </message>
    <message>
        <source>Edition:</source>
        <translation>Edición:</translation>
    </message>
    <message>
        <source>Limited Edition, Platinum Hits…</source>
        <translation>Limited Edition, Platinum Hits…</translation>
    </message>
    <message>
        <source>Region:</source>
        <translation>Región:</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>Other notes:</source>
        <translation>Otras notas:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no price Tallyvault reads (such as $12.00 or 12,50 €).</source>
        <translation>&quot;%1&quot; no es un precio que Tallyvault sepa leer (como $12.00 o 12,50 €).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date Tallyvault reads (2024-05-01, 2024-05, 2024 or 5/1/2024).</source>
        <translation>&quot;%1&quot; no es una fecha que Tallyvault sepa leer (2024-05-01, 2024-05, 2024 o 5/1/2024).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no region word (USA, Europe, PAL, Japan…).</source>
        <translation>&quot;%1&quot; no es un nombre de región (USA, Europe, PAL, Japan…).</translation>
    </message>
</context>
<context>
    <name>tallyvault::FindBar</name>
    <message>
        <source>Previous match</source>
        <translation>Resultado anterior</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Resultado siguiente</translation>
    </message>
    <message>
        <source>Close find bar</source>
        <translation>Cerrar la barra de búsqueda</translation>
    </message>
</context>
<context>
    <name>tallyvault::FunFactsPage</name>
    <message>
        <source>Release date</source>
        <translation>Fecha de lanzamiento</translation>
    </message>
    <message>
        <source>Time of loading</source>
        <translation>Hora de apertura</translation>
    </message>
</context>
<context>
    <name>tallyvault::GlobalSearch</name>
    <message>
        <source>Search all consoles</source>
        <translation>Buscar en todas las consolas</translation>
    </message>
    <message>
        <source>Search all consoles (Ctrl+K)</source>
        <translation>Buscar en todas las consolas (Ctrl+K)</translation>
    </message>
    <message>
        <source>Up and Down choose a result, Enter goes to it, Esc clears the field</source>
        <translation>Arriba y Abajo eligen un resultado, Intro va a él, Esc vacía el campo</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Resultados de la búsqueda</translation>
    </message>
    <message>
        <source>owned  </source>
        <translation>lo tienes  </translation>
    </message>
    <message>
        <source>wanted</source>
        <translation>deseado</translation>
    </message>
    <message>
        <source>   … %1 more: type more words to narrow</source>
        <translation>   … %1 más: escribe más palabras para afinar</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>No se ha encontrado nada</translation>
    </message>
    <message>
        <source>1 result</source>
        <translation>1 resultado</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>%1 resultados</translation>
    </message>
</context>
<context>
    <name>tallyvault::HomePrices</name>
    <message>
        <source>Load price guide…</source>
        <translation>Cargar guía de precios…</translation>
    </message>
    <message>
        <source>Read a price guide (a CSV from a price site) to value your games</source>
        <translation>Lee una guía de precios (un CSV de una web de precios) para valorar tus juegos</translation>
    </message>
    <message>
        <source>Save for phone…</source>
        <translation>Guardar para el móvil…</translation>
    </message>
    <message>
        <source>One web page with your games, your want list and what is missing, to open on a phone without a network</source>
        <translation>Una página web con tus juegos, tu lista de deseos y lo que falta, para abrirla en el móvil sin conexión</translation>
    </message>
    <message>
        <source>Prices of the guide of %1</source>
        <translation>Precios de la guía del %1</translation>
    </message>
    <message>
        <source>Load price guide</source>
        <translation>Cargar guía de precios</translation>
    </message>
    <message>
        <source>Price guides (*.csv *.tsv *.txt)</source>
        <translation>Guías de precios (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The price guide is loaded.</source>
        <translation>La guía de precios se ha cargado.</translation>
    </message>
    <message>
        <source>The price guide of %1 is loaded.</source>
        <translation>La guía de precios del %1 se ha cargado.</translation>
    </message>
    <message>
        <source>Save for phone</source>
        <translation>Guardar para el móvil</translation>
    </message>
    <message>
        <source>Tallyvault games.html</source>
        <translation>Juegos de Tallyvault.html</translation>
    </message>
    <message>
        <source>Web page (*.html)</source>
        <translation>Página web (*.html)</translation>
    </message>
    <message>
        <source>Your games are saved in &quot;%1&quot;. Copy the file to your phone and open it in its browser: it needs no network.</source>
        <translation>Tus juegos se han guardado en &quot;%1&quot;. Copia el archivo al móvil y ábrelo en su navegador: no necesita conexión.</translation>
    </message>
    <message>
        <source>Statistics…</source>
        <translation>Estadísticas…</translation>
    </message>
    <message>
        <source>Your collection in pictures: owned and missing, value, value over time, what you paid, games bought per year, conditions</source>
        <translation>Tu colección en gráficos: lo que tienes y lo que falta, valor, valor a lo largo del tiempo, lo que pagaste, juegos comprados por año, estados</translation>
    </message>
    <message>
        <source>Its values could not be added to the value history: %1</source>
        <translation>Sus valores no se han podido añadir al historial de valor: %1</translation>
    </message>
</context>
<context>
    <name>tallyvault::HomeTab</name>
    <message>
        <source>Background picture</source>
        <translation>Imagen de fondo</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Sounds and the start-up screen</source>
        <translation>Sonidos y pantalla de inicio</translation>
    </message>
    <message>
        <source>UnMute</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silencio</translation>
    </message>
    <message>
        <source>Infinite Loop</source>
        <translation>Bucle infinito</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Sega Jukebox</source>
        <translation>Sega Jukebox</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Bajar volumen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Subir volumen</translation>
    </message>
    <message>
        <source>Player display</source>
        <translation>Pantalla del reproductor</translation>
    </message>
    <message>
        <source>Tallyvault Home</source>
        <translation>Web de Tallyvault</translation>
    </message>
    <message>
        <source> Clock</source>
        <translation> Reloj</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Loop On</source>
        <translation>Repetición activada</translation>
    </message>
    <message>
        <source>Loop Off</source>
        <translation>Repetición desactivada</translation>
    </message>
    <message>
        <source>The catalogues now list the releases of: %1.</source>
        <translation>Los catálogos incluyen ahora los lanzamientos de: %1.</translation>
    </message>
</context>
<context>
    <name>tallyvault::HomeTransfer</name>
    <message>
        <source>Import collection…</source>
        <translation>Importar colección…</translation>
    </message>
    <message>
        <source>Export all consoles…</source>
        <translation>Exportar todas las consolas…</translation>
    </message>
    <message>
        <source>Back up everything…</source>
        <translation>Copiar todo…</translation>
    </message>
    <message>
        <source>Restore everything…</source>
        <translation>Restaurar todo…</translation>
    </message>
    <message>
        <source>Import collection</source>
        <translation>Importar colección</translation>
    </message>
    <message>
        <source>Export all consoles</source>
        <translation>Exportar todas las consolas</translation>
    </message>
    <message>
        <source>Back up everything</source>
        <translation>Copia de seguridad de todo</translation>
    </message>
    <message>
        <source>Everything is backed up in &quot;%1&quot;.</source>
        <translation>Se ha hecho una copia de seguridad de todo en &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Restore everything</source>
        <translation>Restaurar todo</translation>
    </message>
    <message>
        <source>Restore everything from &quot;%1&quot;?<byte value="xd"/>
<byte value="xd"/>
The archive&apos;s files replace yours:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Your data folder as it is now is saved first in &quot;%3&quot;.</source>
        <translation>¿Restaurar todo desde &quot;%1&quot;?<byte value="xd"/>
<byte value="xd"/>
Los archivos del zip sustituyen a los tuyos:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Tu carpeta de datos, tal como está ahora, se guarda antes en &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Everything has been restored from &quot;%1&quot;.</source>
        <translation>Se ha restaurado todo desde &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file (a folder, a FIFO or a device), so it was left as it is and not restored.</source>
        <translation>&quot;%1&quot; no es un archivo normal (es una carpeta, un FIFO o un dispositivo), así que se ha dejado como estaba y no se ha restaurado.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>No se ha exportado nada.</translation>
    </message>
</context>
<context>
    <name>tallyvault::ImportPreviewDialog</name>
    <message>
        <source>No row of the file is for one of Tallyvault&apos;s consoles: nothing to add.</source>
        <translation>Ninguna fila del archivo es de una consola de Tallyvault: nada que añadir.</translation>
    </message>
    <message>
        <source>From &quot;%1&quot;:</source>
        <translation>De &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Skipped rows</source>
        <translation>Filas omitidas</translation>
    </message>
    <message>
        <source>add as further copies</source>
        <translation>añadir como copias adicionales</translation>
    </message>
    <message>
        <source>Also adds the rows of games your list holds already, as more copies of them</source>
        <translation>Añade también las filas de juegos que tu lista ya tiene, como copias adicionales</translation>
    </message>
    <message>
        <source>Save report…</source>
        <translation>Guardar informe…</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>No row is skipped.</source>
        <translation>No se omite ninguna fila.</translation>
    </message>
    <message>
        <source> import report.txt</source>
        <translation> informe de importación.txt</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Guardar informe</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
</context>
<context>
    <name>tallyvault::MainWindow</name>
    <message>
        <source>Tallyvault tabs</source>
        <translation>Pestañas de Tallyvault</translation>
    </message>
    <message>
        <source>About / Help</source>
        <translation>Acerca de / Ayuda</translation>
    </message>
    <message>
        <source>%1 / %2: next / previous tab</source>
        <translation>%1 / %2: pestaña siguiente / anterior</translation>
    </message>
    <message>
        <source>Search all consoles</source>
        <translation>Buscar en todas las consolas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>A sync tool left copies of your lists beside them, made when a list was changed in two places at once. Tallyvault shows only the lists themselves: compare each copy with its list, add what you want to keep, then remove the copy.</source>
        <translation>Una herramienta de sincronización ha dejado copias de tus listas junto a ellas, creadas cuando una lista se cambió en dos sitios a la vez. Tallyvault solo muestra las propias listas: compara cada copia con su lista, añade lo que quieras conservar y luego quita la copia.</translation>
    </message>
    <message>
        <source>1 entry was added to your %1 list.</source>
        <translation>Se ha añadido 1 entrada a tu lista de %1.</translation>
    </message>
    <message>
        <source>%1 entries were added to your %2 list.</source>
        <translation>Se han añadido %1 entradas a tu lista de %2.</translation>
    </message>
    <message>
        <source>Remove the copy &quot;%1&quot;? It is kept among the older backups of the list.</source>
        <translation>¿Quitar la copia &quot;%1&quot;? Se conserva entre las copias anteriores de la lista.</translation>
    </message>
</context>
<context>
    <name>tallyvault::MissingPage</name>
    <message>
        <source>Filter missing games</source>
        <translation>Filtrar los juegos que faltan</translation>
    </message>
    <message>
        <source>Wanted only</source>
        <translation>Solo deseados</translation>
    </message>
    <message>
        <source>Show only the games on your want list</source>
        <translation>Mostrar solo los juegos de tu lista de deseos</translation>
    </message>
    <message>
        <source>Missing games</source>
        <translation>Juegos que faltan</translation>
    </message>
    <message>
        <source>Tick a game (or press Space) to put it on your want list</source>
        <translation>Marca un juego (o pulsa Espacio) para ponerlo en tu lista de deseos</translation>
    </message>
    <message>
        <source>Not in the catalogue</source>
        <translation>Fuera del catálogo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print the want list</source>
        <translation>Imprimir la lista de deseos</translation>
    </message>
    <message>
        <source>Print your want list as a checklist (every missing game when nothing is wanted)</source>
        <translation>Imprime tu lista de deseos como lista de control (todos los juegos que faltan si no deseas ninguno)</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Export the want list</source>
        <translation>Exportar la lista de deseos</translation>
    </message>
    <message>
        <source>Save your want list as a spreadsheet (every missing game when nothing is wanted)</source>
        <translation>Guarda tu lista de deseos como hoja de cálculo (todos los juegos que faltan si no deseas ninguno)</translation>
    </message>
    <message>
        <source>Wanted</source>
        <translation>Deseados</translation>
    </message>
    <message>
        <source>Pick in the picker</source>
        <translation>Elegir en el selector</translation>
    </message>
    <message>
        <source>Missing (%1)</source>
        <translation>Faltan (%1)</translation>
    </message>
    <message>
        <source>Not in the catalogue: %1 entries</source>
        <translation>Fuera del catálogo: %1 entradas</translation>
    </message>
    <message>
        <source>The price guide cannot be read.</source>
        <translation>La guía de precios no se puede leer.</translation>
    </message>
    <message>
        <source>No price guide loaded (&quot;Load price guide…&quot; on the home tab).</source>
        <translation>Sin guía de precios cargada (&quot;Cargar guía de precios…&quot; en la pestaña de inicio).</translation>
    </message>
    <message>
        <source>Prices of the guide of %1</source>
        <translation>Precios de la guía del %1</translation>
    </message>
    <message>
        <source>The loose prices of the %1 missing games the guide prices (of %2)</source>
        <translation>Los precios sueltos de los %1 juegos que faltan con precio en la guía (de %2)</translation>
    </message>
    <message>
        <source>Words of a title or a publisher; or a region you collect (&quot;Europe&quot;, &quot;Japan&quot;…) for its games you hold no copy of from there.</source>
        <translation>Palabras de un título o de un editor; o una región que coleccionas (&quot;Europe&quot;, &quot;Japan&quot;…) para sus juegos de los que no tienes ninguna copia de allí.</translation>
    </message>
</context>
<context>
    <name>tallyvault::PageView</name>
    <message>
        <source>This page is not part of the program.</source>
        <translation>Esta página no forma parte del programa.</translation>
    </message>
    <message>
        <source>Loading %1…</source>
        <translation>Cargando %1…</translation>
    </message>
    <message>
        <source>The page could not be loaded: %1</source>
        <translation>No se ha podido cargar la página: %1</translation>
    </message>
</context>
<context>
    <name>tallyvault::PickerSearch</name>
    <message>
        <source>Matching games</source>
        <translation>Juegos que coinciden</translation>
    </message>
    <message>
        <source>Already in your list</source>
        <translation>Ya está en tu lista</translation>
    </message>
    <message>
        <source>Select Your Game</source>
        <translation>Elige tu juego</translation>
    </message>
    <message>
        <source>No game found</source>
        <translation>No se ha encontrado ningún juego</translation>
    </message>
    <message>
        <source>1 game found</source>
        <translation>1 juego encontrado</translation>
    </message>
    <message>
        <source>%1 games found</source>
        <translation>%1 juegos encontrados</translation>
    </message>
</context>
<context>
    <name>tallyvault::SaveFeedback</name>
    <message>
        <source>Add To Collection</source>
        <translation>Añadir a la colección</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Guardar cambios</translation>
    </message>
</context>
<context>
    <name>tallyvault::SettingsDialog</name>
    <message>
        <source>Play sounds</source>
        <translation>Reproducir sonidos</translation>
    </message>
    <message>
        <source>Show the splash</source>
        <translation>Mostrar la pantalla de inicio</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>The start-up sound and the click after a save. &quot;Mute&quot; on the home tab silences them too.</source>
        <translation>El sonido de inicio y el clic después de guardar. &quot;Silencio&quot; en la pestaña de inicio también los silencia.</translation>
    </message>
    <message>
        <source>The start-up screen with its bar. Without it the window shows as soon as your lists are loaded.</source>
        <translation>La pantalla de inicio con su barra. Sin ella, la ventana aparece en cuanto se cargan tus listas.</translation>
    </message>
    <message>
        <source>Volume, mute, loop and the window&apos;s place are kept as you leave them.</source>
        <translation>El volumen, el silencio, la repetición y la posición de la ventana se quedan como los dejes.</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Regiones</translation>
    </message>
    <message>
        <source>The releases your catalogues list: the US releases, and those of the other regions you collect.</source>
        <translation>Los lanzamientos que incluyen tus catálogos: los de EE. UU. y los de las otras regiones que coleccionas.</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>EE. UU.</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japón</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brasil</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australia</translation>
    </message>
    <message>
        <source>Korea</source>
        <translation>Corea</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Asia</translation>
    </message>
</context>
<context>
    <name>tallyvault::SingleInstance</name>
    <message>
        <source>Tallyvault is already running on &quot;%1&quot; (process %2) but does not answer. Close it, or end that process, and start Tallyvault again.</source>
        <translation>Tallyvault ya está abierto en &quot;%1&quot; (proceso %2), pero no responde. Ciérralo, o termina ese proceso, y vuelve a abrir Tallyvault.</translation>
    </message>
</context>
<context>
    <name>tallyvault::SplashWindow</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versión %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>tallyvault::StatisticsCharts</name>
    <message>
        <source>No price guide is loaded: &quot;Load price guide…&quot; on the home tab values your games.</source>
        <translation>No hay ninguna guía de precios cargada: &quot;Cargar guía de precios…&quot; en la pestaña de inicio valora tus juegos.</translation>
    </message>
    <message>
        <source>Owned and missing per console</source>
        <translation>Tienes y faltan por consola</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Consola</translation>
    </message>
    <message>
        <source>Owned</source>
        <translation>Tienes</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Faltan</translation>
    </message>
    <message>
        <source>Completion per console</source>
        <translation>Completado por consola</translation>
    </message>
    <message>
        <source>Completion</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Value per console</source>
        <translation>Valor por consola</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>The loaded price guide prices none of your games.</source>
        <translation>La guía de precios cargada no da precio a ninguno de tus juegos.</translation>
    </message>
    <message>
        <source>Value over time</source>
        <translation>Valor a lo largo del tiempo</translation>
    </message>
    <message>
        <source>Price guide of</source>
        <translation>Guía de precios del</translation>
    </message>
    <message>
        <source>Each price guide loaded adds a point: none has been loaded yet.</source>
        <translation>Cada guía de precios cargada añade un punto: aún no se ha cargado ninguna.</translation>
    </message>
    <message>
        <source>Paid and worth now</source>
        <translation>Pagado y valor actual</translation>
    </message>
    <message>
        <source>Copies with a price paid</source>
        <translation>Copias con precio pagado</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>No note says what a copy cost (such as &quot;paid $12.00&quot;).</source>
        <translation>Ninguna nota dice lo que costó una copia (como &quot;pagado $12.00&quot;).</translation>
    </message>
    <message numerus="yes">
        <source>Paid (%n copies)</source>
        <translation>
            <numerusform>Pagado (%n copia)</numerusform>
            <numerusform>Pagado (%n copias)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Worth now (%n priced)</source>
        <translation>
            <numerusform>Valor actual (%n con precio)</numerusform>
            <numerusform>Valor actual (%n con precio)</numerusform>
        </translation>
    </message>
    <message>
        <source>Games bought per year</source>
        <translation>Juegos comprados por año</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Juegos</translation>
    </message>
    <message>
        <source>No note says when a copy was bought (such as &quot;bought 2024-05-01&quot;).</source>
        <translation>Ninguna nota dice cuándo se compró una copia (como &quot;comprado 2024-05-01&quot;).</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Estados</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copias</translation>
    </message>
    <message>
        <source>The 10 most valuable games you own</source>
        <translation>Los 10 juegos más valiosos que tienes</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
</context>
<context>
    <name>tallyvault::StatisticsDialog</name>
    <message>
        <source>A picture of the numbers in the table beside it.</source>
        <translation>Un gráfico de las cifras de la tabla de al lado.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Save as PNG…</source>
        <translation>Guardar como PNG…</translation>
    </message>
    <message>
        <source>Save as SVG…</source>
        <translation>Guardar como SVG…</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>Imagen SVG (*.svg)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>tallyvault::UnsavedTyping</name>
    <message>
        <source>These changes are not saved:</source>
        <translation>Estos cambios no están guardados:</translation>
    </message>
</context>
</TS>
