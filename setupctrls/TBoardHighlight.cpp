#include "setupctrls/TBoardHighlight.h"

#include "platform/ControlParent.h"
#include "platform/MessageBox.h"
#include "platform/TMenuItem.h"
#include "setupctrls/BlendHighlight.h"
#include "setupctrls/Identifiers.h"
#include "setupctrls/KindMenus.h"
#include "setupctrls/TBoardImage.h"
#include "setupctrls/TPopupForm.h"

#include <QApplication>
#include <QCursor>

#include <algorithm>
#include <iterator>

namespace {

// A title without a letter or underscore reduces to nothing, and a bare number is no name.
const QString kFallbackStem = QStringLiteral("Highlight");

} // namespace

TBoardHighlight::TBoardHighlight(TComponent* owner)
    : TGraphicControl(owner)
{
    resize(65, 65);
}

// The popup, the one component a highlight owns, goes first, while this is still a whole
// highlight: a window that goes is hidden and deactivated, and its close and activation are
// reported here.
TBoardHighlight::~TBoardHighlight()
{
    DestroyComponents();
}

void TBoardHighlight::SetHighlightType(THighlightType type)
{
    if (type == highlightType_)
        return;
    highlightType_ = type;
    if (type < std::size(kHighlightStyles))
        style_ = kHighlightStyles[type];
    Invalidate();
}

const QImage& TBoardHighlight::Look() const
{
    if (!entered_ && !popupActive_)
        return idle_;
    BuildActiveLooks();
    return entered_ && popupActive_ ? bright_ : lit_;
}

// The step the first paint waits for: the looks, from what lies under the highlight then,
// and the menu item. A form designer builds the looks at every paint instead, so that a
// change of kind shows at once, and adds no menu item.
void TBoardHighlight::BeforeFirstPaint()
{
    if (IsDesigning())
        return;
    Prepare();
    prepared_ = true;
}

void TBoardHighlight::Paint()
{
    if (IsDesigning())
        BuildLooks();
    Canvas().Draw(0, 0, Look());
    // Queued, so that it runs once the frame being painted is on the screen.
    if (!under_.isNull())
        QMetaObject::invokeMethod(this, [this] { BuildActiveLooks(); }, Qt::QueuedConnection);
}

// A highlight resized after its looks were made would show them cut off or short of its
// edges; a change of kind keeps the looks already made.
void TBoardHighlight::resizeEvent(QResizeEvent* event)
{
    TGraphicControl::resizeEvent(event);
    if (prepared_)
        BuildLooks();
}

// The menu item is made before the first paint, so items stand in the order in which the
// highlights are first painted.
void TBoardHighlight::Prepare()
{
    BuildLooks();
    menu_ = OnBoardImage() ? static_cast<const TBoardImage*>(ParentControl(this))->Menu() : nullptr;
    AddMenuItems();
}

// Each look is the ring blended over what the board image drew under this highlight,
// after its scaling, and over any highlight painted earlier that overlaps this one, pixel
// by pixel of the screen: a high-density screen gets a finer ring, not an enlarged one.
void TBoardHighlight::BuildLooks()
{
    QImage under;
    if (const auto* image = dynamic_cast<const TBoardImage*>(ParentControl(this))) {
        under = image->PaintedUnder(this);
    } else {
        under = QImage(size() * devicePixelRatioF(), QImage::Format_RGB32);
        under.setDevicePixelRatio(devicePixelRatioF());
        under.fill(parentWidget() ? parentWidget()->palette().color(QPalette::Window) : Qt::white);
    }
    BlendIdleLook(under, style_, idle_);
    under_ = under;
}

void TBoardHighlight::BuildActiveLooks() const
{
    if (under_.isNull())
        return;
    BlendActiveLooks(under_, style_, lit_, bright_);
    under_ = QImage();
}

// wParam 1 marks an enter relayed by a twin, which is not relayed again.
void TBoardHighlight::CMMouseEnter(int wParam)
{
    if (entered_)
        return;
    entered_ = true;
    Invalidate();
    if (createPopup_)
        ShowPopup();
    if (wParam == 1)
        return;
    for (TBoardHighlight* twin : Twins())
        twin->CMMouseEnter(1);
}

// The twin that owns the group's popup tells it; the popup decides whether the pointer went
// into it, is on its way there, or went elsewhere.
void TBoardHighlight::CMMouseLeave(int wParam)
{
    if (!entered_)
        return;
    if (popup_)
        popup_->RingLeft(CentreOfRingLeft());
    if (wParam == 1)
        return;
    for (TBoardHighlight* twin : Twins())
        twin->CMMouseLeave(1);
}

