<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>AnswerLog</name>
    <message>
        <source>Cannot write to the answer log %1: %2</source>
        <translation>応答ログ %1 に書き込めません：%2</translation>
    </message>
    <message numerus="yes">
        <source>The last record of the answer log %1 was cut short: its %2 of %n bytes were dropped so that the answers after it can be read.</source>
        <translation>
            <numerusform>応答ログ %1 の最後のレコードが途中で切れていました。以降の応答を読めるように、%nバイト中の%2バイトを破棄しました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AnswerStats</name>
    <message>
        <source>Cannot read the answer log %1: %2</source>
        <translation>応答ログ %1 を読み込めません：%2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>%1 MBを超えています</translation>
    </message>
    <message>
        <source>begun</source>
        <extracomment>Column headings of the printed statistics (kinetra --statistics)</extracomment>
        <translation>開始</translation>
    </message>
    <message>
        <source>delayed 1 min</source>
        <translation>1分延期</translation>
    </message>
    <message>
        <source>delayed 5 min</source>
        <translation>5分延期</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>応答なし</translation>
    </message>
    <message>
        <source>other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>stretch now</source>
        <translation>今すぐ</translation>
    </message>
    <message>
        <source>restored</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>away</source>
        <translation>離席</translation>
    </message>
    <message>
        <source>woken</source>
        <translation>復帰</translation>
    </message>
    <message>
        <source>date</source>
        <extracomment>The date column&apos;s heading of the printed statistics</extracomment>
        <translation>日付</translation>
    </message>
    <message>
        <source>total</source>
        <extracomment>The row of the totals of the printed statistics</extracomment>
        <translation>合計</translation>
    </message>
    <message>
        <source>Breaks taken:</source>
        <translation>休憩の回数：</translation>
    </message>
    <message>
        <source>Prompts:</source>
        <translation>確認の回数：</translation>
    </message>
    <message>
        <source>Begun at once:</source>
        <translation>すぐに開始：</translation>
    </message>
    <message>
        <source>Longest run of days with a break:</source>
        <translation>休憩した日の最長連続日数：</translation>
    </message>
    <message>
        <source>Average breaks on a day with any:</source>
        <translation>休憩した日の平均休憩回数：</translation>
    </message>
    <message>
        <source>Most breaks begun:</source>
        <translation>休憩開始が最も多い時間帯：</translation>
    </message>
    <message>
        <source>Left out:</source>
        <translation>除外：</translation>
    </message>
    <message>
        <source>Skipped:</source>
        <translation>スキップ：</translation>
    </message>
    <message>
        <source>%1 to %2 (%3)

</source>
        <translation>%1～%2（%3）

</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n日</numerusform>
        </translation>
    </message>
    <message>
        <source>%1% of prompts</source>
        <translation>確認の%1%</translation>
    </message>
    <message>
        <source>%1-%2 (%3)</source>
        <extracomment>The hour of the day in which most breaks began: from %1 to %2, and how many (%3)</extracomment>
        <translation>%1～%2（%3回）</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) out of range</source>
        <translation>
            <numerusform>範囲外のレコード%n件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s) of a torn last record</source>
        <translation>
            <numerusform>途中で切れた最後のレコードの%nバイト</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Could not write the %1 %2: %3</source>
        <translation>%1 %2 を書き込めませんでした：%3</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>a log-in entry cannot hold a path with %1</source>
        <translation>ログイン項目には%1を含むパスを書けません</translation>
    </message>
    <message>
        <source>a carriage return</source>
        <translation>キャリッジリターン</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>改行</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>制御文字</translation>
    </message>
    <message>
        <source>desktop sessions do not find a program whose path holds a percent sign (%)</source>
        <translation>デスクトップセッションは、パスにパーセント記号（%）を含むプログラムを見つけられません</translation>
    </message>
    <message>
        <source>Could not remove the log-in entry %1: %2</source>
        <translation>ログイン項目 %1 を削除できませんでした：%2</translation>
    </message>
    <message>
        <source>Kinetra cannot start at log-in from %1: %2. Move Kinetra to a folder without one.</source>
        <translation>Kinetraを %1 からログイン時に起動することはできません：%2。その文字を含まないフォルダーにKinetraを移動してください。</translation>
    </message>
    <message>
        <source>Could not make the directory %1</source>
        <translation>ディレクトリ %1 を作成できませんでした</translation>
    </message>
    <message>
        <source>log-in entry</source>
        <comment>named in &quot;Could not write the log-in entry &lt;path&gt;&quot;</comment>
        <translation>ログイン項目</translation>
    </message>
    <message>
        <source>Reminds you to take a stretching break</source>
        <extracomment>The comment of the log-in (autostart) entry, which a session&apos;s settings list</extracomment>
        <translation>ストレッチ休憩の時間をお知らせします</translation>
    </message>
</context>
<context>
    <name>BreakCycle</name>
    <message>
        <source>A window of Kinetra is open: close it first.</source>
        <translation>Kinetraのウィンドウが開いています。先に閉じてください。</translation>
    </message>
    <message>
        <source>Kinetra is ending.</source>
        <translation>Kinetraは終了中です。</translation>
    </message>
    <message>
        <source>The break prompt is open: answer it first.</source>
        <translation>休憩の確認画面が開いています。先に応答してください。</translation>
    </message>
    <message>
        <source>The break prompt is open: answer it to begin the break.</source>
        <translation>休憩の確認画面が開いています。休憩を開始するには確認画面で応答してください。</translation>
    </message>
    <message>
        <source>A break is already running.</source>
        <translation>休憩はすでに実行中です。</translation>
    </message>
    <message>
        <source>A pause cannot last less than no time.</source>
        <translation>一時停止の時間を0より短くすることはできません。</translation>
    </message>
    <message>
        <source>Breaks are already paused until you resume them.</source>
        <translation>休憩はすでに、再開するまで一時停止されています。</translation>
    </message>
    <message>
        <source>Breaks are already paused for longer, until %1.</source>
        <translation>休憩はすでに、それより長く%1まで一時停止されています。</translation>
    </message>
    <message>
        <source>Breaks are not paused.</source>
        <translation>休憩は一時停止されていません。</translation>
    </message>
    <message>
        <source>Breaks are paused: there is no next break to skip.</source>
        <translation>休憩は一時停止中です。スキップする次の休憩はありません。</translation>
    </message>
    <message>
        <source>A break is running: the next wait begins when it ends.</source>
        <translation>休憩の実行中です。次の待機は休憩が終わると始まります。</translation>
    </message>
    <message>
        <source>There are no breaks: the interval is 0.</source>
        <translation>休憩はありません。間隔が0に設定されています。</translation>
    </message>
    <message>
        <source>Kinetra: time to stretch</source>
        <translation>Kinetra：ストレッチの時間です</translation>
    </message>
    <message>
        <source>Kinetra: Finished!</source>
        <translation>Kinetra：完了！</translation>
    </message>
    <message>
        <source>Stretch %1 of %2: %3</source>
        <translation>ストレッチ %1/%2：%3</translation>
    </message>
    <message>
        <source>Breaks paused until %1</source>
        <translation>%1まで休憩を一時停止中</translation>
    </message>
    <message>
        <source>Breaks paused until you resume</source>
        <translation>再開するまで休憩を一時停止中</translation>
    </message>
    <message>
        <source>No breaks: the interval is 0</source>
        <translation>休憩なし：間隔が0です</translation>
    </message>
    <message>
        <source>Break waits: %1</source>
        <translation>休憩を待機中：%1</translation>
    </message>
    <message>
        <source>Away: counted as a break</source>
        <translation>離席：休憩として数えました</translation>
    </message>
    <message>
        <source>Break due: waiting until you close %1</source>
        <translation>休憩の時間：「%1」を閉じるまで待機中</translation>
    </message>
    <message>
        <source>Break due now</source>
        <translation>休憩の時間です</translation>
    </message>
    <message>
        <source>Next stretch in less than a minute (at %1)</source>
        <translation>次のストレッチまで1分未満（%1）</translation>
    </message>
    <message numerus="yes">
        <source>Next stretch in %n minute(s) (at %1)</source>
        <translation>
            <numerusform>次のストレッチまで%n分（%1）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BreakSession</name>
    <message>
        <source>The settings cannot be saved. The break goes on, but the exercise it has reached will not be remembered.</source>
        <translation>設定を保存できません。休憩は続きますが、ここまで進んだエクササイズは記憶されません。</translation>
    </message>
</context>
<context>
    <name>Busy</name>
    <message>
        <source>camera in use</source>
        <translation>カメラ使用中</translation>
    </message>
    <message>
        <source>do not disturb</source>
        <translation>応答不可モード</translation>
    </message>
    <message>
        <source>microphone in use</source>
        <translation>マイク使用中</translation>
    </message>
    <message>
        <source>fullscreen window</source>
        <translation>全画面ウィンドウ</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Cannot read the exercise file %1: %2</source>
        <translation>エクササイズファイル %1 を読み込めません：%2</translation>
    </message>
</context>
<context>
    <name>ControlAdaptor</name>
    <message>
        <source>No method %1 in %2</source>
        <translation>%2 にメソッド %1 はありません</translation>
    </message>
