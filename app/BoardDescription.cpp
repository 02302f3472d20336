#include "BoardDescription.h"

#include "SetupCtrls.h"

#include <QRect>

namespace {

using Entry = DescriptionEntry;

Entry BaseJumper(const char* name, int top, bool closed)
{
    return {name, "TTwoJumper", "BasePanel", {{"Bounds", QRect(120, top, 34, 18)}, {"Closed", closed}}, {{"OnClick", "BaseJumperClick"}}, {}};
}

Entry BaseLabel(const char* name, int top, const char* caption)
{
    return {name, "TLabel", "BasePanel", {{"Bounds", QRect(48, top, 65, 17)}, {"Caption", caption}, {"Alignment", int(Qt::AlignRight | Qt::AlignVCenter)}}, {}, {}};
}

Entry ChannelJumper(const char* name, int left, int tag, bool closed = false)
{
    return {name, "TTwoJumper", "ChanPanel",
            {{"Bounds", QRect(left, 8, 18, 34)}, {"Orientation", int(otRight)}, {"Tag", tag}, {"Closed", closed}},
            {{"OnClick", "CHJumperClick"}}, {}};
}

Entry ChannelLabel(const char* name, int left, int top, const char* caption, Qt::Alignment alignment, bool transparent = false)
{
    return {name, "TLabel", "ChanPanel",
            {{"Bounds", QRect(left, top, 33, 17)}, {"Caption", caption}, {"Alignment", int(alignment | Qt::AlignVCenter)}, {"Transparent", transparent}},
            {}, {}};
}

Entry Panel(const char* name, QRect bounds, QStringList lines, std::vector<Entry::Event> events = {})
{
    return {name, "TRadioPanel", "MainForm", {{"Bounds", bounds}, {"Lines", lines}}, std::move(events), {}};
}

Entry Highlight(const char* name, QRect bounds, const char* title, const char* panel, THighlightType type = htSettings)
{
    return {name, "TBoardHighlight", "BoardImage1", {{"Bounds", bounds}, {"HighlightType", int(type)}, {"Title", title}}, {}, {{"RadioPanel", panel}}};
}

Entry MenuItem(const char* name, const char* caption, const char* parent, const char* handler = nullptr, const char* shortCut = nullptr)
{
    Entry entry{name, "TMenuItem", parent, {{"Caption", caption}}, {}, {}};
    if (handler)
        entry.events.push_back({"OnClick", handler});
    if (shortCut)
        entry.properties.push_back({"ShortCut", shortCut});
    return entry;
}

std::vector<Entry> MakeBoardDescription()
{
    return {
        {"MainForm", "TMainForm", "",
         {{"Caption", "Setup"}, {"Color", clWhite}, {"Font.Name", "MS Sans Serif"}, {"Font.Height", -11}, {"Bounds", QRect(216, 102, 812, 635)}},
         {}, {{"Menu", "MainMenu1"}}},

        {"BoardImage1", "TBoardImage", "MainForm",
         {{"Bounds", QRect(195, 53, 400, 400)}, {"AutoSize", false}, {"Constraints.MaxHeight", 400}, {"Constraints.MaxWidth", 400},
          {"Stretch", true}, {"Picture", ":/board.jpg"}},
         {}, {{"First", "BaseHighlight"}, {"Menu", "MainMenu1"}}},
        Highlight("BaseHighlight", QRect(190, 161, 36, 87), "Base Address", "BasePanel"),
        Highlight("ChanHighlight", QRect(41, 316, 170, 25), "Output Channel", "ChanPanel"),
        Highlight("InHighlight", QRect(55, 2, 266, 55), "Analog Inputs", "InPanel", htOptions),
        Highlight("OutHighlight", QRect(30, 345, 184, 52), "Analog Outputs", "OutPanel", htOptions),

        Panel("BasePanel", QRect(608, 8, 185, 153),
              {"Enter the base address(in hex) on the left, then set the card's base address jumpers to match the ones on the right.",
               "",
               "If the card can't be set to that address, a similar address the card can be set to will appear below the invalid one, "
               "and the jumpers will be displayed for that address."}),
        BaseJumper("BaseJumper5", 48, true),
        BaseJumper("BaseJumper6", 68, true),
        BaseJumper("BaseJumper7", 88, true),
        BaseJumper("BaseJumper8", 108, false),
        BaseJumper("BaseJumper9", 128, false),
        BaseLabel("BaseLabel5", 49, "A5"),
        BaseLabel("BaseLabel6", 69, "A6"),
        BaseLabel("BaseLabel7", 89, "A7"),
        BaseLabel("BaseLabel8", 109, "A8"),
        BaseLabel("BaseLabel9", 129, "A9"),
        {"BaseLabelFeedback", "TLabel", "BasePanel", {{"Bounds", QRect(16, 80, 65, 17)}, {"Caption", ""}, {"Alignment", int(Qt::AlignHCenter | Qt::AlignTop)}}, {}, {}},
        BaseJumper("BaseJumper4", 28, true),
        BaseLabel("Label1", 29, "A4"),
        BaseJumper("BaseJumper3", 8, true),
        BaseLabel("Label2", 9, "A3"),
        {"BaseEdit", "TEdit", "BasePanel", {{"Bounds", QRect(20, 55, 57, 21)}, {"Text", "300"}}, {{"OnChange", "BaseEditChange"}}, {}},
        // Below the "Actual:" note, left of the A8 and A9 names, which stand at the right of their labels.
        {"BaseLabelOverlap", "TLabel", "BasePanel",
         {{"Bounds", QRect(4, 100, 92, 46)}, {"Caption", ""}, {"Alignment", int(Qt::AlignHCenter | Qt::AlignTop)}, {"WordWrap", true}, {"Transparent", true}},
         {}, {}},

        Panel("InPanel", QRect(8, 16, 177, 9),
              {"16 ground pins are included for all single ended inputs and any differential inputs that exceed the common mode voltage."}),
        Panel("OutPanel", QRect(-112, 480, 297, 9),
              {"This connector links this submultiplexer card to an A/D card. Up to seven submultiplexer cards can sit together "
               "on a single multidrop cable, using a single A/D card."}),
        Panel("ChanPanel", QRect(448, 344, 409, 89),
              {"These jumpers select which channel of the A/D card this submultiplexer appears on, allowing multiple "
               "submultiplexers to be used with one A/D card.",
               "",
               "NOTE: Channel 7 is exclusively for use with the LM335 precision temperature sensor for Cold Junction Compensation "
               "when measuring inputs from thermocouples.  This 3-wire sensor connects onto the optional 50 pin screw terminal "
               "block to P2-26 (-) with the right leg and P2-25 (+) with the middle leg.  The left leg should be cut and is not "
               "used in this application.  See the QX-7760 user manual for full details and diagrams."},
              {{"OnEnter", "ChanPanelEnter"}}),
        ChannelJumper("CHJumper0", 48, 0, true),
        ChannelJumper("CHJumper1", 68, 1),
        ChannelJumper("CHJumper2", 140, 2),
        ChannelJumper("CHJumper3", 160, 3),
        ChannelJumper("CHJumper4", 232, 4),
        ChannelLabel("IRQLabel3", 8, 16, "CH0", Qt::AlignRight),
        ChannelLabel("IRQLabel4", 88, 16, "CH1", Qt::AlignLeft),
        ChannelLabel("IRQLabel5", 104, 16, "CH2", Qt::AlignRight, true),
        ChannelLabel("IRQLabel6", 180, 16, "CH3", Qt::AlignLeft),
        ChannelLabel("IRQLabel7", 196, 16, "CH4", Qt::AlignRight, true),
        ChannelJumper("CHJumper5", 252, 5),
        ChannelJumper("CHJumper6", 324, 6),
        ChannelJumper("CHJumper7", 344, 7),
        ChannelLabel("IRQLabel15", 272, 16, "CH5", Qt::AlignLeft),
        ChannelLabel("IRQLabel14", 288, 16, "CH6", Qt::AlignRight, true),
        ChannelLabel("IRQLabel12", 364, 17, "CH7", Qt::AlignLeft),
        {"CHCombo", "TComboBox", "ChanPanel",
         {{"Bounds", QRect(8, 56, 393, 21)},
          {"Items", QStringList{"A/D Channel 0", "A/D Channel 1", "A/D Channel 2", "A/D Channel 3", "A/D Channel 4",
                                "A/D Channel 5", "A/D Channel 6", "A/D Channel 7"}},
          {"ItemIndex", -1}},
         {{"OnChange", "CHComboChange"}}, {}},

        {"MainMenu1", "TMainMenu", "", {}, {}, {}},
        MenuItem("File1", "&File", "MainMenu1"),
        MenuItem("CopySettings1", "Copy Settings", "File1", "CopySettings1Click", "Ctrl+Shift+C"),
        MenuItem("SaveSettingsSheet1", "Save Settings Sheet...", "File1", "SaveSettingsSheet1Click"),
        MenuItem("PrintSettingsSheet1", "Print Settings Sheet...", "File1", "PrintSettingsSheet1Click", "Ctrl+P"),
        MenuItem("N1", "-", "File1"),
        MenuItem("Exit2", "&Exit", "File1", "Exit2Click"),
        MenuItem("Help1", "&Help", "MainMenu1"),
        MenuItem("Howtousethisprogram1", "H&ow to use this program", "Help1", "Howtousethisprogram1Click", "F1"),
        MenuItem("TechnicalSupport1", "&Technical Support", "Help1", "TechnicalSupport1Click"),

        {"SetSup", "TSetupSupporter", "",
         {{"CompanyName", "Kestrane"}, {"CardNameA", "QX-7700"}, {"CardNameB", "QX-7710"},
          {"CallHow", "Monday through Friday, 8 AM to 5 PM Pacific time, at (555) 010-7700"}, {"ChangeButtons", true}},
         {}, {}},
    };
}

} // namespace

const std::vector<DescriptionEntry>& BoardDescription()
{
    static const std::vector<DescriptionEntry> description = MakeBoardDescription();
    return description;
}
