#pragma once
#include <QImage>

#include <cstdlib>

namespace VarnelTest {

// Whether two pictures are the same picture: the same size, and on average every channel of
// every pixel within a few steps. A thumbnail decoded at its own size differs from a full decode
// scaled down only in the last bits at its edges.
inline bool samePicture(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return false;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 difference = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            difference += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                          + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return difference <= 8 * 3 * qint64(x.width()) * x.height();
}

} // namespace VarnelTest