</context>
<context>
    <name>ControlCommand</name>
    <message>
        <source>&apos;%1&apos; with another command: one at a time</source>
        <translation>「%1」が別のコマンドと一緒に指定されています。コマンドは一度に1つです</translation>
    </message>
    <message>
        <source>--pause needs a time: 30m, 1h, a number of minutes, tomorrow or forever</source>
        <translation>--pause には時間が必要です：30m、1h、分数、tomorrow、forever のいずれか</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no time to pause for: 30m, 1h, a number of minutes (a year at most), tomorrow or forever</source>
        <translation>「%1」は一時停止の時間として使えません：30m、1h、分数（最長1年）、tomorrow、forever のいずれかを指定してください</translation>
    </message>
    <message>
        <source>unknown switch &apos;%1&apos; with a command to the running Kinetra</source>
        <translation>実行中のKinetraへのコマンドに不明なスイッチ「%1」があります</translation>
    </message>
    <message>
        <source>--json and --follow go with --status</source>
        <translation>--json と --follow は --status と一緒に使います</translation>
    </message>
    <message>
        <source>--json goes with --status</source>
        <translation>--json は --status と一緒に使います</translation>
    </message>
    <message>
        <source>--follow goes with --status --json</source>
        <translation>--follow は --status --json と一緒に使います</translation>
    </message>
    <message>
        <source>nothing owns %1 on the session bus</source>
        <translation>セッションバス上に %1 の所有者がいません</translation>
    </message>
    <message>
        <source>the running Kinetra did not answer</source>
        <translation>実行中のKinetraが応答しませんでした</translation>
    </message>
    <message>
        <source>Kinetra is not running (%1)</source>
        <translation>Kinetraは実行されていません（%1）</translation>
    </message>
    <message>
        <source>the running Kinetra answered with nothing</source>
        <translation>実行中のKinetraから空の応答が返りました</translation>
    </message>
    <message>
        <source>could not listen to the session bus: %1</source>
        <translation>セッションバスを受信できませんでした：%1</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <extracomment>Why no running copy was found: what the session bus said, and what the socket said</extracomment>
        <translation>%1、また%2</translation>
    </message>
    <message>
        <source>the running Kinetra&apos;s answer could not be read</source>
        <translation>実行中のKinetraの応答を読み取れませんでした</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>標準出力に書き込めませんでした</translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>A panel&apos;s short text: the minutes to the next break</extracomment>
        <translation>
            <numerusform>%n分</numerusform>
        </translation>
    </message>
    <message>
        <source>due</source>
        <extracomment>A panel&apos;s short text: the break is due</extracomment>
        <translation>時間です</translation>
    </message>
    <message>
        <source>break due</source>
        <extracomment>A panel&apos;s short text: the break prompt is open</extracomment>
        <translation>休憩の時間</translation>
    </message>
    <message>
        <source>break %1/%2</source>
        <extracomment>A panel&apos;s short text: a break plays its stretch %1 of %2</extracomment>
        <translation>休憩 %1/%2</translation>
    </message>
    <message>
        <source>break</source>
        <extracomment>A panel&apos;s short text: a break plays</extracomment>
        <translation>休憩中</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>A panel&apos;s short text: breaks are paused</extracomment>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>A panel&apos;s short text: no breaks come</extracomment>
        <translation>オフ</translation>
    </message>
    <message>
        <source>there is no session bus</source>
        <translation>セッションバスがありません</translation>
    </message>
</context>
<context>
    <name>ControlSocket</name>
    <message>
        <source>no socket at %1</source>
        <translation>%1 にソケットがありません</translation>
    </message>
    <message>
        <source>no copy answers on %1</source>
        <translation>%1 で応答するKinetraがありません</translation>
    </message>
    <message>
        <source>%1 is held by another user</source>
        <translation>%1 は別のユーザーが使用しています</translation>
    </message>
</context>
<context>
    <name>ControlSocketServer</name>
    <message>
        <source>A request is: %1 METHOD [SECONDS]</source>
        <translation>要求の形式：%1 METHOD [SECONDS]</translation>
    </message>
    <message>
        <source>Kinetra has not begun its break cycle yet.</source>
        <translation>Kinetraはまだ休憩サイクルを開始していません。</translation>
    </message>
    <message>
        <source>%1 takes no argument</source>
        <translation>%1 は引数を取りません</translation>
    </message>
    <message numerus="yes">
        <source>%n followers are listening already.</source>
        <translation>
            <numerusform>すでに%n件のフォロー接続が待ち受けています。</numerusform>
        </translation>
    </message>
    <message>
        <source>Pause takes a number of seconds</source>
        <translation>Pause には秒数が必要です</translation>
    </message>
</context>
<context>
    <name>ConvertDat</name>
    <message>
        <source>The helper library %1 (%2) has no routine CONVERTDAT.</source>
        <translation>補助ライブラリ %1（%2）にルーチン CONVERTDAT がありません。</translation>
    </message>
    <message>
        <source>The helper library %1 was not found beside the program or on the library search path.</source>
        <translation>補助ライブラリ %1 が、プログラムと同じ場所にもライブラリの検索パスにも見つかりませんでした。</translation>
    </message>
    <message>
        <source>The temporary directory %1 does not exist, so no animation can be shown. Set TMPDIR to a directory you can write to.</source>
        <translation>一時ディレクトリ %1 が存在しないため、アニメーションを表示できません。書き込めるディレクトリを TMPDIR に設定してください。</translation>
    </message>
    <message>
        <source>The temporary directory %1 is not a directory, so no animation can be shown. Set TMPDIR to a directory you can write to.</source>
        <translation>一時ディレクトリ %1 はディレクトリではないため、アニメーションを表示できません。書き込めるディレクトリを TMPDIR に設定してください。</translation>
    </message>
    <message>
        <source>The temporary directory %1 cannot be written, so no animation can be shown. Set TMPDIR to a directory you can write to.</source>
        <translation>一時ディレクトリ %1 に書き込めないため、アニメーションを表示できません。書き込めるディレクトリを TMPDIR に設定してください。</translation>
    </message>
