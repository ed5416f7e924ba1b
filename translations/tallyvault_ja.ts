<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutTab</name>
    <message>
        <source>The video guide and the update notifier come with the program and need no online connection.</source>
        <translation>ビデオガイドと更新のお知らせはプログラムに付属しており、インターネット接続は不要です。</translation>
    </message>
    <message>
        <source>The video guide and the update notifier are loaded from %1 and need an online connection.</source>
        <translation>ビデオガイドと更新のお知らせは %1 から読み込まれ、インターネット接続が必要です。</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Update Notifier</source>
        <translation>更新のお知らせ</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>寄付</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>%1, list</source>
        <translation>%1、リスト</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>The settings file &quot;%1&quot; is larger than %2 MB, more than Tallyvault&apos;s settings ever take, so it was not read. Tallyvault starts with its default settings and leaves the file as it is; what you change lasts until you close it.</source>
        <translation>設定ファイル「%1」は %2 MB を超えており、Tallyvault の設定としては大きすぎるため読み込みませんでした。Tallyvault は既定の設定で起動し、ファイルはそのまま残します。変更した内容は終了するまで有効です。</translation>
    </message>
</context>
<context>
    <name>BackupHistory</name>
    <message>
        <source>There is nothing to keep: the games list and the notes file are both missing.</source>
        <translation>保存するものがありません。ゲームリストとメモのファイルがどちらもありません。</translation>
    </message>
    <message>
        <source>Could not create the backup folder &quot;%1&quot;.</source>
        <translation>バックアップ用フォルダー「%1」を作成できませんでした。</translation>
    </message>
    <message>
        <source>Could not keep a copy of &quot;%1&quot; in the backup history: %2</source>
        <translation>「%1」のコピーをバックアップ履歴に残せませんでした: %2</translation>
    </message>
    <message>
        <source>The older backups in &quot;%1&quot; cannot be read: %2</source>
        <translation>「%1」にある以前のバックアップを読み込めません: %2</translation>
    </message>
    <message>
        <source>before restore, %1</source>
        <translation>復元前、%1</translation>
    </message>
    <message>
        <source>before save, %1</source>
        <translation>保存前、%1</translation>
    </message>
    <message>
        <source>Your current lists are kept as a backup you can restore.</source>
        <translation>現在のリストは、復元できるバックアップとして残されます。</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>You&apos;re about to delete your lists and replace them with your backups made on %1.</source>
        <translation>リストを削除して、%1 に作成したバックアップに置き換えようとしています。</translation>
    </message>
    <message>
        <source>You&apos;re about to delete your lists and replace them with your backups.</source>
        <translation>リストを削除して、バックアップに置き換えようとしています。</translation>
    </message>
    <message>
        <source>Tallyvault will now restore your backups.</source>
        <translation>Tallyvault がバックアップを復元します。</translation>
    </message>
    <message>
        <source>sync conflict copy, %1</source>
        <translation>同期の競合コピー、%1</translation>
    </message>
</context>
<context>
    <name>BackupHistoryDialog</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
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
        <translation>バックアップは作成しましたが、「以前のバックアップ」用の日付付きコピーを残せませんでした: %1</translation>
    </message>
    <message>
        <source>Nothing was restored: your lists as they are could not be kept first, so the restore could not be undone. %1</source>
        <translation>何も復元していません。現在のリストを先に残せなかったため、復元を元に戻せなくなるからです。%1</translation>
    </message>
    <message>
        <source>There is nothing to back up: the games list and the notes file are both missing.</source>
        <translation>バックアップするものがありません。ゲームリストとメモのファイルがどちらもありません。</translation>
    </message>
    <message>
        <source>The backup of your %1 files</source>
        <translation>%1 のファイルのバックアップ</translation>
    </message>
    <message>
        <source>The restore of your %1 backup</source>
        <translation>%1 のバックアップの復元</translation>
    </message>
</context>
<context>
    <name>BoxArtViewer</name>
    <message>
        <source>The %1 box: no %2 box of this game was found.</source>
        <translation>%1 のパッケージ画像: このゲームの %2 のパッケージ画像は見つかりませんでした。</translation>
    </message>
</context>
<context>
    <name>CollectionImport</name>
    <message>
        <source>holds a character the list cannot store</source>
        <translation>リストに保存できない文字を含んでいます</translation>
    </message>
    <message>
        <source>already in your %1 list</source>
        <translation>%1 のリストに登録済み</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the %2 list. Import it on that console&apos;s tab, or with &quot;Import collection…&quot; on the home tab.</source>
        <translation>「%1」は %2 のリストです。そのゲーム機のタブで取り込むか、ホームタブの「コレクションを取り込む…」を使ってください。</translation>
    </message>
    <message>
        <source>This is a games list, but its name does not say which console it belongs to. Import it on that console&apos;s tab, or name it after the console (for example GEN.txt).</source>
        <translation>これはゲームリストですが、名前からどのゲーム機のものか分かりません。そのゲーム機のタブで取り込むか、ゲーム機の名前を付けてください (例: GEN.txt)。</translation>
    </message>
    <message>
        <source>The file is empty: it needs a header row naming its columns (such as Title, Platform).</source>
        <translation>ファイルが空です。列の名前を並べた見出し行 (Title、Platform など) が必要です。</translation>
    </message>
    <message>
        <source>No column of the first row names the games&apos; titles (such as &quot;Title&quot;, &quot;Name&quot; or &quot;Game&quot;). The columns found: %1.</source>
        <translation>1 行目に、ゲームのタイトルを示す列 (「Title」「Name」「Game」など) がありません。見つかった列: %1。</translation>
    </message>
    <message>
        <source>No column of the first row names the console (such as &quot;Console&quot; or &quot;Platform&quot;), so the rows cannot be put on their tabs. The columns found: %1. Import the file on a console&apos;s tab (&quot;Import CSV…&quot; on its Resources page) to add every row to that console.</source>
        <translation>1 行目に、ゲーム機を示す列 (「Console」「Platform」など) がないため、各行をタブに振り分けられません。見つかった列: %1。すべての行を 1 つのゲーム機に追加するには、そのゲーム機のタブ (「リソース」ページの「CSV を取り込む…」) でファイルを取り込んでください。</translation>
    </message>
    <message>
        <source>has more fields than the header</source>
        <translation>見出し行より項目が多い</translation>
    </message>
    <message>
        <source>names no console</source>
        <translation>ゲーム機の指定がない</translation>
    </message>
    <message>
        <source>another platform (%1)</source>
        <translation>別のプラットフォーム (%1)</translation>
    </message>
    <message>
        <source>another console (%1)</source>
        <translation>別のゲーム機 (%1)</translation>
    </message>
    <message>
        <source>has no title</source>
        <translation>タイトルがない</translation>
    </message>
    <message>
        <source>not owned (%1)</source>
        <translation>未所持 (%1)</translation>
    </message>
    <message>
        <source>%1 added (%2 matched to the catalogue), %3 already in your list</source>
        <translation>%1 本追加 (カタログと一致 %2 本)、%3 本はリストに登録済み</translation>
    </message>
    <message>
        <source>%1: %2 to add (%3 matched to the catalogue), %4 already in your list</source>
        <translation>%1: 追加 %2 本 (カタログと一致 %3 本)、%4 本はリストに登録済み</translation>
    </message>
    <message>
        <source>Skipped 1 row:</source>
        <translation>1 行をスキップしました:</translation>
    </message>
    <message>
        <source>Skipped %1 rows:</source>
        <translation>%1 行をスキップしました:</translation>
    </message>
    <message>
        <source>%1: 1 row</source>
        <translation>%1: 1 行</translation>
    </message>
    <message>
        <source>%1: %2 rows</source>
        <translation>%1: %2 行</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <source>lines %1</source>
        <translation>%1 行目</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported. %2</source>
        <translation>「%1」は取り込めません。%2</translation>
    </message>
    <message>
        <source>%1

Nothing was imported: the list&apos;s games cannot be compared with the file&apos;s.</source>
        <translation>%1

何も取り込んでいません。リストのゲームとファイルのゲームを比較できません。</translation>
    </message>
    <message>
        <source>No list was changed.</source>
        <translation>変更したリストはありません。</translation>
    </message>
    <message>
        <source>Written before this: %1. Not written: %2.</source>
        <translation>これより前に書き込み済み: %1。書き込んでいないもの: %2。</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 ほか %2 件</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, a character the list cannot store</source>
        <translation>リストに保存できない文字「%1」が含まれています</translation>
    </message>
    <message>
        <source>Written in the nearest spelling the list can hold, 1 row:</source>
        <translation>リストに保存できる最も近い表記で書き込みました (1 行):</translation>
    </message>
    <message>
        <source>Written in the nearest spelling the list can hold, %1 rows:</source>
        <translation>リストに保存できる最も近い表記で書き込みました (%1 行):</translation>
    </message>
    <message>
        <source>written as: %1</source>
        <translation>書き込んだ表記: %1</translation>
    </message>
</context>
<context>
    <name>CollectionModel</name>
    <message>
        <source>Nothing was saved: your list as it is could not be kept first, so the save could not be undone. %1</source>
        <translation>何も保存していません。現在のリストを先に残せなかったため、保存を元に戻せなくなるからです。%1</translation>
    </message>
    <message>
        <source>The entry &quot;%1&quot; in Your Games holds &quot;%2&quot;, a character Tallyvault cannot store. Nothing was added: change or remove that entry and save first.</source>
        <translation>所有ゲームの項目「%1」に、Tallyvault が保存できない文字「%2」が含まれています。何も追加していません。その項目を修正するか削除して、先に保存してください。</translation>
    </message>
</context>
<context>
    <name>CollectionStore</name>
    <message>
        <source>&quot;%1&quot; is one of Tallyvault&apos;s own games lists or notes files, which an export must not replace. Nothing was saved: choose another name or folder.</source>
        <translation>「%1」は Tallyvault 自身のゲームリストまたはメモのファイルで、エクスポートで上書きすることはできません。何も保存していません。別の名前かフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>Could not create the data folder &quot;%1&quot;.</source>
        <translation>データフォルダー「%1」を作成できませんでした。</translation>
    </message>
    <message>
        <source>Could not create &quot;%1&quot;: %2</source>
        <translation>「%1」を作成できませんでした: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is one of Tallyvault&apos;s own data files (a backup, the backup history, a want list, the prices, the value history, a journal, a file being written or the lock), which an export must not replace. Nothing was saved: choose another name or folder.</source>
        <translation>「%1」は Tallyvault 自身のデータファイル (バックアップ、バックアップ履歴、ほしいものリスト、価格、評価額の履歴、ジャーナル、書き込み中のファイル、ロックのいずれか) で、エクスポートで上書きすることはできません。何も保存していません。別の名前かフォルダーを選んでください。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Tallyvault keeps track of the Sega games you own. With no option it opens its window; with one of the options below it does that one thing without a window and ends.</source>
        <translation>Tallyvault は、持っているセガのゲームを管理します。オプションなしで起動するとウィンドウを開きます。下のオプションのいずれかを付けると、ウィンドウを開かずにその処理だけを行って終了します。</translation>
    </message>
    <message>
        <source>Run &quot;tallyvault --help&quot; to see what it takes.</source>
        <translation>使えるオプションは「tallyvault --help」で確認できます。</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>不明な引数: %1</translation>
    </message>
    <message>
        <source>Choose one of --%1 and --%2.</source>
        <translation>--%1 と --%2 のどちらか一方を選んでください。</translation>
    </message>
    <message>
        <source>Say what to do: %1.</source>
        <translation>実行する内容を指定してください: %1。</translation>
    </message>
    <message>
        <source>--%1 does not go with --%2.</source>
        <translation>--%1 は --%2 と一緒に使えません。</translation>
    </message>
    <message>
        <source>Says what --import or --prices would do, and writes nothing.</source>
        <translation>--import や --prices が何をするかを表示し、何も書き込みません。</translation>
    </message>
    <message>
        <source>Dry run: nothing was written.</source>
        <translation>テスト実行: 何も書き込んでいません。</translation>
    </message>
