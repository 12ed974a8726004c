#include "cardview/CardPictures.h"

namespace SystemCommon {

namespace {

QPixmap fromFile(const QString &path, const CustomItemPic &picture)
{
    if (path.isEmpty())
        return QPixmap();
    const QPixmap pixmap(path);
    if (pixmap.isNull() || picture.iWidth <= 0 || picture.iHeight <= 0)
        return pixmap;
    return pixmap.scaled(picture.iWidth, picture.iHeight, Qt::KeepAspectRatio,
                         Qt::SmoothTransformation);
}

} // namespace

std::vector<QPixmap> CardPictures::Initial(const std::vector<CustomItemPic> &pictures,
                                           const QString &defaultPath, bool &settled)
{
    settled = true;
    std::vector<QPixmap> shown;
    shown.reserve(pictures.size());
    for (const CustomItemPic &picture : pictures) {
        settled = settled && picture.bPixmapIsPicture;
        shown.push_back(picture.pixPicture.isNull() ? Default(defaultPath, picture)
                                                    : picture.pixPicture);
    }
    return shown;
}

std::vector<QPixmap> CardPictures::Loaded(const std::vector<CustomItemPic> &pictures,
                                          const QString &defaultPath)
{
    std::vector<QPixmap> shown;
    shown.reserve(pictures.size());
    for (const CustomItemPic &picture : pictures) {
        QPixmap pixmap = picture.bPixmapIsPicture ? picture.pixPicture
                                                  : fromFile(picture.strPicPath, picture);
        shown.push_back(pixmap.isNull() ? Default(defaultPath, picture) : pixmap);
    }
    return shown;
}

QPixmap CardPictures::Default(const QString &path, const CustomItemPic &picture)
{
    const QString key = QStringLiteral("%1x%2|").arg(picture.iWidth).arg(picture.iHeight) + path;
    const auto cached = m_defaults.constFind(key);
    if (cached != m_defaults.constEnd())
        return cached.value();
    const QPixmap pixmap = fromFile(path, picture);
    if (!pixmap.isNull()) // a default that is missing now may be laid out later
        m_defaults.insert(key, pixmap);
    return pixmap;
}

} // namespace SystemCommon
