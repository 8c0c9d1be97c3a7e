#include "tools/exercisestrings.h"

#include "content/stretchfile.h"
#include "tools/exercisesource.h"

#include <cmath>

namespace {
// What an exercise shows before the figure moves: the text is read, then 2 s to get
// into position (the rule of ExerciseSource::readingSeconds).
constexpr double IntoPositionSeconds = 2;

QString secondsText(double s)
{
    return QString::number(std::round(s * 100) / 100, 'g', 6);
}
} // namespace

ExerciseStrings StringsOf(const QString &number, const QByteArray &sourceText, const QString &fileName)
{
    const ExerciseSource source = ExerciseSource::parse(sourceText, fileName);
    const StretchRecord stored = DecodeStretchHead(EncodeStretchHead(
        source.title, source.instructions, int16_t(source.playback), float(source.seconds)));
    ExerciseStrings s;
    s.number = number;
    s.title = Stripped(stored.Title);
    s.instructions = Stripped(stored.Instructions);
    if (source.positionSeconds > IntoPositionSeconds)
        s.readingSeconds = source.positionSeconds - IntoPositionSeconds;
    return s;
}

QByteArray CppLiteral(const QString &text)
{
    QByteArray literal = "\"";
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '"':
            literal += "\\\"";
            break;
        case '\\':
            literal += "\\\\";
            break;
        case '\n':
            literal += "\\n";
            break;
        case '\t':
            literal += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
                literal += QByteArray("\\x") + QByteArray::number(static_cast<unsigned char>(c), 16) + "\"\"";
            else
                literal += c;
        }
    }
    return literal + '"';
}

QByteArray ExerciseStringsFile(const QList<ExerciseStrings> &exercises)
{
    QByteArray out =
        "// The bundled exercises' titles and instructions, as their exercise files store them,\n"
        "// for lupdate; not compiled. Made by scripts/update-translations.sh\n"
        "// (kinetra-pack strings data/exercises translations/exercises.cpp): do not edit.\n"
        "#include <QtGlobal>\n"
        "\n"
        "static const struct\n"
        "{\n"
        "    const char *source;\n"
        "    const char *comment;\n"
        "} ExerciseTexts[] = {\n";
    for (const ExerciseStrings &e : exercises) {
        QByteArray timing;
        if (e.readingSeconds > 0) {
            const double minutes = e.readingSeconds / 60;
            timing =
                " Reading time: " + secondsText(e.readingSeconds).toUtf8() +
                " s: the instructions are read in that time while the figure waits, about " +
                QByteArray::number(int(std::floor(minutes * 200))) +
                " words at 200 words a minute (Japanese and Chinese: about " +
                QByteArray::number(int(std::floor(minutes * 500))) +
                " characters at 500 a minute). Keep every number the text gives: the figure does what it "
                "says.";
        }
        out += "    //: Exercise " + e.number.toUtf8() + "'s title, above its instructions.\n";
        out += "    QT_TRANSLATE_NOOP3(\"Exercise\", " + CppLiteral(e.title) + ", \"KINTRA" +
               e.number.toUtf8() + " title\"),\n";
        out += "    //: Exercise " + e.number.toUtf8() + "'s instructions." + timing + "\n";
        out += "    QT_TRANSLATE_NOOP3(\"Exercise\", " + CppLiteral(e.instructions) + ", \"KINTRA" +
               e.number.toUtf8() + " instructions\"),\n";
    }
    out += "};\n";
    return out;
}
