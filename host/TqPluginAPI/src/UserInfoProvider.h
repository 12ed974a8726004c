#pragma once
#include <TqPluginAPI/IUserInfoProvider.h>

#include <QMutex>
#include <QString>

namespace TqPluginAPI {

// The stand-in host's operator: the shell's --user, or whoever a test logs in.
class TQPLUGINAPI_EXPORT UserInfoProvider : public IUserInfoProvider
{
public:
    explicit UserInfoProvider(const QString &userName = QString());
    ~UserInfoProvider() override;

    // Host side. The name is stored whole; the record gets as much of it as fits its field,
    // never a split UTF-8 character, always NUL-terminated.
    void SetUserName(const QString &userName);
    QString UserName() const;

    // The operator's login name on this machine ($USER, else $LOGNAME), or "" when unknown.
    static QString LoginName();

    int GetCurrentUserInfo(UserInfoRecord *info) override;

private:
    mutable QMutex m_mutex;
    QString m_userName;
};

} // namespace TqPluginAPI
