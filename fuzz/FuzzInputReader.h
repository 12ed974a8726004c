#pragma once
#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

// Reads a fuzz input field by field, little-endian. An input that runs out reads as if it were
// padded with zero bytes, so that every input, however short, is a whole record.
class FuzzInputReader
{
public:
    FuzzInputReader(const uint8_t *data, size_t size)
        : m_data(data)
        , m_size(data ? size : 0)
    {
    }

    template <class T>
    T Take()
    {
        unsigned char raw[sizeof(T)] = {};
        TakeInto(raw, sizeof raw);
        return qFromLittleEndian<T>(raw);
    }

    // Fills all of dest, with zero bytes where the input has run out.
    void TakeInto(void *dest, size_t count)
    {
        std::memset(dest, 0, count);
        const size_t taken = std::min(count, m_size - m_pos);
        if (taken > 0)
            std::memcpy(dest, m_data + m_pos, taken);
        m_pos += taken;
    }

    QByteArray TakeBytes(size_t count)
    {
        const size_t taken = std::min(count, m_size - m_pos);
        const QByteArray bytes(reinterpret_cast<const char *>(m_data + m_pos),
                               static_cast<int>(taken));
        m_pos += taken;
        return bytes;
    }

    // A uint16 length, then that many bytes.
    QByteArray TakeSized() { return TakeBytes(Take<quint16>()); }
    QString TakeText() { return QString::fromUtf8(TakeSized()); }
    std::string TakeStdString() { return TakeSized().toStdString(); }
    QByteArray TakeRest() { return TakeBytes(m_size - m_pos); }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};
