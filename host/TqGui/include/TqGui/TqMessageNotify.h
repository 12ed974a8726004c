#pragma once
#include "TqGuiGlobal.h"
#include "TqSingleton.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QVector>

namespace TqGUI {

// The client's notification area: short messages that show for a moment and go. Reached as
// TqSingleton<TqMessageNotify>::Instance(). The Add calls are safe from any thread; the signal
// is emitted on the calling thread.
class TQGUI_EXPORT TqMessageNotify : public QObject
{
    Q_OBJECT

public:
    enum Kind { Text, Picture, Record, File };
    Q_ENUM(Kind)

    struct Entry
    {
        Kind kind;
        QString title;
        QString text;
    };

    explicit TqMessageNotify(QObject *parent = nullptr);
    ~TqMessageNotify() override;

    void AddPictureNotification(const QString &title, const QString &text);
    void AddRecordNotification(const QString &title, const QString &text);
    void AddFileNotification(const QString &title, const QString &text);
    void AddTextNotification(const QString &text);

    // Host side: every notification shown so far, oldest first (the shell and the tests read it).
    QVector<Entry> Shown() const;
    void ClearShown();

signals:
    void SignalNotificationAdded(TqGUI::TqMessageNotify::Kind kind, const QString &title,
                                 const QString &text);

private:
    void add(Kind kind, const QString &title, const QString &text);

    mutable QMutex m_mutex;
    QVector<Entry> m_shown;
};

extern template class TqSingleton<TqMessageNotify>;

} // namespace TqGUI
