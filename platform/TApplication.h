#pragma once

#include <QApplication>
#include <functional>

class TComponent;
class TForm;

// The application object: the main window, the idle event, and the default handling of
// an exception that escapes an event handler (its message in a message box, then go on).
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    TForm* MainForm() const { return mainForm_; }
    void SetMainForm(TForm* form) { mainForm_ = form; }

    // Runs whenever the event queue has drained. Done is True on entry; the handler may
    // assign another handler, or none, while it runs.
    using TIdleEvent = std::function<void(TComponent* sender, bool& done)>;
    TIdleEvent OnIdle;

    // The standard report of the exception being handled, for a caller that catches it
    // itself: its message in a message box. Call it only from inside a catch block.
    void HandleException(TComponent* sender);

    // The last resort for an exception that escaped anywhere else.
    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the main window maximised and runs the message loop until it closes; the idle
    // handler first runs before the window's first frame.
    int Run();

protected:
    bool event(QEvent* event) override;

private:
    void MarkIdle();
    void Idle();

    TForm* mainForm_ = nullptr;
    bool inIdle_ = false;
    bool idleMarked_ = false;
};

TApplication* Application();
