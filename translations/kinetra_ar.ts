<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG" sourcelanguage="en">
<context>
    <name>AnswerLog</name>
    <message>
        <source>Cannot write to the answer log %1: %2</source>
        <translation>تتعذر الكتابة في سجل الإجابات %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>The last record of the answer log %1 was cut short: its %2 of %n bytes were dropped so that the answers after it can be read.</source>
        <translation>
            <numerusform>قُطع آخر قيد في سجل الإجابات %1: حُذف منه %2 من أصل %n بايت ليمكن قراءة الإجابات التي تليه.</numerusform>
            <numerusform>قُطع آخر قيد في سجل الإجابات %1: حُذف منه %2 من أصل %n بايت ليمكن قراءة الإجابات التي تليه.</numerusform>
            <numerusform>قُطع آخر قيد في سجل الإجابات %1: حُذف منه %2 من أصل %n بايتين ليمكن قراءة الإجابات التي تليه.</numerusform>
            <numerusform>قُطع آخر قيد في سجل الإجابات %1: حُذف منه %2 من أصل %n بايتات ليمكن قراءة الإجابات التي تليه.</numerusform>
            <numerusform>قُطع آخر قيد في سجل الإجابات %1: حُذف منه %2 من أصل %n بايتًا ليمكن قراءة الإجابات التي تليه.</numerusform>
            <numerusform>قُطع آخر قيد في سجل الإجابات %1: حُذف منه %2 من أصل %n بايت ليمكن قراءة الإجابات التي تليه.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AnswerStats</name>
    <message>
        <source>Cannot read the answer log %1: %2</source>
        <translation>تتعذر قراءة سجل الإجابات %1: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>حجمه أكبر من %1 ميغابايت</translation>
    </message>
    <message>
        <source>begun</source>
        <extracomment>Column headings of the printed statistics (kinetra --statistics)</extracomment>
        <translation>بدأت</translation>
    </message>
    <message>
        <source>delayed 1 min</source>
        <translation>تأجيل 1 د</translation>
    </message>
    <message>
        <source>delayed 5 min</source>
        <translation>تأجيل 5 د</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>أُلغيت</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>بلا إجابة</translation>
    </message>
    <message>
        <source>other</source>
        <translation>غير ذلك</translation>
    </message>
    <message>
        <source>stretch now</source>
        <translation>تمدد الآن</translation>
    </message>
    <message>
        <source>restored</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>away</source>
        <translation>ابتعاد</translation>
    </message>
    <message>
        <source>woken</source>
        <translation>استيقاظ</translation>
    </message>
    <message>
        <source>date</source>
        <extracomment>The date column&apos;s heading of the printed statistics</extracomment>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>total</source>
        <extracomment>The row of the totals of the printed statistics</extracomment>
        <translation>المجموع</translation>
    </message>
    <message>
        <source>Breaks taken:</source>
        <translation>الاستراحات المأخوذة:</translation>
    </message>
    <message>
        <source>Prompts:</source>
        <translation>التذكيرات:</translation>
    </message>
    <message>
        <source>Begun at once:</source>
        <translation>بدأت فورًا:</translation>
    </message>
    <message>
        <source>Longest run of days with a break:</source>
        <translation>أطول سلسلة أيام فيها استراحة:</translation>
    </message>
    <message>
        <source>Average breaks on a day with any:</source>
        <translation>متوسط الاستراحات في يوم فيه استراحة:</translation>
    </message>
    <message>
        <source>Most breaks begun:</source>
        <translation>أكثر ساعة بدأت فيها استراحات:</translation>
    </message>
    <message>
        <source>Left out:</source>
        <translation>مستبعدة:</translation>
    </message>
    <message>
        <source>Skipped:</source>
        <translation>متخطاة:</translation>
    </message>
    <message>
        <source>%1 to %2 (%3)

</source>
        <translation>من %1 إلى %2 (%3)

</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n يوم</numerusform>
            <numerusform>%n يوم</numerusform>
            <numerusform>%n يومان</numerusform>
            <numerusform>%n أيام</numerusform>
            <numerusform>%n يومًا</numerusform>
            <numerusform>%n يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>%1% of prompts</source>
        <translation>%1% من التذكيرات</translation>
    </message>
    <message>
        <source>%1-%2 (%3)</source>
        <extracomment>The hour of the day in which most breaks began: from %1 to %2, and how many (%3)</extracomment>
        <translation>%1-%2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) out of range</source>
        <translation>
            <numerusform>%n قيد خارج النطاق</numerusform>
            <numerusform>%n قيد خارج النطاق</numerusform>
            <numerusform>%n قيدان خارج النطاق</numerusform>
            <numerusform>%n قيود خارج النطاق</numerusform>
            <numerusform>%n قيدًا خارج النطاق</numerusform>
            <numerusform>%n قيد خارج النطاق</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s) of a torn last record</source>
        <translation>
            <numerusform>%n بايت من آخر قيد مقطوع</numerusform>
            <numerusform>%n بايت من آخر قيد مقطوع</numerusform>
            <numerusform>%n بايتان من آخر قيد مقطوع</numerusform>
            <numerusform>%n بايتات من آخر قيد مقطوع</numerusform>
            <numerusform>%n بايتًا من آخر قيد مقطوع</numerusform>
            <numerusform>%n بايت من آخر قيد مقطوع</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Could not write the %1 %2: %3</source>
        <translation>تعذرت كتابة %1 %2: %3</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>a log-in entry cannot hold a path with %1</source>
        <translation>لا يمكن أن يحتوي مُدخل تسجيل الدخول على مسار فيه %1</translation>
    </message>
    <message>
        <source>a carriage return</source>
        <translation>محرف إرجاع العربة</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>فاصل أسطر</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>محرف تحكم</translation>
    </message>
    <message>
        <source>desktop sessions do not find a program whose path holds a percent sign (%)</source>
        <translation>لا تعثر جلسات سطح المكتب على برنامج يحتوي مساره على علامة النسبة المئوية (%)</translation>
    </message>
    <message>
        <source>Could not remove the log-in entry %1: %2</source>
        <translation>تعذرت إزالة مُدخل تسجيل الدخول %1: %2</translation>
    </message>
    <message>
        <source>Kinetra cannot start at log-in from %1: %2. Move Kinetra to a folder without one.</source>
        <translation>لا يمكن تشغيل Kinetra عند تسجيل الدخول من %1: %2. انقل Kinetra إلى مجلد لا يحتوي مساره على ذلك.</translation>
    </message>
    <message>
        <source>Could not make the directory %1</source>
        <translation>تعذر إنشاء الدليل %1</translation>
    </message>
    <message>
        <source>log-in entry</source>
        <comment>named in &quot;Could not write the log-in entry &lt;path&gt;&quot;</comment>
        <translation>مُدخل تسجيل الدخول</translation>
    </message>
    <message>
        <source>Reminds you to take a stretching break</source>
        <extracomment>The comment of the log-in (autostart) entry, which a session&apos;s settings list</extracomment>
        <translation>يذكّرك بأخذ استراحة تمدد</translation>
    </message>
