#pragma once

#include <QObject>

// The host's card view (tst_cardview.cpp): order and pages of cards, buttons and selection,
// painting, dropping cards under a click, scrolling. Its contents and the small controls
// (tst_cardview_controls.cpp): pictures and text items of a card, the text item's box, fitting a
// text to a width, the check combo box and where its drop-down opens.
class tst_CardView : public QObject
{
    Q_OBJECT

private slots:
    void cardsShowInListOrder_data();
    void cardsShowInListOrder();
    void reLayoutDropsEarlierCards_data();
    void reLayoutDropsEarlierCards();
    void newPageKeepsScrollPosition_data();
    void newPageKeepsScrollPosition();

    void selectToggle_data();
    void selectToggle();
    void buttonClick_data();
    void buttonClick();
    void doubleClick_data();
    void doubleClick();
    void hoverFollowsMouse();

    void drawSignalInCardCoordinates_data();
    void drawSignalInCardCoordinates();
    void changesRepaintLater_data();
    void changesRepaintLater();
    void clickSlotMayDropItsCard_data();
    void clickSlotMayDropItsCard();

    void scrollSignal_data();
    void scrollSignal();

    void pictures_data();
    void pictures();
    void textItemsPerCard();

    void textItemBox_data();
    void textItemBox();
    void suitableText_data();
    void suitableText();
    void checkComboClicks_data();
    void checkComboClicks();
    void checkComboOpensBesideTheBox_data();
    void checkComboOpensBesideTheBox();
    void checkComboStrayReleaseTogglesNothing();
    void checkComboAppend_data();
    void checkComboAppend();
    void checkComboModifyItem();
};
