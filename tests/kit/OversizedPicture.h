#pragma once
#include <QByteArray>
#include <QtGlobal>

namespace VarnelTest {

// The 54-byte header of a BMP file that claims a picture of width x height pixels, 24 bits a
// pixel, without the pixels: what a reader learns of a picture's size before it decodes, in a
// file of a few bytes.
inline QByteArray bmpHeaderOnly(int width, int height)
{
    QByteArray header(54, '\0');
    const auto put = [&header](int at, quint32 value) {
        for (int i = 0; i < 4; ++i)
            header[at + i] = char((value >> (8 * i)) & 0xff);
    };
    header[0] = 'B';
    header[1] = 'M';
    put(2, 54);  // the file's size
    put(10, 54); // where the pixels start
    put(14, 40); // the info header's size
    put(18, quint32(width));
    put(22, quint32(height));
    header[26] = 1;  // planes
    header[28] = 24; // bits a pixel
    return header;
}

} // namespace VarnelTest
