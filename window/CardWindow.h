#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QPrinter;
class TBoardImage;
class TForm;
class TTwoJumper;
struct CardFacts;

// What the generic program asks of a card's main window: the settings it shows, what a sheet
// draws of it, and the choices the command line makes in it as a person would. The card's
// window implements it; nothing generic knows the window's own fields.
class CardWindow {
public:
    virtual ~CardWindow() = default;

    virtual TForm& Window() = 0;
    // The facts of the card the window is for, which the settings it shows are read by.
    virtual const CardFacts& Facts() const = 0;
    // The card's name as its description gives it, "QX-7700".
    virtual QString ShownCardName() const = 0;
    // The base-address box's text, whether or not it is an address.
    virtual QString TypedAddress() const = 0;
    // The address row's jumpers, the row's first first; then those of the facts' one-of row
    // of that index.
    virtual std::vector<TTwoJumper*> AddressJumpers() const = 0;
    virtual std::vector<TTwoJumper*> OneOfJumpers(std::size_t row) const = 0;
    // The photograph the sheet draws the settings' caps on.
    virtual TBoardImage& Board() const = 0;

    // Types the address into the box, and chooses the entry of that number (channel 5,
    // interrupt 5) in the list of the one-of row of that index; each then keeps its jumpers in
    // step, as for a person.
    virtual void TypeAddress(const QString& address) = 0;
    virtual void ChooseEntry(std::size_t row, int number) = 0;

    // Lets the person choose the printer and its settings for the sheet; false cancels. Empty,
    // Qt's print dialog asks.
    virtual std::function<bool(QPrinter& printer)> PrinterQuestion() const = 0;
};

// The card's main window, built from its description; defined in the card's folder.
std::unique_ptr<CardWindow> CreateCardWindow();
