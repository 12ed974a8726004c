/*
 * Shows a small popup with two check boxes that mirror and switch display settings held by the
 * host. RefreshState copies the host's state into the boxes, and a click carries a box's new state
 * back. The host objects are fetched again for each use, so the popup also works while the host
 * has none.
 */
#include "VarnelConfig.h"

#include "SkinStyle.h"

#include <SystemCommon/AlarmEventManager.h>
#include <SystemCommon/AlarmEventStatusManager.h>
#include <SystemCommon/QSystem.h>
#include <TqGui/TqCheckBox.h>

#include <QPainter>
#include <QVBoxLayout>

namespace VarnelUI {

namespace {

constexpr int kBoxHeight = 26;

// The host's display-status manager, held with its alarm event manager for one use; null while
// the host has none.
struct HostStatus
{
    // Must stay declared before status: members are initialised in declaration order, and status
    // is read from manager. Holding the shared pointer keeps the manager alive while status is
    // used.
    const QSharedPointer<AlarmEventManager> manager = AlarmEventManager::Instance();
    AlarmEventStatusManager *const status = manager ? manager->GetAlarmEventStatusManager()
                                                    : nullptr;
};

} // namespace

VarnelConfig::VarnelConfig(QWidget *parent)
    : QWidget(parent)
{
    resize(100, 70);
    InitUi();
    setObjectName(QStringLiteral("VarnelConfig"));
    ApplySkinStyleSheet(this);
}

VarnelConfig::~VarnelConfig() = default;

void VarnelConfig::RefreshState()
{
    const HostStatus host;
    // Without a host status both boxes are greyed out and unchecked.
    chkDisableLinkVideo->setEnabled(host.status != nullptr);
    chkStopRefresh->setEnabled(host.status != nullptr);
    chkDisableLinkVideo->setChecked(host.status && host.status->IsLinkVideoDisabled());
    chkStopRefresh->setChecked(host.status && host.status->IsDisplayRefreshStoped());
}

void VarnelConfig::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // The pixmap is null when no skin name is known or the image does not load; then no background
    // is drawn.
    if (m_bgPixmap.isNull())
        return;
    QPainter painter(this);
    // Scales the whole image to the widget's current size.
    painter.drawPixmap(rect(), m_bgPixmap, m_bgPixmap.rect());
}

void VarnelConfig::OnStopRefresh()
{
    auto *box = qobject_cast<QCheckBox *>(sender());
    const HostStatus host;
    if (box && host.status)
        host.status->StopRefreshDisplay(box->isChecked());
}

void VarnelConfig::OnDisableLinkVideo()
{
    auto *box = qobject_cast<QCheckBox *>(sender());
    const HostStatus host;
    if (box && host.status)
        host.status->DisableLinkVideo(box->isChecked());
}

void VarnelConfig::InitUi()
{
    // Without settings the skin name stays empty, SkinFilePath returns an empty path and the
    // background pixmap stays null.
    const QSystem *settings = QSystem::GetInstance(); // the host's, never freed
    const QString skinName = settings ? settings->GetSkinName() : QString();
    auto *layout = new QVBoxLayout(this);
    const auto addBox = [this, layout](const char *name, const QString &text) {
        auto *box = new TqGUI::TqCheckBox(this);
        box->setObjectName(QLatin1String(name));
        box->setFocusPolicy(Qt::NoFocus);
        box->setText(text);
        box->setFixedHeight(kBoxHeight);
        layout->addStretch(1);
        layout->addWidget(box);
        return box;
    };
    // Only clicks switch the host: RefreshState sets the boxes without a word to it.
    chkStopRefresh = addBox("chkStopRefresh", tr("Stop Refresh"));
    connect(chkStopRefresh, &QCheckBox::clicked, this, &VarnelConfig::OnStopRefresh);
    chkDisableLinkVideo = addBox("chkDisableLinkVideo", tr("Stop link video popup"));
    connect(chkDisableLinkVideo, &QCheckBox::clicked, this, &VarnelConfig::OnDisableLinkVideo);
    layout->setContentsMargins(11, 5, 11, 5);
    layout->setSpacing(5);
    // Needs both boxes, which it uses without a null check.
    RefreshState();

    m_bgPixmap = QPixmap(
        SkinFilePath(skinName, QStringLiteral("main"), QStringLiteral("maindlg.png")));
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
}

} // namespace VarnelUI
