#include "DoubleSizePicture.h"

#include "JpegDecoder.h"

#include <QFile>

namespace {

// "dir/board.jpg" gives "dir/board@2x.jpg"; a name without an extension gets "@2x" at its end.
QString DoubleSizeFileName(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const qsizetype at = dot > fileName.lastIndexOf(u'/') ? dot : fileName.size();
    return QString(fileName).insert(at, QStringLiteral("@2x"));
}

} // namespace

void DoubleSizePicture::Follow(const QString& fileName, const QImage& picture)
{
    fileName_ = DoubleSizeFileName(fileName);
    followed_ = picture.cacheKey();
    read_ = false;
    doubled_ = QImage();
}

const QImage& DoubleSizePicture::Of(const QImage& picture)
{
    if (picture.isNull() || picture.cacheKey() != followed_)
        return picture;
    if (!read_) {
        read_ = true;
        QFile file(fileName_);
        if (file.open(QIODevice::ReadOnly))
            doubled_ = DecodeJpeg(file.readAll());
        if (doubled_.size() != picture.size() * 2)
            doubled_ = QImage();
    }
    return doubled_.isNull() ? picture : doubled_;
}
