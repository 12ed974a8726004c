#include <TqGui/TqMessageNotify.h>

#include "TqSingletonImpl.h"

#include <QMutexLocker>

namespace TqGUI {

template class TqSingleton<TqMessageNotify>;

TqMessageNotify::TqMessageNotify(QObject *parent)
    : QObject(parent)
{
    // Listeners on the GUI thread receive notifications added on other threads through queued
    // connections, which copy the kind.
    qRegisterMetaType<TqMessageNotify::Kind>();
}

TqMessageNotify::~TqMessageNotify() = default;

void TqMessageNotify::AddPictureNotification(const QString &title, const QString &text)
{
    add(Picture, title, text);
}

void TqMessageNotify::AddRecordNotification(const QString &title, const QString &text)
{
    add(Record, title, text);
}

void TqMessageNotify::AddFileNotification(const QString &title, const QString &text)
{
    add(File, title, text);
}

void TqMessageNotify::AddTextNotification(const QString &text)
{
    add(Text, QString(), text);
}

QVector<TqMessageNotify::Entry> TqMessageNotify::Shown() const
{
    QMutexLocker lock(&m_mutex);
    return m_shown;
}

void TqMessageNotify::ClearShown()
{
    QMutexLocker lock(&m_mutex);
    m_shown.clear();
}

void TqMessageNotify::add(Kind kind, const QString &title, const QString &text)
{
    {
        QMutexLocker lock(&m_mutex);
        m_shown.append(Entry{kind, title, text});
    }
    // Emitted without the lock: a listener may read Shown() or add a notification itself.
    emit SignalNotificationAdded(kind, title, text);
}

} // namespace TqGUI
