<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AnswerLog</name>
    <message>
        <source>Cannot write to the answer log %1: %2</source>
        <translation>无法写入应答日志 %1：%2</translation>
    </message>
    <message numerus="yes">
        <source>The last record of the answer log %1 was cut short: its %2 of %n bytes were dropped so that the answers after it can be read.</source>
        <translation>
            <numerusform>应答日志 %1 的最后一条记录不完整：已丢弃其 %n 字节中的 %2 字节，以便读取其后的应答。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AnswerStats</name>
    <message>
        <source>Cannot read the answer log %1: %2</source>
        <translation>无法读取应答日志 %1：%2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>它大于 %1 MB</translation>
    </message>
    <message>
        <source>begun</source>
        <extracomment>Column headings of the printed statistics (kinetra --statistics)</extracomment>
        <translation>开始</translation>
    </message>
    <message>
        <source>delayed 1 min</source>
        <translation>推迟1分钟</translation>
    </message>
    <message>
        <source>delayed 5 min</source>
        <translation>推迟5分钟</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>无应答</translation>
    </message>
    <message>
        <source>other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>stretch now</source>
        <translation>立即伸展</translation>
    </message>
    <message>
        <source>restored</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>away</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>woken</source>
        <translation>唤醒</translation>
    </message>
    <message>
        <source>date</source>
        <extracomment>The date column&apos;s heading of the printed statistics</extracomment>
        <translation>日期</translation>
    </message>
    <message>
        <source>total</source>
        <extracomment>The row of the totals of the printed statistics</extracomment>
        <translation>合计</translation>
    </message>
    <message>
        <source>Breaks taken:</source>
        <translation>已休息次数：</translation>
    </message>
    <message>
        <source>Prompts:</source>
        <translation>提示次数：</translation>
    </message>
    <message>
        <source>Begun at once:</source>
        <translation>立即开始：</translation>
    </message>
    <message>
        <source>Longest run of days with a break:</source>
        <translation>连续休息的最长天数：</translation>
    </message>
    <message>
        <source>Average breaks on a day with any:</source>
        <translation>有休息的日子平均休息次数：</translation>
    </message>
    <message>
        <source>Most breaks begun:</source>
        <translation>开始休息最多的时段：</translation>
    </message>
    <message>
        <source>Left out:</source>
        <translation>已略去：</translation>
    </message>
    <message>
        <source>Skipped:</source>
        <translation>已跳过：</translation>
    </message>
    <message>
        <source>%1 to %2 (%3)

</source>
        <translation>%1 至 %2（%3）

</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
    <message>
        <source>%1% of prompts</source>
        <translation>占提示的 %1%</translation>
    </message>
    <message>
        <source>%1-%2 (%3)</source>
        <extracomment>The hour of the day in which most breaks began: from %1 to %2, and how many (%3)</extracomment>
        <translation>%1-%2（%3 次）</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) out of range</source>
        <translation>
            <numerusform>%n 条超出范围的记录</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s) of a torn last record</source>
        <translation>
            <numerusform>不完整的最后一条记录中的 %n 字节</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Could not write the %1 %2: %3</source>
        <translation>无法写入 %1 %2：%3</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>a log-in entry cannot hold a path with %1</source>
        <translation>登录项中不能包含带有 %1 的路径</translation>
    </message>
    <message>
        <source>a carriage return</source>
        <translation>回车符</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>换行符</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>控制字符</translation>
    </message>
    <message>
        <source>desktop sessions do not find a program whose path holds a percent sign (%)</source>
        <translation>桌面会话找不到路径中含有百分号（%）的程序</translation>
    </message>
    <message>
        <source>Could not remove the log-in entry %1: %2</source>
        <translation>无法删除登录项 %1：%2</translation>
    </message>
    <message>
        <source>Kinetra cannot start at log-in from %1: %2. Move Kinetra to a folder without one.</source>
        <translation>Kinetra 无法从 %1 在登录时启动：%2。请将 Kinetra 移到不含该字符的文件夹中。</translation>
    </message>
    <message>
        <source>Could not make the directory %1</source>
        <translation>无法创建目录 %1</translation>
    </message>
    <message>
        <source>log-in entry</source>
        <comment>named in &quot;Could not write the log-in entry &lt;path&gt;&quot;</comment>
        <translation>登录项</translation>
    </message>
    <message>
        <source>Reminds you to take a stretching break</source>
        <extracomment>The comment of the log-in (autostart) entry, which a session&apos;s settings list</extracomment>
        <translation>提醒您进行伸展休息</translation>
    </message>
</context>
<context>
    <name>BreakCycle</name>
    <message>
        <source>A window of Kinetra is open: close it first.</source>
        <translation>Kinetra 的一个窗口已打开：请先将其关闭。</translation>
    </message>
    <message>
        <source>Kinetra is ending.</source>
        <translation>Kinetra 正在退出。</translation>
    </message>
    <message>
        <source>The break prompt is open: answer it first.</source>
        <translation>休息提示已打开：请先回应它。</translation>
    </message>
    <message>
        <source>The break prompt is open: answer it to begin the break.</source>
        <translation>休息提示已打开：请在提示中回应以开始休息。</translation>
    </message>
    <message>
        <source>A break is already running.</source>
        <translation>休息已在进行中。</translation>
    </message>
    <message>
        <source>A pause cannot last less than no time.</source>
        <translation>暂停时长不能为负。</translation>
    </message>
    <message>
        <source>Breaks are already paused until you resume them.</source>
        <translation>休息已处于暂停状态，直到您继续为止。</translation>
    </message>
    <message>
        <source>Breaks are already paused for longer, until %1.</source>
        <translation>休息已暂停到更晚的时间：%1。</translation>
    </message>
    <message>
        <source>Breaks are not paused.</source>
        <translation>休息未暂停。</translation>
    </message>
    <message>
        <source>Breaks are paused: there is no next break to skip.</source>
        <translation>休息已暂停：没有可跳过的下次休息。</translation>
    </message>
    <message>
        <source>A break is running: the next wait begins when it ends.</source>
        <translation>休息正在进行：下一次等待将在它结束后开始。</translation>
    </message>
    <message>
        <source>There are no breaks: the interval is 0.</source>
        <translation>没有休息：间隔为0。</translation>
    </message>
    <message>
        <source>Kinetra: time to stretch</source>
        <translation>Kinetra：该伸展了</translation>
    </message>
    <message>
        <source>Kinetra: Finished!</source>
        <translation>Kinetra：完成！</translation>
    </message>
    <message>
        <source>Stretch %1 of %2: %3</source>
        <translation>伸展 %1/%2：%3</translation>
    </message>
    <message>
        <source>Breaks paused until %1</source>
        <translation>休息已暂停，直到 %1</translation>
    </message>
    <message>
        <source>Breaks paused until you resume</source>
        <translation>休息已暂停，直到您继续</translation>
    </message>
    <message>
        <source>No breaks: the interval is 0</source>
        <translation>没有休息：间隔为0</translation>
    </message>
    <message>
        <source>Break waits: %1</source>
        <translation>休息暂缓：%1</translation>
    </message>
    <message>
        <source>Away: counted as a break</source>
        <translation>离开：计为一次休息</translation>
    </message>
    <message>
        <source>Break due: waiting until you close %1</source>
        <translation>该休息了：等待您关闭“%1”</translation>
    </message>
    <message>
        <source>Break due now</source>
        <translation>现在该休息了</translation>
    </message>
    <message>
        <source>Next stretch in less than a minute (at %1)</source>
        <translation>下次伸展将在1分钟内开始（%1）</translation>
    </message>
    <message numerus="yes">
        <source>Next stretch in %n minute(s) (at %1)</source>
        <translation>
            <numerusform>下次伸展 %n 分钟后开始（%1）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BreakSession</name>
    <message>
        <source>The settings cannot be saved. The break goes on, but the exercise it has reached will not be remembered.</source>
        <translation>无法保存设置。休息将继续，但不会记住已进行到的练习。</translation>
    </message>
</context>
<context>
    <name>Busy</name>
    <message>
        <source>camera in use</source>
        <translation>摄像头正在使用</translation>
    </message>
    <message>
        <source>do not disturb</source>
        <translation>勿扰模式</translation>
    </message>
    <message>
        <source>microphone in use</source>
        <translation>麦克风正在使用</translation>
    </message>
    <message>
        <source>fullscreen window</source>
        <translation>全屏窗口</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Cannot read the exercise file %1: %2</source>
        <translation>无法读取练习文件 %1：%2</translation>
    </message>
</context>
<context>
    <name>ControlAdaptor</name>
    <message>
        <source>No method %1 in %2</source>
        <translation>%2 中没有方法 %1</translation>
    </message>