</context>
<context>
    <name>ConflictCopies</name>
    <message>
        <source>&quot;%1&quot; is a sync tool&apos;s conflict copy of the list. %2</source>
        <translation>「%1」は、同期ツールが作ったリストの競合コピーです。%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a sync tool&apos;s conflict copy of the list; it holds no entry the list lacks.</source>
        <translation>「%1」は、同期ツールが作ったリストの競合コピーです。リストにない項目は含まれていません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a sync tool&apos;s conflict copy of the list; it holds 1 entry the list lacks.</source>
        <translation>「%1」は、同期ツールが作ったリストの競合コピーです。リストにない項目が 1 件含まれています。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a sync tool&apos;s conflict copy of the list; it holds %2 entries the list lacks.</source>
        <translation>「%1」は、同期ツールが作ったリストの競合コピーです。リストにない項目が %2 件含まれています。</translation>
    </message>
</context>
<context>
    <name>ConflictMerge</name>
    <message>
        <source>&quot;%1&quot; belongs to no console.</source>
        <translation>「%1」はどのゲーム機のものでもありません。</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot;: %2</source>
        <translation>「%1」を削除できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>ConsoleProfile</name>
    <message>
        <source>Total SMS Games </source>
        <translation>SMS ゲーム合計 </translation>
    </message>
    <message>
        <source>Your SMS collection has been restored!</source>
        <translation>SMS のコレクションを復元しました!</translation>
    </message>
    <message>
        <source>SMS Games List</source>
        <translation>SMS ゲームリスト</translation>
    </message>
    <message>
        <source>SMS Systems and Accessories</source>
        <translation>SMS 本体・周辺機器</translation>
    </message>
    <message>
        <source>• The SMS was released </source>
        <translation>• SMS の発売から </translation>
    </message>
    <message>
        <source> Released in the US on 6/1/1986 </source>
        <translation> 米国発売日: 1986年6月1日 </translation>
    </message>
    <message>
        <source>• Some older models of the SMS have a hidden games (Snail Maze + Others)</source>
        <translation>• SMS の古いモデルの一部には隠しゲームがあります (Snail Maze など)</translation>
    </message>
    <message>
        <source> Turn it on without a cartridge and press up + both buttons. </source>
        <translation> カートリッジを挿さずに電源を入れ、上 + 両方のボタンを押します。 </translation>
    </message>
    <message>
        <source>• There are 114 licensed games in the Sega Master System US library. </source>
        <translation>• 米国のセガ マスターシステム向けライセンスゲームは 114 本です。 </translation>
    </message>
    <message>
        <source> Sonic the Hedgehog was the last game sold for the system in the United States.</source>
        <translation> 米国でこの本体向けに最後に発売されたゲームは Sonic the Hedgehog でした。</translation>
    </message>
    <message>
        <source>Total Gen Games </source>
        <translation>Gen ゲーム合計 </translation>
    </message>
    <message>
        <source>Your Genesis Collection has been restored!</source>
        <translation>Genesis のコレクションを復元しました!</translation>
    </message>
    <message>
        <source>Genesis / 32x / Sega CD Games List</source>
        <translation>Genesis / 32x / Sega CD ゲームリスト</translation>
    </message>
    <message>
        <source>Genesis / 32x / Sega CD Systems and Accessories</source>
        <translation>Genesis / 32x / Sega CD 本体・周辺機器</translation>
    </message>
    <message>
        <source>• The Genesis was released </source>
        <translation>• Genesis の発売から </translation>
    </message>
    <message>
        <source> Released in the US on 8/14/1989 </source>
        <translation> 米国発売日: 1989年8月14日 </translation>
    </message>
    <message>
        <source>• The top selling Genesis game was Sonic the Hedgehog at 15 million sold! </source>
        <translation>• Genesis で最も売れたゲームは Sonic the Hedgehog で、1500 万本を売り上げました! </translation>
    </message>
    <message>
        <source>The last Genesis game was Frogger, released 6.1.1998 in North America.</source>
        <translation>最後の Genesis ソフトは Frogger で、北米で 1998年6月1日に発売されました。</translation>
    </message>
    <message>
        <source>• The 32X was released in the U.S November 21, 1994. </source>
        <translation>• 32X は米国で 1994年11月21日に発売されました。 </translation>
    </message>
    <message>
        <source> The Sega CD was released in the U.S October 15, 1992.</source>
        <translation> Sega CD は米国で 1992年10月15日に発売されました。</translation>
    </message>
    <message>
        <source>Total Sat Games </source>
        <translation>Sat ゲーム合計 </translation>
    </message>
    <message>
        <source>Your Saturn collection has been restored!</source>
        <translation>Saturn のコレクションを復元しました!</translation>
    </message>
    <message>
        <source>Saturn Games List</source>
        <translation>Saturn ゲームリスト</translation>
    </message>
    <message>
        <source>Saturn Systems and Accessories</source>
        <translation>Saturn 本体・周辺機器</translation>
    </message>
    <message>
        <source>• The Saturn was released </source>
        <translation>• Saturn の発売から </translation>
    </message>
    <message>
        <source> Released in the US on 5/11/1995 </source>
        <translation> 米国発売日: 1995年5月11日 </translation>
    </message>
    <message>
        <source>•  The top selling Saturn game was Virtual Fighter 2 at 2.5 million sold! </source>
        <translation>•  Saturn で最も売れたゲームは Virtua Fighter 2 で、250 万本を売り上げました! </translation>
    </message>
    <message>
        <source>The last Saturn game was Magic Knight Rayearth, released 11/30/98 in North America.</source>
        <translation>最後の Saturn ソフトは Magic Knight Rayearth で、北米で 1998年11月30日に発売されました。</translation>
    </message>
    <message>
        <source>• You can not play Call of Duty on the Sega Saturn.</source>
        <translation>• セガサターンで Call of Duty は遊べません。</translation>
    </message>
    <message>
        <source>The Sega Saturn does not play PS4 games.</source>
        <translation>セガサターンでは PS4 のゲームは動きません。</translation>
    </message>
    <message>
        <source>Total DC Games </source>
        <translation>DC ゲーム合計 </translation>
    </message>
    <message>
        <source>Your DC collection has been restored!</source>
        <translation>DC のコレクションを復元しました!</translation>
    </message>
    <message>
        <source>DC Games List</source>
        <translation>DC ゲームリスト</translation>
    </message>
    <message>
        <source>DC Systems and Accessories</source>
        <translation>DC 本体・周辺機器</translation>
    </message>
    <message>
        <source>• The DC was released </source>
        <translation>• DC の発売から </translation>
    </message>
    <message>
        <source> Released in the US on 9/9/1999 </source>
        <translation> 米国発売日: 1999年9月9日 </translation>
    </message>
    <message>
        <source>• The Sega Dreamcast was the first 128-bit console in the market.</source>
        <translation>• ドリームキャストは市場で最初の 128 ビット機でした。</translation>
    </message>
    <message>
        <source> The Dreamcast was also the first console which allowed real-time online play feature.</source>
        <translation> ドリームキャストは、リアルタイムのオンライン対戦ができた最初のゲーム機でもありました。</translation>
    </message>
    <message>
        <source>• The first version of this console was released at a price of $199.99.</source>
        <translation>• この本体の最初のモデルは 199.99 ドルで発売されました。</translation>
    </message>
    <message>
        <source>The logo of the Dreamcast console means “origin of power”.</source>
        <translation>ドリームキャストのロゴは「力の源」を意味しています。</translation>
    </message>
    <message>
        <source>Total GG Games </source>
        <translation>GG ゲーム合計 </translation>
    </message>
    <message>
        <source>Your GG collection has been restored!</source>
        <translation>GG のコレクションを復元しました!</translation>
    </message>
    <message>
        <source>GG  Games List</source>
        <translation>GG ゲームリスト</translation>
    </message>
    <message>
        <source>GG Systems and Accessories</source>
        <translation>GG 本体・周辺機器</translation>
    </message>
    <message>
        <source>• The GG was released </source>
        <translation>• GG の発売から </translation>
    </message>
    <message>
        <source> Released in the US on 4/26/1991 </source>
        <translation> 米国発売日: 1991年4月26日 </translation>
    </message>
    <message>
        <source>• Just over eight million Game Gear units were sold in all </source>
        <translation>• ゲームギアは全体で 800 万台強が販売され、 </translation>
    </message>
    <message>
        <source> and the top-selling game, to very little surprise, was Sonic the Hedgehog.</source>
        <translation> 最も売れたゲームは、案の定 Sonic the Hedgehog でした。</translation>
    </message>
    <message>
        <source>• Technical Specifications - Processor: Zilog Z80 8-bit, Processor Speed: 3.579545 MHz,</source>
        <translation>• 仕様 - CPU: Zilog Z80 8 ビット、クロック: 3.579545 MHz、</translation>
    </message>
    <message>
        <source>RAM: 24 KB, Audio: Texas Instruments SN76489, Max Sprites: 64, Sprite Size: 8x8</source>
        <translation>RAM: 24 KB、サウンド: Texas Instruments SN76489、最大スプライト数: 64、スプライトサイズ: 8x8</translation>
    </message>
    <message>
        <source>Screen Size: 3.2 In, Res: 160 x 144 pixels, Colors Avail: 4,096, Colors on screen: 32.</source>
        <translation>画面サイズ: 3.2 インチ、解像度: 160 x 144 ピクセル、表示可能色: 4,096 色、同時発色数: 32 色。</translation>
    </message>
    <message>
        <source>Total PICO Games </source>
        <translation>PICO ゲーム合計 </translation>
    </message>
    <message>
        <source>Your PICO collection has been restored!</source>
        <translation>PICO のコレクションを復元しました!</translation>
    </message>
    <message>
        <source>PICO Games List</source>
        <translation>PICO ゲームリスト</translation>
    </message>
    <message>
        <source>PICO Systems and Accessories</source>
        <translation>PICO 本体・周辺機器</translation>
    </message>
    <message>
        <source>• The Sega Pico was released </source>
        <translation>• Sega Pico の発売から </translation>
    </message>
    <message>
        <source> Released in the US on 11/1/1994 </source>
        <translation> 米国発売日: 1994年11月1日 </translation>
    </message>
    <message>
        <source>• The Sega Pico has only 20 games in the U.S.</source>
        <translation>• 米国の Sega Pico のゲームは 20 本しかありません。</translation>
    </message>
    <message>
        <source> The system was discontinued in the U.S in 1998.</source>
        <translation> 米国では 1998 年に販売が終了しました。</translation>
    </message>
    <message>
        <source>• Japan enjoyed nearly 300 games </source>
        <translation>• 日本ではおよそ 300 本のゲームが発売され、 </translation>
    </message>
    <message>
        <source> and it wasn&apos;t discontinued there until 2005.</source>
        <translation> 販売終了は 2005 年まで続きました。</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>The file mixes two character sets; these lines were read as UTF-8 and the rest as Windows-1252: %1. Check the accented letters of what is added.</source>
        <translation>ファイルに 2 つの文字コードが混在しています。これらの行は UTF-8、残りは Windows-1252 として読み込みました: %1。追加された内容のアクセント付き文字を確認してください。</translation>
    </message>
    <message>
        <source>Line %1: a quoted field is never closed.</source>
        <translation>%1 行目: 引用符で囲まれた項目が閉じられていません。</translation>
    </message>
    <message>
        <source>Line %1: a quote inside a quoted field must be doubled (&quot;&quot;).</source>
        <translation>%1 行目: 引用符で囲まれた項目の中の引用符は 2 つ重ねる必要があります (&quot;&quot;)。</translation>
    </message>
