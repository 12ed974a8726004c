/*
 * Keeps a device tree in a separate float dialog laid over the parent and runs that dialog
 * modally. Closing normally takes two steps: HideTree sets m_state to 0 and starts the slide-out,
 * then OnAnimationFinished rejects the panel, which ends exec. The event filter on the parent
 * takes a shorter way and rejects the panel at once.
 */
#include "DeviceTree.h"

#include "ui_DeviceTree.h"

#include "ModuleTable.h"
#include "SkinStyle.h"

#include <KelvoComponent/GroupTreeCtrl.h>
#include <KelvoModel/GroupTreeModel.h>
#include <UICommonModule/CFloatDialog.h>
#include <UICommonModule/CommonFun.h>

#include <QEvent>

namespace VarnelUI {

namespace {

constexpr int kPanelWidth = 200;
constexpr int kTreeX = 8;
constexpr int kTreeWidth = 180;
constexpr int kTreeHeightLess = 51;
constexpr int kDeviceTreeKind = 1;
const int kHiddenDeviceTypes[] = {16, 7, 10, 11, 14};

int heightOf(const QWidget *widget)
{
    return widget ? widget->height() : 0;
}

} // namespace

DeviceTree::DeviceTree(QWidget *parent)
    : TqGUI::TqCustomDialog(QDialogButtonBox::NoButton, parent, 0)
    , m_ui(new Ui_DeviceTree)
    , m_pFloatDialog(new UICommonMdl::CFloatDialog(parent))
    , m_pParent(parent)
{
    // The form is built in the panel, not in this dialog, so its widgets are not children of this
    // object.
    m_ui->setupUi(m_pFloatDialog->GetCentralWidget());
    setObjectName(QStringLiteral("DeviceTree"));
    m_pFloatDialog->SetFixWidth(kPanelWidth);
    // The sheet has to be on this dialog first, because the next line copies it from here to the
    // panel.
    ApplySkinStyleSheet(this, QStringLiteral("OlvassUI"));
    m_pFloatDialog->SetCentralWidgetStyle(styleSheet());

    connect(m_pFloatDialog, &UICommonMdl::CFloatDialog::SignalAnimationFinished, this,
            &DeviceTree::OnAnimationFinished);
    connect(m_pFloatDialog, &UICommonMdl::CFloatDialog::SignalBtnCloseClicked, this,
            &DeviceTree::OnBtnCancelClicked);
    connect(m_pFloatDialog, &UICommonMdl::CFloatDialog::SignalParentChange, this,
            &DeviceTree::SignalParentChange);
    SetCloseAnimaEnable(false);
    if (parent)
        parent->installEventFilter(this);

    // InitTree hands both the manager and the model to the tree, so they are set before it runs.
    m_pDevMgr = ModuleTable::DeviceManager();
    m_pModel = new KelvoModel::GroupTreeModel(m_pDevMgr, kDeviceTreeKind, this);
    InitTree();
    resize(kPanelWidth, heightOf(parent));
}

// The panel holds the tree that shows the model: both go before the model does.
DeviceTree::~DeviceTree()
{
    // The pointer is null when the parent widget has already deleted the panel, which prevents a
    // second delete.
    if (m_pFloatDialog) {
        m_state = 0;
        m_pFloatDialog->AnimaShow(false);
        delete m_pFloatDialog;
    }
    delete m_pModel;
}

void DeviceTree::InitTree()
{
    m_pGroupTree = new KelvoComponent::GroupTreeCtrl(m_ui->treeWidget);
    m_pGroupTree->SetDeviceManager(m_pDevMgr);
    m_pGroupTree->SetModel(m_pModel);
    m_pGroupTree->SetDragDropMode(1);
    for (int type : kHiddenDeviceTypes)
        m_pGroupTree->AddDeviceBlackList(type);
    m_pGroupTree->SetFilterUnknownDevice(true);
    m_pGroupTree->HideNodeEmap(true);
    m_pGroupTree->EnableCheckBox(false);
    AdjustGeometry();
}

int DeviceTree::exec()
{
    if (!m_pFloatDialog)
        return -1;
    // With -1, the end of the slide-in animation leaves the panel open; OnAnimationFinished
    // rejects it only at 0.
    m_state = -1;
    m_execRunning = true;
    // The modal loop can outlive this object or the panel, so the call goes through a guarded
    // pointer, the result is kept in a local and the member is written only if this object still
    // exists.
    const QPointer<DeviceTree> self(this);
    const QPointer<UICommonMdl::CFloatDialog> panel(m_pFloatDialog);
    panel->AnimaShow(true);
    const int result = panel->exec();
    if (self)
        m_execRunning = false;
    return result;
}

void DeviceTree::HideTree()
{
    if (!m_pFloatDialog)
        return;
    m_state = 0;
    m_pFloatDialog->AnimaShow(false);
}

void DeviceTree::OnBtnCancelClicked()
{
    HideTree();
}

void DeviceTree::OnAnimationFinished()
{
    if (m_pFloatDialog && m_state == 0)
        m_pFloatDialog->reject();
}

bool DeviceTree::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    const bool closing = type == QEvent::Hide || type == QEvent::WindowActivate
                         || type == QEvent::HideToParent;
    if (closing && m_pParent && (watched == m_pParent || watched == m_pParent->parent())) {
        if (m_pFloatDialog) {
            m_state = 0;
            m_pFloatDialog->AnimaShow(false);
            // Rejecting here ends exec without waiting for the animation. The filter then returns
            // false, so the watched widget still gets its event.
            m_pFloatDialog->reject();
        }
        reject();
        return false;
    }
    return TqGUI::TqCustomDialog::eventFilter(watched, event);
}

UICommonMdl::CFloatDialog *DeviceTree::FloatDialog() const
{
    return m_pFloatDialog;
}

QStandardItem *DeviceTree::GetItem(const QModelIndex &index) const
{
    return m_pGroupTree->GetItem(index);
}

void DeviceTree::AdjustGeometry()
{
    // A parent 600 pixels high gives a tree 549 high. The event filter does not react to a resize,
    // so the height stays until the next call.
    m_pGroupTree->setGeometry(kTreeX, 0, kTreeWidth, heightOf(m_pParent) - kTreeHeightLess);
}

} // namespace VarnelUI
