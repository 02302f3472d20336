#include "ComponentProperties.h"

#include "SetupCtrls.h"
#include "TComboBox.h"
#include "TEdit.h"
#include "TForm.h"
#include "TLabel.h"
#include "TMainMenu.h"

#include <QFile>
#include <QRect>
#include <stdexcept>

namespace {

// Pictures are built into the program; one that cannot be read is a fault of the build.
TPicture LoadPicture(const QString& resource)
{
    QFile file(resource);
    TPicture picture;
    QString error;
    if (!file.open(QIODevice::ReadOnly) || !picture.LoadFromJpegData(file.readAll(), &error))
        throw std::runtime_error(("Cannot read the picture " + resource + ": " + (error.isEmpty() ? file.errorString() : error)).toStdString());
    return picture;
}

bool SetJumperProperty(TTwoJumper& jumper, const QString& name, const QVariant& value)
{
    if (name == "Closed")
        jumper.SetClosed(value.toBool());
    else if (name == "Orientation")
        jumper.SetOrientation(TOrientationType(value.toInt()));
    else if (name == "BaseColor")
        jumper.SetBaseColor(value.toUInt());
    else if (name == "PinColor")
        jumper.SetPinColor(value.toUInt());
    else if (name == "JumperColor")
        jumper.SetJumperColor(value.toUInt());
    else if (name == "BorderStyle")
        jumper.SetBorderStyle(TBorderStyle(value.toInt()));
    else
        return false;
    return true;
}

bool SetRadioPanelProperty(TRadioPanel& panel, const QString& name, const QVariant& value)
{
    if (name == "Lines")
        panel.SetLines(value.toStringList());
    else if (name == "MemoHeight")
        panel.SetMemoHeight(value.toInt());
    else if (name == "RadioEnabled")
        panel.SetRadioEnabled(value.toBool());
    else if (name == "FinalAnchors")
        panel.SetFinalAnchors(value.toUInt());
    else if (name == "Color")
        panel.SetColor(value.toUInt());
    else
        return false;
    return true;
}

bool SetBoardImageProperty(TBoardImage& image, const QString& name, const QVariant& value)
{
    if (name == "AutoSize")
        image.SetAutoSize(value.toBool());
    else if (name == "Stretch")
        image.SetStretch(value.toBool());
    else if (name == "Center")
        image.SetCenter(value.toBool());
    else if (name == "CenterOnForm")
        image.SetCenterOnForm(value.toBool());
    else if (name == "Scale")
        image.SetScale(value.toBool());
    else if (name == "Transparent")
        image.SetTransparent(value.toBool());
    else if (name == "Picture")
        image.SetPicture(LoadPicture(value.toString()));
    else
        return false;
    return true;
}

bool SetHighlightProperty(TBoardHighlight& highlight, const QString& name, const QVariant& value)
{
    if (name == "HighlightType")
        highlight.SetHighlightType(THighlightType(value.toInt()));
    else if (name == "Title")
        highlight.SetTitle(value.toString());
    else if (name == "CreatePopup")
        highlight.SetCreatePopup(value.toBool());
    else
        return false;
    return true;
}

bool SetLabelProperty(TLabel& label, const QString& name, const QVariant& value)
{
    if (name == "Caption")
        label.SetCaption(value.toString());
    else if (name == "Alignment")
        label.setAlignment(Qt::Alignment(value.toInt()));
    else if (name == "Transparent")
        label.SetTransparent(value.toBool());
    else
        return false;
    return true;
}

bool SetFormProperty(TForm& form, const QString& name, const QVariant& value)
{
    QFont font = form.font();
    if (name == "Caption")
        form.SetCaption(value.toString());
    else if (name == "Color")
        form.SetColor(value.toUInt());
    else if (name == "Font.Name")
        // The descriptions name Windows' fonts. Asking for the family that stands in for one
        // spares fontconfig a search for a family this machine does not have.
        font.setFamily(QFont::substitute(value.toString()));
    else if (name == "Font.Height")
        font.setPixelSize(-value.toInt()); // a negative height is the character height in pixels
    else
        return false;
    if (name.startsWith("Font."))
        form.setFont(font);
    return true;
}

bool SetWidgetProperty(QWidget& widget, const QString& name, const QVariant& value)
{
    if (name == "Bounds")
        widget.setGeometry(value.toRect());
    else if (name == "Visible")
        widget.setVisible(value.toBool());
    else if (name == "Constraints.MaxWidth")
        widget.setMaximumWidth(value.toInt());
    else if (name == "Constraints.MaxHeight")
        widget.setMaximumHeight(value.toInt());
    else
        return false;
    return true;
}

template <class T, class Setter>
bool SetAs(TComponent& component, Setter setter, const QString& name, const QVariant& value)
{
    auto* typed = dynamic_cast<T*>(&component);
    return typed && setter(*typed, name, value);
}

} // namespace

bool SetComponentProperty(TComponent& component, const QString& name, const QVariant& value)
{
    if (name == "Tag") {
        component.SetTag(value.toLongLong());
        return true;
    }
    if (auto* item = dynamic_cast<TMenuItem*>(&component); item && name == "Caption") {
        item->SetCaption(value.toString());
        return true;
    }
    if (auto* edit = dynamic_cast<TEdit*>(&component); edit && name == "Text") {
        edit->SetText(value.toString());
        return true;
    }
    if (auto* combo = dynamic_cast<TComboBox*>(&component)) {
        if (name == "Items") {
            combo->addItems(value.toStringList());
            return true;
        }
        if (name == "ItemIndex") {
            combo->SetItemIndex(value.toInt());
            return true;
        }
    }
    return SetAs<TTwoJumper>(component, SetJumperProperty, name, value)
        || SetAs<TRadioPanel>(component, SetRadioPanelProperty, name, value)
        || SetAs<TBoardImage>(component, SetBoardImageProperty, name, value)
        || SetAs<TBoardHighlight>(component, SetHighlightProperty, name, value)
        || SetAs<TLabel>(component, SetLabelProperty, name, value)
        || SetAs<TForm>(component, SetFormProperty, name, value)
        || SetAs<QWidget>(component, SetWidgetProperty, name, value);
}

bool SetComponentReference(TComponent& component, const QString& property, TComponent* target)
{
    auto* form = dynamic_cast<TForm*>(&component);
    auto* image = dynamic_cast<TBoardImage*>(&component);
    auto* highlight = dynamic_cast<TBoardHighlight*>(&component);
    auto* menu = dynamic_cast<TMainMenu*>(target);
    if (property == "Menu" && form && menu)
        form->SetMenu(menu);
    else if (property == "Menu" && image && menu)
        image->SetMenu(menu);
    else if (property == "First" && image && dynamic_cast<TBoardHighlight*>(target))
        image->SetFirst(static_cast<TBoardHighlight*>(target));
    else if (property == "RadioPanel" && highlight && dynamic_cast<TRadioPanel*>(target))
        highlight->SetRadioPanel(static_cast<TRadioPanel*>(target));
    else
        return false;
    return true;
}
