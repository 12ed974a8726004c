#include <SystemCommon/AlarmInfoText.h>

#include <cstddef>
#include <cstring>

QByteArray AlarmInfoBytes(const AlarmEvent &event)
{
    const void *nul = std::memchr(event.szInfo, 0, sizeof event.szInfo);
    const auto length = nul ? static_cast<const char *>(nul) - event.szInfo
                            : static_cast<std::ptrdiff_t>(sizeof event.szInfo);
    return QByteArray(event.szInfo, static_cast<int>(length));
}

QString AlarmInfoText(const AlarmEvent &event)
{
    return QString::fromUtf8(AlarmInfoBytes(event));
}

void SetAlarmInfoText(AlarmEvent &event, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    const int room = static_cast<int>(sizeof event.szInfo) - 1;
    int length = utf8.size();
    if (length > room) {
        // Back up over continuation bytes so that the cut falls before a character's first byte.
        length = room;
        while (length > 0 && (static_cast<unsigned char>(utf8.at(length)) & 0xC0) == 0x80)
            --length;
    }
    std::memset(event.szInfo, 0, sizeof event.szInfo);
    std::memcpy(event.szInfo, utf8.constData(), static_cast<size_t>(length));
}
