#pragma once

#include <QString>
#include <QStringView>

class TComponent;

// What a highlight's title turns into: the popup's caption and the stem of its menu
// item's name.
QString StripAmpersands(QStringView text);
bool IsValidIdent(QStringView text);
QString MakeIdentifier(QStringView text);

// Stem followed by the smallest number from 1 that names none of owner's components,
// compared without regard to letter case.
QString UniqueComponentName(const TComponent& owner, const QString& stem);