// A leave relayed by a twin comes from the twin's ring: of the group's rings, the one the
// pointer is nearest to.
QPoint TBoardHighlight::CentreOfRingLeft() const
{
    const QPoint cursor = QCursor::pos();
    const TBoardHighlight* nearest = this;
    int nearestDistance = (mapToGlobal(rect().center()) - cursor).manhattanLength();
    for (const TBoardHighlight* twin : Twins()) {
        const int distance = (twin->mapToGlobal(twin->rect().center()) - cursor).manhattanLength();
        if (distance < nearestDistance) {
            nearest = twin;
            nearestDistance = distance;
        }
    }
    return nearest->mapToGlobal(nearest->rect().center());
}

// What lies under the point, not whether the point lies in a ring's rectangle: a window
// opened over the ring covers it.
bool TBoardHighlight::GroupRingUnder(QPoint cursor) const
{
    const QWidget* under = QApplication::widgetAt(cursor);
    if (under == this)
        return true;
    const std::vector<TBoardHighlight*> twins = Twins();
    return std::ranges::find(twins, under) != twins.end();
}

void TBoardHighlight::Click()
{
    TGraphicControl::Click();
    OpenPinned();
}

void TBoardHighlight::OpenPinned()
{
    CMMouseEnter(0);
    PinPopup();
}

void TBoardHighlight::PinPopup()
{
    if (TPopupForm* popup = GroupPopup())
        popup->PinForGood();
}

bool TBoardHighlight::Pinned() const
{
    const TPopupForm* popup = GroupPopup();
    return popup && popup->IsPinned();
}

bool TBoardHighlight::FollowingToPopup() const
{
    const TPopupForm* popup = GroupPopup();
    return popup && popup->State() == PopupState::Followed;
}

// Of a group of twins, the first to show the popup makes it; the others find it through
// their twins.
TPopupForm* TBoardHighlight::GroupPopup() const
{
    if (popup_)
        return popup_;
    for (const TBoardHighlight* twin : Twins())
        if (twin->popup_)
            return twin->popup_;
    return nullptr;
}

void TBoardHighlight::ShowPopup()
{
    if (popup_)
        popup_->RingEntered();
    else if (!GroupPopup())
        MakePopup()->RingEntered();
}

TPopupForm* TBoardHighlight::MakePopup()
{
    TPopupContent content;
    content.caption = popupCaption_;
    content.kind = highlightType_;
    content.panel = RadioPanel();
    content.place = PopupPlace();
    content.ringUnder = [this](QPoint cursor) { return GroupRingUnder(cursor); };
    popup_ = new TPopupForm(this, content);
    connect(popup_, &TPopupForm::Closed, this, &TBoardHighlight::PopupClosed);
    connect(popup_, &TPopupForm::Pinned, this, [this] { CheckMenuItem(true); });
    connect(popup_, &TPopupForm::ActiveChanged, this, &TBoardHighlight::SetPopupActive);
    connect(popup_, &TPopupForm::StepRequested, this, &TBoardHighlight::StepThroughKindMenu);
    return popup_;
}

// Where the description put the panel, moved by as much as the board image has moved from
// its own place; without a panel, under the image. The numbers are screen coordinates as
// they stand.
QPoint TBoardHighlight::PopupPlace() const
{
    constexpr int kGapBelowImage = 38;
    const QWidget* parent = ParentControl(this);
    if (!parent)
        return {};
    const TRadioPanel* panel = RadioPanel();
    int dx = 0;
    int dy = 0;
    if (!panel) {
        dy = -(parent->height() + kGapBelowImage);
    } else if (OnBoardImage()) {
        const auto* image = static_cast<const TBoardImage*>(parent);
        dx = image->DesignLeft() - panel->x();
        dy = image->DesignTop() - panel->y();
    }
    return QPoint(parent->x() - dx, parent->y() - dy);
}

void TBoardHighlight::PopupClosed()
{
    CheckMenuItem(false);
    EndHover();
    for (TBoardHighlight* twin : Twins())
        twin->EndHover();
}

void TBoardHighlight::EndHover()
{
    entered_ = false;
    Invalidate();
}

void TBoardHighlight::DoneButtonClick(TComponent*)
{
    if (TPopupForm* popup = GroupPopup())
        popup->Close();
}

void TBoardHighlight::PreviousButtonClick(TComponent*)
{
    StepThroughKindMenu(-1);
}

void TBoardHighlight::NextButtonClick(TComponent*)
{
    StepThroughKindMenu(+1);
}

// Closes this popup and opens the one of the item before or after this highlight's in its
// kind menu, wrapping round at both ends.
void TBoardHighlight::StepThroughKindMenu(int step)
{
    const TMenuItem* item = OwnMenuItem();
    if (!item)
        return;
    const TMenuItem* kindMenu = item->Parent();
    int index = 0;
    while (kindMenu->Items(index) != item)
        ++index;
    const int count = kindMenu->Count();
    TMenuItem* target = kindMenu->Items((index + step + count) % count);
    DoneButtonClick(this);
    Fire(target->OnClick, this);
}

