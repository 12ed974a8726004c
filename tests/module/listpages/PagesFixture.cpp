/*
 * Builds one alarm list over a host fed from a small JSON device set and turns test steps into the
 * widget events an operator would cause. Add puts records into the list, Redraw has the page
 * drawn, and Cards and CardIds then read what the view holds. Child widgets are found by object
 * name, and a missing one ends the run. Helpers that use QVERIFY or QTRY_VERIFY return early only
 * from themselves, so a failed step marks the test as failed while the calling test runs on.
 */
#include "PagesFixture.h"

#include <CardEvents.h>
#include <AlarmEventCardPainter.h>

#include <KelvoComponent/GroupTreeCtrl.h>
#include <KelvoModel/GroupTreeModel.h>
#include <SystemCommon/CustomItemViewWidget.h>
#include <TqGui/TqCheckBox.h>
#include <UICommonModule/CCheckComboBox.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QGraphicsPixmapItem>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItem>
#include <QWheelEvent>
#include <QtTest>

#include <map>

namespace {

const char kFixture[] = R"({
  "devices": [
    { "id": 12, "name": "Gate", "type": 3, "channels": [
        { "id": 3, "number": 1, "name": "Entry" },
        { "id": 4, "number": 2, "name": "Exit" } ] },
    { "id": 77, "name": "Platform", "type": 12, "channels": [
        { "id": 7701, "number": 1, "name": "Deck" } ] } ],
  "alarmSchemes": [
    { "deviceId": 12, "channelId": 3, "alarmTypes": [302, 303] } ]
})";

// findChild searches nested children too, so where a name occurs twice the caller has to pass a
// narrower parent. qFatal ends the program, so callers need no null check.
template <typename T>
T *childNamed(QObject &parent, const char *name)
{
    T *child = parent.findChild<T *>(QLatin1String(name));
    if (!child)
        qFatal("the alarm list has no %s", name);
    return child;
}

} // namespace

const QDate PagesFixture::Day(2031, 3, 14);

PagesFixture::PagesFixture(const QSize &size)
    : m_host(new VarnelTest::ModuleFixture(kFixture))
{
    // The clock is fixed before the list exists, so the list's constructor already runs at Day
    // 12:00.
    VarnelTest::ModuleFixture::FixClock(QDateTime(Day, QTime(12, 0)));
    m_list.reset(new VarnelUI::QAlarmEventListsView);
    m_list->InitDeviceCombo(&m_host->Context());
    m_list->resize(size);
}

PagesFixture::~PagesFixture()
{
    // The list was given the host's Context, so it has to go first. Reverse member destruction
    // gives the same order only while m_list is declared after m_host.
    m_list.reset();
}

SystemCommon::CustomItemViewWidget &PagesFixture::View() const
{
    return *childNamed<SystemCommon::CustomItemViewWidget>(*m_list, "wgtAlarmEventView");
}

bool PagesFixture::Show()
{
    m_list->show();
    return QTest::qWaitForWindowExposed(m_list.get());
}

void PagesFixture::Add(int eventId, int64_t deviceId, int channelNo, int alarmType,
                       const QString &picturePath)
{
    AlarmEvent_t event = VarnelTest::MakeAlarmEvent(deviceId, channelNo, alarmType,
                                                    QDateTime(Day, QTime(9, 0)).toSecsSinceEpoch());
    event.iEventId = eventId;
    event.strPicPath = picturePath;
    m_list->AddAlarmEvent(event);
}

// These records share the time 09:00 and differ only in their id. A count of 0 adds nothing.
void PagesFixture::AddMany(int count, int alarmType)
{
    for (int id = 1; id <= count; ++id)
        Add(id, 12, 1, alarmType);
}

void PagesFixture::Redraw()
{
    m_list->SetRefreshStopped(false);
}

QList<QGraphicsItem *> PagesFixture::Cards() const
{
    return View().GetGraphicsItems();
}

QList<int> PagesFixture::CardIds() const
{
    return VarnelTest::CardEventIds(View(), Cards());
}

