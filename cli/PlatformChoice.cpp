#include "cli/PlatformChoice.h"

#include "jumpers/JumperLogic.h"
#include "jumpers/MessageText.h"
#include "jumpers/MessageText.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace {

// What a person without a display can do: the window wants one they can see, the answers none.
QString WhatToDo(const CardFacts& card)
{
    return QStringLiteral("start the window in a desktop session, or from one over ssh -X, or get the answers without "
                          "a window on the command line (%1 --address %2, or --help)")
        .arg(card.program, ExampleAddress(card));
}

QString WaylandOnly(const CardFacts& card)
{
    return card.program + QStringLiteral(": this Wayland session has no X server (XWayland), so the compositor places "
                                         "the popups: they may not open beside the areas they explain, nor where they "
                                         "were left.");
}

// A display the session names, and what names it: ":0" by DISPLAY, "wayland-0" by WAYLAND_DISPLAY.
struct NamedDisplay {
    QString name;
    QString namedBy;
};

// The displays the session names, each asked at most once whether it answers, and only when
// the choice comes to it.
class Displays {
public:
    Displays(const CardFacts& card, const QProcessEnvironment& session, const QList<QtOption>& qtOptions, const DisplayProbe& probe)
        : card_(card)
        , session_(session)
        , probe_(probe)
    {
        if (const std::optional<QString> option = QtOptionValue(qtOptions, QStringLiteral("display")))
            x11_ = NamedDisplay{*option, QStringLiteral("-display")};
        else if (const QString variable = session.value(QStringLiteral("DISPLAY")); !variable.isEmpty())
            x11_ = NamedDisplay{variable, QStringLiteral("DISPLAY")};
        if (const QString variable = session.value(QStringLiteral("WAYLAND_DISPLAY")); !variable.isEmpty())
            wayland_ = NamedDisplay{variable, QStringLiteral("WAYLAND_DISPLAY")};
    }

    bool X11Named() const { return bool(x11_); }
    bool WaylandNamed() const { return bool(wayland_); }
    bool X11Answers() { return Answers(x11_, x11Answers_, [&] { return probe_.x11(x11_->name); }); }
    bool WaylandAnswers() { return Answers(wayland_, waylandAnswers_, [&] { return probe_.wayland(session_); }); }

    // "qx7700-setup: no display answers at ":146" (DISPLAY); start the window ...", for the
    // displays named and found absent; without any named, that the window needs one.
    QString Absence() const
    {
        QStringList absent;
        for (const auto& [display, answers] : {std::pair(x11_, x11Answers_), std::pair(wayland_, waylandAnswers_)})
            if (display && answers.has_value() && !*answers)
                absent.append(QStringLiteral("%1 (%2)").arg(Quoted(display->name), display->namedBy));
        if (absent.isEmpty())
            return card_.program + QStringLiteral(": the window needs a display; ") + WhatToDo(card_);
        return QStringLiteral("%1: no display answers at %2; ").arg(card_.program, absent.join(QStringLiteral(" or "))) + WhatToDo(card_);
    }

private:
    template <class Ask>
    static bool Answers(const std::optional<NamedDisplay>& display, std::optional<bool>& known, Ask ask)
    {
        if (!display)
            return false;
        if (!known)
            known = ask();
        return *known;
    }

    const CardFacts& card_;
    const QProcessEnvironment& session_;
    const DisplayProbe& probe_;
    std::optional<NamedDisplay> x11_;
    std::optional<NamedDisplay> wayland_;
    std::optional<bool> x11Answers_;
    std::optional<bool> waylandAnswers_;
};

// As in Qt, the -platform option wins over QT_QPA_PLATFORM, and an empty variable is no choice.
QString PersonsPlatform(const QProcessEnvironment& session, const QList<QtOption>& qtOptions)
{
    return QtOptionValue(qtOptions, QStringLiteral("platform")).value_or(session.value(QStringLiteral("QT_QPA_PLATFORM")));
}

// A list ("wayland;xcb") runs if any entry does, tried in its order as Qt tries them. Platforms
// other than X11 and Wayland, such as offscreen, vnc or eglfs, bring their own screen.
bool CanRun(const QString& platforms, Displays& displays)
{
    const QStringList entries = platforms.split(u';', Qt::SkipEmptyParts);
    return std::any_of(entries.begin(), entries.end(), [&](const QString& entry) {
        const QString name = entry.section(u':', 0, 0);
        if (name == u"xcb")
            return displays.X11Answers();
        if (name.startsWith(u"wayland"))
            return displays.WaylandAnswers();
        return true;
    });
}

} // namespace

PlatformChoice ChoosePlatform(const CardFacts& card, const QProcessEnvironment& session, const QList<QtOption>& qtOptions,
                              const DisplayProbe& probe)
{
    Displays displays(card, session, qtOptions, probe);
    if (const QString chosen = PersonsPlatform(session, qtOptions); !chosen.isEmpty()) {
        if (CanRun(chosen, displays))
            return {};
        return {QString(), displays.Absence(), false};
    }
    if (displays.X11Answers())
        return {QStringLiteral("xcb"), QString()};
    if (displays.WaylandAnswers())
        return {QStringLiteral("wayland"), WaylandOnly(card)};
    return {QString(), displays.Absence(), false};
}
