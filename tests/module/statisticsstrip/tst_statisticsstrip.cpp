/*
 * Tests the strip's paging, the order and colours of its rings, and how rings are reused when
 * counts or names change. Page 1 is the statistics page, and the ring pages follow with one ring
 * for every full 200 pixels of row width, at least one. Tests usually set the row width first,
 * publish counts, turn pages and then read titles and colours back from the rings. Alarm names
 * live outside the rig and are shared between tests.
 */
#include "tst_statisticsstrip.h"

#include "StripRig.h"

#include <QAlarmEventShowView.h>

#include <alarmschemes/AlarmSchemeCommonStandin.h>
#include <charts/ChartReadback.h>

#include <SystemCommon/RingDataBar.h>

#include <QPushButton>
#include <QtTest>

using SystemCommon::RingDataBar;
using SystemCommon::Standin::ChartReadback;

namespace {

QPushButton *button(StripRig &rig, const char *name)
{
    return rig.Strip().findChild<QPushButton *>(QLatin1String(name));
}

QStringList titlesOf(const QList<RingDataBar *> &rings)
{
    QStringList titles;
    for (RingDataBar *ring : rings)
        titles << ChartReadback::Of(*ring).title;
    return titles;
}

QString alarmName(int type)
{
    return AlarmSchemeCommon::GetAlarmNameByType(type, false, 0);
}

} // namespace

// Qt Test runs this after every test function and data row, also after a failed one. Names set by
// one test would otherwise change the sort order and titles in the next.
void tst_StatisticsStrip::cleanup()
{
    SystemCommon::Standin::AlarmSchemeCommonStandin::ResetAlarmNames();
}

void tst_StatisticsStrip::pageCountFollowsTypesAndRingRowWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("types");
    QTest::addColumn<int>("pages");
    QTest::newRow("no types") << 1000 << 0 << 1;
    QTest::newRow("5 types at 5 a page") << 1000 << 5 << 2;
    // At 1000 wide a page holds 1000 / 200 = 5 rings. Five types fill one ring page, which makes 2
    // pages with page 1; the sixth type opens a third.
    QTest::newRow("6 types at 5 a page") << 1000 << 6 << 3;
    // 399 / 200 rounds down to 1, so three types need three ring pages and the count is 4.
    QTest::newRow("399 wide: 1 a page") << 399 << 3 << 4;
    QTest::newRow("under 200 wide: still 1 a page") << 150 << 3 << 4;
}

void tst_StatisticsStrip::pageCountFollowsTypesAndRingRowWidth()
{
    QFETCH(int, width);
    QFETCH(int, types);
    QFETCH(int, pages);
    StripRig rig;
    rig.SetRingRowWidth(width);
    rig.Publish(StripRig::Types(types));
    QCOMPARE(rig.Strip().PageCount(), pages);
    QCOMPARE(rig.Strip().CurrentPage(), 1);
    QVERIFY(!button(rig, "btnPre")->isEnabled());
    QCOMPARE(button(rig, "btnNext")->isEnabled(), pages > 1);
    QVERIFY(rig.Page1());
    // Every ring page shows at least one ring, the last one the types left over.
    for (int page = 2; page <= pages; ++page) {
        // click() does nothing on a disabled button, so this loop also shows that the next button
        // stays enabled until the last page.
        button(rig, "btnNext")->click();
        QCOMPARE(rig.Strip().CurrentPage(), page);
        QVERIFY(!rig.Page1());
        QVERIFY2(!rig.Rings().isEmpty(), qPrintable(QStringLiteral("page %1 is empty").arg(page)));
    }
    if (pages > 1) {
        const int perPage = std::max(1, width / 200);
        // A remainder of 0 means the last page is full, not empty: 5 types at 5 a page leave 5
        // rings there, 6 types leave 1.
        const int onLast = types % perPage == 0 ? perPage : types % perPage;
        QCOMPARE(rig.Rings().size(), onLast);
    }
}

