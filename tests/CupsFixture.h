#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

// A print server of the test's own, as a desktop's: CUPS's scheduler with its configuration,
// socket, spool and logs in a temporary folder, so the machine's printing is never touched.
// Its queues take PDF as driverless printers do and deliver each job, through CUPS's own
// filters, to a file in the folder: the page that arrives. (cups-pdf cannot serve here: it
// reads its output folder from /etc/cups, fixed when it was built, and must run as root.)
class CupsFixture {
public:
    CupsFixture()
    {
        // Under root the scheduler runs filters as lp, which must reach the spool inside.
        QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                  QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        for (const char* sub : {"root", "spool", "tmp", "cache", "state", "log", "out"})
            QDir(folder_.path()).mkdir(sub);
        Write("cupsd.conf", QStringLiteral("Listen %1\n"
                                           "Browsing No\nBrowseLocalProtocols none\nWebInterface No\n"
                                           "DefaultAuthType None\nLogLevel warn\n"
                                           "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                           "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                                .arg(Socket()));
        Write("cups-files.conf", QStringLiteral("ServerRoot %1/root\nRequestRoot %1/spool\nTempDir %1/tmp\n"
                                                "CacheDir %1/cache\nStateDir %1/state\nErrorLog %1/log/error_log\n"
                                                "AccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
                                                "FileDevice Yes\n")
                                     .arg(folder_.path()));
        qputenv("CUPS_SERVER", Socket().toLocal8Bit());
    }

    ~CupsFixture() { Stop(); }

    CupsFixture(const CupsFixture&) = delete;
    CupsFixture& operator=(const CupsFixture&) = delete;

    QString Socket() const { return folder_.filePath("cups.sock"); }

    // Starts the scheduler and waits until it answers; why it did not, or an empty text.
    QString Start()
    {
        if (!folder_.isValid())
            return QStringLiteral("no temporary folder for the print server");
        scheduler_.setProcessChannelMode(QProcess::MergedChannels);
        // A session of its own, so that what the scheduler signals to its process group never
        // reaches the test; and it ends with the test, should the test end without stopping it.
        scheduler_.setChildProcessModifier([] {
            ::setsid();
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        });
        scheduler_.start(QStringLiteral("/usr/sbin/cupsd"),
                         {"-f", "-c", folder_.filePath("cupsd.conf"), "-s", folder_.filePath("cups-files.conf")});
        if (!scheduler_.waitForStarted())
            return QStringLiteral("cupsd did not start (%1): install Debian's cups, as tools/install-packages.sh does")
                .arg(scheduler_.errorString());
        if (!QTest::qWaitFor([&] { return scheduler_.state() != QProcess::Running || Tool("lpstat", {"-r"}) == "scheduler is running\n"; },
                             kPatience) ||
            scheduler_.state() != QProcess::Running)
            return QStringLiteral("cupsd did not come to answer on %1: %2 %3")
                .arg(Socket(), QString::fromLocal8Bit(scheduler_.readAll()), Log());
        return {};
    }

    void Stop()
    {
        if (scheduler_.state() == QProcess::NotRunning)
            return;
        Thaw();
        scheduler_.terminate();
        if (!scheduler_.waitForFinished(kPatience))
            scheduler_.kill();
        scheduler_.waitForFinished();
    }

    // The scheduler stops where it stands, its socket still taking connections, as a server
    // that has hung; Thaw lets it go on.
    void Freeze() { Signal(SIGSTOP); }
    void Thaw() { Signal(SIGCONT); }

    // A queue whose paper is "A4" or "Letter"; why it could not be added, or an empty text.
    QString AddQueue(const QString& name, const QString& paper)
    {
        QProcess lpadmin;
        lpadmin.setProcessChannelMode(QProcess::MergedChannels);
        lpadmin.start("lpadmin", {"-p", name, "-E", "-v", "file://" + Arrived(name), "-P", QStringLiteral(QX_PRINT_FIXTURES "/pdf-to-file.ppd"),
                                  "-o", "PageSize=" + paper});
        if (!lpadmin.waitForFinished(kPatience) || lpadmin.exitCode() != 0)
            return QStringLiteral("lpadmin could not add %1: %2").arg(name, QString::fromLocal8Bit(lpadmin.readAll()));
        return {};
    }

    // Started, with one queue of that paper that is the default, as a desktop with one printer;
    // why it could not be, or an empty text.
    QString StartWithDefaultQueue(const QString& name, const QString& paper)
    {
        QString fault = Start();
        if (fault.isEmpty())
            fault = AddQueue(name, paper);
        if (fault.isEmpty() && QProcess::execute("lpadmin", {"-d", name}) != 0)
            fault = QStringLiteral("lpadmin could not make %1 the default").arg(name);
        return fault;
    }

    // Where the queue's pages arrive.
    QString Arrived(const QString& queue) const { return folder_.filePath("out/" + queue + ".pdf"); }

    // The jobs the queue has finished printing.
    int CompletedJobs(const QString& queue) const
    {
        return int(Tool("lpstat", {"-W", "completed", "-o", queue}).count(u'\n'));
    }

    // Waits until the queue has finished one job more than count.
    bool WaitForJob(const QString& queue, int count) const
    {
        return QTest::qWaitFor([&] { return CompletedJobs(queue) > count; }, kPatience);
    }

    QString Log() const
    {
        QFile log(folder_.filePath("log/error_log"));
        return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
    }

    static QString Tool(const QString& program, const QStringList& arguments)
    {
        QProcess tool;
        tool.start(program, arguments);
        tool.waitForFinished(kPatience);
        return QString::fromLocal8Bit(tool.readAllStandardOutput());
    }

private:
    // What a loaded machine may take to start the scheduler or to finish a job.
    static constexpr int kPatience = 30000;

    // Only to the scheduler: a process id of 0 would name the test's whole process group.
    void Signal(int signal)
    {
        if (const qint64 pid = scheduler_.processId(); pid > 0)
            ::kill(pid_t(pid), signal);
    }

    void Write(const QString& name, const QString& text) const
    {
        QFile file(folder_.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toLocal8Bit());
    }

    QTemporaryDir folder_;
    QProcess scheduler_;
};
