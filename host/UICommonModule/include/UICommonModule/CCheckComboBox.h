#pragma once
#include "UICommonModuleGlobal.h"

#include <QComboBox>
#include <QString>
#include <QVariant>

#include <vector>

class QStandardItem;
class QStandardItemModel;

namespace UICommonMdl {

// A combo box whose items are check boxes, each with a caller's data value. The closed box
// shows a fixed text of the caller's (SetCurrentText), never an item. A click on an item in the
// drop-down toggles its check and leaves the drop-down open; a release whose press was not in the
// list (the click that opened it) toggles nothing.
//
// An item of type SelectAllItem ("All") stands for the other items: clicking it gives every
// item its new state, and whenever another item changes (a click, an append) it becomes checked
// exactly when every other item is checked. GUI thread only.
class UICOMMONMODULE_EXPORT CCheckComboBox : public QComboBox
{
    Q_OBJECT

public:
    enum ItemType {
        NormalItem = 0,
        SelectAllItem = 1,
    };

    explicit CCheckComboBox(QWidget *parent = nullptr);
    ~CCheckComboBox() override;

    void RemoveAllItem();
    // itemType is an ItemType; a partial state counts as checked.
    void AppendItem(const QString &text, const QVariant &data, int itemType, Qt::CheckState state);
    // Checks or unchecks every item, "All" included.
    void SetAllCheckState(bool checked);

    // The data of the checked items / of every item, in item order, "All" included; the
    // vector is replaced.
    void GetAllCheckedData(std::vector<QVariant> &data) const;
    void GetAllData(std::vector<QVariant> &data) const;

    // The first item whose data equals data gets the text; false when there is none.
    bool ModifyItem(const QString &text, const QVariant &data);

    void SetCurrentText(const QString &text);
    QString GetCurrentText() const;

    void SetPopupViewMinimumHeight(int height);

    // The drop-down opens below the box (above it only where the screen has no room), never
    // over it.
    void showPopup() override;

signals:
    // An item was clicked in the drop-down; its check has already changed.
    void SignalItemClicked(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void ToggleRow(int row);
    void SyncSelectAll();
    QStandardItem *SelectAll() const;

    QStandardItemModel *m_model; // Qt child, the box's model
    QString m_text;
    bool m_pressedInList = false; // the left button went down inside the drop-down's list
};

} // namespace UICommonMdl
