// The launcher's message shown by the program: "--startmeldung TEXT" is taken out of the command
// line, other arguments stay, and the text appears in a warning box over the main window.
#include <csignal>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "command_line.h"
#include "failure_box.h"
#include "startup.h"
#include "ui_test_support.h"

namespace {

// How the program ended when started with at most `openFiles` files open at once (soft and
// hard limit, as `ulimit -n` sets both), and what it said on standard error.
struct Ended {
    int status = -1; // the exit status, or -1 when a signal ended it
    int signal = 0;
    std::string said;
};

Ended StartWithOpenFiles(rlim_t openFiles) {
    int said[2];
    if (::pipe(said) != 0) {
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(said[1], STDERR_FILENO);
        ::close(said[0]);
        ::close(said[1]);
        const rlimit limit{openFiles, openFiles};
        ::setrlimit(RLIMIT_NOFILE, &limit);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::execl(ZENITOR_PROGRAM, "zenitor", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(said[1]);
    Ended ended;
    char buffer[512];
    for (ssize_t got = 0; (got = ::read(said[0], buffer, sizeof buffer)) > 0;) {
        ended.said.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(said[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status)) {
        ended.status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        ended.signal = WTERMSIG(status);
    }
    return ended;
}

// A file of /proc/PID of a running process, whole.
std::string ProcessFile(qint64 pid, const char* name) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + name);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The process ignores the signal: its bit in the mask "SigIgn:" of /proc/PID/status (in hex,
// signal 1 in the lowest bit) is set.
bool Ignores(qint64 pid, int signal) {
    const std::string status = ProcessFile(pid, "status");
    const std::size_t field = status.find("SigIgn:");
    if (field == std::string::npos) {
        return false;
    }
    const std::uint64_t mask = std::stoull(status.substr(field + 7), nullptr, 16);
    return ((mask >> (signal - 1)) & 1U) != 0;
}

} // namespace

class StartMessageUiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { StartProgramOnce(); }

    void theOptionIsTakenOutOfTheCommandLine() {
        const char* given[] = {"zenitor",
                               "-style",
                               "Fusion",
                               "--startmeldung",
                               "Der Ordner kann nicht angelegt werden.",
                               "--weiter",
                               nullptr};
        char* argv[7];
        // Copies the closing null pointer too. The casts are needed because argv holds char*, not
        // const char*.
        for (int i = 0; i < 7; ++i) {
            argv[i] = const_cast<char*>(given[i]);
        }
        // The closing null is not counted: six arguments in an array of seven.
        int argc = 6;
        const std::optional<std::string> message = TakeStartMessage(argc, argv);
        QVERIFY(message.has_value());
        QCOMPARE(QString::fromStdString(*message),
                 QStringLiteral("Der Ordner kann nicht angelegt werden."));
        // The option and its text are both removed, 6 - 2 = 4, so "--weiter" moves from index 5 to
        // 3 and the closing null from 6 to 4.
        QCOMPARE(argc, 4);
        QCOMPARE(QString::fromLatin1(argv[3]), QStringLiteral("--weiter"));
        QVERIFY(argv[4] == nullptr);
        // What is left is refused as before.
        QCOMPARE(RejectRemainingArguments(argc, argv), std::optional<int>(2));
    }

    // An unknown argument is named with its control characters escaped.
    void anUnknownArgumentIsNamedEscaped() {
        const char* given[] = {"zenitor", "\x1B[2J", nullptr};
        char* argv[3] = {const_cast<char*>(given[0]), const_cast<char*>(given[1]), nullptr};
        std::ostringstream said;
        std::streambuf* before = std::cerr.rdbuf(said.rdbuf());
        const std::optional<int> status = RejectRemainingArguments(2, argv);
        // The old buffer goes back before the comparisons: a failed one returns at once and would
        // leave std::cerr writing to a destroyed stream.
        std::cerr.rdbuf(before);
        QCOMPARE(status, std::optional<int>(2));
        QCOMPARE(QString::fromStdString(said.str()),
                 QStringLiteral("zenitor: unbekanntes Argument \"\\x1B[2J\"; zenitor --help "
                                "zeigt die Aufrufmöglichkeiten.\n"));
    }

    void anOptionWithoutTextIsLeftToBeRefused() {
        const char* given[] = {"zenitor", "--startmeldung", nullptr};
        char* argv[3] = {const_cast<char*>(given[0]), const_cast<char*>(given[1]), nullptr};
        int argc = 2;
        // With no text after it the option is not taken: the count stays 2, and the leftover
        // argument is refused with status 2.
        QVERIFY(!TakeStartMessage(argc, argv).has_value());
        QCOMPARE(argc, 2);
        QCOMPARE(RejectRemainingArguments(argc, argv), std::optional<int>(2));
    }

    // "--sternhimmel", wherever it stands and however often, is taken out; the rest stays.
    void theSkyWindowsOptionIsTakenOut() {
        const char* given[] = {"zenitor", "--sternhimmel", "-style",
                               "Fusion",  "--sternhimmel", nullptr};
        char* argv[6];
        for (int i = 0; i < 6; ++i) {
            argv[i] = const_cast<char*>(given[i]);
        }
        int argc = 5;
        QVERIFY(TakeSkyWindowOption(argc, argv));
        QCOMPARE(argc, 3);
        QCOMPARE(QString::fromLatin1(argv[1]), QStringLiteral("-style"));
        QCOMPARE(QString::fromLatin1(argv[2]), QStringLiteral("Fusion"));
        QVERIFY(argv[3] == nullptr);
        QVERIFY(!TakeSkyWindowOption(argc, argv));
        QCOMPARE(argc, 3);
        // Opened as the option opens it: beside the main window, at the present moment.
        ShowSkyWindow();
        QWidget* sky = Window("SkyWindow");
        QTRY_VERIFY(sky->isVisible());
        QVERIFY(Window("Form1")->isVisible());
        sky->close();
    }

    // Under `ulimit -n 12` GLib would end the program with SIGTRAP and its own English line once
    // the pipes of its event loops run out; the program looks first and says so in German.
    void tooFewOpenFilesAreToldBeforeQtStarts() {
        const Ended ended = StartWithOpenFiles(12);
        QCOMPARE(ended.signal, 0);
        QCOMPARE(ended.status, 1);
        QCOMPARE(QString::fromStdString(ended.said),
                 QString::fromUtf8("zenitor: Zu viele geöffnete Dateien: das Programm darf nur 12 "
                                   "Dateien zugleich geöffnet halten (ulimit -n), braucht aber "
                                   "mindestens 64. Bitte mehr erlauben, etwa mit „ulimit -n "
                                   "1024“.\n"));
    }

    // A write beyond a file size limit (ulimit -f) is told as a full disk instead of SIGXFSZ
    // ending the program: the running program ignores the signal, though it was handed the
    // system's default.
    void theRunningProgramIgnoresTheFileSizeSignal() {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           home.filePath(QStringLiteral(".config")));
        QProcess program;
        program.setProcessEnvironment(environment);
        // Whatever this test was handed: an ignored SIGXFSZ would pass on to the program, an
        // ignored SIGTERM would keep it from ending.
        program.setChildProcessModifier([] {
            std::signal(SIGXFSZ, SIG_DFL);
            std::signal(SIGTERM, SIG_DFL);
        });
        program.start(QStringLiteral(ZENITOR_PROGRAM), {});
        QVERIFY(program.waitForStarted());
        const qint64 pid = program.processId();
        // Qt loads its platform plugin in QApplication's constructor, after main's signals are
        // set.
        QTRY_VERIFY_WITH_TIMEOUT(program.state() != QProcess::Running ||
                                     ProcessFile(pid, "maps").find("libqoffscreen") !=
                                         std::string::npos,
                                 20000);
        QVERIFY2(program.state() == QProcess::Running, program.readAllStandardError().constData());
        QVERIFY(Ignores(pid, SIGXFSZ));
        // Ended as the end of a session ends it.
        program.terminate();
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::CrashExit);
        QCOMPARE(program.exitCode(), SIGTERM);
    }

    void theTextIsShownInAWarningBoxOverTheMainWindow() {
        const QString text = QStringLiteral(
            "Der Ordner /home/schueler/Zenitor kann nicht angelegt werden; Zenitor startet im "
            "Ordner /home/schueler.");
        const QuestionBoxSeen seen =
            AnswerQuestionBox([&] { ShowStartMessage(text); }, QStringLiteral("OK"));
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, text);
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(seen.textFormat, Qt::PlainText);
        QCOMPARE(seen.title, ApplicationTitle());
        // The box may be deleted only after the event loop has run again, so the check is repeated
        // until the main window no longer has it as a child.
        QTRY_VERIFY(Window("Form1")->findChild<QMessageBox*>(QStringLiteral("StartMessageBox")) ==
                    nullptr);
    }
};

QTEST_MAIN(StartMessageUiTest)
#include "start_message_ui_test.moc"
