// The window commands of the live view: the button bar's codes, electronic zoom by button, mouse
// region and drag, the stream-type context menu and the settings popup's button.
#include "QRealPlayEventInfo.h"

#include "ModuleTable.h"
#include "QRealPlayCtrlWithEventInfo.h"
#include "VarnelConfig.h"

#include <KelvoLogic/IDeviceManager.h>
#include <KelvoLogic/IDeviceObject.h>
#include <SystemCommon/PlayWndInfo.h>
#include <SystemCommon/QCommon.h>
#include <TqGui/TqMenu.h>

#include <QCursor>
#include <QPointer>

namespace VarnelUI {

namespace {

// The values arrive as `btnCode` in `OnBtnClick`; a code without an entry here ends in its default
// branch and does nothing.
enum ButtonCode {
    kBtnRecord = 0,
    kBtnSnapshot = 1,
    kBtnAudio = 3,
    kBtnEZoom = 4,
    kBtnInstantReplay = 5,
    kBtnClose = 6,
    kBtnTalk = 29,
    kBtnMap = 42,
};

// Stored as each action's data and read back after the menu closes. They must stay at 0 or above,
// because `ShowContextMenu` uses -1 for "nothing chosen".
enum MenuCode {
    kMenuStreamType = 0,
    kMenuMainStream = 7,
    kMenuAssistStream1 = 8,
    kMenuAssistStream2 = 9,
};

// Both go through `UpdateLocalRecState`, the same call that takes 0 and 1 for the recording mark,
// so the zoom values must stay distinct from those.
constexpr int kStateEZoomOff = 16;
constexpr int kStateEZoomOn = 17;
constexpr int kMenuMinWidth = 130;
constexpr int kConfigRightInset = 145;
constexpr int kConfigTopInset = 40;

// Whether the device offers a second assist stream: DVRs (1) and NVRs (3) by their stream count,
// type 6 by its second count.
bool hasTwoAssistStreams(int64_t deviceId)
{
    // An id of 0 stands for a window whose camera id did not split; it gets the menu with one
    // assist stream.
    KelvoLogic::IDeviceManager *devices = ModuleTable::DeviceManager();
    if (deviceId == 0 || !devices)
        return false;
    // Borrows the device object for one count. The count is read before `EndAccess` gives the
    // object back, and a missing object counts as 0 streams.
    const auto streamCount = [devices, deviceId](bool countB) {
        KelvoLogic::IDeviceObject *device = devices->GetDeviceObject(deviceId);
        if (!device)
            return 0;
        const int count = countB ? device->GetStreamCountB() : device->GetStreamCount();
        device->EndAccess();
        return count;
    };
    // The type is tested first, so the object is fetched only for a matching type. A type 6 device
    // with first count 3 and second count 1 yields false, since only its second count matters.
    return (devices->GetDeviceType(deviceId) == 1 && streamCount(false) >= 2)
           || (devices->GetDeviceType(deviceId) == 6 && streamCount(true) >= 2)
           || (devices->GetDeviceType(deviceId) == 3 && streamCount(false) >= 2);
}

// The menu owns the returned action. It is made checkable first, as an action that is not
// checkable does not count as checked.
QAction *addStreamEntry(QMenu *menu, const QString &text, int code, bool checked)
{
    QAction *action = menu->addAction(text);
    action->setData(code);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

} // namespace

// Record, snapshot, close and map act on the window passed in, while replay, audio and talk look
// up the selected window themselves. The result is 0 even when nothing was done.
int QRealPlayEventInfo::OnBtnClick(int wndIndex, int btnCode, QWidget *)
{
    Play_Wnd_Info selected;
    switch (btnCode) {
    case kBtnRecord: SwitchLocalRecord(wndIndex); break;
    case kBtnSnapshot: CapturePicture(wndIndex); break;
    case kBtnAudio: SwitchAudio(0); break;
    case kBtnEZoom: OnBtnEZoom(wndIndex); break;
    case kBtnInstantReplay:
        if (m_realPlayCtrl && m_realPlayCtrl->GetSelectedWndInfo(selected) == 0)
            m_realPlayCtrl->OpenInstantReplay(selected.iWndIndex, selected.iInstantReplay == 0);
        break;
    case kBtnClose:
        if (m_realPlayCtrl) {
            // The recording has a stream of its own, so closing the video would not end it.
            // Removing the binding last keeps `OnInitOpenDevice` from opening the camera again.
            StopLocalRecord(wndIndex);
            m_realPlayCtrl->CloseVideoByWnd(wndIndex, true);
            RemoveBindByWnd(wndIndex);
        }
        break;
    case kBtnTalk: SwitchTalk(); break;
    case kBtnMap:
        if (m_realPlayCtrl)
            m_realPlayCtrl->MapGotoParent(wndIndex);
        break;
    default: break;
    }
    return 0;
}

void QRealPlayEventInfo::SwitchAudio(int mode)
{
    Play_Wnd_Info record;
    if (!m_realPlayCtrl || m_realPlayCtrl->GetSelectedWndInfo(record) != 0)
        return;
    m_realPlayCtrl->SetSelectWndByIndex(record.iWndIndex);
    // Audio is toggled only while the window plays: state 0 asks for 1, any other state asks for
    // 0.
    if (record.iPlaying == 1)
        m_realPlayCtrl->OpenAudioByIndex(record.iWndIndex, record.iAudioState == 0 ? 1 : 0, mode,
                                         false);
}

void QRealPlayEventInfo::SwitchTalk()
{
    Play_Wnd_Info record;
    if (!m_realPlayCtrl || m_realPlayCtrl->GetSelectedWndInfo(record) != 0)
        return;
    // Unlike audio, talk does not depend on the window playing; state 0 turns it on, anything else
    // off.
    m_realPlayCtrl->OpenSoundTalk(record.iWndIndex, record.iTalkState == 0, true, false, 0);
}

void QRealPlayEventInfo::OnBtnEZoom(int nWndIndex)
{
    Play_Wnd_Info record;
    if (!m_realPlayCtrl || !ModuleTable::RealStreamModule()
        || m_realPlayCtrl->GetSelectedWndInfo(record) != 0)
        return;
    // Taken before any call changes the window, so every step below works from the same old state.
    const int wasOn = record.iEZoom;
    int wnd = nWndIndex;
    m_realPlayCtrl->SetIVSShowEnable(wnd, wasOn);
    if (wasOn == 1) {
        // Calls the control directly because `ZoomToRegion` refuses a rectangle with equal edges
        // such as 1, 1, 1, 1.
        if (record.iZoomRegion == -1)
            m_realPlayCtrl->setDisplayRegionByMouseWheel(wnd, 1, 1, 1, 1, false, 1, true);
    } else {
        // The handle itself is not used; only a successful lookup lets the zoom fields be reset.
        // `record` is a local copy, so the new values count only once written back.
        WId hWnd = 0;
        if (m_realPlayCtrl->GetPlayCtrlSelWnd(wnd, hWnd, false) == 0) {
            record.iZoomDrawMode = 0;
            record.iZoomStep = 0;
            record.iZoomShape = 3;
            m_realPlayCtrl->SetWndInfoMapByhWndIndex(wnd, record);
        }
    }
    // Turning zoom on (old state 0) enables region painting and line drawing, disables the IVS
    // display and reports 17. Turning it off (old state 1) does the reverse and reports 16.
    m_realPlayCtrl->SetPaintRegionEnable_NOPTZ(wnd, wasOn == 0);
    m_realPlayCtrl->setDrawLineZoom(wnd, wasOn == 0);
    m_realPlayCtrl->SetIVSShowEnable(wnd, wasOn == 1);
    m_realPlayCtrl->UpdateLocalRecState(wnd, wasOn != 0 ? kStateEZoomOff : kStateEZoomOn);
}

int QRealPlayEventInfo::ZoomToRegion(int wndIndex, int left, int top, int right, int bottom)
{
    // One equal pair is enough to refuse: 10, 10, 10, 50 has no width and gives -1. A rectangle
    // with left greater than right is passed on unchanged.
    if (!m_realPlayCtrl || left == right || top == bottom)
        return -1;
    return m_realPlayCtrl->setDisplayRegionByMouseWheel(wndIndex, left, top, right, bottom, true, 1,
                                                        true);
}

int QRealPlayEventInfo::OnMouseSelected(int wndIndex, int left, int top, int right, int bottom,
                                        void *user)
{
    Play_Wnd_Info record;
    if (!user || !m_realPlayCtrl)
        return -1;
    // `QWidget::find` gives null when the stored handle belongs to no widget of this process, and
    // then no zoom happens. The zoom's own result is dropped.
    if (m_realPlayCtrl->GetSelectedWndInfo(record) == 0 && QWidget::find(record.hVideoWnd)
        && record.iEZoom == 1)
        ZoomToRegion(wndIndex, left, top, right, bottom);
    return 0;
}

int QRealPlayEventInfo::OnMouseMove(int wndIndex, int left, int top, int right, int bottom, void *)
{
    Play_Wnd_Info record;
    if (!m_realPlayCtrl)
        return -1;
    if (m_realPlayCtrl->GetSelectedWndInfo(record) == 0 && record.iEZoom == 1)
        m_realPlayCtrl->setDisplayRegionByMouseMove(wndIndex, left, top, right, bottom);
    return 0;
}

int QRealPlayEventInfo::OnRClick(int, int, int, void *)
{
    ShowContextMenu();
    return 0;
}

void QRealPlayEventInfo::ShowContextMenu()
{
    Play_Wnd_Info record;
    if (!m_realPlayCtrl || m_realPlayCtrl->GetSelectedWndInfo(record) != 0)
        return;
    int64_t deviceId = 0;
    int channel = 0;
    // Whatever the failed split left in the id is discarded, so the stream check below sees 0.
    if (QCommon::GetDevIdAndChannelId(record.strCameraId.c_str(), deviceId, channel) != 0)
        deviceId = 0;

    // Top-level and deleted on close, so that the area going while the menu runs (the host
    // drops the tab) closes it instead of deleting it inside its own loop.
    QPointer<TqGUI::TqMenu> menu = new TqGUI::TqMenu;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &QObject::destroyed, menu.data(), &QWidget::close);
    menu->setMinimumWidth(kMenuMinWidth);
    auto *streams = new TqGUI::TqMenu(menu); // owned by the menu
    QAction *streamType = menu->addMenu(streams);
    streamType->setText(tr("Stream Type"));
    streamType->setData(kMenuStreamType);
    streamType->setEnabled(record.iPlaying != 0);
    addStreamEntry(streams, tr("Main Stream"), kMenuMainStream, record.iStreamType == 1);
    if (hasTwoAssistStreams(deviceId)) {
        addStreamEntry(streams, QObject::tr("Assist Stream1"), kMenuAssistStream1,
                       record.iStreamType == 2);
        addStreamEntry(streams, QObject::tr("Assist Stream2"), kMenuAssistStream2,
                       record.iStreamType == 3);
    } else {
        // The single entry shares code 8 with "Assist Stream1", so both menus lead to stream type
        // 2.
        addStreamEntry(streams, QObject::tr("Assist Stream"), kMenuAssistStream1,
                       record.iStreamType == 2);
    }

