<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AnswerLog</name>
    <message>
        <source>Cannot write to the answer log %1: %2</source>
        <translation>Não é possível gravar no histórico de respostas %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>The last record of the answer log %1 was cut short: its %2 of %n bytes were dropped so that the answers after it can be read.</source>
        <translation>
            <numerusform>O último registro do histórico de respostas %1 estava incompleto: seus %2 de %n byte foram descartados para que as respostas seguintes possam ser lidas.</numerusform>
            <numerusform>O último registro do histórico de respostas %1 estava incompleto: seus %2 de %n bytes foram descartados para que as respostas seguintes possam ser lidas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AnswerStats</name>
    <message>
        <source>Cannot read the answer log %1: %2</source>
        <translation>Não é possível ler o histórico de respostas %1: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>tem mais de %1 MB</translation>
    </message>
    <message>
        <source>begun</source>
        <extracomment>Column headings of the printed statistics (kinetra --statistics)</extracomment>
        <translation>iniciados</translation>
    </message>
    <message>
        <source>delayed 1 min</source>
        <translation>adiados 1 min</translation>
    </message>
    <message>
        <source>delayed 5 min</source>
        <translation>adiados 5 min</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelados</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sem resposta</translation>
    </message>
    <message>
        <source>other</source>
        <translation>outros</translation>
    </message>
    <message>
        <source>stretch now</source>
        <translation>alongar agora</translation>
    </message>
    <message>
        <source>restored</source>
        <translation>restaurados</translation>
    </message>
    <message>
        <source>away</source>
        <translation>ausência</translation>
    </message>
    <message>
        <source>woken</source>
        <translation>despertar</translation>
    </message>
    <message>
        <source>date</source>
        <extracomment>The date column&apos;s heading of the printed statistics</extracomment>
        <translation>data</translation>
    </message>
    <message>
        <source>total</source>
        <extracomment>The row of the totals of the printed statistics</extracomment>
        <translation>total</translation>
    </message>
    <message>
        <source>Breaks taken:</source>
        <translation>Descansos feitos:</translation>
    </message>
    <message>
        <source>Prompts:</source>
        <translation>Avisos:</translation>
    </message>
    <message>
        <source>Begun at once:</source>
        <translation>Iniciados na hora:</translation>
    </message>
    <message>
        <source>Longest run of days with a break:</source>
        <translation>Maior sequência de dias com descanso:</translation>
    </message>
    <message>
        <source>Average breaks on a day with any:</source>
        <translation>Média de descansos por dia com algum:</translation>
    </message>
    <message>
        <source>Most breaks begun:</source>
        <translation>Hora com mais descansos:</translation>
    </message>
    <message>
        <source>Left out:</source>
        <translation>Excluídos:</translation>
    </message>
    <message>
        <source>Skipped:</source>
        <translation>Ignorados:</translation>
    </message>
    <message>
        <source>%1 to %2 (%3)

</source>
        <translation>%1 a %2 (%3)

</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>%1% of prompts</source>
        <translation>%1% dos avisos</translation>
    </message>
    <message>
        <source>%1-%2 (%3)</source>
        <extracomment>The hour of the day in which most breaks began: from %1 to %2, and how many (%3)</extracomment>
        <translation>%1-%2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) out of range</source>
        <translation>
            <numerusform>%n registro fora do período</numerusform>
            <numerusform>%n registros fora do período</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s) of a torn last record</source>
        <translation>
            <numerusform>%n byte de um último registro incompleto</numerusform>
            <numerusform>%n bytes de um último registro incompleto</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Could not write the %1 %2: %3</source>
        <translation>Não foi possível gravar %1 %2: %3</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>a log-in entry cannot hold a path with %1</source>
        <translation>uma entrada de login não pode conter um caminho com %1</translation>
    </message>
    <message>
        <source>a carriage return</source>
        <translation>um retorno de carro</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>uma quebra de linha</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>um caractere de controle</translation>
    </message>
    <message>
        <source>desktop sessions do not find a program whose path holds a percent sign (%)</source>
        <translation>as sessões da área de trabalho não encontram um programa cujo caminho contém um sinal de porcentagem (%)</translation>
    </message>
    <message>
        <source>Could not remove the log-in entry %1: %2</source>
        <translation>Não foi possível remover a entrada de login %1: %2</translation>
    </message>
    <message>
        <source>Kinetra cannot start at log-in from %1: %2. Move Kinetra to a folder without one.</source>
        <translation>O Kinetra não pode iniciar no login a partir de %1: %2. Mova o Kinetra para uma pasta sem esse caractere.</translation>
    </message>
    <message>
        <source>Could not make the directory %1</source>
        <translation>Não foi possível criar o diretório %1</translation>
    </message>
    <message>
        <source>log-in entry</source>
        <comment>named in &quot;Could not write the log-in entry &lt;path&gt;&quot;</comment>
        <translation>a entrada de login</translation>
    </message>
    <message>
        <source>Reminds you to take a stretching break</source>
        <extracomment>The comment of the log-in (autostart) entry, which a session&apos;s settings list</extracomment>
        <translation>Lembra você de fazer um descanso para alongamento</translation>
    </message>
