#pragma once
#include <KelvoLogic/IKelvoLogicObserver.h>
#include <Rkm/IRealStreamListener.h>
#include <Rkm/IRecordAccessListen.h>
#include <SystemCommon/AlarmEventDef.h>
#include <SystemCommon/IACSAlarmEventListener.h>
#include <SystemCommon/IAlarmEventListener.h>
#include <SystemCommon/IPlayCtrlListener.h>
#include <libtql/VkMutex.h>

#include <QMap>
#include <QModelIndex>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class PixmapButtonEx;
struct Play_Wnd_Info;
class QLabel;
class QRealPlayCtrlWithEventInfo;
class QPicAccessCtrl;
class Ui_QRealPlayEventInfo;
class VideoOpenManager;

namespace VarnelUI {

class DeviceTree;
class GuiTaskQueue;
class VarnelConfig;

// The alarm overlay widgets of one window; children of the window's extra-message container.
struct EventInfoWidgets
{
    QLabel *eventName = nullptr;
    QLabel *eventTime = nullptr;
    PixmapButtonEx *handleButton = nullptr;
};

// One window's local recording: both handles -1 while idle; a stream handle alone while the
// stream opens; both while recording. A valid handle is 0 or more.
struct LocalRecordInfo
{
    int streamHandle = -1;
    int recordHandle = -1;
    std::string savePath; // UTF-8, the record folder
    std::string cameraId;
    int streamType = 0;
    int port = -1; // the window's render port at the start, for the recording's first picture
};

// The live-view area of the alarm-centre tab: up to 64 video windows on the host's play control
// "RealPlayWin", a 40-pixel tool strip with the split selector and "Setting", and the bindings of
// cameras to windows, which the host's user-data manager stores. A camera is bound by a
// double-click in the slide-in device tree or a drop on the selected window; 1000 ms after the
// area is first shown the stored bindings are opened again. A deleted device's windows are
// closed and unbound; an offline device's windows close and reopen when it is back.
//
// GUI thread, except the host callbacks whose comments say otherwise. A missing host module (the
// split table, the real-stream component, the device manager, the user-data manager) or a
// missing play control leaves the work that needs it undone.
class QRealPlayEventInfo : public QWidget,
                           public IPlayCtrlListener,
                           public Rkm::IRealStreamListener,
                           public Rkm::IRecordAccessListen,
                           public IACSAlarmEventListener,
                           public IAlarmEventListener,
                           public KelvoLogic::IKelvoLogicObserver
{
    Q_OBJECT

public:
    static constexpr int kWndCount = 64;

    explicit QRealPlayEventInfo(QWidget *parent = nullptr);
    ~QRealPlayEventInfo() override;

    // The window has a stored binding.
    bool IsWndBound(int wndIndex);
    // Opens a camera (or a door's linked camera) in a window; store: the binding is stored
    // first, and when the host cannot store it the operator is told and nothing opens.
    void OpenVideoInWnd(const std::string &cameraId, int wndIndex, int streamType, bool store);
    void ChangeStreamType(int wndIndex, int streamType);
    void RemoveBindByWnd(int wndIndex);
    void RemoveBindByCameraId(const QString &cameraId);
    // Whether a node of the device tree may be opened: 2 a device (online), 3 a channel (its
    // state openable); any other node type may.
    bool CanOpenVideo(int64_t nodeId, int nodeType);

    // The stream-type menu's codes: 7 main stream, 8 assist stream 1, 9 assist stream 2; other
    // codes do nothing.
    void DealMenuAction(int wndIndex, int code);
    // Zooms the window into the rectangle; -1 for an empty one or without a play control.
    int ZoomToRegion(int wndIndex, int left, int top, int right, int bottom);

    // The door ids opened so far and the cameras they were linked to.
    QMap<QString, QString> DoorLinks() const { return m_doorLinks; }
    // The slide-in device tree panel; null until the first click into a window.
    DeviceTree *DeviceTreePanel() const { return m_deviceTree; }

    // IPlayCtrlListener: called by the play control on the GUI thread.
    int OnClick(int wndIndex, int x, int y, void *user) override;
    int OnDBClick(int wndIndex, int x, int y, void *user) override;
    int OnRClick(int wndIndex, int x, int y, void *user) override;
    int OnMouseSelected(int wndIndex, int left, int top, int right, int bottom, void *user) override;
    int OnBtnClick(int wndIndex, int btnCode, QWidget *playCtrl) override;
    int OnRealStreamResult(int wndIndex, int error, void *user) override;
    // A device or channel dropped on the selected window is opened and bound there; -1 refuses
    // the drop (no window selected, the window or the camera bound already, data that is no
    // tree node, a channel the host does not know).
    int OnAcceptDropEvent(const QByteArray *mimeData, intptr_t dragKind) override;
    int OnWndSwitched(int fromWnd, int toWnd, void *user) override;
    int OnMouseMove(int wndIndex, int left, int top, int right, int bottom, void *user) override;
    int OnMousePressed(int wndIndex, int x, int y, void *user) override;
    int OnMouseReleased(int wndIndex, int x, int y, void *user) override;

    // Rkm::IRealStreamListener: called on the real-stream component's thread. OnStreamOpenResult
    // starts the writer of the window whose recording stream opened (or frees the window's
    // slot when it failed) and hands the texts, the play control's recording mark and the
    // first picture to the GUI thread, queued. -1 without a play control or for a recorded
    // camera id that does not split.
    int OnRealStreamEvent1(int streamHandle, int code) override;
    int OnRealStreamEvent2(int streamHandle, int code) override;
    int OnRealStreamEvent3(int streamHandle, int code) override;
    int OnRealStreamEvent4(int streamHandle, int code) override;
    int OnStreamOpenResult(int error, int streamHandle) override;
    int OnRealStreamEvent6(int streamHandle, int code) override;
    int OnRealStreamEvent7(int streamHandle, int code) override;
    int OnRealStreamEvent8(int streamHandle, int code) override;

    // Rkm::IRecordAccessListen: called on the thread that writes the recording. A write
    // failure (event 1) ended a window's recording: its stream and writer are closed, and the
    // failure text and the play control's mark go to the GUI thread, queued.
    int OnRecordAccessEvent1(int recordHandle, int code) override;
    int OnRecordAccessEvent2(int recordHandle, int code) override;

    // The alarm listeners: called on host alarm-listener threads.
    int OnACSAlarmEventOccurCallback(const AlarmEvent_t *event) override;
    int OnACSAlarmEventDisappearCallback(const AlarmEvent_t *event) override;
    int OnAlarmEventOccurCallback(const AlarmEvent_t *event) override;
    int OnAlarmEventDisappearCallback(const AlarmEvent_t *event) override;

    // KelvoLogic::IKelvoLogicObserver: called on a thread of the device manager's; they read the
    // message and emit SignalDelDevResponse or SignalDeviceStatusChanged, which reach the GUI
    // thread queued.
    int OnLogicResponse(const KelvoLogic::LogicMessage &message) override;
    int OnLogicNotify(const KelvoLogic::LogicMessage &message) override;

signals:
    void SignalStartRecord(int iWndIndex);
    void SignalStopRecord(int iWndIndex);
    void SignalConfirmAlarmEvent(AlarmEventHandleInfo_t tAlarmInfo);
    void SignalEventOccur(AlarmEvent_t);
    void SignalDelDevResponse(int iResult, int64_t iDevID);
    void SignalDeviceStatusChanged(int64_t iUniqueID, bool bOnline);

public slots:
    // A double-click on a device or channel of the slide-in tree opens and binds it in the
    // selected window.
    void OnGroupTreeDbClick(const QModelIndex &index);
    void OnBtnEZoom(int nWndIndex);
    void OnStartRecord(int iWndIndex);
    void OnStopRecord(int iWndIndex);
    void OnEventInfoClick();
    void OnConfirmAlarmEventMsg(const AlarmEventHandleInfo_t &info);
    // The split selector chose 1, 4 or 9 windows: shown now, saved 1000 ms later.
    void OnNormalSplit(int iSplit);
    void OnBtnConfig();
    void OnDealWithEventOccur(const AlarmEvent_t &event);
    // A device was deleted (result 0): its windows are closed and unbound.
    void OnDealWithDelDevResponse(int iResult, int64_t iDevID);
    // A device went offline (its windows close, bindings kept) or online (they play again).
    void OnDeviceStatusChanged(int64_t iUniqueID, bool bOnline);
    // Opens every stored binding again; a binding whose camera the host no longer has is
    // deleted.
    void OnInitOpenDevice();
    // A click into a window, queued after the play control's own handling: an unbound window
    // slides the device tree in, a bound one slides it out.
    int OnSgnClick(int nWndNum, int x, int y);
    void OnSaveParam();
    // The panel's parent changed: the panel is dropped, deferred, and made anew on the next
    // click.
    void OnDeleteFloatDlg();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void InitRealPlay();
    // The selected window's audio (mode 0 from the button bar) and two-way talk, on or off.
    void SwitchAudio(int mode);
    void SwitchTalk();
    // The selected window's stream-type menu at the cursor.
    void ShowContextMenu();
    // The record button: starts the window's local recording (a stream of its own, written
    // into the device's folder of the day once it opens) or stops it, by what the play control
    // shows. A start while the window's stream still opens does nothing.
    void SwitchLocalRecord(int wndIndex);
    // The button's two halves; the window's device is known, and the host modules are there.
    void StopLocalRecordByButton(int wndIndex, int64_t deviceId, int channel);
    void StartLocalRecord(const Play_Wnd_Info &record, const KelvoLogic::DeviceInfo &device,
                          int channel);
    // Stops the window's recording without texts or log.
    void StopLocalRecord(int wndIndex);
    // Closes every window's recording stream and writer (the area goes).
    void StopAllLocalRecords();
    // The window's slot, left idle; its handles are the caller's to close.
    LocalRecordInfo TakeLocalRecord(int wndIndex);
    struct RecordFollowUp;
    // The open result of a recording stream: the stream thread's work (also the GUI thread's,
    // for a result that came before OpenStream returned). Posts what the GUI thread is to do;
    // returns the callback's result.
    int HandleStreamOpenResult(int error, int streamHandle);
    // Frees the window's slot when it still holds the stream; any thread.
    bool ReleaseIfHolding(int wndIndex, int streamHandle);
    // Any thread: each follow-up runs on the GUI thread, one per turn of its loop.
    void PostFollowUp(const RecordFollowUp &followUp);
    void RunFollowUp(const RecordFollowUp &followUp);
    QString RecordFailedText(int wndIndex);
    // The snapshot button: a picture of the window's frame, when it plays.
    void CapturePicture(int wndIndex);
    // The selected window, -1 when none (or without a play control).
    int SelectedWnd();
    // Binds and opens a camera id built from the tree, unless it or the window is bound.
    bool BindFromTree(const std::string &cameraId, int wndIndex);
    // Fits the selected window's picture to its picture size.
    void SwitchSelectedScale(int wndIndex);
    // The alarm strip of one window: hidden, its icon, name, time and handle button.
    void InitEventInfoWidget(int wndIndex);
    // Fills the window's strip from the event and shows it; the event becomes the window's
    // shown event.
    void ShowEventInfo(int wndIndex, const AlarmEvent_t &event);
    // Hides the window's strip; its shown event is kept.
    void HideEventInfo(int wndIndex);
    // Seconds of local time minus UTC, now (daylight time included).
    static int GetLocalTimeZoneOffset();
    // Windows 0..63 whose video belongs to the device.
    QList<int> WndsOfDevice(int64_t deviceId);
    // A stored binding still names a camera the host has.
    bool IsBindingValid(const QString &cameraId);
    void ApplySplitCount(int splitCount);

    std::unique_ptr<Ui_QRealPlayEventInfo> m_ui;
    int m_initialSplitEntry = 1;
    QRealPlayCtrlWithEventInfo *m_realPlayCtrl = nullptr; // the form's "RealPlayWin"
    VideoOpenManager *m_videoOpenManager = nullptr;       // owned, a Qt child
    tql::VkMutex m_recordLock;                            // guards m_localRecords
    QPicAccessCtrl *m_picAccessCtrl = nullptr;            // borrowed from the host
    DeviceTree *m_deviceTree = nullptr;                   // owned; made on the first click
    QMap<int, AlarmEvent_t> m_shownEvents;
    QMap<int, EventInfoWidgets> m_eventInfoWidgets;
    QMap<QString, QString> m_doorLinks; // door id -> linked camera id
    std::array<LocalRecordInfo, kWndCount> m_localRecords;
    // Under m_recordLock: OpenStream calls not returned yet, and the open results that came
    // meanwhile for handles no slot held (stream handle -> error).
    int m_startsInFlight = 0;
    std::map<int, int> m_earlyResults;
    GuiTaskQueue *m_followUps = nullptr; // owned, a Qt child
    VarnelConfig *m_config = nullptr;    // owned, a Qt child
    bool m_firstShow = false;
};

} // namespace VarnelUI