</context>
<context>
    <name>DesktopNotice</name>
    <message numerus="yes">
        <source>Stretch break in %n minute(s)</source>
        <translation>
            <numerusform>%n分後にストレッチ休憩です</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stretch break in %n second(s)</source>
        <translation>
            <numerusform>%n秒後にストレッチ休憩です</numerusform>
        </translation>
    </message>
    <message>
        <source>Delay 5 Minutes</source>
        <extracomment>A button of the desktop notification shown before a break</extracomment>
        <translation>5分延期</translation>
    </message>
    <message>
        <source>Skip This Break</source>
        <translation>この休憩をスキップ</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>Neck side tilt</source>
        <comment>KINTRA01 title</comment>
        <extracomment>Exercise 01&apos;s title, above its instructions.</extracomment>
        <translation>首の横倒し</translation>
    </message>
    <message>
        <source>Sit tall. Slowly tilt your head, right ear towards your right shoulder, keeping the shoulder down. Hold for fifteen seconds, then tilt to the left. Go only as far as is comfortable; stop if you feel pain, dizziness or tingling.</source>
        <comment>KINTRA01 instructions</comment>
        <extracomment>Exercise 01&apos;s instructions. Reading time: 12 s: the instructions are read in that time while the figure waits, about 40 words at 200 words a minute (Japanese and Chinese: about 100 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>背筋を伸ばして座ります。肩を下げたまま、右耳を右肩に近づけるように頭をゆっくり傾けます。15秒保ったら、左へ傾けます。無理のない範囲で行い、痛み、めまい、しびれを感じたら中止してください。</translation>
    </message>
    <message>
        <source>Wrist stretch</source>
        <comment>KINTRA02 title</comment>
        <extracomment>Exercise 02&apos;s title, above its instructions.</extracomment>
        <translation>手首のストレッチ</translation>
    </message>
    <message>
        <source>Stretch your right arm out in front, elbow straight, fingers up. Draw the fingers gently back with your other hand and hold for fifteen seconds. Then change hands. Stop if you feel pain or tingling.</source>
        <comment>KINTRA02 instructions</comment>
        <extracomment>Exercise 02&apos;s instructions. Reading time: 10.5 s: the instructions are read in that time while the figure waits, about 35 words at 200 words a minute (Japanese and Chinese: about 87 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>右腕を前に伸ばし、ひじをまっすぐにして指先を上に向けます。反対の手で指をやさしく手前に引き、15秒保ちます。次に手を替えます。痛みやしびれを感じたら中止してください。</translation>
    </message>
    <message>
        <source>Shoulder shrugs</source>
        <comment>KINTRA03 title</comment>
        <extracomment>Exercise 03&apos;s title, above its instructions.</extracomment>
        <translation>肩の上げ下げ</translation>
    </message>
    <message>
        <source>Let your arms hang loosely. Breathe in and lift both shoulders towards your ears. Hold for two seconds, then breathe out and let them drop. Repeat eight times at an easy pace, keeping your jaw loose. Stop if it hurts.</source>
        <comment>KINTRA03 instructions</comment>
        <extracomment>Exercise 03&apos;s instructions. Reading time: 12 s: the instructions are read in that time while the figure waits, about 40 words at 200 words a minute (Japanese and Chinese: about 100 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>腕の力を抜いて下ろします。息を吸いながら両肩を耳に近づけ、2秒保ったら、息を吐きながら肩を落とします。あごの力を抜き、楽なペースで8回繰り返します。痛むときは中止してください。</translation>
    </message>
    <message>
        <source>Seated side bend</source>
        <comment>KINTRA04 title</comment>
        <extracomment>Exercise 04&apos;s title, above its instructions.</extracomment>
        <translation>座って体側伸ばし</translation>
    </message>
    <message>
        <source>Sit tall. Raise your right arm over your head and lean slowly to the left, feeling a stretch along your right side. Hold for fifteen seconds, come up and change sides. Leave it out if you have back trouble; stop at any pain.</source>
        <comment>KINTRA04 instructions</comment>
        <extracomment>Exercise 04&apos;s instructions. Reading time: 13 s: the instructions are read in that time while the figure waits, about 43 words at 200 words a minute (Japanese and Chinese: about 108 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>背筋を伸ばして座ります。右腕を頭上に上げ、ゆっくり左に体を傾けて、右の体側を伸ばします。15秒保ったら体を起こし、反対側も行います。腰や背中に不調のある方は行わず、痛みが出たら中止してください。</translation>
    </message>
    <message>
        <source>Look over your shoulder</source>
        <comment>KINTRA05 title</comment>
        <extracomment>Exercise 05&apos;s title, above its instructions.</extracomment>
        <translation>肩越しに振り返る</translation>
    </message>
    <message>
        <source>Sit tall, chin level. Slowly turn your head to look over your right shoulder, only as far as is comfortable, and hold for ten seconds. Turn back, then do the same to the left. Never force the turn; stop if you feel pain or dizziness.</source>
        <comment>KINTRA05 instructions</comment>
        <extracomment>Exercise 05&apos;s instructions. Reading time: 14 s: the instructions are read in that time while the figure waits, about 46 words at 200 words a minute (Japanese and Chinese: about 116 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>背筋を伸ばして座り、あごを水平にします。ゆっくり頭を回して右肩越しに後ろを見て、無理のない範囲で10秒保ちます。正面に戻り、左側も同様に行います。決して無理に回さず、痛みやめまいを感じたら中止してください。</translation>
    </message>
    <message>
        <source>Fist and spread</source>
        <comment>KINTRA06 title</comment>
        <extracomment>Exercise 06&apos;s title, above its instructions.</extracomment>
        <translation>握って開く</translation>
    </message>
    <message>
        <source>Raise your hands in front of you. Make a soft fist for two seconds, then spread your fingers wide for two seconds. Six times, then let your hands rest. Never squeeze hard; stop if it hurts.</source>
        <comment>KINTRA06 instructions</comment>
        <extracomment>Exercise 06&apos;s instructions. Reading time: 11 s: the instructions are read in that time while the figure waits, about 36 words at 200 words a minute (Japanese and Chinese: about 91 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>両手を体の前に上げます。2秒間やさしく握り、次に2秒間指を大きく広げます。これを6回行い、手を休めます。強く握りしめないでください。痛むときは中止してください。</translation>
    </message>
    <message>
        <source>Upper back stretch</source>
        <comment>KINTRA07 title</comment>
        <extracomment>Exercise 07&apos;s title, above its instructions.</extracomment>
        <translation>背中上部のストレッチ</translation>
    </message>
    <message>
        <source>Link your fingers and stretch your arms out in front at shoulder height. Round your upper back, let your head drop a little and push your hands away. Hold for fifteen seconds, then sit up slowly. Twice. Stop if you feel pain.</source>
        <comment>KINTRA07 instructions</comment>
        <extracomment>Exercise 07&apos;s instructions. Reading time: 13 s: the instructions are read in that time while the figure waits, about 43 words at 200 words a minute (Japanese and Chinese: about 108 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>両手の指を組み、肩の高さで腕を前に伸ばします。背中の上部を丸め、頭を少し下げて、両手を前へ押し出します。15秒保ったら、ゆっくり体を起こします。2回行います。痛みを感じたら中止してください。</translation>
    </message>
    <message>
        <source>Leg lift and ankle flex</source>
        <comment>KINTRA08 title</comment>
        <extracomment>Exercise 08&apos;s title, above its instructions.</extracomment>
        <translation>脚上げと足首の曲げ伸ばし</translation>
    </message>
    <message>
        <source>Sit tall and hold the sides of your seat. Straighten your right knee and pull your toes towards you; hold for five seconds. Point your toes away, hold again, then lower the foot. Change legs. Stop if your knee hurts.</source>
        <comment>KINTRA08 instructions</comment>
        <extracomment>Exercise 08&apos;s instructions. Reading time: 12 s: the instructions are read in that time while the figure waits, about 40 words at 200 words a minute (Japanese and Chinese: about 100 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>背筋を伸ばして座り、座面の両端をつかみます。右ひざを伸ばし、つま先を手前に引いて5秒保ちます。つま先を前に伸ばしてもう一度保ち、足を下ろします。脚を替えます。ひざが痛むときは中止してください。</translation>
    </message>
    <message>
        <source>Cross-body shoulder stretch</source>
        <comment>KINTRA09 title</comment>
        <extracomment>Exercise 09&apos;s title, above its instructions.</extracomment>
        <translation>腕を交差する肩のストレッチ</translation>
    </message>
    <message>
        <source>Bring your right arm across your chest. With your left hand, hold it above the elbow and draw it gently closer until you feel a stretch in the shoulder. Hold for fifteen seconds, then change arms and hold again. Stop if you feel pain.</source>
        <comment>KINTRA09 instructions</comment>
        <extracomment>Exercise 09&apos;s instructions. Reading time: 13.5 s: the instructions are read in that time while the figure waits, about 45 words at 200 words a minute (Japanese and Chinese: about 112 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>右腕を胸の前に横切るように回します。左手でひじの上を持ち、肩が伸びるのを感じるまでやさしく引き寄せます。15秒保ったら腕を替えて、同様に保ちます。痛みを感じたら中止してください。</translation>
    </message>
    <message>
        <source>Calf raises</source>
        <comment>KINTRA10 title</comment>
        <extracomment>Exercise 10&apos;s title, above its instructions.</extracomment>
        <translation>かかと上げ</translation>
    </message>
    <message>
        <source>Stand tall, holding your desk or a wall, not a chair that may roll. Rise slowly onto your toes, hold two seconds, lower slowly. Eight times. Stop if your feet or calves hurt.</source>
        <comment>KINTRA10 instructions</comment>
        <extracomment>Exercise 10&apos;s instructions. Reading time: 10 s: the instructions are read in that time while the figure waits, about 33 words at 200 words a minute (Japanese and Chinese: about 83 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>机か壁につかまってまっすぐ立ちます。動く椅子は避けます。ゆっくりつま先立ちになり、2秒保って、ゆっくり下ろします。8回行います。足やふくらはぎが痛むときは中止してください。</translation>
    </message>
    <message>
        <source>Chest opener</source>
        <comment>KINTRA11 title</comment>
        <extracomment>Exercise 11&apos;s title, above its instructions.</extracomment>
        <translation>胸を開く</translation>
    </message>
    <message>
        <source>Stand tall, feet hip-width apart; with knee or balance problems, sit on the front of your chair instead. Link your hands behind your back, gently straighten your arms, draw your shoulders back and lift your chest. Hold for twenty seconds, breathing slowly. Stop if it hurts.</source>
        <comment>KINTRA11 instructions</comment>
        <extracomment>Exercise 11&apos;s instructions. Reading time: 14 s: the instructions are read in that time while the figure waits, about 46 words at 200 words a minute (Japanese and Chinese: about 116 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>足を腰幅に開いてまっすぐ立ちます。ひざやバランスに不安のある方は椅子に浅く座って行います。背中で両手を組み、腕をやさしく伸ばし、肩を後ろに引いて胸を張ります。ゆっくり呼吸しながら20秒保ちます。痛むときは中止してください。</translation>
    </message>
    <message>
        <source>Standing back bend</source>
        <comment>KINTRA12 title</comment>
        <extracomment>Exercise 12&apos;s title, above its instructions.</extracomment>
        <translation>立って背中を反らす</translation>
    </message>
    <message>
        <source>Stand by your desk, ready to hold it, hands on your lower back. With soft knees, lean back a little, looking ahead, for ten seconds. Twice. Leave it out if you have back trouble; stop if you feel pain or dizziness.</source>
        <comment>KINTRA12 instructions</comment>
        <extracomment>Exercise 12&apos;s instructions. Reading time: 13 s: the instructions are read in that time while the figure waits, about 43 words at 200 words a minute (Japanese and Chinese: about 108 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>机のそばに立ち、すぐにつかまれるようにして、両手を腰に当てます。ひざを軽くゆるめ、前を見たまま10秒間少し後ろに反らします。2回行います。腰や背中に不調のある方は行わず、痛みやめまいを感じたら中止してください。</translation>
    </message>
    <message>
        <source>Slow breathing</source>
        <comment>KINTRA13 title</comment>
        <extracomment>Exercise 13&apos;s title, above its instructions.</extracomment>
        <translation>ゆっくり呼吸</translation>
    </message>
    <message>
        <source>Rest your hands on your belly. Breathe in slowly through your nose for a count of four, feeling your belly widen. Breathe out gently for a count of six. Four times at your own pace. Stop and breathe normally if you feel light-headed.</source>
        <comment>KINTRA13 instructions</comment>
        <extracomment>Exercise 13&apos;s instructions. Reading time: 13 s: the instructions are read in that time while the figure waits, about 43 words at 200 words a minute (Japanese and Chinese: about 108 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>両手をおなかに置きます。鼻からゆっくり4つ数えながら息を吸い、おなかがふくらむのを感じます。6つ数えながら、やさしく息を吐きます。自分のペースで4回行います。頭がくらくらしたら中止し、普通の呼吸に戻してください。</translation>
    </message>
    <message>
        <source>Triceps stretch</source>
        <comment>KINTRA14 title</comment>
        <extracomment>Exercise 14&apos;s title, above its instructions.</extracomment>
        <translation>二の腕のストレッチ</translation>
    </message>
    <message>
        <source>Raise your right arm, bend the elbow and let your hand slide down behind your head towards your back, the elbow pointing up. Only go as far as is comfortable. Hold for fifteen seconds, then change arms and hold again. Stop if you feel pain.</source>
        <comment>KINTRA14 instructions</comment>
        <extracomment>Exercise 14&apos;s instructions. Reading time: 13.5 s: the instructions are read in that time while the figure waits, about 45 words at 200 words a minute (Japanese and Chinese: about 112 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>右腕を上げてひじを曲げ、手を頭の後ろから背中のほうへ下ろします。ひじは上に向けます。無理のない範囲で行います。15秒保ったら腕を替えて、同様に保ちます。痛みを感じたら中止してください。</translation>
    </message>
    <message>
        <source>Slow nod</source>
        <comment>KINTRA15 title</comment>
        <extracomment>Exercise 15&apos;s title, above its instructions.</extracomment>
        <translation>ゆっくりうなずく</translation>
    </message>
    <message>
        <source>Sit tall. Slowly lower your chin towards your chest until you feel a gentle stretch in the back of your neck, and hold for fifteen seconds. Then lift your head slowly and look up a little, without tipping it far back. Stop if you feel pain or dizziness.</source>
        <comment>KINTRA15 instructions</comment>
        <extracomment>Exercise 15&apos;s instructions. Reading time: 14.5 s: the instructions are read in that time while the figure waits, about 48 words at 200 words a minute (Japanese and Chinese: about 120 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>背筋を伸ばして座ります。首の後ろがやさしく伸びるのを感じるまで、ゆっくりあごを胸に近づけ、15秒保ちます。次にゆっくり頭を上げ、後ろに大きく反らさずに少し上を見ます。痛みやめまいを感じたら中止してください。</translation>
    </message>
    <message>
        <source>Knee hug</source>
        <comment>KINTRA16 title</comment>
        <extracomment>Exercise 16&apos;s title, above its instructions.</extracomment>
        <translation>ひざ抱え</translation>
    </message>
    <message>
        <source>Sit tall. Lift your right knee towards your chest and hold your shin with both hands, back straight. Hold for ten seconds, breathing easily, then lower the foot and do the same with the left leg. Stop if you feel pain.</source>
        <comment>KINTRA16 instructions</comment>
        <extracomment>Exercise 16&apos;s instructions. Reading time: 12.5 s: the instructions are read in that time while the figure waits, about 41 words at 200 words a minute (Japanese and Chinese: about 104 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>背筋を伸ばして座ります。右ひざを胸に引き寄せ、背中をまっすぐにしたまま両手ですねを抱えます。楽に呼吸しながら10秒保ち、足を下ろして、左脚も同様に行います。痛みを感じたら中止してください。</translation>
    </message>
    <message>
        <source>Shoulder blade squeeze</source>
        <comment>KINTRA17 title</comment>
        <extracomment>Exercise 17&apos;s title, above its instructions.</extracomment>
        <translation>肩甲骨寄せ</translation>
    </message>
    <message>
        <source>Sit tall, away from the chair back, elbows bent and forearms pointing forward. Draw your elbows back and gently squeeze your shoulder blades together. Hold for five seconds, then release. Repeat five times. Stop if you feel pain.</source>
        <comment>KINTRA17 instructions</comment>
        <extracomment>Exercise 17&apos;s instructions. Reading time: 11.5 s: the instructions are read in that time while the figure waits, about 38 words at 200 words a minute (Japanese and Chinese: about 95 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>背もたれから離れて背筋を伸ばして座り、ひじを曲げて前腕を前に向けます。ひじを後ろに引き、肩甲骨をやさしく寄せます。5秒保ったら力を抜きます。5回繰り返します。痛みを感じたら中止してください。</translation>
    </message>
    <message>
        <source>Eye rest</source>
        <comment>KINTRA18 title</comment>
        <extracomment>Exercise 18&apos;s title, above its instructions.</extracomment>
        <translation>目の休息</translation>
    </message>
    <message>
        <source>Look at something far away for fifteen seconds. Then, head still, look slowly up, down, left and right, two seconds each. Close your eyes and cover them lightly with your palms for ten seconds, then blink and look back. Stop if your eyes hurt.</source>
        <comment>KINTRA18 instructions</comment>
        <extracomment>Exercise 18&apos;s instructions. Reading time: 13.5 s: the instructions are read in that time while the figure waits, about 45 words at 200 words a minute (Japanese and Chinese: about 112 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>遠くのものを15秒見ます。次に頭を動かさずに、上、下、左、右をゆっくり2秒ずつ見ます。目を閉じて手のひらで軽く10秒覆い、まばたきをして視線を戻します。目が痛むときは中止してください。</translation>
    </message>
    <message>
        <source>Reach for the ceiling</source>
        <comment>KINTRA19 title</comment>
        <extracomment>Exercise 19&apos;s title, above its instructions.</extracomment>
        <translation>天井に向かって伸びる</translation>
    </message>
    <message>
        <source>Link your fingers and raise your arms above your head, palms to the ceiling. Reach up as if growing taller and hold for fifteen seconds, breathing calmly. Lower your arms slowly. Twice. Stop if your shoulders or back hurt.</source>
        <comment>KINTRA19 instructions</comment>
        <extracomment>Exercise 19&apos;s instructions. Reading time: 12 s: the instructions are read in that time while the figure waits, about 40 words at 200 words a minute (Japanese and Chinese: about 100 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>両手の指を組み、手のひらを天井に向けて腕を頭上に上げます。背が伸びるように上へ伸ばし、落ち着いて呼吸しながら15秒保ちます。腕をゆっくり下ろします。2回行います。肩や背中が痛むときは中止してください。</translation>
    </message>
    <message>
        <source>Seated forward fold</source>
        <comment>KINTRA20 title</comment>
        <extracomment>Exercise 20&apos;s title, above its instructions.</extracomment>
        <translation>座って前屈</translation>
    </message>
    <message>
        <source>Push your chair back and sit near its front, feet apart. Breathe out and fold forward slowly, head and arms hanging. Rest for twenty seconds, then roll up slowly, head last. Leave it out if you have back trouble; stop if you feel dizzy.</source>
        <comment>KINTRA20 instructions</comment>
        <extracomment>Exercise 20&apos;s instructions. Reading time: 13.5 s: the instructions are read in that time while the figure waits, about 45 words at 200 words a minute (Japanese and Chinese: about 112 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>椅子を後ろに引いて浅く座り、足を開きます。息を吐きながらゆっくり前に倒れ、頭と腕を垂らします。そのまま20秒休み、頭を最後にしてゆっくり体を起こします。腰や背中に不調のある方は行わず、めまいを感じたら中止してください。</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Kinetra Help</source>
        <translation>Kinetraヘルプ</translation>
    </message>
</context>
<context>
    <name>IdleTime</name>
    <message>
        <source>no X server</source>
        <translation>Xサーバーがありません</translation>
    </message>
    <message>
        <source>the X server has no screen-saver extension</source>
        <translation>Xサーバーにスクリーンセーバー拡張機能がありません</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>セッションバスがありません</translation>
    </message>
    <message>
        <source>the desktop does not tell the idle time</source>
        <translation>デスクトップがアイドル時間を知らせません</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SessionPace</name>
    <message>
        <source>%1 of %2 · %3 left</source>
        <extracomment>The exercise on show: its number of the break&apos;s, and its time left</extracomment>
        <translation>%1/%2 · 残り%3</translation>
    </message>
    <message>
        <source>Whole break · %1 left</source>
        <translation>休憩全体 · 残り%1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Could not read the settings file %1</source>
        <translation>設定ファイル %1 を読み込めませんでした</translation>
    </message>
    <message>
        <source>settings file</source>
        <comment>named in &quot;Could not write the settings file &lt;path&gt;&quot;</comment>
        <translation>設定ファイル</translation>
    </message>
    <message>
        <source>record file</source>
        <comment>named in &quot;Could not write the record file &lt;path&gt;&quot;</comment>
        <translation>レコードファイル</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>There is no private runtime directory for this user.</source>
        <translation>このユーザー専用のランタイムディレクトリがありません。</translation>
    </message>
    <message>
        <source>Could not make the directory %1: %2</source>
        <translation>ディレクトリ %1 を作成できませんでした：%2</translation>
    </message>
    <message>
        <source>%1 is not a directory of this user&apos;s own.</source>
        <translation>%1 はこのユーザー自身のディレクトリではありません。</translation>
    </message>
    <message>
        <source>%1 is open to other users and could not be closed: %2</source>
        <translation>%1 は他のユーザーにも開かれており、閉じることができませんでした：%2</translation>
    </message>
    <message>
        <source>The path %1 is too long for a local socket.</source>
        <translation>パス %1 はローカルソケットには長すぎます。</translation>
    </message>
    <message>
        <source>Could not lock %1: %2</source>
        <translation>%1 をロックできませんでした：%2</translation>
    </message>
    <message>
        <source>Could not listen on %1: %2</source>
        <translation>%1 で待ち受けできませんでした：%2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>A 256 color display is recommended for using Kinetra.</source>
        <translation>Kinetraを使うには256色のディスプレイをお勧めします。</translation>
    </message>
    <message>
        <source>There are no stretches on the disk.</source>
        <translation>ディスクにストレッチがありません。</translation>
    </message>
    <message>
        <source>Error at Start Up %1</source>
        <extracomment>A message box: %1 is what went wrong</extracomment>
        <translation>起動時のエラー %1</translation>
    </message>
</context>
<context>
    <name>StartupForms</name>
    <message>
        <source>%1 – next stretch at %2</source>
        <extracomment>The minimised main window&apos;s title: the program&apos;s name and the time of the next break</extracomment>
        <translation>%1 – 次のストレッチは%2</translation>
    </message>
</context>
<context>
    <name>StatisticsCommand</name>
    <message>
        <source>Usage: kinetra [-STARTUP] [-QWM]
       kinetra --statistics [--days N] [--csv [--records]]
       kinetra --statistics --window
       kinetra --status [--json [--follow]]
       kinetra --pause WHEN | --resume | --skip | --stretch-now
       kinetra --version | --help

  -STARTUP       start minimised, without the start form
  -QWM           diagnostic mode: traces on standard error, a break prompt every few seconds
  --statistics   print what the answer log says: the answers per day and the totals
  --days N       only the last N days, today included, none before the first
                 record (without it: every day from the first record on)
  --csv          the answers per day as CSV (RFC 4180, CRLF line ends), with the header
                 date,begun,delayed_1,delayed_5,cancelled,no_answer,other,
                 stretch_now,restored,away,woken
  --records      with --csv: one row per record, date,time,code,answer
  --window       open the statistics window instead of printing
  --status       print what the running Kinetra is doing (the status icon&apos;s sentence)
  --json         with --status: one JSON object, with a panel&apos;s text, tooltip and class
  --follow       with --json: one more line at every change, until Kinetra ends
  --pause WHEN   no breaks for 30m, 1h, a number of minutes, until tomorrow (the next
                 midnight) or forever (until --resume)
  --resume       end the pause: the next break comes after a full interval
  --skip         skip the next break: a full interval from now
  --stretch-now  begin a break now
  --version      print the version
  --help         show this text

The commands to the running Kinetra reach it over the session bus, or over its
single-instance socket without one. They exit with 0 when done, 1 when it cannot
act now (the reason on standard error), 2 on a bad argument and
3 when no Kinetra is running.
</source>
        <translation>使い方: kinetra [-STARTUP] [-QWM]
        kinetra --statistics [--days N] [--csv [--records]]
        kinetra --statistics --window
        kinetra --status [--json [--follow]]
        kinetra --pause WHEN | --resume | --skip | --stretch-now
        kinetra --version | --help

  -STARTUP       最小化して起動し、開始画面を表示しません
  -QWM           診断モード：トレースを標準エラーに出力し、数秒ごとに休憩の確認を表示します
  --statistics   応答ログの内容を表示します：日ごとの応答と合計
  --days N       今日を含む直近N日間だけを表示します（最初のレコードより前は含みません。
                 指定しない場合は最初のレコードからのすべての日）
  --csv          日ごとの応答をCSV（RFC 4180、改行はCRLF）で出力します。ヘッダーは
                 date,begun,delayed_1,delayed_5,cancelled,no_answer,other,
                 stretch_now,restored,away,woken
  --records      --csv と一緒に：レコードごとに1行、date,time,code,answer
  --window       表示する代わりに統計ウィンドウを開きます
  --status       実行中のKinetraの状態を表示します（ステータスアイコンの文）
  --json         --status と一緒に：パネル用のテキスト、ツールチップ、クラスを持つJSONオブジェクト1つ
  --follow       --json と一緒に：Kinetraが終了するまで、変化のたびにもう1行出力します
  --pause WHEN   休憩を止めます：30m、1h、分数、tomorrow（次の午前0時まで）、
                 または forever（--resume まで）
  --resume       一時停止を終えます：次の休憩は間隔いっぱい経ってから来ます
  --skip         次の休憩をスキップします：今から間隔いっぱい後になります
  --stretch-now  今すぐ休憩を開始します
  --version      バージョンを表示します
  --help         このテキストを表示します

実行中のKinetraへのコマンドはセッションバス経由で、セッションバスがない場合は
単一インスタンス用のソケット経由で届きます。終了コードは、完了したとき0、
今は実行できないとき1（理由は標準エラーに出力）、引数が不正なとき2、
Kinetraが実行されていないとき3です。
</translation>
    </message>
    <message>
        <source>--days needs a whole number of days, 1 or more, not &apos;%1&apos;</source>
        <translation>--days には1以上の整数の日数が必要です（「%1」は使えません）</translation>
    </message>
    <message>
        <source>unknown switch &apos;%1&apos; with --statistics (kinetra --help lists them)</source>
        <translation>--statistics に不明なスイッチ「%1」があります（一覧は kinetra --help で表示できます）</translation>
    </message>
    <message>
        <source>--records goes with --csv</source>
        <translation>--records は --csv と一緒に使います</translation>
    </message>
    <message>
        <source>No breaks recorded yet (no answer log at %1).</source>
        <translation>休憩の記録はまだありません（%1 に応答ログがありません）。</translation>
    </message>
    <message>
        <source>Answer log: %1</source>
        <translation>応答ログ：%1</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>標準出力に書き込めませんでした</translation>
    </message>
    <message>
        <source>unknown switch %1; kinetra --help lists the switches</source>
        <translation>不明なスイッチ %1 です。スイッチの一覧は kinetra --help で表示できます</translation>
    </message>
    <message>
        <source>there is no display to open (DISPLAY is not set); kinetra --help lists what works without one</source>
        <translation>開くディスプレイがありません（DISPLAY が設定されていません）。ディスプレイなしで使えるものは kinetra --help で確認できます</translation>
    </message>
    <message numerus="yes">
        <source>left out %n record(s) out of range</source>
        <translation>
            <numerusform>範囲外のレコード%n件を除外しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %n byte(s) of a torn last record</source>
        <translation>
            <numerusform>途中で切れた最後のレコードの%nバイトをスキップしました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Begun</source>
        <comment>answer kind</comment>
        <translation>開始</translation>
    </message>
    <message>
        <source>Delayed 1 min</source>
        <comment>answer kind</comment>
        <translation>1分延期</translation>
    </message>
    <message>
        <source>Delayed 5 min</source>
        <comment>answer kind</comment>
        <translation>5分延期</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <comment>answer kind</comment>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>answer kind</comment>
        <translation>応答なし</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>answer kind</comment>
        <translation>その他</translation>
    </message>
    <message>
        <source>Stretch Now</source>
        <comment>answer kind</comment>
        <translation>今すぐストレッチ</translation>
    </message>
    <message>
        <source>Restored</source>
        <comment>answer kind</comment>
        <translation>復元</translation>
    </message>
    <message>
        <source>Away</source>
        <comment>answer kind</comment>
        <translation>離席</translation>
    </message>
    <message>
        <source>Woken</source>
        <comment>answer kind</comment>
        <translation>復帰</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>month name, year</comment>
        <translation>%2年%1</translation>
    </message>
    <message>
        <source>Week from %1</source>
        <translation>%1からの週</translation>
    </message>
    <message>
        <source>no record</source>
        <comment>a cell of the table, read by a screen reader</comment>
        <translation>記録なし</translation>
    </message>
    <message>
        <source>%1: no record</source>
        <comment>a bar&apos;s tip: the day, week or month</comment>
        <translation>%1：記録なし</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a bar&apos;s tip: answer kind, count</comment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Kinetra Statistics</source>
        <translation>Kinetra統計</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>期間：</translation>
    </message>
    <message>
        <source>Last &amp;7 days</source>
        <translation>過去7日間(&amp;7)</translation>
    </message>
    <message>
        <source>Last &amp;30 days</source>
        <translation>過去30日間(&amp;3)</translation>
    </message>
    <message>
        <source>Last 12 &amp;months</source>
        <translation>過去12か月(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Everything</source>
        <translation>すべて(&amp;E)</translation>
    </message>
    <message>
        <source>No breaks recorded yet</source>
        <translation>休憩の記録はまだありません</translation>
    </message>
    <message>
        <source>Breaks begun by hour of the day</source>
        <translation>時間帯別の休憩開始回数</translation>
    </message>
    <message>
        <source>Breaks begun</source>
        <translation>休憩の開始</translation>
    </message>
    <message>
        <source>Chart of the breaks begun by hour of the day</source>
        <translation>時間帯別の休憩開始回数のグラフ</translation>
    </message>
    <message>
        <source>In this range</source>
        <translation>この期間</translation>
    </message>
    <message>
        <source>The same as a ta&amp;ble:</source>
        <translation>同じ内容の表(&amp;B)：</translation>
    </message>
    <message>
        <source>&amp;Save as CSV…</source>
        <translation>CSVで保存(&amp;S)…</translation>
    </message>
    <message>
        <source>The &amp;daily table…</source>
        <translation>日ごとの表(&amp;D)…</translation>
    </message>
    <message>
        <source>Every &amp;record…</source>
        <translation>全レコード(&amp;R)…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Answers per day</source>
        <translation>日ごとの応答</translation>
    </message>
    <message>
        <source>Answers per week</source>
        <translation>週ごとの応答</translation>
    </message>
    <message>
        <source>Answers per month</source>
        <translation>月ごとの応答</translation>
    </message>
    <message>
        <source>Chart of the answers per day</source>
        <translation>日ごとの応答のグラフ</translation>
    </message>
    <message>
        <source>Chart of the answers per week</source>
        <translation>週ごとの応答のグラフ</translation>
    </message>
    <message>
        <source>Chart of the answers per month</source>
        <translation>月ごとの応答のグラフ</translation>
    </message>
    <message>
        <source>%1 to %2: %3, %4. The table below holds the same numbers.</source>
        <comment>first day, last day, breaks, prompts</comment>
        <translation>%1～%2：%3、%4。下の表にも同じ数値があります。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln breaks taken</source>
        <translation>
            <numerusform>休憩%Ln回</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln prompts</source>
        <translation>
            <numerusform>確認%Ln回</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <comment>the first column of the table</comment>
        <translation>日付</translation>
    </message>
    <message numerus="yes">
        <source>%Ln breaks</source>
        <translation>
            <numerusform>休憩%Ln回</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2: %3</source>
        <comment>a bar&apos;s tip: hour, next hour, breaks</comment>
        <translation>%1～%2：%3</translation>
    </message>
    <message>
        <source>Breaks taken: %1</source>
        <translation>休憩の回数：%1</translation>
    </message>
    <message>
        <source>Prompts: %1</source>
        <translation>確認の回数：%1</translation>
    </message>
    <message>
        <source>Begun at once: %1 of prompts</source>
        <comment>a percentage</comment>
        <translation>すぐに開始：確認の%1</translation>
    </message>
    <message>
        <source>Longest run of days with a break: %1</source>
        <translation>休憩した日の最長連続日数：%1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <translation>
            <numerusform>%Ln日</numerusform>
        </translation>
    </message>
    <message>
        <source>Average breaks on a day with any: %1</source>
        <translation>休憩した日の平均休憩回数：%1</translation>
    </message>
    <message>
        <source>Most breaks begun: no break yet</source>
        <translation>休憩開始が最も多い時間帯：まだ休憩がありません</translation>
    </message>
    <message>
        <source>Most breaks begun: %1 to %2 (%3)</source>
        <comment>hour, next hour, breaks</comment>
        <translation>休憩開始が最も多い時間帯：%1～%2（%3）</translation>
    </message>
    <message>
        <source>Left out: %1 out of range.</source>
        <translation>除外：範囲外の%1。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln records</source>
        <translation>
            <numerusform>%Ln件のレコード</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped: %1 of a torn last record.</source>
        <translation>スキップ：途中で切れた最後のレコードの%1。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Lnバイト</numerusform>
        </translation>
    </message>
    <message>
        <source>CSV file</source>
        <comment>named in &quot;Could not write the CSV file &lt;path&gt;&quot;</comment>
        <translation>CSVファイル</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>CSVで保存</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSVファイル (*.csv);;すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>StretchFile</name>
    <message>
        <source>The %1 has %2 characters; at most %3 fit.</source>
        <translation>%1が%2文字あります。入るのは最大%3文字です。</translation>
    </message>
    <message>
        <source>The %1 holds the character &quot;%2&quot;, which the file cannot store.</source>
        <translation>%1に文字「%2」が含まれていますが、このファイルには保存できません。</translation>
    </message>
    <message>
        <source>title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>instructions</source>
        <translation>説明</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>E&amp;xit Kinetra</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>Kinetraを終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Stretch Now</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>今すぐストレッチ(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Pause Breaks</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>休憩を一時停止(&amp;P)</translation>
    </message>
    <message>
        <source>For &amp;30 Minutes</source>
        <extracomment>A command of the Pause Breaks submenu of the status icon&apos;s menu</extracomment>
        <translation>30分間(&amp;3)</translation>
    </message>
    <message>
        <source>For &amp;1 Hour</source>
        <extracomment>A command of the Pause Breaks submenu of the status icon&apos;s menu</extracomment>
        <translation>1時間(&amp;1)</translation>
    </message>
    <message>
        <source>For &amp;2 Hours</source>
        <extracomment>A command of the Pause Breaks submenu of the status icon&apos;s menu</extracomment>
        <translation>2時間(&amp;2)</translation>
    </message>
    <message>
        <source>Until &amp;Tomorrow</source>
        <extracomment>A command of the Pause Breaks submenu of the status icon&apos;s menu</extracomment>
        <translation>明日まで(&amp;T)</translation>
    </message>
    <message>
        <source>Until I &amp;Resume</source>
        <extracomment>A command of the Pause Breaks submenu of the status icon&apos;s menu</extracomment>
        <translation>再開するまで(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Resume Breaks</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>休憩を再開(&amp;R)</translation>
    </message>
    <message>
        <source>S&amp;kip the Next Break</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>次の休憩をスキップ(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Options…</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>オプション(&amp;O)…</translation>
    </message>
    <message>
        <source>P&amp;references…</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>設定(&amp;R)…</translation>
    </message>
    <message>
        <source>S&amp;tatistics…</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>統計(&amp;T)…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Start at &amp;Log-in</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>ログイン時に起動(&amp;L)</translation>
    </message>
</context>
<context>
    <name>WindowCommands</name>
    <message>
        <source>Options</source>
        <comment>the window named in &quot;Break due: waiting until you close Options&quot;</comment>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Preferences</source>
        <comment>the window named in &quot;Break due: waiting until you close Preferences&quot;</comment>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>frmControl</name>
    <message>
        <source>&amp;Begin Stretch</source>
        <translation>ストレッチ開始(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Cancel this Stretch</source>
        <translation>今回はキャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Delay for &amp;1 Minute</source>
        <translation>1分延期(&amp;1)</translation>
    </message>
    <message>
        <source>Delay for &amp;5 Minutes</source>
        <translation>5分延期(&amp;5)</translation>
    </message>
    <message>
        <source>Kinetra Control</source>
        <translation>Kinetraコントロール</translation>
    </message>
    <message>
        <source>Time to stretch</source>
        <translation>ストレッチの時間です</translation>
    </message>
    <message>
        <source>A few easy minutes for your body</source>
        <translation>数分間、気軽に体をほぐしましょう</translation>
    </message>
</context>
<context>
    <name>frmDone</name>
    <message numerus="yes">
        <source>Next stretch in %Ln minutes.</source>
        <translation>
            <numerusform>次のストレッチは%Ln分後です。</numerusform>
        </translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>完了！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmMainMenu</name>
    <message>
        <source>Title</source>
        <comment>placeholder of the exercise&apos;s title before a break</comment>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>End this &amp;Session</source>
        <translation>セッションを終了(&amp;S)</translation>
    </message>
    <message>
        <source>E&amp;xit Kinetra</source>
        <translation>Kinetraを終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Previous Stretch</source>
        <translation>&lt;&lt; 前へ(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Next Stretch &gt;&gt;</source>
        <translation>次へ(&amp;N) &gt;&gt;</translation>
    </message>
    <message>
        <source>The exercise of this break and the time left in it</source>
        <translation>この休憩のエクササイズと残り時間</translation>
    </message>
    <message>
        <source>Time gone in this exercise</source>
        <translation>このエクササイズの経過時間</translation>
    </message>
    <message>
        <source>The time left in this exercise and the exercises still to come</source>
        <translation>このエクササイズと、この後のエクササイズの残り時間</translation>
    </message>
    <message>
        <source>No exercise on show</source>
        <translation>表示中のエクササイズはありません</translation>
    </message>
    <message>
        <source>No break on show</source>
        <translation>表示中の休憩はありません</translation>
    </message>
    <message numerus="yes">
        <source>%Ln seconds left</source>
        <translation>
            <numerusform>残り%Ln秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t locate the help file.</source>
        <translation>ヘルプファイルが見つかりませんでした。</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Minutes between breaks:</source>
        <translation>休憩の間隔（分）：</translation>
    </message>
    <message>
        <source>Number of stretches per break:</source>
        <translation>休憩ごとのストレッチ数：</translation>
    </message>
    <message>
        <source>Enable sounds between stretches:</source>
        <translation>ストレッチ間に音を鳴らす：</translation>
    </message>
    <message>
        <source>Enable 5 second Warning:</source>
        <translation>5秒前に警告する：</translation>
    </message>
    <message>
        <source>Enable sound when time to stretch:</source>
        <translation>ストレッチの時間に音を鳴らす：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Stat&amp;istics…</source>
        <translation>統計(&amp;I)…</translation>
    </message>
    <message>
        <source>P&amp;references…</source>
        <translation>設定(&amp;R)…</translation>
    </message>
    <message>
        <source>Start Kinetra when I &amp;log in</source>
        <translation>ログイン時にKinetraを起動(&amp;L)</translation>
    </message>
</context>
<context>
    <name>frmPreferences</name>
    <message>
        <source>Off</source>
        <comment>no notice before a break</comment>
        <translation>オフ</translation>
    </message>
    <message numerus="yes">
        <source>%Ln seconds</source>
        <comment>notice before a break</comment>
        <translation>
            <numerusform>%Ln秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>&amp;Count time away from the computer as a break</source>
        <translation>コンピューターから離れた時間を休憩として数える(&amp;C)</translation>
    </message>
    <message>
        <source>Minutes &amp;away that count:</source>
        <translation>休憩とみなす離席時間（分）(&amp;A)：</translation>
    </message>
    <message>
        <source>&amp;Hold the prompt back while I am busy</source>
        <translation>作業中は確認を保留する(&amp;H)</translation>
    </message>
    <message>
        <source>For at &amp;most (minutes):</source>
        <translation>最長（分）(&amp;M)：</translation>
    </message>
    <message>
        <source>&amp;No prompt at wake-up: a suspend counts as a break</source>
        <translation>復帰時に確認しない：サスペンドを休憩として数える(&amp;N)</translation>
    </message>
    <message>
        <source>Notice &amp;before a break:</source>
        <translation>休憩前の通知(&amp;B)：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>no idle source</source>
        <translation>アイドル時間の取得元がありません</translation>
    </message>
    <message>
        <source>Unavailable here: %1</source>
        <comment>why the time away cannot be told</comment>
        <translation>この環境では使えません：%1</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>To get the most out of each of these stretches, please read the instructions carefully before you begin. As with all exercise programs, if you have a pre-existing medical condition, suffer from any physical or stress-related disorders or conditions, present or past, or are under the care of a physician or physical therapist, please check with them before trying these stretches.</source>
        <translation>効果を高めるため、始める前に説明をよくお読みください。どの運動でも同じですが、持病のある方、身体やストレスに関わる障害や症状が現在または過去にある方、医師や理学療法士の治療を受けている方は、これらのストレッチを試す前にご相談ください。</translation>
    </message>
    <message>
        <source>Next Break will occur in</source>
        <comment>the start of a sentence ended by a number field and &quot;minutes.&quot;</comment>
        <translation>次の休憩まで</translation>
    </message>
    <message>
        <source>minutes.</source>
        <comment>after the number field of &quot;Next Break will occur in&quot;; any number</comment>
        <translation>分です</translation>
    </message>
    <message>
        <source>Number of stretches per break:</source>
        <translation>休憩ごとのストレッチ数：</translation>
    </message>
    <message>
        <source>&amp;Stretch Now</source>
        <translation>今すぐ開始(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Wait to Stretch</source>
        <translation>あとで開始(&amp;W)</translation>
    </message>
</context>
<context>
    <name>kinetra-pack</name>
    <message>
        <source>%1 is not a number: &quot;%2&quot;</source>
        <translation>%1が数値ではありません：&quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 is a whole number from 1 to 100</source>
        <translation>%1は1～100の整数です</translation>
    </message>
    <message>
        <source>%1 is 0 to 600 seconds</source>
        <translation>%1は0～600秒です</translation>
    </message>
    <message>
        <source>expected &quot;position = SECONDS&quot;</source>
        <translation>&quot;position = SECONDS&quot; が必要です</translation>
    </message>
    <message>
        <source>the position time</source>
        <translation>姿勢をとる時間</translation>
    </message>
    <message>
        <source>the hold time</source>
        <translation>保持時間</translation>
    </message>
    <message>
        <source>the number of holds</source>
        <translation>保持の回数</translation>
    </message>
    <message>
        <source>the number of repetitions</source>
        <translation>反復回数</translation>
    </message>
    <message>
        <source>a routine line is &quot;position = S&quot;, &quot;hold S xN ...&quot; or &quot;reps N pace=S ...&quot;</source>
        <translation>routine の行は &quot;position = S&quot;、&quot;hold S xN ...&quot;、&quot;reps N pace=S ...&quot; のいずれかです</translation>
    </message>
    <message>
        <source>the move time</source>
        <translation>移動時間</translation>
    </message>
    <message>
        <source>the pace</source>
        <translation>ペース</translation>
    </message>
    <message>
        <source>unknown routine option &quot;%1&quot;</source>
        <translation>不明な routine オプション &quot;%1&quot;</translation>
    </message>
    <message>
        <source>repetitions need a pace: &quot;pace=SECONDS&quot;</source>
        <translation>反復にはペースが必要です：&quot;pace=SECONDS&quot;</translation>
    </message>
    <message>
        <source>a hold lasts more than 0 seconds</source>
        <translation>保持は0秒より長くする必要があります</translation>
    </message>
    <message>
        <source>text before the first section</source>
        <translation>最初のセクションより前にテキストがあります</translation>
    </message>
    <message>
        <source>expected &quot;key = value&quot;</source>
        <translation>&quot;key = value&quot; が必要です</translation>
    </message>
    <message>
        <source>a section heading ends with &quot;]&quot;</source>
        <translation>セクション見出しは &quot;]&quot; で終わります</translation>
    </message>
    <message>
        <source>the pose &quot;%1&quot; is described twice</source>
        <translation>ポーズ &quot;%1&quot; が2回記述されています</translation>
    </message>
    <message>
        <source>unknown section [%1]</source>
        <translation>不明なセクション [%1]</translation>
    </message>
    <message>
        <source>seconds is more than 0 and at most 3600</source>
        <translation>seconds は0より大きく3600以下です</translation>
    </message>
    <message>
        <source>playback is a whole number from 1 to 32767</source>
        <translation>playback は1～32767の整数です</translation>
    </message>
    <message>
        <source>view is front, back, side, hands or face</source>
        <translation>view は front、back、side、hands、face のいずれかです</translation>
    </message>
    <message>
        <source>posture is seated or standing</source>
        <translation>posture は seated か standing です</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>不明なキー &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a sequence line is: pose move-seconds hold-seconds</source>
        <translation>sequence の行の形式：pose move-seconds hold-seconds</translation>
    </message>
    <message>
        <source>move and hold times are 0 to 60 seconds</source>
        <translation>移動時間と保持時間は0～60秒です</translation>
    </message>
    <message>
        <source>unknown joint &quot;%1&quot;; the joints are %2</source>
        <translation>不明な関節 &quot;%1&quot;。関節は %2 です</translation>
    </message>
    <message>
        <source>the %1 view has no joint &quot;%2&quot;; its joints are %3</source>
        <translation>%1 の視点には関節 &quot;%2&quot; がありません。関節は %3 です</translation>
    </message>
    <message>
        <source>%1: no pose named &quot;%2&quot;</source>
        <translation>%1：&quot;%2&quot; という名前のポーズがありません</translation>
    </message>
    <message>
        <source>%1: the poses start from each other in a circle</source>
        <translation>%1：ポーズの from が互いを参照して循環しています</translation>
    </message>
    <message>
        <source>%1: the exercise has no title</source>
        <translation>%1：エクササイズにタイトルがありません</translation>
    </message>
    <message>
        <source>%1: the exercise has no instructions</source>
        <translation>%1：エクササイズに説明がありません</translation>
    </message>
    <message>
        <source>%1: the sequence needs at least two poses</source>
        <translation>%1：sequence には2つ以上のポーズが必要です</translation>
    </message>
    <message>
        <source>%1: the sequence lasts less than half a second</source>
        <translation>%1：sequence が0.5秒未満です</translation>
    </message>
    <message>
        <source>the routine takes %1 s; the exercise is shown for %2 s.</source>
        <translation>routine には%1秒かかりますが、エクササイズの表示時間は%2秒です。</translation>
    </message>
    <message>
        <source>the position time of %1 s is too short to read the text and get into position (about %2 s).</source>
        <translation>姿勢をとる時間%1秒は、説明を読んで姿勢をとるには短すぎます（約%2秒必要です）。</translation>
    </message>
    <message>
        <source>the loop of %1 s does not divide the showing time of %2 s.</source>
        <translation>%1秒のループでは表示時間%2秒を割り切れません。</translation>
    </message>
    <message>
        <source>the figure holds %1 s %2 times; the routine asks for %3.</source>
        <translation>人物は%1秒の保持を%2回行いますが、routine では%3回です。</translation>
    </message>
    <message>
        <source>the figure shows %1 repetitions; the routine asks for %2.</source>
        <translation>人物の反復は%1回ですが、routine では%2回です。</translation>
    </message>
    <message>
        <source>the figure&apos;s repetitions take %1 s; the routine&apos;s take %2 s.</source>
        <translation>人物の反復には%1秒かかりますが、routine では%2秒です。</translation>
    </message>
    <message>
        <source>Usage: kinetra-pack COMMAND ...

Commands:
  build SOURCE OUT.DAT
      Draw the animation of an exercise source and write the exercise file.
  pack --title TITLE --instructions FILE --seconds S [--playback P] --animation ANIM OUT.DAT
      Make an exercise file from your own animation (any format the player
      reads, such as a looping GIF). The title has at most 64 characters, the
      instructions at most 1024; the playback speed is in percent (default 100).
  inspect FILE.DAT
      Show an exercise file: its size, texts, playback, showing time and animation.
  extract FILE.DAT OUT
      Write the animation of an exercise file to OUT.
  records TEXT OUT.DAT
      Write a record file from a text file: line n becomes record n (at most 26
      records of 64 characters).
  records --show FILE.DAT
      Print the records of a record file, one a line, numbered from 0.
  sheet OUT.png DIR [SOURCES]
      Draw a contact sheet of every exercise file KINTRA01.DAT ... KINTRA20.DAT in DIR,
      its frames at full size: with the folder of their sources, one frame for every
      pose of the sequence (the rest while the text is read, each hold and each side,
      each repetition); without it, every frame shown for a second or more.
  pictures DIR
      Draw the form pictures into DIR.
  icons DIR
      Draw the program icon into DIR as an icon theme&apos;s folders (NxN/apps/kinetra.png
      from 16 to 256 pixels and scalable/apps/kinetra.svg).
  strings DIR OUT
      Write the titles and instructions of the exercise sources NN-*.txt in DIR, as
      their exercise files store them, into the C++ file OUT for the translators
      (lupdate), each with its reading time.
  --help
      Show this text.

An exercise source is a plain text file (see data/exercises/ for examples):
  [exercise]      title, seconds, playback, view (front/back/side/hands/face),
                  posture (seated/standing), desk (yes/no)
  [instructions]  the text; lines are joined
  [routine]       what the text asks for, optional: &quot;position = SECONDS&quot;, then
                  lines of &quot;hold SECONDS xCOUNT [sides=N] [move=SECONDS]&quot; or
                  &quot;reps COUNT pace=SECONDS [sides=N]&quot;; build warns when it does
                  not fit the showing time or whole loops do not fill it
  [pose NAME]     joint = degrees, for the joints that differ from the resting
                  pose (&quot;rest&quot;), or from the pose named by &quot;from = OTHER&quot;
  [sequence]      lines of: POSE MOVE-SECONDS HOLD-SECONDS; the loop eases
                  from the last pose back to the first; the figure breathes
                  calmly through holds of 3 s or more
Joints: lean curl neck turn lookx looky eyes shrug breath lshoulder lelbow
  lwrist lhand rshoulder relbow rwrist rhand lhip lknee lankle rhip rknee
  rankle hipx hipy lbehind rbehind. Limb angles count from hanging down;
  positive is outward (front and back views) or forward (side view, facing
  right). In the front and back views &quot;l&quot; is the limb on the left of the
  picture: the text&apos;s right is the figure&apos;s limb on the viewer&apos;s right, as a
  person copies a screen. The back view has no face (no turn, lookx, looky or
  eyes) and draws an arm with lbehind or rbehind over the back and head. The
  side view also takes mirror (above 0.5: the scene seen from the other side,
  facing left, with the &quot;l&quot; limbs the near ones).
The hands view is a close-up of the forearms and hands; its joints are, for
  each hand, lx ly (the wrist, in pixels), lforearm (the direction the forearm
  points, from straight down: 90 right, 180 up), lwrist (the hand bent from the
  forearm&apos;s line, the same way round), lhand (0 fist ... 1 fingers straight),
  lspread (0 together ... 1 wide), lface (0 edge-on ... 1 seen flat) and
  lbehind (above 0.5: behind the other hand, in the lighter colour), the same
  with r, and shrug (both arms rise).
The face view is a close-up of the head and shoulders; its joints are turn,
  lookx, looky (the gaze: -1 ... 1), eyes, shrug, breath and cover (the palms
  from below the frame, 0, to cupped over the eyes with the elbows low, 1).
A joint the view does not draw is refused.

Outputs are written completely or not at all.
</source>
        <extracomment>What kinetra-pack --help prints. The command names, options and section and joint names stay as they are.</extracomment>
        <translation>使い方: kinetra-pack COMMAND ...

コマンド:
  build SOURCE OUT.DAT
      エクササイズのソースからアニメーションを描画し、エクササイズファイルを書き出します。
  pack --title TITLE --instructions FILE --seconds S [--playback P] --animation ANIM OUT.DAT
      自作のアニメーション（プレーヤーが読める任意の形式、たとえばループするGIF）から
      エクササイズファイルを作成します。タイトルは最大64文字、説明は最大1024文字です。
      再生速度はパーセントで指定します（既定は100）。
  inspect FILE.DAT
      エクササイズファイルの内容を表示します：サイズ、テキスト、再生速度、表示時間、アニメーション。
  extract FILE.DAT OUT
      エクササイズファイルのアニメーションを OUT に書き出します。
  records TEXT OUT.DAT
      テキストファイルからレコードファイルを書き出します：n行目がレコードnになります
      （最大26レコード、各64文字まで）。
  records --show FILE.DAT
      レコードファイルのレコードを、0から番号を付けて1行に1つずつ表示します。
  sheet OUT.png DIR [SOURCES]
      DIR 内のすべてのエクササイズファイル KINTRA01.DAT ... KINTRA20.DAT のコンタクト
      シートを、フレームを実寸で描画します。ソースのフォルダーを指定すると、シーケンスの
      ポーズごとに1フレーム（説明を読む間の休止、各保持と各側、各反復）。指定しないと、
      1秒以上表示されるすべてのフレーム。
  pictures DIR
      フォームの画像を DIR に描画します。
  icons DIR
      プログラムのアイコンを、アイコンテーマのフォルダー構成で DIR に描画します
      （16～256ピクセルの NxN/apps/kinetra.png と scalable/apps/kinetra.svg）。
  strings DIR OUT
      DIR 内のエクササイズのソース NN-*.txt のタイトルと説明を、エクササイズファイルに
      保存される形で、翻訳者向け（lupdate）のC++ファイル OUT に書き出します。それぞれに
      読む時間を付けます。
  --help
      このテキストを表示します。

エクササイズのソースはプレーンテキストファイルです（例は data/exercises/ にあります）：
  [exercise]      title、seconds、playback、view（front/back/side/hands/face）、
                  posture（seated/standing）、desk（yes/no）
  [instructions]  説明文。複数の行はつなげられます
  [routine]       説明文が求める内容（省略可）：&quot;position = SECONDS&quot; の後に
                  &quot;hold SECONDS xCOUNT [sides=N] [move=SECONDS]&quot; または
                  &quot;reps COUNT pace=SECONDS [sides=N]&quot; の行。表示時間に収まらないときや、
                  ループの繰り返しで表示時間がちょうど埋まらないとき、build は警告します
  [pose NAME]     関節 = 角度（度）。基本の姿勢（&quot;rest&quot;）、または &quot;from = OTHER&quot; で指定した
                  ポーズと異なる関節について書きます
  [sequence]      POSE MOVE-SECONDS HOLD-SECONDS の行。ループは最後のポーズから最初の
                  ポーズへなめらかに戻ります。3秒以上の保持の間、人物は落ち着いて呼吸します
関節: lean curl neck turn lookx looky eyes shrug breath lshoulder lelbow
  lwrist lhand rshoulder relbow rwrist rhand lhip lknee lankle rhip rknee
  rankle hipx hipy lbehind rbehind。手足の角度は垂れ下がった状態から数えます。
  正の値は外向き（正面と背面の視点）または前向き（側面の視点、右向き）です。
  正面と背面の視点では &quot;l&quot; は画像の左側の手足です。人が画面をまねるように、テキストの
  「右」は、見る人から見て右側にある人物の手足です。背面の視点には顔がなく（turn、
  lookx、looky、eyes はありません）、lbehind または rbehind の腕は背中と頭の上に
  描かれます。側面の視点では mirror も使えます（0.5より大きいと反対側から見た場面になり、
  人物は左を向き、&quot;l&quot; の手足が手前になります）。
hands の視点は前腕と手のクローズアップです。関節は、それぞれの手について
  lx ly（手首の位置、ピクセル）、lforearm（前腕の向き、真下から：90で右、180で上）、
  lwrist（前腕の線からの手の曲がり、同じ向き）、lhand（0で握りこぶし ... 1で指がまっすぐ）、
  lspread（0で閉じる ... 1で大きく開く）、lface（0で側面 ... 1で正面）、
  lbehind（0.5より大きいと、もう一方の手の後ろに明るい色で描かれます）、r についても同様、
  そして shrug（両腕が上がる）です。
face の視点は頭と肩のクローズアップです。関節は turn、
  lookx、looky（視線：-1 ... 1）、eyes、shrug、breath、cover（手のひら：フレームの下の 0
  から、ひじを下げて目を覆う 1 まで）です。
その視点で描かれない関節は受け付けません。

出力は完全に書き込まれるか、まったく書き込まれないかのどちらかです。
</translation>
    </message>
    <message>
        <source>Cannot read the %1 %2: %3</source>
        <translation>%1 %2 を読み込めません：%3</translation>
    </message>
    <message>
        <source>Cannot encode the picture %1</source>
        <translation>画像 %1 をエンコードできません</translation>
    </message>
    <message>
        <source>build needs SOURCE and OUT.DAT</source>
        <translation>build には SOURCE と OUT.DAT が必要です</translation>
    </message>
    <message>
        <source>source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Warning: %1: %2</source>
        <translation>警告：%1：%2</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>不明なオプション %1</translation>
    </message>
    <message>
        <source>pack writes one file; &quot;%1&quot; is one too many</source>
        <translation>pack が書き出すファイルは1つです。&quot;%1&quot; は余分です</translation>
    </message>
    <message>
        <source>pack needs --title, --instructions, --seconds, --animation and OUT.DAT</source>
        <translation>pack には --title、--instructions、--seconds、--animation と OUT.DAT が必要です</translation>
    </message>
    <message>
        <source>The showing time &quot;%1&quot; is not a number of seconds from above 0 to 3600.</source>
        <translation>表示時間 &quot;%1&quot; は、0より大きく3600以下の秒数ではありません。</translation>
    </message>
    <message>
        <source>The playback &quot;%1&quot; is not a speed in percent (a whole number, not 0).</source>
        <translation>再生速度 &quot;%1&quot; は、パーセントで表した速度（0以外の整数）ではありません。</translation>
    </message>
    <message>
        <source>instructions file</source>
        <translation>説明ファイル</translation>
    </message>
    <message>
        <source>The animation %1 does not exist.</source>
        <translation>アニメーション %1 が存在しません。</translation>
    </message>
    <message>
        <source>animation</source>
        <translation>アニメーション</translation>
    </message>
    <message>
        <source>The animation %1 is not a picture or animation the player can show.</source>
        <translation>アニメーション %1 は、プレーヤーで表示できる画像やアニメーションではありません。</translation>
    </message>
    <message>
        <source>inspect needs FILE.DAT</source>
        <translation>inspect には FILE.DAT が必要です</translation>
    </message>
    <message>
        <source>exercise file</source>
        <translation>エクササイズファイル</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>ファイル：%1</translation>
    </message>
    <message>
        <source>Bytes: %1</source>
        <translation>バイト数：%1</translation>
    </message>
    <message>
        <source>Warning: shorter than the %1 bytes of the head</source>
        <translation>警告：ヘッダーの%1バイトより短いです</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <translation>タイトル：%1</translation>
    </message>
    <message>
        <source>Instructions: %1</source>
        <translation>説明：%1</translation>
    </message>
    <message>
        <source>Playback: %1 (not available)</source>
        <translation>再生速度：%1（使用できません）</translation>
    </message>
    <message>
        <source>Playback: %1</source>
        <translation>再生速度：%1</translation>
    </message>
    <message>
        <source>Showing time: %1 s</source>
        <translation>表示時間：%1秒</translation>
    </message>
    <message>
        <source>Animation: none</source>
        <translation>アニメーション：なし</translation>
    </message>
    <message>
        <source>Animation: %1 bytes, not readable</source>
        <translation>アニメーション：%1バイト、読み込めません</translation>
    </message>
    <message numerus="yes">
        <source>Animation: %1 bytes, %2, %3 x %4, %n frame(s), loop %5 s</source>
        <translation>
            <numerusform>アニメーション：%1バイト、%2、%3 x %4、%nフレーム、ループ%5秒</numerusform>
        </translation>
    </message>
    <message>
        <source>extract needs FILE.DAT and OUT</source>
        <translation>extract には FILE.DAT と OUT が必要です</translation>
    </message>
    <message>
        <source>%1 is not an exercise file: it has %2 bytes, fewer than the %3 of its head.</source>
        <translation>%1 はエクササイズファイルではありません：%2バイトしかなく、ヘッダーの%3バイトに足りません。</translation>
    </message>
    <message>
        <source>The record file %1 does not exist.</source>
        <translation>レコードファイル %1 が存在しません。</translation>
    </message>
    <message>
        <source>records needs TEXT and OUT.DAT, or --show FILE.DAT</source>
        <translation>records には TEXT と OUT.DAT、または --show FILE.DAT が必要です</translation>
    </message>
    <message>
        <source>text file</source>
        <translation>テキストファイル</translation>
    </message>
    <message>
        <source>%1 has %2 lines; a record file holds at most %3.</source>
        <translation>%1 は%2行あります。レコードファイルに入るのは最大%3行です。</translation>
    </message>
    <message>
        <source>Line %1 of %2 has %3 characters; a record holds at most %4.</source>
        <translation>%2 の%1行目は%3文字あります。1つのレコードに入るのは最大%4文字です。</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds the character &quot;%3&quot;, which a record cannot store.</source>
        <translation>%2 の%1行目に、レコードに保存できない文字「%3」が含まれています。</translation>
    </message>
    <message>
        <source>sheet needs OUT.png and DIR, and optionally SOURCES</source>
        <translation>sheet には OUT.png と DIR、必要に応じて SOURCES が必要です</translation>
    </message>
    <message>
        <source>The directory %1 does not exist.</source>
        <translation>ディレクトリ %1 が存在しません。</translation>
    </message>
    <message>
        <source>There are no exercise files KINTRA01.DAT ... KINTRA20.DAT in %1.</source>
        <translation>%1 にエクササイズファイル KINTRA01.DAT ... KINTRA20.DAT がありません。</translation>
    </message>
    <message>
        <source>pictures needs DIR</source>
        <translation>pictures には DIR が必要です</translation>
    </message>
    <message>
        <source>Cannot make the directory %1</source>
        <translation>ディレクトリ %1 を作成できません</translation>
    </message>
    <message>
        <source>icons needs DIR</source>
        <translation>icons には DIR が必要です</translation>
    </message>
    <message>
        <source>strings needs DIR and OUT</source>
        <translation>strings には DIR と OUT が必要です</translation>
    </message>
    <message>
        <source>There are no exercise sources NN-*.txt in %1.</source>
        <translation>%1 にエクササイズのソース NN-*.txt がありません。</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>不明なコマンド &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Run &quot;kinetra-pack --help&quot; for the commands.</source>
        <translation>コマンドの一覧は &quot;kinetra-pack --help&quot; で表示できます。</translation>
    </message>
    <message>
        <source>Could not encode the animation: %1</source>
        <translation>アニメーションをエンコードできませんでした：%1</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>strings file</source>
        <translation>文字列ファイル</translation>
    </message>
</context>
</TS>
