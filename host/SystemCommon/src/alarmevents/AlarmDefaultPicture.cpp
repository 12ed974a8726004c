#include "alarmevents/AlarmDefaultPicture.h"

#include <TqGui/TqSkin.h>

#include <support/SkinPath.h>

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QThread>

namespace {

// One picture per skin version; a null pixmap records a file that could not be loaded, so it
// is not tried again. Pixmaps are only created and scaled on the GUI thread; other threads
// only copy one that is there, which shares it.
struct PictureCache
{
    QMutex mutex;
    QHash<QString, QPixmap> pictures;
    QSet<QString> requested;        // versions the GUI thread has been asked to load
    bool cleanupRegistered = false; // GUI thread only
};

PictureCache &cache()
{
    static PictureCache instance;
    return instance;
}

// Pixmaps must not outlive the application's platform integration.
void clearCache()
{
    PictureCache &c = cache();
    QMutexLocker lock(&c.mutex);
    c.pictures.clear();
    c.requested.clear();
    c.cleanupRegistered = false;
}

bool onGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

QPixmap loadPicture(const QString &version)
{
    const QString path = StandinSupport::SkinFilePath(version, QStringLiteral("VarnelUI"),
                                                      QStringLiteral("default_ivsPic.png"));
    if (path.isEmpty())
        return QPixmap();
    const QPixmap picture(path);
    if (picture.isNull())
        return picture;
    return picture.scaled(112, 82, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

bool findCached(const QString &version, QPixmap &picture)
{
    PictureCache &c = cache();
    QMutexLocker lock(&c.mutex);
    const auto it = c.pictures.constFind(version);
    if (it == c.pictures.constEnd())
        return false;
    picture = *it;
    return true;
}

// GUI thread only.
QPixmap cachedOrLoaded(const QString &version)
{
    QPixmap picture;
    if (findCached(version, picture))
        return picture;
    // Read outside the lock: other threads keep finding the versions already loaded meanwhile.
    // Only this thread inserts, so no other picture of this version can arrive in between.
    picture = loadPicture(version);
    PictureCache &c = cache();
    QMutexLocker lock(&c.mutex);
    c.pictures.insert(version, picture);
    c.requested.remove(version);
    if (!c.cleanupRegistered) {
        c.cleanupRegistered = true;
        qAddPostRoutine(clearCache);
    }
    return picture;
}

void requestLoad(const QString &version)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    {
        PictureCache &c = cache();
        QMutexLocker lock(&c.mutex);
        if (c.requested.contains(version))
            return;
        c.requested.insert(version);
    }
    QMetaObject::invokeMethod(
        app, [version] { cachedOrLoaded(version); }, Qt::QueuedConnection);
}

} // namespace

QPixmap DefaultAlarmPicture()
{
    const QString version = TqGUI::GetSkinVersion();
    if (onGuiThread())
        return cachedOrLoaded(version);
    QPixmap picture;
    if (!findCached(version, picture))
        requestLoad(version);
    return picture;
}
