// Tiny animated GIFs for the player's tests: each frame one solid colour.
// Qt reads GIF but cannot write it, so the bytes are put together here.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace gif {

inline void put16(QByteArray &out, int v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

// Pixel codes, 3 bits wide with a minimum code size of 2. A clear code before
// every pair keeps the decoder's table from growing past 3-bit codes.
inline QByteArray lzwSolid(int colour, int pixels)
{
    const int clear = 4, end = 5;
    QByteArray bytes;
    quint32 acc = 0;
    int bits = 0;
    auto push = [&](int code) {
        acc |= quint32(code) << bits;
        bits += 3;
        while (bits >= 8) {
            bytes.append(char(acc & 0xFF));
            acc >>= 8;
            bits -= 8;
        }
    };
    for (int i = 0; i < pixels; ++i) {
        if (i % 2 == 0)
            push(clear);
        push(colour);
    }
    push(end);
    if (bits > 0)
        bytes.append(char(acc & 0xFF));
    QByteArray out;
    out.append(char(2));
    for (int i = 0; i < bytes.size(); i += 255) {
        const QByteArray block = bytes.mid(i, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append(char(0));
    return out;
}

// frames solid frames of w x h pixels, each shown delay hundredths of a second;
// loop adds the looping extension (endless).
inline QByteArray animation(int frames, int delay = 2, bool loop = true, int w = 8, int h = 6)
{
    QByteArray out("GIF89a");
    put16(out, w);
    put16(out, h);
    out.append(char(0x81)); // global colour table of 4 entries
    out.append(char(0));
    out.append(char(0));
    const unsigned char palette[12] = {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};
    out.append(reinterpret_cast<const char *>(palette), 12);
    if (loop) {
        out.append("\x21\xFF\x0B", 3);
        out.append("NETSCAPE2.0");
        out.append("\x03\x01", 2);
        put16(out, 0);
        out.append(char(0));
    }
    for (int f = 0; f < frames; ++f) {
        out.append("\x21\xF9\x04", 3);
        out.append(char(0x04)); // dispose: leave in place
        put16(out, delay);
        out.append(char(0));
        out.append(char(0));
        out.append(char(0x2C));
        put16(out, 0);
        put16(out, 0);
        put16(out, w);
        put16(out, h);
        out.append(char(0));
        out.append(lzwSolid(f % 4, w * h));
    }
    out.append(char(0x3B));
    return out;
}

inline bool write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace gif
