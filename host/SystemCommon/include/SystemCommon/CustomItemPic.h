#pragma once

#include <QPixmap>
#include <QString>

// One picture of a card in the card view (SystemCommon::CustomItemViewWidget).
//
// With bPixmapIsPicture set, pixPicture is the picture itself and is shown as given; a null
// pixmap shows the default picture. Without it, pixPicture only stands in (a null one: the
// default picture) until the view loads the file strPicPath (LoadPicPath), scaled to fit
// iWidth x iHeight.
struct CustomItemPic
{
    QString strPicPath;
    int iWidth = 0;
    int iHeight = 0;
    bool bPixmapIsPicture = true;
    QPixmap pixPicture;
};
