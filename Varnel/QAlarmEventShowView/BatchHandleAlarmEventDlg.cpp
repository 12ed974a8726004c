/*
 * Stamps one handler, remark and handling time onto a list of alarm events and passes the list on
 * by signal. SetHandleInfo fills m_handleList before the dialog runs. Confirm, or Return in the
 * remark field, enters OnBtnAddClicked, where CheckHandleInfo changes the list in place before it
 * is emitted. The slots connected to the signal do the rest of the work.
 */
#include "BatchHandleAlarmEventDlg.h"

#include "ui_BatchHandleAlarmEventDlg.h"

#include "AlarmTypeCodes.h"
#include "HandlingFields.h"
#include "SkinStyle.h"

#include <TqGui/TqMessageBox.h>

namespace VarnelUI {

BatchHandleAlarmEventDlg::BatchHandleAlarmEventDlg(QWidget *parent)
    : TqGUI::TqCustomDialog(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, parent,
                            TqGUI::TqDialog::kFrameless)
    , ui(std::make_unique<Ui_BatchHandleAlarmEventDlg>())
{
    ui->setupUi(GetCentralWidget());
    SetTitle(tr("Handle"));
    SetButtonText(QDialogButtonBox::Ok, tr("Confirm"));
    SetButtonText(QDialogButtonBox::Cancel, tr("Cancel"));
    setFixedSize(450, 250);
    InitUi();
    // The name is set before the style sheet is applied, so that rules selecting by object name
    // can match.
    setObjectName(QStringLiteral("BatchHandleAlarmEventDlg"));
    ApplySkinStyleSheet(this);
}

// Defaulted here, not in the header: unique_ptr can delete the form only where
// Ui_BatchHandleAlarmEventDlg is a complete type.
BatchHandleAlarmEventDlg::~BatchHandleAlarmEventDlg() = default;

void BatchHandleAlarmEventDlg::InitUi()
{
    HandlingFields::SetUpHandlerEdit(ui->edtPerson);
    connect(ui->edtPerson, &QLineEdit::textChanged, this,
            &BatchHandleAlarmEventDlg::OnUserNameChanged);
    HandlingFields::SetUpRemarkEdit(ui->edtRemark);
    ui->edtRemark->clear();
    ui->edtRemark->setReadOnly(false);
    ui->edtRemark->selectAll();
    ui->edtRemark->setFocus();
    connect(this, &TqCustomDialog::SignalOkButtonClicked, this,
            &BatchHandleAlarmEventDlg::OnBtnAddClicked);
    connect(this, &TqCustomDialog::SignalCancelButtonClicked, this, &QWidget::close);
    connect(ui->edtRemark, &QLineEdit::returnPressed, this,
            &BatchHandleAlarmEventDlg::OnBtnAddClicked);
}

void BatchHandleAlarmEventDlg::SetHandleInfo(const QString &userName,
                                             const QList<AlarmEventHandleInfo_t> &handleList)
{
    // setText emits textChanged when the text differs, so a name from the caller passes the same
    // bounds check as a typed one.
    ui->edtPerson->setText(userName);
    m_handleList = handleList;
    ui->radioUnhandled->setChecked(true);
    ui->edtRemark->clear();
    ui->edtRemark->setReadOnly(false);
    ui->edtRemark->selectAll();
    ui->edtRemark->setFocus();
}

void BatchHandleAlarmEventDlg::OnUserNameChanged(const QString &text)
{
    HandlingFields::KeepHandlerInBounds(ui->edtPerson, text);
}

void BatchHandleAlarmEventDlg::OnBtnAddClicked()
{
    // A refusal keeps the dialog open with its list intact, so the operator can enter a name and
    // confirm again.
    if (!CheckHandleInfo())
        return;
    emit SignalHandleFinish(m_handleList);
    accept();
}

bool BatchHandleAlarmEventDlg::CheckHandleInfo()
{
    const QString handler = ui->edtPerson->text();
    // Tested before the radio buttons are looked at, so Unhandled needs a handler's name too.
    if (handler.isEmpty()) {
        TqGUI::TqMessageBox::ShowInformation(parentWidget(), tr("Prompt"),
                                             tr("The handler cannot be empty."), QMessageBox::Ok);
        return false;
    }
    if (!ui->radioHandled->isChecked()) {
        m_handleList.clear();
        return true;
    }
    const QString remark = ui->edtRemark->text();
    const QString label = tr("Handling Time");
    for (AlarmEventHandleInfo_t &info : m_handleList) {
        // Taken anew for each event, so the times within a batch may differ slightly; the remark
        // is stamped with the very time stored in its event.
        info.dtHandleTime = QDateTime::currentDateTime();
        info.strRemark = HandlingFields::StampedRemark(remark, label, info.dtHandleTime);
        info.iHandleState = kHandleStateHandled;
        info.strHandler = handler;
    }
    return true;
}

bool BatchHandleAlarmEventDlg::eventFilter(QObject *watched, QEvent *event)
{
    return QDialog::eventFilter(watched, event);
}

} // namespace VarnelUI
