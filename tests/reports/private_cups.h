#pragma once
// A print service of the test's own: cupsd with its own configuration, spool and socket in a
// temporary folder, so that its queues can be refused, paused, deleted and left without a default
// while the shared CUPS-PDF queue of the other printing tests goes on printing. It is started before
// libcups is first used in the process: the process's CUPS_SERVER names its socket, and the client's
// own settings (lpoptions, client.conf) are looked for in the temporary folder, not in /etc/cups or
// the user's home. The cupsd is the test's child and dies with it, even when the test crashes.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <cups/cups.h>
#include <memory>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

class PrivateCups {
public:
    // Starts the service; Error() says why when it could not.
    PrivateCups() {
        if (geteuid() != 0) {
            error_ = QStringLiteral("a private cupsd needs root");
            skip_ = true;
            return;
        }
        if (!QFile::exists(QStringLiteral("/usr/sbin/cupsd"))) {
            error_ = QStringLiteral("cupsd is not installed (run scripts/setup)");
            return;
        }
        const QString root = dir_.path();
        QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                        QFile::ExeOther);
        for (const char* sub : {"spool", "cache", "state", "tmp", "log", "ppd", "home"})
            QDir(root).mkpath(QString::fromLatin1(sub));
        // The machine's own cupsd.conf (its access policy) with our socket as its only listener.
        QFile system(QStringLiteral("/etc/cups/cupsd.conf"));
        QString conf;
        if (system.open(QIODevice::ReadOnly | QIODevice::Text))
            for (const QString& line : QString::fromUtf8(system.readAll()).split(u'\n'))
                if (!line.trimmed().contains(QRegularExpression(QStringLiteral(
                        "^(Listen|Port|Browsing|BrowseLocalProtocols|WebInterface|IdleExitTimeout)\\b"))))
                    conf += line + u'\n';
        conf += QStringLiteral("Listen %1\nBrowsing No\nWebInterface No\n").arg(Socket());
        const QString files = QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                                             "StateDir %1/state\nTempDir %1/tmp\nErrorLog %1/log/error_log\n"
                                             "AccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
                                             "FileDevice Yes\n")
                                  .arg(root);
        if (!Write(root + "/cupsd.conf", conf) || !Write(root + "/cups-files.conf", files)) {
            error_ = QStringLiteral("cannot write the configuration in ") + root;
            return;
        }
        qputenv("CUPS_SERVER", Socket().toLocal8Bit());
        qputenv("CUPS_SERVERROOT", root.toLocal8Bit());
        qputenv("HOME", (root + "/home").toLocal8Bit());
        qunsetenv("LPDEST");
        qunsetenv("PRINTER");
        cupsSetServer(Socket().toLocal8Bit().constData());

        cupsd_ = std::make_unique<QProcess>();
        cupsd_->setProcessChannelMode(QProcess::ForwardedChannels);
        cupsd_->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        cupsd_->start(QStringLiteral("/usr/sbin/cupsd"),
                      {"-f", "-c", root + "/cupsd.conf", "-s", root + "/cups-files.conf"});
        if (!cupsd_->waitForStarted(10000)) {
            error_ = QStringLiteral("cupsd could not be started: ") + cupsd_->errorString();
            return;
        }
        for (int i = 0; i < 100 && !Running(); ++i)
            QThread::msleep(100);
        if (!Running())
            error_ = QStringLiteral("cupsd did not start; see ") + root + "/log/error_log";
    }
    ~PrivateCups() {
        if (!cupsd_)
            return;
        cupsd_->terminate();
        if (!cupsd_->waitForFinished(10000))
            cupsd_->kill();
        cupsd_->waitForFinished(5000);
    }
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // Why the service is not there; Skip(): because this machine cannot run one (not root).
    QString Error() const { return error_; }
    bool Skip() const { return skip_; }
    QString Folder() const { return dir_.path(); }
    QString Socket() const { return dir_.path() + QStringLiteral("/cups.sock"); }
    // A socket of the same folder where nothing listens.
    QString NoService() const { return dir_.path() + QStringLiteral("/nothing.sock"); }

    // Runs one of CUPS's commands on this service; answers its output, or "failed: ..." .
    static QString Run(const QString& program, const QStringList& args) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, args);
        if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return QStringLiteral("failed: ") + program + u' ' + args.join(u' ') + ": " +
                   QString::fromUtf8(p.readAll());
        return QString::fromUtf8(p.readAll());
    }

    // Empty when a command's output says it worked, else the output.
    static QString Check(const QString& output) {
        return output.startsWith(QLatin1String("failed")) ? output + u'\n' : QString();
    }

    // Deletes every queue, then adds raw queues that throw their jobs away, the first of them the
    // default when asked.
    static QString Reset(const QStringList& queues, bool firstIsDefault) {
        QString failed;
        const QString existing = Run("lpstat", {"-e"}); // fails when there is none
        if (!existing.startsWith(QLatin1String("failed")))
            for (const QString& queue : existing.split(u'\n', Qt::SkipEmptyParts))
                failed += Check(Run("lpadmin", {"-x", queue.trimmed()}));
        for (const QString& queue : queues)
            failed += Check(Run("lpadmin", {"-p", queue, "-v", "file:/dev/null", "-E"}));
        if (firstIsDefault && !queues.isEmpty())
            failed += Check(Run("lpadmin", {"-d", queues.front()}));
        return failed;
    }

    // The jobs of a queue with their titles: not completed ones, or all.
    struct Job {
        int Id;
        QString Title;
    };
    static std::vector<Job> Jobs(const QString& queue, bool all) {
        cups_job_t* jobs = nullptr;
        const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 0,
                                       all ? CUPS_WHICHJOBS_ALL : CUPS_WHICHJOBS_ACTIVE);
        std::vector<Job> found;
        for (int i = 0; i < count; ++i)
            found.push_back({jobs[i].id, QString::fromUtf8(jobs[i].title)});
        cupsFreeJobs(count, jobs);
        return found;
    }

private:
    static bool Write(const QString& path, const QString& text) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
    }
    bool Running() const {
        return cupsd_ && cupsd_->state() == QProcess::Running &&
               Run("lpstat", {"-r"}).contains(QLatin1String("is running"));
    }

    QTemporaryDir dir_{QDir::tempPath() + QStringLiteral("/quillmar-cups-XXXXXX")};
    std::unique_ptr<QProcess> cupsd_;
    QString error_;
    bool skip_ = false;
};

// A test suite's own print service, around a fixture Base: started before the suite's first test (so
// before libcups is first used in this process) and stopped after its last. Each test is skipped where
// this machine cannot run a service, and fails where it should and did not start.
template <class Base>
class WithPrivateCups : public Base {
protected:
    static void SetUpTestSuite() { cups = new PrivateCups; }
    static void TearDownTestSuite() {
        delete cups;
        cups = nullptr;
    }
    // A fixture's SetUp calls this first and goes on only where the test is neither skipped nor failed.
    void SetUp() override {
        if (cups->Skip())
            GTEST_SKIP() << cups->Error().toStdString();
        ASSERT_EQ(cups->Error(), "");
        Base::SetUp();
    }
    bool Ready() const { return !::testing::Test::IsSkipped() && !::testing::Test::HasFatalFailure(); }

    inline static PrivateCups* cups = nullptr;
};
