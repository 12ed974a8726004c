#pragma once
#include <TqGui/TqCustomComboBox.h>

#include <QPair>
#include <QPointer>
#include <QSet>

#include <cstdint>

namespace VarnelUI {

class CPopTree;
class ResourceManagerList;

// The alarm list's device filter: a combo box whose drop-down is a checkable device tree with
// "OK" and "Cancel". After "OK" it shows the chosen names (elided to the box, whole in its
// tooltip) and emits the chosen (device id, channel number) pairs; "Cancel" empties the
// selection and the box. GUI thread only; every signal runs its slots at once.
class CTreeComboBox : public TqGUI::TqCustomComboBox
{
    Q_OBJECT

public:
    explicit CTreeComboBox(QWidget *parent = nullptr);
    ~CTreeComboBox() override;

    // Builds the tree (the context is borrowed); its default check runs the "OK" path once,
    // before any caller has had the chance to connect.
    void Init(ResourceManagerList *context);
    // Shows the text as the box's one item and tooltip.
    void SetText(const QString &text);
    // The drop-down's selection: the last "OK", or empty after "Cancel".
    void GetSelected(QSet<QPair<int64_t, int>> &selected) const;
    // The tree's default check, then "OK" once more.
    void Refresh();
    void ReleaseTree();

    // The drop-down is as wide as its tree's names need, at least as wide as the box and at
    // most as wide as the window.
    void showPopup() override;

signals:
    void SignalOkClicked(const QSet<QPair<int64_t, int>> &devChnList);
    void SignalCancelClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void OnBtnOkClicked();
    void OnBtnCancelClicked();

private:
    void InitPopup();
    void ShowText(const QString &text);
    int DropDownWidth() const;

    QPointer<CPopTree> m_pPopTree;        // child of the box, made by the constructor
    QSet<QPair<int64_t, int>> m_selected; // as of the last "OK"
};

} // namespace VarnelUI
