#pragma once
#include <TqGui/TqComboBoxPopupContainer.h>

#include <QPair>
#include <QSet>
#include <QStringList>

#include <cstdint>

namespace VarnelUI {

class QAlarmEventSearchTree;
class ResourceManagerList;

// The device selector's drop-down: holds the device tree and the selection it last reported,
// as (device id, channel number) pairs. "OK" in the tree stores the selection, then emits
// SignalOkClicked; "Cancel" emits SignalCancelClicked. GUI thread only.
class CPopTree : public TqGUI::TqComboBoxPopupContainer
{
    Q_OBJECT

public:
    explicit CPopTree(QWidget *parent = nullptr);
    ~CPopTree() override;

    // Builds the tree over the context's device manager (the context is borrowed), registers
    // the selection's meta type "QSet<QPair<int64_t,int>>" and runs the tree's default check,
    // which reports its selection as "OK" does. A tree built before is replaced.
    void Init(ResourceManagerList *context);
    // "device name:channel name" for each pair of the selection, in the set's order; a whole
    // device names no channel.
    QStringList GetDeviceChannelNames() const;
    // The same names, with the separator before each name but the first, made as one text
    // without a list of thousands of names in between.
    QString JoinedDeviceChannelNames(QChar separator) const;

    const QSet<QPair<int64_t, int>> &Selected() const { return m_selected; }
    void ClearSelected() { m_selected.clear(); }

    // The width at which the tree shows its names whole; 0 without a tree.
    int WidthNeeded() const;

    // The tree's default check again; nothing without a tree.
    void RefreshCheck();
    // Deletes the tree; the selection stays.
    void ReleaseTree();

signals:
    void SignalOkClicked();
    void SignalCancelClicked();

protected:
    // A press on the combo box that closes the drop-down must not open it again.
    void mousePressEvent(QMouseEvent *event) override;
    // The tree fills the drop-down, however wide the combo box makes it.
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void OnGetDevChannl(const QSet<QPair<int64_t, int>> &devChnList);

private:
    // Calls visit(device name, channel name), both as the host gives them, for each pair of the
    // selection, in the set's order, with one host naming object for the whole walk.
    template <typename Visit>
    void ForEachName(const Visit &visit) const;

    QAlarmEventSearchTree *m_pTree = nullptr; // child of the popup, made by Init; ReleaseTree
                                              // deletes it early, else it goes with the popup
    QSet<QPair<int64_t, int>> m_selected;
};

} // namespace VarnelUI
