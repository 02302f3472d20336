#include "window/DriverCalibration.h"

#include "driver/DriverBinding.h"
#include "jumpers/JumperLogic.h"
#include "platform/TButton.h"
#include "platform/TListBox.h"
#include "setupctrls/TSetupSupporter.h"
#include "window/CardWindow.h"

#include <memory>
#include <stdexcept>

namespace {

// A read of a port that no card decodes finds the bus undriven, every bit set.
constexpr quint16 kNoCardAnswered = 0xFFFF;

// Channel n's result is the 16-bit word n words above the base address.
constexpr quint32 kPortsPerChannel = 2;

// Shared by the handlers and the displays it registers, so it lives while any of them does:
// the Start handler's own copy goes as it turns its button into a Stop button.
struct Calibration : std::enable_shared_from_this<Calibration> {
    Calibration(TComponent& window, CalibrationNames names, CardBaseAddress baseAddress)
        : window(window)
        , names(std::move(names))
        , baseAddress(std::move(baseAddress))
    {
    }

    TComponent& window;
    CalibrationNames names;
    CardBaseAddress baseAddress;
    bool displaysRegistered = false;

    TSetupSupporter& Supporter() const
    {
        auto* supporter = window.Find<TSetupSupporter>(names.supporter);
        if (!supporter)
            throw std::runtime_error(("No setup supporter named " + names.supporter + " to calibrate with").toStdString());
        return *supporter;
    }

    // An empty name stands for no control.
    template <class Control>
    Control* Entry(const QString& name) const
    {
        return name.isEmpty() ? nullptr : window.Find<Control>(name);
    }

    // Each display's controls are looked up at every use, as the supporter expects of them.
    template <class Control>
    std::function<Control*()> Named(const QString& name) const
    {
        return [self = shared_from_this(), name] { return self->Entry<Control>(name); };
    }

    void RegisterDisplays(TSetupSupporter& supporter)
    {
        if (displaysRegistered)
            return;
        displaysRegistered = true;
        for (const CalibrationNames::Display& display : names.displays)
            supporter.AddCalibDisplay({Named<TListBox>(display.resultList), Named<TButton>(display.runButton),
                                       Named<QWidget>(display.hiddenControl)});
    }

    void Start()
    {
        TSetupSupporter& supporter = Supporter();
        RegisterDisplays(supporter);
        BindDriver();
        for (const CalibrationNames::Display& display : names.displays) {
            auto* button = Entry<TButton>(display.runButton);
            if (!button)
                continue;
            button->SetCaption("Stop");
            button->OnClick = [&supporter](TComponent*) { supporter.ResetButtons(); };
        }
        supporter.SetCalibrating(true);
    }

    QString ReadChannel(quint8 channel, bool& itsAllBad) const
    {
        const std::optional<quint32> base = baseAddress ? baseAddress() : std::nullopt;
        if (!base)
            return "No base address";
        const std::optional<quint16> reading = ReadPortWord(*base + kPortsPerChannel * channel);
        if (!reading)
            return "No driver";
        if (*reading == kNoCardAnswered)
            return "No reading";
        itsAllBad = false;
        return QString::number(*reading) + " counts";
    }
};

} // namespace

CardBaseAddress JumperedBaseAddress(const CardWindow& window)
{
    return [&window]() -> std::optional<quint32> {
        const std::optional<DecodedBaseAddress> decoded = DecodeBaseAddress(window.Facts(), window.TypedAddress());
        return decoded ? std::optional(decoded->address) : std::nullopt;
    };
}

QHash<QString, TEventHandler> DriverCalibrationHandlers(TComponent& window, CalibrationNames names, CardBaseAddress baseAddress)
{
    auto calibration = std::make_shared<Calibration>(window, std::move(names), std::move(baseAddress));
    return {
        {CalibrationHandler::StartClick, [calibration](TComponent*) { std::shared_ptr(calibration)->Start(); }},
        {CalibrationHandler::ReadChannel,
         [calibration](TComponent*, quint8 channel, bool& itsAllBad) { return calibration->ReadChannel(channel, itsAllBad); }},
        {CalibrationHandler::CardLine, [](TComponent*, qint32 cardIndex) { return QString::fromStdString(CardInfo(cardIndex)); }},
    };
}