</context>
<context>
    <name>BreakCycle</name>
    <message>
        <source>A window of Kinetra is open: close it first.</source>
        <translation>إحدى نوافذ Kinetra مفتوحة: أغلقها أولًا.</translation>
    </message>
    <message>
        <source>Kinetra is ending.</source>
        <translation>Kinetra قيد الإنهاء.</translation>
    </message>
    <message>
        <source>The break prompt is open: answer it first.</source>
        <translation>نافذة التذكير بالاستراحة مفتوحة: أجب عنها أولًا.</translation>
    </message>
    <message>
        <source>The break prompt is open: answer it to begin the break.</source>
        <translation>نافذة التذكير بالاستراحة مفتوحة: أجب عنها لبدء الاستراحة.</translation>
    </message>
    <message>
        <source>A break is already running.</source>
        <translation>هناك استراحة جارية بالفعل.</translation>
    </message>
    <message>
        <source>A pause cannot last less than no time.</source>
        <translation>لا يمكن أن يقل الإيقاف المؤقت عن الصفر.</translation>
    </message>
    <message>
        <source>Breaks are already paused until you resume them.</source>
        <translation>الاستراحات موقوفة مؤقتًا بالفعل إلى أن تستأنفها.</translation>
    </message>
    <message>
        <source>Breaks are already paused for longer, until %1.</source>
        <translation>الاستراحات موقوفة مؤقتًا بالفعل لمدة أطول، حتى %1.</translation>
    </message>
    <message>
        <source>Breaks are not paused.</source>
        <translation>الاستراحات ليست موقوفة مؤقتًا.</translation>
    </message>
    <message>
        <source>Breaks are paused: there is no next break to skip.</source>
        <translation>الاستراحات موقوفة مؤقتًا: لا توجد استراحة تالية لتخطيها.</translation>
    </message>
    <message>
        <source>A break is running: the next wait begins when it ends.</source>
        <translation>هناك استراحة جارية: يبدأ الانتظار التالي عند انتهائها.</translation>
    </message>
    <message>
        <source>There are no breaks: the interval is 0.</source>
        <translation>لا توجد استراحات: الفاصل الزمني 0.</translation>
    </message>
    <message>
        <source>Kinetra: time to stretch</source>
        <translation>Kinetra: حان وقت التمدد</translation>
    </message>
    <message>
        <source>Kinetra: Finished!</source>
        <translation>Kinetra: انتهى!</translation>
    </message>
    <message>
        <source>Stretch %1 of %2: %3</source>
        <translation>التمرين %1 من %2: %3</translation>
    </message>
    <message>
        <source>Breaks paused until %1</source>
        <translation>الاستراحات موقوفة مؤقتًا حتى %1</translation>
    </message>
    <message>
        <source>Breaks paused until you resume</source>
        <translation>الاستراحات موقوفة مؤقتًا إلى أن تستأنفها</translation>
    </message>
    <message>
        <source>No breaks: the interval is 0</source>
        <translation>لا استراحات: الفاصل الزمني 0</translation>
    </message>
    <message>
        <source>Break waits: %1</source>
        <translation>الاستراحة تنتظر: %1</translation>
    </message>
    <message>
        <source>Away: counted as a break</source>
        <translation>ابتعاد: احتُسب استراحة</translation>
    </message>
    <message>
        <source>Break due: waiting until you close %1</source>
        <translation>حان موعد الاستراحة: في انتظار إغلاقك %1</translation>
    </message>
    <message>
        <source>Break due now</source>
        <translation>حان موعد الاستراحة الآن</translation>
    </message>
    <message>
        <source>Next stretch in less than a minute (at %1)</source>
        <translation>الاستراحة التالية بعد أقل من دقيقة (الساعة %1)</translation>
    </message>
    <message numerus="yes">
        <source>Next stretch in %n minute(s) (at %1)</source>
        <translation>
            <numerusform>الاستراحة التالية بعد %n دقيقة (الساعة %1)</numerusform>
            <numerusform>الاستراحة التالية بعد %n دقيقة (الساعة %1)</numerusform>
            <numerusform>الاستراحة التالية بعد %n دقيقتين (الساعة %1)</numerusform>
            <numerusform>الاستراحة التالية بعد %n دقائق (الساعة %1)</numerusform>
            <numerusform>الاستراحة التالية بعد %n دقيقة (الساعة %1)</numerusform>
            <numerusform>الاستراحة التالية بعد %n دقيقة (الساعة %1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BreakSession</name>
    <message>
        <source>The settings cannot be saved. The break goes on, but the exercise it has reached will not be remembered.</source>
        <translation>يتعذر حفظ الإعدادات. تستمر الاستراحة، لكن التمرين الذي بلغته لن يُحفظ.</translation>
    </message>
</context>
<context>
    <name>Busy</name>
    <message>
        <source>camera in use</source>
        <translation>الكاميرا قيد الاستخدام</translation>
    </message>
    <message>
        <source>do not disturb</source>
        <translation>عدم الإزعاج</translation>
    </message>
    <message>
        <source>microphone in use</source>
        <translation>الميكروفون قيد الاستخدام</translation>
    </message>
    <message>
        <source>fullscreen window</source>
        <translation>نافذة بملء الشاشة</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Cannot read the exercise file %1: %2</source>
        <translation>تتعذر قراءة ملف التمرين %1: %2</translation>
    </message>
</context>
<context>
    <name>ControlAdaptor</name>
    <message>
        <source>No method %1 in %2</source>
        <translation>لا يوجد أسلوب %1 في %2</translation>
    </message>
</context>
<context>
    <name>ControlCommand</name>
    <message>
        <source>&apos;%1&apos; with another command: one at a time</source>
        <translation>&apos;%1&apos; مع أمر آخر: أمر واحد في كل مرة</translation>
    </message>
    <message>
        <source>--pause needs a time: 30m, 1h, a number of minutes, tomorrow or forever</source>
        <translation>يحتاج --pause إلى مدة: 30m أو 1h أو عدد من الدقائق أو tomorrow أو forever</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no time to pause for: 30m, 1h, a number of minutes (a year at most), tomorrow or forever</source>
        <translation>&apos;%1&apos; ليست مدة صالحة للإيقاف المؤقت: 30m أو 1h أو عدد من الدقائق (سنة على الأكثر) أو tomorrow أو forever</translation>
    </message>
    <message>
        <source>unknown switch &apos;%1&apos; with a command to the running Kinetra</source>
        <translation>خيار غير معروف &apos;%1&apos; مع أمر إلى Kinetra الجاري</translation>
    </message>
    <message>
        <source>--json and --follow go with --status</source>
        <translation>يُستخدم --json و--follow مع --status</translation>
    </message>
    <message>
        <source>--json goes with --status</source>
        <translation>يُستخدم --json مع --status</translation>
    </message>
    <message>
        <source>--follow goes with --status --json</source>
        <translation>يُستخدم --follow مع --status --json</translation>
    </message>
    <message>
        <source>nothing owns %1 on the session bus</source>
        <translation>لا شيء يملك %1 على ناقل الجلسة</translation>
    </message>
    <message>
        <source>the running Kinetra did not answer</source>
        <translation>لم يُجب Kinetra الجاري</translation>
    </message>
    <message>
        <source>Kinetra is not running (%1)</source>
        <translation>Kinetra ليس قيد التشغيل (%1)</translation>
    </message>
    <message>
        <source>the running Kinetra answered with nothing</source>
        <translation>أجاب Kinetra الجاري بلا شيء</translation>
    </message>
    <message>
        <source>could not listen to the session bus: %1</source>
        <translation>تعذر الاستماع إلى ناقل الجلسة: %1</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <extracomment>Why no running copy was found: what the session bus said, and what the socket said</extracomment>
        <translation>%1، و%2</translation>
    </message>
    <message>
        <source>the running Kinetra&apos;s answer could not be read</source>
        <translation>تعذرت قراءة إجابة Kinetra الجاري</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>تعذرت الكتابة في الخرج القياسي</translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>A panel&apos;s short text: the minutes to the next break</extracomment>
        <translation>
            <numerusform>%n د</numerusform>
            <numerusform>%n د</numerusform>
            <numerusform>%n د</numerusform>
            <numerusform>%n د</numerusform>
            <numerusform>%n د</numerusform>
            <numerusform>%n د</numerusform>
        </translation>
    </message>
    <message>
        <source>due</source>
        <extracomment>A panel&apos;s short text: the break is due</extracomment>
        <translation>حان</translation>
    </message>
    <message>
        <source>break due</source>
        <extracomment>A panel&apos;s short text: the break prompt is open</extracomment>
        <translation>حان الموعد</translation>
    </message>
    <message>
        <source>break %1/%2</source>
        <extracomment>A panel&apos;s short text: a break plays its stretch %1 of %2</extracomment>
        <translation>استراحة %1/%2</translation>
    </message>
    <message>
        <source>break</source>
        <extracomment>A panel&apos;s short text: a break plays</extracomment>
        <translation>استراحة</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>A panel&apos;s short text: breaks are paused</extracomment>
        <translation>موقوفة</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>A panel&apos;s short text: no breaks come</extracomment>
        <translation>معطلة</translation>
    </message>
    <message>
        <source>there is no session bus</source>
        <translation>لا يوجد ناقل جلسة</translation>
    </message>
</context>
<context>
    <name>ControlSocket</name>
    <message>
        <source>no socket at %1</source>
        <translation>لا يوجد مقبس في %1</translation>
    </message>
    <message>
        <source>no copy answers on %1</source>
        <translation>لا توجد نسخة تجيب على %1</translation>
    </message>
    <message>
        <source>%1 is held by another user</source>
        <translation>%1 محجوز لمستخدم آخر</translation>
    </message>
</context>
<context>
    <name>ControlSocketServer</name>
    <message>
        <source>A request is: %1 METHOD [SECONDS]</source>
        <translation>صيغة الطلب: %1 METHOD [SECONDS]</translation>
    </message>
    <message>
        <source>Kinetra has not begun its break cycle yet.</source>
        <translation>لم يبدأ Kinetra دورة استراحاته بعد.</translation>
    </message>
    <message>
        <source>%1 takes no argument</source>
        <translation>لا يأخذ %1 أي وسيط</translation>
    </message>
    <message numerus="yes">
        <source>%n followers are listening already.</source>
        <translation>
            <numerusform>بلغ عدد المتابعين المستمعين %n بالفعل.</numerusform>
            <numerusform>بلغ عدد المتابعين المستمعين %n بالفعل.</numerusform>
            <numerusform>بلغ عدد المتابعين المستمعين %n بالفعل.</numerusform>
            <numerusform>بلغ عدد المتابعين المستمعين %n بالفعل.</numerusform>
            <numerusform>بلغ عدد المتابعين المستمعين %n بالفعل.</numerusform>
            <numerusform>بلغ عدد المتابعين المستمعين %n بالفعل.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pause takes a number of seconds</source>
        <translation>يأخذ Pause عددًا من الثواني</translation>
    </message>
</context>
<context>
    <name>ConvertDat</name>
    <message>
        <source>The helper library %1 (%2) has no routine CONVERTDAT.</source>
        <translation>لا تحتوي المكتبة المساعدة %1 (%2) على الإجراء CONVERTDAT.</translation>
    </message>
    <message>
        <source>The helper library %1 was not found beside the program or on the library search path.</source>
        <translation>لم يُعثر على المكتبة المساعدة %1 بجوار البرنامج ولا في مسار البحث عن المكتبات.</translation>
    </message>
    <message>
        <source>The temporary directory %1 does not exist, so no animation can be shown. Set TMPDIR to a directory you can write to.</source>
        <translation>الدليل المؤقت %1 غير موجود، لذا لا يمكن عرض أي رسم متحرك. اضبط TMPDIR على دليل يمكنك الكتابة فيه.</translation>
    </message>
    <message>
        <source>The temporary directory %1 is not a directory, so no animation can be shown. Set TMPDIR to a directory you can write to.</source>
        <translation>الدليل المؤقت %1 ليس دليلًا، لذا لا يمكن عرض أي رسم متحرك. اضبط TMPDIR على دليل يمكنك الكتابة فيه.</translation>
    </message>
    <message>
        <source>The temporary directory %1 cannot be written, so no animation can be shown. Set TMPDIR to a directory you can write to.</source>
        <translation>تتعذر الكتابة في الدليل المؤقت %1، لذا لا يمكن عرض أي رسم متحرك. اضبط TMPDIR على دليل يمكنك الكتابة فيه.</translation>
    </message>
</context>
<context>
    <name>DesktopNotice</name>
    <message numerus="yes">
        <source>Stretch break in %n minute(s)</source>
        <translation>
            <numerusform>استراحة التمدد بعد %n دقيقة</numerusform>
            <numerusform>استراحة التمدد بعد %n دقيقة</numerusform>
            <numerusform>استراحة التمدد بعد %n دقيقتين</numerusform>
            <numerusform>استراحة التمدد بعد %n دقائق</numerusform>
            <numerusform>استراحة التمدد بعد %n دقيقة</numerusform>
            <numerusform>استراحة التمدد بعد %n دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stretch break in %n second(s)</source>
        <translation>
            <numerusform>استراحة التمدد بعد %n ثانية</numerusform>
            <numerusform>استراحة التمدد بعد %n ثانية</numerusform>
            <numerusform>استراحة التمدد بعد %n ثانيتين</numerusform>
            <numerusform>استراحة التمدد بعد %n ثوانٍ</numerusform>
            <numerusform>استراحة التمدد بعد %n ثانية</numerusform>
            <numerusform>استراحة التمدد بعد %n ثانية</numerusform>
        </translation>
    </message>
    <message>
        <source>Delay 5 Minutes</source>
        <extracomment>A button of the desktop notification shown before a break</extracomment>
        <translation>تأجيل 5 دقائق</translation>
    </message>
    <message>
        <source>Skip This Break</source>
        <translation>تخطي هذه الاستراحة</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>Neck side tilt</source>
        <comment>KINTRA01 title</comment>
        <extracomment>Exercise 01&apos;s title, above its instructions.</extracomment>
        <translation>إمالة الرقبة جانبًا</translation>
    </message>
    <message>
        <source>Sit tall. Slowly tilt your head, right ear towards your right shoulder, keeping the shoulder down. Hold for fifteen seconds, then tilt to the left. Go only as far as is comfortable; stop if you feel pain, dizziness or tingling.</source>
        <comment>KINTRA01 instructions</comment>
        <extracomment>Exercise 01&apos;s instructions. Reading time: 12 s: the instructions are read in that time while the figure waits, about 40 words at 200 words a minute (Japanese and Chinese: about 100 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>اجلس مستقيمًا. أمِل رأسك ببطء، أذنك اليمنى نحو كتفك الأيمن، مع إبقاء الكتف منخفضًا. اثبت خمس عشرة ثانية، ثم أمِله إلى اليسار. لا تتجاوز الحد المريح؛ وتوقف إن شعرت بألم أو دوار أو تنميل.</translation>
    </message>
    <message>
        <source>Wrist stretch</source>
        <comment>KINTRA02 title</comment>
        <extracomment>Exercise 02&apos;s title, above its instructions.</extracomment>
        <translation>تمدد الرسغ</translation>
    </message>
    <message>
        <source>Stretch your right arm out in front, elbow straight, fingers up. Draw the fingers gently back with your other hand and hold for fifteen seconds. Then change hands. Stop if you feel pain or tingling.</source>
        <comment>KINTRA02 instructions</comment>
        <extracomment>Exercise 02&apos;s instructions. Reading time: 10.5 s: the instructions are read in that time while the figure waits, about 35 words at 200 words a minute (Japanese and Chinese: about 87 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>مدّ ذراعك اليمنى أمامك، والمرفق مستقيم والأصابع إلى أعلى. اسحب الأصابع برفق إلى الخلف بيدك الأخرى واثبت خمس عشرة ثانية. ثم بدّل اليدين. توقف إن شعرت بألم أو تنميل.</translation>
    </message>
    <message>
        <source>Shoulder shrugs</source>
        <comment>KINTRA03 title</comment>
        <extracomment>Exercise 03&apos;s title, above its instructions.</extracomment>
        <translation>رفع الكتفين</translation>
    </message>
    <message>
        <source>Let your arms hang loosely. Breathe in and lift both shoulders towards your ears. Hold for two seconds, then breathe out and let them drop. Repeat eight times at an easy pace, keeping your jaw loose. Stop if it hurts.</source>
        <comment>KINTRA03 instructions</comment>
        <extracomment>Exercise 03&apos;s instructions. Reading time: 12 s: the instructions are read in that time while the figure waits, about 40 words at 200 words a minute (Japanese and Chinese: about 100 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>دع ذراعيك تتدليان باسترخاء. خذ شهيقًا وارفع كتفيك كليهما نحو أذنيك. اثبت ثانيتين، ثم ازفر وأنزلهما. كرّر ذلك ثماني مرات بإيقاع مريح، مع إرخاء فكك. توقف إن شعرت بألم.</translation>
    </message>
    <message>
        <source>Seated side bend</source>
        <comment>KINTRA04 title</comment>
        <extracomment>Exercise 04&apos;s title, above its instructions.</extracomment>
        <translation>انحناء جانبي جالسًا</translation>
    </message>
    <message>
        <source>Sit tall. Raise your right arm over your head and lean slowly to the left, feeling a stretch along your right side. Hold for fifteen seconds, come up and change sides. Leave it out if you have back trouble; stop at any pain.</source>
        <comment>KINTRA04 instructions</comment>
        <extracomment>Exercise 04&apos;s instructions. Reading time: 13 s: the instructions are read in that time while the figure waits, about 43 words at 200 words a minute (Japanese and Chinese: about 108 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>اجلس مستقيمًا. ارفع ذراعك اليمنى فوق رأسك ومِل ببطء إلى اليسار، حتى تشعر بتمدد على طول جانبك الأيمن. اثبت خمس عشرة ثانية، ثم اعتدل وبدّل الجانبين. تجنّب هذا التمرين إن كانت لديك مشكلات في الظهر؛ وتوقف عند أي ألم.</translation>
    </message>
    <message>
        <source>Look over your shoulder</source>
        <comment>KINTRA05 title</comment>
        <extracomment>Exercise 05&apos;s title, above its instructions.</extracomment>
        <translation>النظر من فوق الكتف</translation>
    </message>
    <message>
        <source>Sit tall, chin level. Slowly turn your head to look over your right shoulder, only as far as is comfortable, and hold for ten seconds. Turn back, then do the same to the left. Never force the turn; stop if you feel pain or dizziness.</source>
        <comment>KINTRA05 instructions</comment>
        <extracomment>Exercise 05&apos;s instructions. Reading time: 14 s: the instructions are read in that time while the figure waits, about 46 words at 200 words a minute (Japanese and Chinese: about 116 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>اجلس مستقيمًا، وذقنك مستوٍ. أدِر رأسك ببطء لتنظر من فوق كتفك الأيمن، في حدود ما يريحك فقط، واثبت عشر ثوانٍ. عُد إلى الأمام، ثم افعل الشيء نفسه إلى اليسار. لا تُجبر رأسك على الالتفات أبدًا؛ وتوقف إن شعرت بألم أو دوار.</translation>
    </message>
    <message>
        <source>Fist and spread</source>
        <comment>KINTRA06 title</comment>
        <extracomment>Exercise 06&apos;s title, above its instructions.</extracomment>
        <translation>القبض والبسط</translation>
    </message>
    <message>
        <source>Raise your hands in front of you. Make a soft fist for two seconds, then spread your fingers wide for two seconds. Six times, then let your hands rest. Never squeeze hard; stop if it hurts.</source>
        <comment>KINTRA06 instructions</comment>
        <extracomment>Exercise 06&apos;s instructions. Reading time: 11 s: the instructions are read in that time while the figure waits, about 36 words at 200 words a minute (Japanese and Chinese: about 91 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>ارفع يديك أمامك. اقبض يديك برفق ثانيتين، ثم افرد أصابعك على اتساعها ثانيتين. كرّر ذلك ست مرات، ثم أرح يديك. لا تضغط بقوة أبدًا؛ وتوقف إن شعرت بألم.</translation>
    </message>
    <message>
        <source>Upper back stretch</source>
        <comment>KINTRA07 title</comment>
        <extracomment>Exercise 07&apos;s title, above its instructions.</extracomment>
        <translation>تمدد أعلى الظهر</translation>
    </message>
    <message>
        <source>Link your fingers and stretch your arms out in front at shoulder height. Round your upper back, let your head drop a little and push your hands away. Hold for fifteen seconds, then sit up slowly. Twice. Stop if you feel pain.</source>
        <comment>KINTRA07 instructions</comment>
        <extracomment>Exercise 07&apos;s instructions. Reading time: 13 s: the instructions are read in that time while the figure waits, about 43 words at 200 words a minute (Japanese and Chinese: about 108 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>شبّك أصابعك ومدّ ذراعيك أمامك بمستوى الكتفين. قوّس أعلى ظهرك، ودع رأسك ينخفض قليلًا، وادفع يديك بعيدًا عنك. اثبت خمس عشرة ثانية، ثم اعتدل ببطء. كرّر ذلك مرتين. توقف إن شعرت بألم.</translation>
    </message>
    <message>
        <source>Leg lift and ankle flex</source>
        <comment>KINTRA08 title</comment>
        <extracomment>Exercise 08&apos;s title, above its instructions.</extracomment>
        <translation>رفع الساق وثني الكاحل</translation>
    </message>
    <message>
        <source>Sit tall and hold the sides of your seat. Straighten your right knee and pull your toes towards you; hold for five seconds. Point your toes away, hold again, then lower the foot. Change legs. Stop if your knee hurts.</source>
        <comment>KINTRA08 instructions</comment>
        <extracomment>Exercise 08&apos;s instructions. Reading time: 12 s: the instructions are read in that time while the figure waits, about 40 words at 200 words a minute (Japanese and Chinese: about 100 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>اجلس مستقيمًا وأمسك جانبي مقعدك. افرد ركبتك اليمنى واسحب أصابع قدمك نحوك؛ واثبت خمس ثوانٍ. وجّه أصابع قدمك بعيدًا عنك، واثبت مجددًا، ثم أنزل القدم. بدّل الساقين. توقف إن آلمتك ركبتك.</translation>
    </message>
    <message>
        <source>Cross-body shoulder stretch</source>
        <comment>KINTRA09 title</comment>
        <extracomment>Exercise 09&apos;s title, above its instructions.</extracomment>
        <translation>تمدد الكتف أمام الصدر</translation>
    </message>
    <message>
        <source>Bring your right arm across your chest. With your left hand, hold it above the elbow and draw it gently closer until you feel a stretch in the shoulder. Hold for fifteen seconds, then change arms and hold again. Stop if you feel pain.</source>
        <comment>KINTRA09 instructions</comment>
        <extracomment>Exercise 09&apos;s instructions. Reading time: 13.5 s: the instructions are read in that time while the figure waits, about 45 words at 200 words a minute (Japanese and Chinese: about 112 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>مرّر ذراعك اليمنى أمام صدرك. أمسكها بيدك اليسرى فوق المرفق واسحبها برفق نحوك حتى تشعر بتمدد في الكتف. اثبت خمس عشرة ثانية، ثم بدّل الذراعين واثبت مجددًا. توقف إن شعرت بألم.</translation>
    </message>
    <message>
        <source>Calf raises</source>
        <comment>KINTRA10 title</comment>
        <extracomment>Exercise 10&apos;s title, above its instructions.</extracomment>
        <translation>رفع الكعبين</translation>
    </message>
    <message>
        <source>Stand tall, holding your desk or a wall, not a chair that may roll. Rise slowly onto your toes, hold two seconds, lower slowly. Eight times. Stop if your feet or calves hurt.</source>
        <comment>KINTRA10 instructions</comment>
        <extracomment>Exercise 10&apos;s instructions. Reading time: 10 s: the instructions are read in that time while the figure waits, about 33 words at 200 words a minute (Japanese and Chinese: about 83 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>قف مستقيمًا ممسكًا بمكتبك أو بجدار، لا بكرسي قد يتدحرج. ارتفع ببطء على أطراف أصابع قدميك، واثبت ثانيتين، ثم انزل ببطء. ثماني مرات. توقف إن آلمتك قدماك أو ربلتا ساقيك.</translation>
    </message>
    <message>
        <source>Chest opener</source>
        <comment>KINTRA11 title</comment>
        <extracomment>Exercise 11&apos;s title, above its instructions.</extracomment>
        <translation>فتح الصدر</translation>
    </message>
    <message>
        <source>Stand tall, feet hip-width apart; with knee or balance problems, sit on the front of your chair instead. Link your hands behind your back, gently straighten your arms, draw your shoulders back and lift your chest. Hold for twenty seconds, breathing slowly. Stop if it hurts.</source>
        <comment>KINTRA11 instructions</comment>
        <extracomment>Exercise 11&apos;s instructions. Reading time: 14 s: the instructions are read in that time while the figure waits, about 46 words at 200 words a minute (Japanese and Chinese: about 116 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>قف مستقيمًا، وقدماك متباعدتان بعرض الوركين؛ وإن كانت لديك مشكلات في الركبة أو التوازن فاجلس على مقدمة كرسيك بدلًا من ذلك. شبّك يديك خلف ظهرك، وافرد ذراعيك برفق، واسحب كتفيك إلى الخلف وارفع صدرك. اثبت عشرين ثانية متنفسًا ببطء. توقف إن شعرت بألم.</translation>
    </message>
    <message>
        <source>Standing back bend</source>
        <comment>KINTRA12 title</comment>
        <extracomment>Exercise 12&apos;s title, above its instructions.</extracomment>
        <translation>انحناء الظهر للخلف وقوفًا</translation>
    </message>
    <message>
        <source>Stand by your desk, ready to hold it, hands on your lower back. With soft knees, lean back a little, looking ahead, for ten seconds. Twice. Leave it out if you have back trouble; stop if you feel pain or dizziness.</source>
        <comment>KINTRA12 instructions</comment>
        <extracomment>Exercise 12&apos;s instructions. Reading time: 13 s: the instructions are read in that time while the figure waits, about 43 words at 200 words a minute (Japanese and Chinese: about 108 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>قف بجوار مكتبك مستعدًا للإمساك به، ويداك على أسفل ظهرك. مع ركبتين مرتخيتين، مِل إلى الخلف قليلًا ناظرًا أمامك، عشر ثوانٍ. كرّر ذلك مرتين. تجنّب هذا التمرين إن كانت لديك مشكلات في الظهر؛ وتوقف إن شعرت بألم أو دوار.</translation>
    </message>
    <message>
        <source>Slow breathing</source>
        <comment>KINTRA13 title</comment>
        <extracomment>Exercise 13&apos;s title, above its instructions.</extracomment>
        <translation>التنفس البطيء</translation>
    </message>
    <message>
        <source>Rest your hands on your belly. Breathe in slowly through your nose for a count of four, feeling your belly widen. Breathe out gently for a count of six. Four times at your own pace. Stop and breathe normally if you feel light-headed.</source>
        <comment>KINTRA13 instructions</comment>
        <extracomment>Exercise 13&apos;s instructions. Reading time: 13 s: the instructions are read in that time while the figure waits, about 43 words at 200 words a minute (Japanese and Chinese: about 108 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>ضع يديك على بطنك. خذ شهيقًا بطيئًا من أنفك وأنت تعدّ إلى أربعة، مستشعرًا اتساع بطنك. ازفر برفق وأنت تعدّ إلى ستة. أربع مرات بإيقاعك الخاص. توقف وتنفس بشكل طبيعي إن شعرت بخفة في الرأس.</translation>
    </message>
    <message>
        <source>Triceps stretch</source>
        <comment>KINTRA14 title</comment>
        <extracomment>Exercise 14&apos;s title, above its instructions.</extracomment>
        <translation>تمدد العضلة ثلاثية الرؤوس</translation>
    </message>
    <message>
        <source>Raise your right arm, bend the elbow and let your hand slide down behind your head towards your back, the elbow pointing up. Only go as far as is comfortable. Hold for fifteen seconds, then change arms and hold again. Stop if you feel pain.</source>
        <comment>KINTRA14 instructions</comment>
        <extracomment>Exercise 14&apos;s instructions. Reading time: 13.5 s: the instructions are read in that time while the figure waits, about 45 words at 200 words a minute (Japanese and Chinese: about 112 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>ارفع ذراعك اليمنى، واثنِ المرفق ودع يدك تنزلق خلف رأسك نحو ظهرك، والمرفق متجه إلى أعلى. لا تتجاوز الحد المريح. اثبت خمس عشرة ثانية، ثم بدّل الذراعين واثبت مجددًا. توقف إن شعرت بألم.</translation>
    </message>
    <message>
        <source>Slow nod</source>
        <comment>KINTRA15 title</comment>
        <extracomment>Exercise 15&apos;s title, above its instructions.</extracomment>
        <translation>إيماءة بطيئة</translation>
    </message>
    <message>
        <source>Sit tall. Slowly lower your chin towards your chest until you feel a gentle stretch in the back of your neck, and hold for fifteen seconds. Then lift your head slowly and look up a little, without tipping it far back. Stop if you feel pain or dizziness.</source>
        <comment>KINTRA15 instructions</comment>
        <extracomment>Exercise 15&apos;s instructions. Reading time: 14.5 s: the instructions are read in that time while the figure waits, about 48 words at 200 words a minute (Japanese and Chinese: about 120 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>اجلس مستقيمًا. أنزل ذقنك ببطء نحو صدرك حتى تشعر بتمدد خفيف في مؤخرة رقبتك، واثبت خمس عشرة ثانية. ثم ارفع رأسك ببطء وانظر إلى أعلى قليلًا، دون أن تميله كثيرًا إلى الخلف. توقف إن شعرت بألم أو دوار.</translation>
    </message>
    <message>
        <source>Knee hug</source>
        <comment>KINTRA16 title</comment>
        <extracomment>Exercise 16&apos;s title, above its instructions.</extracomment>
        <translation>ضم الركبة</translation>
    </message>
    <message>
        <source>Sit tall. Lift your right knee towards your chest and hold your shin with both hands, back straight. Hold for ten seconds, breathing easily, then lower the foot and do the same with the left leg. Stop if you feel pain.</source>
        <comment>KINTRA16 instructions</comment>
        <extracomment>Exercise 16&apos;s instructions. Reading time: 12.5 s: the instructions are read in that time while the figure waits, about 41 words at 200 words a minute (Japanese and Chinese: about 104 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>اجلس مستقيمًا. ارفع ركبتك اليمنى نحو صدرك وأمسك قصبة ساقك بكلتا يديك، وظهرك مستقيم. اثبت عشر ثوانٍ متنفسًا براحة، ثم أنزل القدم وافعل الشيء نفسه بالساق اليسرى. توقف إن شعرت بألم.</translation>
    </message>
    <message>
        <source>Shoulder blade squeeze</source>
        <comment>KINTRA17 title</comment>
        <extracomment>Exercise 17&apos;s title, above its instructions.</extracomment>
        <translation>ضم لوحي الكتفين</translation>
    </message>
    <message>
        <source>Sit tall, away from the chair back, elbows bent and forearms pointing forward. Draw your elbows back and gently squeeze your shoulder blades together. Hold for five seconds, then release. Repeat five times. Stop if you feel pain.</source>
        <comment>KINTRA17 instructions</comment>
        <extracomment>Exercise 17&apos;s instructions. Reading time: 11.5 s: the instructions are read in that time while the figure waits, about 38 words at 200 words a minute (Japanese and Chinese: about 95 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>اجلس مستقيمًا بعيدًا عن ظهر الكرسي، والمرفقان مثنيان والساعدان متجهان إلى الأمام. اسحب مرفقيك إلى الخلف واضغط لوحي كتفيك معًا برفق. اثبت خمس ثوانٍ، ثم أرخِهما. كرّر ذلك خمس مرات. توقف إن شعرت بألم.</translation>
    </message>
    <message>
        <source>Eye rest</source>
        <comment>KINTRA18 title</comment>
        <extracomment>Exercise 18&apos;s title, above its instructions.</extracomment>
        <translation>إراحة العينين</translation>
    </message>
    <message>
        <source>Look at something far away for fifteen seconds. Then, head still, look slowly up, down, left and right, two seconds each. Close your eyes and cover them lightly with your palms for ten seconds, then blink and look back. Stop if your eyes hurt.</source>
        <comment>KINTRA18 instructions</comment>
        <extracomment>Exercise 18&apos;s instructions. Reading time: 13.5 s: the instructions are read in that time while the figure waits, about 45 words at 200 words a minute (Japanese and Chinese: about 112 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>انظر إلى شيء بعيد خمس عشرة ثانية. ثم، ورأسك ثابت، انظر ببطء إلى أعلى وإلى أسفل وإلى اليسار وإلى اليمين، ثانيتين لكل اتجاه. أغمض عينيك وغطّهما برفق براحتيك عشر ثوانٍ، ثم ارمش وعُد إلى النظر. توقف إن آلمتك عيناك.</translation>
    </message>
    <message>
        <source>Reach for the ceiling</source>
        <comment>KINTRA19 title</comment>
        <extracomment>Exercise 19&apos;s title, above its instructions.</extracomment>
        <translation>امتداد نحو السقف</translation>
    </message>
    <message>
        <source>Link your fingers and raise your arms above your head, palms to the ceiling. Reach up as if growing taller and hold for fifteen seconds, breathing calmly. Lower your arms slowly. Twice. Stop if your shoulders or back hurt.</source>
        <comment>KINTRA19 instructions</comment>
        <extracomment>Exercise 19&apos;s instructions. Reading time: 12 s: the instructions are read in that time while the figure waits, about 40 words at 200 words a minute (Japanese and Chinese: about 100 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>شبّك أصابعك وارفع ذراعيك فوق رأسك، وراحتاك نحو السقف. امتد إلى أعلى كأنك تزداد طولًا، واثبت خمس عشرة ثانية متنفسًا بهدوء. أنزل ذراعيك ببطء. كرّر ذلك مرتين. توقف إن آلمك كتفاك أو ظهرك.</translation>
    </message>
    <message>
        <source>Seated forward fold</source>
        <comment>KINTRA20 title</comment>
        <extracomment>Exercise 20&apos;s title, above its instructions.</extracomment>
        <translation>انحناء للأمام جالسًا</translation>
    </message>
    <message>
        <source>Push your chair back and sit near its front, feet apart. Breathe out and fold forward slowly, head and arms hanging. Rest for twenty seconds, then roll up slowly, head last. Leave it out if you have back trouble; stop if you feel dizzy.</source>
        <comment>KINTRA20 instructions</comment>
        <extracomment>Exercise 20&apos;s instructions. Reading time: 13.5 s: the instructions are read in that time while the figure waits, about 45 words at 200 words a minute (Japanese and Chinese: about 112 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>ادفع كرسيك إلى الخلف واجلس قرب حافته الأمامية، وقدماك متباعدتان. ازفر وانحنِ إلى الأمام ببطء، ورأسك وذراعاك متدلية. استرخِ هكذا عشرين ثانية، ثم اعتدل ببطء، ورأسك آخر ما يرتفع. تجنّب هذا التمرين إن كانت لديك مشكلات في الظهر؛ وتوقف إن شعرت بدوار.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Kinetra Help</source>
        <translation>تعليمات Kinetra</translation>
    </message>
</context>
<context>
    <name>IdleTime</name>
    <message>
        <source>no X server</source>
        <translation>لا يوجد خادم X</translation>
    </message>
    <message>
        <source>the X server has no screen-saver extension</source>
        <translation>لا يحتوي خادم X على امتداد حافظة الشاشة</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>لا يوجد ناقل جلسة</translation>
    </message>
    <message>
        <source>the desktop does not tell the idle time</source>
        <translation>لا يُبلغ سطح المكتب عن مدة الخمول</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>SessionPace</name>
    <message>
        <source>%1 of %2 · %3 left</source>
        <extracomment>The exercise on show: its number of the break&apos;s, and its time left</extracomment>
        <translation>%1 من %2 · متبقٍ %3</translation>
    </message>
    <message>
        <source>Whole break · %1 left</source>
        <translation>الاستراحة كلها · متبقٍ %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Could not read the settings file %1</source>
        <translation>تعذرت قراءة ملف الإعدادات %1</translation>
    </message>
    <message>
        <source>settings file</source>
        <comment>named in &quot;Could not write the settings file &lt;path&gt;&quot;</comment>
        <translation>ملف الإعدادات</translation>
    </message>
    <message>
        <source>record file</source>
        <comment>named in &quot;Could not write the record file &lt;path&gt;&quot;</comment>
        <translation>ملف السجلات</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>There is no private runtime directory for this user.</source>
        <translation>لا يوجد دليل تشغيل خاص بهذا المستخدم.</translation>
    </message>
    <message>
        <source>Could not make the directory %1: %2</source>
        <translation>تعذر إنشاء الدليل %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a directory of this user&apos;s own.</source>
        <translation>%1 ليس دليلًا يملكه هذا المستخدم.</translation>
    </message>
    <message>
        <source>%1 is open to other users and could not be closed: %2</source>
        <translation>%1 متاح لمستخدمين آخرين وتعذر إغلاقه أمامهم: %2</translation>
    </message>
    <message>
        <source>The path %1 is too long for a local socket.</source>
        <translation>المسار %1 أطول من أن يُستخدم لمقبس محلي.</translation>
    </message>
    <message>
        <source>Could not lock %1: %2</source>
        <translation>تعذر قفل %1: %2</translation>
    </message>
    <message>
        <source>Could not listen on %1: %2</source>
        <translation>تعذر الاستماع على %1: %2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>A 256 color display is recommended for using Kinetra.</source>
        <translation>يُنصح بشاشة بـ 256 لونًا لاستخدام Kinetra.</translation>
    </message>
    <message>
        <source>There are no stretches on the disk.</source>
        <translation>لا توجد تمارين تمدد على القرص.</translation>
    </message>
    <message>
        <source>Error at Start Up %1</source>
        <extracomment>A message box: %1 is what went wrong</extracomment>
        <translation>خطأ عند بدء التشغيل %1</translation>
    </message>
</context>
<context>
    <name>StartupForms</name>
    <message>
        <source>%1 – next stretch at %2</source>
        <extracomment>The minimised main window&apos;s title: the program&apos;s name and the time of the next break</extracomment>
        <translation>%1 – الاستراحة التالية الساعة %2</translation>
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
        <translation>الاستخدام: kinetra [-STARTUP] [-QWM]
       kinetra --statistics [--days N] [--csv [--records]]
       kinetra --statistics --window
       kinetra --status [--json [--follow]]
       kinetra --pause WHEN | --resume | --skip | --stretch-now
       kinetra --version | --help

  -STARTUP       البدء مصغّرًا، دون نافذة البدء
  -QWM           وضع التشخيص: رسائل تتبّع على الخطأ القياسي، ونافذة تذكير كل بضع ثوانٍ
  --statistics   طباعة ما في سجل الإجابات: الإجابات في كل يوم والمجاميع
  --days N       آخر N من الأيام فقط، ومنها اليوم، ولا شيء قبل أول قيد
                 (بدونه: كل يوم بدءًا من أول قيد)
  --csv          الإجابات في كل يوم بصيغة CSV (RFC 4180، ونهايات أسطر CRLF)، مع الترويسة
                 date,begun,delayed_1,delayed_5,cancelled,no_answer,other,
                 stretch_now,restored,away,woken
  --records      مع --csv: صف لكل قيد، date,time,code,answer
  --window       فتح نافذة الإحصاءات بدلًا من الطباعة
  --status       طباعة ما يفعله Kinetra الجاري (جملة أيقونة الحالة)
  --json         مع --status: كائن JSON واحد، فيه نص اللوحة وتلميحها وصنفها
  --follow       مع --json: سطر إضافي عند كل تغيير، إلى أن ينتهي Kinetra
  --pause WHEN   لا استراحات لمدة 30m أو 1h أو عدد من الدقائق، أو حتى tomorrow (منتصف
                 الليل التالي) أو forever (حتى --resume)
  --resume       إنهاء الإيقاف المؤقت: تأتي الاستراحة التالية بعد فاصل زمني كامل
  --skip         تخطي الاستراحة التالية: فاصل زمني كامل من الآن
  --stretch-now  بدء استراحة الآن
  --version      طباعة الإصدار
  --help         عرض هذا النص

تصل الأوامر إلى Kinetra الجاري عبر ناقل الجلسة، أو عبر مقبس النسخة الواحدة
في غيابه. وتنتهي بالرمز 0 عند إتمامها، و1 حين يتعذر التنفيذ الآن (والسبب على
الخطأ القياسي)، و2 عند وسيط غير صالح،
و3 حين لا يكون Kinetra قيد التشغيل.
</translation>
    </message>
    <message>
        <source>--days needs a whole number of days, 1 or more, not &apos;%1&apos;</source>
        <translation>يحتاج --days إلى عدد صحيح من الأيام، 1 أو أكثر، لا &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown switch &apos;%1&apos; with --statistics (kinetra --help lists them)</source>
        <translation>خيار غير معروف &apos;%1&apos; مع --statistics (يسرد kinetra --help الخيارات)</translation>
    </message>
    <message>
        <source>--records goes with --csv</source>
        <translation>يُستخدم --records مع --csv</translation>
    </message>
    <message>
        <source>No breaks recorded yet (no answer log at %1).</source>
        <translation>لم تُسجَّل أي استراحات بعد (لا يوجد سجل إجابات في %1).</translation>
    </message>
    <message>
        <source>Answer log: %1</source>
        <translation>سجل الإجابات: %1</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>تعذرت الكتابة في الخرج القياسي</translation>
    </message>
    <message>
        <source>unknown switch %1; kinetra --help lists the switches</source>
        <translation>خيار غير معروف %1؛ يسرد kinetra --help الخيارات</translation>
    </message>
    <message>
        <source>there is no display to open (DISPLAY is not set); kinetra --help lists what works without one</source>
        <translation>لا توجد شاشة لفتحها (DISPLAY غير مضبوط)؛ يسرد kinetra --help ما يعمل بدونها</translation>
    </message>
    <message numerus="yes">
        <source>left out %n record(s) out of range</source>
        <translation>
            <numerusform>استُبعد %n قيد خارج النطاق</numerusform>
            <numerusform>استُبعد %n قيد خارج النطاق</numerusform>
            <numerusform>استُبعد %n قيدين خارج النطاق</numerusform>
            <numerusform>استُبعد %n قيود خارج النطاق</numerusform>
            <numerusform>استُبعد %n قيدًا خارج النطاق</numerusform>
            <numerusform>استُبعد %n قيد خارج النطاق</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %n byte(s) of a torn last record</source>
        <translation>
            <numerusform>تُخطي %n بايت من آخر قيد مقطوع</numerusform>
            <numerusform>تُخطي %n بايت من آخر قيد مقطوع</numerusform>
            <numerusform>تُخطي %n بايتين من آخر قيد مقطوع</numerusform>
            <numerusform>تُخطي %n بايتات من آخر قيد مقطوع</numerusform>
            <numerusform>تُخطي %n بايتًا من آخر قيد مقطوع</numerusform>
            <numerusform>تُخطي %n بايت من آخر قيد مقطوع</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Begun</source>
        <comment>answer kind</comment>
        <translation>بدأت</translation>
    </message>
    <message>
        <source>Delayed 1 min</source>
        <comment>answer kind</comment>
        <translation>تأجيل دقيقة</translation>
    </message>
    <message>
        <source>Delayed 5 min</source>
        <comment>answer kind</comment>
        <translation>تأجيل 5 دقائق</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <comment>answer kind</comment>
        <translation>أُلغيت</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>answer kind</comment>
        <translation>بلا إجابة</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>answer kind</comment>
        <translation>غير ذلك</translation>
    </message>
    <message>
        <source>Stretch Now</source>
        <comment>answer kind</comment>
        <translation>تمدد الآن</translation>
    </message>
    <message>
        <source>Restored</source>
        <comment>answer kind</comment>
        <translation>استعادة النافذة</translation>
    </message>
    <message>
        <source>Away</source>
        <comment>answer kind</comment>
        <translation>ابتعاد</translation>
    </message>
    <message>
        <source>Woken</source>
        <comment>answer kind</comment>
        <translation>استيقاظ</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>month name, year</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Week from %1</source>
        <translation>الأسبوع بدءًا من %1</translation>
    </message>
    <message>
        <source>no record</source>
        <comment>a cell of the table, read by a screen reader</comment>
        <translation>لا قيود</translation>
    </message>
    <message>
        <source>%1: no record</source>
        <comment>a bar&apos;s tip: the day, week or month</comment>
        <translation>%1: لا قيود</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a bar&apos;s tip: answer kind, count</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Kinetra Statistics</source>
        <translation>إحصاءات Kinetra</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>النطاق:</translation>
    </message>
    <message>
        <source>Last &amp;7 days</source>
        <translation>آخر 7 أ&amp;يام</translation>
    </message>
    <message>
        <source>Last &amp;30 days</source>
        <translation>آخر 30 يو&amp;مًا</translation>
    </message>
    <message>
        <source>Last 12 &amp;months</source>
        <translation>آخر 12 &amp;شهرًا</translation>
    </message>
    <message>
        <source>&amp;Everything</source>
        <translation>ال&amp;كل</translation>
    </message>
    <message>
        <source>No breaks recorded yet</source>
        <translation>لم تُسجَّل أي استراحات بعد</translation>
    </message>
    <message>
        <source>Breaks begun by hour of the day</source>
        <translation>الاستراحات المبدوءة حسب ساعة اليوم</translation>
    </message>
    <message>
        <source>Breaks begun</source>
        <translation>الاستراحات المبدوءة</translation>
    </message>
    <message>
        <source>Chart of the breaks begun by hour of the day</source>
        <translation>مخطط الاستراحات المبدوءة حسب ساعة اليوم</translation>
    </message>
    <message>
        <source>In this range</source>
        <translation>في هذا النطاق</translation>
    </message>
    <message>
        <source>The same as a ta&amp;ble:</source>
        <translation>البيانات نفسها في &amp;جدول:</translation>
    </message>
    <message>
        <source>&amp;Save as CSV…</source>
        <translation>&amp;حفظ بصيغة CSV…</translation>
    </message>
    <message>
        <source>The &amp;daily table…</source>
        <translation>الجدول الي&amp;ومي…</translation>
    </message>
    <message>
        <source>Every &amp;record…</source>
        <translation>كل ال&amp;قيود…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>Answers per day</source>
        <translation>الإجابات في اليوم</translation>
    </message>
    <message>
        <source>Answers per week</source>
        <translation>الإجابات في الأسبوع</translation>
    </message>
    <message>
        <source>Answers per month</source>
        <translation>الإجابات في الشهر</translation>
    </message>
    <message>
        <source>Chart of the answers per day</source>
        <translation>مخطط الإجابات في اليوم</translation>
    </message>
    <message>
        <source>Chart of the answers per week</source>
        <translation>مخطط الإجابات في الأسبوع</translation>
    </message>
    <message>
        <source>Chart of the answers per month</source>
        <translation>مخطط الإجابات في الشهر</translation>
    </message>
    <message>
        <source>%1 to %2: %3, %4. The table below holds the same numbers.</source>
        <comment>first day, last day, breaks, prompts</comment>
        <translation>من %1 إلى %2: %3، %4. يحتوي الجدول أدناه على الأرقام نفسها.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln breaks taken</source>
        <translation>
            <numerusform>%Ln استراحة مأخوذة</numerusform>
            <numerusform>%Ln استراحة مأخوذة</numerusform>
            <numerusform>%Ln استراحتان مأخوذتان</numerusform>
            <numerusform>%Ln استراحات مأخوذة</numerusform>
            <numerusform>%Ln استراحة مأخوذة</numerusform>
            <numerusform>%Ln استراحة مأخوذة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln prompts</source>
        <translation>
            <numerusform>%Ln تذكير</numerusform>
            <numerusform>%Ln تذكير</numerusform>
            <numerusform>%Ln تذكيران</numerusform>
            <numerusform>%Ln تذكيرات</numerusform>
            <numerusform>%Ln تذكيرًا</numerusform>
            <numerusform>%Ln تذكير</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <comment>the first column of the table</comment>
        <translation>التاريخ</translation>
    </message>
    <message numerus="yes">
        <source>%Ln breaks</source>
        <translation>
            <numerusform>%Ln استراحة</numerusform>
            <numerusform>%Ln استراحة</numerusform>
            <numerusform>%Ln استراحتان</numerusform>
            <numerusform>%Ln استراحات</numerusform>
            <numerusform>%Ln استراحة</numerusform>
            <numerusform>%Ln استراحة</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2: %3</source>
        <comment>a bar&apos;s tip: hour, next hour, breaks</comment>
        <translation>من %1 إلى %2: %3</translation>
    </message>
    <message>
        <source>Breaks taken: %1</source>
        <translation>الاستراحات المأخوذة: %1</translation>
    </message>
    <message>
        <source>Prompts: %1</source>
        <translation>التذكيرات: %1</translation>
    </message>
    <message>
        <source>Begun at once: %1 of prompts</source>
        <comment>a percentage</comment>
        <translation>بدأت فورًا: %1 من التذكيرات</translation>
    </message>
    <message>
        <source>Longest run of days with a break: %1</source>
        <translation>أطول سلسلة أيام فيها استراحة: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <translation>
            <numerusform>%Ln يوم</numerusform>
            <numerusform>%Ln يوم</numerusform>
            <numerusform>%Ln يومان</numerusform>
            <numerusform>%Ln أيام</numerusform>
            <numerusform>%Ln يومًا</numerusform>
            <numerusform>%Ln يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>Average breaks on a day with any: %1</source>
        <translation>متوسط الاستراحات في يوم فيه استراحة: %1</translation>
    </message>
    <message>
        <source>Most breaks begun: no break yet</source>
        <translation>أكثر ساعة بدأت فيها استراحات: لا استراحة بعد</translation>
    </message>
    <message>
        <source>Most breaks begun: %1 to %2 (%3)</source>
        <comment>hour, next hour, breaks</comment>
        <translation>أكثر ساعة بدأت فيها استراحات: من %1 إلى %2 (%3)</translation>
    </message>
    <message>
        <source>Left out: %1 out of range.</source>
        <translation>مستبعدة: %1 خارج النطاق.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln records</source>
        <translation>
            <numerusform>%Ln قيد</numerusform>
            <numerusform>%Ln قيد</numerusform>
            <numerusform>%Ln قيدان</numerusform>
            <numerusform>%Ln قيود</numerusform>
            <numerusform>%Ln قيدًا</numerusform>
            <numerusform>%Ln قيد</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped: %1 of a torn last record.</source>
        <translation>متخطاة: %1 من آخر قيد مقطوع.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln بايت</numerusform>
            <numerusform>%Ln بايت</numerusform>
            <numerusform>%Ln بايتان</numerusform>
            <numerusform>%Ln بايتات</numerusform>
            <numerusform>%Ln بايتًا</numerusform>
            <numerusform>%Ln بايت</numerusform>
        </translation>
    </message>
    <message>
        <source>CSV file</source>
        <comment>named in &quot;Could not write the CSV file &lt;path&gt;&quot;</comment>
        <translation>ملف CSV</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>حفظ بصيغة CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>ملفات CSV (*.csv);;كل الملفات (*)</translation>
    </message>
</context>
<context>
    <name>StretchFile</name>
    <message>
        <source>The %1 has %2 characters; at most %3 fit.</source>
        <translation>يحتوي %1 على %2 محرفًا؛ ولا يتسع لأكثر من %3.</translation>
    </message>
    <message>
        <source>The %1 holds the character &quot;%2&quot;, which the file cannot store.</source>
        <translation>يحتوي %1 على المحرف &quot;%2&quot;، الذي لا يستطيع الملف تخزينه.</translation>
    </message>
    <message>
        <source>title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>instructions</source>
        <translation>نص التعليمات</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>E&amp;xit Kinetra</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>إ&amp;غلاق Kinetra</translation>
    </message>
    <message>
        <source>&amp;Stretch Now</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>&amp;تمدد الآن</translation>
    </message>
    <message>
        <source>&amp;Pause Breaks</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>إي&amp;قاف الاستراحات مؤقتًا</translation>
    </message>
    <message>
        <source>For &amp;30 Minutes</source>
        <extracomment>A command of the Pause Breaks submenu of the status icon&apos;s menu</extracomment>
        <translation>لمدة 30 &amp;دقيقة</translation>
    </message>
    <message>
        <source>For &amp;1 Hour</source>
        <extracomment>A command of the Pause Breaks submenu of the status icon&apos;s menu</extracomment>
        <translation>لمدة &amp;ساعة</translation>
    </message>
    <message>
        <source>For &amp;2 Hours</source>
        <extracomment>A command of the Pause Breaks submenu of the status icon&apos;s menu</extracomment>
        <translation>لمدة سا&amp;عتين</translation>
    </message>
    <message>
        <source>Until &amp;Tomorrow</source>
        <extracomment>A command of the Pause Breaks submenu of the status icon&apos;s menu</extracomment>
        <translation>حتى ال&amp;يوم التالي</translation>
    </message>
    <message>
        <source>Until I &amp;Resume</source>
        <extracomment>A command of the Pause Breaks submenu of the status icon&apos;s menu</extracomment>
        <translation>حتى أستأن&amp;فها</translation>
    </message>
    <message>
        <source>&amp;Resume Breaks</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>استئنا&amp;ف الاستراحات</translation>
    </message>
    <message>
        <source>S&amp;kip the Next Break</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>تخ&amp;طي الاستراحة التالية</translation>
    </message>
    <message>
        <source>&amp;Options…</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>ال&amp;خيارات…</translation>
    </message>
    <message>
        <source>P&amp;references…</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>التف&amp;ضيلات…</translation>
    </message>
    <message>
        <source>S&amp;tatistics…</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>الإ&amp;حصاءات…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>التعلي&amp;مات</translation>
    </message>
    <message>
        <source>Start at &amp;Log-in</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>التشغيل عند الدخو&amp;ل</translation>
    </message>
</context>
<context>
    <name>WindowCommands</name>
    <message>
        <source>Options</source>
        <comment>the window named in &quot;Break due: waiting until you close Options&quot;</comment>
        <translation>الخيارات</translation>
    </message>
    <message>
        <source>Preferences</source>
        <comment>the window named in &quot;Break due: waiting until you close Preferences&quot;</comment>
        <translation>التفضيلات</translation>
    </message>
</context>
<context>
    <name>frmControl</name>
    <message>
        <source>&amp;Begin Stretch</source>
        <translation>&amp;بدء التمدد</translation>
    </message>
    <message>
        <source>&amp;Cancel this Stretch</source>
        <translation>إ&amp;لغاء هذه المرة</translation>
    </message>
    <message>
        <source>Delay for &amp;1 Minute</source>
        <translation>تأجيل دقيقة &amp;واحدة</translation>
    </message>
    <message>
        <source>Delay for &amp;5 Minutes</source>
        <translation>تأجيل 5 &amp;دقائق</translation>
    </message>
    <message>
        <source>Kinetra Control</source>
        <translation>تحكم Kinetra</translation>
    </message>
    <message>
        <source>Time to stretch</source>
        <translation>حان وقت التمدد</translation>
    </message>
    <message>
        <source>A few easy minutes for your body</source>
        <translation>دقائق قليلة سهلة من أجل جسمك</translation>
    </message>
</context>
<context>
    <name>frmDone</name>
    <message numerus="yes">
        <source>Next stretch in %Ln minutes.</source>
        <translation>
            <numerusform>الاستراحة التالية بعد %Ln دقيقة.</numerusform>
            <numerusform>الاستراحة التالية بعد %Ln دقيقة.</numerusform>
            <numerusform>الاستراحة التالية بعد %Ln دقيقتين.</numerusform>
            <numerusform>الاستراحة التالية بعد %Ln دقائق.</numerusform>
            <numerusform>الاستراحة التالية بعد %Ln دقيقة.</numerusform>
            <numerusform>الاستراحة التالية بعد %Ln دقيقة.</numerusform>
        </translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>انتهى!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>frmMainMenu</name>
    <message>
        <source>Title</source>
        <comment>placeholder of the exercise&apos;s title before a break</comment>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>End this &amp;Session</source>
        <translation>إنهاء ال&amp;جلسة</translation>
    </message>
    <message>
        <source>E&amp;xit Kinetra</source>
        <translation>إ&amp;غلاق Kinetra</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>ال&amp;خيارات</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>التعلي&amp;مات</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Previous Stretch</source>
        <translation>&lt;&lt; التمرين ال&amp;سابق</translation>
    </message>
    <message>
        <source>&amp;Next Stretch &gt;&gt;</source>
        <translation>التمرين ال&amp;تالي &gt;&gt;</translation>
    </message>
    <message>
        <source>The exercise of this break and the time left in it</source>
        <translation>تمرين هذه الاستراحة والوقت المتبقي فيه</translation>
    </message>
    <message>
        <source>Time gone in this exercise</source>
        <translation>الوقت المنقضي في هذا التمرين</translation>
    </message>
    <message>
        <source>The time left in this exercise and the exercises still to come</source>
        <translation>الوقت المتبقي في هذا التمرين والتمارين التالية</translation>
    </message>
    <message>
        <source>No exercise on show</source>
        <translation>لا تمرين معروض</translation>
    </message>
    <message>
        <source>No break on show</source>
        <translation>لا استراحة معروضة</translation>
    </message>
    <message numerus="yes">
        <source>%Ln seconds left</source>
        <translation>
            <numerusform>متبقٍ %Ln ثانية</numerusform>
            <numerusform>متبقٍ %Ln ثانية</numerusform>
            <numerusform>متبقٍ %Ln ثانيتين</numerusform>
            <numerusform>متبقٍ %Ln ثوانٍ</numerusform>
            <numerusform>متبقٍ %Ln ثانية</numerusform>
            <numerusform>متبقٍ %Ln ثانية</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t locate the help file.</source>
        <translation>تعذر العثور على ملف التعليمات.</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Options</source>
        <translation>الخيارات</translation>
    </message>
    <message>
        <source>Minutes between breaks:</source>
        <translation>الدقائق بين الاستراحات:</translation>
    </message>
    <message>
        <source>Number of stretches per break:</source>
        <translation>عدد التمارين في كل استراحة:</translation>
    </message>
    <message>
        <source>Enable sounds between stretches:</source>
        <translation>تفعيل الأصوات بين التمارين:</translation>
    </message>
    <message>
        <source>Enable 5 second Warning:</source>
        <translation>تفعيل التنبيه قبل 5 ثوانٍ:</translation>
    </message>
    <message>
        <source>Enable sound when time to stretch:</source>
        <translation>تفعيل الصوت عند حلول وقت التمدد:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Stat&amp;istics…</source>
        <translation>الإ&amp;حصاءات…</translation>
    </message>
    <message>
        <source>P&amp;references…</source>
        <translation>التف&amp;ضيلات…</translation>
    </message>
    <message>
        <source>Start Kinetra when I &amp;log in</source>
        <translation>تشغيل Kinetra عند تسجيل ال&amp;دخول</translation>
    </message>
</context>
<context>
    <name>frmPreferences</name>
    <message>
        <source>Off</source>
        <comment>no notice before a break</comment>
        <translation>معطل</translation>
    </message>
    <message numerus="yes">
        <source>%Ln seconds</source>
        <comment>notice before a break</comment>
        <translation>
            <numerusform>%Ln ثانية</numerusform>
            <numerusform>%Ln ثانية</numerusform>
            <numerusform>%Ln ثانيتين</numerusform>
            <numerusform>%Ln ثوانٍ</numerusform>
            <numerusform>%Ln ثانية</numerusform>
            <numerusform>%Ln ثانية</numerusform>
        </translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>&amp;Count time away from the computer as a break</source>
        <translation>ا&amp;حتساب الابتعاد عن الحاسوب استراحة</translation>
    </message>
    <message>
        <source>Minutes &amp;away that count:</source>
        <translation>دقائق الا&amp;بتعاد المحتسبة:</translation>
    </message>
    <message>
        <source>&amp;Hold the prompt back while I am busy</source>
        <translation>&amp;تأخير التذكير أثناء انشغالي</translation>
    </message>
    <message>
        <source>For at &amp;most (minutes):</source>
        <translation>&amp;لمدة أقصاها (دقائق):</translation>
    </message>
    <message>
        <source>&amp;No prompt at wake-up: a suspend counts as a break</source>
        <translation>بلا تذكير عند الاست&amp;يقاظ: يُحتسب السكون استراحة</translation>
    </message>
    <message>
        <source>Notice &amp;before a break:</source>
        <translation>إ&amp;شعار قبل الاستراحة:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>no idle source</source>
        <translation>لا مصدر لمدة الخمول</translation>
    </message>
    <message>
        <source>Unavailable here: %1</source>
        <comment>why the time away cannot be told</comment>
        <translation>غير متاح هنا: %1</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>To get the most out of each of these stretches, please read the instructions carefully before you begin. As with all exercise programs, if you have a pre-existing medical condition, suffer from any physical or stress-related disorders or conditions, present or past, or are under the care of a physician or physical therapist, please check with them before trying these stretches.</source>
        <translation>للاستفادة القصوى من كل تمرين من تمارين التمدد هذه، يُرجى قراءة التعليمات بعناية قبل أن تبدأ. وكما هو الحال في جميع برامج التمارين، إن كانت لديك حالة صحية سابقة، أو كنت تعاني أي اضطرابات أو حالات جسدية أو مرتبطة بالتوتر، حالية أو سابقة، أو كنت تحت رعاية طبيب أو معالج فيزيائي، فيُرجى استشارتهم قبل تجربة تمارين التمدد هذه.</translation>
    </message>
    <message>
        <source>Next Break will occur in</source>
        <comment>the start of a sentence ended by a number field and &quot;minutes.&quot;</comment>
        <translation>الاستراحة التالية بعد</translation>
    </message>
    <message>
        <source>minutes.</source>
        <comment>after the number field of &quot;Next Break will occur in&quot;; any number</comment>
        <translation>دقيقة.</translation>
    </message>
    <message>
        <source>Number of stretches per break:</source>
        <translation>عدد التمارين في كل استراحة:</translation>
    </message>
    <message>
        <source>&amp;Stretch Now</source>
        <translation>&amp;تمدد الآن</translation>
    </message>
    <message>
        <source>&amp;Wait to Stretch</source>
        <translation>تمدد &amp;لاحقًا</translation>
    </message>
</context>
<context>
    <name>kinetra-pack</name>
    <message>
        <source>%1 is not a number: &quot;%2&quot;</source>
        <translation>%1 ليس رقمًا: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 is a whole number from 1 to 100</source>
        <translation>%1 عدد صحيح من 1 إلى 100</translation>
    </message>
    <message>
        <source>%1 is 0 to 600 seconds</source>
        <translation>%1 من 0 إلى 600 ثانية</translation>
    </message>
    <message>
        <source>expected &quot;position = SECONDS&quot;</source>
        <translation>المتوقع &quot;position = SECONDS&quot;</translation>
    </message>
    <message>
        <source>the position time</source>
        <translation>وقت اتخاذ الوضعية</translation>
    </message>
    <message>
        <source>the hold time</source>
        <translation>وقت الثبات</translation>
    </message>
    <message>
        <source>the number of holds</source>
        <translation>عدد مرات الثبات</translation>
    </message>
    <message>
        <source>the number of repetitions</source>
        <translation>عدد التكرارات</translation>
    </message>
    <message>
        <source>a routine line is &quot;position = S&quot;, &quot;hold S xN ...&quot; or &quot;reps N pace=S ...&quot;</source>
        <translation>سطر routine هو &quot;position = S&quot; أو &quot;hold S xN ...&quot; أو &quot;reps N pace=S ...&quot;</translation>
    </message>
    <message>
        <source>the move time</source>
        <translation>وقت الحركة</translation>
    </message>
    <message>
        <source>the pace</source>
        <translation>الإيقاع</translation>
    </message>
    <message>
        <source>unknown routine option &quot;%1&quot;</source>
        <translation>خيار routine غير معروف &quot;%1&quot;</translation>
    </message>
    <message>
        <source>repetitions need a pace: &quot;pace=SECONDS&quot;</source>
        <translation>تحتاج التكرارات إلى إيقاع: &quot;pace=SECONDS&quot;</translation>
    </message>
    <message>
        <source>a hold lasts more than 0 seconds</source>
        <translation>يدوم الثبات أكثر من 0 ثانية</translation>
    </message>
    <message>
        <source>text before the first section</source>
        <translation>نص قبل القسم الأول</translation>
    </message>
    <message>
        <source>expected &quot;key = value&quot;</source>
        <translation>المتوقع &quot;key = value&quot;</translation>
    </message>
    <message>
        <source>a section heading ends with &quot;]&quot;</source>
        <translation>ينتهي عنوان القسم بـ &quot;]&quot;</translation>
    </message>
    <message>
        <source>the pose &quot;%1&quot; is described twice</source>
        <translation>الوضعية &quot;%1&quot; موصوفة مرتين</translation>
    </message>
    <message>
        <source>unknown section [%1]</source>
        <translation>قسم غير معروف [%1]</translation>
    </message>
    <message>
        <source>seconds is more than 0 and at most 3600</source>
        <translation>قيمة seconds أكبر من 0 وأقصاها 3600</translation>
    </message>
    <message>
        <source>playback is a whole number from 1 to 32767</source>
        <translation>قيمة playback عدد صحيح من 1 إلى 32767</translation>
    </message>
    <message>
        <source>view is front, back, side, hands or face</source>
        <translation>قيمة view هي front أو back أو side أو hands أو face</translation>
    </message>
    <message>
        <source>posture is seated or standing</source>
        <translation>قيمة posture هي seated أو standing</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>مفتاح غير معروف &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a sequence line is: pose move-seconds hold-seconds</source>
        <translation>سطر sequence هو: pose move-seconds hold-seconds</translation>
    </message>
    <message>
        <source>move and hold times are 0 to 60 seconds</source>
        <translation>وقتا الحركة والثبات من 0 إلى 60 ثانية</translation>
    </message>
    <message>
        <source>unknown joint &quot;%1&quot;; the joints are %2</source>
        <translation>مفصل غير معروف &quot;%1&quot;؛ المفاصل هي %2</translation>
    </message>
    <message>
        <source>the %1 view has no joint &quot;%2&quot;; its joints are %3</source>
        <translation>لا يحتوي المنظر %1 على المفصل &quot;%2&quot;؛ مفاصله هي %3</translation>
    </message>
    <message>
        <source>%1: no pose named &quot;%2&quot;</source>
        <translation>%1: لا توجد وضعية باسم &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: the poses start from each other in a circle</source>
        <translation>%1: تبدأ الوضعيات بعضها من بعض في حلقة مغلقة</translation>
    </message>
    <message>
        <source>%1: the exercise has no title</source>
        <translation>%1: لا عنوان للتمرين</translation>
    </message>
    <message>
        <source>%1: the exercise has no instructions</source>
        <translation>%1: لا تعليمات للتمرين</translation>
    </message>
    <message>
        <source>%1: the sequence needs at least two poses</source>
        <translation>%1: يحتاج التسلسل إلى وضعيتين على الأقل</translation>
    </message>
    <message>
        <source>%1: the sequence lasts less than half a second</source>
        <translation>%1: يدوم التسلسل أقل من نصف ثانية</translation>
    </message>
    <message>
        <source>the routine takes %1 s; the exercise is shown for %2 s.</source>
        <translation>يستغرق الروتين %1 ث؛ ويُعرض التمرين %2 ث.</translation>
    </message>
    <message>
        <source>the position time of %1 s is too short to read the text and get into position (about %2 s).</source>
        <translation>وقت اتخاذ الوضعية %1 ث أقصر من أن يكفي لقراءة النص واتخاذ الوضعية (نحو %2 ث).</translation>
    </message>
    <message>
        <source>the loop of %1 s does not divide the showing time of %2 s.</source>
        <translation>الحلقة البالغة %1 ث لا تقسم وقت العرض البالغ %2 ث.</translation>
    </message>
    <message>
        <source>the figure holds %1 s %2 times; the routine asks for %3.</source>
        <translation>يثبت الشكل %1 ث %2 مرات؛ ويطلب الروتين %3.</translation>
    </message>
    <message>
        <source>the figure shows %1 repetitions; the routine asks for %2.</source>
        <translation>يعرض الشكل %1 تكرارات؛ ويطلب الروتين %2.</translation>
    </message>
    <message>
        <source>the figure&apos;s repetitions take %1 s; the routine&apos;s take %2 s.</source>
        <translation>تستغرق تكرارات الشكل %1 ث؛ وتكرارات الروتين %2 ث.</translation>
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
        <translation>الاستخدام: kinetra-pack COMMAND ...

الأوامر:
  build SOURCE OUT.DAT
      رسم الرسم المتحرك لمصدر تمرين وكتابة ملف التمرين.
  pack --title TITLE --instructions FILE --seconds S [--playback P] --animation ANIM OUT.DAT
      إنشاء ملف تمرين من رسمك المتحرك الخاص (بأي صيغة يقرؤها المشغّل،
      مثل GIF متكرر). للعنوان 64 محرفًا على الأكثر، وللتعليمات
      1024 على الأكثر؛ وسرعة التشغيل بالنسبة المئوية (الافتراضي 100).
  inspect FILE.DAT
      عرض ملف تمرين: حجمه ونصوصه وسرعة تشغيله ومدة عرضه ورسمه المتحرك.
  extract FILE.DAT OUT
      كتابة الرسم المتحرك لملف تمرين في OUT.
  records TEXT OUT.DAT
      كتابة ملف سجلات من ملف نصي: يصبح السطر n السجل n (26 سجلًا
      على الأكثر، كل منها 64 محرفًا).
  records --show FILE.DAT
      طباعة سجلات ملف سجلات، سجل في كل سطر، مرقّمة بدءًا من 0.
  sheet OUT.png DIR [SOURCES]
      رسم لوحة مصغّرات لكل ملف تمرين KINTRA01.DAT ... KINTRA20.DAT في DIR،
      بإطاراتها بالحجم الكامل: مع مجلد مصادرها، إطار لكل وضعية في
      التسلسل (الراحة أثناء قراءة النص، وكل ثبات وكل جانب، وكل تكرار)؛
      وبدونه، كل إطار يُعرض ثانية أو أكثر.
  pictures DIR
      رسم صور النوافذ في DIR.
  icons DIR
      رسم أيقونة البرنامج في DIR على هيئة مجلدات سمة أيقونات (NxN/apps/kinetra.png
      من 16 إلى 256 بكسل وscalable/apps/kinetra.svg).
  strings DIR OUT
      كتابة عناوين مصادر التمارين NN-*.txt في DIR وتعليماتها، كما تخزنها
      ملفات تمارينها، في ملف C++ ‏OUT للمترجمين
      (lupdate)، ومع كل منها وقت قراءته.
  --help
      عرض هذا النص.

مصدر التمرين ملف نصي عادي (انظر data/exercises/ للأمثلة):
  [exercise]      title وseconds وplayback وview (front/back/side/hands/face)،
                  وposture (seated/standing) وdesk (yes/no)
  [instructions]  النص؛ تُضم أسطره بعضها إلى بعض
  [routine]       ما يطلبه النص، اختياري: &quot;position = SECONDS&quot;، ثم
                  أسطر &quot;hold SECONDS xCOUNT [sides=N] [move=SECONDS]&quot; أو
                  &quot;reps COUNT pace=SECONDS [sides=N]&quot;؛ ينبّه build حين لا
                  يتسع له وقت العرض أو لا تملؤه الحلقات الكاملة
  [pose NAME]     joint = degrees، للمفاصل المختلفة عن وضعية الراحة
                  (&quot;rest&quot;)، أو عن الوضعية المسماة في &quot;from = OTHER&quot;
  [sequence]      أسطر من: POSE MOVE-SECONDS HOLD-SECONDS؛ تنتقل الحلقة بسلاسة
                  من آخر وضعية عائدةً إلى الأولى؛ ويتنفس الشكل
                  بهدوء طوال كل ثبات مدته 3 ثوانٍ أو أكثر
المفاصل: lean curl neck turn lookx looky eyes shrug breath lshoulder lelbow
  lwrist lhand rshoulder relbow rwrist rhand lhip lknee lankle rhip rknee
  rankle hipx hipy lbehind rbehind. تُقاس زوايا الأطراف من وضع التدلي؛
  والموجب إلى الخارج (المنظران الأمامي والخلفي) أو إلى الأمام (المنظر الجانبي،
  والوجه إلى اليمين). في المنظرين الأمامي والخلفي &quot;l&quot; هو الطرف الذي على يسار
  الصورة: يمين النص هو طرف الشكل الذي على يمين الناظر، كما يحاكي
  الشخص ما على الشاشة. لا وجه للمنظر الخلفي (لا turn ولا lookx ولا looky ولا
  eyes)، ويرسم الذراع ذات lbehind أو rbehind فوق الظهر والرأس. ويأخذ
  المنظر الجانبي أيضًا mirror (فوق 0.5: المشهد من الجهة الأخرى،
  والوجه إلى اليسار، وأطراف &quot;l&quot; هي القريبة).
المنظر hands لقطة مقرّبة للساعدين واليدين؛ ومفاصله، لكل
  يد، lx ly (الرسغ، بالبكسل)، وlforearm (اتجاه الساعد،
  من الأسفل مباشرة: 90 يمين، 180 أعلى)، وlwrist (انثناء اليد عن
  خط الساعد، بالاتجاه نفسه)، وlhand (0 قبضة ... 1 أصابع مفرودة)،
  وlspread (0 متلاصقة ... 1 متباعدة)، وlface (0 من الحافة ... 1 مسطحة) و
  lbehind (فوق 0.5: خلف اليد الأخرى، باللون الأفتح)، والمثل
  مع r، وshrug (ارتفاع الذراعين كلتيهما).
المنظر face لقطة مقرّبة للرأس والكتفين؛ ومفاصله turn و
  lookx وlooky (النظرة: ‎-1 ... 1) وeyes وshrug وbreath وcover (الراحتان
  من أسفل الإطار، 0، إلى مضمومتين فوق العينين والمرفقان منخفضان، 1).
يُرفض أي مفصل لا يرسمه المنظر.

تُكتب المخرجات كاملة أو لا تُكتب إطلاقًا.
</translation>
    </message>
    <message>
        <source>Cannot read the %1 %2: %3</source>
        <translation>تتعذر قراءة %1 %2: %3</translation>
    </message>
    <message>
        <source>Cannot encode the picture %1</source>
        <translation>يتعذر ترميز الصورة %1</translation>
    </message>
    <message>
        <source>build needs SOURCE and OUT.DAT</source>
        <translation>يحتاج build إلى SOURCE وOUT.DAT</translation>
    </message>
    <message>
        <source>source</source>
        <translation>المصدر</translation>
    </message>
    <message>
        <source>Warning: %1: %2</source>
        <translation>تحذير: %1: %2</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>يحتاج %1 إلى قيمة</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>خيار غير معروف %1</translation>
    </message>
    <message>
        <source>pack writes one file; &quot;%1&quot; is one too many</source>
        <translation>يكتب pack ملفًا واحدًا؛ و&quot;%1&quot; زائد</translation>
    </message>
    <message>
        <source>pack needs --title, --instructions, --seconds, --animation and OUT.DAT</source>
        <translation>يحتاج pack إلى --title و--instructions و--seconds و--animation وOUT.DAT</translation>
    </message>
    <message>
        <source>The showing time &quot;%1&quot; is not a number of seconds from above 0 to 3600.</source>
        <translation>وقت العرض &quot;%1&quot; ليس عددًا من الثواني أكبر من 0 وحتى 3600.</translation>
    </message>
    <message>
        <source>The playback &quot;%1&quot; is not a speed in percent (a whole number, not 0).</source>
        <translation>سرعة التشغيل &quot;%1&quot; ليست سرعة بالنسبة المئوية (عدد صحيح غير 0).</translation>
    </message>
    <message>
        <source>instructions file</source>
        <translation>ملف التعليمات</translation>
    </message>
    <message>
        <source>The animation %1 does not exist.</source>
        <translation>الرسم المتحرك %1 غير موجود.</translation>
    </message>
    <message>
        <source>animation</source>
        <translation>الرسم المتحرك</translation>
    </message>
    <message>
        <source>The animation %1 is not a picture or animation the player can show.</source>
        <translation>الرسم المتحرك %1 ليس صورة ولا رسمًا متحركًا يستطيع المشغّل عرضه.</translation>
    </message>
    <message>
        <source>inspect needs FILE.DAT</source>
        <translation>يحتاج inspect إلى FILE.DAT</translation>
    </message>
    <message>
        <source>exercise file</source>
        <translation>ملف التمرين</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>الملف: %1</translation>
    </message>
    <message>
        <source>Bytes: %1</source>
        <translation>البايتات: %1</translation>
    </message>
    <message>
        <source>Warning: shorter than the %1 bytes of the head</source>
        <translation>تحذير: أقصر من بايتات الترويسة البالغة %1</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <translation>العنوان: %1</translation>
    </message>
    <message>
        <source>Instructions: %1</source>
        <translation>التعليمات: %1</translation>
    </message>
    <message>
        <source>Playback: %1 (not available)</source>
        <translation>سرعة التشغيل: %1 (غير متاحة)</translation>
    </message>
    <message>
        <source>Playback: %1</source>
        <translation>سرعة التشغيل: %1</translation>
    </message>
    <message>
        <source>Showing time: %1 s</source>
        <translation>وقت العرض: %1 ث</translation>
    </message>
    <message>
        <source>Animation: none</source>
        <translation>الرسم المتحرك: لا يوجد</translation>
    </message>
    <message>
        <source>Animation: %1 bytes, not readable</source>
        <translation>الرسم المتحرك: %1 بايت، غير قابل للقراءة</translation>
    </message>
    <message numerus="yes">
        <source>Animation: %1 bytes, %2, %3 x %4, %n frame(s), loop %5 s</source>
        <translation>
            <numerusform>الرسم المتحرك: %1 بايت، %2، %3 x %4، %n إطار، الحلقة %5 ث</numerusform>
            <numerusform>الرسم المتحرك: %1 بايت، %2، %3 x %4، %n إطار، الحلقة %5 ث</numerusform>
            <numerusform>الرسم المتحرك: %1 بايت، %2، %3 x %4، %n إطارين، الحلقة %5 ث</numerusform>
            <numerusform>الرسم المتحرك: %1 بايت، %2، %3 x %4، %n إطارات، الحلقة %5 ث</numerusform>
            <numerusform>الرسم المتحرك: %1 بايت، %2، %3 x %4، %n إطارًا، الحلقة %5 ث</numerusform>
            <numerusform>الرسم المتحرك: %1 بايت، %2، %3 x %4، %n إطار، الحلقة %5 ث</numerusform>
        </translation>
    </message>
    <message>
        <source>extract needs FILE.DAT and OUT</source>
        <translation>يحتاج extract إلى FILE.DAT وOUT</translation>
    </message>
    <message>
        <source>%1 is not an exercise file: it has %2 bytes, fewer than the %3 of its head.</source>
        <translation>%1 ليس ملف تمرين: حجمه %2 بايت، أقل من %3 بايت لترويسته.</translation>
    </message>
    <message>
        <source>The record file %1 does not exist.</source>
        <translation>ملف السجلات %1 غير موجود.</translation>
    </message>
    <message>
        <source>records needs TEXT and OUT.DAT, or --show FILE.DAT</source>
        <translation>يحتاج records إلى TEXT وOUT.DAT، أو --show FILE.DAT</translation>
    </message>
    <message>
        <source>text file</source>
        <translation>الملف النصي</translation>
    </message>
    <message>
        <source>%1 has %2 lines; a record file holds at most %3.</source>
        <translation>يحتوي %1 على %2 سطرًا؛ ولا يتسع ملف السجلات لأكثر من %3.</translation>
    </message>
    <message>
        <source>Line %1 of %2 has %3 characters; a record holds at most %4.</source>
        <translation>يحتوي السطر %1 من %2 على %3 محرفًا؛ ولا يتسع السجل لأكثر من %4.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds the character &quot;%3&quot;, which a record cannot store.</source>
        <translation>يحتوي السطر %1 من %2 على المحرف &quot;%3&quot;، الذي لا يستطيع السجل تخزينه.</translation>
    </message>
    <message>
        <source>sheet needs OUT.png and DIR, and optionally SOURCES</source>
        <translation>يحتاج sheet إلى OUT.png وDIR، وSOURCES اختياريًا</translation>
    </message>
    <message>
        <source>The directory %1 does not exist.</source>
        <translation>الدليل %1 غير موجود.</translation>
    </message>
    <message>
        <source>There are no exercise files KINTRA01.DAT ... KINTRA20.DAT in %1.</source>
        <translation>لا توجد ملفات تمارين KINTRA01.DAT ... KINTRA20.DAT في %1.</translation>
    </message>
    <message>
        <source>pictures needs DIR</source>
        <translation>يحتاج pictures إلى DIR</translation>
    </message>
    <message>
        <source>Cannot make the directory %1</source>
        <translation>يتعذر إنشاء الدليل %1</translation>
    </message>
    <message>
        <source>icons needs DIR</source>
        <translation>يحتاج icons إلى DIR</translation>
    </message>
    <message>
        <source>strings needs DIR and OUT</source>
        <translation>يحتاج strings إلى DIR وOUT</translation>
    </message>
    <message>
        <source>There are no exercise sources NN-*.txt in %1.</source>
        <translation>لا توجد مصادر تمارين NN-*.txt في %1.</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>أمر غير معروف &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Run &quot;kinetra-pack --help&quot; for the commands.</source>
        <translation>شغّل &quot;kinetra-pack --help&quot; لعرض الأوامر.</translation>
    </message>
    <message>
        <source>Could not encode the animation: %1</source>
        <translation>تعذر ترميز الرسم المتحرك: %1</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>الأيقونة</translation>
    </message>
    <message>
        <source>strings file</source>
        <translation>ملف النصوص</translation>
    </message>
</context>
</TS>
