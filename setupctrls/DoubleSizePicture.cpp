#include "setupctrls/DoubleSizePicture.h"

#include "platform/JpegDecoder.h"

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

void DoubleSizePicture::Follow(const QString& fileName, const TPicture& picture)
{
    fileName_ = DoubleSizeFileName(fileName);
    followed_ = picture.GraphicKey();
    read_ = false;
    doubled_ = QImage();
}

const QImage& DoubleSizePicture::Of(const TPicture& picture)
{
    if (!picture.HasGraphic() || picture.GraphicKey() != followed_)
        return picture.Graphic();
    if (!read_) {
        read_ = true;
        QFile file(fileName_);
        if (file.open(QIODevice::ReadOnly))
            doubled_ = DecodeJpeg(file.readAll());
        if (doubled_.size() != QSize(picture.Width(), picture.Height()) * 2)
            doubled_ = QImage();
    }
    return doubled_.isNull() ? picture.Graphic() : doubled_;
}

void DoubleSizePicture::ReleaseBitmap()
{
    doubled_ = QImage();
    read_ = false;
}