void tst_StatisticsStrip::pageButtonsTurnAndStopAtTheEnds()
{
    StripRig rig;
    rig.SetRingRowWidth(400);
    rig.Publish(StripRig::Types(3)); // 2 a page: pages 1, 2, 3
    // The spy starts after Publish, so it counts page turns only. OnPrev on page 1 gives no
    // signal, and three OnNext calls give two, because the third one finds page 3 already the
    // last.
    QSignalSpy pages(&rig.Strip(), &VarnelUI::QAlarmEventShowView::SignalOnPage);
    rig.Strip().OnPrev();
    QCOMPARE(pages.count(), 0);
    rig.Strip().OnNext();
    rig.Strip().OnNext();
    rig.Strip().OnNext();
    QCOMPARE(pages.count(), 2);
    QCOMPARE(rig.Strip().CurrentPage(), 3);
    QVERIFY(button(rig, "btnPre")->isEnabled());
    QVERIFY(!button(rig, "btnNext")->isEnabled());
    QCOMPARE(titlesOf(rig.Rings()), QStringList{alarmName(1003)});
    rig.Strip().OnPrev();
    rig.Strip().OnPrev();
    QCOMPARE(rig.Strip().CurrentPage(), 1);
    QVERIFY(rig.Page1());
    QVERIFY(rig.Rings().isEmpty());
}

void tst_StatisticsStrip::resizeClampsThePageAndRebuildsIt()
{
    StripRig rig;
    rig.SetRingRowWidth(400);
    rig.Publish(StripRig::Types(4)); // 2 a page: 3 pages
    rig.Strip().OnNext();
    rig.Strip().OnNext();
    QCOMPARE(rig.Strip().CurrentPage(), 3);
    // Four types now fit on one ring page, so page 3 no longer exists. The strip must fall back to
    // page 2 and fill it with all four rings, not just the two that page 3 had.
    rig.SetRingRowWidth(800); // 4 a page: 2 pages
    QCOMPARE(rig.Strip().PageCount(), 2);
    QCOMPARE(rig.Strip().CurrentPage(), 2);
    QVERIFY(!button(rig, "btnNext")->isEnabled());
    QCOMPARE(titlesOf(rig.Rings()),
             (QStringList{alarmName(1001), alarmName(1002), alarmName(1003), alarmName(1004)}));
}

void tst_StatisticsStrip::displayOrderIsTotalThenName()
{
    SystemCommon::Standin::AlarmSchemeCommonStandin::SetAlarmName(10, QStringLiteral("Beta"));
    SystemCommon::Standin::AlarmSchemeCommonStandin::SetAlarmName(11, QStringLiteral("Alpha"));
    SystemCommon::Standin::AlarmSchemeCommonStandin::SetAlarmName(12, QStringLiteral("Gamma"));
    SystemCommon::Standin::AlarmSchemeCommonStandin::SetAlarmName(13, QStringLiteral("Delta"));
    StripRig rig;
    rig.SetRingRowWidth(800);
    // Totals 2, 2, 5 and 1; handled events count towards the total.
    rig.Publish({{10, {1, 1}}, {11, {2, 0}}, {12, {0, 5}}, {13, {1, 0}}});
    rig.Strip().OnNext();
    // Gamma leads with 0 + 5 = 5 although nothing of it is unhandled. Alpha and Beta tie at 2 and
    // go by name, which puts type 11 before type 10.
    QCOMPARE(titlesOf(rig.Rings()), (QStringList{"Gamma", "Alpha", "Beta", "Delta"}));
}

