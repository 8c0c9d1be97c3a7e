// The exercise-file reader on arbitrary bytes: the head decoder, the catalogue
// built from a file holding the bytes, and the helper library's cutting out of
// the animation behind the head.
#include "fuzzsupport.h"

#include "content/catalogue.h"
#include "content/stretchfile.h"
#include "helperdll/kinetra.h"
#include "shell/globals.h"
#include "shell/qpro.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {
void checkHead(const StretchRecord &r, const QByteArray &bytes)
{
    FUZZ_CHECK(r.Title.size() == TitleLength);
    FUZZ_CHECK(r.Instructions.size() == InstructionsLength);
    if (bytes.size() >= HeadLength) {
        // A whole head is stored as read: encoding the fields gives its bytes back.
        FUZZ_CHECK(EncodeStretchHead(r.Title, r.Instructions, r.Playback, r.ShowSeconds) ==
                   bytes.left(HeadLength));
    } else {
        // Bytes the head does not reach are blank or 0.
        if (bytes.size() <= TitleLength)
            FUZZ_CHECK(CSNULL(r.Instructions));
        if (bytes.size() <= PlaybackOffset)
            FUZZ_CHECK(r.Playback == 0);
        if (bytes.size() <= ShowSecondsOffset)
            FUZZ_CHECK(r.ShowSeconds == 0);
    }
}

void checkCatalogue(const QByteArray &bytes)
{
    ProgramDir = FuzzScratchDir();
    const QString path = StretchFilePath(1);
    WriteWholeFile(path, bytes);
    FUZZ_CHECK(LoadStretchList() == 1);
    const StretchRecord &entry = Stretches[1];
    const StretchRecord head = DecodeStretchHead(bytes.left(HeadLength));
    FUZZ_CHECK(Stripped(entry.FileName) == path);
    FUZZ_CHECK(entry.Title == head.Title && entry.Instructions == head.Instructions);
    FUZZ_CHECK(entry.Playback == head.Playback);
    // Bit for bit: the bytes may make a NaN, which equals nothing.
    FUZZ_CHECK(std::bit_cast<uint32_t>(entry.ShowSeconds) == std::bit_cast<uint32_t>(head.ShowSeconds));
    FUZZ_CHECK(StretchAvailable(1) == (head.Playback != 0));
    for (int i = 2; i <= MaxStretches; ++i)
        FUZZ_CHECK(!StretchAvailable(i));
}

void checkExtraction(const QString &exerciseFile, const QByteArray &bytes)
{
    char buffer[KINETRA_NAME_BUFFER_SIZE];
    std::memset(buffer, ' ', sizeof buffer);
    const int16_t ok = CONVERTDAT(QFile::encodeName(exerciseFile).constData(), buffer, AnimationPosition);
    FUZZ_CHECK(ok == 1);
    FUZZ_CHECK(std::memchr(buffer, '\0', sizeof buffer) != nullptr);
    const QString tempFile = QFile::decodeName(buffer);
    QFile f(tempFile);
    FUZZ_CHECK(f.open(QIODevice::ReadOnly));
    FUZZ_CHECK(f.readAll() == bytes.mid(HeadLength));
    f.close();
    FUZZ_CHECK(QFile::remove(tempFile));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    checkHead(DecodeStretchHead(bytes), bytes);
    checkCatalogue(bytes);
    checkExtraction(StretchFilePath(1), bytes);
    return 0;
}