</context>
<context>
    <name>BreakCycle</name>
    <message>
        <source>A window of Kinetra is open: close it first.</source>
        <translation>Há uma janela do Kinetra aberta: feche-a primeiro.</translation>
    </message>
    <message>
        <source>Kinetra is ending.</source>
        <translation>O Kinetra está sendo encerrado.</translation>
    </message>
    <message>
        <source>The break prompt is open: answer it first.</source>
        <translation>O aviso de descanso está aberto: responda-o primeiro.</translation>
    </message>
    <message>
        <source>The break prompt is open: answer it to begin the break.</source>
        <translation>O aviso de descanso está aberto: responda-o para iniciar o descanso.</translation>
    </message>
    <message>
        <source>A break is already running.</source>
        <translation>Já há um descanso em andamento.</translation>
    </message>
    <message>
        <source>A pause cannot last less than no time.</source>
        <translation>Uma pausa não pode durar menos que zero.</translation>
    </message>
    <message>
        <source>Breaks are already paused until you resume them.</source>
        <translation>Os descansos já estão em pausa até você retomá-los.</translation>
    </message>
    <message>
        <source>Breaks are already paused for longer, until %1.</source>
        <translation>Os descansos já estão em pausa por mais tempo, até %1.</translation>
    </message>
    <message>
        <source>Breaks are not paused.</source>
        <translation>Os descansos não estão em pausa.</translation>
    </message>
    <message>
        <source>Breaks are paused: there is no next break to skip.</source>
        <translation>Os descansos estão em pausa: não há próximo descanso para pular.</translation>
    </message>
    <message>
        <source>A break is running: the next wait begins when it ends.</source>
        <translation>Há um descanso em andamento: a próxima espera começa quando ele terminar.</translation>
    </message>
    <message>
        <source>There are no breaks: the interval is 0.</source>
        <translation>Não há descansos: o intervalo é 0.</translation>
    </message>
    <message>
        <source>Kinetra: time to stretch</source>
        <translation>Kinetra: hora de alongar</translation>
    </message>
    <message>
        <source>Kinetra: Finished!</source>
        <translation>Kinetra: Concluído!</translation>
    </message>
    <message>
        <source>Stretch %1 of %2: %3</source>
        <translation>Alongamento %1 de %2: %3</translation>
    </message>
    <message>
        <source>Breaks paused until %1</source>
        <translation>Descansos em pausa até %1</translation>
    </message>
    <message>
        <source>Breaks paused until you resume</source>
        <translation>Descansos em pausa até você retomar</translation>
    </message>
    <message>
        <source>No breaks: the interval is 0</source>
        <translation>Sem descansos: o intervalo é 0</translation>
    </message>
    <message>
        <source>Break waits: %1</source>
        <translation>Descanso aguardando: %1</translation>
    </message>
    <message>
        <source>Away: counted as a break</source>
        <translation>Ausência: contada como descanso</translation>
    </message>
    <message>
        <source>Break due: waiting until you close %1</source>
        <translation>Descanso pendente: aguardando você fechar %1</translation>
    </message>
    <message>
        <source>Break due now</source>
        <translation>Descanso pendente agora</translation>
    </message>
    <message>
        <source>Next stretch in less than a minute (at %1)</source>
        <translation>Próximo descanso em menos de um minuto (às %1)</translation>
    </message>
    <message numerus="yes">
        <source>Next stretch in %n minute(s) (at %1)</source>
        <translation>
            <numerusform>Próximo descanso em %n minuto (às %1)</numerusform>
            <numerusform>Próximo descanso em %n minutos (às %1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BreakSession</name>
    <message>
        <source>The settings cannot be saved. The break goes on, but the exercise it has reached will not be remembered.</source>
        <translation>Não é possível salvar as configurações. O descanso continua, mas o exercício em que ele está não será lembrado.</translation>
    </message>
</context>
<context>
    <name>Busy</name>
    <message>
        <source>camera in use</source>
        <translation>câmera em uso</translation>
    </message>
    <message>
        <source>do not disturb</source>
        <translation>não perturbe</translation>
    </message>
    <message>
        <source>microphone in use</source>
        <translation>microfone em uso</translation>
    </message>
    <message>
        <source>fullscreen window</source>
        <translation>janela em tela cheia</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Cannot read the exercise file %1: %2</source>
        <translation>Não é possível ler o arquivo de exercício %1: %2</translation>
    </message>
</context>
<context>
    <name>ControlAdaptor</name>
    <message>
        <source>No method %1 in %2</source>
        <translation>Não há método %1 em %2</translation>
    </message>
</context>
<context>
    <name>ControlCommand</name>
    <message>
        <source>&apos;%1&apos; with another command: one at a time</source>
        <translation>“%1” com outro comando: um de cada vez</translation>
    </message>
    <message>
        <source>--pause needs a time: 30m, 1h, a number of minutes, tomorrow or forever</source>
        <translation>--pause precisa de um tempo: 30m, 1h, um número de minutos, tomorrow ou forever</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no time to pause for: 30m, 1h, a number of minutes (a year at most), tomorrow or forever</source>
        <translation>“%1” não é um tempo de pausa: 30m, 1h, um número de minutos (no máximo um ano), tomorrow ou forever</translation>
    </message>
    <message>
        <source>unknown switch &apos;%1&apos; with a command to the running Kinetra</source>
        <translation>opção desconhecida “%1” com um comando para o Kinetra em execução</translation>
    </message>
    <message>
        <source>--json and --follow go with --status</source>
        <translation>--json e --follow acompanham --status</translation>
    </message>
    <message>
        <source>--json goes with --status</source>
        <translation>--json acompanha --status</translation>
    </message>
    <message>
        <source>--follow goes with --status --json</source>
        <translation>--follow acompanha --status --json</translation>
    </message>
    <message>
        <source>nothing owns %1 on the session bus</source>
        <translation>nenhum processo detém %1 no barramento de sessão</translation>
    </message>
    <message>
        <source>the running Kinetra did not answer</source>
        <translation>o Kinetra em execução não respondeu</translation>
    </message>
    <message>
        <source>Kinetra is not running (%1)</source>
        <translation>o Kinetra não está em execução (%1)</translation>
    </message>
    <message>
        <source>the running Kinetra answered with nothing</source>
        <translation>o Kinetra em execução respondeu sem conteúdo</translation>
    </message>
    <message>
        <source>could not listen to the session bus: %1</source>
        <translation>não foi possível escutar o barramento de sessão: %1</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <extracomment>Why no running copy was found: what the session bus said, and what the socket said</extracomment>
        <translation>%1, e %2</translation>
    </message>
    <message>
        <source>the running Kinetra&apos;s answer could not be read</source>
        <translation>não foi possível ler a resposta do Kinetra em execução</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>não foi possível escrever na saída padrão</translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>A panel&apos;s short text: the minutes to the next break</extracomment>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message>
        <source>due</source>
        <extracomment>A panel&apos;s short text: the break is due</extracomment>
        <translation>pendente</translation>
    </message>
    <message>
        <source>break due</source>
        <extracomment>A panel&apos;s short text: the break prompt is open</extracomment>
        <translation>descanso pendente</translation>
    </message>
    <message>
        <source>break %1/%2</source>
        <extracomment>A panel&apos;s short text: a break plays its stretch %1 of %2</extracomment>
        <translation>descanso %1/%2</translation>
    </message>
    <message>
        <source>break</source>
        <extracomment>A panel&apos;s short text: a break plays</extracomment>
        <translation>descanso</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>A panel&apos;s short text: breaks are paused</extracomment>
        <translation>em pausa</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>A panel&apos;s short text: no breaks come</extracomment>
        <translation>desligado</translation>
    </message>
    <message>
        <source>there is no session bus</source>
        <translation>não há barramento de sessão</translation>
    </message>
</context>
<context>
    <name>ControlSocket</name>
    <message>
        <source>no socket at %1</source>
        <translation>não há socket em %1</translation>
    </message>
    <message>
        <source>no copy answers on %1</source>
        <translation>nenhuma cópia responde em %1</translation>
    </message>
    <message>
        <source>%1 is held by another user</source>
        <translation>%1 pertence a outro usuário</translation>
    </message>
</context>
<context>
    <name>ControlSocketServer</name>
    <message>
        <source>A request is: %1 METHOD [SECONDS]</source>
        <translation>Uma solicitação é: %1 MÉTODO [SEGUNDOS]</translation>
    </message>
    <message>
        <source>Kinetra has not begun its break cycle yet.</source>
        <translation>O Kinetra ainda não iniciou seu ciclo de descansos.</translation>
    </message>
    <message>
        <source>%1 takes no argument</source>
        <translation>%1 não aceita argumentos</translation>
    </message>
    <message numerus="yes">
        <source>%n followers are listening already.</source>
        <translation>
            <numerusform>Já há %n seguidor escutando.</numerusform>
            <numerusform>Já há %n seguidores escutando.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pause takes a number of seconds</source>
        <translation>Pause precisa de um número de segundos</translation>
    </message>
</context>
<context>
    <name>ConvertDat</name>
    <message>
        <source>The helper library %1 (%2) has no routine CONVERTDAT.</source>
        <translation>A biblioteca auxiliar %1 (%2) não tem a rotina CONVERTDAT.</translation>
    </message>
    <message>
        <source>The helper library %1 was not found beside the program or on the library search path.</source>
        <translation>A biblioteca auxiliar %1 não foi encontrada junto ao programa nem no caminho de busca de bibliotecas.</translation>
    </message>
    <message>
        <source>The temporary directory %1 does not exist, so no animation can be shown. Set TMPDIR to a directory you can write to.</source>
        <translation>O diretório temporário %1 não existe, então nenhuma animação pode ser exibida. Defina TMPDIR como um diretório em que você possa gravar.</translation>
    </message>
    <message>
        <source>The temporary directory %1 is not a directory, so no animation can be shown. Set TMPDIR to a directory you can write to.</source>
        <translation>O diretório temporário %1 não é um diretório, então nenhuma animação pode ser exibida. Defina TMPDIR como um diretório em que você possa gravar.</translation>
    </message>
    <message>
        <source>The temporary directory %1 cannot be written, so no animation can be shown. Set TMPDIR to a directory you can write to.</source>
        <translation>Não é possível gravar no diretório temporário %1, então nenhuma animação pode ser exibida. Defina TMPDIR como um diretório em que você possa gravar.</translation>
    </message>
</context>
<context>
    <name>DesktopNotice</name>
    <message numerus="yes">
        <source>Stretch break in %n minute(s)</source>
        <translation>
            <numerusform>Descanso para alongamento em %n minuto</numerusform>
            <numerusform>Descanso para alongamento em %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stretch break in %n second(s)</source>
        <translation>
            <numerusform>Descanso para alongamento em %n segundo</numerusform>
            <numerusform>Descanso para alongamento em %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Delay 5 Minutes</source>
        <extracomment>A button of the desktop notification shown before a break</extracomment>
        <translation>Adiar 5 minutos</translation>
    </message>
    <message>
        <source>Skip This Break</source>
        <translation>Pular este descanso</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>Neck side tilt</source>
        <comment>KINTRA01 title</comment>
        <extracomment>Exercise 01&apos;s title, above its instructions.</extracomment>
        <translation>Inclinação lateral do pescoço</translation>
    </message>
    <message>
        <source>Sit tall. Slowly tilt your head, right ear towards your right shoulder, keeping the shoulder down. Hold for fifteen seconds, then tilt to the left. Go only as far as is comfortable; stop if you feel pain, dizziness or tingling.</source>
        <comment>KINTRA01 instructions</comment>
        <extracomment>Exercise 01&apos;s instructions. Reading time: 12 s: the instructions are read in that time while the figure waits, about 40 words at 200 words a minute (Japanese and Chinese: about 100 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Coluna reta. Incline devagar a cabeça, orelha direita em direção ao ombro direito, sem erguer o ombro. Mantenha por quinze segundos e incline para a esquerda. Vá só até onde for confortável; pare se sentir dor, tontura ou formigamento.</translation>
    </message>
    <message>
        <source>Wrist stretch</source>
        <comment>KINTRA02 title</comment>
        <extracomment>Exercise 02&apos;s title, above its instructions.</extracomment>
        <translation>Alongamento de punho</translation>
    </message>
    <message>
        <source>Stretch your right arm out in front, elbow straight, fingers up. Draw the fingers gently back with your other hand and hold for fifteen seconds. Then change hands. Stop if you feel pain or tingling.</source>
        <comment>KINTRA02 instructions</comment>
        <extracomment>Exercise 02&apos;s instructions. Reading time: 10.5 s: the instructions are read in that time while the figure waits, about 35 words at 200 words a minute (Japanese and Chinese: about 87 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Estenda o braço direito à frente, cotovelo reto, dedos para cima. Com a outra mão, puxe os dedos suavemente para trás e mantenha por quinze segundos. Troque de mão. Pare se sentir dor ou formigamento.</translation>
    </message>
    <message>
        <source>Shoulder shrugs</source>
        <comment>KINTRA03 title</comment>
        <extracomment>Exercise 03&apos;s title, above its instructions.</extracomment>
        <translation>Elevação dos ombros</translation>
    </message>
    <message>
        <source>Let your arms hang loosely. Breathe in and lift both shoulders towards your ears. Hold for two seconds, then breathe out and let them drop. Repeat eight times at an easy pace, keeping your jaw loose. Stop if it hurts.</source>
        <comment>KINTRA03 instructions</comment>
        <extracomment>Exercise 03&apos;s instructions. Reading time: 12 s: the instructions are read in that time while the figure waits, about 40 words at 200 words a minute (Japanese and Chinese: about 100 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Deixe os braços soltos. Inspire e erga os dois ombros em direção às orelhas. Mantenha por dois segundos, depois expire e solte-os. Repita oito vezes em ritmo tranquilo, com a mandíbula relaxada. Pare se doer.</translation>
    </message>
    <message>
        <source>Seated side bend</source>
        <comment>KINTRA04 title</comment>
        <extracomment>Exercise 04&apos;s title, above its instructions.</extracomment>
        <translation>Inclinação lateral sentado</translation>
    </message>
    <message>
        <source>Sit tall. Raise your right arm over your head and lean slowly to the left, feeling a stretch along your right side. Hold for fifteen seconds, come up and change sides. Leave it out if you have back trouble; stop at any pain.</source>
        <comment>KINTRA04 instructions</comment>
        <extracomment>Exercise 04&apos;s instructions. Reading time: 13 s: the instructions are read in that time while the figure waits, about 43 words at 200 words a minute (Japanese and Chinese: about 108 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Sente-se com a coluna reta. Erga o braço direito acima da cabeça e incline-se devagar para a esquerda, alongando o lado direito. Mantenha por quinze segundos, volte e troque de lado. Não faça se tiver problemas nas costas; pare ao sentir dor.</translation>
    </message>
    <message>
        <source>Look over your shoulder</source>
        <comment>KINTRA05 title</comment>
        <extracomment>Exercise 05&apos;s title, above its instructions.</extracomment>
        <translation>Olhar por cima do ombro</translation>
    </message>
    <message>
        <source>Sit tall, chin level. Slowly turn your head to look over your right shoulder, only as far as is comfortable, and hold for ten seconds. Turn back, then do the same to the left. Never force the turn; stop if you feel pain or dizziness.</source>
        <comment>KINTRA05 instructions</comment>
        <extracomment>Exercise 05&apos;s instructions. Reading time: 14 s: the instructions are read in that time while the figure waits, about 46 words at 200 words a minute (Japanese and Chinese: about 116 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Sente-se com a coluna reta, queixo nivelado. Vire a cabeça devagar para olhar por cima do ombro direito, só até onde for confortável, e mantenha por dez segundos. Volte e faça o mesmo para a esquerda. Nunca force o giro; pare se sentir dor ou tontura.</translation>
    </message>
    <message>
        <source>Fist and spread</source>
        <comment>KINTRA06 title</comment>
        <extracomment>Exercise 06&apos;s title, above its instructions.</extracomment>
        <translation>Mão fechada e aberta</translation>
    </message>
    <message>
        <source>Raise your hands in front of you. Make a soft fist for two seconds, then spread your fingers wide for two seconds. Six times, then let your hands rest. Never squeeze hard; stop if it hurts.</source>
        <comment>KINTRA06 instructions</comment>
        <extracomment>Exercise 06&apos;s instructions. Reading time: 11 s: the instructions are read in that time while the figure waits, about 36 words at 200 words a minute (Japanese and Chinese: about 91 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Erga as mãos à sua frente. Feche as mãos sem força por dois segundos, depois abra bem os dedos por dois segundos. Seis vezes; depois descanse as mãos. Nunca aperte com força; pare se doer.</translation>
    </message>
    <message>
        <source>Upper back stretch</source>
        <comment>KINTRA07 title</comment>
        <extracomment>Exercise 07&apos;s title, above its instructions.</extracomment>
        <translation>Alongamento da parte alta das costas</translation>
    </message>
    <message>
        <source>Link your fingers and stretch your arms out in front at shoulder height. Round your upper back, let your head drop a little and push your hands away. Hold for fifteen seconds, then sit up slowly. Twice. Stop if you feel pain.</source>
        <comment>KINTRA07 instructions</comment>
        <extracomment>Exercise 07&apos;s instructions. Reading time: 13 s: the instructions are read in that time while the figure waits, about 43 words at 200 words a minute (Japanese and Chinese: about 108 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Entrelace os dedos e estenda os braços à frente, na altura dos ombros. Arredonde a parte alta das costas, deixe a cabeça cair um pouco e afaste as mãos. Mantenha por quinze segundos e endireite-se devagar. Duas vezes. Pare se sentir dor.</translation>
    </message>
    <message>
        <source>Leg lift and ankle flex</source>
        <comment>KINTRA08 title</comment>
        <extracomment>Exercise 08&apos;s title, above its instructions.</extracomment>
        <translation>Perna estendida e tornozelo</translation>
    </message>
    <message>
        <source>Sit tall and hold the sides of your seat. Straighten your right knee and pull your toes towards you; hold for five seconds. Point your toes away, hold again, then lower the foot. Change legs. Stop if your knee hurts.</source>
        <comment>KINTRA08 instructions</comment>
        <extracomment>Exercise 08&apos;s instructions. Reading time: 12 s: the instructions are read in that time while the figure waits, about 40 words at 200 words a minute (Japanese and Chinese: about 100 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Coluna reta, segure as laterais do assento. Estique o joelho direito e puxe os dedos do pé para você; mantenha cinco segundos. Aponte-os para frente, mantenha de novo e abaixe o pé. Troque de perna. Pare se o joelho doer.</translation>
    </message>
    <message>
        <source>Cross-body shoulder stretch</source>
        <comment>KINTRA09 title</comment>
        <extracomment>Exercise 09&apos;s title, above its instructions.</extracomment>
        <translation>Alongamento cruzado do ombro</translation>
    </message>
    <message>
        <source>Bring your right arm across your chest. With your left hand, hold it above the elbow and draw it gently closer until you feel a stretch in the shoulder. Hold for fifteen seconds, then change arms and hold again. Stop if you feel pain.</source>
        <comment>KINTRA09 instructions</comment>
        <extracomment>Exercise 09&apos;s instructions. Reading time: 13.5 s: the instructions are read in that time while the figure waits, about 45 words at 200 words a minute (Japanese and Chinese: about 112 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Leve o braço direito à frente do peito. Com a mão esquerda, segure-o acima do cotovelo e puxe-o suavemente para perto até sentir o alongamento no ombro. Mantenha por quinze segundos, depois troque de braço e mantenha de novo. Pare se sentir dor.</translation>
    </message>
    <message>
        <source>Calf raises</source>
        <comment>KINTRA10 title</comment>
        <extracomment>Exercise 10&apos;s title, above its instructions.</extracomment>
        <translation>Elevação de panturrilha</translation>
    </message>
    <message>
        <source>Stand tall, holding your desk or a wall, not a chair that may roll. Rise slowly onto your toes, hold two seconds, lower slowly. Eight times. Stop if your feet or calves hurt.</source>
        <comment>KINTRA10 instructions</comment>
        <extracomment>Exercise 10&apos;s instructions. Reading time: 10 s: the instructions are read in that time while the figure waits, about 33 words at 200 words a minute (Japanese and Chinese: about 83 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Em pé, segure a mesa ou uma parede, não uma cadeira com rodinhas. Suba devagar na ponta dos pés, mantenha dois segundos, desça devagar. Oito vezes. Pare se doerem pés ou panturrilhas.</translation>
    </message>
    <message>
        <source>Chest opener</source>
        <comment>KINTRA11 title</comment>
        <extracomment>Exercise 11&apos;s title, above its instructions.</extracomment>
        <translation>Abertura do peito</translation>
    </message>
    <message>
        <source>Stand tall, feet hip-width apart; with knee or balance problems, sit on the front of your chair instead. Link your hands behind your back, gently straighten your arms, draw your shoulders back and lift your chest. Hold for twenty seconds, breathing slowly. Stop if it hurts.</source>
        <comment>KINTRA11 instructions</comment>
        <extracomment>Exercise 11&apos;s instructions. Reading time: 14 s: the instructions are read in that time while the figure waits, about 46 words at 200 words a minute (Japanese and Chinese: about 116 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Em pé, pés na largura do quadril; com problemas de joelho ou equilíbrio, sente-se na beira da cadeira. Entrelace as mãos atrás das costas, estique suavemente os braços, leve os ombros para trás e erga o peito. Mantenha por vinte segundos, respirando devagar. Pare se doer.</translation>
    </message>
    <message>
        <source>Standing back bend</source>
        <comment>KINTRA12 title</comment>
        <extracomment>Exercise 12&apos;s title, above its instructions.</extracomment>
        <translation>Extensão das costas em pé</translation>
    </message>
    <message>
        <source>Stand by your desk, ready to hold it, hands on your lower back. With soft knees, lean back a little, looking ahead, for ten seconds. Twice. Leave it out if you have back trouble; stop if you feel pain or dizziness.</source>
        <comment>KINTRA12 instructions</comment>
        <extracomment>Exercise 12&apos;s instructions. Reading time: 13 s: the instructions are read in that time while the figure waits, about 43 words at 200 words a minute (Japanese and Chinese: about 108 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Fique em pé junto à mesa, para poder se segurar, mãos na lombar. Com os joelhos soltos, incline-se um pouco para trás, olhando à frente, por dez segundos. Duas vezes. Não faça se tiver problemas nas costas; pare se sentir dor ou tontura.</translation>
    </message>
    <message>
        <source>Slow breathing</source>
        <comment>KINTRA13 title</comment>
        <extracomment>Exercise 13&apos;s title, above its instructions.</extracomment>
        <translation>Respiração lenta</translation>
    </message>
    <message>
        <source>Rest your hands on your belly. Breathe in slowly through your nose for a count of four, feeling your belly widen. Breathe out gently for a count of six. Four times at your own pace. Stop and breathe normally if you feel light-headed.</source>
        <comment>KINTRA13 instructions</comment>
        <extracomment>Exercise 13&apos;s instructions. Reading time: 13 s: the instructions are read in that time while the figure waits, about 43 words at 200 words a minute (Japanese and Chinese: about 108 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Apoie as mãos na barriga. Inspire devagar pelo nariz contando até quatro, sentindo a barriga se expandir. Expire suavemente contando até seis. Quatro vezes, no seu ritmo. Pare e respire normalmente se sentir tontura.</translation>
    </message>
    <message>
        <source>Triceps stretch</source>
        <comment>KINTRA14 title</comment>
        <extracomment>Exercise 14&apos;s title, above its instructions.</extracomment>
        <translation>Alongamento do tríceps</translation>
    </message>
    <message>
        <source>Raise your right arm, bend the elbow and let your hand slide down behind your head towards your back, the elbow pointing up. Only go as far as is comfortable. Hold for fifteen seconds, then change arms and hold again. Stop if you feel pain.</source>
        <comment>KINTRA14 instructions</comment>
        <extracomment>Exercise 14&apos;s instructions. Reading time: 13.5 s: the instructions are read in that time while the figure waits, about 45 words at 200 words a minute (Japanese and Chinese: about 112 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Erga o braço direito, dobre o cotovelo e deslize a mão por trás da cabeça em direção às costas, cotovelo para cima. Vá só até onde for confortável. Mantenha por quinze segundos, depois troque de braço e mantenha de novo. Pare se sentir dor.</translation>
    </message>
    <message>
        <source>Slow nod</source>
        <comment>KINTRA15 title</comment>
        <extracomment>Exercise 15&apos;s title, above its instructions.</extracomment>
        <translation>Aceno lento</translation>
    </message>
    <message>
        <source>Sit tall. Slowly lower your chin towards your chest until you feel a gentle stretch in the back of your neck, and hold for fifteen seconds. Then lift your head slowly and look up a little, without tipping it far back. Stop if you feel pain or dizziness.</source>
        <comment>KINTRA15 instructions</comment>
        <extracomment>Exercise 15&apos;s instructions. Reading time: 14.5 s: the instructions are read in that time while the figure waits, about 48 words at 200 words a minute (Japanese and Chinese: about 120 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Sente-se com a coluna reta. Abaixe devagar o queixo em direção ao peito até sentir um leve alongamento na nuca e mantenha por quinze segundos. Depois erga a cabeça devagar e olhe um pouco para cima, sem incliná-la muito para trás. Pare se sentir dor ou tontura.</translation>
    </message>
    <message>
        <source>Knee hug</source>
        <comment>KINTRA16 title</comment>
        <extracomment>Exercise 16&apos;s title, above its instructions.</extracomment>
        <translation>Joelho ao peito</translation>
    </message>
    <message>
        <source>Sit tall. Lift your right knee towards your chest and hold your shin with both hands, back straight. Hold for ten seconds, breathing easily, then lower the foot and do the same with the left leg. Stop if you feel pain.</source>
        <comment>KINTRA16 instructions</comment>
        <extracomment>Exercise 16&apos;s instructions. Reading time: 12.5 s: the instructions are read in that time while the figure waits, about 41 words at 200 words a minute (Japanese and Chinese: about 104 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Sente-se com a coluna reta. Leve o joelho direito ao peito e segure a canela com as duas mãos, costas retas. Mantenha por dez segundos, respirando tranquilamente; depois abaixe o pé e repita com a perna esquerda. Pare se sentir dor.</translation>
    </message>
    <message>
        <source>Shoulder blade squeeze</source>
        <comment>KINTRA17 title</comment>
        <extracomment>Exercise 17&apos;s title, above its instructions.</extracomment>
        <translation>Aperto das escápulas</translation>
    </message>
    <message>
        <source>Sit tall, away from the chair back, elbows bent and forearms pointing forward. Draw your elbows back and gently squeeze your shoulder blades together. Hold for five seconds, then release. Repeat five times. Stop if you feel pain.</source>
        <comment>KINTRA17 instructions</comment>
        <extracomment>Exercise 17&apos;s instructions. Reading time: 11.5 s: the instructions are read in that time while the figure waits, about 38 words at 200 words a minute (Japanese and Chinese: about 95 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Sente-se com a coluna reta, longe do encosto, cotovelos dobrados e antebraços para a frente. Leve os cotovelos para trás e aproxime suavemente as escápulas. Mantenha por cinco segundos e solte. Repita cinco vezes. Pare se sentir dor.</translation>
    </message>
    <message>
        <source>Eye rest</source>
        <comment>KINTRA18 title</comment>
        <extracomment>Exercise 18&apos;s title, above its instructions.</extracomment>
        <translation>Descanso para os olhos</translation>
    </message>
    <message>
        <source>Look at something far away for fifteen seconds. Then, head still, look slowly up, down, left and right, two seconds each. Close your eyes and cover them lightly with your palms for ten seconds, then blink and look back. Stop if your eyes hurt.</source>
        <comment>KINTRA18 instructions</comment>
        <extracomment>Exercise 18&apos;s instructions. Reading time: 13.5 s: the instructions are read in that time while the figure waits, about 45 words at 200 words a minute (Japanese and Chinese: about 112 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Olhe ao longe por quinze segundos. Depois, sem mexer a cabeça, olhe devagar para cima, baixo, esquerda e direita, dois segundos cada. Feche os olhos e cubra-os de leve com as palmas por dez segundos; pisque e volte a olhar. Pare se os olhos doerem.</translation>
    </message>
    <message>
        <source>Reach for the ceiling</source>
        <comment>KINTRA19 title</comment>
        <extracomment>Exercise 19&apos;s title, above its instructions.</extracomment>
        <translation>Braços para o teto</translation>
    </message>
    <message>
        <source>Link your fingers and raise your arms above your head, palms to the ceiling. Reach up as if growing taller and hold for fifteen seconds, breathing calmly. Lower your arms slowly. Twice. Stop if your shoulders or back hurt.</source>
        <comment>KINTRA19 instructions</comment>
        <extracomment>Exercise 19&apos;s instructions. Reading time: 12 s: the instructions are read in that time while the figure waits, about 40 words at 200 words a minute (Japanese and Chinese: about 100 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Entrelace os dedos e erga os braços acima da cabeça, palmas para o teto. Estique-se como se crescesse e mantenha por quinze segundos, respirando com calma. Abaixe os braços devagar. Duas vezes. Pare se os ombros ou as costas doerem.</translation>
    </message>
    <message>
        <source>Seated forward fold</source>
        <comment>KINTRA20 title</comment>
        <extracomment>Exercise 20&apos;s title, above its instructions.</extracomment>
        <translation>Flexão à frente na cadeira</translation>
    </message>
    <message>
        <source>Push your chair back and sit near its front, feet apart. Breathe out and fold forward slowly, head and arms hanging. Rest for twenty seconds, then roll up slowly, head last. Leave it out if you have back trouble; stop if you feel dizzy.</source>
        <comment>KINTRA20 instructions</comment>
        <extracomment>Exercise 20&apos;s instructions. Reading time: 13.5 s: the instructions are read in that time while the figure waits, about 45 words at 200 words a minute (Japanese and Chinese: about 112 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Afaste a cadeira e sente-se perto da beira dela, pés afastados. Expire e incline-se devagar para a frente, cabeça e braços soltos. Descanse por vinte segundos e depois suba devagar, a cabeça por último. Não faça se tiver problemas nas costas; pare se sentir tontura.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Kinetra Help</source>
        <translation>Ajuda do Kinetra</translation>
    </message>
</context>
<context>
    <name>IdleTime</name>
    <message>
        <source>no X server</source>
        <translation>não há servidor X</translation>
    </message>
    <message>
        <source>the X server has no screen-saver extension</source>
        <translation>o servidor X não tem a extensão de proteção de tela</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>não há barramento de sessão</translation>
    </message>
    <message>
        <source>the desktop does not tell the idle time</source>
        <translation>a área de trabalho não informa o tempo de inatividade</translation>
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
        <translation>%1 de %2 · faltam %3</translation>
    </message>
    <message>
        <source>Whole break · %1 left</source>
        <translation>Descanso inteiro · faltam %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Could not read the settings file %1</source>
        <translation>Não foi possível ler o arquivo de configurações %1</translation>
    </message>
    <message>
        <source>settings file</source>
        <comment>named in &quot;Could not write the settings file &lt;path&gt;&quot;</comment>
        <translation>o arquivo de configurações</translation>
    </message>
    <message>
        <source>record file</source>
        <comment>named in &quot;Could not write the record file &lt;path&gt;&quot;</comment>
        <translation>o arquivo de registros</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>There is no private runtime directory for this user.</source>
        <translation>Não há um diretório de execução privado para este usuário.</translation>
    </message>
    <message>
        <source>Could not make the directory %1: %2</source>
        <translation>Não foi possível criar o diretório %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a directory of this user&apos;s own.</source>
        <translation>%1 não é um diretório do próprio usuário.</translation>
    </message>
    <message>
        <source>%1 is open to other users and could not be closed: %2</source>
        <translation>%1 está aberto a outros usuários e não foi possível fechá-lo: %2</translation>
    </message>
    <message>
        <source>The path %1 is too long for a local socket.</source>
        <translation>O caminho %1 é longo demais para um socket local.</translation>
    </message>
    <message>
        <source>Could not lock %1: %2</source>
        <translation>Não foi possível bloquear %1: %2</translation>
    </message>
    <message>
        <source>Could not listen on %1: %2</source>
        <translation>Não foi possível escutar em %1: %2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>A 256 color display is recommended for using Kinetra.</source>
        <translation>Recomenda-se uma tela de 256 cores para usar o Kinetra.</translation>
    </message>
    <message>
        <source>There are no stretches on the disk.</source>
        <translation>Não há alongamentos no disco.</translation>
    </message>
    <message>
        <source>Error at Start Up %1</source>
        <extracomment>A message box: %1 is what went wrong</extracomment>
        <translation>Erro ao iniciar %1</translation>
    </message>
</context>
<context>
    <name>StartupForms</name>
    <message>
        <source>%1 – next stretch at %2</source>
        <extracomment>The minimised main window&apos;s title: the program&apos;s name and the time of the next break</extracomment>
        <translation>%1 – próximo descanso às %2</translation>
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
        <translation>Uso: kinetra [-STARTUP] [-QWM]
     kinetra --statistics [--days N] [--csv [--records]]
     kinetra --statistics --window
     kinetra --status [--json [--follow]]
     kinetra --pause WHEN | --resume | --skip | --stretch-now
     kinetra --version | --help

  -STARTUP       inicia minimizado, sem o formulário inicial
  -QWM           modo de diagnóstico: rastros na saída de erro, um aviso de
                 descanso a cada poucos segundos
  --statistics   mostra o que diz o histórico de respostas: as respostas por
                 dia e os totais
  --days N       só os últimos N dias, incluindo hoje, nenhum antes do primeiro
                 registro (sem esta opção: todos os dias desde o primeiro registro)
  --csv          as respostas por dia em CSV (RFC 4180, fim de linha CRLF), com o
                 cabeçalho
                 date,begun,delayed_1,delayed_5,cancelled,no_answer,other,
                 stretch_now,restored,away,woken
  --records      com --csv: uma linha por registro, date,time,code,answer
  --window       abre a janela de estatísticas em vez de imprimir
  --status       mostra o que o Kinetra em execução está fazendo (a frase do
                 ícone de status)
  --json         com --status: um objeto JSON com o texto, a dica e a classe
                 para um painel
  --follow       com --json: mais uma linha a cada mudança, até o Kinetra terminar
  --pause WHEN   sem descansos por 30m, 1h, um número de minutos, até tomorrow
                 (a próxima meia-noite) ou forever (até --resume)
  --resume       encerra a pausa: o próximo descanso vem após um intervalo
                 completo
  --skip         pula o próximo descanso: um intervalo completo a partir de agora
  --stretch-now  inicia um descanso agora
  --version      mostra a versão
  --help         mostra este texto

Os comandos chegam ao Kinetra em execução pelo barramento de sessão ou, se não
houver um, pelo seu socket de instância única. Eles terminam com 0 quando
concluídos, 1 quando o Kinetra não pode agir agora (o motivo vai para a saída
de erro), 2 com um argumento inválido e 3 quando nenhum Kinetra está em execução.
</translation>
    </message>
    <message>
        <source>--days needs a whole number of days, 1 or more, not &apos;%1&apos;</source>
        <translation>--days precisa de um número inteiro de dias, 1 ou mais, não “%1”</translation>
    </message>
    <message>
        <source>unknown switch &apos;%1&apos; with --statistics (kinetra --help lists them)</source>
        <translation>opção desconhecida “%1” com --statistics (kinetra --help lista as opções)</translation>
    </message>
    <message>
        <source>--records goes with --csv</source>
        <translation>--records acompanha --csv</translation>
    </message>
    <message>
        <source>No breaks recorded yet (no answer log at %1).</source>
        <translation>Nenhum descanso registrado ainda (não há histórico de respostas em %1).</translation>
    </message>
    <message>
        <source>Answer log: %1</source>
        <translation>Histórico de respostas: %1</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>não foi possível escrever na saída padrão</translation>
    </message>
    <message>
        <source>unknown switch %1; kinetra --help lists the switches</source>
        <translation>opção desconhecida %1; kinetra --help lista as opções</translation>
    </message>
    <message>
        <source>there is no display to open (DISPLAY is not set); kinetra --help lists what works without one</source>
        <translation>não há tela para abrir (DISPLAY não está definida); kinetra --help lista o que funciona sem ela</translation>
    </message>
    <message numerus="yes">
        <source>left out %n record(s) out of range</source>
        <translation>
            <numerusform>%n registro fora do período foi excluído</numerusform>
            <numerusform>%n registros fora do período foram excluídos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %n byte(s) of a torn last record</source>
        <translation>
            <numerusform>%n byte de um último registro incompleto foi ignorado</numerusform>
            <numerusform>%n bytes de um último registro incompleto foram ignorados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Begun</source>
        <comment>answer kind</comment>
        <translation>Iniciados</translation>
    </message>
    <message>
        <source>Delayed 1 min</source>
        <comment>answer kind</comment>
        <translation>Adiados 1 min</translation>
    </message>
    <message>
        <source>Delayed 5 min</source>
        <comment>answer kind</comment>
        <translation>Adiados 5 min</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <comment>answer kind</comment>
        <translation>Cancelados</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>answer kind</comment>
        <translation>Sem resposta</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>answer kind</comment>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Stretch Now</source>
        <comment>answer kind</comment>
        <translation>Alongar agora</translation>
    </message>
    <message>
        <source>Restored</source>
        <comment>answer kind</comment>
        <translation>Restaurados</translation>
    </message>
    <message>
        <source>Away</source>
        <comment>answer kind</comment>
        <translation>Ausência</translation>
    </message>
    <message>
        <source>Woken</source>
        <comment>answer kind</comment>
        <translation>Despertar</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>month name, year</comment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Week from %1</source>
        <translation>Semana de %1</translation>
    </message>
    <message>
        <source>no record</source>
        <comment>a cell of the table, read by a screen reader</comment>
        <translation>sem registro</translation>
    </message>
    <message>
        <source>%1: no record</source>
        <comment>a bar&apos;s tip: the day, week or month</comment>
        <translation>%1: sem registro</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a bar&apos;s tip: answer kind, count</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Kinetra Statistics</source>
        <translation>Estatísticas do Kinetra</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source>Last &amp;7 days</source>
        <translation>Últimos &amp;7 dias</translation>
    </message>
    <message>
        <source>Last &amp;30 days</source>
        <translation>Últimos &amp;30 dias</translation>
    </message>
    <message>
        <source>Last 12 &amp;months</source>
        <translation>Últimos 12 &amp;meses</translation>
    </message>
    <message>
        <source>&amp;Everything</source>
        <translation>&amp;Tudo</translation>
    </message>
    <message>
        <source>No breaks recorded yet</source>
        <translation>Nenhum descanso registrado ainda</translation>
    </message>
    <message>
        <source>Breaks begun by hour of the day</source>
        <translation>Descansos iniciados por hora do dia</translation>
    </message>
    <message>
        <source>Breaks begun</source>
        <translation>Descansos iniciados</translation>
    </message>
    <message>
        <source>Chart of the breaks begun by hour of the day</source>
        <translation>Gráfico dos descansos iniciados por hora do dia</translation>
    </message>
    <message>
        <source>In this range</source>
        <translation>Neste período</translation>
    </message>
    <message>
        <source>The same as a ta&amp;ble:</source>
        <translation>O mesmo em ta&amp;bela:</translation>
    </message>
    <message>
        <source>&amp;Save as CSV…</source>
        <translation>&amp;Salvar como CSV…</translation>
    </message>
    <message>
        <source>The &amp;daily table…</source>
        <translation>A tabela &amp;diária…</translation>
    </message>
    <message>
        <source>Every &amp;record…</source>
        <translation>Todos os &amp;registros…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Answers per day</source>
        <translation>Respostas por dia</translation>
    </message>
    <message>
        <source>Answers per week</source>
        <translation>Respostas por semana</translation>
    </message>
    <message>
        <source>Answers per month</source>
        <translation>Respostas por mês</translation>
    </message>
    <message>
        <source>Chart of the answers per day</source>
        <translation>Gráfico das respostas por dia</translation>
    </message>
    <message>
        <source>Chart of the answers per week</source>
        <translation>Gráfico das respostas por semana</translation>
    </message>
    <message>
        <source>Chart of the answers per month</source>
        <translation>Gráfico das respostas por mês</translation>
    </message>
    <message>
        <source>%1 to %2: %3, %4. The table below holds the same numbers.</source>
        <comment>first day, last day, breaks, prompts</comment>
        <translation>De %1 a %2: %3, %4. A tabela abaixo tem os mesmos números.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln breaks taken</source>
        <translation>
            <numerusform>%Ln descanso feito</numerusform>
            <numerusform>%Ln descansos feitos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln prompts</source>
        <translation>
            <numerusform>%Ln aviso</numerusform>
            <numerusform>%Ln avisos</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <comment>the first column of the table</comment>
        <translation>Data</translation>
    </message>
    <message numerus="yes">
        <source>%Ln breaks</source>
        <translation>
            <numerusform>%Ln descanso</numerusform>
            <numerusform>%Ln descansos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2: %3</source>
        <comment>a bar&apos;s tip: hour, next hour, breaks</comment>
        <translation>De %1 a %2: %3</translation>
    </message>
    <message>
        <source>Breaks taken: %1</source>
        <translation>Descansos feitos: %1</translation>
    </message>
    <message>
        <source>Prompts: %1</source>
        <translation>Avisos: %1</translation>
    </message>
    <message>
        <source>Begun at once: %1 of prompts</source>
        <comment>a percentage</comment>
        <translation>Iniciados na hora: %1 dos avisos</translation>
    </message>
    <message>
        <source>Longest run of days with a break: %1</source>
        <translation>Maior sequência de dias com descanso: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <translation>
            <numerusform>%Ln dia</numerusform>
            <numerusform>%Ln dias</numerusform>
        </translation>
    </message>
    <message>
        <source>Average breaks on a day with any: %1</source>
        <translation>Média de descansos por dia com algum: %1</translation>
    </message>
    <message>
        <source>Most breaks begun: no break yet</source>
        <translation>Hora com mais descansos: nenhum descanso ainda</translation>
    </message>
    <message>
        <source>Most breaks begun: %1 to %2 (%3)</source>
        <comment>hour, next hour, breaks</comment>
        <translation>Hora com mais descansos: de %1 a %2 (%3)</translation>
    </message>
    <message>
        <source>Left out: %1 out of range.</source>
        <translation>Excluídos: %1 fora do período.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln records</source>
        <translation>
            <numerusform>%Ln registro</numerusform>
            <numerusform>%Ln registros</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped: %1 of a torn last record.</source>
        <translation>Ignorados: %1 de um último registro incompleto.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln byte</numerusform>
            <numerusform>%Ln bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>CSV file</source>
        <comment>named in &quot;Could not write the CSV file &lt;path&gt;&quot;</comment>
        <translation>o arquivo CSV</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Salvar como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Arquivos CSV (*.csv);;Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>StretchFile</name>
    <message>
        <source>The %1 has %2 characters; at most %3 fit.</source>
        <translation>O %1 tem %2 caracteres; cabem no máximo %3.</translation>
    </message>
    <message>
        <source>The %1 holds the character &quot;%2&quot;, which the file cannot store.</source>
        <translation>O %1 contém o caractere “%2”, que o arquivo não pode armazenar.</translation>
    </message>
    <message>
        <source>title</source>
        <translation>título</translation>
    </message>
    <message>
        <source>instructions</source>
        <translation>texto das instruções</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>E&amp;xit Kinetra</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>Sa&amp;ir do Kinetra</translation>
    </message>
    <message>
        <source>&amp;Stretch Now</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>&amp;Alongar agora</translation>
    </message>
    <message>
        <source>&amp;Pause Breaks</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>&amp;Pausar descansos</translation>
    </message>
    <message>
        <source>For &amp;30 Minutes</source>
        <extracomment>A command of the Pause Breaks submenu of the status icon&apos;s menu</extracomment>
        <translation>Por &amp;30 minutos</translation>
    </message>
    <message>
        <source>For &amp;1 Hour</source>
        <extracomment>A command of the Pause Breaks submenu of the status icon&apos;s menu</extracomment>
        <translation>Por &amp;1 hora</translation>
    </message>
    <message>
        <source>For &amp;2 Hours</source>
        <extracomment>A command of the Pause Breaks submenu of the status icon&apos;s menu</extracomment>
        <translation>Por &amp;2 horas</translation>
    </message>
    <message>
        <source>Until &amp;Tomorrow</source>
        <extracomment>A command of the Pause Breaks submenu of the status icon&apos;s menu</extracomment>
        <translation>Até a&amp;manhã</translation>
    </message>
    <message>
        <source>Until I &amp;Resume</source>
        <extracomment>A command of the Pause Breaks submenu of the status icon&apos;s menu</extracomment>
        <translation>Até eu &amp;retomar</translation>
    </message>
    <message>
        <source>&amp;Resume Breaks</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>&amp;Retomar descansos</translation>
    </message>
    <message>
        <source>S&amp;kip the Next Break</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>P&amp;ular o próximo descanso</translation>
    </message>
    <message>
        <source>&amp;Options…</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>&amp;Opções…</translation>
    </message>
    <message>
        <source>P&amp;references…</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>Pre&amp;ferências…</translation>
    </message>
    <message>
        <source>S&amp;tatistics…</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>Es&amp;tatísticas…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Start at &amp;Log-in</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>Iniciar no &amp;login</translation>
    </message>
</context>
<context>
    <name>WindowCommands</name>
    <message>
        <source>Options</source>
        <comment>the window named in &quot;Break due: waiting until you close Options&quot;</comment>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Preferences</source>
        <comment>the window named in &quot;Break due: waiting until you close Preferences&quot;</comment>
        <translation>Preferências</translation>
    </message>
</context>
<context>
    <name>frmControl</name>
    <message>
        <source>&amp;Begin Stretch</source>
        <translation>&amp;Iniciar descanso</translation>
    </message>
    <message>
        <source>&amp;Cancel this Stretch</source>
        <translation>&amp;Cancelar descanso</translation>
    </message>
    <message>
        <source>Delay for &amp;1 Minute</source>
        <translation>Adiar &amp;1 minuto</translation>
    </message>
    <message>
        <source>Delay for &amp;5 Minutes</source>
        <translation>Adiar &amp;5 minutos</translation>
    </message>
    <message>
        <source>Kinetra Control</source>
        <translation>Controle do Kinetra</translation>
    </message>
    <message>
        <source>Time to stretch</source>
        <translation>Hora de alongar</translation>
    </message>
    <message>
        <source>A few easy minutes for your body</source>
        <translation>Alguns minutos tranquilos para o seu corpo</translation>
    </message>
</context>
<context>
    <name>frmDone</name>
    <message numerus="yes">
        <source>Next stretch in %Ln minutes.</source>
        <translation>
            <numerusform>Próximo descanso em %Ln minuto.</numerusform>
            <numerusform>Próximo descanso em %Ln minutos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>Concluído!</translation>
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
        <translation>Título</translation>
    </message>
    <message>
        <source>End this &amp;Session</source>
        <translation>&amp;Encerrar sessão</translation>
    </message>
    <message>
        <source>E&amp;xit Kinetra</source>
        <translation>Sa&amp;ir do Kinetra</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Previous Stretch</source>
        <translation>&lt;&lt; &amp;Anterior</translation>
    </message>
    <message>
        <source>&amp;Next Stretch &gt;&gt;</source>
        <translation>&amp;Próximo &gt;&gt;</translation>
    </message>
    <message>
        <source>The exercise of this break and the time left in it</source>
        <translation>O exercício deste descanso e o tempo que falta nele</translation>
    </message>
    <message>
        <source>Time gone in this exercise</source>
        <translation>Tempo decorrido neste exercício</translation>
    </message>
    <message>
        <source>The time left in this exercise and the exercises still to come</source>
        <translation>O tempo que falta neste exercício e nos exercícios seguintes</translation>
    </message>
    <message>
        <source>No exercise on show</source>
        <translation>Nenhum exercício em exibição</translation>
    </message>
    <message>
        <source>No break on show</source>
        <translation>Nenhum descanso em exibição</translation>
    </message>
    <message numerus="yes">
        <source>%Ln seconds left</source>
        <translation>
            <numerusform>Falta %Ln segundo</numerusform>
            <numerusform>Faltam %Ln segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t locate the help file.</source>
        <translation>Não foi possível encontrar o arquivo de ajuda.</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Minutes between breaks:</source>
        <translation>Minutos entre descansos:</translation>
    </message>
    <message>
        <source>Number of stretches per break:</source>
        <translation>Alongamentos por descanso:</translation>
    </message>
    <message>
        <source>Enable sounds between stretches:</source>
        <translation>Som entre alongamentos:</translation>
    </message>
    <message>
        <source>Enable 5 second Warning:</source>
        <translation>Alerta de 5 segundos:</translation>
    </message>
    <message>
        <source>Enable sound when time to stretch:</source>
        <translation>Som na hora de alongar:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Stat&amp;istics…</source>
        <translation>Es&amp;tatísticas…</translation>
    </message>
    <message>
        <source>P&amp;references…</source>
        <translation>Pre&amp;ferências…</translation>
    </message>
    <message>
        <source>Start Kinetra when I &amp;log in</source>
        <translation>Iniciar o Kinetra ao fazer &amp;login</translation>
    </message>
</context>
<context>
    <name>frmPreferences</name>
    <message>
        <source>Off</source>
        <comment>no notice before a break</comment>
        <translation>Desligada</translation>
    </message>
    <message numerus="yes">
        <source>%Ln seconds</source>
        <comment>notice before a break</comment>
        <translation>
            <numerusform>%Ln segundo</numerusform>
            <numerusform>%Ln segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>&amp;Count time away from the computer as a break</source>
        <translation>&amp;Contar o tempo longe do computador como descanso</translation>
    </message>
    <message>
        <source>Minutes &amp;away that count:</source>
        <translation>Minutos de &amp;ausência que contam:</translation>
    </message>
    <message>
        <source>&amp;Hold the prompt back while I am busy</source>
        <translation>&amp;Reter o aviso enquanto eu estiver ocupado</translation>
    </message>
    <message>
        <source>For at &amp;most (minutes):</source>
        <translation>Por no &amp;máximo (minutos):</translation>
    </message>
    <message>
        <source>&amp;No prompt at wake-up: a suspend counts as a break</source>
        <translation>&amp;Nenhum aviso ao despertar: a suspensão conta como descanso</translation>
    </message>
    <message>
        <source>Notice &amp;before a break:</source>
        <translation>Notificação an&amp;tes do descanso:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>no idle source</source>
        <translation>nenhuma fonte de inatividade</translation>
    </message>
    <message>
        <source>Unavailable here: %1</source>
        <comment>why the time away cannot be told</comment>
        <translation>Indisponível aqui: %1</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>To get the most out of each of these stretches, please read the instructions carefully before you begin. As with all exercise programs, if you have a pre-existing medical condition, suffer from any physical or stress-related disorders or conditions, present or past, or are under the care of a physician or physical therapist, please check with them before trying these stretches.</source>
        <translation>Para aproveitar ao máximo cada um destes alongamentos, leia as instruções com atenção antes de começar. Como em qualquer programa de exercícios, se você tem uma condição médica preexistente, sofre ou já sofreu de algum distúrbio ou condição física ou relacionada ao estresse, ou está sob os cuidados de um médico ou fisioterapeuta, consulte-o antes de experimentar estes alongamentos.</translation>
    </message>
    <message>
        <source>Next Break will occur in</source>
        <comment>the start of a sentence ended by a number field and &quot;minutes.&quot;</comment>
        <translation>O próximo descanso será daqui a</translation>
    </message>
    <message>
        <source>minutes.</source>
        <comment>after the number field of &quot;Next Break will occur in&quot;; any number</comment>
        <translation>minutos.</translation>
    </message>
    <message>
        <source>Number of stretches per break:</source>
        <translation>Alongamentos por descanso:</translation>
    </message>
    <message>
        <source>&amp;Stretch Now</source>
        <translation>&amp;Alongar agora</translation>
    </message>
    <message>
        <source>&amp;Wait to Stretch</source>
        <translation>&amp;Esperar</translation>
    </message>
</context>
<context>
    <name>kinetra-pack</name>
    <message>
        <source>%1 is not a number: &quot;%2&quot;</source>
        <translation>%1 não é um número: “%2”</translation>
    </message>
    <message>
        <source>%1 is a whole number from 1 to 100</source>
        <translation>%1 é um número inteiro de 1 a 100</translation>
    </message>
    <message>
        <source>%1 is 0 to 600 seconds</source>
        <translation>%1 vai de 0 a 600 segundos</translation>
    </message>
    <message>
        <source>expected &quot;position = SECONDS&quot;</source>
        <translation>esperava-se “position = SECONDS”</translation>
    </message>
    <message>
        <source>the position time</source>
        <translation>o tempo de posicionamento</translation>
    </message>
    <message>
        <source>the hold time</source>
        <translation>o tempo de manutenção</translation>
    </message>
    <message>
        <source>the number of holds</source>
        <translation>o número de manutenções</translation>
    </message>
    <message>
        <source>the number of repetitions</source>
        <translation>o número de repetições</translation>
    </message>
    <message>
        <source>a routine line is &quot;position = S&quot;, &quot;hold S xN ...&quot; or &quot;reps N pace=S ...&quot;</source>
        <translation>uma linha da rotina é “position = S”, “hold S xN ...” ou “reps N pace=S ...”</translation>
    </message>
    <message>
        <source>the move time</source>
        <translation>o tempo de movimento</translation>
    </message>
    <message>
        <source>the pace</source>
        <translation>o ritmo</translation>
    </message>
    <message>
        <source>unknown routine option &quot;%1&quot;</source>
        <translation>opção de rotina desconhecida “%1”</translation>
    </message>
    <message>
        <source>repetitions need a pace: &quot;pace=SECONDS&quot;</source>
        <translation>repetições precisam de um ritmo: “pace=SECONDS”</translation>
    </message>
    <message>
        <source>a hold lasts more than 0 seconds</source>
        <translation>uma manutenção dura mais de 0 segundos</translation>
    </message>
    <message>
        <source>text before the first section</source>
        <translation>texto antes da primeira seção</translation>
    </message>
    <message>
        <source>expected &quot;key = value&quot;</source>
        <translation>esperava-se “chave = valor”</translation>
    </message>
    <message>
        <source>a section heading ends with &quot;]&quot;</source>
        <translation>um cabeçalho de seção termina com “]”</translation>
    </message>
    <message>
        <source>the pose &quot;%1&quot; is described twice</source>
        <translation>a pose “%1” está descrita duas vezes</translation>
    </message>
    <message>
        <source>unknown section [%1]</source>
        <translation>seção desconhecida [%1]</translation>
    </message>
    <message>
        <source>seconds is more than 0 and at most 3600</source>
        <translation>seconds é maior que 0 e no máximo 3600</translation>
    </message>
    <message>
        <source>playback is a whole number from 1 to 32767</source>
        <translation>playback é um número inteiro de 1 a 32767</translation>
    </message>
    <message>
        <source>view is front, back, side, hands or face</source>
        <translation>view é front, back, side, hands ou face</translation>
    </message>
    <message>
        <source>posture is seated or standing</source>
        <translation>posture é seated ou standing</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>chave desconhecida “%1”</translation>
    </message>
    <message>
        <source>a sequence line is: pose move-seconds hold-seconds</source>
        <translation>uma linha da sequência é: pose segundos-de-movimento segundos-de-manutenção</translation>
    </message>
    <message>
        <source>move and hold times are 0 to 60 seconds</source>
        <translation>os tempos de movimento e de manutenção vão de 0 a 60 segundos</translation>
    </message>
    <message>
        <source>unknown joint &quot;%1&quot;; the joints are %2</source>
        <translation>articulação desconhecida “%1”; as articulações são %2</translation>
    </message>
    <message>
        <source>the %1 view has no joint &quot;%2&quot;; its joints are %3</source>
        <translation>a vista %1 não tem a articulação “%2”; suas articulações são %3</translation>
    </message>
    <message>
        <source>%1: no pose named &quot;%2&quot;</source>
        <translation>%1: não há pose chamada “%2”</translation>
    </message>
    <message>
        <source>%1: the poses start from each other in a circle</source>
        <translation>%1: as poses partem umas das outras em círculo</translation>
    </message>
    <message>
        <source>%1: the exercise has no title</source>
        <translation>%1: o exercício não tem título</translation>
    </message>
    <message>
        <source>%1: the exercise has no instructions</source>
        <translation>%1: o exercício não tem instruções</translation>
    </message>
    <message>
        <source>%1: the sequence needs at least two poses</source>
        <translation>%1: a sequência precisa de pelo menos duas poses</translation>
    </message>
    <message>
        <source>%1: the sequence lasts less than half a second</source>
        <translation>%1: a sequência dura menos de meio segundo</translation>
    </message>
    <message>
        <source>the routine takes %1 s; the exercise is shown for %2 s.</source>
        <translation>a rotina leva %1 s; o exercício é exibido por %2 s.</translation>
    </message>
    <message>
        <source>the position time of %1 s is too short to read the text and get into position (about %2 s).</source>
        <translation>o tempo de posicionamento de %1 s é curto demais para ler o texto e se posicionar (cerca de %2 s).</translation>
    </message>
    <message>
        <source>the loop of %1 s does not divide the showing time of %2 s.</source>
        <translation>o ciclo de %1 s não divide o tempo de exibição de %2 s.</translation>
    </message>
    <message>
        <source>the figure holds %1 s %2 times; the routine asks for %3.</source>
        <translation>a figura mantém %1 s %2 vezes; a rotina pede %3.</translation>
    </message>
    <message>
        <source>the figure shows %1 repetitions; the routine asks for %2.</source>
        <translation>a figura mostra %1 repetições; a rotina pede %2.</translation>
    </message>
    <message>
        <source>the figure&apos;s repetitions take %1 s; the routine&apos;s take %2 s.</source>
        <translation>as repetições da figura levam %1 s; as da rotina, %2 s.</translation>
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
        <translation>Uso: kinetra-pack COMMAND ...

Comandos:
  build SOURCE OUT.DAT
      Desenha a animação de uma fonte de exercício e grava o arquivo de exercício.
  pack --title TITLE --instructions FILE --seconds S [--playback P] --animation ANIM OUT.DAT
      Cria um arquivo de exercício a partir de uma animação sua (qualquer formato
      que o reprodutor leia, como um GIF em loop). O título tem no máximo 64
      caracteres, as instruções no máximo 1024; a velocidade de reprodução é em
      porcentagem (padrão 100).
  inspect FILE.DAT
      Mostra um arquivo de exercício: tamanho, textos, reprodução, tempo de
      exibição e animação.
  extract FILE.DAT OUT
      Grava a animação de um arquivo de exercício em OUT.
  records TEXT OUT.DAT
      Grava um arquivo de registros a partir de um arquivo de texto: a linha n
      vira o registro n (no máximo 26 registros de 64 caracteres).
  records --show FILE.DAT
      Imprime os registros de um arquivo de registros, um por linha, numerados a
      partir de 0.
  sheet OUT.png DIR [SOURCES]
      Desenha uma folha de contatos de cada arquivo de exercício KINTRA01.DAT ...
      KINTRA20.DAT em DIR, com os quadros em tamanho real: com a pasta das suas
      fontes, um quadro para cada pose da sequência (o repouso enquanto o texto é
      lido, cada manutenção e cada lado, cada repetição); sem ela, cada quadro
      exibido por um segundo ou mais.
  pictures DIR
      Desenha as imagens dos formulários em DIR.
  icons DIR
      Desenha o ícone do programa em DIR como as pastas de um tema de ícones
      (NxN/apps/kinetra.png de 16 a 256 pixels e scalable/apps/kinetra.svg).
  strings DIR OUT
      Grava os títulos e as instruções das fontes de exercício NN-*.txt em DIR,
      como seus arquivos de exercício os armazenam, no arquivo C++ OUT para os
      tradutores (lupdate), cada um com seu tempo de leitura.
  --help
      Mostra este texto.

Uma fonte de exercício é um arquivo de texto simples (veja exemplos em
data/exercises/):
  [exercise]      title, seconds, playback, view (front/back/side/hands/face),
                  posture (seated/standing), desk (yes/no)
  [instructions]  o texto; as linhas são unidas
  [routine]       o que o texto pede, opcional: &quot;position = SECONDS&quot;, depois
                  linhas &quot;hold SECONDS xCOUNT [sides=N] [move=SECONDS]&quot; ou
                  &quot;reps COUNT pace=SECONDS [sides=N]&quot;; build avisa quando isso
                  não cabe no tempo de exibição ou ciclos inteiros não o preenchem
  [pose NAME]     articulação = graus, para as articulações que diferem da pose
                  de repouso (&quot;rest&quot;) ou da pose indicada por &quot;from = OTHER&quot;
  [sequence]      linhas de: POSE MOVE-SECONDS HOLD-SECONDS; o ciclo volta
                  suavemente da última pose à primeira; a figura respira com
                  calma durante manutenções de 3 s ou mais
Articulações: lean curl neck turn lookx looky eyes shrug breath lshoulder lelbow
  lwrist lhand rshoulder relbow rwrist rhand lhip lknee lankle rhip rknee
  rankle hipx hipy lbehind rbehind. Os ângulos dos membros contam a partir da
  posição pendente; positivo é para fora (vistas de frente e de costas) ou para
  a frente (vista lateral, voltada para a direita). Nas vistas de frente e de
  costas, &quot;l&quot; é o membro à esquerda da imagem: a direita do texto é o membro da
  figura à direita de quem olha, como uma pessoa imita uma tela. A vista de
  costas não tem rosto (sem turn, lookx, looky ou eyes) e desenha um braço com
  lbehind ou rbehind sobre as costas e a cabeça. A vista lateral aceita também
  mirror (acima de 0.5: a cena vista do outro lado, voltada para a esquerda,
  com os membros &quot;l&quot; como os mais próximos).
A vista hands é um close dos antebraços e das mãos; suas articulações são,
  para cada mão, lx ly (o punho, em pixels), lforearm (a direção para a qual o
  antebraço aponta, a partir de reto para baixo: 90 direita, 180 para cima),
  lwrist (a mão dobrada em relação à linha do antebraço, no mesmo sentido),
  lhand (0 mão fechada ... 1 dedos estendidos), lspread (0 juntos ... 1
  afastados), lface (0 de perfil ... 1 vista de frente) e lbehind (acima de
  0.5: atrás da outra mão, na cor mais clara), o mesmo com r, e shrug (os dois
  braços sobem).
A vista face é um close da cabeça e dos ombros; suas articulações são turn,
  lookx, looky (o olhar: -1 ... 1), eyes, shrug, breath e cover (as palmas de
  baixo do quadro, 0, até em concha sobre os olhos com os cotovelos baixos, 1).
Uma articulação que a vista não desenha é recusada.

As saídas são gravadas por completo ou não são gravadas.
</translation>
    </message>
    <message>
        <source>Cannot read the %1 %2: %3</source>
        <translation>Não é possível ler %1 %2: %3</translation>
    </message>
    <message>
        <source>Cannot encode the picture %1</source>
        <translation>Não é possível codificar a imagem %1</translation>
    </message>
    <message>
        <source>build needs SOURCE and OUT.DAT</source>
        <translation>build precisa de SOURCE e OUT.DAT</translation>
    </message>
    <message>
        <source>source</source>
        <translation>o arquivo-fonte</translation>
    </message>
    <message>
        <source>Warning: %1: %2</source>
        <translation>Atenção: %1: %2</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>pack writes one file; &quot;%1&quot; is one too many</source>
        <translation>pack grava um só arquivo; “%1” é um a mais</translation>
    </message>
    <message>
        <source>pack needs --title, --instructions, --seconds, --animation and OUT.DAT</source>
        <translation>pack precisa de --title, --instructions, --seconds, --animation e OUT.DAT</translation>
    </message>
    <message>
        <source>The showing time &quot;%1&quot; is not a number of seconds from above 0 to 3600.</source>
        <translation>O tempo de exibição “%1” não é um número de segundos acima de 0 até 3600.</translation>
    </message>
    <message>
        <source>The playback &quot;%1&quot; is not a speed in percent (a whole number, not 0).</source>
        <translation>A reprodução “%1” não é uma velocidade em porcentagem (um número inteiro diferente de 0).</translation>
    </message>
    <message>
        <source>instructions file</source>
        <translation>o arquivo de instruções</translation>
    </message>
    <message>
        <source>The animation %1 does not exist.</source>
        <translation>A animação %1 não existe.</translation>
    </message>
    <message>
        <source>animation</source>
        <translation>a animação</translation>
    </message>
    <message>
        <source>The animation %1 is not a picture or animation the player can show.</source>
        <translation>A animação %1 não é uma imagem nem uma animação que o reprodutor possa exibir.</translation>
    </message>
    <message>
        <source>inspect needs FILE.DAT</source>
        <translation>inspect precisa de FILE.DAT</translation>
    </message>
    <message>
        <source>exercise file</source>
        <translation>o arquivo de exercício</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Arquivo: %1</translation>
    </message>
    <message>
        <source>Bytes: %1</source>
        <translation>Bytes: %1</translation>
    </message>
    <message>
        <source>Warning: shorter than the %1 bytes of the head</source>
        <translation>Atenção: menor que os %1 bytes do cabeçalho</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <translation>Título: %1</translation>
    </message>
    <message>
        <source>Instructions: %1</source>
        <translation>Instruções: %1</translation>
    </message>
    <message>
        <source>Playback: %1 (not available)</source>
        <translation>Reprodução: %1 (não disponível)</translation>
    </message>
    <message>
        <source>Playback: %1</source>
        <translation>Reprodução: %1</translation>
    </message>
    <message>
        <source>Showing time: %1 s</source>
        <translation>Tempo de exibição: %1 s</translation>
    </message>
    <message>
        <source>Animation: none</source>
        <translation>Animação: nenhuma</translation>
    </message>
    <message>
        <source>Animation: %1 bytes, not readable</source>
        <translation>Animação: %1 bytes, ilegível</translation>
    </message>
    <message numerus="yes">
        <source>Animation: %1 bytes, %2, %3 x %4, %n frame(s), loop %5 s</source>
        <translation>
            <numerusform>Animação: %1 bytes, %2, %3 x %4, %n quadro, ciclo de %5 s</numerusform>
            <numerusform>Animação: %1 bytes, %2, %3 x %4, %n quadros, ciclo de %5 s</numerusform>
        </translation>
    </message>
    <message>
        <source>extract needs FILE.DAT and OUT</source>
        <translation>extract precisa de FILE.DAT e OUT</translation>
    </message>
    <message>
        <source>%1 is not an exercise file: it has %2 bytes, fewer than the %3 of its head.</source>
        <translation>%1 não é um arquivo de exercício: tem %2 bytes, menos que os %3 do seu cabeçalho.</translation>
    </message>
    <message>
        <source>The record file %1 does not exist.</source>
        <translation>O arquivo de registros %1 não existe.</translation>
    </message>
    <message>
        <source>records needs TEXT and OUT.DAT, or --show FILE.DAT</source>
        <translation>records precisa de TEXT e OUT.DAT, ou --show FILE.DAT</translation>
    </message>
    <message>
        <source>text file</source>
        <translation>o arquivo de texto</translation>
    </message>
    <message>
        <source>%1 has %2 lines; a record file holds at most %3.</source>
        <translation>%1 tem %2 linhas; um arquivo de registros contém no máximo %3.</translation>
    </message>
    <message>
        <source>Line %1 of %2 has %3 characters; a record holds at most %4.</source>
        <translation>A linha %1 de %2 tem %3 caracteres; um registro contém no máximo %4.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds the character &quot;%3&quot;, which a record cannot store.</source>
        <translation>A linha %1 de %2 contém o caractere “%3”, que um registro não pode armazenar.</translation>
    </message>
    <message>
        <source>sheet needs OUT.png and DIR, and optionally SOURCES</source>
        <translation>sheet precisa de OUT.png e DIR, e opcionalmente SOURCES</translation>
    </message>
    <message>
        <source>The directory %1 does not exist.</source>
        <translation>O diretório %1 não existe.</translation>
    </message>
    <message>
        <source>There are no exercise files KINTRA01.DAT ... KINTRA20.DAT in %1.</source>
        <translation>Não há arquivos de exercício KINTRA01.DAT ... KINTRA20.DAT em %1.</translation>
    </message>
    <message>
        <source>pictures needs DIR</source>
        <translation>pictures precisa de DIR</translation>
    </message>
    <message>
        <source>Cannot make the directory %1</source>
        <translation>Não é possível criar o diretório %1</translation>
    </message>
    <message>
        <source>icons needs DIR</source>
        <translation>icons precisa de DIR</translation>
    </message>
    <message>
        <source>strings needs DIR and OUT</source>
        <translation>strings precisa de DIR e OUT</translation>
    </message>
    <message>
        <source>There are no exercise sources NN-*.txt in %1.</source>
        <translation>Não há fontes de exercício NN-*.txt em %1.</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>comando desconhecido “%1”</translation>
    </message>
    <message>
        <source>Run &quot;kinetra-pack --help&quot; for the commands.</source>
        <translation>Execute “kinetra-pack --help” para ver os comandos.</translation>
    </message>
    <message>
        <source>Could not encode the animation: %1</source>
        <translation>Não foi possível codificar a animação: %1</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>a imagem</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>o ícone</translation>
    </message>
    <message>
        <source>strings file</source>
        <translation>o arquivo de textos</translation>
    </message>
</context>
</TS>
