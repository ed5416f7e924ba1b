<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutTab</name>
    <message>
        <source>The video guide and the update notifier come with the program and need no online connection.</source>
        <translation>O guia em vídeo e o aviso de atualizações vêm com o programa e não precisam de conexão com a internet.</translation>
    </message>
    <message>
        <source>The video guide and the update notifier are loaded from %1 and need an online connection.</source>
        <translation>O guia em vídeo e o aviso de atualizações são carregados de %1 e precisam de conexão com a internet.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Update Notifier</source>
        <translation>Aviso de atualizações</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Doar</translation>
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
        <translation>O arquivo de configurações &quot;%1&quot; tem mais de %2 MB, mais do que as configurações do Tallyvault chegam a ocupar, por isso não foi lido. O Tallyvault começa com as configurações padrão e deixa o arquivo como está; o que você mudar vale até fechá-lo.</translation>
    </message>
</context>
<context>
    <name>BackupHistory</name>
    <message>
        <source>There is nothing to keep: the games list and the notes file are both missing.</source>
        <translation>Não há nada para guardar: a lista de jogos e o arquivo de anotações não existem.</translation>
    </message>
    <message>
        <source>Could not create the backup folder &quot;%1&quot;.</source>
        <translation>Não foi possível criar a pasta de backups &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Could not keep a copy of &quot;%1&quot; in the backup history: %2</source>
        <translation>Não foi possível guardar uma cópia de &quot;%1&quot; no histórico de backups: %2</translation>
    </message>
    <message>
        <source>The older backups in &quot;%1&quot; cannot be read: %2</source>
        <translation>Os backups anteriores em &quot;%1&quot; não podem ser lidos: %2</translation>
    </message>
    <message>
        <source>before restore, %1</source>
        <translation>antes de restaurar, %1</translation>
    </message>
    <message>
        <source>before save, %1</source>
        <translation>antes de salvar, %1</translation>
    </message>
    <message>
        <source>Your current lists are kept as a backup you can restore.</source>
        <translation>Suas listas atuais ficam guardadas como um backup que você pode restaurar.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 às %2</translation>
    </message>
    <message>
        <source>You&apos;re about to delete your lists and replace them with your backups made on %1.</source>
        <translation>Você está prestes a apagar suas listas e substituí-las pelos backups feitos em %1.</translation>
    </message>
    <message>
        <source>You&apos;re about to delete your lists and replace them with your backups.</source>
        <translation>Você está prestes a apagar suas listas e substituí-las pelos seus backups.</translation>
    </message>
    <message>
        <source>Tallyvault will now restore your backups.</source>
        <translation>O Tallyvault vai restaurar seus backups agora.</translation>
    </message>
    <message>
        <source>sync conflict copy, %1</source>
        <translation>cópia de conflito da sincronização, %1</translation>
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
        <translation>O backup foi feito, mas a cópia datada para &quot;Backups anteriores&quot; não pôde ser guardada: %1</translation>
    </message>
    <message>
        <source>Nothing was restored: your lists as they are could not be kept first, so the restore could not be undone. %1</source>
        <translation>Nada foi restaurado: não foi possível guardar antes suas listas como estão, e a restauração não poderia ser desfeita. %1</translation>
    </message>
    <message>
        <source>There is nothing to back up: the games list and the notes file are both missing.</source>
        <translation>Não há nada para copiar: a lista de jogos e o arquivo de anotações não existem.</translation>
    </message>
    <message>
        <source>The backup of your %1 files</source>
        <translation>O backup dos seus arquivos de %1</translation>
    </message>
    <message>
        <source>The restore of your %1 backup</source>
        <translation>A restauração do seu backup de %1</translation>
    </message>
</context>
<context>
    <name>BoxArtViewer</name>
    <message>
        <source>The %1 box: no %2 box of this game was found.</source>
        <translation>A caixa %1: nenhuma caixa %2 deste jogo foi encontrada.</translation>
    </message>
</context>
<context>
    <name>CollectionImport</name>
    <message>
        <source>holds a character the list cannot store</source>
        <translation>contém um caractere que a lista não consegue guardar</translation>
    </message>
    <message>
        <source>already in your %1 list</source>
        <translation>já está na sua lista de %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the %2 list. Import it on that console&apos;s tab, or with &quot;Import collection…&quot; on the home tab.</source>
        <translation>&quot;%1&quot; é a lista de %2. Importe-a na aba desse console ou com &quot;Importar coleção…&quot; na aba inicial.</translation>
    </message>
    <message>
        <source>This is a games list, but its name does not say which console it belongs to. Import it on that console&apos;s tab, or name it after the console (for example GEN.txt).</source>
        <translation>Esta é uma lista de jogos, mas o nome dela não diz de qual console ela é. Importe-a na aba desse console ou dê a ela o nome do console (por exemplo GEN.txt).</translation>
    </message>
    <message>
        <source>The file is empty: it needs a header row naming its columns (such as Title, Platform).</source>
        <translation>O arquivo está vazio: ele precisa de uma linha de cabeçalho com o nome das colunas (como Title, Platform).</translation>
    </message>
    <message>
        <source>No column of the first row names the games&apos; titles (such as &quot;Title&quot;, &quot;Name&quot; or &quot;Game&quot;). The columns found: %1.</source>
        <translation>Nenhuma coluna da primeira linha indica o título dos jogos (como &quot;Title&quot;, &quot;Name&quot; ou &quot;Game&quot;). Colunas encontradas: %1.</translation>
    </message>
    <message>
        <source>No column of the first row names the console (such as &quot;Console&quot; or &quot;Platform&quot;), so the rows cannot be put on their tabs. The columns found: %1. Import the file on a console&apos;s tab (&quot;Import CSV…&quot; on its Resources page) to add every row to that console.</source>
        <translation>Nenhuma coluna da primeira linha indica o console (como &quot;Console&quot; ou &quot;Platform&quot;), então as linhas não podem ir para as suas abas. Colunas encontradas: %1. Importe o arquivo na aba de um console (&quot;Importar CSV…&quot; na página Recursos dele) para adicionar todas as linhas a esse console.</translation>
    </message>
    <message>
        <source>has more fields than the header</source>
        <translation>tem mais campos que o cabeçalho</translation>
    </message>
    <message>
        <source>names no console</source>
        <translation>não indica console</translation>
    </message>
    <message>
        <source>another platform (%1)</source>
        <translation>outra plataforma (%1)</translation>
    </message>
    <message>
        <source>another console (%1)</source>
        <translation>outro console (%1)</translation>
    </message>
    <message>
        <source>has no title</source>
        <translation>não tem título</translation>
    </message>
    <message>
        <source>not owned (%1)</source>
        <translation>não possuído (%1)</translation>
    </message>
    <message>
        <source>%1 added (%2 matched to the catalogue), %3 already in your list</source>
        <translation>%1 adicionados (%2 encontrados no catálogo), %3 já na sua lista</translation>
    </message>
    <message>
        <source>%1: %2 to add (%3 matched to the catalogue), %4 already in your list</source>
        <translation>%1: %2 a adicionar (%3 encontrados no catálogo), %4 já na sua lista</translation>
    </message>
    <message>
        <source>Skipped 1 row:</source>
        <translation>1 linha ignorada:</translation>
    </message>
    <message>
        <source>Skipped %1 rows:</source>
        <translation>%1 linhas ignoradas:</translation>
    </message>
    <message>
        <source>%1: 1 row</source>
        <translation>%1: 1 linha</translation>
    </message>
    <message>
        <source>%1: %2 rows</source>
        <translation>%1: %2 linhas</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>lines %1</source>
        <translation>linhas %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported. %2</source>
        <translation>&quot;%1&quot; não pode ser importado. %2</translation>
    </message>
    <message>
        <source>%1

Nothing was imported: the list&apos;s games cannot be compared with the file&apos;s.</source>
        <translation>%1

Nada foi importado: os jogos da lista não podem ser comparados com os do arquivo.</translation>
    </message>
    <message>
        <source>No list was changed.</source>
        <translation>Nenhuma lista foi alterada.</translation>
    </message>
    <message>
        <source>Written before this: %1. Not written: %2.</source>
        <translation>Gravadas antes disto: %1. Não gravadas: %2.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 e mais %2</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, a character the list cannot store</source>
        <translation>contém &quot;%1&quot;, um caractere que a lista não consegue guardar</translation>
    </message>
    <message>
        <source>Written in the nearest spelling the list can hold, 1 row:</source>
        <translation>Gravada na grafia mais próxima que a lista consegue guardar, 1 linha:</translation>
    </message>
    <message>
        <source>Written in the nearest spelling the list can hold, %1 rows:</source>
        <translation>Gravadas na grafia mais próxima que a lista consegue guardar, %1 linhas:</translation>
    </message>
    <message>
        <source>written as: %1</source>
        <translation>gravada como: %1</translation>
    </message>
</context>
<context>
    <name>CollectionModel</name>
    <message>
        <source>Nothing was saved: your list as it is could not be kept first, so the save could not be undone. %1</source>
        <translation>Nada foi salvo: não foi possível guardar antes sua lista como está, e o salvamento não poderia ser desfeito. %1</translation>
    </message>
    <message>
        <source>The entry &quot;%1&quot; in Your Games holds &quot;%2&quot;, a character Tallyvault cannot store. Nothing was added: change or remove that entry and save first.</source>
        <translation>A entrada &quot;%1&quot; em Seus jogos contém &quot;%2&quot;, um caractere que o Tallyvault não consegue guardar. Nada foi adicionado: altere ou remova essa entrada e salve primeiro.</translation>
    </message>
</context>
<context>
    <name>CollectionStore</name>
    <message>
        <source>&quot;%1&quot; is one of Tallyvault&apos;s own games lists or notes files, which an export must not replace. Nothing was saved: choose another name or folder.</source>
        <translation>&quot;%1&quot; é uma das listas de jogos ou arquivos de anotações do próprio Tallyvault, que uma exportação não pode substituir. Nada foi salvo: escolha outro nome ou pasta.</translation>
    </message>
    <message>
        <source>Could not create the data folder &quot;%1&quot;.</source>
        <translation>Não foi possível criar a pasta de dados &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Could not create &quot;%1&quot;: %2</source>
        <translation>Não foi possível criar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is one of Tallyvault&apos;s own data files (a backup, the backup history, a want list, the prices, the value history, a journal, a file being written or the lock), which an export must not replace. Nothing was saved: choose another name or folder.</source>
        <translation>&quot;%1&quot; é um dos arquivos de dados do próprio Tallyvault (um backup, o histórico de backups, uma lista de desejos, os preços, o histórico de valores, um diário, um arquivo sendo gravado ou a trava), que uma exportação não pode substituir. Nada foi salvo: escolha outro nome ou pasta.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Tallyvault keeps track of the Sega games you own. With no option it opens its window; with one of the options below it does that one thing without a window and ends.</source>
        <translation>O Tallyvault controla os jogos da Sega que você tem. Sem opções, ele abre a janela; com uma das opções abaixo, ele faz só aquilo, sem janela, e termina.</translation>
    </message>
    <message>
        <source>Run &quot;tallyvault --help&quot; to see what it takes.</source>
        <translation>Execute &quot;tallyvault --help&quot; para ver as opções aceitas.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Argumento inesperado: %1</translation>
    </message>
    <message>
        <source>Choose one of --%1 and --%2.</source>
        <translation>Escolha só uma entre --%1 e --%2.</translation>
    </message>
    <message>
        <source>Say what to do: %1.</source>
        <translation>Diga o que fazer: %1.</translation>
    </message>
    <message>
        <source>--%1 does not go with --%2.</source>
        <translation>--%1 não pode ser usado com --%2.</translation>
    </message>
    <message>
        <source>Says what --import or --prices would do, and writes nothing.</source>
        <translation>Diz o que --import ou --prices fariam, sem gravar nada.</translation>
    </message>
    <message>
        <source>Dry run: nothing was written.</source>
        <translation>Simulação: nada foi gravado.</translation>
    </message>
