// The plainest Qt program that does what the setup program's start-up does: a main window
// with the same menu bar, shown maximised, and the same photograph decoded by libjpeg-turbo
// and drawn 400 by 400 in its middle.
#include "bench/BareJpegDecode.h"
#include "bench/Photograph.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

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
    photograph->setPixmap(QPixmap::fromImage(BareJpegDecode(PhotographBytes()).scaled(400, 400, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    window.setCentralWidget(photograph);
    window.showMaximized();
    return application.exec();
}