</context>
<context>
    <name>DataArchive</name>
    <message>
        <source>&quot;%1&quot; cannot be restored: %2 Nothing was changed.</source>
        <translation>「%1」は復元できません: %2 何も変更していません。</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>it is not a readable zip archive (%1).</source>
        <translation>読み込める zip アーカイブではありません (%1)。</translation>
    </message>
    <message>
        <source>it holds far more files than a data folder.</source>
        <translation>データフォルダーよりはるかに多くのファイルが含まれています。</translation>
    </message>
    <message>
        <source>an entry cannot be read (%1).</source>
        <translation>読み込めない項目があります (%1)。</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, a path outside the data folder.</source>
        <translation>データフォルダーの外を指すパス「%1」が含まれています。</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which is not a Tallyvault file.</source>
        <translation>Tallyvault のファイルではない「%1」が含まれています。</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot; twice.</source>
        <translation>「%1」が 2 つ含まれています。</translation>
    </message>
    <message>
        <source>it holds more older backups of %1 than Tallyvault keeps.</source>
        <translation>%1 の以前のバックアップが、Tallyvault が保持する数より多く含まれています。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2.</source>
        <translation>「%1」は %2 より大きいです。</translation>
    </message>
    <message>
        <source>its files together are larger than %1.</source>
        <translation>ファイルの合計が %1 を超えています。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is compressed far more than any list can be.</source>
        <translation>「%1」は、リストではありえないほど高い圧縮率です。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read (%2).</source>
        <translation>「%1」を読み込めません (%2)。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged or larger than it claims.</source>
        <translation>「%1」は壊れているか、示されたサイズより大きいです。</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot; from the archive: %2</source>
        <translation>アーカイブから「%1」を読み込めませんでした: %2</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>「%1」を保存できませんでした: %2</translation>
    </message>
    <message>
        <source>the disk may be full</source>
        <translation>ディスクがいっぱいの可能性があります</translation>
    </message>
    <message>
        <source>&quot;%1&quot; changed in the archive while it was restored.</source>
        <translation>復元中にアーカイブ内の「%1」が変更されました。</translation>
    </message>
    <message>
        <source>the archive could not be made in memory</source>
        <translation>メモリ上にアーカイブを作成できませんでした</translation>
    </message>
    <message>
        <source>Could not make the archive &quot;%1&quot;: %2</source>
        <translation>アーカイブ「%1」を作成できませんでした: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read from the archive.</source>
        <translation>アーカイブから「%1」を読み込めません。</translation>
    </message>
    <message>
        <source>The archive holds no &quot;%1&quot;.</source>
        <translation>アーカイブに「%1」がありません。</translation>
    </message>
    <message>
        <source>Could not create the data folder &quot;%1&quot;.</source>
        <translation>データフォルダー「%1」を作成できませんでした。</translation>
    </message>
    <message>
        <source>Nothing was restored: your %1 files as they are could not be kept first. %2</source>
        <translation>何も復元していません。現在の %1 のファイルを先に残せませんでした。%2</translation>
    </message>
    <message>
        <source>The restore of everything from %1</source>
        <translation>%1 からの一括復元</translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation>%1 本</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>%1 older backups</source>
        <translation>以前のバックアップ %1 件</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Could not create the data folder &quot;%1&quot;.</source>
        <translation>データフォルダー「%1」を作成できませんでした。</translation>
    </message>
</context>
<context>
    <name>DataFolderLock</name>
    <message>
        <source>Tallyvault cannot replace the lock file &quot;%1&quot;, which no running copy holds: %2. Remove it, or make the data folder writable, and start Tallyvault again.</source>
        <translation>Tallyvault は、実行中のどのコピーも使っていないロックファイル「%1」を置き換えられません: %2。ファイルを削除するかデータフォルダーを書き込み可能にして、Tallyvault を起動し直してください。</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>the file system refused it</source>
        <translation>ファイルシステムに拒否されました</translation>
    </message>
    <message>
        <source>Tallyvault cannot write its lock file &quot;%1&quot; (%2), so it cannot make sure that no other copy changes your lists at the same time. Make the data folder writable and start Tallyvault again.</source>
        <translation>Tallyvault はロックファイル「%1」を書き込めないため (%2)、他のコピーが同時にリストを変更しないことを保証できません。データフォルダーを書き込み可能にして、Tallyvault を起動し直してください。</translation>
    </message>
</context>
<context>
    <name>DataFolderSession</name>
    <message>
        <source>Could not create the data folder &quot;%1&quot;.</source>
        <translation>データフォルダー「%1」を作成できませんでした。</translation>
    </message>
    <message>
        <source>Tallyvault is running on &quot;%1&quot; (process %2).</source>
        <translation>Tallyvault は「%1」で実行中です (プロセス %2)。</translation>
    </message>
    <message>
        <source>The running Tallyvault is restoring or backing up right now: what follows may show part of the lists before it and part after.</source>
        <translation>実行中の Tallyvault が復元またはバックアップの最中です。以下の内容には、その前と後のリストが混在している場合があります。</translation>
    </message>
    <message>
        <source>A restore or backup in &quot;%1&quot; was left half done and cannot be finished here: the folder cannot be written.</source>
        <translation>「%1」の復元またはバックアップが途中で止まっており、ここでは完了できません。フォルダーに書き込めません。</translation>
    </message>
</context>
<context>
    <name>DataTransfer</name>
    <message>
        <source>Import CSV</source>
        <translation>CSV を取り込む</translation>
    </message>
    <message>
        <source>Import CSV…</source>
        <translation>CSV を取り込む…</translation>
    </message>
    <message>
        <source>Older backups…</source>
        <translation>以前のバックアップ…</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Overwrite with my text</source>
        <translation>自分のテキストで上書き</translation>
    </message>
    <message>
        <source>Load the file&apos;s text</source>
        <translation>ファイルのテキストを読み込む</translation>
    </message>
</context>
<context>
    <name>ExportHtmlCommand</name>
    <message>
        <source>Writes one web page with your games, your want list, the missing games and their values, to open on a phone without a network.</source>
        <translation>所有ゲーム、ほしいものリスト、未所持のゲームとその評価額を 1 つの Web ページに書き出します。ネットワークなしでスマホで開けます。</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>何も書き込んでいません。</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;.</source>
        <translation>「%1」を保存しました。</translation>
    </message>
</context>
<context>
    <name>ExportLayout</name>
    <message>
        <source>The character &quot;%1&quot; on line %2 of %3 cannot be stored: the exported file uses the Windows-1252 character set. Nothing was saved.</source>
        <translation>%3 の %2 行目の文字「%1」は保存できません。エクスポートするファイルは Windows-1252 の文字コードを使います。何も保存していません。</translation>
    </message>
    <message>
        <source>the games list</source>
        <translation>ゲームリスト</translation>
    </message>
    <message>
        <source>the systems and accessories notes</source>
        <translation>本体・周辺機器のメモ</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>Set APPDATA to an absolute folder</source>
        <translation>APPDATA に絶対パスのフォルダーを設定してください</translation>
    </message>
    <message>
        <source>Set HOME or XDG_DATA_HOME to an absolute folder</source>
        <translation>HOME または XDG_DATA_HOME に絶対パスのフォルダーを設定してください</translation>
    </message>
    <message>
        <source>Tallyvault cannot tell where to keep your lists: %1. Nothing was written. %2 and start Tallyvault again.</source>
        <translation>Tallyvault はリストの保存先を決められません: %1。何も書き込んでいません。%2。その後 Tallyvault を起動し直してください。</translation>
    </message>
    <message>
        <source>XDG_DATA_HOME is the relative path &quot;%1&quot;</source>
        <translation>XDG_DATA_HOME が相対パス「%1」です</translation>
    </message>
    <message>
        <source>neither HOME nor XDG_DATA_HOME is set</source>
        <translation>HOME も XDG_DATA_HOME も設定されていません</translation>
    </message>
    <message>
        <source>HOME is the relative path &quot;%1&quot;</source>
        <translation>HOME が相対パス「%1」です</translation>
    </message>
    <message>
        <source>the data folder would be &quot;%1&quot;</source>
        <translation>データフォルダーは「%1」になります</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file, not a folder</source>
        <translation>「%1」はフォルダーではなくファイルです</translation>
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
        <translation>ここでは上のドロップダウンリストからゲームを選びます。米国で正式に発売されたすべてのゲームが載っています。載っていないゲームは、カスタムを選んで情報を手入力すれば (または下のカスタム編集を使えば) リストに追加できます。最後に「コレクションに追加」ボタンをクリックすると、ゲームが追加・保存されます。</translation>
    </message>
    <message>
        <source>You can manually edit your collection to add games that are not included in the preset list, remove games that you already added or add optional information. Use the &quot;Save Changes&quot; button below your list to save changes. If adding more information always begin on the same line the game is on, as the game list will automatically alphabetize it&apos;self.</source>
        <translation>コレクションは手で編集でき、リストにないゲームの追加、追加済みのゲームの削除、補足情報の記入ができます。変更を保存するには、リストの下の「変更を保存」ボタンを使います。情報を書き足すときは、必ずそのゲームと同じ行から書き始めてください。ゲームリストは自動的にアルファベット順に並び替わります。</translation>
    </message>
    <message>
        <source>Hint: ALT + 7 (on number pad) makes a •</source>
        <translation>ヒント: ALT + 7 (テンキー) で • を入力できます</translation>
    </message>
    <message>
        <source>The System/Accessories area is different you can put anything on any line.  Use the &quot;Save Changes&quot; button under that list to save your changes.</source>
        <translation>本体・周辺機器の欄は別で、どの行に何を書いても構いません。  変更を保存するには、そのリストの下の「変更を保存」ボタンを使います。</translation>
    </message>
</context>
<context>
    <name>HomeTransfer</name>
    <message>
        <source>Zip archives (*.zip)</source>
        <translation>zip アーカイブ (*.zip)</translation>
    </message>
</context>
<context>
    <name>HuntPrint</name>
    <message>
        <source>%1 want list</source>
        <translation>%1 ほしいものリスト</translation>
    </message>
    <message>
        <source>%1 missing games</source>
        <translation>%1 未所持のゲーム</translation>
    </message>
    <message>
        <source> (1 game)</source>
        <translation> (1 本)</translation>
    </message>
    <message>
        <source> (%1 games)</source>
        <translation> (%1 本)</translation>
    </message>
    <message>
        <source>Loose %1</source>
        <translation>ソフトのみ %1</translation>
    </message>
    <message>
        <source>CIB %1</source>
        <translation>箱説付き %1</translation>
    </message>
    <message>
        <source>%1 want list.csv</source>
        <translation>%1 ほしいものリスト.csv</translation>
    </message>
    <message>
        <source>%1 missing games.csv</source>
        <translation>%1 未所持のゲーム.csv</translation>
    </message>
    <message>
        <source>Export the hunt</source>
        <translation>探しものリストのエクスポート</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>Adds the games of a collection file (a spreadsheet of any collector&apos;s tool, or Tallyvault&apos;s own export or list file) to your lists, each on its console.</source>
        <translation>コレクションファイル (コレクター向けツールの表計算ファイル、または Tallyvault 自身のエクスポートやリストファイル) のゲームを、それぞれのゲーム機のリストに追加します。</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>No row of the file is for one of Tallyvault&apos;s consoles: nothing to add.</source>
        <translation>ファイルに Tallyvault のゲーム機の行がありません。追加するものはありません。</translation>
    </message>
    <message>
        <source>Close it, then import again. Nothing was imported.</source>
        <translation>終了してから、もう一度取り込んでください。何も取り込んでいません。</translation>
    </message>
    <message>
        <source>With --import: the console every row of the file is for, when no column names it (SMS, GEN, SAT, DC, GG or PICO).</source>
        <translation>--import と併用: どの列にもゲーム機がない場合に、ファイルの全行が対象とするゲーム機 (SMS、GEN、SAT、DC、GG、PICO のいずれか)。</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>コード</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is none of Tallyvault&apos;s consoles: name one of SMS, GEN, SAT, DC, GG or PICO. Nothing was imported.</source>
        <translation>「%1」は Tallyvault のゲーム機ではありません。SMS、GEN、SAT、DC、GG、PICO のいずれかを指定してください。何もインポートしていません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no column naming the console of its games. Say which console they are for: tallyvault --import FILE --console CODE (SMS, GEN, SAT, DC, GG or PICO). Nothing was imported.</source>
        <translation>「%1」には、ゲームのゲーム機を示す列がありません。どのゲーム機のものか指定してください: tallyvault --import ファイル --console コード (SMS、GEN、SAT、DC、GG、PICO のいずれか)。何もインポートしていません。</translation>
    </message>