</context>
<context>
    <name>ControlCommand</name>
    <message>
        <source>&apos;%1&apos; with another command: one at a time</source>
        <translation>“%1”与其他命令一起给出：一次只能一个命令</translation>
    </message>
    <message>
        <source>--pause needs a time: 30m, 1h, a number of minutes, tomorrow or forever</source>
        <translation>--pause 需要一个时间：30m、1h、分钟数、tomorrow 或 forever</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no time to pause for: 30m, 1h, a number of minutes (a year at most), tomorrow or forever</source>
        <translation>“%1”不是可用的暂停时间：请用 30m、1h、分钟数（最多一年）、tomorrow 或 forever</translation>
    </message>
    <message>
        <source>unknown switch &apos;%1&apos; with a command to the running Kinetra</source>
        <translation>发给正在运行的 Kinetra 的命令带有未知开关“%1”</translation>
    </message>
    <message>
        <source>--json and --follow go with --status</source>
        <translation>--json 和 --follow 需与 --status 一起使用</translation>
    </message>
    <message>
        <source>--json goes with --status</source>
        <translation>--json 需与 --status 一起使用</translation>
    </message>
    <message>
        <source>--follow goes with --status --json</source>
        <translation>--follow 需与 --status --json 一起使用</translation>
    </message>
    <message>
        <source>nothing owns %1 on the session bus</source>
        <translation>会话总线上没有 %1 的所有者</translation>
    </message>
    <message>
        <source>the running Kinetra did not answer</source>
        <translation>正在运行的 Kinetra 没有应答</translation>
    </message>
    <message>
        <source>Kinetra is not running (%1)</source>
        <translation>Kinetra 未在运行（%1）</translation>
    </message>
    <message>
        <source>the running Kinetra answered with nothing</source>
        <translation>正在运行的 Kinetra 返回了空应答</translation>
    </message>
    <message>
        <source>could not listen to the session bus: %1</source>
        <translation>无法监听会话总线：%1</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <extracomment>Why no running copy was found: what the session bus said, and what the socket said</extracomment>
        <translation>%1，并且 %2</translation>
    </message>
    <message>
        <source>the running Kinetra&apos;s answer could not be read</source>
        <translation>无法读取正在运行的 Kinetra 的应答</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>无法写入标准输出</translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>A panel&apos;s short text: the minutes to the next break</extracomment>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
    <message>
        <source>due</source>
        <extracomment>A panel&apos;s short text: the break is due</extracomment>
        <translation>到时间</translation>
    </message>
    <message>
        <source>break due</source>
        <extracomment>A panel&apos;s short text: the break prompt is open</extracomment>
        <translation>该休息</translation>
    </message>
    <message>
        <source>break %1/%2</source>
        <extracomment>A panel&apos;s short text: a break plays its stretch %1 of %2</extracomment>
        <translation>休息 %1/%2</translation>
    </message>
    <message>
        <source>break</source>
        <extracomment>A panel&apos;s short text: a break plays</extracomment>
        <translation>休息中</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>A panel&apos;s short text: breaks are paused</extracomment>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>A panel&apos;s short text: no breaks come</extracomment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>there is no session bus</source>
        <translation>没有会话总线</translation>
    </message>
</context>
<context>
    <name>ControlSocket</name>
    <message>
        <source>no socket at %1</source>
        <translation>%1 处没有套接字</translation>
    </message>
    <message>
        <source>no copy answers on %1</source>
        <translation>%1 上没有正在运行的副本应答</translation>
    </message>
    <message>
        <source>%1 is held by another user</source>
        <translation>%1 被另一个用户占用</translation>
    </message>
</context>
<context>
    <name>ControlSocketServer</name>
    <message>
        <source>A request is: %1 METHOD [SECONDS]</source>
        <translation>请求格式：%1 METHOD [SECONDS]</translation>
    </message>
    <message>
        <source>Kinetra has not begun its break cycle yet.</source>
        <translation>Kinetra 尚未开始其休息周期。</translation>
    </message>
    <message>
        <source>%1 takes no argument</source>
        <translation>%1 不接受参数</translation>
    </message>
    <message numerus="yes">
        <source>%n followers are listening already.</source>
        <translation>
            <numerusform>已有 %n 个跟随连接在监听。</numerusform>
        </translation>
    </message>
    <message>
        <source>Pause takes a number of seconds</source>
        <translation>Pause 需要一个秒数</translation>
    </message>
</context>
<context>
    <name>ConvertDat</name>
    <message>
        <source>The helper library %1 (%2) has no routine CONVERTDAT.</source>
        <translation>辅助库 %1（%2）中没有例程 CONVERTDAT。</translation>
    </message>
    <message>
        <source>The helper library %1 was not found beside the program or on the library search path.</source>
        <translation>在程序所在位置和库搜索路径中都找不到辅助库 %1。</translation>
    </message>
    <message>
        <source>The temporary directory %1 does not exist, so no animation can be shown. Set TMPDIR to a directory you can write to.</source>
        <translation>临时目录 %1 不存在，因此无法显示动画。请将 TMPDIR 设为您可写入的目录。</translation>
    </message>
    <message>
        <source>The temporary directory %1 is not a directory, so no animation can be shown. Set TMPDIR to a directory you can write to.</source>
        <translation>临时目录 %1 不是目录，因此无法显示动画。请将 TMPDIR 设为您可写入的目录。</translation>
    </message>
    <message>
        <source>The temporary directory %1 cannot be written, so no animation can be shown. Set TMPDIR to a directory you can write to.</source>
        <translation>无法写入临时目录 %1，因此无法显示动画。请将 TMPDIR 设为您可写入的目录。</translation>
    </message>
