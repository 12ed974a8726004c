#pragma once
#include <SystemCommon/AlarmEventDef.h>
#include <TqGui/TqCustomDialog.h>

#include <QList>
#include <QString>

#include <memory>

class Ui_BatchHandleAlarmEventDlg;

namespace VarnelUI {

// The modal dialog that handles a list of events at once: one result (Handled or Unhandled),
// the handler's name and a remark. Confirm stamps every event of the list (Handled) or empties
// the list (Unhandled), emits it and accepts; Cancel and the title bar's close emit nothing. It
// writes nothing itself. Users: SetHandleInfo, connect SignalHandleFinish, exec(), delete.
// GUI thread only.
class BatchHandleAlarmEventDlg : public TqGUI::TqCustomDialog
{
    Q_OBJECT

public:
    explicit BatchHandleAlarmEventDlg(QWidget *parent = nullptr);
    ~BatchHandleAlarmEventDlg() override;

    // The operator's name as handler, the events to handle; every run starts with Unhandled and
    // an empty remark.
    void SetHandleInfo(const QString &userName, const QList<AlarmEventHandleInfo_t> &handleList);

signals:
    // The stamped list (Handled), or an empty one (Unhandled).
    void SignalHandleFinish(const QList<AlarmEventHandleInfo_t> &handleList);

protected slots:
    void OnBtnAddClicked();
    void OnUserNameChanged(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void InitUi();
    // Stamps or empties the list; false (list unchanged) when the handler is empty.
    bool CheckHandleInfo();

    std::unique_ptr<Ui_BatchHandleAlarmEventDlg> ui;
    QList<AlarmEventHandleInfo_t> m_handleList;
};

} // namespace VarnelUI
