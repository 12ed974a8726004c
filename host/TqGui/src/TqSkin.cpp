#include "TqSkinStandin.h"

#include <QMutex>
#include <QMutexLocker>

namespace TqGUI {

namespace {

struct SkinState
{
    QMutex mutex;
    QString version = QStringLiteral("White");
};

SkinState &skinState()
{
    static SkinState state;
    return state;
}

} // namespace

QString GetSkinVersion()
{
    SkinState &state = skinState();
    QMutexLocker lock(&state.mutex);
    return state.version;
}

void Standin::SetSkinVersion(const QString &version)
{
    SkinState &state = skinState();
    QMutexLocker lock(&state.mutex);
    state.version = version;
}

} // namespace TqGUI
