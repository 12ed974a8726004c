/*
 * Shows one legend row and turns the mouse entering and leaving it into a select and a deselect
 * signal. Both carry the line number that SetInfo stored, so the row has to be filled before its
 * signals name a line; until then they carry -1.
 */
#include "QAlarmDetailInfo.h"

#include "ui_QAlarmDetailInfo.h"

namespace VarnelUI {

QAlarmDetailInfo::QAlarmDetailInfo(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui_QAlarmDetailInfo)
{
    m_ui->setupUi(this);
}

QAlarmDetailInfo::~QAlarmDetailInfo() = default;

void QAlarmDetailInfo::SetInfo(int line, const QColor &colour, const QString &name)
{
    m_line = line;
    QFont font;
    font.setPointSize(7);
    // The swatch is a label without text, so that only its background colour shows.
    m_ui->lbColor->setText(QString());
    // rgb(), not rgba(): Qt's style sheets refuse an rgba() colour without its alpha, and the
    // swatch would stay blank.
    m_ui->lbColor->setStyleSheet(QStringLiteral("QLabel{background-color:%1;}")
                                     .arg(QStringLiteral("rgb(%1, %2, %3)")
                                              .arg(colour.red())
                                              .arg(colour.green())
                                              .arg(colour.blue())));
    // The 7 point font is for the name alone; the widget's own font stays as it is.
    m_ui->lbAlarmName->setFont(font);
    m_ui->lbAlarmName->setText(name);
    m_ui->lbAlarmName->setToolTip(name);
}

void QAlarmDetailInfo::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    emit SignalLineSelect(m_line, true);
}

void QAlarmDetailInfo::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    emit SignalLineSelect(m_line, false);
}

} // namespace VarnelUI