</context>
<context>
    <name>ImportFlow</name>
    <message>
        <source>Tallyvault lists (*.txt)</source>
        <translation>Tallyvault のリスト (*.txt)</translation>
    </message>
    <message>
        <source>All Files(*.*)</source>
        <translation>すべてのファイル(*.*)</translation>
    </message>
    <message>
        <source>Imported.</source>
        <translation>取り込みました。</translation>
    </message>
    <message>
        <source>Your lists now hold the imported games:</source>
        <translation>リストに取り込んだゲームが追加されました:</translation>
    </message>
</context>
<context>
    <name>ImportText</name>
    <message>
        <source> and %1 more</source>
        <translation> ほか %1 件</translation>
    </message>
    <message>
        <source>It is not a text file (it holds NUL or control bytes), so it cannot be a spreadsheet or a list.</source>
        <translation>テキストファイルではない (NUL や制御バイトを含む) ため、表計算ファイルやリストではありえません。</translation>
    </message>
    <message>
        <source>It starts as UTF-16 text but is not whole UTF-16 text.</source>
        <translation>UTF-16 のテキストとして始まっていますが、全体が UTF-16 ではありません。</translation>
    </message>
    <message>
        <source>The file mixes two character sets: most accented lines are UTF-8, but lines %1 are Windows-1252 and were read as such. Check their accents after the import.</source>
        <translation>ファイルに 2 つの文字コードが混在しています。アクセント付きの行の多くは UTF-8 ですが、%1 行目は Windows-1252 で、そのように読み込みました。取り込み後にアクセントを確認してください。</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>The restore of everything from an archive</source>
        <translation>アーカイブからの一括復元</translation>
    </message>
    <message>
        <source>The backup of your %1 files</source>
        <translation>%1 のファイルのバックアップ</translation>
    </message>
    <message>
        <source>The restore of your %1 backup</source>
        <translation>%1 のバックアップの復元</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged</source>
        <translation>「%1」は壊れています</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of Tallyvault&apos;s journals</source>
        <translation>「%1」は Tallyvault のジャーナルではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names files that are not its own (&quot;%2&quot;)</source>
        <translation>「%1」が自分のものではないファイルを指しています (「%2」)</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: an earlier change to these files is not finished yet; start Tallyvault again to finish it.</source>
        <translation>「%1」を保存できませんでした。これらのファイルへの以前の変更がまだ完了していません。完了させるには Tallyvault を起動し直してください。</translation>
    </message>
    <message>
        <source> The change will be finished at the next start of Tallyvault.</source>
        <translation> この変更は次回 Tallyvault の起動時に完了します。</translation>
    </message>
    <message>
        <source>Could not create the folder &quot;%1&quot;.</source>
        <translation>フォルダー「%1」を作成できませんでした。</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>「%1」を保存できませんでした: %2</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot;: %2</source>
        <translation>「%1」を削除できませんでした: %2</translation>
    </message>
    <message>
        <source>An unfinished change to your lists could not be checked: %1. The files it names were left as they are.</source>
        <translation>リストへの未完了の変更を確認できませんでした: %1。対象のファイルはそのままにしてあります。</translation>
    </message>
    <message>
        <source>An unfinished change to your lists could not be checked: %1. It was set aside as &quot;%2&quot;; the files it names were left as they are.</source>
        <translation>リストへの未完了の変更を確認できませんでした: %1。「%2」として別に保管しました。対象のファイルはそのままにしてあります。</translation>
    </message>
    <message>
        <source>%1 was interrupted when Tallyvault stopped, before any file was replaced; it has been undone and your files are as they were.</source>
        <translation>Tallyvault の停止により %1 が中断されましたが、どのファイルも置き換わる前でした。変更は取り消され、ファイルは元のままです。</translation>
    </message>
    <message>
        <source>%1 was interrupted when Tallyvault stopped; it has now been finished.</source>
        <translation>Tallyvault の停止により %1 が中断されましたが、いま完了しました。</translation>
    </message>
    <message>
        <source>%1 was interrupted when Tallyvault stopped and could not be finished: %2. It will be tried again at the next start.</source>
        <translation>Tallyvault の停止により %1 が中断され、完了できませんでした: %2。次回の起動時にもう一度試みます。</translation>
    </message>
</context>
<context>
    <name>Links</name>
    <message>
        <source>the Tallyvault developers</source>
        <translation>Tallyvault 開発者</translation>
    </message>
    <message>
        <source> - Price guide from </source>
        <translation> - 価格ガイド: </translation>
    </message>
    <message>
        <source> Search </source>
        <translation> 検索 </translation>
    </message>
    <message>
        <source>Sega Age - Home Page from </source>
        <translation>Sega Age - ホームページ: </translation>
    </message>
    <message>
        <source>Tallyvault - Home Page</source>
        <translation>Tallyvault - ホームページ</translation>
    </message>
    <message>
        <source>Download Other Programs by: </source>
        <translation>ほかのプログラムのダウンロード: </translation>
    </message>
    <message>
        <source> - Video Game Reviews and Much More.</source>
        <translation> - ゲームレビューなど多数。</translation>
    </message>
</context>
<context>
    <name>Money</name>
    <message>
        <source>more than %1</source>
        <translation>%1 超</translation>
    </message>
</context>
<context>
    <name>NewEntry</name>
    <message>
        <source>Pick a game from the list, or type its name, before adding it. Nothing was added.</source>
        <translation>追加する前に、リストからゲームを選ぶか名前を入力してください。何も追加していません。</translation>
    </message>
    <message>
        <source>The game name in the picker holds &quot;%1&quot;, a character Tallyvault cannot store. Nothing was added.</source>
        <translation>ゲーム選択欄の名前に、Tallyvault が保存できない文字「%1」が含まれています。何も追加していません。</translation>
    </message>
    <message>
        <source>The note box holds &quot;%1&quot;, a character Tallyvault cannot store. Nothing was added.</source>
        <translation>メモ欄に、Tallyvault が保存できない文字「%1」が含まれています。何も追加していません。</translation>
    </message>
</context>
<context>
    <name>Ownership</name>
    <message>
        <source>You own %1 of %2 catalogue games (%3%)</source>
        <translation>カタログ %2 本中 %1 本を所有 (%3%)</translation>
    </message>
</context>
<context>
    <name>PagePrinter</name>
    <message>
        <source>Could not print: no printer is available. The print dialog can print into a PDF file instead.</source>
        <translation>印刷できませんでした。使えるプリンターがありません。印刷ダイアログから PDF ファイルに出力することはできます。</translation>
    </message>
    <message>
        <source>Could not print to &quot;%1&quot;: the file cannot be written.</source>
        <translation>「%1」に印刷できませんでした。ファイルに書き込めません。</translation>
    </message>
    <message>
        <source>Could not print: no printer is available.</source>
        <translation>印刷できませんでした。使えるプリンターがありません。</translation>
    </message>
    <message>
        <source>Could not print on &quot;%1&quot;: the printer is not available.</source>
        <translation>「%1」で印刷できませんでした。プリンターが使用できません。</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1 / %2 ページ</translation>
    </message>
</context>
<context>
    <name>PhonePage</name>
    <message>
        <source>loose %1</source>
        <translation>ソフトのみ %1</translation>
    </message>
    <message>
        <source>CIB %1</source>
        <translation>箱説付き %1</translation>
    </message>
    <message>
        <source>wanted</source>
        <translation>ほしい</translation>
    </message>
    <message>
        <source>Owned %1 of %2 (%3%)</source>
        <translation>%2 本中 %1 本を所有 (%3%)</translation>
    </message>
    <message>
        <source>Your games (%1)</source>
        <translation>所有ゲーム (%1)</translation>
    </message>
    <message>
        <source>Wanted (%1)</source>
        <translation>ほしいもの (%1)</translation>
    </message>
    <message>
        <source>Missing (%1)</source>
        <translation>未所持 (%1)</translation>
    </message>
    <message>
        <source>Tallyvault: my games</source>
        <translation>Tallyvault: マイゲーム</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>保存日時 %1</translation>
    </message>
    <message>
        <source>All consoles: %1</source>
        <translation>全ゲーム機: %1</translation>
    </message>
    <message>
        <source>prices from the loaded guide</source>
        <translation>読み込んだガイドの価格</translation>
    </message>
    <message>
        <source>prices from the guide of %1</source>
        <translation>%1 のガイドの価格</translation>
    </message>
    <message>
        <source>Search all lists</source>
        <translation>全リストを検索</translation>
    </message>
    <message>
        <source>No game matches.</source>
        <translation>一致するゲームはありません。</translation>
    </message>
    <message>
        <source>Value over time: %1</source>
        <translation>評価額の推移: %1</translation>
    </message>
    <message numerus="yes">
        <source>You own %1 of %2 catalogue games (%3) in %n copies</source>
        <translation>
            <numerusform>カタログ %2 本中 %1 本を所有 (%3)、コピー数 %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paid %1 for %n copies</source>
        <translation>
            <numerusform>%n 本の購入額 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>worth %1 now</source>
        <translation>現在の評価額 %1</translation>
    </message>
    <message>
        <source>Bought per year: %1</source>
        <translation>年ごとの購入数: %1</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>Error loading picture </source>
        <translation>画像の読み込みエラー </translation>
    </message>