</context>
<context>
    <name>ConflictCopies</name>
    <message>
        <source>&quot;%1&quot; is a sync tool&apos;s conflict copy of the list. %2</source>
        <translation>&quot;%1&quot; é uma cópia de conflito da lista feita por uma ferramenta de sincronização. %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a sync tool&apos;s conflict copy of the list; it holds no entry the list lacks.</source>
        <translation>&quot;%1&quot; é uma cópia de conflito da lista feita por uma ferramenta de sincronização; não tem nenhuma entrada que falte na lista.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a sync tool&apos;s conflict copy of the list; it holds 1 entry the list lacks.</source>
        <translation>&quot;%1&quot; é uma cópia de conflito da lista feita por uma ferramenta de sincronização; tem 1 entrada que falta na lista.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a sync tool&apos;s conflict copy of the list; it holds %2 entries the list lacks.</source>
        <translation>&quot;%1&quot; é uma cópia de conflito da lista feita por uma ferramenta de sincronização; tem %2 entradas que faltam na lista.</translation>
    </message>
</context>
<context>
    <name>ConflictMerge</name>
    <message>
        <source>&quot;%1&quot; belongs to no console.</source>
        <translation>&quot;%1&quot; não pertence a nenhum console.</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot;: %2</source>
        <translation>Não foi possível remover &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ConsoleProfile</name>
    <message>
        <source>Total SMS Games </source>
        <translation>Total de jogos SMS </translation>
    </message>
    <message>
        <source>Your SMS collection has been restored!</source>
        <translation>Sua coleção de SMS foi restaurada!</translation>
    </message>
    <message>
        <source>SMS Games List</source>
        <translation>Lista de jogos SMS</translation>
    </message>
    <message>
        <source>SMS Systems and Accessories</source>
        <translation>Sistemas e acessórios SMS</translation>
    </message>
    <message>
        <source>• The SMS was released </source>
        <translation>• O SMS foi lançado </translation>
    </message>
    <message>
        <source> Released in the US on 6/1/1986 </source>
        <translation> Lançado nos EUA em 1/6/1986 </translation>
    </message>
    <message>
        <source>• Some older models of the SMS have a hidden games (Snail Maze + Others)</source>
        <translation>• Alguns modelos antigos do SMS têm jogos escondidos (Snail Maze e outros)</translation>
    </message>
    <message>
        <source> Turn it on without a cartridge and press up + both buttons. </source>
        <translation> Ligue-o sem cartucho e aperte para cima + os dois botões. </translation>
    </message>
    <message>
        <source>• There are 114 licensed games in the Sega Master System US library. </source>
        <translation>• A biblioteca americana do Sega Master System tem 114 jogos licenciados. </translation>
    </message>
    <message>
        <source> Sonic the Hedgehog was the last game sold for the system in the United States.</source>
        <translation> Sonic the Hedgehog foi o último jogo vendido para o console nos Estados Unidos.</translation>
    </message>
    <message>
        <source>Total Gen Games </source>
        <translation>Total de jogos Gen </translation>
    </message>
    <message>
        <source>Your Genesis Collection has been restored!</source>
        <translation>Sua coleção de Genesis foi restaurada!</translation>
    </message>
    <message>
        <source>Genesis / 32x / Sega CD Games List</source>
        <translation>Lista de jogos Genesis / 32x / Sega CD</translation>
    </message>
    <message>
        <source>Genesis / 32x / Sega CD Systems and Accessories</source>
        <translation>Sistemas e acessórios Genesis / 32x / Sega CD</translation>
    </message>
    <message>
        <source>• The Genesis was released </source>
        <translation>• O Genesis foi lançado </translation>
    </message>
    <message>
        <source> Released in the US on 8/14/1989 </source>
        <translation> Lançado nos EUA em 14/8/1989 </translation>
    </message>
    <message>
        <source>• The top selling Genesis game was Sonic the Hedgehog at 15 million sold! </source>
        <translation>• O jogo mais vendido do Genesis foi Sonic the Hedgehog, com 15 milhões de cópias! </translation>
    </message>
    <message>
        <source>The last Genesis game was Frogger, released 6.1.1998 in North America.</source>
        <translation>O último jogo do Genesis foi Frogger, lançado em 1/6/1998 na América do Norte.</translation>
    </message>
    <message>
        <source>• The 32X was released in the U.S November 21, 1994. </source>
        <translation>• O 32X foi lançado nos EUA em 21 de novembro de 1994. </translation>
    </message>
    <message>
        <source> The Sega CD was released in the U.S October 15, 1992.</source>
        <translation> O Sega CD foi lançado nos EUA em 15 de outubro de 1992.</translation>
    </message>
    <message>
        <source>Total Sat Games </source>
        <translation>Total de jogos Sat </translation>
    </message>
    <message>
        <source>Your Saturn collection has been restored!</source>
        <translation>Sua coleção de Saturn foi restaurada!</translation>
    </message>
    <message>
        <source>Saturn Games List</source>
        <translation>Lista de jogos Saturn</translation>
    </message>
    <message>
        <source>Saturn Systems and Accessories</source>
        <translation>Sistemas e acessórios Saturn</translation>
    </message>
    <message>
        <source>• The Saturn was released </source>
        <translation>• O Saturn foi lançado </translation>
    </message>
    <message>
        <source> Released in the US on 5/11/1995 </source>
        <translation> Lançado nos EUA em 11/5/1995 </translation>
    </message>
    <message>
        <source>•  The top selling Saturn game was Virtual Fighter 2 at 2.5 million sold! </source>
        <translation>•  O jogo mais vendido do Saturn foi Virtua Fighter 2, com 2,5 milhões de cópias! </translation>
    </message>
    <message>
        <source>The last Saturn game was Magic Knight Rayearth, released 11/30/98 in North America.</source>
        <translation>O último jogo do Saturn foi Magic Knight Rayearth, lançado em 30/11/98 na América do Norte.</translation>
    </message>
    <message>
        <source>• You can not play Call of Duty on the Sega Saturn.</source>
        <translation>• Não dá para jogar Call of Duty no Sega Saturn.</translation>
    </message>
    <message>
        <source>The Sega Saturn does not play PS4 games.</source>
        <translation>O Sega Saturn não roda jogos de PS4.</translation>
    </message>
    <message>
        <source>Total DC Games </source>
        <translation>Total de jogos DC </translation>
    </message>
    <message>
        <source>Your DC collection has been restored!</source>
        <translation>Sua coleção de DC foi restaurada!</translation>
    </message>
    <message>
        <source>DC Games List</source>
        <translation>Lista de jogos DC</translation>
    </message>
    <message>
        <source>DC Systems and Accessories</source>
        <translation>Sistemas e acessórios DC</translation>
    </message>
    <message>
        <source>• The DC was released </source>
        <translation>• O DC foi lançado </translation>
    </message>
    <message>
        <source> Released in the US on 9/9/1999 </source>
        <translation> Lançado nos EUA em 9/9/1999 </translation>
    </message>
    <message>
        <source>• The Sega Dreamcast was the first 128-bit console in the market.</source>
        <translation>• O Sega Dreamcast foi o primeiro console de 128 bits do mercado.</translation>
    </message>
    <message>
        <source> The Dreamcast was also the first console which allowed real-time online play feature.</source>
        <translation> O Dreamcast também foi o primeiro console a permitir jogar online em tempo real.</translation>
    </message>
    <message>
        <source>• The first version of this console was released at a price of $199.99.</source>
        <translation>• A primeira versão deste console foi lançada ao preço de US$ 199,99.</translation>
    </message>
    <message>
        <source>The logo of the Dreamcast console means “origin of power”.</source>
        <translation>O logotipo do Dreamcast significa “origem do poder”.</translation>
    </message>
    <message>
        <source>Total GG Games </source>
        <translation>Total de jogos GG </translation>
    </message>
    <message>
        <source>Your GG collection has been restored!</source>
        <translation>Sua coleção de GG foi restaurada!</translation>
    </message>
    <message>
        <source>GG  Games List</source>
        <translation>Lista de jogos GG</translation>
    </message>
    <message>
        <source>GG Systems and Accessories</source>
        <translation>Sistemas e acessórios GG</translation>
    </message>
    <message>
        <source>• The GG was released </source>
        <translation>• O GG foi lançado </translation>
    </message>
    <message>
        <source> Released in the US on 4/26/1991 </source>
        <translation> Lançado nos EUA em 26/4/1991 </translation>
    </message>
    <message>
        <source>• Just over eight million Game Gear units were sold in all </source>
        <translation>• Foram vendidas pouco mais de oito milhões de unidades do Game Gear </translation>
    </message>
    <message>
        <source> and the top-selling game, to very little surprise, was Sonic the Hedgehog.</source>
        <translation> e o jogo mais vendido, sem nenhuma surpresa, foi Sonic the Hedgehog.</translation>
    </message>
    <message>
        <source>• Technical Specifications - Processor: Zilog Z80 8-bit, Processor Speed: 3.579545 MHz,</source>
        <translation>• Especificações técnicas - Processador: Zilog Z80 de 8 bits, velocidade: 3,579545 MHz,</translation>
    </message>
    <message>
        <source>RAM: 24 KB, Audio: Texas Instruments SN76489, Max Sprites: 64, Sprite Size: 8x8</source>
        <translation>RAM: 24 KB, áudio: Texas Instruments SN76489, máx. de sprites: 64, tamanho do sprite: 8x8</translation>
    </message>
    <message>
        <source>Screen Size: 3.2 In, Res: 160 x 144 pixels, Colors Avail: 4,096, Colors on screen: 32.</source>
        <translation>Tela: 3,2 pol., resolução: 160 x 144 pixels, cores disponíveis: 4.096, cores na tela: 32.</translation>
    </message>
    <message>
        <source>Total PICO Games </source>
        <translation>Total de jogos PICO </translation>
    </message>
    <message>
        <source>Your PICO collection has been restored!</source>
        <translation>Sua coleção de PICO foi restaurada!</translation>
    </message>
    <message>
        <source>PICO Games List</source>
        <translation>Lista de jogos PICO</translation>
    </message>
    <message>
        <source>PICO Systems and Accessories</source>
        <translation>Sistemas e acessórios PICO</translation>
    </message>
    <message>
        <source>• The Sega Pico was released </source>
        <translation>• O Sega Pico foi lançado </translation>
    </message>
    <message>
        <source> Released in the US on 11/1/1994 </source>
        <translation> Lançado nos EUA em 1/11/1994 </translation>
    </message>
    <message>
        <source>• The Sega Pico has only 20 games in the U.S.</source>
        <translation>• O Sega Pico tem só 20 jogos nos EUA.</translation>
    </message>
    <message>
        <source> The system was discontinued in the U.S in 1998.</source>
        <translation> O console foi descontinuado nos EUA em 1998.</translation>
    </message>
    <message>
        <source>• Japan enjoyed nearly 300 games </source>
        <translation>• O Japão ganhou quase 300 jogos </translation>
    </message>
    <message>
        <source> and it wasn&apos;t discontinued there until 2005.</source>
        <translation> e lá ele só foi descontinuado em 2005.</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>The file mixes two character sets; these lines were read as UTF-8 and the rest as Windows-1252: %1. Check the accented letters of what is added.</source>
        <translation>O arquivo mistura dois conjuntos de caracteres; estas linhas foram lidas como UTF-8 e o resto como Windows-1252: %1. Confira as letras acentuadas do que for adicionado.</translation>
    </message>
    <message>
        <source>Line %1: a quoted field is never closed.</source>
        <translation>Linha %1: um campo entre aspas nunca é fechado.</translation>
    </message>
    <message>
        <source>Line %1: a quote inside a quoted field must be doubled (&quot;&quot;).</source>
        <translation>Linha %1: uma aspa dentro de um campo entre aspas precisa ser dobrada (&quot;&quot;).</translation>
    </message>
