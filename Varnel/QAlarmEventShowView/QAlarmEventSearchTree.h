#pragma once
#include <QPair>
#include <QSet>
#include <QWidget>

#include <cstdint>
#include <memory>

class QModelIndex;
class Ui_QAlarmEventSearchTree;

namespace KelvoComponent {
class GroupTreeCtrl;
}
namespace KelvoLogic {
class IDeviceManager;
}
namespace KelvoModel {
class GroupTreeModel;
}

namespace VarnelUI {

class ResourceManagerList;

// The device selector's drop-down content: a checkable tree of the host's devices and channels
// with "OK" and "Cancel". "OK" reports the checked nodes as (device id, channel number) pairs:
// a channel as its device and number, a whole device with channel -1 (device type 12) or 0.
// Without a device manager the tree is empty and "OK" reports an empty set. GUI thread only.
class QAlarmEventSearchTree : public QWidget
{
    Q_OBJECT

public:
    // The context is borrowed; only its device manager is taken from it.
    explicit QAlarmEventSearchTree(ResourceManagerList *context, QWidget *parent = nullptr);
    ~QAlarmEventSearchTree() override;

    // Builds the tree control over the model inside the form's treeWidget.
    void InitTree(ResourceManagerList *context);
    // Checks the devices of type 20 that are online, with their shown channels, and unchecks
    // those that are offline; other devices keep their checks. Then reports as "OK" does.
    void DefaultCheck();
    // The width at which the tree shows its shown nodes' names whole (the tree keeps its
    // margins inside the form and follows the form's width).
    int WidthNeeded() const;

signals:
    void SignalGetDevChanl(const QSet<QPair<int64_t, int>> &devChnList);
    void SignalBtnCancel();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

protected slots:
    void OnBtnCertain();
    // Reports the cancel first, then unchecks the whole tree.
    void OnBtnCancel();
    void OnGroupTreeItemChecked(const QModelIndex &index, bool checked);

private:
    std::unique_ptr<Ui_QAlarmEventSearchTree> m_ui;
    KelvoLogic::IDeviceManager *m_deviceManager = nullptr; // borrowed from the host
    // Qt child, deleted by hand in the destructor: it observes the host's device manager, and
    // stops before the rest of the tree goes.
    KelvoModel::GroupTreeModel *m_model = nullptr;
    KelvoComponent::GroupTreeCtrl *m_treeCtrl = nullptr; // child of the form's treeWidget
};

} // namespace VarnelUI