</context>
<context>
    <name>PriceGuide</name>
    <message>
        <source>(no name)</source>
        <translation>(名前なし)</translation>
    </message>
    <message>
        <source>This price guide cannot be used: %1 Its columns are: %2.</source>
        <translation>この価格ガイドは使えません: %1 列: %2。</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Priced %1 of %2 catalogue games</source>
        <translation>カタログ %2 本中 %1 本に価格あり</translation>
    </message>
    <message>
        <source>1 row of these consoles names no catalogue game, or more than one alike.</source>
        <translation>これらのゲーム機の 1 行が、カタログのどのゲームにも該当しないか、似たゲームの複数に該当します。</translation>
    </message>
    <message>
        <source>%1 rows of these consoles name no catalogue game, or more than one alike.</source>
        <translation>これらのゲーム機の %1 行が、カタログのどのゲームにも該当しないか、似たゲームの複数に該当します。</translation>
    </message>
    <message>
        <source>1 row names a game an earlier row priced already (the first was kept).</source>
        <translation>1 行が、前の行で価格が付いたゲームを重ねて指しています (最初の行を採用しました)。</translation>
    </message>
    <message>
        <source>%1 rows name a game an earlier row priced already (the first was kept).</source>
        <translation>%1 行が、前の行で価格が付いたゲームを重ねて指しています (最初の行を採用しました)。</translation>
    </message>
    <message>
        <source>1 row is of another platform or another region&apos;s release.</source>
        <translation>1 行は別のプラットフォームか、別の地域の発売版です。</translation>
    </message>
    <message>
        <source>%1 rows are of other platforms or other regions&apos; releases.</source>
        <translation>%1 行は別のプラットフォームか、別の地域の発売版です。</translation>
    </message>
    <message>
        <source>1 price could not be read and was skipped.</source>
        <translation>1 件の価格を読み込めず、スキップしました。</translation>
    </message>
    <message>
        <source>%1 prices could not be read and were skipped.</source>
        <translation>%1 件の価格を読み込めず、スキップしました。</translation>
    </message>
    <message>
        <source>This price guide cannot be read: %1</source>
        <translation>この価格ガイドを読み込めません: %1</translation>
    </message>
    <message>
        <source>This price guide is empty.</source>
        <translation>この価格ガイドは空です。</translation>
    </message>
    <message>
        <source>it has no title column and no price column.</source>
        <translation>タイトルの列も価格の列もありません。</translation>
    </message>
    <message>
        <source>it has no title column (such as &quot;product-name&quot;).</source>
        <translation>タイトルの列 (「product-name」など) がありません。</translation>
    </message>
    <message>
        <source>it has no price column (such as &quot;loose-price&quot; or &quot;cib-price&quot;).</source>
        <translation>価格の列 (「loose-price」「cib-price」など) がありません。</translation>
    </message>
    <message>
        <source>it has no console column (such as &quot;console-name&quot;), so its games cannot be told apart by console.</source>
        <translation>ゲーム機の列 (「console-name」など) がないため、ゲームをゲーム機ごとに区別できません。</translation>
    </message>
    <message>
        <source>This price guide prices none of the catalogue&apos;s games, so the prices kept now stay as they are.</source>
        <translation>この価格ガイドにはカタログのゲームの価格が 1 つもないため、現在の価格はそのままにしました。</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: it is not a regular file.</source>
        <translation>「%1」を読み込めませんでした。通常のファイルではありません。</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: it is larger than %2 MB, too big for a price guide.</source>
        <translation>「%1」を読み込めませんでした。%2 MB を超えており、価格ガイドとしては大きすぎます。</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <translation>「%1」を読み込めませんでした: %2</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>通常のファイルではありません。</translation>
    </message>
    <message>
        <source>1 price could be read two ways (&quot;%1&quot;: a decimal point, or a thousands separator?) and was skipped.</source>
        <translation>1 件の価格が 2 通りに読めるため (「%1」: 小数点か、桁区切りか?)、スキップしました。</translation>
    </message>
    <message>
        <source>%1 prices could be read two ways (such as &quot;%2&quot;: a decimal point, or a thousands separator?) and were skipped.</source>
        <translation>%1 件の価格が 2 通りに読めるため (「%2」など: 小数点か、桁区切りか?)、スキップしました。</translation>
    </message>
    <message>
        <source>1 price in %1, not in the guide&apos;s %2, was skipped.</source>
        <translation>ガイドの %2 ではなく %1 の価格 1 件をスキップしました。</translation>
    </message>
    <message>
        <source>%1 prices in another currency (such as %2) than the guide&apos;s %3 were skipped.</source>
        <translation>ガイドの %3 以外の通貨 (%2 など) の価格 %1 件をスキップしました。</translation>
    </message>
</context>
<context>
    <name>PriceTable</name>
    <message>
        <source>The price guide &quot;%1&quot; cannot be read: %2</source>
        <translation>価格ガイド「%1」を読み込めません: %2</translation>
    </message>
    <message>
        <source>it has no console and catalogue-row columns.</source>
        <translation>ゲーム機とカタログ行の列がありません。</translation>
    </message>
</context>
<context>
    <name>PricesCommand</name>
    <message>
        <source>Loads a price guide (a CSV as price sites export it) in place of the one kept, and says how many catalogue games of each console it prices.</source>
        <translation>価格ガイド (価格サイトがエクスポートする CSV) を、保存済みのものの代わりに読み込み、各ゲーム機のカタログの何本に価格が付いたかを表示します。</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>The prices kept stay as they are.</source>
        <translation>保存済みの価格はそのままです。</translation>
    </message>
    <message>
        <source>Close it, or use &quot;Load price guide…&quot; in its window. Nothing was changed.</source>
        <translation>終了するか、そのウィンドウの「価格ガイドを読み込む…」を使ってください。何も変更していません。</translation>
    </message>
    <message>
        <source>The price guide is loaded, but its values could not be added to the value history: %1</source>
        <translation>価格ガイドは読み込みましたが、その評価額を評価額の履歴に追加できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>PrintExport</name>
    <message>
        <source>Text Files(*.txt)</source>
        <translation>テキストファイル(*.txt)</translation>
    </message>
    <message>
        <source>All Files(*.*)</source>
        <translation>すべてのファイル(*.*)</translation>
    </message>
    <message>
        <source>Save - Browse To Phone Dir.</source>
        <translation>保存 - スマホのフォルダーを選択</translation>
    </message>
    <message>
        <source>Spreadsheet (*.csv)</source>
        <translation>表計算 (*.csv)</translation>
    </message>
</context>
<context>
    <name>ReleaseAge</name>
    <message>
        <source> Days, </source>
        <translation> 日と </translation>
    </message>
    <message>
        <source> ago </source>
        <translation> が経過 </translation>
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
        <translation>コレクションの数値を「&lt;項目&gt;: &lt;値&gt;」の形で 1 行に 1 項目ずつ出力します: ゲーム機ごとの所有・未所持のゲーム、達成率、評価額、購入額、年ごとの購入数、状態、読み込んだ各価格ガイドによる評価額、所有している最も高額なゲーム 10 本。</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>owned %1 of %2 (%3%)</source>
        <translation>%2 本中 %1 本を所有 (%3%)</translation>
    </message>
    <message>
        <source>value %1 (%2 of %3 priced)</source>
        <translation>評価額 %1 (%3 本中 %2 本に価格あり)</translation>
    </message>
    <message>
        <source>%1 wanted</source>
        <translation>ほしい %1 本</translation>
    </message>
    <message>
        <source>%1 %2 owned %3 of %4 (%5%)</source>
        <translation>%1 %2: %4 本中 %3 本を所有 (%5%)</translation>
    </message>
</context>
<context>
    <name>SummaryCommand</name>
    <message>
        <source>Prints one line per console: how many catalogue games you own, their value by the loaded price guide, and how many you want.</source>
        <translation>ゲーム機ごとに 1 行ずつ表示します: 所有するカタログのゲームの本数、読み込んだ価格ガイドによる評価額、ほしいゲームの本数。</translation>
    </message>
</context>
<context>
    <name>TextEncoding</name>
    <message>
        <source>The character &quot;%1&quot; on line %2 cannot be stored: the list files use the Windows-1252 character set. Nothing was saved.</source>
        <translation>%2 行目の文字「%1」は保存できません。リストのファイルは Windows-1252 の文字コードを使います。何も保存していません。</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Could not %1 &quot;%2&quot;: %3</source>
        <translation>「%2」を%1できませんでした: %3</translation>
    </message>
    <message>
        <source>the file could not be written completely (is the disk full?)</source>
        <translation>ファイルを最後まで書き込めませんでした (ディスクがいっぱいではありませんか?)</translation>
    </message>
    <message>
        <source>save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>it is not a regular file (a device, a pipe or a socket), and Tallyvault saves only over a regular file or under a new name</source>
        <translation>通常のファイルではなく (デバイス、パイプ、ソケットのいずれか)、Tallyvault は通常のファイルへの上書きか新しい名前でしか保存しません</translation>
    </message>
</context>
<context>
    <name>TitleCards</name>
    <message>
        <source>No Art</source>
        <translation>画像なし</translation>
    </message>
</context>
<context>
    <name>Translations</name>
    <message>
        <source>en</source>
        <comment>the language of this translation, as HTML names it: pt-BR, de, fr</comment>
        <translation>ja</translation>
    </message>
</context>
<context>
    <name>UserFile</name>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <translation>「%1」を読み込めませんでした: %2</translation>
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
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>it is larger than %1, more than Tallyvault reads from one file</source>
        <translation>%1 を超えており、Tallyvault が 1 つのファイルから読み込める量を超えています</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>another program kept changing it while Tallyvault read it. Try again once it is done.</source>
        <translation>Tallyvault が読み込んでいる間に、別のプログラムが変更し続けました。そのプログラムの処理が終わってから、もう一度試してください。</translation>
    </message>
</context>
<context>
    <name>Valuation</name>
    <message>
        <source>Value of your games: %1 (%2 of %3 priced)</source>
        <translation>所有ゲームの評価額: %1 (%3 本中 %2 本に価格あり)</translation>
    </message>
    <message>
        <source>To complete: %1</source>
        <translation>コンプリートまで: %1</translation>
    </message>
    <message>
        <source>(%1 unpriced)</source>
        <translation>(価格なし %1 本)</translation>
    </message>
</context>
<context>
    <name>ValueHistory</name>
    <message>
        <source>The value history &quot;%1&quot; cannot be read: %2</source>
        <translation>評価額の履歴「%1」を読み込めません: %2</translation>
    </message>
    <message>
        <source>it has no date, console and owned value columns.</source>
        <translation>日付、ゲーム機、所有分の評価額の列がありません。</translation>
    </message>