</context>
<context>
    <name>DataArchive</name>
    <message>
        <source>&quot;%1&quot; cannot be restored: %2 Nothing was changed.</source>
        <translation>&quot;%1&quot; não pode ser restaurado: %2 Nada foi alterado.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>it is not a readable zip archive (%1).</source>
        <translation>não é um arquivo zip legível (%1).</translation>
    </message>
    <message>
        <source>it holds far more files than a data folder.</source>
        <translation>contém muito mais arquivos do que uma pasta de dados.</translation>
    </message>
    <message>
        <source>an entry cannot be read (%1).</source>
        <translation>um item não pode ser lido (%1).</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, a path outside the data folder.</source>
        <translation>contém &quot;%1&quot;, um caminho fora da pasta de dados.</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is not a Tallyvault file.</source>
        <translation>contém &quot;%1&quot;, que não é um arquivo do Tallyvault.</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot; twice.</source>
        <translation>contém &quot;%1&quot; duas vezes.</translation>
    </message>
    <message>
        <source>it holds more older backups of %1 than Tallyvault keeps.</source>
        <translation>contém mais backups anteriores de %1 do que o Tallyvault guarda.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2.</source>
        <translation>&quot;%1&quot; é maior que %2.</translation>
    </message>
    <message>
        <source>its files together are larger than %1.</source>
        <translation>seus arquivos juntos passam de %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is compressed far more than any list can be.</source>
        <translation>&quot;%1&quot; está compactado muito além do que qualquer lista pode estar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read (%2).</source>
        <translation>&quot;%1&quot; não pode ser lido (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged or larger than it claims.</source>
        <translation>&quot;%1&quot; está danificado ou é maior do que declara.</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot; from the archive: %2</source>
        <translation>Não foi possível ler &quot;%1&quot; do arquivo compactado: %2</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>Não foi possível salvar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the disk may be full</source>
        <translation>o disco pode estar cheio</translation>
    </message>
    <message>
        <source>&quot;%1&quot; changed in the archive while it was restored.</source>
        <translation>&quot;%1&quot; mudou no arquivo compactado durante a restauração.</translation>
    </message>
    <message>
        <source>the archive could not be made in memory</source>
        <translation>o arquivo compactado não pôde ser montado na memória</translation>
    </message>
    <message>
        <source>Could not make the archive &quot;%1&quot;: %2</source>
        <translation>Não foi possível criar o arquivo compactado &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read from the archive.</source>
        <translation>&quot;%1&quot; não pode ser lido do arquivo compactado.</translation>
    </message>
    <message>
        <source>The archive holds no &quot;%1&quot;.</source>
        <translation>O arquivo compactado não contém &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Could not create the data folder &quot;%1&quot;.</source>
        <translation>Não foi possível criar a pasta de dados &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Nothing was restored: your %1 files as they are could not be kept first. %2</source>
        <translation>Nada foi restaurado: não foi possível guardar antes seus arquivos de %1 como estão. %2</translation>
    </message>
    <message>
        <source>The restore of everything from %1</source>
        <translation>A restauração de tudo a partir de %1</translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation>%1 jogos</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>anotações</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>backup</translation>
    </message>
    <message>
        <source>%1 older backups</source>
        <translation>%1 backups anteriores</translation>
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
        <translation>Não foi possível criar a pasta de dados &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>DataFolderLock</name>
    <message>
        <source>Tallyvault cannot replace the lock file &quot;%1&quot;, which no running copy holds: %2. Remove it, or make the data folder writable, and start Tallyvault again.</source>
        <translation>O Tallyvault não consegue substituir o arquivo de trava &quot;%1&quot;, que nenhuma cópia em execução está usando: %2. Remova-o, ou permita a gravação na pasta de dados, e abra o Tallyvault de novo.</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>the file system refused it</source>
        <translation>o sistema de arquivos recusou</translation>
    </message>
    <message>
        <source>Tallyvault cannot write its lock file &quot;%1&quot; (%2), so it cannot make sure that no other copy changes your lists at the same time. Make the data folder writable and start Tallyvault again.</source>
        <translation>O Tallyvault não consegue gravar o arquivo de trava &quot;%1&quot; (%2) e, assim, não pode garantir que outra cópia não altere suas listas ao mesmo tempo. Permita a gravação na pasta de dados e abra o Tallyvault de novo.</translation>
    </message>
</context>
<context>
    <name>DataFolderSession</name>
    <message>
        <source>Could not create the data folder &quot;%1&quot;.</source>
        <translation>Não foi possível criar a pasta de dados &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Tallyvault is running on &quot;%1&quot; (process %2).</source>
        <translation>O Tallyvault está aberto em &quot;%1&quot; (processo %2).</translation>
    </message>
    <message>
        <source>The running Tallyvault is restoring or backing up right now: what follows may show part of the lists before it and part after.</source>
        <translation>O Tallyvault aberto está restaurando ou fazendo backup agora: o que segue pode mostrar parte das listas de antes e parte de depois.</translation>
    </message>
    <message>
        <source>A restore or backup in &quot;%1&quot; was left half done and cannot be finished here: the folder cannot be written.</source>
        <translation>Uma restauração ou backup em &quot;%1&quot; ficou pela metade e não pode ser concluída aqui: não é possível gravar na pasta.</translation>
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
        <translation>Backups anteriores…</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Overwrite with my text</source>
        <translation>Sobrescrever com meu texto</translation>
    </message>
    <message>
        <source>Load the file&apos;s text</source>
        <translation>Carregar o texto do arquivo</translation>
    </message>
</context>
<context>
    <name>ExportHtmlCommand</name>
    <message>
        <source>Writes one web page with your games, your want list, the missing games and their values, to open on a phone without a network.</source>
        <translation>Grava uma página web com seus jogos, sua lista de desejos, os jogos que faltam e seus valores, para abrir no celular sem internet.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARQUIVO</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Nada foi gravado.</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; salvo.</translation>
    </message>
</context>
<context>
    <name>ExportLayout</name>
    <message>
        <source>The character &quot;%1&quot; on line %2 of %3 cannot be stored: the exported file uses the Windows-1252 character set. Nothing was saved.</source>
        <translation>O caractere &quot;%1&quot; na linha %2 de %3 não pode ser guardado: o arquivo exportado usa o conjunto de caracteres Windows-1252. Nada foi salvo.</translation>
    </message>
    <message>
        <source>the games list</source>
        <translation>a lista de jogos</translation>
    </message>
    <message>
        <source>the systems and accessories notes</source>
        <translation>as anotações de sistemas e acessórios</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>Set APPDATA to an absolute folder</source>
        <translation>Defina APPDATA como uma pasta absoluta</translation>
    </message>
    <message>
        <source>Set HOME or XDG_DATA_HOME to an absolute folder</source>
        <translation>Defina HOME ou XDG_DATA_HOME como uma pasta absoluta</translation>
    </message>
    <message>
        <source>Tallyvault cannot tell where to keep your lists: %1. Nothing was written. %2 and start Tallyvault again.</source>
        <translation>O Tallyvault não sabe onde guardar suas listas: %1. Nada foi gravado. %2 e abra o Tallyvault de novo.</translation>
    </message>
    <message>
        <source>XDG_DATA_HOME is the relative path &quot;%1&quot;</source>
        <translation>XDG_DATA_HOME é o caminho relativo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>neither HOME nor XDG_DATA_HOME is set</source>
        <translation>nem HOME nem XDG_DATA_HOME estão definidos</translation>
    </message>
    <message>
        <source>HOME is the relative path &quot;%1&quot;</source>
        <translation>HOME é o caminho relativo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the data folder would be &quot;%1&quot;</source>
        <translation>a pasta de dados seria &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file, not a folder</source>
        <translation>&quot;%1&quot; é um arquivo, não uma pasta</translation>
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
        <translation>Aqui você escolhe um jogo na lista suspensa acima. Ela traz todos os jogos lançados oficialmente nos EUA. Se faltar algum jogo, você pode adicioná-lo escolhendo a opção personalizada e preenchendo os dados à mão (ou usar a edição livre abaixo). Depois clique no botão &quot;Adicionar à coleção&quot; para adicionar e salvar o jogo.</translation>
    </message>
    <message>
        <source>You can manually edit your collection to add games that are not included in the preset list, remove games that you already added or add optional information. Use the &quot;Save Changes&quot; button below your list to save changes. If adding more information always begin on the same line the game is on, as the game list will automatically alphabetize it&apos;self.</source>
        <translation>Você pode editar sua coleção à mão para adicionar jogos que não estão na lista pronta, remover jogos que já adicionou ou incluir informações opcionais. Use o botão &quot;Salvar alterações&quot; abaixo da lista para salvar. Ao incluir mais informações, comece sempre na mesma linha do jogo, pois a lista se coloca em ordem alfabética sozinha.</translation>
    </message>
    <message>
        <source>Hint: ALT + 7 (on number pad) makes a •</source>
        <translation>Dica: ALT + 7 (no teclado numérico) faz um •</translation>
    </message>
    <message>
        <source>The System/Accessories area is different you can put anything on any line.  Use the &quot;Save Changes&quot; button under that list to save your changes.</source>
        <translation>A área Sistemas/Acessórios é diferente: você pode escrever qualquer coisa em qualquer linha.  Use o botão &quot;Salvar alterações&quot; abaixo dessa lista para salvar suas alterações.</translation>
    </message>
</context>
<context>
    <name>HomeTransfer</name>
    <message>
        <source>Zip archives (*.zip)</source>
        <translation>Arquivos zip (*.zip)</translation>
    </message>
</context>
<context>
    <name>HuntPrint</name>
    <message>
        <source>%1 want list</source>
        <translation>Lista de desejos de %1</translation>
    </message>
    <message>
        <source>%1 missing games</source>
        <translation>Jogos que faltam de %1</translation>
    </message>
    <message>
        <source> (1 game)</source>
        <translation> (1 jogo)</translation>
    </message>
    <message>
        <source> (%1 games)</source>
        <translation> (%1 jogos)</translation>
    </message>
    <message>
        <source>Loose %1</source>
        <translation>Avulso %1</translation>
    </message>
    <message>
        <source>CIB %1</source>
        <translation>Completo %1</translation>
    </message>
    <message>
        <source>%1 want list.csv</source>
        <translation>%1 lista de desejos.csv</translation>
    </message>
    <message>
        <source>%1 missing games.csv</source>
        <translation>%1 jogos que faltam.csv</translation>
    </message>
    <message>
        <source>Export the hunt</source>
        <translation>Exportar a caçada</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>Adds the games of a collection file (a spreadsheet of any collector&apos;s tool, or Tallyvault&apos;s own export or list file) to your lists, each on its console.</source>
        <translation>Adiciona às suas listas os jogos de um arquivo de coleção (uma planilha de qualquer programa de colecionador, ou uma exportação ou lista do próprio Tallyvault), cada um no seu console.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARQUIVO</translation>
    </message>
    <message>
        <source>No row of the file is for one of Tallyvault&apos;s consoles: nothing to add.</source>
        <translation>Nenhuma linha do arquivo é de um console do Tallyvault: nada a adicionar.</translation>
    </message>
    <message>
        <source>Close it, then import again. Nothing was imported.</source>
        <translation>Feche-o e importe de novo. Nada foi importado.</translation>
    </message>
    <message>
        <source>With --import: the console every row of the file is for, when no column names it (SMS, GEN, SAT, DC, GG or PICO).</source>
        <translation>Com --import: o console de todas as linhas do arquivo, quando nenhuma coluna o indica (SMS, GEN, SAT, DC, GG ou PICO).</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CÓDIGO</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is none of Tallyvault&apos;s consoles: name one of SMS, GEN, SAT, DC, GG or PICO. Nothing was imported.</source>
        <translation>&quot;%1&quot; não é nenhum dos consoles do Tallyvault: indique um de SMS, GEN, SAT, DC, GG ou PICO. Nada foi importado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no column naming the console of its games. Say which console they are for: tallyvault --import FILE --console CODE (SMS, GEN, SAT, DC, GG or PICO). Nothing was imported.</source>
        <translation>&quot;%1&quot; não tem coluna que indique o console dos seus jogos. Diga de qual console eles são: tallyvault --import ARQUIVO --console CÓDIGO (SMS, GEN, SAT, DC, GG ou PICO). Nada foi importado.</translation>
    </message>
</context>
<context>
    <name>ImportFlow</name>
    <message>
        <source>Tallyvault lists (*.txt)</source>
        <translation>Listas do Tallyvault (*.txt)</translation>
    </message>
    <message>
        <source>All Files(*.*)</source>
        <translation>Todos os arquivos(*.*)</translation>
    </message>
    <message>
        <source>Imported.</source>
        <translation>Importado.</translation>
    </message>
    <message>
        <source>Your lists now hold the imported games:</source>
        <translation>Suas listas agora têm os jogos importados:</translation>
    </message>
</context>
<context>
    <name>ImportText</name>
    <message>
        <source> and %1 more</source>
        <translation> e mais %1</translation>
    </message>
    <message>
        <source>It is not a text file (it holds NUL or control bytes), so it cannot be a spreadsheet or a list.</source>
        <translation>Não é um arquivo de texto (contém bytes NUL ou de controle), então não pode ser uma planilha nem uma lista.</translation>
    </message>
    <message>
        <source>It starts as UTF-16 text but is not whole UTF-16 text.</source>
        <translation>Começa como texto UTF-16, mas não é todo em UTF-16.</translation>
    </message>
    <message>
        <source>The file mixes two character sets: most accented lines are UTF-8, but lines %1 are Windows-1252 and were read as such. Check their accents after the import.</source>
        <translation>O arquivo mistura dois conjuntos de caracteres: a maioria das linhas acentuadas está em UTF-8, mas as linhas %1 estão em Windows-1252 e foram lidas assim. Confira os acentos delas depois da importação.</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>The restore of everything from an archive</source>
        <translation>A restauração de tudo a partir de um arquivo compactado</translation>
    </message>
    <message>
        <source>The backup of your %1 files</source>
        <translation>O backup dos seus arquivos de %1</translation>
    </message>
    <message>
        <source>The restore of your %1 backup</source>
        <translation>A restauração do seu backup de %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged</source>
        <translation>&quot;%1&quot; está danificado</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of Tallyvault&apos;s journals</source>
        <translation>&quot;%1&quot; não é um dos diários do Tallyvault</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names files that are not its own (&quot;%2&quot;)</source>
        <translation>&quot;%1&quot; cita arquivos que não são dele (&quot;%2&quot;)</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: an earlier change to these files is not finished yet; start Tallyvault again to finish it.</source>
        <translation>Não foi possível salvar &quot;%1&quot;: uma alteração anterior nesses arquivos ainda não terminou; abra o Tallyvault de novo para concluí-la.</translation>
    </message>
    <message>
        <source> The change will be finished at the next start of Tallyvault.</source>
        <translation> A alteração será concluída na próxima vez que o Tallyvault for aberto.</translation>
    </message>
    <message>
        <source>Could not create the folder &quot;%1&quot;.</source>
        <translation>Não foi possível criar a pasta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>Não foi possível salvar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot;: %2</source>
        <translation>Não foi possível remover &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>An unfinished change to your lists could not be checked: %1. The files it names were left as they are.</source>
        <translation>Uma alteração inacabada nas suas listas não pôde ser verificada: %1. Os arquivos citados nela ficaram como estão.</translation>
    </message>
    <message>
        <source>An unfinished change to your lists could not be checked: %1. It was set aside as &quot;%2&quot;; the files it names were left as they are.</source>
        <translation>Uma alteração inacabada nas suas listas não pôde ser verificada: %1. Ela foi posta de lado como &quot;%2&quot;; os arquivos citados nela ficaram como estão.</translation>
    </message>
    <message>
        <source>%1 was interrupted when Tallyvault stopped, before any file was replaced; it has been undone and your files are as they were.</source>
        <translation>%1 foi interrompida quando o Tallyvault parou, antes de qualquer arquivo ser substituído; ela foi desfeita e seus arquivos estão como antes.</translation>
    </message>
    <message>
        <source>%1 was interrupted when Tallyvault stopped; it has now been finished.</source>
        <translation>%1 foi interrompida quando o Tallyvault parou; agora ela foi concluída.</translation>
    </message>
    <message>
        <source>%1 was interrupted when Tallyvault stopped and could not be finished: %2. It will be tried again at the next start.</source>
        <translation>%1 foi interrompida quando o Tallyvault parou e não pôde ser concluída: %2. Ela será tentada de novo na próxima abertura.</translation>
    </message>
</context>
<context>
    <name>Links</name>
    <message>
        <source>the Tallyvault developers</source>
        <translation>os desenvolvedores do Tallyvault</translation>
    </message>
    <message>
        <source> - Price guide from </source>
        <translation> - Guia de preços do </translation>
    </message>
    <message>
        <source> Search </source>
        <translation> Pesquisa </translation>
    </message>
    <message>
        <source>Sega Age - Home Page from </source>
        <translation>Sega Age - Página inicial do </translation>
    </message>
    <message>
        <source>Tallyvault - Home Page</source>
        <translation>Tallyvault - Página inicial</translation>
    </message>
    <message>
        <source>Download Other Programs by: </source>
        <translation>Baixe outros programas de: </translation>
    </message>
    <message>
        <source> - Video Game Reviews and Much More.</source>
        <translation> - Análises de videogames e muito mais.</translation>
    </message>
</context>
<context>
    <name>Money</name>
    <message>
        <source>more than %1</source>
        <translation>mais de %1</translation>
    </message>
</context>
<context>
    <name>NewEntry</name>
    <message>
        <source>Pick a game from the list, or type its name, before adding it. Nothing was added.</source>
        <translation>Escolha um jogo na lista, ou digite o nome dele, antes de adicionar. Nada foi adicionado.</translation>
    </message>
    <message>
        <source>The game name in the picker holds &quot;%1&quot;, a character Tallyvault cannot store. Nothing was added.</source>
        <translation>O nome do jogo na caixa de escolha contém &quot;%1&quot;, um caractere que o Tallyvault não consegue guardar. Nada foi adicionado.</translation>
    </message>
    <message>
        <source>The note box holds &quot;%1&quot;, a character Tallyvault cannot store. Nothing was added.</source>
        <translation>A caixa de observações contém &quot;%1&quot;, um caractere que o Tallyvault não consegue guardar. Nada foi adicionado.</translation>
    </message>
</context>
<context>
    <name>Ownership</name>
    <message>
        <source>You own %1 of %2 catalogue games (%3%)</source>
        <translation>Você tem %1 de %2 jogos do catálogo (%3%)</translation>
    </message>
</context>
<context>
    <name>PagePrinter</name>
    <message>
        <source>Could not print: no printer is available. The print dialog can print into a PDF file instead.</source>
        <translation>Não foi possível imprimir: nenhuma impressora disponível. Na janela de impressão você pode imprimir em um arquivo PDF.</translation>
    </message>
    <message>
        <source>Could not print to &quot;%1&quot;: the file cannot be written.</source>
        <translation>Não foi possível imprimir em &quot;%1&quot;: o arquivo não pode ser gravado.</translation>
    </message>
    <message>
        <source>Could not print: no printer is available.</source>
        <translation>Não foi possível imprimir: nenhuma impressora disponível.</translation>
    </message>
    <message>
        <source>Could not print on &quot;%1&quot;: the printer is not available.</source>
        <translation>Não foi possível imprimir em &quot;%1&quot;: a impressora não está disponível.</translation>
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
        <translation>avulso %1</translation>
    </message>
    <message>
        <source>CIB %1</source>
        <translation>Completo %1</translation>
    </message>
    <message>
        <source>wanted</source>
        <translation>desejado</translation>
    </message>
    <message>
        <source>Owned %1 of %2 (%3%)</source>
        <translation>Tenho %1 de %2 (%3%)</translation>
    </message>
    <message>
        <source>Your games (%1)</source>
        <translation>Seus jogos (%1)</translation>
    </message>
    <message>
        <source>Wanted (%1)</source>
        <translation>Desejados (%1)</translation>
    </message>
    <message>
        <source>Missing (%1)</source>
        <translation>Faltam (%1)</translation>
    </message>
    <message>
        <source>Tallyvault: my games</source>
        <translation>Tallyvault: meus jogos</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Salvo em %1</translation>
    </message>
    <message>
        <source>All consoles: %1</source>
        <translation>Todos os consoles: %1</translation>
    </message>
    <message>
        <source>prices from the loaded guide</source>
        <translation>preços do guia carregado</translation>
    </message>
    <message>
        <source>prices from the guide of %1</source>
        <translation>preços do guia de %1</translation>
    </message>
    <message>
        <source>Search all lists</source>
        <translation>Pesquisar em todas as listas</translation>
    </message>
    <message>
        <source>No game matches.</source>
        <translation>Nenhum jogo corresponde.</translation>
    </message>
    <message>
        <source>Value over time: %1</source>
        <translation>Valor ao longo do tempo: %1</translation>
    </message>
    <message numerus="yes">
        <source>You own %1 of %2 catalogue games (%3) in %n copies</source>
        <translation>
            <numerusform>Você tem %1 de %2 jogos do catálogo (%3) em %n cópia</numerusform>
            <numerusform>Você tem %1 de %2 jogos do catálogo (%3) em %n cópias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paid %1 for %n copies</source>
        <translation>
            <numerusform>Pagou %1 por %n cópia</numerusform>
            <numerusform>Pagou %1 por %n cópias</numerusform>
        </translation>
    </message>
    <message>
        <source>worth %1 now</source>
        <translation>valem %1 hoje</translation>
    </message>
    <message>
        <source>Bought per year: %1</source>
        <translation>Compras por ano: %1</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>Error loading picture </source>
        <translation>Erro ao carregar a imagem </translation>
    </message>
</context>
<context>
    <name>PriceGuide</name>
    <message>
        <source>(no name)</source>
        <translation>(sem nome)</translation>
    </message>
    <message>
        <source>This price guide cannot be used: %1 Its columns are: %2.</source>
        <translation>Este guia de preços não pode ser usado: %1 As colunas dele são: %2.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>Priced %1 of %2 catalogue games</source>
        <translation>Preço de %1 de %2 jogos do catálogo</translation>
    </message>
    <message>
        <source>1 row of these consoles names no catalogue game, or more than one alike.</source>
        <translation>1 linha destes consoles não corresponde a nenhum jogo do catálogo, ou corresponde a mais de um parecido.</translation>
    </message>
    <message>
        <source>%1 rows of these consoles name no catalogue game, or more than one alike.</source>
        <translation>%1 linhas destes consoles não correspondem a nenhum jogo do catálogo, ou correspondem a mais de um parecido.</translation>
    </message>
    <message>
        <source>1 row names a game an earlier row priced already (the first was kept).</source>
        <translation>1 linha cita um jogo que uma linha anterior já precificou (a primeira foi mantida).</translation>
    </message>
    <message>
        <source>%1 rows name a game an earlier row priced already (the first was kept).</source>
        <translation>%1 linhas citam um jogo que uma linha anterior já precificou (a primeira foi mantida).</translation>
    </message>
    <message>
        <source>1 row is of another platform or another region&apos;s release.</source>
        <translation>1 linha é de outra plataforma ou de um lançamento de outra região.</translation>
    </message>
    <message>
        <source>%1 rows are of other platforms or other regions&apos; releases.</source>
        <translation>%1 linhas são de outras plataformas ou de lançamentos de outras regiões.</translation>
    </message>
    <message>
        <source>1 price could not be read and was skipped.</source>
        <translation>1 preço não pôde ser lido e foi ignorado.</translation>
    </message>
    <message>
        <source>%1 prices could not be read and were skipped.</source>
        <translation>%1 preços não puderam ser lidos e foram ignorados.</translation>
    </message>
    <message>
        <source>This price guide cannot be read: %1</source>
        <translation>Este guia de preços não pode ser lido: %1</translation>
    </message>
    <message>
        <source>This price guide is empty.</source>
        <translation>Este guia de preços está vazio.</translation>
    </message>
    <message>
        <source>it has no title column and no price column.</source>
        <translation>não tem coluna de título nem coluna de preço.</translation>
    </message>
    <message>
        <source>it has no title column (such as &quot;product-name&quot;).</source>
        <translation>não tem coluna de título (como &quot;product-name&quot;).</translation>
    </message>
    <message>
        <source>it has no price column (such as &quot;loose-price&quot; or &quot;cib-price&quot;).</source>
        <translation>não tem coluna de preço (como &quot;loose-price&quot; ou &quot;cib-price&quot;).</translation>
    </message>
    <message>
        <source>it has no console column (such as &quot;console-name&quot;), so its games cannot be told apart by console.</source>
        <translation>não tem coluna de console (como &quot;console-name&quot;), então os jogos não podem ser separados por console.</translation>
    </message>
    <message>
        <source>This price guide prices none of the catalogue&apos;s games, so the prices kept now stay as they are.</source>
        <translation>Este guia de preços não tem preço para nenhum jogo do catálogo, então os preços guardados ficam como estão.</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: it is not a regular file.</source>
        <translation>Não foi possível ler &quot;%1&quot;: não é um arquivo comum.</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: it is larger than %2 MB, too big for a price guide.</source>
        <translation>Não foi possível ler &quot;%1&quot;: tem mais de %2 MB, grande demais para um guia de preços.</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <translation>Não foi possível ler &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>não é um arquivo comum.</translation>
    </message>
    <message>
        <source>1 price could be read two ways (&quot;%1&quot;: a decimal point, or a thousands separator?) and was skipped.</source>
        <translation>1 preço pode ser lido de duas formas (&quot;%1&quot;: ponto decimal ou separador de milhares?) e foi ignorado.</translation>
    </message>
    <message>
        <source>%1 prices could be read two ways (such as &quot;%2&quot;: a decimal point, or a thousands separator?) and were skipped.</source>
        <translation>%1 preços podem ser lidos de duas formas (como &quot;%2&quot;: ponto decimal ou separador de milhares?) e foram ignorados.</translation>
    </message>
    <message>
        <source>1 price in %1, not in the guide&apos;s %2, was skipped.</source>
        <translation>1 preço em %1, e não em %2 como o guia, foi ignorado.</translation>
    </message>
    <message>
        <source>%1 prices in another currency (such as %2) than the guide&apos;s %3 were skipped.</source>
        <translation>%1 preços em outra moeda (como %2) que não a do guia, %3, foram ignorados.</translation>
    </message>
</context>
<context>
    <name>PriceTable</name>
    <message>
        <source>The price guide &quot;%1&quot; cannot be read: %2</source>
        <translation>O guia de preços &quot;%1&quot; não pode ser lido: %2</translation>
    </message>
    <message>
        <source>it has no console and catalogue-row columns.</source>
        <translation>não tem as colunas de console e de linha do catálogo.</translation>
    </message>
</context>
<context>
    <name>PricesCommand</name>
    <message>
        <source>Loads a price guide (a CSV as price sites export it) in place of the one kept, and says how many catalogue games of each console it prices.</source>
        <translation>Carrega um guia de preços (um CSV como os sites de preços exportam) no lugar do guardado e diz quantos jogos do catálogo de cada console ele precifica.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARQUIVO</translation>
    </message>
    <message>
        <source>The prices kept stay as they are.</source>
        <translation>Os preços guardados ficam como estão.</translation>
    </message>
    <message>
        <source>Close it, or use &quot;Load price guide…&quot; in its window. Nothing was changed.</source>
        <translation>Feche-o ou use &quot;Carregar guia de preços…&quot; na janela dele. Nada foi alterado.</translation>
    </message>
    <message>
        <source>The price guide is loaded, but its values could not be added to the value history: %1</source>
        <translation>O guia de preços foi carregado, mas seus valores não puderam ser adicionados ao histórico de valor: %1</translation>
    </message>
</context>
<context>
    <name>PrintExport</name>
    <message>
        <source>Text Files(*.txt)</source>
        <translation>Arquivos de texto(*.txt)</translation>
    </message>
    <message>
        <source>All Files(*.*)</source>
        <translation>Todos os arquivos(*.*)</translation>
    </message>
    <message>
        <source>Save - Browse To Phone Dir.</source>
        <translation>Salvar - Procurar a pasta do celular.</translation>
    </message>
    <message>
        <source>Spreadsheet (*.csv)</source>
        <translation>Planilha (*.csv)</translation>
    </message>
</context>
<context>
    <name>ReleaseAge</name>
    <message>
        <source> Days, </source>
        <translation> dias, </translation>
    </message>
    <message>
        <source> ago </source>
        <translation> atrás </translation>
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
        <translation>Mostra os números da coleção, um fato por linha como &quot;&lt;fato&gt;: &lt;valor&gt;&quot;: jogos que você tem e que faltam por console, conclusão, valor, quanto você pagou, jogos comprados por ano, condições, o valor por cada guia de preços carregado e os dez jogos mais valiosos que você tem.</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>owned %1 of %2 (%3%)</source>
        <translation>tem %1 de %2 (%3%)</translation>
    </message>
    <message>
        <source>value %1 (%2 of %3 priced)</source>
        <translation>valor %1 (%2 de %3 com preço)</translation>
    </message>
    <message>
        <source>%1 wanted</source>
        <translation>%1 desejados</translation>
    </message>
    <message>
        <source>%1 %2 owned %3 of %4 (%5%)</source>
        <translation>%1 %2 tem %3 de %4 (%5%)</translation>
    </message>
</context>
<context>
    <name>SummaryCommand</name>
    <message>
        <source>Prints one line per console: how many catalogue games you own, their value by the loaded price guide, and how many you want.</source>
        <translation>Mostra uma linha por console: quantos jogos do catálogo você tem, o valor deles pelo guia de preços carregado e quantos você deseja.</translation>
    </message>
</context>
<context>
    <name>TextEncoding</name>
    <message>
        <source>The character &quot;%1&quot; on line %2 cannot be stored: the list files use the Windows-1252 character set. Nothing was saved.</source>
        <translation>O caractere &quot;%1&quot; na linha %2 não pode ser guardado: os arquivos das listas usam o conjunto de caracteres Windows-1252. Nada foi salvo.</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Could not %1 &quot;%2&quot;: %3</source>
        <translation>Não foi possível %1 &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>the file could not be written completely (is the disk full?)</source>
        <translation>o arquivo não pôde ser gravado por inteiro (o disco está cheio?)</translation>
    </message>
    <message>
        <source>save</source>
        <translation>salvar</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>it is not a regular file (a device, a pipe or a socket), and Tallyvault saves only over a regular file or under a new name</source>
        <translation>não é um arquivo comum (é um dispositivo, um pipe ou um socket), e o Tallyvault só salva sobre um arquivo comum ou com um nome novo</translation>
    </message>
</context>
<context>
    <name>TitleCards</name>
    <message>
        <source>No Art</source>
        <translation>Sem capa</translation>
    </message>
</context>
<context>
    <name>Translations</name>
    <message>
        <source>en</source>
        <comment>the language of this translation, as HTML names it: pt-BR, de, fr</comment>
        <translation>pt-BR</translation>
    </message>
</context>
<context>
    <name>UserFile</name>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <translation>Não foi possível ler &quot;%1&quot;: %2</translation>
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
        <translation>tem mais de %1, mais do que o Tallyvault lê de um arquivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>another program kept changing it while Tallyvault read it. Try again once it is done.</source>
        <translation>outro programa continuou alterando o arquivo enquanto o Tallyvault o lia. Tente de novo quando ele terminar.</translation>
    </message>
</context>
<context>
    <name>Valuation</name>
    <message>
        <source>Value of your games: %1 (%2 of %3 priced)</source>
        <translation>Valor dos seus jogos: %1 (%2 de %3 com preço)</translation>
    </message>
    <message>
        <source>To complete: %1</source>
        <translation>Para completar: %1</translation>
    </message>
    <message>
        <source>(%1 unpriced)</source>
        <translation>(%1 sem preço)</translation>
    </message>
</context>
<context>
    <name>ValueHistory</name>
    <message>
        <source>The value history &quot;%1&quot; cannot be read: %2</source>
        <translation>O histórico de valor &quot;%1&quot; não pode ser lido: %2</translation>
    </message>
    <message>
        <source>it has no date, console and owned value columns.</source>
        <translation>ele não tem as colunas de data, console e valor dos jogos.</translation>
    </message>
</context>
<context>
    <name>tallyvault::AboutTab</name>
    <message>
        <source>Program Name: Tallyvault</source>
        <translation>Nome do programa: Tallyvault</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versão: </translation>
    </message>
    <message>
        <source>Description: Keeps track of the Sega games, systems and accessories you own.</source>
        <translation>Descrição: controla os jogos, sistemas e acessórios da Sega que você tem.</translation>
    </message>
    <message>
        <source>Contact: the Tallyvault developers, through the Tallyvault home page.</source>
        <translation>Contato: os desenvolvedores do Tallyvault, pela página inicial do Tallyvault.</translation>
    </message>
    <message>
        <source>Help: The video guide on the right shows how to add games, edit your lists, make backups and print. Questions and suggestions are always welcome on the Tallyvault home page.</source>
        <translation>Ajuda: o guia em vídeo à direita mostra como adicionar jogos, editar suas listas, fazer backups e imprimir. Perguntas e sugestões são sempre bem-vindas na página inicial do Tallyvault.</translation>
    </message>
    <message>
        <source>Have fun with your collection! Tallyvault is free of charge.</source>
        <translation>Divirta-se com sua coleção! O Tallyvault é gratuito.</translation>
    </message>
    <message>
        <source>If you like this program consider donating by clicking the donate button on the right.</source>
        <translation>Se você gosta deste programa, considere fazer uma doação clicando no botão de doação à direita.</translation>
    </message>
    <message>
        <source>Thank You!</source>
        <translation>Obrigado!</translation>
    </message>
    <message>
        <source>About Tallyvault</source>
        <translation>Sobre o Tallyvault</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Doar</translation>
    </message>
    <message>
        <source>Click to Donate!</source>
        <translation>Clique para doar!</translation>
    </message>
    <message>
        <source>The catalogues&apos; regions, serials and box-art names, and the releases of Europe, Japan, Brazil, Australia, Korea and Asia, are made from libretro-database (https://github.com/libretro/libretro-database) by its contributors, under the Creative Commons Attribution-ShareAlike 4.0 licence.</source>
        <translation>As regiões, os números de série e os nomes das capas dos catálogos, e os lançamentos da Europa, do Japão, do Brasil, da Austrália, da Coreia e da Ásia, são feitos a partir do libretro-database (https://github.com/libretro/libretro-database), por seus colaboradores, sob a licença Creative Commons Atribuição-CompartilhaIgual 4.0.</translation>
    </message>
    <message>
        <source>Tallyvault is made by the Tallyvault developers (see the Tallyvault home page). It comes with ABSOLUTELY NO WARRANTY. It is free software: you may give copies to others and change it under the conditions of the GNU General Public License, version 3 or any later version.</source>
        <translation>O Tallyvault é feito pelos desenvolvedores do Tallyvault (veja a página inicial do Tallyvault). Ele vem SEM NENHUMA GARANTIA. É software livre: você pode dar cópias a outras pessoas e modificá-lo sob as condições da Licença Pública Geral GNU, versão 3 ou qualquer versão posterior.</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guia</translation>
    </message>
</context>
<context>
    <name>tallyvault::BackupActions</name>
    <message>
        <source>Caution!!</source>
        <translation>Cuidado!!</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>Criar backup</translation>
    </message>
    <message>
        <source>Your backups have been created!</source>
        <translation>Seus backups foram criados!</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Restaurar backup</translation>
    </message>
    <message>
        <source>You have no backup, create one first!</source>
        <translation>Você não tem backup, crie um primeiro!</translation>
    </message>
    <message>
        <source>Are you sure you want to create a backup?</source>
        <translation>Tem certeza de que quer criar um backup?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing, so it was not backed up; its earlier backup, if any, was kept.</source>
        <translation>&quot;%1&quot; não existe, então não entrou no backup; o backup anterior dele, se houver, foi mantido.</translation>
    </message>
</context>
<context>
    <name>tallyvault::BackupHistoryDialog</name>
    <message>
        <source>Older backups - %1</source>
        <translation>Backups anteriores - %1</translation>
    </message>
    <message>
        <source>The newest %1 backups are kept. Restoring one replaces your list and notes with it.</source>
        <translation>Os %1 backups mais recentes são guardados. Restaurar um deles substitui sua lista e suas anotações por ele.</translation>
    </message>
    <message>
        <source>There are no older backups yet: every &quot;Create Backup!&quot; keeps one.</source>
        <translation>Ainda não há backups anteriores: cada &quot;Criar backup!&quot; guarda um.</translation>
    </message>
    <message>
        <source>The lists as they were before a restore or a save are kept too, until you make a backup of your own, and can be restored the same way.</source>
        <translation>As listas como estavam antes de uma restauração ou de um salvamento também são guardadas, até você fazer um backup seu, e podem ser restauradas do mesmo jeito.</translation>
    </message>
    <message>
        <source>Older backups</source>
        <translation>Backups anteriores</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>ilegível</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>This backup has no files left.</source>
        <translation>Este backup não tem mais arquivos.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Jogos</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Anotações</translation>
    </message>
</context>
<context>
    <name>tallyvault::BoxArtCountLabel</name>
    <message>
        <source>Box art count</source>
        <translation>Contagem de capas</translation>
    </message>
    <message>
        <source>Box art: %1 of %2 games</source>
        <translation>Capas: %1 de %2 jogos</translation>
    </message>
    <message>
        <source>Box art is looked for in:</source>
        <translation>As capas são procuradas em:</translation>
    </message>
    <message>
        <source>a folder named “%1” or “%2” in %3: none found</source>
        <translation>uma pasta chamada “%1” ou “%2” em %3: nenhuma encontrada</translation>
    </message>
    <message>
        <source>%1: found</source>
        <translation>%1: encontrada</translation>
    </message>
    <message>
        <source>%1: not there</source>
        <translation>%1: não existe</translation>
    </message>
</context>
<context>
    <name>tallyvault::CollectionEditor</name>
    <message>
        <source>Add To Collection</source>
        <translation>Adicionar à coleção</translation>
    </message>
    <message>
        <source>Added and Saved!!</source>
        <translation>Adicionado e salvo!!</translation>
    </message>
    <message>
        <source>Tallyvault Alert</source>
        <translation>Alerta do Tallyvault</translation>
    </message>
    <message>
        <source>Please Select Only One Check Box At A Time.</source>
        <translation>Marque só uma caixa de cada vez.</translation>
    </message>
    <message>
        <source>Your Games has changes that are not saved.</source>
        <translation>A página Seus jogos tem alterações que não foram salvas.</translation>
    </message>
    <message>
        <source>You already have %1. Add another copy?</source>
        <translation>Você já tem %1. Adicionar outra cópia?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed outside Tallyvault after Tallyvault last read or saved it.<byte value="xd"/>
<byte value="xd"/>
Overwrite it with your text, or load the file&apos;s text in place of yours?</source>
        <translation>&quot;%1&quot; foi alterado fora do Tallyvault depois da última vez que o Tallyvault o leu ou salvou.<byte value="xd"/>
<byte value="xd"/>
Sobrescrever com o seu texto ou carregar o texto do arquivo no lugar do seu?</translation>
    </message>
    <message>
        <source>Save and remove %1 of %2 games?</source>
        <translation>Salvar e remover %1 de %2 jogos?</translation>
    </message>
    <message>
        <source>Saved!!</source>
        <translation>Salvo!!</translation>
    </message>
    <message>
        <source>Your Games</source>
        <translation>Seus jogos</translation>
    </message>
    <message>
        <source>Systems / Accessories</source>
        <translation>Sistemas/Acessórios</translation>
    </message>
    <message>
        <source>Tallyvault will not change this file until it can be read, so that nothing in it is lost.</source>
        <translation>O Tallyvault não vai alterar este arquivo enquanto não conseguir lê-lo, para que nada nele se perca.</translation>
    </message>
    <message>
        <source>Nothing was saved: Tallyvault does not write to a file it could not read. Make the file readable and try again.</source>
        <translation>Nada foi salvo: o Tallyvault não grava num arquivo que não conseguiu ler. Deixe o arquivo legível e tente de novo.</translation>
    </message>
</context>
<context>
    <name>tallyvault::CollectionStatistics</name>
    <message>
        <source>loose</source>
        <translation>avulso</translation>
    </message>
    <message>
        <source>with manual</source>
        <translation>com manual</translation>
    </message>
    <message>
        <source>with box</source>
        <translation>com caixa</translation>
    </message>
    <message>
        <source>complete</source>
        <translation>completo</translation>
    </message>
    <message>
        <source>sealed</source>
        <translation>lacrado</translation>
    </message>
    <message>
        <source>no condition</source>
        <translation>sem condição</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>owned</source>
        <translation>tenho</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>faltam</translation>
    </message>
    <message>
        <source>completion</source>
        <translation>conclusão</translation>
    </message>
    <message>
        <source>copies</source>
        <translation>cópias</translation>
    </message>
    <message>
        <source>unreadable %1</source>
        <translation>ilegível %1</translation>
    </message>
    <message>
        <source>owned %1</source>
        <translation>tenho %1</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>faltam %1</translation>
    </message>
    <message>
        <source>completion %1</source>
        <translation>conclusão %1</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valor</translation>
    </message>
    <message>
        <source>priced</source>
        <translation>com preço</translation>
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
        <translation>pago</translation>
    </message>
    <message>
        <source>copies with a price paid</source>
        <translation>cópias com preço pago</translation>
    </message>
    <message>
        <source>copies paid in another currency</source>
        <translation>cópias pagas em outra moeda</translation>
    </message>
    <message>
        <source>value of the copies with a price paid</source>
        <translation>valor das cópias com preço pago</translation>
    </message>
    <message>
        <source>bought in %1</source>
        <translation>comprados em %1</translation>
    </message>
    <message>
        <source>condition %1</source>
        <translation>condição %1</translation>
    </message>
    <message>
        <source>value on %1</source>
        <translation>valor em %1</translation>
    </message>
    <message>
        <source>most valuable %1</source>
        <translation>mais valioso %1</translation>
    </message>
</context>
<context>
    <name>tallyvault::ColumnMappingDialog</name>
    <message>
        <source>Which column is which?</source>
        <translation>Qual coluna é qual?</translation>
    </message>
    <message>
        <source>Say which column holds the games&apos; titles and which their consoles. The first rows of the file:</source>
        <translation>Diga qual coluna tem o título dos jogos e qual tem o console. As primeiras linhas do arquivo:</translation>
    </message>
    <message>
        <source>Say which column holds the games&apos; titles. The first rows of the file:</source>
        <translation>Diga qual coluna tem o título dos jogos. As primeiras linhas do arquivo:</translation>
    </message>
    <message>
        <source>The file&apos;s first rows</source>
        <translation>As primeiras linhas do arquivo</translation>
    </message>
    <message>
        <source>Column &quot;%1&quot; holds</source>
        <translation>A coluna &quot;%1&quot; contém</translation>
    </message>
    <message>
        <source>(not used)</source>
        <translation>(não usada)</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Editora</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Anotações</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Situação</translation>
    </message>
    <message>
        <source>Price paid</source>
        <translation>Preço pago</translation>
    </message>
    <message>
        <source>Purchase date</source>
        <translation>Data da compra</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Região</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Edição</translation>
    </message>
    <message>
        <source>Box (yes/no)</source>
        <translation>Caixa (sim/não)</translation>
    </message>
    <message>
        <source>Manual (yes/no)</source>
        <translation>Manual (sim/não)</translation>
    </message>
    <message>
        <source>(a column names it)</source>
        <translation>(uma coluna o indica)</translation>
    </message>
    <message>
        <source>Or every row is for:</source>
        <translation>Ou todas as linhas são de:</translation>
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
        <translation>Uma ferramenta de sincronização deixou &quot;%1&quot;, uma cópia da sua lista de %2 feita quando a lista foi alterada em dois lugares ao mesmo tempo. Ela tem 1 entrada que falta na sua lista:</translation>
    </message>
    <message>
        <source>A sync tool left &quot;%1&quot;, a copy of your %2 list made when the list was changed in two places at once. It holds %3 entries your list lacks:</source>
        <translation>Uma ferramenta de sincronização deixou &quot;%1&quot;, uma cópia da sua lista de %2 feita quando a lista foi alterada em dois lugares ao mesmo tempo. Ela tem %3 entradas que faltam na sua lista:</translation>
    </message>
    <message>
        <source>Adding them keeps the copy among the older backups of the list; the copy is removed only if you say so.</source>
        <translation>Ao adicioná-las, a cópia fica guardada entre os backups anteriores da lista; ela só é removida se você pedir.</translation>
    </message>
    <message>
        <source>Sync conflict copy</source>
        <translation>Cópia de conflito da sincronização</translation>
    </message>
    <message>
        <source>Entries your list lacks</source>
        <translation>Entradas que faltam na sua lista</translation>
    </message>
    <message>
        <source>Add them to the list</source>
        <translation>Adicionar à lista</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
</context>
<context>
    <name>tallyvault::ConsoleSearch</name>
    <message>
        <source>Find in your games</source>
        <translation>Localizar nos seus jogos</translation>
    </message>
    <message>
        <source>Find in your notes</source>
        <translation>Localizar nas suas anotações</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Find in this list</source>
        <translation>Localizar nesta lista</translation>
    </message>
</context>
<context>
    <name>tallyvault::ConsoleTab</name>
    <message>
        <source>Box art</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>Select Your Game</source>
        <translation>Escolha seu jogo</translation>
    </message>
    <message>
        <source>Optional Information</source>
        <translation>Informações opcionais</translation>
    </message>
    <message>
        <source>Select your game</source>
        <translation>Escolha seu jogo</translation>
    </message>
    <message>
        <source>Custom edit and resources</source>
        <translation>Edição livre e recursos</translation>
    </message>
    <message>
        <source>Your lists</source>
        <translation>Suas listas</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save To Phone / PC</source>
        <translation>Salvar no celular / PC</translation>
    </message>
    <message>
        <source>Note: This list is still a work in progress.</source>
        <translation>Observação: esta lista ainda está sendo completada.</translation>
    </message>
    <message>
        <source>Optional information</source>
        <translation>Informações opcionais</translation>
    </message>
    <message>
        <source>You can add any info in this area you like, such as game condition, value, etc...</source>
        <translation>Aqui você pode pôr a informação que quiser, como o estado do jogo, o valor etc...</translation>
    </message>
    <message>
        <source>How to add a game</source>
        <translation>Como adicionar um jogo</translation>
    </message>
    <message>
        <source>Condition colours</source>
        <translation>Cores dos estados</translation>
    </message>
    <message>
        <source>Add To Collection</source>
        <translation>Adicionar à coleção</translation>
    </message>
    <message>
        <source>Adds the game to your list (Enter in the note box does the same)</source>
        <translation>Adiciona o jogo à sua lista (Enter na caixa de observações faz o mesmo)</translation>
    </message>
    <message>
        <source>Custom Edit - Add, Remove, Customize!</source>
        <translation>Edição livre - Adicione, remova, personalize!</translation>
    </message>
    <message>
        <source>How to edit your lists</source>
        <translation>Como editar suas listas</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Recursos</translation>
    </message>
    <message>
        <source>Create Backup!</source>
        <translation>Criar backup!</translation>
    </message>
    <message>
        <source>Restore Backup!</source>
        <translation>Restaurar backup!</translation>
    </message>
    <message>
        <source>Your Games</source>
        <translation>Seus jogos</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Seus jogos</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Salvar alterações</translation>
    </message>
    <message>
        <source>Saves your games list</source>
        <translation>Salva sua lista de jogos</translation>
    </message>
    <message>
        <source>Systems / Accessories</source>
        <translation>Sistemas/Acessórios</translation>
    </message>
    <message>
        <source>Systems and accessories</source>
        <translation>Sistemas e acessórios</translation>
    </message>
    <message>
        <source>Saves your systems and accessories notes</source>
        <translation>Salva suas anotações de sistemas e acessórios</translation>
    </message>
    <message>
        <source>Fun Facts</source>
        <translation>Curiosidades</translation>
    </message>
    <message>
        <source>Copy details…</source>
        <translation>Detalhes da cópia…</translation>
    </message>
</context>
<context>
    <name>tallyvault::CopyDetails</name>
    <message>
        <source>paid %1</source>
        <comment>written into the games list, which holds Windows-1252 characters only</comment>
        <translation>pago %1</translation>
    </message>
    <message>
        <source>bought %1</source>
        <comment>written into the games list, which holds Windows-1252 characters only</comment>
        <translation>comprado em %1</translation>
    </message>
    <message>
        <source>bought at %1</source>
        <comment>written into the games list, which holds Windows-1252 characters only</comment>
        <translation>local de compra: %1</translation>
    </message>
    <message>
        <source>box: %1</source>
        <comment>written into the games list, which holds Windows-1252 characters only</comment>
        <translation>caixa: %1</translation>
    </message>
    <message>
        <source>manual: %1</source>
        <comment>written into the games list, which holds Windows-1252 characters only</comment>
        <translation>manual: %1</translation>
    </message>
    <message>
        <source>inserts: %1</source>
        <comment>written into the games list, which holds Windows-1252 characters only</comment>
        <translation>encartes: %1</translation>
    </message>
    <message>
        <source>edition: %1</source>
        <comment>written into the games list, which holds Windows-1252 characters only</comment>
        <translation>edição: %1</translation>
    </message>
</context>
<context>
    <name>tallyvault::CopyDetailsDialog</name>
    <message>
        <source>Copy details</source>
        <translation>Detalhes da cópia</translation>
    </message>
    <message>
        <source>Price paid:</source>
        <translation>Preço pago:</translation>
    </message>
    <message>
        <source>$12.00</source>
        <translation>$12.00</translation>
    </message>
    <message>
        <source>Bought on:</source>
        <translation>Comprado em:</translation>
    </message>
    <message>
        <source>2024-05-01</source>
        <translation>2024-05-01</translation>
    </message>
    <message>
        <source>Bought at:</source>
        <translation>Local de compra:</translation>
    </message>
    <message>
        <source>Box:</source>
        <translation>Caixa:</translation>
    </message>
    <message>
        <source>yes, no, torn…</source>
        <translation>sim, não, rasgada…</translation>
    </message>
    <message>
        <source>Manual:</source>
        <translation>Manual:</translation>
    </message>
    <message>
        <source>Inserts:</source>
        <translation>Encartes:</translation>
    </message>
    <message>
        <source>poster, map…</source>
        <translation>pôster, mapa…</translation>
    </message>
    <message>
        <source>Edition:</source>
        <translation>Edição:</translation>
    </message>
    <message>
        <source>Limited Edition, Platinum Hits…</source>
        <translation>Limited Edition, Platinum Hits…</translation>
    </message>
    <message>
        <source>Region:</source>
        <translation>Região:</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nenhuma)</translation>
    </message>
    <message>
        <source>Other notes:</source>
        <translation>Outras notas:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no price Tallyvault reads (such as $12.00 or 12,50 €).</source>
        <translation>&quot;%1&quot; não é um preço que o Tallyvault lê (como $12.00 ou 12,50 €).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date Tallyvault reads (2024-05-01, 2024-05, 2024 or 5/1/2024).</source>
        <translation>&quot;%1&quot; não é uma data que o Tallyvault lê (2024-05-01, 2024-05, 2024 ou 5/1/2024, mês primeiro).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no region word (USA, Europe, PAL, Japan…).</source>
        <translation>&quot;%1&quot; não é uma palavra de região (USA, Europe, PAL, Japan…).</translation>
    </message>
</context>
<context>
    <name>tallyvault::FindBar</name>
    <message>
        <source>Previous match</source>
        <translation>Ocorrência anterior</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Próxima ocorrência</translation>
    </message>
    <message>
        <source>Close find bar</source>
        <translation>Fechar a barra de localização</translation>
    </message>
</context>
<context>
    <name>tallyvault::FunFactsPage</name>
    <message>
        <source>Release date</source>
        <translation>Data de lançamento</translation>
    </message>
    <message>
        <source>Time of loading</source>
        <translation>Hora da abertura</translation>
    </message>
</context>
<context>
    <name>tallyvault::GlobalSearch</name>
    <message>
        <source>Search all consoles</source>
        <translation>Pesquisar em todos os consoles</translation>
    </message>
    <message>
        <source>Search all consoles (Ctrl+K)</source>
        <translation>Pesquisar em todos os consoles (Ctrl+K)</translation>
    </message>
    <message>
        <source>Up and Down choose a result, Enter goes to it, Esc clears the field</source>
        <translation>Setas para cima e para baixo escolhem um resultado, Enter vai até ele, Esc limpa o campo</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Resultados da pesquisa</translation>
    </message>
    <message>
        <source>owned  </source>
        <translation>tenho  </translation>
    </message>
    <message>
        <source>wanted</source>
        <translation>desejado</translation>
    </message>
    <message>
        <source>   … %1 more: type more words to narrow</source>
        <translation>   … mais %1: digite mais palavras para refinar</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Nada encontrado</translation>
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
        <translation>Carregar guia de preços…</translation>
    </message>
    <message>
        <source>Read a price guide (a CSV from a price site) to value your games</source>
        <translation>Lê um guia de preços (um CSV de um site de preços) para avaliar seus jogos</translation>
    </message>
    <message>
        <source>Save for phone…</source>
        <translation>Salvar para o celular…</translation>
    </message>
    <message>
        <source>One web page with your games, your want list and what is missing, to open on a phone without a network</source>
        <translation>Uma página web com seus jogos, sua lista de desejos e o que falta, para abrir no celular sem internet</translation>
    </message>
    <message>
        <source>Prices of the guide of %1</source>
        <translation>Preços do guia de %1</translation>
    </message>
    <message>
        <source>Load price guide</source>
        <translation>Carregar guia de preços</translation>
    </message>
    <message>
        <source>Price guides (*.csv *.tsv *.txt)</source>
        <translation>Guias de preços (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>The price guide is loaded.</source>
        <translation>O guia de preços foi carregado.</translation>
    </message>
    <message>
        <source>The price guide of %1 is loaded.</source>
        <translation>O guia de preços de %1 foi carregado.</translation>
    </message>
    <message>
        <source>Save for phone</source>
        <translation>Salvar para o celular</translation>
    </message>
    <message>
        <source>Tallyvault games.html</source>
        <translation>Jogos Tallyvault.html</translation>
    </message>
    <message>
        <source>Web page (*.html)</source>
        <translation>Página web (*.html)</translation>
    </message>
    <message>
        <source>Your games are saved in &quot;%1&quot;. Copy the file to your phone and open it in its browser: it needs no network.</source>
        <translation>Seus jogos foram salvos em &quot;%1&quot;. Copie o arquivo para o celular e abra no navegador dele: não precisa de internet.</translation>
    </message>
    <message>
        <source>Statistics…</source>
        <translation>Estatísticas…</translation>
    </message>
    <message>
        <source>Your collection in pictures: owned and missing, value, value over time, what you paid, games bought per year, conditions</source>
        <translation>Sua coleção em imagens: o que tem e o que falta, valor, valor ao longo do tempo, quanto pagou, jogos comprados por ano, condições</translation>
    </message>
    <message>
        <source>Its values could not be added to the value history: %1</source>
        <translation>Seus valores não puderam ser adicionados ao histórico de valor: %1</translation>
    </message>
</context>
<context>
    <name>tallyvault::HomeTab</name>
    <message>
        <source>Background picture</source>
        <translation>Imagem de fundo</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Sounds and the start-up screen</source>
        <translation>Sons e tela de abertura</translation>
    </message>
    <message>
        <source>UnMute</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mudo</translation>
    </message>
    <message>
        <source>Infinite Loop</source>
        <translation>Repetição infinita</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Sega Jukebox</source>
        <translation>Jukebox Sega</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Diminuir volume</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Aumentar volume</translation>
    </message>
    <message>
        <source>Player display</source>
        <translation>Visor do player</translation>
    </message>
    <message>
        <source>Tallyvault Home</source>
        <translation>Site do Tallyvault</translation>
    </message>
    <message>
        <source> Clock</source>
        <translation> Relógio</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Relógio</translation>
    </message>
    <message>
        <source>Loop On</source>
        <translation>Repetição ligada</translation>
    </message>
    <message>
        <source>Loop Off</source>
        <translation>Repetição desligada</translation>
    </message>
    <message>
        <source>The catalogues now list the releases of: %1.</source>
        <translation>Os catálogos agora listam os lançamentos de: %1.</translation>
    </message>
</context>
<context>
    <name>tallyvault::HomeTransfer</name>
    <message>
        <source>Import collection…</source>
        <translation>Importar coleção…</translation>
    </message>
    <message>
        <source>Export all consoles…</source>
        <translation>Exportar todos os consoles…</translation>
    </message>
    <message>
        <source>Back up everything…</source>
        <translation>Backup de tudo…</translation>
    </message>
    <message>
        <source>Restore everything…</source>
        <translation>Restaurar tudo…</translation>
    </message>
    <message>
        <source>Import collection</source>
        <translation>Importar coleção</translation>
    </message>
    <message>
        <source>Export all consoles</source>
        <translation>Exportar todos os consoles</translation>
    </message>
    <message>
        <source>Back up everything</source>
        <translation>Backup de tudo</translation>
    </message>
    <message>
        <source>Everything is backed up in &quot;%1&quot;.</source>
        <translation>Foi feito backup de tudo em &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Restore everything</source>
        <translation>Restaurar tudo</translation>
    </message>
    <message>
        <source>Restore everything from &quot;%1&quot;?<byte value="xd"/>
<byte value="xd"/>
The archive&apos;s files replace yours:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Your data folder as it is now is saved first in &quot;%3&quot;.</source>
        <translation>Restaurar tudo a partir de &quot;%1&quot;?<byte value="xd"/>
<byte value="xd"/>
Os arquivos do arquivo compactado substituem os seus:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Sua pasta de dados, como está agora, é salva antes em &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Everything has been restored from &quot;%1&quot;.</source>
        <translation>Tudo foi restaurado a partir de &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file (a folder, a FIFO or a device), so it was left as it is and not restored.</source>
        <translation>&quot;%1&quot; não é um arquivo comum (é uma pasta, um FIFO ou um dispositivo), então ficou como está e não foi restaurado.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Nada foi exportado.</translation>
    </message>
</context>
<context>
    <name>tallyvault::ImportPreviewDialog</name>
    <message>
        <source>No row of the file is for one of Tallyvault&apos;s consoles: nothing to add.</source>
        <translation>Nenhuma linha do arquivo é de um console do Tallyvault: nada a adicionar.</translation>
    </message>
    <message>
        <source>From &quot;%1&quot;:</source>
        <translation>De &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Skipped rows</source>
        <translation>Linhas ignoradas</translation>
    </message>
    <message>
        <source>add as further copies</source>
        <translation>adicionar como cópias extras</translation>
    </message>
    <message>
        <source>Also adds the rows of games your list holds already, as more copies of them</source>
        <translation>Também adiciona as linhas de jogos que sua lista já tem, como mais cópias deles</translation>
    </message>
    <message>
        <source>Save report…</source>
        <translation>Salvar relatório…</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>No row is skipped.</source>
        <translation>Nenhuma linha é ignorada.</translation>
    </message>
    <message>
        <source> import report.txt</source>
        <translation> relatório de importação.txt</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Salvar relatório</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
</context>
<context>
    <name>tallyvault::MainWindow</name>
    <message>
        <source>Tallyvault tabs</source>
        <translation>Abas do Tallyvault</translation>
    </message>
    <message>
        <source>About / Help</source>
        <translation>Sobre / Ajuda</translation>
    </message>
    <message>
        <source>%1 / %2: next / previous tab</source>
        <translation>%1 / %2: aba seguinte / anterior</translation>
    </message>
    <message>
        <source>Search all consoles</source>
        <translation>Pesquisar em todos os consoles</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>A sync tool left copies of your lists beside them, made when a list was changed in two places at once. Tallyvault shows only the lists themselves: compare each copy with its list, add what you want to keep, then remove the copy.</source>
        <translation>Uma ferramenta de sincronização deixou cópias das suas listas ao lado delas, feitas quando uma lista foi alterada em dois lugares ao mesmo tempo. O Tallyvault mostra só as próprias listas: compare cada cópia com a sua lista, acrescente o que quiser manter e depois remova a cópia.</translation>
    </message>
    <message>
        <source>1 entry was added to your %1 list.</source>
        <translation>1 entrada foi adicionada à sua lista de %1.</translation>
    </message>
    <message>
        <source>%1 entries were added to your %2 list.</source>
        <translation>%1 entradas foram adicionadas à sua lista de %2.</translation>
    </message>
    <message>
        <source>Remove the copy &quot;%1&quot;? It is kept among the older backups of the list.</source>
        <translation>Remover a cópia &quot;%1&quot;? Ela fica guardada entre os backups anteriores da lista.</translation>
    </message>
</context>
<context>
    <name>tallyvault::MissingPage</name>
    <message>
        <source>Filter missing games</source>
        <translation>Filtrar jogos que faltam</translation>
    </message>
    <message>
        <source>Wanted only</source>
        <translation>Só desejados</translation>
    </message>
    <message>
        <source>Show only the games on your want list</source>
        <translation>Mostra só os jogos da sua lista de desejos</translation>
    </message>
    <message>
        <source>Missing games</source>
        <translation>Jogos que faltam</translation>
    </message>
    <message>
        <source>Tick a game (or press Space) to put it on your want list</source>
        <translation>Marque um jogo (ou aperte Espaço) para pô-lo na sua lista de desejos</translation>
    </message>
    <message>
        <source>Not in the catalogue</source>
        <translation>Fora do catálogo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print the want list</source>
        <translation>Imprimir a lista de desejos</translation>
    </message>
    <message>
        <source>Print your want list as a checklist (every missing game when nothing is wanted)</source>
        <translation>Imprime sua lista de desejos como checklist (todos os jogos que faltam quando nada é desejado)</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Export the want list</source>
        <translation>Exportar a lista de desejos</translation>
    </message>
    <message>
        <source>Save your want list as a spreadsheet (every missing game when nothing is wanted)</source>
        <translation>Salva sua lista de desejos como planilha (todos os jogos que faltam quando nada é desejado)</translation>
    </message>
    <message>
        <source>Wanted</source>
        <translation>Desejados</translation>
    </message>
    <message>
        <source>Pick in the picker</source>
        <translation>Escolher na caixa de escolha</translation>
    </message>
    <message>
        <source>Missing (%1)</source>
        <translation>Faltam (%1)</translation>
    </message>
    <message>
        <source>Not in the catalogue: %1 entries</source>
        <translation>Fora do catálogo: %1 entradas</translation>
    </message>
    <message>
        <source>The price guide cannot be read.</source>
        <translation>O guia de preços não pode ser lido.</translation>
    </message>
    <message>
        <source>No price guide loaded (&quot;Load price guide…&quot; on the home tab).</source>
        <translation>Nenhum guia de preços carregado (&quot;Carregar guia de preços…&quot; na aba inicial).</translation>
    </message>
    <message>
        <source>Prices of the guide of %1</source>
        <translation>Preços do guia de %1</translation>
    </message>
    <message>
        <source>The loose prices of the %1 missing games the guide prices (of %2)</source>
        <translation>Os preços avulsos dos %1 jogos que faltam com preço no guia (de %2)</translation>
    </message>
    <message>
        <source>Words of a title or a publisher; or a region you collect (&quot;Europe&quot;, &quot;Japan&quot;…) for its games you hold no copy of from there.</source>
        <translation>Palavras de um título ou de uma editora; ou uma região que você coleciona (&quot;Europe&quot;, &quot;Japan&quot;…) para os jogos dela dos quais você não tem nenhuma cópia de lá.</translation>
    </message>
</context>
<context>
    <name>tallyvault::PageView</name>
    <message>
        <source>This page is not part of the program.</source>
        <translation>Esta página não faz parte do programa.</translation>
    </message>
    <message>
        <source>Loading %1…</source>
        <translation>Carregando %1…</translation>
    </message>
    <message>
        <source>The page could not be loaded: %1</source>
        <translation>A página não pôde ser carregada: %1</translation>
    </message>
</context>
<context>
    <name>tallyvault::PickerSearch</name>
    <message>
        <source>Matching games</source>
        <translation>Jogos correspondentes</translation>
    </message>
    <message>
        <source>Already in your list</source>
        <translation>Já está na sua lista</translation>
    </message>
    <message>
        <source>Select Your Game</source>
        <translation>Escolha seu jogo</translation>
    </message>
    <message>
        <source>No game found</source>
        <translation>Nenhum jogo encontrado</translation>
    </message>
    <message>
        <source>1 game found</source>
        <translation>1 jogo encontrado</translation>
    </message>
    <message>
        <source>%1 games found</source>
        <translation>%1 jogos encontrados</translation>
    </message>
</context>
<context>
    <name>tallyvault::SaveFeedback</name>
    <message>
        <source>Add To Collection</source>
        <translation>Adicionar à coleção</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Salvar alterações</translation>
    </message>
</context>
<context>
    <name>tallyvault::SettingsDialog</name>
    <message>
        <source>Play sounds</source>
        <translation>Tocar sons</translation>
    </message>
    <message>
        <source>Show the splash</source>
        <translation>Mostrar a tela de abertura</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>The start-up sound and the click after a save. &quot;Mute&quot; on the home tab silences them too.</source>
        <translation>O som de abertura e o clique depois de salvar. &quot;Mudo&quot; na aba inicial também os silencia.</translation>
    </message>
    <message>
        <source>The start-up screen with its bar. Without it the window shows as soon as your lists are loaded.</source>
        <translation>A tela de abertura com a barra dela. Sem ela, a janela aparece assim que suas listas são carregadas.</translation>
    </message>
    <message>
        <source>Volume, mute, loop and the window&apos;s place are kept as you leave them.</source>
        <translation>Volume, mudo, repetição e a posição da janela ficam como você os deixar.</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Regiões</translation>
    </message>
    <message>
        <source>The releases your catalogues list: the US releases, and those of the other regions you collect.</source>
        <translation>Os lançamentos que seus catálogos listam: os lançamentos dos EUA e os das outras regiões que você coleciona.</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>EUA</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japão</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brasil</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Austrália</translation>
    </message>
    <message>
        <source>Korea</source>
        <translation>Coreia</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Ásia</translation>
    </message>
</context>
<context>
    <name>tallyvault::SingleInstance</name>
    <message>
        <source>Tallyvault is already running on &quot;%1&quot; (process %2) but does not answer. Close it, or end that process, and start Tallyvault again.</source>
        <translation>O Tallyvault já está aberto em &quot;%1&quot; (processo %2), mas não responde. Feche-o, ou encerre esse processo, e abra o Tallyvault de novo.</translation>
    </message>
</context>
<context>
    <name>tallyvault::SplashWindow</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versão %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>tallyvault::StatisticsCharts</name>
    <message>
        <source>No price guide is loaded: &quot;Load price guide…&quot; on the home tab values your games.</source>
        <translation>Nenhum guia de preços carregado: &quot;Carregar guia de preços…&quot; na aba inicial avalia seus jogos.</translation>
    </message>
    <message>
        <source>Owned and missing per console</source>
        <translation>O que tem e o que falta por console</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>Owned</source>
        <translation>Tenho</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Faltam</translation>
    </message>
    <message>
        <source>Completion per console</source>
        <translation>Conclusão por console</translation>
    </message>
    <message>
        <source>Completion</source>
        <translation>Conclusão</translation>
    </message>
    <message>
        <source>Value per console</source>
        <translation>Valor por console</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>The loaded price guide prices none of your games.</source>
        <translation>O guia de preços carregado não tem preço para nenhum dos seus jogos.</translation>
    </message>
    <message>
        <source>Value over time</source>
        <translation>Valor ao longo do tempo</translation>
    </message>
    <message>
        <source>Price guide of</source>
        <translation>Guia de preços de</translation>
    </message>
    <message>
        <source>Each price guide loaded adds a point: none has been loaded yet.</source>
        <translation>Cada guia de preços carregado acrescenta um ponto: nenhum foi carregado ainda.</translation>
    </message>
    <message>
        <source>Paid and worth now</source>
        <translation>Pago e valor hoje</translation>
    </message>
    <message>
        <source>Copies with a price paid</source>
        <translation>Cópias com preço pago</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantia</translation>
    </message>
    <message>
        <source>No note says what a copy cost (such as &quot;paid $12.00&quot;).</source>
        <translation>Nenhuma nota diz quanto uma cópia custou (como &quot;pago $12.00&quot;).</translation>
    </message>
    <message numerus="yes">
        <source>Paid (%n copies)</source>
        <translation>
            <numerusform>Pago (%n cópia)</numerusform>
            <numerusform>Pago (%n cópias)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Worth now (%n priced)</source>
        <translation>
            <numerusform>Valor hoje (%n com preço)</numerusform>
            <numerusform>Valor hoje (%n com preço)</numerusform>
        </translation>
    </message>
    <message>
        <source>Games bought per year</source>
        <translation>Jogos comprados por ano</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Jogos</translation>
    </message>
    <message>
        <source>No note says when a copy was bought (such as &quot;bought 2024-05-01&quot;).</source>
        <translation>Nenhuma nota diz quando uma cópia foi comprada (como &quot;comprado em 2024-05-01&quot;).</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Condições</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Condição</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Cópias</translation>
    </message>
    <message>
        <source>The 10 most valuable games you own</source>
        <translation>Os 10 jogos mais valiosos que você tem</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jogo</translation>
    </message>
</context>
<context>
    <name>tallyvault::StatisticsDialog</name>
    <message>
        <source>A picture of the numbers in the table beside it.</source>
        <translation>Uma imagem dos números da tabela ao lado.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Save as PNG…</source>
        <translation>Salvar como PNG…</translation>
    </message>
    <message>
        <source>Save as SVG…</source>
        <translation>Salvar como SVG…</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>Imagem SVG (*.svg)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>tallyvault::UnsavedTyping</name>
    <message>
        <source>These changes are not saved:</source>
        <translation>Estas alterações não foram salvas:</translation>
    </message>
</context>
</TS>
