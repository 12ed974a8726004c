#pragma once
#include <QObject>

// The alarm list as the operator sees it. Paging by scrolling and the filter test
// (tst_listpages.cpp); one card painted in both skins, narrow and wide, in and out of batch
// mode (tst_listpages_cards.cpp); the list's pages, filters, batch selection, late pictures
// and layout as the operator drives them, and the list in the host's tab
// (tst_listpages_screen.cpp).
class tst_ListPages : public QObject
{
    Q_OBJECT

private slots:
    void pageMoveOnScroll_data();
    void pageMoveOnScroll();
    void pageTurnPastEnd_data();
    void pageTurnPastEnd();
    void filterPassesEvent_data();
    void filterPassesEvent();

    void cardColoursOfSkin_data();
    void cardColoursOfSkin();
    void cardLayout_data();
    void cardLayout();
    void cardTitleOfShortSourceId_data();
    void cardTitleOfShortSourceId();

    void pagingByScrolling_data();
    void pagingByScrolling();
    void shorterPageLeavesNoStaleCard();
    void typeFilter_data();
    void typeFilter();
    void deviceFilter_data();
    void deviceFilter();
    void allBoxAndToggles_data();
    void allBoxAndToggles();
    void togglesOfIdZeroCardsMarkTheirOwnRecords();
    void latePictureReachesCardOnShow();
    void cardsPerRowFollowWidth_data();
    void cardsPerRowFollowWidth();
    void settingsButtonWhileLiveViewCollapsed();
    void hostAlarmsAppearAsCardsInTheTab();
};
