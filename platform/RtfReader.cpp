#include "platform/RtfReader.h"

#include "platform/InstalledFace.h"

#include <QColor>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace {

// RTF's default size, 12 points, in its half-points.
constexpr int DefaultHalfPoints = 24;
// 1638 points, as large as word processors go; a larger font would make layout and
// painting crawl.
constexpr int MaxHalfPoints = 3276;
// Numbers are read whole but saturate here, far beyond any meaningful value.
constexpr qint64 MaxParameter = 1'000'000'000;

enum class Destination { Text, FontTable, ColorTable, Skipped };

// What a group inherits from its enclosing group and gives back when it ends.
struct GroupState {
    Destination destination = Destination::Text;
    bool bold = false;
    int halfPoints = DefaultHalfPoints;
    int colorIndex = 0;
    // -1: the document's default font (\deff).
    int fontIndex = -1;
};

struct ControlWord {
    QByteArrayView name;
    std::optional<int> parameter;
};

// Windows code page 1252 differs from Latin-1 only in 0x80 to 0x9F; its five unassigned
// bytes there become the replacement character.
QChar FromCp1252(uchar byte)
{
    static constexpr char16_t high[32] = {
        0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
        0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
    };
    if (byte >= 0x80 && byte < 0xA0)
        return QChar(high[byte - 0x80]);
    return QChar(byte);
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// One pass over the bytes. Groups live on an explicit stack, so nesting costs memory in
// proportion to the input and never the call stack.
class RtfParser {
public:
    RtfParser(QByteArrayView rtf, QTextDocument& document)
        : rtf_(rtf)
        , cursor_(&document)
    {
    }

    void Read();

private:
    GroupState& State() { return groups_.back(); }

    void OpenGroup();
    void CloseGroup();
    void ReadControl();
    ControlWord ReadControlWord();
    void ReadHexCharacter();
    void Apply(const ControlWord& word);
    void AddByte(uchar byte);
    void AddText(QChar c);
    void EndTableEntry();
    void Flush();
    QTextCharFormat CharFormat() const;

    QByteArrayView rtf_;
    qsizetype pos_ = 0;
    QTextCursor cursor_;
    std::vector<GroupState> groups_ { GroupState() };
    QString run_;

    int defaultFont_ = -1;
    std::map<int, InstalledFace> fonts_;
    int tableFont_ = -1;
    QString fontName_;

    std::vector<QColor> colors_;
    std::optional<int> red_, green_, blue_;
};

void RtfParser::Read()
{
    while (pos_ < rtf_.size()) {
        const char c = rtf_[pos_++];
        switch (c) {
        case '{':
            OpenGroup();
            break;
        case '}':
            CloseGroup();
            break;
        case '\\':
            ReadControl();
            break;
        case ';':
            if (State().destination == Destination::FontTable || State().destination == Destination::ColorTable)
                EndTableEntry();
            else
                AddText(QChar(';'));
            break;
        default:
            AddByte(uchar(c));
        }
    }
    Flush();
}

void RtfParser::OpenGroup()
{
    Flush();
    groups_.push_back(State());
}

// A closing brace without its opening one is passed over.
void RtfParser::CloseGroup()
{
    Flush();
    if (groups_.size() > 1)
        groups_.pop_back();
}

void RtfParser::ReadControl()
{
    if (pos_ >= rtf_.size())
        return;
    const char c = rtf_[pos_];
    if (IsLetter(c)) {
        Apply(ReadControlWord());
        return;
    }
    ++pos_;
    switch (c) {
    case '\\':
    case '{':
    case '}':
        AddText(QChar(c));
        break;
    case '\'':
        ReadHexCharacter();
        break;
    case '*':
        State().destination = Destination::Skipped;
        break;
    default:
        break;
    }
}

// A name of letters, an optional signed number, and one space that only ends the word.
ControlWord RtfParser::ReadControlWord()
{
    const qsizetype start = pos_;
    while (pos_ < rtf_.size() && IsLetter(rtf_[pos_]))
        ++pos_;
    ControlWord word { rtf_.sliced(start, pos_ - start), std::nullopt };

    const bool negative = pos_ + 1 < rtf_.size() && rtf_[pos_] == '-' && IsDigit(rtf_[pos_ + 1]);
    if (negative)
        ++pos_;
    if (pos_ < rtf_.size() && IsDigit(rtf_[pos_])) {
        qint64 value = 0;
        while (pos_ < rtf_.size() && IsDigit(rtf_[pos_]))
            value = std::min(value * 10 + (rtf_[pos_++] - '0'), MaxParameter);
        word.parameter = int(negative ? -value : value);
    }
    if (pos_ < rtf_.size() && rtf_[pos_] == ' ')
        ++pos_;
    return word;
}

// \'hh: one byte in code page 1252. Without two hex digits there is no character.
void RtfParser::ReadHexCharacter()
{
    if (pos_ + 1 >= rtf_.size())
        return;
    const int high = HexValue(rtf_[pos_]);
    const int low = HexValue(rtf_[pos_ + 1]);
    if (high < 0 || low < 0)
        return;
    pos_ += 2;
    AddByte(uchar(high * 16 + low));
}

void RtfParser::Apply(const ControlWord& word)
{
    if (word.name == "emdash") {
        AddText(QChar(0x2014));
        return;
    }
    Flush();
    GroupState& state = State();
    const int parameter = word.parameter.value_or(0);
    const bool hasParameter = word.parameter.has_value();
    if (word.name == "fonttbl") {
        state.destination = Destination::FontTable;
    } else if (word.name == "colortbl") {
        state.destination = Destination::ColorTable;
    } else if (word.name == "deff") {
        if (parameter >= 0)
            defaultFont_ = parameter;
    } else if (word.name == "f") {
        if (!hasParameter || parameter < 0)
            return;
        if (state.destination == Destination::FontTable) {
            tableFont_ = parameter;
            fontName_.clear();
        } else {
            state.fontIndex = parameter;
        }
    } else if (state.destination == Destination::ColorTable) {
        if (word.name == "red")
            red_ = std::clamp(parameter, 0, 255);
        else if (word.name == "green")
            green_ = std::clamp(parameter, 0, 255);
        else if (word.name == "blue")
            blue_ = std::clamp(parameter, 0, 255);
    } else if (word.name == "b") {
        state.bold = !hasParameter || parameter != 0;
    } else if (word.name == "fs") {
        if (parameter >= 1 && parameter <= MaxHalfPoints)
            state.halfPoints = parameter;
    } else if (word.name == "cf") {
        if (hasParameter && parameter >= 0)
            state.colorIndex = parameter;
    } else if (word.name == "plain") {
        state = GroupState { state.destination };
    } else if (word.name == "par") {
        if (state.destination == Destination::Text)
            cursor_.insertBlock(QTextBlockFormat(), CharFormat());
    }
}

// A byte of text, raw or escaped. Line breaks in RTF are only there for the eye; other
// control bytes but the tab are junk.
void RtfParser::AddByte(uchar byte)
{
    if (byte == '\t' || (byte >= 0x20 && byte != 0x7F))
        AddText(FromCp1252(byte));
}

void RtfParser::AddText(QChar c)
{
    switch (State().destination) {
    case Destination::Text:
        run_ += c;
        break;
    case Destination::FontTable:
        fontName_ += c;
        break;
    case Destination::ColorTable:
    case Destination::Skipped:
        break;
    }
}

// A semicolon ends a font table entry, or a colour table entry; a colour entry without
// components is the automatic colour, the text's default.
void RtfParser::EndTableEntry()
{
    if (State().destination == Destination::FontTable) {
        if (tableFont_ >= 0)
            fonts_[tableFont_] = FaceFor(fontName_.trimmed());
        fontName_.clear();
        return;
    }
    if (red_ || green_ || blue_)
        colors_.emplace_back(red_.value_or(0), green_.value_or(0), blue_.value_or(0));
    else
        colors_.emplace_back();
    red_ = green_ = blue_ = std::nullopt;
}

void RtfParser::Flush()
{
    if (run_.isEmpty())
        return;
    cursor_.insertText(run_, CharFormat());
    run_.clear();
}

QTextCharFormat RtfParser::CharFormat() const
{
    const GroupState& state = groups_.back();
    QTextCharFormat format;
    format.setFontWeight(state.bold ? QFont::Bold : QFont::Normal);
    format.setFontPointSize(state.halfPoints / 2.0);
    const int font = state.fontIndex >= 0 ? state.fontIndex : defaultFont_;
    if (const auto face = fonts_.find(font); face != fonts_.end()) {
        format.setFontFamilies(QStringList { face->second.family });
        if (face->second.stretch != QFont::AnyStretch)
            format.setFontStretch(face->second.stretch);
    }
    // An index past the table, like the automatic colour, leaves the default colour.
    if (std::size_t(state.colorIndex) < colors_.size() && colors_[std::size_t(state.colorIndex)].isValid())
        format.setForeground(colors_[std::size_t(state.colorIndex)]);
    return format;
}

} // namespace

void ReadRtf(QByteArrayView rtf, QTextDocument& document)
{
    document.clear();
    RtfParser(rtf, document).Read();
}
