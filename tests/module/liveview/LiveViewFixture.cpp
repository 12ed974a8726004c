#include "LiveViewFixture.h"

#include <DeviceManager.h>
#include <userdata/UserDataManagerStandin.h>

#include <SystemCommon/PlayWndInfo.h>
#include <SystemCommon/QRealPlayCtrl.h>
#include <TqGui/TqMessageNotify.h>

#include <QCoreApplication>
#include <QTest>

namespace {

TqGUI::TqMessageNotify *notifications()
{
    return TqGUI::TqSingleton<TqGUI::TqMessageNotify>::Instance();
}

} // namespace

LiveViewFixture::LiveViewFixture(const QStringList &bindings, const QByteArray &fixture)
    : m_host(fixture)
{
    std::vector<KelvoModel::tagVarnelWndInfo> stored;
    for (const QString &text : bindings)
        stored.push_back(Binding(text));
    Users().SetBindings(stored);
    notifications()->ClearShown();
}

LiveViewFixture::~LiveViewFixture()
{
    Drop();
}

KelvoModel::Standin::UserDataManager &LiveViewFixture::Users()
{
    return m_host.Services().Modules().UserData();
}

KelvoLogic::DeviceManager &LiveViewFixture::Devices()
{
    return m_host.Services().Modules().Devices();
}

VarnelHost::StandinHost &LiveViewFixture::Services()
{
    return m_host.Services();
}

void LiveViewFixture::Build()
{
    m_area = std::make_unique<VarnelUI::QRealPlayEventInfo>();
    m_ctrl = m_area->findChild<QRealPlayCtrl *>(QStringLiteral("RealPlayWin"));
}

void LiveViewFixture::Drop()
{
    m_area.reset();
    m_ctrl = nullptr;
}

QStringList LiveViewFixture::Bindings()
{
    std::vector<KelvoModel::tagVarnelWndInfo> all;
    Users().GetAllVarnelWndInfo(all);
    QStringList texts;
    for (const KelvoModel::tagVarnelWndInfo &info : all)
        texts << QStringLiteral("%1@%2/%3")
                     .arg(info.cameraId)
                     .arg(info.wndIndex)
                     .arg(info.streamType);
    return texts;
}

QString LiveViewFixture::Playing(int wnd)
{
    Play_Wnd_Info info;
    m_ctrl->GetWndInfoByIndex(wnd, info);
    return info.iPlaying ? QString::fromStdString(info.strCameraId) : QString();
}

QString LiveViewFixture::Kept(int wnd)
{
    Play_Wnd_Info info;
    m_ctrl->GetWndInfoByIndex(wnd, info);
    return QString::fromStdString(info.strCameraId);
}

QStringList LiveViewFixture::Notes() const
{
    QStringList texts;
    for (const TqGUI::TqMessageNotify::Entry &entry : notifications()->Shown())
        texts << entry.text;
    return texts;
}

void LiveViewFixture::Select(int wnd)
{
    if (wnd >= 4)
        m_area->OnNormalSplit(9);
    m_ctrl->SetSelectWndByIndex(wnd);
}

void LiveViewFixture::DeliverDeviceMessages()
{
    Devices().WaitForNotifications();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

KelvoModel::tagVarnelWndInfo LiveViewFixture::Binding(const QString &text)
{
    const QStringList cameraAndRest = text.split(QLatin1Char('@'));
    const QStringList wndAndStream = cameraAndRest.value(1).split(QLatin1Char('/'));
    return {cameraAndRest.value(0), wndAndStream.value(0).toInt(),
            wndAndStream.size() > 1 ? wndAndStream.value(1).toInt() : 2};
}
