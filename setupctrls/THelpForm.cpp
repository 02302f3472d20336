#include "THelpForm.h"

#include "TBoardImage.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

// The window's owner is the main window; the first board image among its controls opens
// its first highlight, and that highlight's popup stays open.
void THelpForm::StartButtonClick(TComponent*)
{
    hide();
    auto* mainForm = dynamic_cast<TForm*>(Owner());
    if (!mainForm)
        return;
    for (QObject* child : mainForm->ClientArea()->children()) {
        if (auto* image = dynamic_cast<TBoardImage*>(child)) {
            QEvent open(WM_OPENFIRSTHIGHLIGHT);
            QCoreApplication::sendEvent(image, &open);
            return;
        }
    }
}

QSize ScaledForScreen(QSize client, QSize screen)
{
    const double factor = std::max(1.0, std::min(screen.height() / 450.0, screen.width() / 800.0));
    return QSize(int(std::nearbyint(client.width() * factor)), int(std::nearbyint(client.height() * factor)));
}