void tst_StatisticsStrip::ringColoursCountAcrossPages_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QList<QColor>>("colours");
    const QColor blue(66, 133, 244), red(255, 0, 2), orange(255, 102, 0);
    // 2 rings a page, 5 types: the third type of the ring pages is orange, the fourth blue again.
    QTest::newRow("page 2") << 2 << QList<QColor>{blue, red};
    // Page 3 starts at the third ring overall, so its first colour is the third of the cycle and
    // not blue again.
    QTest::newRow("page 3") << 3 << QList<QColor>{orange, blue};
    QTest::newRow("page 4") << 4 << QList<QColor>{red};
}

void tst_StatisticsStrip::ringColoursCountAcrossPages()
{
    QFETCH(int, page);
    QFETCH(QList<QColor>, colours);
    StripRig rig;
    rig.SetRingRowWidth(400);
    rig.Publish(StripRig::Types(5));
    while (rig.Strip().CurrentPage() < page)
        rig.Strip().OnNext();
    QList<QColor> shown;
    for (RingDataBar *ring : rig.Rings()) {
        QCOMPARE(ChartReadback::Of(*ring).textColor, ChartReadback::Of(*ring).shadowColor);
        shown << ChartReadback::Of(*ring).shadowColor;
    }
    QCOMPARE(shown, colours);
}

void tst_StatisticsStrip::updateReusesRingsInPlace()
{
    StripRig rig;
    rig.SetRingRowWidth(600);
    rig.Publish({{302, {5, 0}}, {303, {3, 0}}, {5, {1, 0}}});
    rig.Strip().OnNext();
    // The list holds pointers, so comparing it later shows that the same ring objects stand in the
    // same order, not merely rings that look alike.
    const QList<RingDataBar *> before = rig.Rings();
    QCOMPARE(titlesOf(before), (QStringList{alarmName(302), alarmName(303), alarmName(5)}));

    // 5 overtakes 302: both slots keep their rings and show the type now at their place, in the
    // place's colour.
    rig.Publish({{302, {5, 0}}, {303, {3, 0}}, {5, {9, 1}}});
    QCOMPARE(rig.Rings(), before);
    QCOMPARE(titlesOf(before), (QStringList{alarmName(5), alarmName(302), alarmName(303)}));
    // The pair {9, 1} is nine unhandled and one handled: the ring's value is the handled 1 and its
    // total is 10.
    QCOMPARE(ChartReadback::Of(*before[0]).value, 1);
    QCOMPARE(ChartReadback::Of(*before[0]).total, 10);
    QCOMPARE(ChartReadback::Of(*before[0]).shadowColor, QColor(66, 133, 244));

    // Fewer types: the slot past the last type keeps its ring as it was.
    rig.Publish({{5, {9, 1}}, {303, {3, 0}}});
    QCOMPARE(rig.Rings(), before);
    // Only two types are left, so the third ring still has the 303 it was given by the publish
    // before, and that title appears twice.
    QCOMPARE(titlesOf(before), (QStringList{alarmName(5), alarmName(303), alarmName(303)}));
}

void tst_StatisticsStrip::renameRedrawsNamesButKeepsTheOrder()
{
    StripRig rig;
    rig.SetRingRowWidth(600);
    rig.Publish({{302, {5, 0}}, {303, {5, 0}}});
    rig.Strip().OnNext();
    const QList<RingDataBar *> rings = rig.Rings();
    // Both totals are 5, so the two names decide the order. The test reads which type came last
    // and renames that one, so it need not know the default names.
    const QStringList before = titlesOf(rings);
    // A name that would sort first at equal totals: the order waits for the next statistics.
    SystemCommon::Standin::AlarmSchemeCommonStandin::SetAlarmName(before.last() == alarmName(303)
                                                                      ? 303
                                                                      : 302,
                                                                  QStringLiteral("AAA"));
    rig.Strip().OnUpdateAlarmName(303, QStringLiteral("AAA"));
    QCOMPARE(rig.Rings(), rings);
    QCOMPARE(titlesOf(rings), (QStringList{before.first(), "AAA"}));
}

QTEST_MAIN(tst_StatisticsStrip)
