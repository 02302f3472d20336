#pragma once

#include <QByteArray>
#include <QString>

// What the setup supporter's windows say about one card, its maker and its support.
struct TSupporterWording {
    QString companyName;
    QString cardName;
    QString callHow;
    bool series = true;
    bool multiPort = false;
    bool cardList = false;
};

// The help window's document, as RTF.
QByteArray HelpDocument(const TSupporterWording& wording);
// The technical-support window's text.
QString SupportText(const TSupporterWording& wording);
// The main window's header: the program's name, or that no card was found.
QString HeaderCaption(const TSupporterWording& wording, bool cardFound);