    // `exec` runs a nested event loop in which this object can be destroyed, so it must be checked
    // before any member is used again.
    const QPointer<QRealPlayEventInfo> self(this);
    QAction *chosen = menu->exec(QCursor::pos());
    const int code = chosen ? chosen->data().toInt() : -1;
    // Closing is what frees the menu; the pointer is already null if that has happened. The chosen
    // code was read beforehand because the action belongs to the submenu.
    if (menu)
        menu->close();
    // The index comes from the copy taken before the menu opened, so a selection change meanwhile
    // does not redirect the choice.
    if (self && code >= 0)
        DealMenuAction(record.iWndIndex, code);
}

void QRealPlayEventInfo::DealMenuAction(int wndIndex, int code)
{
    switch (code) {
    case kMenuMainStream: ChangeStreamType(wndIndex, 1); break;
    case kMenuAssistStream1: ChangeStreamType(wndIndex, 2); break;
    case kMenuAssistStream2: ChangeStreamType(wndIndex, 3); break;
    default: break;
    }
}

void QRealPlayEventInfo::OnBtnConfig()
{
    if (!m_config)
        return;
    // Recomputed on each click so the popup follows a moved or resized area. With a width of 1000,
    // `rect().right()` is 999, which puts it at x 854, y 40 within the area.
    const QPoint place = mapToGlobal(
        QPoint(rect().right() - kConfigRightInset, rect().top() + kConfigTopInset));
    if (m_config->isHidden()) {
        m_config->move(place);
        // Refreshed while still hidden, so the popup appears with its state already updated.
        m_config->RefreshState();
        m_config->show();
    } else {
        m_config->hide();
    }
}

// Sets only the play control's recording mark; no stream or writer is started here.
void QRealPlayEventInfo::OnStartRecord(int iWndIndex)
{
    if (m_realPlayCtrl)
        m_realPlayCtrl->UpdateLocalRecState(iWndIndex, 1);
}

void QRealPlayEventInfo::OnStopRecord(int iWndIndex)
{
    if (m_realPlayCtrl)
        m_realPlayCtrl->UpdateLocalRecState(iWndIndex, 0);
}

} // namespace VarnelUI
