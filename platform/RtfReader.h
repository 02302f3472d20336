#pragma once

#include <QByteArrayView>

class QTextDocument;

// Reads an RTF document into a text document, replacing what it held. It knows the few
// things the program's own documents use: groups, the font and colour tables, bold (\b),
// size (\fs), colour (\cf), font (\f, \deff), \plain, paragraphs (\par), \emdash, cp1252
// characters (\'hh) and the escaped \\, \{ and \}. Other control words are passed over, and
// groups marked \* are skipped whole. Malformed input is read as far as it makes sense;
// nothing in it can make the reader fail. A font the table names is drawn in the face that
// stands in for it on this machine.
void ReadRtf(QByteArrayView rtf, QTextDocument& document);
