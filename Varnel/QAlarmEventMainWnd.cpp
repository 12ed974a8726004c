#include "QAlarmEventMainWnd.h"

#include "ui_QAlarmEventMainWnd.h"

#include <SystemCommon/AlarmEventMetaTypes.h>
#include "SkinStyle.h"

namespace VarnelUI {

namespace {

const int kRealPlayStartWidth = 680;

} // namespace

QAlarmEventMainWnd::QAlarmEventMainWnd(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui_QAlarmEventMainWnd)
{
    // The areas built by setupUi make queued connections that carry alarm records.
    RegisterAlarmEventMetaTypes();
    m_ui->setupUi(this);
    InitConnect();
    setObjectName(QStringLiteral("QAlarmEventMainWnd"));
    ApplySkinStyleSheet(this);
}

QAlarmEventMainWnd::~QAlarmEventMainWnd() = default;

void QAlarmEventMainWnd::SetResourceManagerList(ResourceManagerList *resourceManagers)
{
    Q_UNUSED(resourceManagers)
}

int QAlarmEventMainWnd::OnLogicResponse(const KelvoLogic::LogicMessage &message)
{
    Q_UNUSED(message)
    return 0;
}

int QAlarmEventMainWnd::OnLogicNotify(const KelvoLogic::LogicMessage &message)
{
    Q_UNUSED(message)
    return 0;
}

void QAlarmEventMainWnd::InitConnect()
{
    m_ui->wgtRealPlay->setFixedWidth(kRealPlayStartWidth);
}


} // namespace VarnelUI
