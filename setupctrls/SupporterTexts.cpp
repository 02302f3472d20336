#include "setupctrls/SupporterTexts.h"

namespace {

// A name as RTF text: its backslashes and braces are characters, not control symbols.
QByteArray RtfText(const QString& text)
{
    QByteArray escaped;
    for (const char c : text.toLatin1()) {
        if (c == '\\' || c == '{' || c == '}')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

} // namespace

QByteArray HelpDocument(const TSupporterWording& wording)
{
    const QByteArray card = RtfText(wording.cardName);
    QByteArray rtf;
    rtf += R"({\rtf1\ansi\ansicpg1252\deff0\deflang1033{\fonttbl{\f0\fswiss\fprq2\fcharset0 Verdana;}})"
           R"({\colortbl\red64\green64\blue64;\red255\green255\blue64;\red64\green64\blue255;\red255\green64\blue64;})"
           R"(\viewkind4\uc1\pard\f0\fs32\cf0)" "\r\n" R"({\b )";
    rtf += RtfText(wording.companyName) + " " + card;
    if (wording.series)
        rtf += " Series";
    rtf += R"( Settings Program}\par\par\fs24)" "\r\n";
    rtf += "This program will help you configure the option jumpers and settings associated with this product. "
           R"(You should have the product in-hand when first using this program.\par\par)" "\r\n";
    rtf += R"({\cf1\fs24\b Yellow circles} provide information on configuring jumpers and switches.\par\par)" "\r\n";
    rtf += R"({\cf2\fs24\b Blue circles} are informational only. )"
           R"(They provide information on standard and optional features of the product family.\par\par)" "\r\n";
    rtf += R"({\cf3\fs24\b Red circles} handle calibration and types of configuration that require actually )"
           "controlling the hardware device. Run this settings program again once the card is installed. ";
    rtf += R"(Repeat the {\cf1 setup circles} (using the same settings) to configure this program, )"
           R"(then perform the {\cf3 calibration circles}.\par\par)" "\r\n";
    rtf += R"(Mouse over the highlight circles to see configuration or information popups for {\cf1 setup}, )"
           R"({\cf2 features}, and {\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. )";
    rtf += R"(You can have all or as many of these popups onscreen at the same time as you desire.\par\par)" "\r\n";
    if (wording.multiPort) {
        rtf += R"({\fs32\b Note:} Make sure to set the jumpers for each option group \emdash  the configuration )"
               "options for each port are handled identically; ";
        rtf += "this program only shows the setup once, but you need to perform this setup for each group of "
               R"(options on your device.\par\par)" "\r\n";
    }
    if (wording.cardList)
        rtf += "To see a list of " + card + " cards installed, click \"Display " + card
            + " Cards Installed\" under the File menu.\\par\\par\r\n";
    rtf += "}";
    return rtf;
}

QString SupportText(const TSupporterWording& wording)
{
    return "There are several ways to get technical support. First and fastest is to skim the relevant sections "
           "of the manual. However, some questions require personal assistance, and "
        + wording.companyName + " stands ready to provide that help. You can call us " + wording.callHow
        + " for any of your product questions.\r\n\r\n"
          "In order to provide the best and fastest support possible, we ask that you be at your computer when you "
          "call, and have the "
        + wording.companyName + " product manual and Toolbox CD at hand.";
}

QString HeaderCaption(const TSupporterWording& wording, bool cardFound)
{
    if (cardFound)
        return wording.cardName + (wording.series ? " Series" : "") + " Settings Program";
    return "No " + wording.cardName + (wording.series ? " Series Card" : "") + " Found";
}
