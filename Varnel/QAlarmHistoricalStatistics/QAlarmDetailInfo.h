#pragma once
#include <QColor>
#include <QString>
#include <QWidget>

#include <memory>

class Ui_QAlarmDetailInfo;

namespace VarnelUI {

// One line of the seven-day chart's legend: a colour swatch and the alarm name. While the mouse
// is over it, it asks the chart to highlight its line. Loads no style sheet of its own. GUI
// thread only.
class QAlarmDetailInfo : public QWidget
{
    Q_OBJECT

public:
    explicit QAlarmDetailInfo(QWidget *parent = nullptr);
    ~QAlarmDetailInfo() override;

    // The chart line this legend line stands for, its colour and the alarm name (also the
    // tooltip, since the label is narrow).
    void SetInfo(int line, const QColor &colour, const QString &name);

signals:
    void SignalLineSelect(int iLine, bool bSelect);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui_QAlarmDetailInfo> m_ui;
    int m_line = -1;
};

} // namespace VarnelUI
