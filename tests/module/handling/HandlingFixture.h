#pragma once
#include <ModuleFixture.h>

#include <HandleAlarmEventDlg.h>

#include <QDateTime>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace SystemCommon::Standin {
class PlayCallLog;
}
class QRealPlayCtrl;

namespace VarnelTest {

// Built-in devices of the stand-in host, and the alarm time the cases use.
constexpr qint64 kGateNvr = 5000000001;
constexpr qint64 kWarehouse = 5000000004; // offline
constexpr qint64 kDoors = 5000000006;     // its doors are linked to the gate's cameras
const qint64 kAlarmTime = QDateTime(QDate(2026, 12, 30), QTime(8, 30)).toSecsSinceEpoch();

// The stand-in host behind the handling dialogs, with a folder of its own for snapshots and
// local recordings; notifications and message boxes start empty, and message boxes answer
// themselves.
class HandlingFixture
{
public:
    HandlingFixture();
    ~HandlingFixture();

    ModuleFixture &Host() { return m_host; }
    QString FilePath(const QString &name) const { return m_dir.filePath(name); }

    // A dialog loaded with the event for the operator "night-shift", shown.
    std::unique_ptr<VarnelUI::HandleAlarmEventDlg> Open(const AlarmEventHandleInfo_t &event);

    // A JPEG snapshot of that size at FilePath(name); returns its path.
    QString WriteSnapshot(const QString &name, const QSize &size = QSize(320, 180)) const;
    // A recording of a few frames of a device's channel in the local-record folder, starting at
    // startSecs; returns its path.
    QString WriteRecording(qint64 deviceId, const QString &deviceName, int channel,
                           qint64 startSecs, int frames = 4) const;

    static QRealPlayCtrl *PlayControl(const VarnelUI::HandleAlarmEventDlg &dialog);
    static SystemCommon::Standin::PlayCallLog &PlayLog(const VarnelUI::HandleAlarmEventDlg &dialog);
    // The camera ids that OpenVideo received, in order.
    static QStringList OpenedCameras(const VarnelUI::HandleAlarmEventDlg &dialog);
    // Texts of the host notifications shown so far.
    static QStringList NotificationTexts();

private:
    ModuleFixture m_host;
    QTemporaryDir m_dir;
};

// A widget of the dialog's form by object name; fails the test when missing.
template <class T>
T *FormWidget(const QObject &dialog, const char *name)
{
    T *widget = dialog.findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("the form has no %s", name);
    return widget;
}

} // namespace VarnelTest