</context>
<context>
    <name>tallyvault::AboutTab</name>
    <message>
        <source>Program Name: Tallyvault</source>
        <translation>プログラム名: Tallyvault</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>バージョン: </translation>
    </message>
    <message>
        <source>Description: Keeps track of the Sega games, systems and accessories you own.</source>
        <translation>説明: 持っているセガのゲーム、本体、周辺機器を管理します。</translation>
    </message>
    <message>
        <source>Contact: the Tallyvault developers, through the Tallyvault home page.</source>
        <translation>連絡先: Tallyvault 開発者 (Tallyvault ホームページから)。</translation>
    </message>
    <message>
        <source>Help: The video guide on the right shows how to add games, edit your lists, make backups and print. Questions and suggestions are always welcome on the Tallyvault home page.</source>
        <translation>ヘルプ: 右のビデオガイドで、ゲームの追加、リストの編集、バックアップ、印刷の方法を紹介しています。ご質問やご提案は、いつでも Tallyvault ホームページでお寄せください。</translation>
    </message>
    <message>
        <source>Have fun with your collection! Tallyvault is free of charge.</source>
        <translation>コレクションを楽しんでください! Tallyvault は無料です。</translation>
    </message>
    <message>
        <source>If you like this program consider donating by clicking the donate button on the right.</source>
        <translation>気に入っていただけたら、右のボタンから寄付をご検討ください。</translation>
    </message>
    <message>
        <source>Thank You!</source>
        <translation>ありがとうございます!</translation>
    </message>
    <message>
        <source>About Tallyvault</source>
        <translation>Tallyvault について</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>寄付</translation>
    </message>
    <message>
        <source>Click to Donate!</source>
        <translation>クリックして寄付!</translation>
    </message>
    <message>
        <source>The catalogues&apos; regions, serials and box-art names, and the releases of Europe, Japan, Brazil, Australia, Korea and Asia, are made from libretro-database (https://github.com/libretro/libretro-database) by its contributors, under the Creative Commons Attribution-ShareAlike 4.0 licence.</source>
        <translation>カタログの地域、型番、パッケージ画像の名前、および欧州・日本・ブラジル・オーストラリア・韓国・アジアの発売版は、libretro-database (https://github.com/libretro/libretro-database) の貢献者によるデータをもとに、クリエイティブ・コモンズ 表示 - 継承 4.0 ライセンスのもとで作成しています。</translation>
    </message>
    <message>
        <source>Tallyvault is made by the Tallyvault developers (see the Tallyvault home page). It comes with ABSOLUTELY NO WARRANTY. It is free software: you may give copies to others and change it under the conditions of the GNU General Public License, version 3 or any later version.</source>
        <translation>Tallyvault は Tallyvault の開発者が作っています (Tallyvault のホームページを参照)。一切の保証はありません。Tallyvault はフリーソフトウェアです。GNU 一般公衆利用許諾書 (バージョン 3 またはそれ以降の任意のバージョン) の条件のもとで、他の人にコピーを渡したり改変したりできます。</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>ガイド</translation>
    </message>
</context>
<context>
    <name>tallyvault::BackupActions</name>
    <message>
        <source>Caution!!</source>
        <translation>注意!!</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>バックアップの作成</translation>
    </message>
    <message>
        <source>Your backups have been created!</source>
        <translation>バックアップを作成しました!</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>バックアップの復元</translation>
    </message>
    <message>
        <source>You have no backup, create one first!</source>
        <translation>バックアップがありません。先に作成してください!</translation>
    </message>
    <message>
        <source>Are you sure you want to create a backup?</source>
        <translation>バックアップを作成しますか?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing, so it was not backed up; its earlier backup, if any, was kept.</source>
        <translation>「%1」がないため、バックアップしませんでした。以前のバックアップがあれば、そのまま残してあります。</translation>
    </message>
</context>
<context>
    <name>tallyvault::BackupHistoryDialog</name>
    <message>
        <source>Older backups - %1</source>
        <translation>以前のバックアップ - %1</translation>
    </message>
    <message>
        <source>The newest %1 backups are kept. Restoring one replaces your list and notes with it.</source>
        <translation>最新の %1 件のバックアップを保持します。復元すると、リストとメモがその内容に置き換わります。</translation>
    </message>
    <message>
        <source>There are no older backups yet: every &quot;Create Backup!&quot; keeps one.</source>
        <translation>以前のバックアップはまだありません。「バックアップ作成!」のたびに 1 件残ります。</translation>
    </message>
    <message>
        <source>The lists as they were before a restore or a save are kept too, until you make a backup of your own, and can be restored the same way.</source>
        <translation>復元や保存の前のリストも、自分でバックアップを作成するまで残され、同じ方法で復元できます。</translation>
    </message>
    <message>
        <source>Older backups</source>
        <translation>以前のバックアップ</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>読み込み不可</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>This backup has no files left.</source>
        <translation>このバックアップにはファイルが残っていません。</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
</context>
<context>
    <name>tallyvault::BoxArtCountLabel</name>
    <message>
        <source>Box art count</source>
        <translation>パッケージ画像の数</translation>
    </message>
    <message>
        <source>Box art: %1 of %2 games</source>
        <translation>パッケージ画像: %2 本中 %1 本</translation>
    </message>
    <message>
        <source>Box art is looked for in:</source>
        <translation>パッケージ画像の検索場所:</translation>
    </message>
    <message>
        <source>a folder named “%1” or “%2” in %3: none found</source>
        <translation>%3 にある「%1」または「%2」という名前のフォルダー: 見つかりません</translation>
    </message>
    <message>
        <source>%1: found</source>
        <translation>%1: あり</translation>
    </message>
    <message>
        <source>%1: not there</source>
        <translation>%1: なし</translation>
    </message>
</context>
<context>
    <name>tallyvault::CollectionEditor</name>
    <message>
        <source>Add To Collection</source>
        <translation>コレクションに追加</translation>
    </message>
    <message>
        <source>Added and Saved!!</source>
        <translation>追加して保存しました!!</translation>
    </message>
    <message>
        <source>Tallyvault Alert</source>
        <translation>Tallyvault の警告</translation>
    </message>
    <message>
        <source>Please Select Only One Check Box At A Time.</source>
        <translation>チェックボックスは一度に 1 つだけ選んでください。</translation>
    </message>
    <message>
        <source>Your Games has changes that are not saved.</source>
        <translation>所有ゲームに保存していない変更があります。</translation>
    </message>
    <message>
        <source>You already have %1. Add another copy?</source>
        <translation>%1 はすでに持っています。もう 1 本追加しますか?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed outside Tallyvault after Tallyvault last read or saved it.<byte value="xd"/>
<byte value="xd"/>
Overwrite it with your text, or load the file&apos;s text in place of yours?</source>
        <translation>「%1」は、Tallyvault が最後に読み込みまたは保存した後に、Tallyvault の外で変更されました。<byte value="xd"/>
<byte value="xd"/>
自分のテキストで上書きしますか? それとも、自分のテキストの代わりにファイルのテキストを読み込みますか?</translation>
    </message>
    <message>
        <source>Save and remove %1 of %2 games?</source>
        <translation>%2 本中 %1 本を削除して保存しますか?</translation>
    </message>
    <message>
        <source>Saved!!</source>
        <translation>保存しました!!</translation>
    </message>
    <message>
        <source>Your Games</source>
        <translation>所有ゲーム</translation>
    </message>
    <message>
        <source>Systems / Accessories</source>
        <translation>本体 / 周辺機器</translation>
    </message>
    <message>
        <source>Tallyvault will not change this file until it can be read, so that nothing in it is lost.</source>
        <translation>Tallyvault は、このファイルを読み込めるようになるまで変更しません。中身を失わないためです。</translation>
    </message>
    <message>
        <source>Nothing was saved: Tallyvault does not write to a file it could not read. Make the file readable and try again.</source>
        <translation>何も保存していません。Tallyvault は読み込めなかったファイルには書き込みません。ファイルを読み込めるようにして、もう一度試してください。</translation>
    </message>
</context>
<context>
    <name>tallyvault::CollectionStatistics</name>
    <message>
        <source>loose</source>
        <translation>ソフトのみ</translation>
    </message>
    <message>
        <source>with manual</source>
        <translation>説明書付き</translation>
    </message>
    <message>
        <source>with box</source>
        <translation>箱付き</translation>
    </message>
    <message>
        <source>complete</source>
        <translation>完品</translation>
    </message>
    <message>
        <source>sealed</source>
        <translation>未開封</translation>
    </message>
    <message>
        <source>no condition</source>
        <translation>状態なし</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 本中 %1 本</translation>
    </message>
    <message>
        <source>owned</source>
        <translation>所有</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>未所持</translation>
    </message>
    <message>
        <source>completion</source>
        <translation>達成率</translation>
    </message>
    <message>
        <source>copies</source>
        <translation>本数</translation>
    </message>
    <message>
        <source>unreadable %1</source>
        <translation>読み込めない %1</translation>
    </message>
    <message>
        <source>owned %1</source>
        <translation>所有 %1</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>未所持 %1</translation>
    </message>
    <message>
        <source>completion %1</source>
        <translation>達成率 %1</translation>
    </message>
    <message>
        <source>value</source>
        <translation>評価額</translation>
    </message>
    <message>
        <source>priced</source>
        <translation>価格あり</translation>
    </message>
    <message>
        <source>to complete</source>
        <translation>コンプリートまで</translation>
    </message>
    <message>
        <source>value %1</source>
        <translation>評価額 %1</translation>
    </message>
    <message>
        <source>paid</source>
        <translation>購入額</translation>
    </message>
    <message>
        <source>copies with a price paid</source>
        <translation>購入価格のある本数</translation>
    </message>
    <message>
        <source>copies paid in another currency</source>
        <translation>別の通貨で購入した本数</translation>
    </message>
    <message>
        <source>value of the copies with a price paid</source>
        <translation>購入価格のある本の評価額</translation>
    </message>
    <message>
        <source>bought in %1</source>
        <translation>%1 年の購入数</translation>
    </message>
    <message>
        <source>condition %1</source>
        <translation>状態 %1</translation>
    </message>
    <message>
        <source>value on %1</source>
        <translation>%1 の評価額</translation>
    </message>
    <message>
        <source>most valuable %1</source>
        <translation>高額順 %1</translation>
    </message>
</context>
<context>
    <name>tallyvault::ColumnMappingDialog</name>
    <message>
        <source>Which column is which?</source>
        <translation>どの列が何ですか?</translation>
    </message>
    <message>
        <source>Say which column holds the games&apos; titles and which their consoles. The first rows of the file:</source>
        <translation>ゲームのタイトルの列とゲーム機の列を指定してください。ファイルの最初の数行:</translation>
    </message>
    <message>
        <source>Say which column holds the games&apos; titles. The first rows of the file:</source>
        <translation>ゲームのタイトルの列を指定してください。ファイルの最初の数行:</translation>
    </message>
    <message>
        <source>The file&apos;s first rows</source>
        <translation>ファイルの最初の数行</translation>
    </message>
    <message>
        <source>Column &quot;%1&quot; holds</source>
        <translation>列「%1」の内容</translation>
    </message>
    <message>
        <source>(not used)</source>
        <translation>(使用しない)</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>ゲーム機</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>発売元</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Price paid</source>
        <translation>購入価格</translation>
    </message>
    <message>
        <source>Purchase date</source>
        <translation>購入日</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>地域</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>エディション</translation>
    </message>
    <message>
        <source>Box (yes/no)</source>
        <translation>箱 (あり/なし)</translation>
    </message>
    <message>
        <source>Manual (yes/no)</source>
        <translation>説明書 (あり/なし)</translation>
    </message>
    <message>
        <source>(a column names it)</source>
        <translation>(列で指定)</translation>
    </message>
    <message>
        <source>Or every row is for:</source>
        <translation>または全行のゲーム機:</translation>
    </message>
</context>
<context>
    <name>tallyvault::ConditionGroup</name>
    <message>
        <source>Condition</source>
        <translation>状態</translation>
    </message>
</context>
<context>
    <name>tallyvault::ConflictMergeDialog</name>
    <message>
        <source>A sync tool left &quot;%1&quot;, a copy of your %2 list made when the list was changed in two places at once. It holds 1 entry your list lacks:</source>
        <translation>同期ツールが「%1」を残しています。リストが 2 か所で同時に変更されたときに作られた %2 のリストのコピーです。リストにない項目が 1 件含まれています:</translation>
    </message>
    <message>
        <source>A sync tool left &quot;%1&quot;, a copy of your %2 list made when the list was changed in two places at once. It holds %3 entries your list lacks:</source>
        <translation>同期ツールが「%1」を残しています。リストが 2 か所で同時に変更されたときに作られた %2 のリストのコピーです。リストにない項目が %3 件含まれています:</translation>
    </message>
    <message>
        <source>Adding them keeps the copy among the older backups of the list; the copy is removed only if you say so.</source>
        <translation>追加しても、コピーはリストの以前のバックアップの中に残ります。コピーは指示したときだけ削除されます。</translation>
    </message>
    <message>
        <source>Sync conflict copy</source>
        <translation>同期の競合コピー</translation>
    </message>
    <message>
        <source>Entries your list lacks</source>
        <translation>リストにない項目</translation>
    </message>
    <message>
        <source>Add them to the list</source>
        <translation>リストに追加</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>今はしない</translation>
    </message>
</context>
<context>
    <name>tallyvault::ConsoleSearch</name>
    <message>
        <source>Find in your games</source>
        <translation>所有ゲームを検索</translation>
    </message>
    <message>
        <source>Find in your notes</source>
        <translation>メモを検索</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Find in this list</source>
        <translation>このリストを検索</translation>
    </message>
</context>
<context>
    <name>tallyvault::ConsoleTab</name>
    <message>
        <source>Box art</source>
        <translation>パッケージ画像</translation>
    </message>
    <message>
        <source>Select Your Game</source>
        <translation>ゲームを選択</translation>
    </message>
    <message>
        <source>Optional Information</source>
        <translation>補足情報</translation>
    </message>
    <message>
        <source>Select your game</source>
        <translation>ゲームを選択</translation>
    </message>
    <message>
        <source>Custom edit and resources</source>
        <translation>カスタム編集とリソース</translation>
    </message>
    <message>
        <source>Your lists</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Save To Phone / PC</source>
        <translation>スマホ / PC に保存</translation>
    </message>
    <message>
        <source>Note: This list is still a work in progress.</source>
        <translation>注: このリストはまだ作成中です。</translation>
    </message>
    <message>
        <source>Optional information</source>
        <translation>補足情報</translation>
    </message>
    <message>
        <source>You can add any info in this area you like, such as game condition, value, etc...</source>
        <translation>ゲームの状態や価格など、好きな情報を書き込めます...</translation>
    </message>
    <message>
        <source>How to add a game</source>
        <translation>ゲームの追加方法</translation>
    </message>
    <message>
        <source>Condition colours</source>
        <translation>状態の色</translation>
    </message>
    <message>
        <source>Add To Collection</source>
        <translation>コレクションに追加</translation>
    </message>
    <message>
        <source>Adds the game to your list (Enter in the note box does the same)</source>
        <translation>ゲームをリストに追加します (メモ欄で Enter キーを押しても同じです)</translation>
    </message>
    <message>
        <source>Custom Edit - Add, Remove, Customize!</source>
        <translation>カスタム編集 - 追加、削除、自由に変更!</translation>
    </message>
    <message>
        <source>How to edit your lists</source>
        <translation>リストの編集方法</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>リソース</translation>
    </message>
    <message>
        <source>Create Backup!</source>
        <translation>バックアップ作成!</translation>
    </message>
    <message>
        <source>Restore Backup!</source>
        <translation>バックアップ復元!</translation>
    </message>
    <message>
        <source>Your Games</source>
        <translation>所有ゲーム</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>所有ゲーム</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>変更を保存</translation>
    </message>
    <message>
        <source>Saves your games list</source>
        <translation>ゲームリストを保存します</translation>
    </message>
    <message>
        <source>Systems / Accessories</source>
        <translation>本体 / 周辺機器</translation>
    </message>
    <message>
        <source>Systems and accessories</source>
        <translation>本体・周辺機器</translation>
    </message>
    <message>
        <source>Saves your systems and accessories notes</source>
        <translation>本体・周辺機器のメモを保存します</translation>
    </message>
    <message>
        <source>Fun Facts</source>
        <translation>豆知識</translation>
    </message>
    <message>
        <source>Copy details…</source>
        <translation>コピーの詳細…</translation>
    </message>
</context>
<context>
    <name>tallyvault::CopyDetails</name>
    <message>
        <source>paid %1</source>
        <comment>written into the games list, which holds Windows-1252 characters only</comment>
        <translation>paid %1</translation>
    </message>
    <message>
        <source>bought %1</source>
        <comment>written into the games list, which holds Windows-1252 characters only</comment>
        <translation>bought %1</translation>
    </message>
    <message>
        <source>bought at %1</source>
        <comment>written into the games list, which holds Windows-1252 characters only</comment>
        <translation>bought at %1</translation>
    </message>
    <message>
        <source>box: %1</source>
        <comment>written into the games list, which holds Windows-1252 characters only</comment>
        <translation>box: %1</translation>
    </message>
    <message>
        <source>manual: %1</source>
        <comment>written into the games list, which holds Windows-1252 characters only</comment>
        <translation>manual: %1</translation>
    </message>
    <message>
        <source>inserts: %1</source>
        <comment>written into the games list, which holds Windows-1252 characters only</comment>
        <translation>inserts: %1</translation>
    </message>
    <message>
        <source>edition: %1</source>
        <comment>written into the games list, which holds Windows-1252 characters only</comment>
        <translation>edition: %1</translation>
    </message>
</context>
<context>
    <name>tallyvault::CopyDetailsDialog</name>
    <message>
        <source>Copy details</source>
        <translation>コピーの詳細</translation>
    </message>
    <message>
        <source>Price paid:</source>
        <translation>購入価格:</translation>
    </message>
    <message>
        <source>$12.00</source>
        <translation>$12.00</translation>
    </message>
    <message>
        <source>Bought on:</source>
        <translation>購入日:</translation>
    </message>
    <message>
        <source>2024-05-01</source>
        <translation>2024-05-01</translation>
    </message>
    <message>
        <source>Bought at:</source>
        <translation>購入先:</translation>
    </message>
    <message>
        <source>Box:</source>
        <translation>箱:</translation>
    </message>
    <message>
        <source>yes, no, torn…</source>
        <translation>あり、なし、破れあり…</translation>
    </message>
    <message>
        <source>Manual:</source>
        <translation>説明書:</translation>
    </message>
    <message>
        <source>Inserts:</source>
        <translation>付属品:</translation>
    </message>
    <message>
        <source>poster, map…</source>
        <translation>ポスター、マップ…</translation>
    </message>
    <message>
        <source>Edition:</source>
        <translation>エディション:</translation>
    </message>
    <message>
        <source>Limited Edition, Platinum Hits…</source>
        <translation>Limited Edition, Platinum Hits…</translation>
    </message>
    <message>
        <source>Region:</source>
        <translation>地域:</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(なし)</translation>
    </message>
    <message>
        <source>Other notes:</source>
        <translation>その他のメモ:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no price Tallyvault reads (such as $12.00 or 12,50 €).</source>
        <translation>「%1」は Tallyvault が読める価格ではありません ($12.00 や 12,50 € など)。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date Tallyvault reads (2024-05-01, 2024-05, 2024 or 5/1/2024).</source>
        <translation>「%1」は Tallyvault が読める日付ではありません (2024-05-01、2024-05、2024、5/1/2024 など)。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no region word (USA, Europe, PAL, Japan…).</source>
        <translation>「%1」は地域名ではありません (USA、Europe、PAL、Japan…)。</translation>
    </message>
</context>
<context>
    <name>tallyvault::FindBar</name>
    <message>
        <source>Previous match</source>
        <translation>前を検索</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>次を検索</translation>
    </message>
    <message>
        <source>Close find bar</source>
        <translation>検索バーを閉じる</translation>
    </message>
</context>
<context>
    <name>tallyvault::FunFactsPage</name>
    <message>
        <source>Release date</source>
        <translation>発売日</translation>
    </message>
    <message>
        <source>Time of loading</source>
        <translation>読み込み時刻</translation>
    </message>
</context>
<context>
    <name>tallyvault::GlobalSearch</name>
    <message>
        <source>Search all consoles</source>
        <translation>全ゲーム機を検索</translation>
    </message>
    <message>
        <source>Search all consoles (Ctrl+K)</source>
        <translation>全ゲーム機を検索 (Ctrl+K)</translation>
    </message>
    <message>
        <source>Up and Down choose a result, Enter goes to it, Esc clears the field</source>
        <translation>上下キーで結果を選び、Enter キーで移動、Esc キーで欄をクリアします</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>検索結果</translation>
    </message>
    <message>
        <source>owned  </source>
        <translation>所有  </translation>
    </message>
    <message>
        <source>wanted</source>
        <translation>ほしい</translation>
    </message>
    <message>
        <source>   … %1 more: type more words to narrow</source>
        <translation>   … ほか %1 件: 語を追加して絞り込んでください</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>1 result</source>
        <translation>1 件見つかりました</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>%1 件見つかりました</translation>
    </message>
</context>
<context>
    <name>tallyvault::HomePrices</name>
    <message>
        <source>Load price guide…</source>
        <translation>価格ガイドを読み込む…</translation>
    </message>
    <message>
        <source>Read a price guide (a CSV from a price site) to value your games</source>
        <translation>価格ガイド (価格サイトの CSV) を読み込んで、ゲームの評価額を出します</translation>
    </message>
    <message>
        <source>Save for phone…</source>
        <translation>スマホ用に保存…</translation>
    </message>
    <message>
        <source>One web page with your games, your want list and what is missing, to open on a phone without a network</source>
        <translation>所有ゲーム、ほしいものリスト、未所持のゲームを 1 つの Web ページにまとめます。ネットワークなしでスマホで開けます</translation>
    </message>
    <message>
        <source>Prices of the guide of %1</source>
        <translation>%1 のガイドの価格</translation>
    </message>
    <message>
        <source>Load price guide</source>
        <translation>価格ガイドを読み込む</translation>
    </message>
    <message>
        <source>Price guides (*.csv *.tsv *.txt)</source>
        <translation>価格ガイド (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>The price guide is loaded.</source>
        <translation>価格ガイドを読み込みました。</translation>
    </message>
    <message>
        <source>The price guide of %1 is loaded.</source>
        <translation>%1 の価格ガイドを読み込みました。</translation>
    </message>
    <message>
        <source>Save for phone</source>
        <translation>スマホ用に保存</translation>
    </message>
    <message>
        <source>Tallyvault games.html</source>
        <translation>Tallyvault ゲーム.html</translation>
    </message>
    <message>
        <source>Web page (*.html)</source>
        <translation>Web ページ (*.html)</translation>
    </message>
    <message>
        <source>Your games are saved in &quot;%1&quot;. Copy the file to your phone and open it in its browser: it needs no network.</source>
        <translation>ゲームを「%1」に保存しました。このファイルをスマホにコピーしてブラウザーで開いてください。ネットワークは不要です。</translation>
    </message>
    <message>
        <source>Statistics…</source>
        <translation>統計…</translation>
    </message>
    <message>
        <source>Your collection in pictures: owned and missing, value, value over time, what you paid, games bought per year, conditions</source>
        <translation>コレクションをグラフで表示: 所有と未所持、評価額、評価額の推移、購入額、年ごとの購入数、状態</translation>
    </message>
    <message>
        <source>Its values could not be added to the value history: %1</source>
        <translation>その評価額を評価額の履歴に追加できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>tallyvault::HomeTab</name>
    <message>
        <source>Background picture</source>
        <translation>背景画像</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Sounds and the start-up screen</source>
        <translation>サウンドと起動画面</translation>
    </message>
    <message>
        <source>UnMute</source>
        <translation>消音解除</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>消音</translation>
    </message>
    <message>
        <source>Infinite Loop</source>
        <translation>無限ループ</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>ループ</translation>
    </message>
    <message>
        <source>Sega Jukebox</source>
        <translation>セガ ジュークボックス</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>音量を下げる</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>音量を上げる</translation>
    </message>
    <message>
        <source>Player display</source>
        <translation>プレーヤー表示</translation>
    </message>
    <message>
        <source>Tallyvault Home</source>
        <translation>Tallyvault ホーム</translation>
    </message>
    <message>
        <source> Clock</source>
        <translation> 時計</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>時計</translation>
    </message>
    <message>
        <source>Loop On</source>
        <translation>ループ オン</translation>
    </message>
    <message>
        <source>Loop Off</source>
        <translation>ループ オフ</translation>
    </message>
    <message>
        <source>The catalogues now list the releases of: %1.</source>
        <translation>カタログに次の地域の発売版が載るようになりました: %1。</translation>
    </message>
</context>
<context>
    <name>tallyvault::HomeTransfer</name>
    <message>
        <source>Import collection…</source>
        <translation>コレクションを取り込む…</translation>
    </message>
    <message>
        <source>Export all consoles…</source>
        <translation>全ゲーム機をエクスポート…</translation>
    </message>
    <message>
        <source>Back up everything…</source>
        <translation>すべてをバックアップ…</translation>
    </message>
    <message>
        <source>Restore everything…</source>
        <translation>すべてを復元…</translation>
    </message>
    <message>
        <source>Import collection</source>
        <translation>コレクションを取り込む</translation>
    </message>
    <message>
        <source>Export all consoles</source>
        <translation>全ゲーム機をエクスポート</translation>
    </message>
    <message>
        <source>Back up everything</source>
        <translation>すべてをバックアップ</translation>
    </message>
    <message>
        <source>Everything is backed up in &quot;%1&quot;.</source>
        <translation>すべてを「%1」にバックアップしました。</translation>
    </message>
    <message>
        <source>Restore everything</source>
        <translation>すべてを復元</translation>
    </message>
    <message>
        <source>Restore everything from &quot;%1&quot;?<byte value="xd"/>
<byte value="xd"/>
The archive&apos;s files replace yours:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Your data folder as it is now is saved first in &quot;%3&quot;.</source>
        <translation>「%1」からすべてを復元しますか?<byte value="xd"/>
<byte value="xd"/>
アーカイブのファイルで次のファイルが置き換わります:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
現在のデータフォルダーは、先に「%3」に保存されます。</translation>
    </message>
    <message>
        <source>Everything has been restored from &quot;%1&quot;.</source>
        <translation>「%1」からすべてを復元しました。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file (a folder, a FIFO or a device), so it was left as it is and not restored.</source>
        <translation>「%1」は通常のファイルではない (フォルダー、FIFO、デバイスのいずれか) ため、そのままにして復元しませんでした。</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>何もエクスポートしていません。</translation>
    </message>
</context>
<context>
    <name>tallyvault::ImportPreviewDialog</name>
    <message>
        <source>No row of the file is for one of Tallyvault&apos;s consoles: nothing to add.</source>
        <translation>ファイルに Tallyvault のゲーム機の行がありません。追加するものはありません。</translation>
    </message>
    <message>
        <source>From &quot;%1&quot;:</source>
        <translation>「%1」から:</translation>
    </message>
    <message>
        <source>Skipped rows</source>
        <translation>スキップした行</translation>
    </message>
    <message>
        <source>add as further copies</source>
        <translation>追加のコピーとして追加</translation>
    </message>
    <message>
        <source>Also adds the rows of games your list holds already, as more copies of them</source>
        <translation>リストにすでにあるゲームの行も、追加のコピーとして追加します</translation>
    </message>
    <message>
        <source>Save report…</source>
        <translation>レポートを保存…</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>取り込む</translation>
    </message>
    <message>
        <source>No row is skipped.</source>
        <translation>スキップする行はありません。</translation>
    </message>
    <message>
        <source> import report.txt</source>
        <translation> 取り込みレポート.txt</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>レポートを保存</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>テキストファイル (*.txt)</translation>
    </message>
</context>
<context>
    <name>tallyvault::MainWindow</name>
    <message>
        <source>Tallyvault tabs</source>
        <translation>Tallyvault のタブ</translation>
    </message>
    <message>
        <source>About / Help</source>
        <translation>情報 / ヘルプ</translation>
    </message>
    <message>
        <source>%1 / %2: next / previous tab</source>
        <translation>%1 / %2: 次 / 前のタブ</translation>
    </message>
    <message>
        <source>Search all consoles</source>
        <translation>全ゲーム機を検索</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>A sync tool left copies of your lists beside them, made when a list was changed in two places at once. Tallyvault shows only the lists themselves: compare each copy with its list, add what you want to keep, then remove the copy.</source>
        <translation>同期ツールが、リストが 2 か所で同時に変更されたときに作ったコピーを、リストの隣に残しています。Tallyvault はリストそのものだけを表示します。各コピーを元のリストと比べ、残したい内容を追加してから、コピーを削除してください。</translation>
    </message>
    <message>
        <source>1 entry was added to your %1 list.</source>
        <translation>%1 のリストに 1 件追加しました。</translation>
    </message>
    <message>
        <source>%1 entries were added to your %2 list.</source>
        <translation>%2 のリストに %1 件追加しました。</translation>
    </message>
    <message>
        <source>Remove the copy &quot;%1&quot;? It is kept among the older backups of the list.</source>
        <translation>コピー「%1」を削除しますか? リストの以前のバックアップの中には残ります。</translation>
    </message>
</context>
<context>
    <name>tallyvault::MissingPage</name>
    <message>
        <source>Filter missing games</source>
        <translation>未所持のゲームを絞り込む</translation>
    </message>
    <message>
        <source>Wanted only</source>
        <translation>ほしいもののみ</translation>
    </message>
    <message>
        <source>Show only the games on your want list</source>
        <translation>ほしいものリストのゲームだけを表示します</translation>
    </message>
    <message>
        <source>Missing games</source>
        <translation>未所持のゲーム</translation>
    </message>
    <message>
        <source>Tick a game (or press Space) to put it on your want list</source>
        <translation>ゲームにチェックを付ける (または Space キーを押す) と、ほしいものリストに入ります</translation>
    </message>
    <message>
        <source>Not in the catalogue</source>
        <translation>カタログにない項目</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Print the want list</source>
        <translation>ほしいものリストを印刷</translation>
    </message>
    <message>
        <source>Print your want list as a checklist (every missing game when nothing is wanted)</source>
        <translation>ほしいものリストをチェックリストとして印刷します (ほしいものがなければ未所持のゲームすべて)</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>エクスポート…</translation>
    </message>
    <message>
        <source>Export the want list</source>
        <translation>ほしいものリストをエクスポート</translation>
    </message>
    <message>
        <source>Save your want list as a spreadsheet (every missing game when nothing is wanted)</source>
        <translation>ほしいものリストを表計算ファイルとして保存します (ほしいものがなければ未所持のゲームすべて)</translation>
    </message>
    <message>
        <source>Wanted</source>
        <translation>ほしいもの</translation>
    </message>
    <message>
        <source>Pick in the picker</source>
        <translation>ゲーム選択欄で選ぶ</translation>
    </message>
    <message>
        <source>Missing (%1)</source>
        <translation>未所持 (%1)</translation>
    </message>
    <message>
        <source>Not in the catalogue: %1 entries</source>
        <translation>カタログにない項目: %1 件</translation>
    </message>
    <message>
        <source>The price guide cannot be read.</source>
        <translation>価格ガイドを読み込めません。</translation>
    </message>
    <message>
        <source>No price guide loaded (&quot;Load price guide…&quot; on the home tab).</source>
        <translation>価格ガイドが読み込まれていません (ホームタブの「価格ガイドを読み込む…」)。</translation>
    </message>
    <message>
        <source>Prices of the guide of %1</source>
        <translation>%1 のガイドの価格</translation>
    </message>
    <message>
        <source>The loose prices of the %1 missing games the guide prices (of %2)</source>
        <translation>未所持の %1 本のうち、ガイドに価格があるもののソフトのみの価格 (%2 本中)</translation>
    </message>
    <message>
        <source>Words of a title or a publisher; or a region you collect (&quot;Europe&quot;, &quot;Japan&quot;…) for its games you hold no copy of from there.</source>
        <translation>タイトルや発売元の語句、または集めている地域 (「Europe」「Japan」…) を入力すると、その地域版を 1 本も持っていないゲームが表示されます。</translation>
    </message>
</context>
<context>
    <name>tallyvault::PageView</name>
    <message>
        <source>This page is not part of the program.</source>
        <translation>このページはプログラムの一部ではありません。</translation>
    </message>
    <message>
        <source>Loading %1…</source>
        <translation>%1 を読み込み中…</translation>
    </message>
    <message>
        <source>The page could not be loaded: %1</source>
        <translation>ページを読み込めませんでした: %1</translation>
    </message>
</context>
<context>
    <name>tallyvault::PickerSearch</name>
    <message>
        <source>Matching games</source>
        <translation>一致するゲーム</translation>
    </message>
    <message>
        <source>Already in your list</source>
        <translation>リストに登録済み</translation>
    </message>
    <message>
        <source>Select Your Game</source>
        <translation>ゲームを選択</translation>
    </message>
    <message>
        <source>No game found</source>
        <translation>ゲームが見つかりません</translation>
    </message>
    <message>
        <source>1 game found</source>
        <translation>ゲームが 1 本見つかりました</translation>
    </message>
    <message>
        <source>%1 games found</source>
        <translation>ゲームが %1 本見つかりました</translation>
    </message>
</context>
<context>
    <name>tallyvault::SaveFeedback</name>
    <message>
        <source>Add To Collection</source>
        <translation>コレクションに追加</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>変更を保存</translation>
    </message>
</context>
<context>
    <name>tallyvault::SettingsDialog</name>
    <message>
        <source>Play sounds</source>
        <translation>サウンドを鳴らす</translation>
    </message>
    <message>
        <source>Show the splash</source>
        <translation>起動画面を表示</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>The start-up sound and the click after a save. &quot;Mute&quot; on the home tab silences them too.</source>
        <translation>起動音と保存後のクリック音です。ホームタブの「消音」でも消せます。</translation>
    </message>
    <message>
        <source>The start-up screen with its bar. Without it the window shows as soon as your lists are loaded.</source>
        <translation>バー付きの起動画面です。オフにすると、リストの読み込みが終わるとすぐにウィンドウが表示されます。</translation>
    </message>
    <message>
        <source>Volume, mute, loop and the window&apos;s place are kept as you leave them.</source>
        <translation>音量、消音、ループ、ウィンドウの位置は、終了したときのまま保持されます。</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>地域</translation>
    </message>
    <message>
        <source>The releases your catalogues list: the US releases, and those of the other regions you collect.</source>
        <translation>カタログに載せる発売版: 米国版と、ほかに集めている地域の発売版です。</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>米国</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>欧州</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>日本</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>ブラジル</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>オーストラリア</translation>
    </message>
    <message>
        <source>Korea</source>
        <translation>韓国</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>アジア</translation>
    </message>
</context>
<context>
    <name>tallyvault::SingleInstance</name>
    <message>
        <source>Tallyvault is already running on &quot;%1&quot; (process %2) but does not answer. Close it, or end that process, and start Tallyvault again.</source>
        <translation>Tallyvault は「%1」ですでに実行中ですが (プロセス %2)、応答がありません。終了するかそのプロセスを終わらせて、Tallyvault を起動し直してください。</translation>
    </message>
</context>
<context>
    <name>tallyvault::SplashWindow</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>バージョン %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>tallyvault::StatisticsCharts</name>
    <message>
        <source>No price guide is loaded: &quot;Load price guide…&quot; on the home tab values your games.</source>
        <translation>価格ガイドが読み込まれていません。ホームタブの「価格ガイドを読み込む…」でゲームの評価額を出せます。</translation>
    </message>
    <message>
        <source>Owned and missing per console</source>
        <translation>ゲーム機ごとの所有と未所持</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>ゲーム機</translation>
    </message>
    <message>
        <source>Owned</source>
        <translation>所有</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>未所持</translation>
    </message>
    <message>
        <source>Completion per console</source>
        <translation>ゲーム機ごとの達成率</translation>
    </message>
    <message>
        <source>Completion</source>
        <translation>達成率</translation>
    </message>
    <message>
        <source>Value per console</source>
        <translation>ゲーム機ごとの評価額</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>評価額</translation>
    </message>
    <message>
        <source>The loaded price guide prices none of your games.</source>
        <translation>読み込んだ価格ガイドには、所有ゲームの価格がひとつもありません。</translation>
    </message>
    <message>
        <source>Value over time</source>
        <translation>評価額の推移</translation>
    </message>
    <message>
        <source>Price guide of</source>
        <translation>価格ガイドの日付</translation>
    </message>
    <message>
        <source>Each price guide loaded adds a point: none has been loaded yet.</source>
        <translation>価格ガイドを読み込むたびに点が 1 つ増えます。まだ読み込まれていません。</translation>
    </message>
    <message>
        <source>Paid and worth now</source>
        <translation>購入額と現在の評価額</translation>
    </message>
    <message>
        <source>Copies with a price paid</source>
        <translation>購入価格のあるコピー</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金額</translation>
    </message>
    <message>
        <source>No note says what a copy cost (such as &quot;paid $12.00&quot;).</source>
        <translation>コピーの購入価格を記したメモがありません (「paid $12.00」など)。</translation>
    </message>
    <message numerus="yes">
        <source>Paid (%n copies)</source>
        <translation>
            <numerusform>購入額 (%n 本)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Worth now (%n priced)</source>
        <translation>
            <numerusform>現在の評価額 (価格あり %n 本)</numerusform>
        </translation>
    </message>
    <message>
        <source>Games bought per year</source>
        <translation>年ごとの購入数</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>No note says when a copy was bought (such as &quot;bought 2024-05-01&quot;).</source>
        <translation>コピーの購入日を記したメモがありません (「bought 2024-05-01」など)。</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>The 10 most valuable games you own</source>
        <translation>所有ゲームの評価額トップ 10</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
</context>
<context>
    <name>tallyvault::StatisticsDialog</name>
    <message>
        <source>A picture of the numbers in the table beside it.</source>
        <translation>隣の表の数値をグラフにしたものです。</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Save as PNG…</source>
        <translation>PNG で保存…</translation>
    </message>
    <message>
        <source>Save as SVG…</source>
        <translation>SVG で保存…</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>画像を保存</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>SVG 画像 (*.svg)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
</context>
<context>
    <name>tallyvault::UnsavedTyping</name>
    <message>
        <source>These changes are not saved:</source>
        <translation>次の変更は保存されていません:</translation>
    </message>
</context>
</TS>
