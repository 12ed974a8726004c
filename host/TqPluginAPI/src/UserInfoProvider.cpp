#include "UserInfoProvider.h"

#include <QByteArray>
#include <QMutexLocker>

#include <cstring>

namespace TqPluginAPI {

namespace {

// The longest start of text that fits size - 1 bytes without splitting a UTF-8 character.
QByteArray fitUtf8(const QByteArray &text, int size)
{
    if (text.size() < size)
        return text;
    int length = size - 1;
    while (length > 0 && (static_cast<unsigned char>(text.at(length)) & 0xC0) == 0x80)
        --length;
    return text.left(length);
}

} // namespace

UserInfoProvider::UserInfoProvider(const QString &userName)
    : m_userName(userName)
{
}

UserInfoProvider::~UserInfoProvider() = default;

void UserInfoProvider::SetUserName(const QString &userName)
{
    QMutexLocker lock(&m_mutex);
    m_userName = userName;
}

QString UserInfoProvider::UserName() const
{
    QMutexLocker lock(&m_mutex);
    return m_userName;
}

QString UserInfoProvider::LoginName()
{
    const QString user = qEnvironmentVariable("USER");
    return user.isEmpty() ? qEnvironmentVariable("LOGNAME") : user;
}

int UserInfoProvider::GetCurrentUserInfo(UserInfoRecord *info)
{
    if (!info)
        return -1;
    const QByteArray name = fitUtf8(UserName().toUtf8(), sizeof info->szUserName);
    std::memset(info->szUserName, 0, sizeof info->szUserName);
    std::memcpy(info->szUserName, name.constData(), static_cast<size_t>(name.size()));
    return 0;
}

} // namespace TqPluginAPI
