/*
 * Turns a run of drawn pictures into the bytes of one looping GIF with a fixed palette of 64
 * colours. Each picture is mapped to palette indices as it is added and merged with the one before
 * when the two come out equal; giflib is not touched until encoding. Encoding then walks the
 * stored frames in order and writes the first whole and each later one as the rectangle that
 * differs from its predecessor, so frames must be added in showing order. The bytes collect in
 * memory, and a giflib failure becomes an exception instead of a partial result.
 */
#include "tools/gifwriter.h"

#include "shell/error.h"
#include "tools/figure.h"

#include <QCoreApplication>
#include <QHash>
#include <gif_lib.h>
#include <limits>

namespace {
// GIF colour tables hold a power of two of entries, and giflib refuses other counts, so a change
// here must go to 32, 128 or 256.
constexpr int PaletteSize = 64;
constexpr int Transparent = PaletteSize - 1;

// Blends channel by channel: t = 0 gives a, t = 1 gives b. Background to Floor at 0.2 is red 240 -
// 8.8, rounded to 231, green 235 and blue 239.
QRgb mix(const QColor &a, const QColor &b, double t)
{
    return qRgb(qRound(a.red() + (b.red() - a.red()) * t), qRound(a.green() + (b.green() - a.green()) * t),
                qRound(a.blue() + (b.blue() - a.blue()) * t));
}

// The callback giflib writes through; UserData is the QByteArray handed to EGifOpen. It has to
// return the full length, since giflib takes a smaller count for a failed write.
int writeToBuffer(GifFileType *gif, const GifByteType *data, int length)
{
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(data), length);
    return length;
}

[[noreturn]] void fail(int code)
{
    throw KinetraError(QCoreApplication::translate("kinetra-pack", "Could not encode the animation: %1")
                           .arg(QString::fromLatin1(GifErrorString(code))));
}

// How many bytes giflib makes of a w x h image of palette indices, on its own.
qsizetype encodedSize(const QByteArray &indices, int w, int h)
{
    // A complete throwaway GIF is made, with an empty colour table because colours do not alter
    // the packed size. Header and trailer are counted too, but they are equal for the two
    // candidates that encode() compares.
    QByteArray out;
    int error = 0;
    GifFileType *gif = EGifOpen(&out, writeToBuffer, &error);
    if (!gif)
        fail(error);
    ColorMapObject *map = GifMakeMapObject(PaletteSize, nullptr);
    bool ok = EGifPutScreenDesc(gif, w, h, 8, 0, map) != GIF_ERROR &&
              EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) != GIF_ERROR;
    GifFreeMapObject(map);
    QByteArray line;
    for (int y = 0; ok && y < h; ++y) {
        line = indices.mid(qsizetype(y) * w, w);
        ok = EGifPutLine(gif, reinterpret_cast<GifPixelType *>(line.data()), w) != GIF_ERROR;
    }
    // Read before closing, because EGifCloseFile frees gif.
    const int code = gif->Error;
    int closeError = 0;
    if (EGifCloseFile(gif, &closeError) == GIF_ERROR && ok)
        fail(closeError);
    if (!ok)
        fail(code);
    return out.size();
}
} // namespace

QList<QRgb> FigurePalette()
{
    using namespace Colours;
    // Adds up to 8 base colours, 7 x 4 blends with the background and 11 x 2 blends of pairs: 58
    // entries, which leaves 6 to fill.
    const QList<QColor> base = {Background, Floor, Chair, Desk, Near, Far, Eye, Pupil};
    QList<QRgb> palette;
    for (const QColor &c : base)
        palette << c.rgb();
    // Edges against the background are the most common blends: finer steps there.
    for (qsizetype i = 1; i < base.size(); ++i)
        for (double t : {0.2, 0.4, 0.6, 0.8})
            palette << mix(Background, base[i], t);
    const QList<std::pair<QColor, QColor>> pairs = {
        {Near, Eye},  {Pupil, Eye},  {Near, Pupil},  {Near, Far},  {Near, Chair}, {Far, Chair},
        {Near, Desk}, {Near, Floor}, {Chair, Floor}, {Far, Floor}, {Far, Desk}};
    for (const auto &[a, b] : pairs)
        for (double t : {0.33, 0.67})
            palette << mix(a, b, t);
    // Strictly less, so that index 63, the transparent one, always falls on filler and not on a
    // colour the figure needs.
    Q_ASSERT(palette.size() < PaletteSize);
    while (palette.size() < PaletteSize)
        palette << Background.rgb();
    return palette;
}

GifWriter::GifWriter(int width, int height, const QList<QRgb> &palette)
    : m_width(width), m_height(height), m_palette(palette)
{
    // A shorter palette is filled with black and a longer one cut, since encode() hands giflib
    // exactly PaletteSize entries.
    m_palette.resize(PaletteSize, qRgb(0, 0, 0));
}

// Reads m_width x m_height pixels without a bounds check, so the caller must bring the image to
// that size first, as addFrame does.
QByteArray GifWriter::quantised(const QImage &source) const
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    QByteArray out(qsizetype(m_width) * m_height, 0);
    for (int y = 0; y < m_height; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < m_width; ++x) {
            const QRgb c = line[x] | 0xff000000u;
            // Colours already met come from m_nearest. The palette is fixed after construction, so
            // remembered answers stay right for all later frames.
            auto it = m_nearest.constFind(c);
            if (it == m_nearest.constEnd()) {
                int best = 0;
                int bestDistance = std::numeric_limits<int>::max();
                // The search stops before the transparent index, so that no drawn pixel can turn
                // into a hole. On equal distances the lower index wins.
                for (int i = 0; i < Transparent; ++i) {
                    const int dr = qRed(c) - qRed(m_palette[i]);
                    const int dg = qGreen(c) - qGreen(m_palette[i]);
                    const int db = qBlue(c) - qBlue(m_palette[i]);
                    // Weighted squared distance: a difference of 10 costs 400 in green, 300 in red
                    // and 200 in blue. The largest sum, 9 x 255 x 255, fits an int.
                    const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                    if (d < bestDistance) {
                        bestDistance = d;
                        best = i;
                    }
                }
                it = m_nearest.insert(c, uchar(best));
            }
            out[qsizetype(y) * m_width + x] = char(*it);
        }
    }
    return out;
}

