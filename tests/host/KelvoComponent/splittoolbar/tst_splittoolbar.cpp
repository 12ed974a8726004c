#include <KelvoComponent/SplitToolBar.h>

#include <QAbstractButton>
#include <QSignalSpy>
#include <QtTest>

using KelvoComponent::SplitToolBar;

class tst_SplitToolBar : public QObject
{
    Q_OBJECT

private slots:
    void offersTheCountsAsked_data();
    void offersTheCountsAsked();
    void aClickChecksItsCountAndReportsIt();
    void hideCustomHidesOnlyTheCustomButton();
};

void tst_SplitToolBar::offersTheCountsAsked_data()
{
    QTest::addColumn<QList<int>>("asked");
    QTest::addColumn<QList<int>>("offered");
    QTest::newRow("the live view's") << QList<int>{1, 4, 9} << QList<int>{1, 4, 9};
    QTest::newRow("order kept") << QList<int>{9, 1} << QList<int>{9, 1};
    QTest::newRow("outside 1..64 or twice left out")
        << QList<int>{0, 4, 65, 4, 64} << QList<int>{4, 64};
}

void tst_SplitToolBar::offersTheCountsAsked()
{
    QFETCH(QList<int>, asked);
    QFETCH(QList<int>, offered);
    SplitToolBar bar;
    bar.ShowSplit({16, 25});
    bar.ShowSplit(asked); // replaces what was offered
    QCOMPARE(bar.SplitCounts(), offered);
    QCOMPARE(bar.findChildren<QAbstractButton *>(QRegularExpression("^btnSplit\\d+$")).size(),
             offered.size());
}

void tst_SplitToolBar::aClickChecksItsCountAndReportsIt()
{
    SplitToolBar bar;
    bar.ShowSplit({1, 4, 9});
    QSignalSpy split(&bar, &SplitToolBar::SignalSplit);
    QCOMPARE(bar.CurrentSplit(), 0);
    bar.findChild<QAbstractButton *>("btnSplit9")->click();
    bar.findChild<QAbstractButton *>("btnSplit1")->click();
    QCOMPARE(split.size(), 2);
    QCOMPARE(split.at(0).at(0).toInt(), 9);
    QCOMPARE(split.at(1).at(0).toInt(), 1);
    QCOMPARE(bar.CurrentSplit(), 1);
}

void tst_SplitToolBar::hideCustomHidesOnlyTheCustomButton()
{
    SplitToolBar bar;
    bar.ShowSplit({1, 4});
    bar.show();
    auto *custom = bar.findChild<QAbstractButton *>("btnSplitCustom");
    QVERIFY(custom && custom->isVisible());
    bar.HideCustom();
    QVERIFY(!custom->isVisible());
    QVERIFY(bar.findChild<QAbstractButton *>("btnSplit4")->isVisible());
}

QTEST_MAIN(tst_SplitToolBar)
#include "tst_splittoolbar.moc"
