#pragma once

#include "platform/ComponentClasses.h"
#include "platform/TCustomPanel.h"
#include "platform/TMainMenu.h"
#include "platform/TPicture.h"
#include "setupctrls/DoubleSizePicture.h"
#include "setupctrls/TBoardHighlight.h"

#include <QEvent>
#include <QPointer>

// Sent by the help window's Start button: open and pin the popup of the First highlight.
inline const QEvent::Type WM_OPENFIRSTHIGHLIGHT = QEvent::Type(QEvent::User + 0x4A2);

// Shows the card's photograph and holds the highlights placed over it. At run time it keeps
// itself centred in its parent window.
class TBoardImage : public TCustomPanel {
    Q_OBJECT
    Q_PROPERTY(TBoardHighlight* First READ First WRITE SetFirst)
    Q_PROPERTY(TMainMenu* Menu READ Menu WRITE SetMenu)
    Q_PROPERTY(bool CenterOnForm READ CenterOnForm WRITE SetCenterOnForm)
    Q_PROPERTY(bool Scale READ Scale WRITE SetScale)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool Center READ Center WRITE SetCenter)
    Q_PROPERTY(bool Stretch READ Stretch WRITE SetStretch)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(QString Picture READ PictureFile WRITE SetPictureFile)

public:
    explicit TBoardImage(TComponent* owner);

    TBoardHighlight* First() const { return first_.data(); }
    void SetFirst(TBoardHighlight* first) { first_ = first; }
    // The main menu in which the highlights add their kind menus and items.
    TMainMenu* Menu() const { return menu_; }
    void SetMenu(TMainMenu* menu) { menu_ = menu; }

    bool CenterOnForm() const { return centerOnForm_; }
    void SetCenterOnForm(bool center) { centerOnForm_ = center; }
    bool Scale() const { return scale_; }
    void SetScale(bool scale);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool Center() const { return center_; }
    void SetCenter(bool center);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

    const TPicture& Picture() const { return picture_; }
    void SetPicture(const TPicture& picture) { picture_.Assign(picture); }
    // A description names the picture by the JPEG file (a resource of the program) that
    // holds it; one that cannot be read throws.
    const QString& PictureFile() const { return pictureFile_; }
    void SetPictureFile(const QString& fileName);

    // Where the picture is drawn, in client coordinates.
    QRect DrawRect() const;
    double AspectRatio() const { return aspectRatio_; }

    // Left and Top as they stood before the first paint, before any centring.
    int DesignLeft() const { return designLeft_; }
    int DesignTop() const { return designTop_; }

    // The pixels this image and the siblings painted before child show under child's
    // rectangle, at the screen's device pixel ratio.
    QImage PaintedUnder(const QWidget* child) const;

    void WMOpenFirstHighlight();

protected:
    void BeforeFirstPaint() override;
    void Paint() override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    void SetDrawingOption(bool& option, bool value);
    void KeepAspectInDesigner();
    void PictureUpdated();
    bool KeepsCentred() const;
    void SaveDesignPos();
    QPoint CentredPos() const;
    void CenterInParent();
    void WatchParent();
    const QImage& DrawnPicture() const;

    TPicture picture_;
    QString pictureFile_;
    // Where the screen has more device pixels than logical ones, the picture is drawn from
    // this sharper source when its file has one; Picture itself stays as read.
    mutable DoubleSizePicture doubleSize_;
    bool stretch_ = false;
    bool center_ = false;
    bool transparent_ = false;
    bool drawing_ = false;
    double aspectRatio_ = 1.0;
    bool scale_ = true;
    TComponentRef<TMainMenu> menu_;
    bool centerOnForm_ = true;
    bool designPosSaved_ = false;
    QPointer<TBoardHighlight> first_;
    int designLeft_ = 0;
    int designTop_ = 0;
    bool autoSize_ = true;
    // The picture at the size it is drawn, in device pixels, made once per size so that
    // every paint, and every highlight capturing what lies under it, sees the very same pixels.
    mutable QImage drawn_;
    mutable quint64 drawnFrom_ = 0;
    // The parent whose resizing moves the image to its new centre.
    QPointer<QWidget> watchedParent_;
};

QX_REGISTER_COMPONENT_CLASS(TBoardImage)