void GifWriter::addFrame(const QImage &image, int delayCs)
{
    QByteArray pixels = quantised(
        image.width() == m_width && image.height() == m_height ? image : image.scaled(m_width, m_height));
    // Compared after the mapping, so pictures that differ by less than the palette can show also
    // merge: two of 10 hundredths become one of 20.
    if (!m_frames.isEmpty() && m_frames.last().pixels == pixels) {
        m_frames.last().delayCs += delayCs;
        return;
    }
    m_frames.append({pixels, delayCs});
}

QByteArray GifWriter::encode() const
{
    QByteArray out;
    int error = 0;
    GifFileType *gif = EGifOpen(&out, writeToBuffer, &error);
    if (!gif)
        fail(error);
    // Clearing gif before fail() throws keeps the catch block below from closing it a second time.
    auto close = [&] {
        int closeError = 0;
        const int result = EGifCloseFile(gif, &closeError);
        gif = nullptr; // freed whatever the result
        if (result == GIF_ERROR)
            fail(closeError);
    };
    try {
        QList<GifColorType> colours;
        for (QRgb c : m_palette)
            colours.append(GifColorType{GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))});
        ColorMapObject *map = GifMakeMapObject(PaletteSize, colours.data());
        // Extensions belong to GIF89a, and the version goes out with the screen descriptor, so it
        // is set first.
        EGifSetGifVersion(gif, true);
        const int screen = EGifPutScreenDesc(gif, m_width, m_height, 8, 0, map);
        GifFreeMapObject(map);
        if (screen == GIF_ERROR)
            fail(gif->Error);

        // Repeat forever.
        static const GifByteType loop[3] = {1, 0, 0};
        if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
            EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_ERROR ||
            EGifPutExtensionBlock(gif, 3, loop) == GIF_ERROR || EGifPutExtensionTrailer(gif) == GIF_ERROR)
            fail(gif->Error);

        // Points into m_frames, which this const method leaves alone, so it stays valid from one
        // round to the next.
        const QByteArray *previous = nullptr;
        for (const Frame &frame : m_frames) {
            // Only the rectangle that changed is stored.
            int left = 0, top = 0, right = m_width - 1, bottom = m_height - 1;
            if (previous) {
                // The rectangle starts inside out so that the first differing pixel sets all four
                // sides. Changes at (50, 60) and (80, 90) give 31 x 31 pixels to store.
                left = m_width;
                top = m_height;
                right = bottom = -1;
                for (int y = 0; y < m_height; ++y)
                    for (int x = 0; x < m_width; ++x)
                        if (frame.pixels[y * m_width + x] != previous->at(y * m_width + x)) {
                            left = std::min(left, x);
                            right = std::max(right, x);
                            top = std::min(top, y);
                            bottom = std::max(bottom, y);
                        }
                if (right < 0) // cannot happen after merging, but keep a valid 1-pixel frame
                    left = right = top = bottom = 0;
            }
            const int w = right - left + 1;
            const int h = bottom - top + 1;
            // Unchanged pixels as transparent, or as they are: whichever packs smaller.
            QByteArray masked(qsizetype(w) * h, 0), plain(qsizetype(w) * h, 0);
            for (int y = top; y <= bottom; ++y)
                for (int x = left; x <= right; ++x) {
                    const char c = frame.pixels[y * m_width + x];
                    plain[qsizetype(y - top) * w + x - left] = c;
                    masked[qsizetype(y - top) * w + x - left] =
                        previous && c == previous->at(y * m_width + x) ? char(Transparent) : c;
                }
            // Both choices are lvalues of one type, so data refers to plain or masked itself; the
            // address comparison for the transparent colour below depends on that.
            const QByteArray &data =
                previous && encodedSize(plain, w, h) < encodedSize(masked, w, h) ? plain : masked;

            GraphicsControlBlock gcb{};
            // Leaving the canvas as it is lets the transparent pixels and the area outside the
            // rectangle go on showing the earlier frames.
            gcb.DisposalMode = DISPOSE_DO_NOT;
            gcb.UserInputFlag = false;
            gcb.DelayTime = frame.delayCs;
            gcb.TransparentColor = &data == &masked && previous ? Transparent : NO_TRANSPARENT_COLOR;
            GifByteType extension[4];
            EGifGCBToExtension(&gcb, extension);
            // The control block applies to the image that follows it, so it must be written before
            // the image descriptor.
            if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_ERROR)
                fail(gif->Error);
            if (EGifPutImageDesc(gif, left, top, w, h, false, nullptr) == GIF_ERROR)
                fail(gif->Error);
            QByteArray line(w, 0);
            for (int y = 0; y < h; ++y) {
                line = data.mid(qsizetype(y) * w, w);
                if (EGifPutLine(gif, reinterpret_cast<GifPixelType *>(line.data()), w) == GIF_ERROR)
                    fail(gif->Error);
            }
            previous = &frame.pixels;
        }
        // Closing writes the trailer, so it comes before out is returned.
        close();
    } catch (...) {
        // Frees giflib's memory on the way out; a second error here is dropped in favour of the
        // one being rethrown.
        if (gif) {
            int ignored = 0;
            EGifCloseFile(gif, &ignored);
        }
        throw;
    }
    return out;
}
