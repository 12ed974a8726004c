#pragma once
#include <SystemCommon/CustomItemPic.h>

#include <QHash>
#include <QPixmap>
#include <QString>

#include <vector>

namespace SystemCommon {

// Turns a card's picture descriptors into the pictures the card shows. Pictures read from
// files are scaled to fit their descriptor's size; the default pictures are read once per
// path and size. GUI thread only.
class CardPictures
{
public:
    // What a new card shows: a descriptor's pixmap, or the default picture where it is null.
    // settled is false when a descriptor still waits for its file to be loaded.
    std::vector<QPixmap> Initial(const std::vector<CustomItemPic> &pictures,
                                 const QString &defaultPath, bool &settled);
    // What the card shows once every waiting descriptor's file has been read; a file that
    // does not load gives the default picture.
    std::vector<QPixmap> Loaded(const std::vector<CustomItemPic> &pictures,
                                const QString &defaultPath);

private:
    QPixmap Default(const QString &path, const CustomItemPic &picture);

    QHash<QString, QPixmap> m_defaults; // by path and size
};

} // namespace SystemCommon
