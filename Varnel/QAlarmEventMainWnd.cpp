#include "QAlarmEventMainWnd.h"

#include "ui_QAlarmEventMainWnd.h"

#include <SystemCommon/AlarmEventMetaTypes.h>
#include <UICommonModule/CommonFun.h>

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
    LoadStyleSheet();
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

void QAlarmEventMainWnd::LoadStyleSheet()
{
    const QString path = UICommonMdl::CommonFun::GetSkinPath(QStringLiteral("VarnelUI"),
                                                             objectName() + QStringLiteral(".qss"));
    QString styleSheet;
    if (UICommonMdl::CommonFun::loadStyleSheet(path, styleSheet))
        setStyleSheet(styleSheet);
}

} // namespace VarnelUI
