#pragma once
#include <QObject>

// The alarm list as the operator sees it. Paging by scrolling and the filter test
// (tst_alarmlistview.cpp); one card painted in both skins, narrow and wide, in and out of batch
// mode (tst_alarmlistview_cards.cpp).
class tst_AlarmListView : public QObject
{
    Q_OBJECT

private slots:
    void pageMoveOnScroll_data();
    void pageMoveOnScroll();
    void filterPassesEvent_data();
    void filterPassesEvent();

    void cardColoursOfSkin_data();
    void cardColoursOfSkin();
    void cardLayout_data();
    void cardLayout();
    void cardTitleOfShortSourceId_data();
    void cardTitleOfShortSourceId();
};
