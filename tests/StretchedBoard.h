#pragma once

#include "platform/ControlParent.h"
#include "setupctrls/SetupCtrls.h"

#include <QtTest>
#include <memory>

// A board image stretched over a 400 by 400 window, with a picture, and highlights placed on it
// as a description would.
struct Board {
    QWidget window;
    TBoardImage* image = new TBoardImage(nullptr);
    std::unique_ptr<TBoardImage> owned{image};

    explicit Board(const TPicture& picture)
    {
        window.resize(400, 400);
        image->SetAutoSize(false);
        image->SetCenterOnForm(false);
        image->SetStretch(true);
        image->setGeometry(0, 0, 400, 400);
        image->SetPicture(picture);
        SetParentControl(image, &window);
    }

    template <class T = TBoardHighlight>
    T* Add(QRect bounds, const QString& title, THighlightType type = htSettings)
    {
        auto* highlight = new T(image);
        highlight->setGeometry(bounds);
        highlight->SetTitle(title);
        highlight->SetHighlightType(type);
        SetParentControl(highlight, image);
        return highlight;
    }

    bool Show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
};