QList<int> PagesFixture::CheckedIds() const
{
    QList<int> ids;
    for (const AlarmEventHandleInfo_t &info : m_list->GetAlarmList()) {
        if (info.bChecked)
            ids << info.iEventId;
    }
    return ids;
}

void PagesFixture::ScrollToEnd(bool bottom)
{
    // QScrollBar signals a change only when the value differs. A bar already at that end, or one
    // whose range is a single value, stays silent, so a repeated call does nothing unless the bar
    // has moved in between.
    QScrollBar *bar = View().verticalScrollBar();
    bar->setValue(bottom ? bar->maximum() : bar->minimum());
}

void PagesFixture::Wheel(bool down)
{
    QWidget *viewport = View().viewport();
    const QPointF at = viewport->rect().center();
    // An angle delta of 120 is one notch of 15 degrees, and a negative y turns towards the user,
    // that is down. sendEvent delivers before it returns, so the event can live on the stack.
    QWheelEvent wheel(at, viewport->mapToGlobal(at.toPoint()), QPoint(),
                      QPoint(0, down ? -120 : 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(viewport, &wheel);
}

void PagesFixture::ClickTypes(const QStringList &types)
{
    auto *box = childNamed<UICommonMdl::CCheckComboBox>(*m_list, "cmbAlarmType");
    box->showPopup();
    QAbstractItemView *popup = box->view();
    QTRY_VERIFY(popup->isVisible());
    QTest::qWait(QApplication::doubleClickInterval() + 50); // a combo box ignores early releases
    for (const QString &type : types) {
        const QModelIndexList found = box->model()->match(box->model()->index(0, 0), Qt::UserRole,
                                                          type, 1, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(type));
        const QModelIndex index = found.first();
        // By default a view scrolls its current item into sight, so visualRect is taken after this
        // call to get a point inside the viewport.
        popup->setCurrentIndex(index);
        QTest::mouseClick(popup->viewport(), Qt::LeftButton, Qt::NoModifier,
                          popup->visualRect(index).center());
    }
    box->hidePopup();
}

void PagesFixture::ChooseDevices(const QStringList &nodes, const char *button)
{
    auto *tree = m_list->findChild<KelvoComponent::GroupTreeCtrl *>();
    auto *model = tree ? qobject_cast<KelvoModel::GroupTreeModel *>(tree->model()) : nullptr;
    QVERIFY(model);
    for (const QString &node : nodes) {
        // "2:12" gives 2 and 12. A missing part reads as 0, and the id is read as 64 bits wide.
        const QStringList parts = node.split(QLatin1Char(':'));
        QStandardItem *item = model->GetItem(parts.value(0).toInt(), parts.value(1).toLongLong());
        // An unknown node stops here: the nodes before it stay checked and no button is pressed.
        QVERIFY2(item, qPrintable(node));
        item->setCheckState(Qt::Checked);
    }
    // The tree's own buttons: the batch bar has a "Cancel" too.
    auto *selector = childNamed<QWidget>(*m_list, "QAlarmEventSearchTree");
    childNamed<QPushButton>(*selector, button)->click();
}

void PagesFixture::PressBatchHandle()
{
    childNamed<QPushButton>(*m_list, "btnBatchHandle")->click();
}

void PagesFixture::PressBatchCancel()
{
    childNamed<QPushButton>(*childNamed<QWidget>(*m_list, "wgtBatchHandle"), "btnCancel")->click();
}

void PagesFixture::ClickAll()
{
    childNamed<TqGUI::TqCheckBox>(*m_list, "chkAll")->click();
}

Qt::CheckState PagesFixture::AllState() const
{
    return childNamed<TqGUI::TqCheckBox>(*m_list, "chkAll")->checkState();
}

void PagesFixture::ClickToggle(int cardIndex)
{
    // An index outside the list gives null from value(), which fails the next check instead of
    // reading past the end.
    QGraphicsItem *card = Cards().value(cardIndex);
    QVERIFY(card);
    // The painter places the toggle: it shows once the card is painted in batch mode.
    QVERIFY(
        VarnelTest::ClickCardButton(View(), card, VarnelUI::AlarmEventCardPainter::kSelectButton));
}
