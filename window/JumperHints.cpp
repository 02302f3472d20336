/*
 * Words each labelled jumper's hint once at the start and again at each ClosedChanged signal.
 */
#include "window/JumperHints.h"

#include "answers/JumperAnswers.h"
#include "setupctrls/JumperAccessible.h"
#include "setupctrls/TTwoJumper.h"
#include "window/ControlHint.h"

#include <QLabel>

void DescribeJumpers(const QList<TTwoJumper*>& jumpers)
{
    for (TTwoJumper* jumper : jumpers) {
        const QLabel* label = JumperLabel(jumper);
        if (!label)
            continue;
        // The label's text is copied here, so a later change to it does not reach the hint.
        const auto describe = [jumper, name = label->text()](bool closed) { SetHint(*jumper, JumperHint(name, closed)); };
        describe(jumper->Closed());
        QObject::connect(jumper, &TTwoJumper::ClosedChanged, jumper, describe);
    }
}
