#pragma once

#include <QPixmap>

#include <vector>

// One button of a card in the card view (SystemCommon::CustomItemViewWidget). The view creates
// the button hidden; the card's painter places it and shows it.
//
// A checkable button toggles between state 0 (off) and 1 (on) when clicked; a card is selected
// while its checkable button is on. Any other button shows state 0 normal, 1 under the mouse,
// 2 pressed. Whenever the view changes iState it shows that state's image and sets bChanged, so
// that the painter applies the image again and clears the flag (SetBtnIsChecked).
struct CustomItemBtn
{
    int iIndex = 0;                 // the caller's own number, reported by SignalBtnClick
    std::vector<QPixmap> vecPixmap; // one image per state
    bool bShow = true;
    bool bCheckable = false;
    bool bChanged = false;
    int iState = 0; // index into vecPixmap
};
