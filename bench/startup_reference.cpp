// The plainest Qt program that does what the setup program's start-up does: a main window
// with the same menu bar, shown maximised, and the same photograph decoded by libjpeg-turbo
// and drawn 400 by 400 in its middle.
#include "Photograph.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include <jpeglib.h>

namespace {

QImage Decode(const QByteArray& data)
{
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&info);
    QImage image(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return image;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Exit"), &window, &QWidget::close);
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("H&ow to use this program"));
    help->addAction(QStringLiteral("&Technical Support"));
    auto* photograph = new QLabel;
    photograph->setAlignment(Qt::AlignCenter);
    photograph->setPixmap(QPixmap::fromImage(Decode(PhotographBytes()).scaled(400, 400, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    window.setCentralWidget(photograph);
    window.showMaximized();
    return application.exec();
}