</context>
<context>
    <name>DesktopNotice</name>
    <message numerus="yes">
        <source>Stretch break in %n minute(s)</source>
        <translation>
            <numerusform>%n 分钟后进行伸展休息</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stretch break in %n second(s)</source>
        <translation>
            <numerusform>%n 秒后进行伸展休息</numerusform>
        </translation>
    </message>
    <message>
        <source>Delay 5 Minutes</source>
        <extracomment>A button of the desktop notification shown before a break</extracomment>
        <translation>推迟5分钟</translation>
    </message>
    <message>
        <source>Skip This Break</source>
        <translation>跳过本次休息</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>Neck side tilt</source>
        <comment>KINTRA01 title</comment>
        <extracomment>Exercise 01&apos;s title, above its instructions.</extracomment>
        <translation>颈部侧倾</translation>
    </message>
    <message>
        <source>Sit tall. Slowly tilt your head, right ear towards your right shoulder, keeping the shoulder down. Hold for fifteen seconds, then tilt to the left. Go only as far as is comfortable; stop if you feel pain, dizziness or tingling.</source>
        <comment>KINTRA01 instructions</comment>
        <extracomment>Exercise 01&apos;s instructions. Reading time: 12 s: the instructions are read in that time while the figure waits, about 40 words at 200 words a minute (Japanese and Chinese: about 100 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>坐直。肩膀保持下沉，慢慢将头向右倾，让右耳靠近右肩。保持15秒，然后向左倾。只做到舒适的程度；如感到疼痛、头晕或发麻，请停止。</translation>
    </message>
    <message>
        <source>Wrist stretch</source>
        <comment>KINTRA02 title</comment>
        <extracomment>Exercise 02&apos;s title, above its instructions.</extracomment>
        <translation>手腕伸展</translation>
    </message>
    <message>
        <source>Stretch your right arm out in front, elbow straight, fingers up. Draw the fingers gently back with your other hand and hold for fifteen seconds. Then change hands. Stop if you feel pain or tingling.</source>
        <comment>KINTRA02 instructions</comment>
        <extracomment>Exercise 02&apos;s instructions. Reading time: 10.5 s: the instructions are read in that time while the figure waits, about 35 words at 200 words a minute (Japanese and Chinese: about 87 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>右臂向前伸出，肘部伸直，手指朝上。用另一只手将手指轻轻向后拉，保持15秒。然后换手。如感到疼痛或发麻，请停止。</translation>
    </message>
    <message>
        <source>Shoulder shrugs</source>
        <comment>KINTRA03 title</comment>
        <extracomment>Exercise 03&apos;s title, above its instructions.</extracomment>
        <translation>耸肩</translation>
    </message>
    <message>
        <source>Let your arms hang loosely. Breathe in and lift both shoulders towards your ears. Hold for two seconds, then breathe out and let them drop. Repeat eight times at an easy pace, keeping your jaw loose. Stop if it hurts.</source>
        <comment>KINTRA03 instructions</comment>
        <extracomment>Exercise 03&apos;s instructions. Reading time: 12 s: the instructions are read in that time while the figure waits, about 40 words at 200 words a minute (Japanese and Chinese: about 100 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>双臂自然放松下垂。吸气，将双肩向耳朵耸起。保持2秒，然后呼气，让双肩落下。以轻松的节奏重复8次，下巴保持放松。如感到疼痛，请停止。</translation>
    </message>
    <message>
        <source>Seated side bend</source>
        <comment>KINTRA04 title</comment>
        <extracomment>Exercise 04&apos;s title, above its instructions.</extracomment>
        <translation>坐姿体侧屈</translation>
    </message>
    <message>
        <source>Sit tall. Raise your right arm over your head and lean slowly to the left, feeling a stretch along your right side. Hold for fifteen seconds, come up and change sides. Leave it out if you have back trouble; stop at any pain.</source>
        <comment>KINTRA04 instructions</comment>
        <extracomment>Exercise 04&apos;s instructions. Reading time: 13 s: the instructions are read in that time while the figure waits, about 43 words at 200 words a minute (Japanese and Chinese: about 108 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>坐直。右臂举过头顶，身体慢慢向左侧倾，感受右侧体侧的伸展。保持15秒，回正后换另一侧。背部有问题者请勿做此练习；如有任何疼痛，请停止。</translation>
    </message>
    <message>
        <source>Look over your shoulder</source>
        <comment>KINTRA05 title</comment>
        <extracomment>Exercise 05&apos;s title, above its instructions.</extracomment>
        <translation>转头后看</translation>
    </message>
    <message>
        <source>Sit tall, chin level. Slowly turn your head to look over your right shoulder, only as far as is comfortable, and hold for ten seconds. Turn back, then do the same to the left. Never force the turn; stop if you feel pain or dizziness.</source>
        <comment>KINTRA05 instructions</comment>
        <extracomment>Exercise 05&apos;s instructions. Reading time: 14 s: the instructions are read in that time while the figure waits, about 46 words at 200 words a minute (Japanese and Chinese: about 116 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>坐直，下巴保持水平。慢慢转头，越过右肩向后看，只转到舒适的程度，保持10秒。转回正前方，再向左做同样的动作。切勿强行转头；如感到疼痛或头晕，请停止。</translation>
    </message>
    <message>
        <source>Fist and spread</source>
        <comment>KINTRA06 title</comment>
        <extracomment>Exercise 06&apos;s title, above its instructions.</extracomment>
        <translation>握拳与张开</translation>
    </message>
    <message>
        <source>Raise your hands in front of you. Make a soft fist for two seconds, then spread your fingers wide for two seconds. Six times, then let your hands rest. Never squeeze hard; stop if it hurts.</source>
        <comment>KINTRA06 instructions</comment>
        <extracomment>Exercise 06&apos;s instructions. Reading time: 11 s: the instructions are read in that time while the figure waits, about 36 words at 200 words a minute (Japanese and Chinese: about 91 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>双手举到身前。轻轻握拳2秒，然后将手指尽量张开2秒。做6次，然后让双手休息。切勿用力紧握；如感到疼痛，请停止。</translation>
    </message>
    <message>
        <source>Upper back stretch</source>
        <comment>KINTRA07 title</comment>
        <extracomment>Exercise 07&apos;s title, above its instructions.</extracomment>
        <translation>上背部伸展</translation>
    </message>
    <message>
        <source>Link your fingers and stretch your arms out in front at shoulder height. Round your upper back, let your head drop a little and push your hands away. Hold for fifteen seconds, then sit up slowly. Twice. Stop if you feel pain.</source>
        <comment>KINTRA07 instructions</comment>
        <extracomment>Exercise 07&apos;s instructions. Reading time: 13 s: the instructions are read in that time while the figure waits, about 43 words at 200 words a minute (Japanese and Chinese: about 108 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>十指相扣，双臂在肩膀高度向前伸直。上背部拱起，头稍稍低下，双手向前推。保持15秒，然后慢慢坐直。做2次。如感到疼痛，请停止。</translation>
    </message>
    <message>
        <source>Leg lift and ankle flex</source>
        <comment>KINTRA08 title</comment>
        <extracomment>Exercise 08&apos;s title, above its instructions.</extracomment>
        <translation>抬腿与勾脚</translation>
    </message>
    <message>
        <source>Sit tall and hold the sides of your seat. Straighten your right knee and pull your toes towards you; hold for five seconds. Point your toes away, hold again, then lower the foot. Change legs. Stop if your knee hurts.</source>
        <comment>KINTRA08 instructions</comment>
        <extracomment>Exercise 08&apos;s instructions. Reading time: 12 s: the instructions are read in that time while the figure waits, about 40 words at 200 words a minute (Japanese and Chinese: about 100 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>坐直，双手抓住座椅两侧。伸直右膝，脚趾朝自己勾起；保持5秒。再将脚趾向前绷直，再次保持，然后放下脚。换另一条腿。如膝盖疼痛，请停止。</translation>
    </message>
    <message>
        <source>Cross-body shoulder stretch</source>
        <comment>KINTRA09 title</comment>
        <extracomment>Exercise 09&apos;s title, above its instructions.</extracomment>
        <translation>手臂横拉肩部伸展</translation>
    </message>
    <message>
        <source>Bring your right arm across your chest. With your left hand, hold it above the elbow and draw it gently closer until you feel a stretch in the shoulder. Hold for fifteen seconds, then change arms and hold again. Stop if you feel pain.</source>
        <comment>KINTRA09 instructions</comment>
        <extracomment>Exercise 09&apos;s instructions. Reading time: 13.5 s: the instructions are read in that time while the figure waits, about 45 words at 200 words a minute (Japanese and Chinese: about 112 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>右臂横过胸前。用左手扶住肘部上方，轻轻将手臂拉近，直到感到肩部伸展。保持15秒，然后换另一只手臂，再保持一次。如感到疼痛，请停止。</translation>
    </message>
    <message>
        <source>Calf raises</source>
        <comment>KINTRA10 title</comment>
        <extracomment>Exercise 10&apos;s title, above its instructions.</extracomment>
        <translation>提踵</translation>
    </message>
    <message>
        <source>Stand tall, holding your desk or a wall, not a chair that may roll. Rise slowly onto your toes, hold two seconds, lower slowly. Eight times. Stop if your feet or calves hurt.</source>
        <comment>KINTRA10 instructions</comment>
        <extracomment>Exercise 10&apos;s instructions. Reading time: 10 s: the instructions are read in that time while the figure waits, about 33 words at 200 words a minute (Japanese and Chinese: about 83 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>站直，扶住桌子或墙壁，不要扶可能滑动的椅子。慢慢踮起脚尖，保持2秒，再慢慢放下。做8次。如脚或小腿肚疼痛，请停止。</translation>
    </message>
    <message>
        <source>Chest opener</source>
        <comment>KINTRA11 title</comment>
        <extracomment>Exercise 11&apos;s title, above its instructions.</extracomment>
        <translation>扩胸</translation>
    </message>
    <message>
        <source>Stand tall, feet hip-width apart; with knee or balance problems, sit on the front of your chair instead. Link your hands behind your back, gently straighten your arms, draw your shoulders back and lift your chest. Hold for twenty seconds, breathing slowly. Stop if it hurts.</source>
        <comment>KINTRA11 instructions</comment>
        <extracomment>Exercise 11&apos;s instructions. Reading time: 14 s: the instructions are read in that time while the figure waits, about 46 words at 200 words a minute (Japanese and Chinese: about 116 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>站直，双脚与髋同宽；膝盖或平衡有问题者，请改为坐在椅子前部。双手在背后相扣，轻轻伸直手臂，肩膀向后收，挺起胸部。慢慢呼吸，保持20秒。如感到疼痛，请停止。</translation>
    </message>
    <message>
        <source>Standing back bend</source>
        <comment>KINTRA12 title</comment>
        <extracomment>Exercise 12&apos;s title, above its instructions.</extracomment>
        <translation>站姿后仰</translation>
    </message>
    <message>
        <source>Stand by your desk, ready to hold it, hands on your lower back. With soft knees, lean back a little, looking ahead, for ten seconds. Twice. Leave it out if you have back trouble; stop if you feel pain or dizziness.</source>
        <comment>KINTRA12 instructions</comment>
        <extracomment>Exercise 12&apos;s instructions. Reading time: 13 s: the instructions are read in that time while the figure waits, about 43 words at 200 words a minute (Japanese and Chinese: about 108 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>站在桌旁，随时准备扶住桌子，双手放在下背部。膝盖微屈，目视前方，身体稍稍后仰10秒。做2次。背部有问题者请勿做此练习；如感到疼痛或头晕，请停止。</translation>
    </message>
    <message>
        <source>Slow breathing</source>
        <comment>KINTRA13 title</comment>
        <extracomment>Exercise 13&apos;s title, above its instructions.</extracomment>
        <translation>缓慢呼吸</translation>
    </message>
    <message>
        <source>Rest your hands on your belly. Breathe in slowly through your nose for a count of four, feeling your belly widen. Breathe out gently for a count of six. Four times at your own pace. Stop and breathe normally if you feel light-headed.</source>
        <comment>KINTRA13 instructions</comment>
        <extracomment>Exercise 13&apos;s instructions. Reading time: 13 s: the instructions are read in that time while the figure waits, about 43 words at 200 words a minute (Japanese and Chinese: about 108 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>双手放在腹部。用鼻子慢慢吸气，数4下，感受腹部扩张。轻轻呼气，数6下。按自己的节奏做4次。如感到头晕眼花，请停止并恢复正常呼吸。</translation>
    </message>
    <message>
        <source>Triceps stretch</source>
        <comment>KINTRA14 title</comment>
        <extracomment>Exercise 14&apos;s title, above its instructions.</extracomment>
        <translation>上臂后侧伸展</translation>
    </message>
    <message>
        <source>Raise your right arm, bend the elbow and let your hand slide down behind your head towards your back, the elbow pointing up. Only go as far as is comfortable. Hold for fifteen seconds, then change arms and hold again. Stop if you feel pain.</source>
        <comment>KINTRA14 instructions</comment>
        <extracomment>Exercise 14&apos;s instructions. Reading time: 13.5 s: the instructions are read in that time while the figure waits, about 45 words at 200 words a minute (Japanese and Chinese: about 112 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>举起右臂，弯曲肘部，让手从头后向背部滑下，肘部朝上。只做到舒适的程度。保持15秒，然后换另一只手臂，再保持一次。如感到疼痛，请停止。</translation>
    </message>
    <message>
        <source>Slow nod</source>
        <comment>KINTRA15 title</comment>
        <extracomment>Exercise 15&apos;s title, above its instructions.</extracomment>
        <translation>缓慢点头</translation>
    </message>
    <message>
        <source>Sit tall. Slowly lower your chin towards your chest until you feel a gentle stretch in the back of your neck, and hold for fifteen seconds. Then lift your head slowly and look up a little, without tipping it far back. Stop if you feel pain or dizziness.</source>
        <comment>KINTRA15 instructions</comment>
        <extracomment>Exercise 15&apos;s instructions. Reading time: 14.5 s: the instructions are read in that time while the figure waits, about 48 words at 200 words a minute (Japanese and Chinese: about 120 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>坐直。慢慢将下巴向胸口放低，直到后颈感到轻微伸展，保持15秒。然后慢慢抬头，稍稍向上看，不要把头向后仰得太多。如感到疼痛或头晕，请停止。</translation>
    </message>
    <message>
        <source>Knee hug</source>
        <comment>KINTRA16 title</comment>
        <extracomment>Exercise 16&apos;s title, above its instructions.</extracomment>
        <translation>抱膝</translation>
    </message>
    <message>
        <source>Sit tall. Lift your right knee towards your chest and hold your shin with both hands, back straight. Hold for ten seconds, breathing easily, then lower the foot and do the same with the left leg. Stop if you feel pain.</source>
        <comment>KINTRA16 instructions</comment>
        <extracomment>Exercise 16&apos;s instructions. Reading time: 12.5 s: the instructions are read in that time while the figure waits, about 41 words at 200 words a minute (Japanese and Chinese: about 104 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>坐直。将右膝抬向胸口，双手抱住小腿，背部挺直。轻松呼吸，保持10秒，然后放下脚，左腿做同样的动作。如感到疼痛，请停止。</translation>
    </message>
    <message>
        <source>Shoulder blade squeeze</source>
        <comment>KINTRA17 title</comment>
        <extracomment>Exercise 17&apos;s title, above its instructions.</extracomment>
        <translation>夹紧肩胛骨</translation>
    </message>
    <message>
        <source>Sit tall, away from the chair back, elbows bent and forearms pointing forward. Draw your elbows back and gently squeeze your shoulder blades together. Hold for five seconds, then release. Repeat five times. Stop if you feel pain.</source>
        <comment>KINTRA17 instructions</comment>
        <extracomment>Exercise 17&apos;s instructions. Reading time: 11.5 s: the instructions are read in that time while the figure waits, about 38 words at 200 words a minute (Japanese and Chinese: about 95 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>坐直，背部离开椅背，屈肘，前臂指向前方。肘部向后拉，轻轻将两侧肩胛骨向中间夹紧。保持5秒，然后放松。重复5次。如感到疼痛，请停止。</translation>
    </message>
    <message>
        <source>Eye rest</source>
        <comment>KINTRA18 title</comment>
        <extracomment>Exercise 18&apos;s title, above its instructions.</extracomment>
        <translation>眼睛休息</translation>
    </message>
    <message>
        <source>Look at something far away for fifteen seconds. Then, head still, look slowly up, down, left and right, two seconds each. Close your eyes and cover them lightly with your palms for ten seconds, then blink and look back. Stop if your eyes hurt.</source>
        <comment>KINTRA18 instructions</comment>
        <extracomment>Exercise 18&apos;s instructions. Reading time: 13.5 s: the instructions are read in that time while the figure waits, about 45 words at 200 words a minute (Japanese and Chinese: about 112 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>看远处的某样东西15秒。然后头保持不动，慢慢向上、下、左、右看，各2秒。闭上眼睛，用手掌轻轻盖住10秒，然后眨眨眼，再将视线移回。如眼睛疼痛，请停止。</translation>
    </message>
    <message>
        <source>Reach for the ceiling</source>
        <comment>KINTRA19 title</comment>
        <extracomment>Exercise 19&apos;s title, above its instructions.</extracomment>
        <translation>向天花板伸展</translation>
    </message>
    <message>
        <source>Link your fingers and raise your arms above your head, palms to the ceiling. Reach up as if growing taller and hold for fifteen seconds, breathing calmly. Lower your arms slowly. Twice. Stop if your shoulders or back hurt.</source>
        <comment>KINTRA19 instructions</comment>
        <extracomment>Exercise 19&apos;s instructions. Reading time: 12 s: the instructions are read in that time while the figure waits, about 40 words at 200 words a minute (Japanese and Chinese: about 100 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>十指相扣，双臂举过头顶，掌心朝向天花板。向上伸展，仿佛要长高一样，平静呼吸，保持15秒。慢慢放下双臂。做2次。如肩膀或背部疼痛，请停止。</translation>
    </message>
    <message>
        <source>Seated forward fold</source>
        <comment>KINTRA20 title</comment>
        <extracomment>Exercise 20&apos;s title, above its instructions.</extracomment>
        <translation>坐姿前屈</translation>
    </message>
    <message>
        <source>Push your chair back and sit near its front, feet apart. Breathe out and fold forward slowly, head and arms hanging. Rest for twenty seconds, then roll up slowly, head last. Leave it out if you have back trouble; stop if you feel dizzy.</source>
        <comment>KINTRA20 instructions</comment>
        <extracomment>Exercise 20&apos;s instructions. Reading time: 13.5 s: the instructions are read in that time while the figure waits, about 45 words at 200 words a minute (Japanese and Chinese: about 112 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>把椅子向后推，坐在椅子前部，双脚分开。呼气，慢慢向前屈身，头和手臂自然下垂。放松20秒，然后慢慢卷起身体，头最后抬起。背部有问题者请勿做此练习；如感到头晕，请停止。</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Kinetra Help</source>
        <translation>Kinetra 帮助</translation>
    </message>
</context>
<context>
    <name>IdleTime</name>
    <message>
        <source>no X server</source>
        <translation>没有 X 服务器</translation>
    </message>
    <message>
        <source>the X server has no screen-saver extension</source>
        <translation>X 服务器没有屏幕保护程序扩展</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>没有会话总线</translation>
    </message>
    <message>
        <source>the desktop does not tell the idle time</source>
        <translation>桌面不提供空闲时间</translation>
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
        <translation>%1/%2 · 剩余 %3</translation>
    </message>
    <message>
        <source>Whole break · %1 left</source>
        <translation>整个休息 · 剩余 %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Could not read the settings file %1</source>
        <translation>无法读取设置文件 %1</translation>
    </message>
    <message>
        <source>settings file</source>
        <comment>named in &quot;Could not write the settings file &lt;path&gt;&quot;</comment>
        <translation>设置文件</translation>
    </message>
    <message>
        <source>record file</source>
        <comment>named in &quot;Could not write the record file &lt;path&gt;&quot;</comment>
        <translation>记录文件</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>There is no private runtime directory for this user.</source>
        <translation>此用户没有私有的运行时目录。</translation>
    </message>
    <message>
        <source>Could not make the directory %1: %2</source>
        <translation>无法创建目录 %1：%2</translation>
    </message>
    <message>
        <source>%1 is not a directory of this user&apos;s own.</source>
        <translation>%1 不是此用户自己的目录。</translation>
    </message>
    <message>
        <source>%1 is open to other users and could not be closed: %2</source>
        <translation>%1 对其他用户开放，且无法关闭：%2</translation>
    </message>
    <message>
        <source>The path %1 is too long for a local socket.</source>
        <translation>路径 %1 对本地套接字来说太长。</translation>
    </message>
    <message>
        <source>Could not lock %1: %2</source>
        <translation>无法锁定 %1：%2</translation>
    </message>
    <message>
        <source>Could not listen on %1: %2</source>
        <translation>无法在 %1 上监听：%2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>A 256 color display is recommended for using Kinetra.</source>
        <translation>建议使用256色显示器运行 Kinetra。</translation>
    </message>
    <message>
        <source>There are no stretches on the disk.</source>
        <translation>磁盘上没有伸展练习。</translation>
    </message>
    <message>
        <source>Error at Start Up %1</source>
        <extracomment>A message box: %1 is what went wrong</extracomment>
        <translation>启动时出错 %1</translation>
    </message>
</context>
<context>
    <name>StartupForms</name>
    <message>
        <source>%1 – next stretch at %2</source>
        <extracomment>The minimised main window&apos;s title: the program&apos;s name and the time of the next break</extracomment>
        <translation>%1 – 下次伸展于 %2</translation>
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
        <translation>用法：kinetra [-STARTUP] [-QWM]
      kinetra --statistics [--days N] [--csv [--records]]
      kinetra --statistics --window
      kinetra --status [--json [--follow]]
      kinetra --pause WHEN | --resume | --skip | --stretch-now
      kinetra --version | --help

  -STARTUP       最小化启动，不显示开始窗口
  -QWM           诊断模式：在标准错误输出跟踪信息，每隔几秒显示一次休息提示
  --statistics   打印应答日志的内容：每天的应答及合计
  --days N       只显示包括今天在内的最近 N 天，不含第一条记录之前的日子
                 （不指定时：从第一条记录起的每一天）
  --csv          以 CSV 格式（RFC 4180，CRLF 换行）输出每天的应答，带表头
                 date,begun,delayed_1,delayed_5,cancelled,no_answer,other,
                 stretch_now,restored,away,woken
  --records      与 --csv 一起使用：每条记录一行，date,time,code,answer
  --window       打开统计窗口，而不是打印
  --status       打印正在运行的 Kinetra 的状态（状态图标上的那句话）
  --json         与 --status 一起使用：输出一个 JSON 对象，含面板的文本、工具提示和类别
  --follow       与 --json 一起使用：每次变化时多输出一行，直到 Kinetra 退出
  --pause WHEN   暂停休息：30m、1h、分钟数、直到 tomorrow（下一个午夜）
                 或 forever（直到 --resume）
  --resume       结束暂停：下次休息在一个完整间隔之后到来
  --skip         跳过下次休息：从现在起一个完整间隔之后
  --stretch-now  立即开始休息
  --version      打印版本
  --help         显示此文本

发给正在运行的 Kinetra 的命令经由会话总线送达；没有会话总线时，
经由其单实例套接字送达。命令完成时以 0 退出，暂时无法执行时以 1 退出
（原因输出到标准错误），参数错误时以 2 退出，
没有正在运行的 Kinetra 时以 3 退出。
</translation>
    </message>
    <message>
        <source>--days needs a whole number of days, 1 or more, not &apos;%1&apos;</source>
        <translation>--days 需要一个大于等于1的整数天数，而不是“%1”</translation>
    </message>
    <message>
        <source>unknown switch &apos;%1&apos; with --statistics (kinetra --help lists them)</source>
        <translation>--statistics 带有未知开关“%1”（kinetra --help 列出了所有开关）</translation>
    </message>
    <message>
        <source>--records goes with --csv</source>
        <translation>--records 需与 --csv 一起使用</translation>
    </message>
    <message>
        <source>No breaks recorded yet (no answer log at %1).</source>
        <translation>尚无休息记录（%1 处没有应答日志）。</translation>
    </message>
    <message>
        <source>Answer log: %1</source>
        <translation>应答日志：%1</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>无法写入标准输出</translation>
    </message>
    <message>
        <source>unknown switch %1; kinetra --help lists the switches</source>
        <translation>未知开关 %1；kinetra --help 列出了所有开关</translation>
    </message>
    <message>
        <source>there is no display to open (DISPLAY is not set); kinetra --help lists what works without one</source>
        <translation>没有可打开的显示（未设置 DISPLAY）；kinetra --help 列出了无需显示即可使用的功能</translation>
    </message>
    <message numerus="yes">
        <source>left out %n record(s) out of range</source>
        <translation>
            <numerusform>已略去 %n 条超出范围的记录</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %n byte(s) of a torn last record</source>
        <translation>
            <numerusform>已跳过不完整的最后一条记录中的 %n 字节</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Begun</source>
        <comment>answer kind</comment>
        <translation>开始</translation>
    </message>
    <message>
        <source>Delayed 1 min</source>
        <comment>answer kind</comment>
        <translation>推迟1分钟</translation>
    </message>
    <message>
        <source>Delayed 5 min</source>
        <comment>answer kind</comment>
        <translation>推迟5分钟</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <comment>answer kind</comment>
        <translation>取消</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>answer kind</comment>
        <translation>无应答</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>answer kind</comment>
        <translation>其他</translation>
    </message>
    <message>
        <source>Stretch Now</source>
        <comment>answer kind</comment>
        <translation>立即伸展</translation>
    </message>
    <message>
        <source>Restored</source>
        <comment>answer kind</comment>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Away</source>
        <comment>answer kind</comment>
        <translation>离开</translation>
    </message>
    <message>
        <source>Woken</source>
        <comment>answer kind</comment>
        <translation>唤醒</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>month name, year</comment>
        <translation>%2年%1</translation>
    </message>
    <message>
        <source>Week from %1</source>
        <translation>%1 起的一周</translation>
    </message>
    <message>
        <source>no record</source>
        <comment>a cell of the table, read by a screen reader</comment>
        <translation>无记录</translation>
    </message>
    <message>
        <source>%1: no record</source>
        <comment>a bar&apos;s tip: the day, week or month</comment>
        <translation>%1：无记录</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a bar&apos;s tip: answer kind, count</comment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Kinetra Statistics</source>
        <translation>Kinetra 统计</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>范围：</translation>
    </message>
    <message>
        <source>Last &amp;7 days</source>
        <translation>最近7天(&amp;7)</translation>
    </message>
    <message>
        <source>Last &amp;30 days</source>
        <translation>最近30天(&amp;3)</translation>
    </message>
    <message>
        <source>Last 12 &amp;months</source>
        <translation>最近12个月(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Everything</source>
        <translation>全部(&amp;E)</translation>
    </message>
    <message>
        <source>No breaks recorded yet</source>
        <translation>尚无休息记录</translation>
    </message>
    <message>
        <source>Breaks begun by hour of the day</source>
        <translation>各时段开始的休息次数</translation>
    </message>
    <message>
        <source>Breaks begun</source>
        <translation>已开始的休息</translation>
    </message>
    <message>
        <source>Chart of the breaks begun by hour of the day</source>
        <translation>各时段开始的休息次数图表</translation>
    </message>
    <message>
        <source>In this range</source>
        <translation>此范围内</translation>
    </message>
    <message>
        <source>The same as a ta&amp;ble:</source>
        <translation>以表格显示相同内容(&amp;B)：</translation>
    </message>
    <message>
        <source>&amp;Save as CSV…</source>
        <translation>另存为 CSV(&amp;S)…</translation>
    </message>
    <message>
        <source>The &amp;daily table…</source>
        <translation>每日表格(&amp;D)…</translation>
    </message>
    <message>
        <source>Every &amp;record…</source>
        <translation>所有记录(&amp;R)…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Answers per day</source>
        <translation>每日应答</translation>
    </message>
    <message>
        <source>Answers per week</source>
        <translation>每周应答</translation>
    </message>
    <message>
        <source>Answers per month</source>
        <translation>每月应答</translation>
    </message>
    <message>
        <source>Chart of the answers per day</source>
        <translation>每日应答图表</translation>
    </message>
    <message>
        <source>Chart of the answers per week</source>
        <translation>每周应答图表</translation>
    </message>
    <message>
        <source>Chart of the answers per month</source>
        <translation>每月应答图表</translation>
    </message>
    <message>
        <source>%1 to %2: %3, %4. The table below holds the same numbers.</source>
        <comment>first day, last day, breaks, prompts</comment>
        <translation>%1 至 %2：%3，%4。下表包含相同的数字。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln breaks taken</source>
        <translation>
            <numerusform>已休息 %Ln 次</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln prompts</source>
        <translation>
            <numerusform>提示 %Ln 次</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <comment>the first column of the table</comment>
        <translation>日期</translation>
    </message>
    <message numerus="yes">
        <source>%Ln breaks</source>
        <translation>
            <numerusform>%Ln 次休息</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2: %3</source>
        <comment>a bar&apos;s tip: hour, next hour, breaks</comment>
        <translation>%1 至 %2：%3</translation>
    </message>
    <message>
        <source>Breaks taken: %1</source>
        <translation>已休息次数：%1</translation>
    </message>
    <message>
        <source>Prompts: %1</source>
        <translation>提示次数：%1</translation>
    </message>
    <message>
        <source>Begun at once: %1 of prompts</source>
        <comment>a percentage</comment>
        <translation>立即开始：占提示的 %1</translation>
    </message>
    <message>
        <source>Longest run of days with a break: %1</source>
        <translation>连续休息的最长天数：%1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <translation>
            <numerusform>%Ln 天</numerusform>
        </translation>
    </message>
    <message>
        <source>Average breaks on a day with any: %1</source>
        <translation>有休息的日子平均休息次数：%1</translation>
    </message>
    <message>
        <source>Most breaks begun: no break yet</source>
        <translation>开始休息最多的时段：尚无休息</translation>
    </message>
    <message>
        <source>Most breaks begun: %1 to %2 (%3)</source>
        <comment>hour, next hour, breaks</comment>
        <translation>开始休息最多的时段：%1 至 %2（%3）</translation>
    </message>
    <message>
        <source>Left out: %1 out of range.</source>
        <translation>已略去：%1 超出范围。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln records</source>
        <translation>
            <numerusform>%Ln 条记录</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped: %1 of a torn last record.</source>
        <translation>已跳过：不完整的最后一条记录中的 %1。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln 字节</numerusform>
        </translation>
    </message>
    <message>
        <source>CSV file</source>
        <comment>named in &quot;Could not write the CSV file &lt;path&gt;&quot;</comment>
        <translation>CSV 文件</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>另存为 CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV 文件 (*.csv);;所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>StretchFile</name>
    <message>
        <source>The %1 has %2 characters; at most %3 fit.</source>
        <translation>%1 有 %2 个字符；最多只能容纳 %3 个。</translation>
    </message>
    <message>
        <source>The %1 holds the character &quot;%2&quot;, which the file cannot store.</source>
        <translation>%1 含有字符“%2”，该文件无法存储此字符。</translation>
    </message>
    <message>
        <source>title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>instructions</source>
        <translation>说明</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>E&amp;xit Kinetra</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>退出 Kinetra(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Stretch Now</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>立即伸展(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Pause Breaks</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>暂停休息(&amp;P)</translation>
    </message>
    <message>
        <source>For &amp;30 Minutes</source>
        <extracomment>A command of the Pause Breaks submenu of the status icon&apos;s menu</extracomment>
        <translation>30分钟(&amp;3)</translation>
    </message>
    <message>
        <source>For &amp;1 Hour</source>
        <extracomment>A command of the Pause Breaks submenu of the status icon&apos;s menu</extracomment>
        <translation>1小时(&amp;1)</translation>
    </message>
    <message>
        <source>For &amp;2 Hours</source>
        <extracomment>A command of the Pause Breaks submenu of the status icon&apos;s menu</extracomment>
        <translation>2小时(&amp;2)</translation>
    </message>
    <message>
        <source>Until &amp;Tomorrow</source>
        <extracomment>A command of the Pause Breaks submenu of the status icon&apos;s menu</extracomment>
        <translation>直到明天(&amp;T)</translation>
    </message>
    <message>
        <source>Until I &amp;Resume</source>
        <extracomment>A command of the Pause Breaks submenu of the status icon&apos;s menu</extracomment>
        <translation>直到我继续(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Resume Breaks</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>继续休息(&amp;R)</translation>
    </message>
    <message>
        <source>S&amp;kip the Next Break</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>跳过下次休息(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Options…</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>选项(&amp;O)…</translation>
    </message>
    <message>
        <source>P&amp;references…</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>首选项(&amp;R)…</translation>
    </message>
    <message>
        <source>S&amp;tatistics…</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>统计(&amp;T)…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Start at &amp;Log-in</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>登录时启动(&amp;L)</translation>
    </message>
</context>
<context>
    <name>WindowCommands</name>
    <message>
        <source>Options</source>
        <comment>the window named in &quot;Break due: waiting until you close Options&quot;</comment>
        <translation>选项</translation>
    </message>
    <message>
        <source>Preferences</source>
        <comment>the window named in &quot;Break due: waiting until you close Preferences&quot;</comment>
        <translation>首选项</translation>
    </message>
</context>
<context>
    <name>frmControl</name>
    <message>
        <source>&amp;Begin Stretch</source>
        <translation>开始伸展(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Cancel this Stretch</source>
        <translation>取消本次伸展(&amp;C)</translation>
    </message>
    <message>
        <source>Delay for &amp;1 Minute</source>
        <translation>推迟1分钟(&amp;1)</translation>
    </message>
    <message>
        <source>Delay for &amp;5 Minutes</source>
        <translation>推迟5分钟(&amp;5)</translation>
    </message>
    <message>
        <source>Kinetra Control</source>
        <translation>Kinetra 控制</translation>
    </message>
    <message>
        <source>Time to stretch</source>
        <translation>该伸展了</translation>
    </message>
    <message>
        <source>A few easy minutes for your body</source>
        <translation>花几分钟轻松活动一下身体</translation>
    </message>
</context>
<context>
    <name>frmDone</name>
    <message numerus="yes">
        <source>Next stretch in %Ln minutes.</source>
        <translation>
            <numerusform>下次伸展在 %Ln 分钟后。</numerusform>
        </translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>完成！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>frmMainMenu</name>
    <message>
        <source>Title</source>
        <comment>placeholder of the exercise&apos;s title before a break</comment>
        <translation>标题</translation>
    </message>
    <message>
        <source>End this &amp;Session</source>
        <translation>结束本次休息(&amp;S)</translation>
    </message>
    <message>
        <source>E&amp;xit Kinetra</source>
        <translation>退出 Kinetra(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Previous Stretch</source>
        <translation>&lt;&lt; 上一项(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Next Stretch &gt;&gt;</source>
        <translation>下一项(&amp;N) &gt;&gt;</translation>
    </message>
    <message>
        <source>The exercise of this break and the time left in it</source>
        <translation>本次休息的练习及其剩余时间</translation>
    </message>
    <message>
        <source>Time gone in this exercise</source>
        <translation>此练习已用时间</translation>
    </message>
    <message>
        <source>The time left in this exercise and the exercises still to come</source>
        <translation>此练习及后续练习的剩余时间</translation>
    </message>
    <message>
        <source>No exercise on show</source>
        <translation>没有正在显示的练习</translation>
    </message>
    <message>
        <source>No break on show</source>
        <translation>没有正在显示的休息</translation>
    </message>
    <message numerus="yes">
        <source>%Ln seconds left</source>
        <translation>
            <numerusform>剩余 %Ln 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t locate the help file.</source>
        <translation>找不到帮助文件。</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Minutes between breaks:</source>
        <translation>休息间隔（分钟）：</translation>
    </message>
    <message>
        <source>Number of stretches per break:</source>
        <translation>每次休息的伸展数：</translation>
    </message>
    <message>
        <source>Enable sounds between stretches:</source>
        <translation>伸展之间播放声音：</translation>
    </message>
    <message>
        <source>Enable 5 second Warning:</source>
        <translation>启用5秒提前警告：</translation>
    </message>
    <message>
        <source>Enable sound when time to stretch:</source>
        <translation>该伸展时播放声音：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Stat&amp;istics…</source>
        <translation>统计(&amp;I)…</translation>
    </message>
    <message>
        <source>P&amp;references…</source>
        <translation>首选项(&amp;R)…</translation>
    </message>
    <message>
        <source>Start Kinetra when I &amp;log in</source>
        <translation>登录时启动 Kinetra(&amp;L)</translation>
    </message>
</context>
<context>
    <name>frmPreferences</name>
    <message>
        <source>Off</source>
        <comment>no notice before a break</comment>
        <translation>关闭</translation>
    </message>
    <message numerus="yes">
        <source>%Ln seconds</source>
        <comment>notice before a break</comment>
        <translation>
            <numerusform>%Ln 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>&amp;Count time away from the computer as a break</source>
        <translation>将离开计算机的时间计为休息(&amp;C)</translation>
    </message>
    <message>
        <source>Minutes &amp;away that count:</source>
        <translation>计为休息的离开时长（分钟）(&amp;A)：</translation>
    </message>
    <message>
        <source>&amp;Hold the prompt back while I am busy</source>
        <translation>我忙碌时暂缓提示(&amp;H)</translation>
    </message>
    <message>
        <source>For at &amp;most (minutes):</source>
        <translation>最长（分钟）(&amp;M)：</translation>
    </message>
    <message>
        <source>&amp;No prompt at wake-up: a suspend counts as a break</source>
        <translation>唤醒时不提示：挂起计为休息(&amp;N)</translation>
    </message>
    <message>
        <source>Notice &amp;before a break:</source>
        <translation>休息前通知(&amp;B)：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>no idle source</source>
        <translation>没有空闲时间来源</translation>
    </message>
    <message>
        <source>Unavailable here: %1</source>
        <comment>why the time away cannot be told</comment>
        <translation>此处不可用：%1</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>To get the most out of each of these stretches, please read the instructions carefully before you begin. As with all exercise programs, if you have a pre-existing medical condition, suffer from any physical or stress-related disorders or conditions, present or past, or are under the care of a physician or physical therapist, please check with them before trying these stretches.</source>
        <translation>为了充分发挥每项伸展练习的效果，请在开始前仔细阅读说明。与所有运动计划一样，如果您患有既往疾病，现在或过去有任何身体或与压力相关的疾患或症状，或正在接受医生或物理治疗师的护理，请在尝试这些伸展练习前先咨询他们。</translation>
    </message>
    <message>
        <source>Next Break will occur in</source>
        <comment>the start of a sentence ended by a number field and &quot;minutes.&quot;</comment>
        <translation>距下次休息还有</translation>
    </message>
    <message>
        <source>minutes.</source>
        <comment>after the number field of &quot;Next Break will occur in&quot;; any number</comment>
        <translation>分钟。</translation>
    </message>
    <message>
        <source>Number of stretches per break:</source>
        <translation>每次休息的伸展数：</translation>
    </message>
    <message>
        <source>&amp;Stretch Now</source>
        <translation>立即伸展(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Wait to Stretch</source>
        <translation>稍后伸展(&amp;W)</translation>
    </message>
</context>
<context>
    <name>kinetra-pack</name>
    <message>
        <source>%1 is not a number: &quot;%2&quot;</source>
        <translation>%1 不是数字：“%2”</translation>
    </message>
    <message>
        <source>%1 is a whole number from 1 to 100</source>
        <translation>%1 须为1到100的整数</translation>
    </message>
    <message>
        <source>%1 is 0 to 600 seconds</source>
        <translation>%1 须为0到600秒</translation>
    </message>
    <message>
        <source>expected &quot;position = SECONDS&quot;</source>
        <translation>应为“position = SECONDS”</translation>
    </message>
    <message>
        <source>the position time</source>
        <translation>就位时间</translation>
    </message>
    <message>
        <source>the hold time</source>
        <translation>保持时间</translation>
    </message>
    <message>
        <source>the number of holds</source>
        <translation>保持次数</translation>
    </message>
    <message>
        <source>the number of repetitions</source>
        <translation>重复次数</translation>
    </message>
    <message>
        <source>a routine line is &quot;position = S&quot;, &quot;hold S xN ...&quot; or &quot;reps N pace=S ...&quot;</source>
        <translation>routine 行应为“position = S”、“hold S xN ...”或“reps N pace=S ...”</translation>
    </message>
    <message>
        <source>the move time</source>
        <translation>移动时间</translation>
    </message>
    <message>
        <source>the pace</source>
        <translation>节奏</translation>
    </message>
    <message>
        <source>unknown routine option &quot;%1&quot;</source>
        <translation>未知的 routine 选项“%1”</translation>
    </message>
    <message>
        <source>repetitions need a pace: &quot;pace=SECONDS&quot;</source>
        <translation>重复需要节奏：“pace=SECONDS”</translation>
    </message>
    <message>
        <source>a hold lasts more than 0 seconds</source>
        <translation>保持时间须大于0秒</translation>
    </message>
    <message>
        <source>text before the first section</source>
        <translation>第一个小节之前有文本</translation>
    </message>
    <message>
        <source>expected &quot;key = value&quot;</source>
        <translation>应为“key = value”</translation>
    </message>
    <message>
        <source>a section heading ends with &quot;]&quot;</source>
        <translation>小节标题须以“]”结尾</translation>
    </message>
    <message>
        <source>the pose &quot;%1&quot; is described twice</source>
        <translation>姿势“%1”被描述了两次</translation>
    </message>
    <message>
        <source>unknown section [%1]</source>
        <translation>未知小节 [%1]</translation>
    </message>
    <message>
        <source>seconds is more than 0 and at most 3600</source>
        <translation>seconds 须大于0且不超过3600</translation>
    </message>
    <message>
        <source>playback is a whole number from 1 to 32767</source>
        <translation>playback 须为1到32767的整数</translation>
    </message>
    <message>
        <source>view is front, back, side, hands or face</source>
        <translation>view 须为 front、back、side、hands 或 face</translation>
    </message>
    <message>
        <source>posture is seated or standing</source>
        <translation>posture 须为 seated 或 standing</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>未知键“%1”</translation>
    </message>
    <message>
        <source>a sequence line is: pose move-seconds hold-seconds</source>
        <translation>sequence 行的格式为：pose move-seconds hold-seconds</translation>
    </message>
    <message>
        <source>move and hold times are 0 to 60 seconds</source>
        <translation>移动时间和保持时间须为0到60秒</translation>
    </message>
    <message>
        <source>unknown joint &quot;%1&quot;; the joints are %2</source>
        <translation>未知关节“%1”；关节有：%2</translation>
    </message>
    <message>
        <source>the %1 view has no joint &quot;%2&quot;; its joints are %3</source>
        <translation>%1 视图没有关节“%2”；它的关节有：%3</translation>
    </message>
    <message>
        <source>%1: no pose named &quot;%2&quot;</source>
        <translation>%1：没有名为“%2”的姿势</translation>
    </message>
    <message>
        <source>%1: the poses start from each other in a circle</source>
        <translation>%1：姿势的 from 互相引用，形成了循环</translation>
    </message>
    <message>
        <source>%1: the exercise has no title</source>
        <translation>%1：练习没有标题</translation>
    </message>
    <message>
        <source>%1: the exercise has no instructions</source>
        <translation>%1：练习没有说明</translation>
    </message>
    <message>
        <source>%1: the sequence needs at least two poses</source>
        <translation>%1：sequence 至少需要两个姿势</translation>
    </message>
    <message>
        <source>%1: the sequence lasts less than half a second</source>
        <translation>%1：sequence 不足半秒</translation>
    </message>
    <message>
        <source>the routine takes %1 s; the exercise is shown for %2 s.</source>
        <translation>routine 需要 %1 秒；练习的显示时间为 %2 秒。</translation>
    </message>
    <message>
        <source>the position time of %1 s is too short to read the text and get into position (about %2 s).</source>
        <translation>就位时间 %1 秒太短，不够阅读说明并摆好姿势（约需 %2 秒）。</translation>
    </message>
    <message>
        <source>the loop of %1 s does not divide the showing time of %2 s.</source>
        <translation>%1 秒的循环不能整除 %2 秒的显示时间。</translation>
    </message>
    <message>
        <source>the figure holds %1 s %2 times; the routine asks for %3.</source>
        <translation>人物保持 %1 秒共 %2 次；routine 要求 %3 次。</translation>
    </message>
    <message>
        <source>the figure shows %1 repetitions; the routine asks for %2.</source>
        <translation>人物显示 %1 次重复；routine 要求 %2 次。</translation>
    </message>
    <message>
        <source>the figure&apos;s repetitions take %1 s; the routine&apos;s take %2 s.</source>
        <translation>人物的重复用时 %1 秒；routine 的重复用时 %2 秒。</translation>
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
        <translation>用法：kinetra-pack COMMAND ...

命令：
  build SOURCE OUT.DAT
      绘制练习源文件的动画并写入练习文件。
  pack --title TITLE --instructions FILE --seconds S [--playback P] --animation ANIM OUT.DAT
      用您自己的动画（播放器能读取的任何格式，例如循环 GIF）制作练习文件。
      标题最多 64 个字符，说明最多 1024 个字符；播放速度以百分比表示（默认 100）。
  inspect FILE.DAT
      显示练习文件：大小、文本、播放速度、显示时间和动画。
  extract FILE.DAT OUT
      将练习文件的动画写入 OUT。
  records TEXT OUT.DAT
      由文本文件写入记录文件：第 n 行成为第 n 条记录（最多 26 条记录，
      每条 64 个字符）。
  records --show FILE.DAT
      打印记录文件中的记录，每行一条，从 0 开始编号。
  sheet OUT.png DIR [SOURCES]
      为 DIR 中的每个练习文件 KINTRA01.DAT ... KINTRA20.DAT 绘制联系表，
      帧以实际大小显示：给出源文件所在文件夹时，sequence 的每个姿势一帧
      （阅读说明时的静止姿势、每次保持和每一侧、每次重复）；不给出时，
      显示一秒或更长的每一帧。
  pictures DIR
      将窗口中的图片绘制到 DIR 中。
  icons DIR
      将程序图标按图标主题的文件夹结构绘制到 DIR 中（NxN/apps/kinetra.png
      从 16 到 256 像素，以及 scalable/apps/kinetra.svg）。
  strings DIR OUT
      将 DIR 中练习源文件 NN-*.txt 的标题和说明，按练习文件中存储的样子，
      写入供翻译者使用（lupdate）的 C++ 文件 OUT，每条附带其阅读时间。
  --help
      显示此文本。

练习源文件是纯文本文件（示例见 data/exercises/）：
  [exercise]      title、seconds、playback、view（front/back/side/hands/face）、
                  posture（seated/standing）、desk（yes/no）
  [instructions]  说明文本；多行会连接起来
  [routine]       文本所要求的动作，可选：“position = SECONDS”，然后是
                  “hold SECONDS xCOUNT [sides=N] [move=SECONDS]”或
                  “reps COUNT pace=SECONDS [sides=N]”行；不符合显示时间，
                  或整数个循环填不满显示时间时，build 会发出警告
  [pose NAME]     关节 = 角度，写出与静止姿势（“rest”）或与
                  “from = OTHER”所指姿势不同的关节
  [sequence]      各行为：POSE MOVE-SECONDS HOLD-SECONDS；循环从最后一个
                  姿势平滑回到第一个；在 3 秒或更长的保持中，人物会平静地呼吸
关节：lean curl neck turn lookx looky eyes shrug breath lshoulder lelbow
  lwrist lhand rshoulder relbow rwrist rhand lhip lknee lankle rhip rknee
  rankle hipx hipy lbehind rbehind。肢体角度从自然下垂起算；
  正值表示向外（正面和背面视图）或向前（侧面视图，面向右）。在正面和背面视图中，
  “l”是画面左侧的肢体：如同人模仿屏幕一样，文本中的“右”是观看者右侧的
  人物肢体。背面视图没有脸（没有 turn、lookx、looky 或 eyes），并把带有
  lbehind 或 rbehind 的手臂画在背部和头部之上。侧面视图还接受 mirror
  （大于 0.5：从另一侧看到的场景，面向左，“l”肢体在近侧）。
hands 视图是前臂和双手的特写；每只手的关节有：
  lx ly（手腕位置，以像素计）、lforearm（前臂指向的方向，从正下方起算：90 为右，
  180 为上）、lwrist（手相对前臂直线的弯曲，方向相同）、lhand（0 握拳 ... 1 手指伸直）、
  lspread（0 并拢 ... 1 张开）、lface（0 侧面 ... 1 正面）和
  lbehind（大于 0.5：在另一只手之后，以较浅的颜色绘制），r 同理，
  以及 shrug（双臂抬起）。
face 视图是头部和肩膀的特写；其关节有 turn、
  lookx、looky（视线：-1 ... 1）、eyes、shrug、breath 和 cover（手掌
  从画面下方的 0，到肘部放低、捂住双眼的 1）。
视图不绘制的关节会被拒绝。

输出要么完整写入，要么完全不写入。
</translation>
    </message>
    <message>
        <source>Cannot read the %1 %2: %3</source>
        <translation>无法读取 %1 %2：%3</translation>
    </message>
    <message>
        <source>Cannot encode the picture %1</source>
        <translation>无法编码图片 %1</translation>
    </message>
    <message>
        <source>build needs SOURCE and OUT.DAT</source>
        <translation>build 需要 SOURCE 和 OUT.DAT</translation>
    </message>
    <message>
        <source>source</source>
        <translation>源文件</translation>
    </message>
    <message>
        <source>Warning: %1: %2</source>
        <translation>警告：%1：%2</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>pack writes one file; &quot;%1&quot; is one too many</source>
        <translation>pack 只写入一个文件；“%1”多余</translation>
    </message>
    <message>
        <source>pack needs --title, --instructions, --seconds, --animation and OUT.DAT</source>
        <translation>pack 需要 --title、--instructions、--seconds、--animation 和 OUT.DAT</translation>
    </message>
    <message>
        <source>The showing time &quot;%1&quot; is not a number of seconds from above 0 to 3600.</source>
        <translation>显示时间“%1”不是大于0且不超过3600的秒数。</translation>
    </message>
    <message>
        <source>The playback &quot;%1&quot; is not a speed in percent (a whole number, not 0).</source>
        <translation>播放速度“%1”不是以百分比表示的速度（非0的整数）。</translation>
    </message>
    <message>
        <source>instructions file</source>
        <translation>说明文件</translation>
    </message>
    <message>
        <source>The animation %1 does not exist.</source>
        <translation>动画 %1 不存在。</translation>
    </message>
    <message>
        <source>animation</source>
        <translation>动画</translation>
    </message>
    <message>
        <source>The animation %1 is not a picture or animation the player can show.</source>
        <translation>动画 %1 不是播放器能够显示的图片或动画。</translation>
    </message>
    <message>
        <source>inspect needs FILE.DAT</source>
        <translation>inspect 需要 FILE.DAT</translation>
    </message>
    <message>
        <source>exercise file</source>
        <translation>练习文件</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>文件：%1</translation>
    </message>
    <message>
        <source>Bytes: %1</source>
        <translation>字节数：%1</translation>
    </message>
    <message>
        <source>Warning: shorter than the %1 bytes of the head</source>
        <translation>警告：短于文件头的 %1 字节</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <translation>标题：%1</translation>
    </message>
    <message>
        <source>Instructions: %1</source>
        <translation>说明：%1</translation>
    </message>
    <message>
        <source>Playback: %1 (not available)</source>
        <translation>播放速度：%1（不可用）</translation>
    </message>
    <message>
        <source>Playback: %1</source>
        <translation>播放速度：%1</translation>
    </message>
    <message>
        <source>Showing time: %1 s</source>
        <translation>显示时间：%1 秒</translation>
    </message>
    <message>
        <source>Animation: none</source>
        <translation>动画：无</translation>
    </message>
    <message>
        <source>Animation: %1 bytes, not readable</source>
        <translation>动画：%1 字节，无法读取</translation>
    </message>
    <message numerus="yes">
        <source>Animation: %1 bytes, %2, %3 x %4, %n frame(s), loop %5 s</source>
        <translation>
            <numerusform>动画：%1 字节，%2，%3 x %4，%n 帧，循环 %5 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>extract needs FILE.DAT and OUT</source>
        <translation>extract 需要 FILE.DAT 和 OUT</translation>
    </message>
    <message>
        <source>%1 is not an exercise file: it has %2 bytes, fewer than the %3 of its head.</source>
        <translation>%1 不是练习文件：它只有 %2 字节，少于文件头的 %3 字节。</translation>
    </message>
    <message>
        <source>The record file %1 does not exist.</source>
        <translation>记录文件 %1 不存在。</translation>
    </message>
    <message>
        <source>records needs TEXT and OUT.DAT, or --show FILE.DAT</source>
        <translation>records 需要 TEXT 和 OUT.DAT，或 --show FILE.DAT</translation>
    </message>
    <message>
        <source>text file</source>
        <translation>文本文件</translation>
    </message>
    <message>
        <source>%1 has %2 lines; a record file holds at most %3.</source>
        <translation>%1 有 %2 行；记录文件最多容纳 %3 行。</translation>
    </message>
    <message>
        <source>Line %1 of %2 has %3 characters; a record holds at most %4.</source>
        <translation>%2 的第 %1 行有 %3 个字符；一条记录最多容纳 %4 个。</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds the character &quot;%3&quot;, which a record cannot store.</source>
        <translation>%2 的第 %1 行含有记录无法存储的字符“%3”。</translation>
    </message>
    <message>
        <source>sheet needs OUT.png and DIR, and optionally SOURCES</source>
        <translation>sheet 需要 OUT.png 和 DIR，SOURCES 可选</translation>
    </message>
    <message>
        <source>The directory %1 does not exist.</source>
        <translation>目录 %1 不存在。</translation>
    </message>
    <message>
        <source>There are no exercise files KINTRA01.DAT ... KINTRA20.DAT in %1.</source>
        <translation>%1 中没有练习文件 KINTRA01.DAT ... KINTRA20.DAT。</translation>
    </message>
    <message>
        <source>pictures needs DIR</source>
        <translation>pictures 需要 DIR</translation>
    </message>
    <message>
        <source>Cannot make the directory %1</source>
        <translation>无法创建目录 %1</translation>
    </message>
    <message>
        <source>icons needs DIR</source>
        <translation>icons 需要 DIR</translation>
    </message>
    <message>
        <source>strings needs DIR and OUT</source>
        <translation>strings 需要 DIR 和 OUT</translation>
    </message>
    <message>
        <source>There are no exercise sources NN-*.txt in %1.</source>
        <translation>%1 中没有练习源文件 NN-*.txt。</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>未知命令“%1”</translation>
    </message>
    <message>
        <source>Run &quot;kinetra-pack --help&quot; for the commands.</source>
        <translation>运行“kinetra-pack --help”查看命令列表。</translation>
    </message>
    <message>
        <source>Could not encode the animation: %1</source>
        <translation>无法编码动画：%1</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>strings file</source>
        <translation>字符串文件</translation>
    </message>
</context>
</TS>