// A checked item closes the group's popup; otherwise the item opens it pinned.
void TBoardHighlight::MenuItemClick(TComponent* sender)
{
    const auto* item = dynamic_cast<const TMenuItem*>(sender);
    if (IsExactly<TMenuItem>(item) && item->Checked())
        DoneButtonClick(sender);
    else
        OpenPinned();
}

// Bringing a highlight to the front moves it to the end of its parent's child list, so the
// walk over the twins stays at the same index after each one it moves.
void TBoardHighlight::ApplyPopupActive(bool active, bool includeTwins)
{
    popupActive_ = active;
    raise();
    Invalidate();
    if (!includeTwins || !OnBoardImage())
        return;
    const QObjectList& children = ParentControl(this)->children();
    qsizetype count = children.size();
    qsizetype index = 0;
    while (index < count) {
        auto* twin = dynamic_cast<TBoardHighlight*>(children.at(index));
        if (twin != this && IsTwinOf(twin)) {
            twin->ApplyPopupActive(active, false);
            --count;
        } else {
            ++index;
        }
    }
}

bool TBoardHighlight::IsTwinOf(const QObject* other) const
{
    const auto* highlight = dynamic_cast<const TBoardHighlight*>(other);
    return IsExactly<TBoardHighlight>(highlight) && highlight->title_ == title_ && highlight->highlightType_ == highlightType_;
}

bool TBoardHighlight::OnBoardImage() const
{
    return IsExactly<TBoardImage>(ParentControl(this));
}

std::vector<TBoardHighlight*> TBoardHighlight::Twins() const
{
    std::vector<TBoardHighlight*> twins;
    if (!OnBoardImage())
        return twins;
    for (QObject* child : ParentControl(this)->children())
        if (IsTwinOf(child))
            twins.push_back(static_cast<TBoardHighlight*>(child));
    return twins;
}

void TBoardHighlight::SetTitle(const QString& title)
{
    if (title == title_)
        return;
    title_ = title;
    popupCaption_ = StripAmpersands(title);
    menuName_ = MakeIdentifier(title);
}

// Every kind menu with the kind's caption is searched, so any twin finds the group's item.
TMenuItem* TBoardHighlight::OwnMenuItem() const
{
    return menu_ ? KindMenuItem(*menu_, highlightType_, title_) : nullptr;
}

void TBoardHighlight::AddMenuItems()
{
    if (!menu_)
        return;
    TMenuItem* kindMenu = MakeKindMenu(*menu_, highlightType_);
    if (title_.isEmpty() || ItemCaptioned(*kindMenu, title_))
        return;
    TComponent* owner = menu_->Owner();
    auto* item = new TMenuItem(owner);
    item->SetCaption(title_);
    item->SetName(UniqueComponentName(*owner, menuName_.isEmpty() ? kFallbackStem : menuName_));
    item->OnClick = [self = QPointer<TBoardHighlight>(this)](TComponent* sender) {
        if (self)
            self->MenuItemClick(sender);
    };
    kindMenu->Add(item);
}

void TBoardHighlight::CheckMenuItem(bool checked)
{
    if (TMenuItem* item = OwnMenuItem())
        item->SetChecked(checked);
}

// At run time the rule is silent; a form designer reports a taken panel and asks before it
// gives linked highlights the same panel.
void TBoardHighlight::SetRadioPanel(TRadioPanel* panel)
{
    if (panel == radioPanel_)
        return;
    if (!panel) {
        radioPanel_ = nullptr;
        return;
    }
    const QWidget* parent = ParentControl(this);
    std::vector<TBoardHighlight*> others;
    if (parent)
        for (QObject* child : parent->children())
            if (auto* other = dynamic_cast<TBoardHighlight*>(child); other != this && IsExactly<TBoardHighlight>(other))
                others.push_back(other);
    // Linked highlights are those of the same title and kind, the twins' rule under any parent.
    const auto holder = std::ranges::find_if(others, [&](const TBoardHighlight* other) {
        return other->RadioPanel() == panel && !IsTwinOf(other);
    });
    if (holder != others.end()) {
        if (const auto* designed = dynamic_cast<const TComponent*>(parent); designed && designed->IsDesigning())
            MessageDlg(panel->Name() + " has already been assigned to " + (*holder)->Name() + ".", mtError, mbOK);
        return;
    }
    radioPanel_ = panel;
    if (!IsDesigning() || IsLoading())
        return;
    for (TBoardHighlight* other : others)
        if (IsTwinOf(other) && other->RadioPanel() != panel
            && MessageDlg(Name() + "'s RadioPanel property changed. Synchronize linked component " + other->Name() + "?",
                          mtConfirmation, mbYes | mbNo) == mrYes)
            other->AssignRadioPanel(panel);
}

void TBoardHighlight::AssignRadioPanel(TRadioPanel* panel)
{
    if (panel != radioPanel_)
        radioPanel_ = panel;
}
