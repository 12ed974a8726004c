#pragma once
#include <TqGui/TqCustomDialog.h>

#include <QPointer>

#include <memory>

class QModelIndex;
class QStandardItem;
class Ui_DeviceTree;

namespace KelvoComponent {
class GroupTreeCtrl;
}
namespace KelvoLogic {
class IDeviceManager;
}
namespace KelvoModel {
class GroupTreeModel;
}
namespace UICommonMdl {
class CFloatDialog;
}

namespace VarnelUI {

// The live view's slide-in device tree: a 200-pixel host panel over the live-view area holding
// the host's device tree, from which a device or channel is double-clicked or dragged onto a
// window. exec slides the panel in and runs it modally until it has slid out again (HideTree,
// its close button, or the area being hidden or its window activated). The dialog itself is
// never shown: it carries the panel and its tree. GUI thread only.
class DeviceTree : public TqGUI::TqCustomDialog
{
    Q_OBJECT

public:
    // parent: the live-view area; the panel is its child and follows its height.
    explicit DeviceTree(QWidget *parent = nullptr);
    ~DeviceTree() override;

    // Slides the panel in and returns its modal result once it has slid out; -1 without a panel.
    // May return after this tree has been scheduled for deletion: it touches nothing then.
    int exec() override;
    // Slides the panel out, which ends a running exec.
    void HideTree();
    // exec is running.
    bool IsExecRunning() const { return m_execRunning; }

    QStandardItem *GetItem(const QModelIndex &index) const;
    // Fits the tree to the parent's height: (8, 0, 180, parent's height - 51).
    void AdjustGeometry();

    KelvoComponent::GroupTreeCtrl *GroupTree() const { return m_pGroupTree; }
    KelvoModel::GroupTreeModel *Model() const { return m_pModel; }
    // The slide-in panel, null once it has gone with the parent.
    UICommonMdl::CFloatDialog *FloatDialog() const;

signals:
    // The panel's parent changed; the owner drops this tree.
    void SignalParentChange();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

protected slots:
    void OnAnimationFinished();
    void OnBtnCancelClicked();

private:
    void InitTree();

    KelvoComponent::GroupTreeCtrl *m_pGroupTree = nullptr; // child of the form's "treeWidget"
    KelvoModel::GroupTreeModel *m_pModel = nullptr;        // owned; goes after the tree
    std::unique_ptr<Ui_DeviceTree> m_ui;
    KelvoLogic::IDeviceManager *m_pDevMgr = nullptr; // borrowed from the host
    // Owned, but a Qt child of the parent widget, which may delete it first.
    QPointer<UICommonMdl::CFloatDialog> m_pFloatDialog;
    int m_state = -1;            // -1 shown by exec, 0 sliding out
    QPointer<QWidget> m_pParent; // the live-view area
    bool m_execRunning = false;
};

} // namespace VarnelUI
