#pragma once
#include <ModuleFixture.h>

#include <AlarmListDetailDlg.h>

#include <QDate>
#include <QList>
#include <QWidget>

#include <functional>
#include <memory>

class QGraphicsItem;
namespace SystemCommon {
class CustomItemViewWidget;
}
namespace UICommonMdl {
class CFloatDialog;
}

// One pop-up list of unhandled events over its own stand-in host, on a shown parent as the main
// window's "wgtMain". Device 12 "Gate", channel 1 "Entry" (id 3), has schemes for the types 302,
// 303 and 562. The module's clock stands at Day 12:00. GUI thread only.
class PopupFixture
{
public:
    static const QDate Day;

    PopupFixture();
    ~PopupFixture();

    VarnelUI::AlarmListDetailDlg &Popup() { return *m_popup; }
    QWidget &Parent() { return *m_parent; }
    VarnelTest::ModuleFixture &Host() { return *m_host; }
    SystemCommon::CustomItemViewWidget &View() const;
    UICommonMdl::CFloatDialog &Panel() const;

    // count unhandled events of type 302 stored today, the n-th at Day 08:00 + n minutes; their
    // ids in the order stored (oldest first).
    QList<int> StoreEvents(int count, int alarmType = 302);
    // What the statistics ring hands over: the newest 18 unhandled events of today and their
    // total, then SetAlarmList with the type.
    void Open(int alarmType = -1);

    QList<QGraphicsItem *> Cards() const;
    QList<int> CardIds() const;
    QString Title() const;
    // The card view's scroll report, as the view sends it when its bar reaches an end.
    void ScrollReport(int minimum, int maximum, int value);
    Qt::CheckState AllState() const;
    void ClickAll();
    void ClickCardButton(int cardIndex, int buttonIndex);

    // Runs the pop-up modally; during the run, step is called once the panel has slid in, and
    // the run must end within the time. False when it did not.
    bool RunModal(const std::function<void()> &step, int timeoutMs = 5000);

private:
    std::unique_ptr<VarnelTest::ModuleFixture> m_host;
    std::unique_ptr<QWidget> m_parent;
    VarnelUI::AlarmListDetailDlg *m_popup = nullptr; // child of m_parent
};

// The handling dialog or the batch dialog that the pop-up runs, found while it runs.
QWidget *RunningDialog(const char *className);
