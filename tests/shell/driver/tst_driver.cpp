// The host's side of the plug-in contract: the driver that the shell and the test kit share, and
// the shell's programs themselves: varnel-host and the record player varnel-player.
#include <PluginDriver.h>
#include <RanzPluginManager.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <memory>

using VarnelHost::PluginDriver;
using Failure = PluginDriver::Failure;

// Checks the plug-in driver twice: in this process, with a plug-in that records the calls it
// receives, and from outside, by running the built programs and judging exit code, error output
// and screenshots. The in-process tests go through RecordingPlugin, the others through runProgram,
// which turns a child process into a ShellResult. Both refusal tests draw their rows from
// addUnusableLibraries, so the driver and the shell are held to the same messages. The tests share
// one temporary folder, which initTestCase has to fill first. The metatype declaration lets a
// QtTest data column carry a Failure.
Q_DECLARE_METATYPE(PluginDriver::Failure)

namespace {

QString binDir()
{
    // Without the variable, the programs and libTqPluginAPI.so are looked for in the folder the
    // test was started from.
    return qEnvironmentVariable("VARNEL_BIN_DIR", QDir::currentPath());
}

struct ShellResult
{
    // Stays -1 when the program does not start, does not finish in time or crashes. The tests
    // expect 0, 1, 2 or 6, so none of them can take such a run for a proper exit.
    int exitCode = -1;
    QString errorOutput;
};

const QString kHost = QStringLiteral("varnel-host");
const QString kPlayer = QStringLiteral("varnel-player");

// Runs a shell program as a user would: from a folder of the user's own, and with no display, so
// the program has to choose the offscreen platform itself.
ShellResult runProgram(const QString &program, const QStringList &arguments,
                       const QString &workingDir,
                       const QProcessEnvironment &extraEnvironment = QProcessEnvironment())
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    // The shell's default data folder is per user: keep the database, log and snapshots of
    // these runs out of the real one.
    environment.insert(QStringLiteral("XDG_DATA_HOME"),
                       QDir(workingDir).filePath(QStringLiteral("data-home")));
    // Inserted last, so a caller's value wins over the inherited environment and over the data
    // folder set above. The default argument is empty and changes nothing.
    environment.insert(extraEnvironment);

    QProcess shell;
    shell.setProcessEnvironment(environment);
    shell.setWorkingDirectory(workingDir);
    shell.start(QDir(binDir()).filePath(program), arguments);
    ShellResult result;
    // Allows 90 seconds. The wait also returns false when the program could not be started, so a
    // missing binary gives the same message as one that hangs.
    if (!shell.waitForFinished(90000)) {
        shell.kill();
        // Waits for the killed process to end, so that the QProcess is not destroyed while its
        // child still runs.
        shell.waitForFinished();
        result.errorOutput = QStringLiteral("the shell did not finish");
        return result;
    }
    result.errorOutput = QString::fromLocal8Bit(shell.readAllStandardError());
    // QProcess defines the exit code only for a normal exit; after a crash the result keeps -1
    // together with the error output read so far.
    if (shell.exitStatus() == QProcess::NormalExit)
        result.exitCode = shell.exitCode();
    return result;
}

ShellResult runShell(const QStringList &arguments, const QString &workingDir,
                     const QProcessEnvironment &extraEnvironment = QProcessEnvironment())
{
    return runProgram(kHost, arguments, workingDir, extraEnvironment);
}

// Mean of qGray over the pixels, from 0 for black to 255 for white: an image half black and half
// white gives 127.5. A null image would divide zero by zero, so check isNull before calling.
double meanLuminance(const QImage &image)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            sum += qGray(image.pixel(x, y));
    }
    return sum / (double(image.width()) * image.height());
}

// Share of the pixels that the most frequent colour covers.
double largestColourShare(const QImage &image)
{
    // Counts by exact colour value and keeps the maximum while counting, so no second pass is
    // needed. An image of a single colour gives 1.0; one with three pixels of four alike gives
    // 0.75.
    QHash<QRgb, int> counts;
    int largest = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            largest = qMax(largest, ++counts[image.pixel(x, y)]);
    }
    return double(largest) / (double(image.width()) * image.height());
}

// Deletes the recording plug-in's object at the end of a test, so the next test meets a new one.
struct RecordingPlugin
{
    PluginDriver driver{QStringLiteral(RECORDING_PLUGIN)};
    // Runs as well when a failed check returns early from the test, since the QtTest macros leave
    // the function with a plain return.
    ~RecordingPlugin() { driver.DeleteInstance(); }
    // Goes through the live plug-in object, so it is for use after a successful Load and before
    // the object is deleted.
    QStringList calls() const { return driver.instance()->property("calls").toStringList(); }
};

} // namespace

class tst_Driver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void driverFollowsHostSequence_data();
    void driverFollowsHostSequence();
    void driverRefusesLibrary_data();
    void driverRefusesLibrary();

    void shellQuitsInHostOrder();
    void shellScreenshotFollowsSkin();
    void shellRefusesLibrary_data();
    void shellRefusesLibrary();
    void shellRejectsBadOptions_data();
    void shellRejectsBadOptions();
    void shellPlaysAnAlarmOfItsHistory();

private:
    void addUnusableLibraries();

    // Working folder of most program runs and home of their logs and screenshots. Runs started
    // here share one data-home below it, so a test that depends on the stored history needs a
    // folder of its own.
    QTemporaryDir m_dir;
};

void tst_Driver::initTestCase()
{
    // A failure in initTestCase makes QtTest skip the test functions, so none of them runs without
    // the folder.
    QVERIFY(m_dir.isValid());
    // Has the suffix of a library but the content of a text, for the row that must fail on content
    // and not on the name.
    QFile text(m_dir.filePath(QStringLiteral("notes.so")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a library\n");
}

void tst_Driver::driverFollowsHostSequence_data()
{
    QTest::addColumn<QString>("refuse");
    QTest::addColumn<bool>("noUI");
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("tab");
    QTest::addColumn<QStringList>("calls");

    // One call for each entry of the list given to Start, in list order and before Initialize; a
    // null entry is handed over too.
    const QStringList handOver{QStringLiteral("AddResourceManager(RanzPluginManager)"),
                               QStringLiteral("AddResourceManager(null)")};
    // Expected at the end of each row, even where Initialize or Start refused: a refusal does not
    // excuse the host from stopping and releasing the plug-in.
    const QStringList quit{QStringLiteral("Stop"), QStringLiteral("Release")};
    QTest::newRow("whole sequence")
        << QString() << false << true << true
        << handOver + QStringList{"Initialize", "Start",        "CreateUI",
                                  "GetUI",      "UI.GetWidget", "Tab.GetWidget"}
               + quit;
    QTest::newRow("Initialize refused: released all the same")
        << QStringLiteral("Initialize") << false << false << false
        << handOver + QStringList{"Initialize"} + quit;
    QTest::newRow("Start refused: released all the same")
        << QStringLiteral("Start") << false << false << false
        << handOver + QStringList{"Initialize", "Start"} + quit;
    QTest::newRow("no UI object: no tab, no crash")
        << QString() << true << true << false
        << handOver + QStringList{"Initialize", "Start", "CreateUI", "GetUI"} + quit;
}

void tst_Driver::driverFollowsHostSequence()
{
    QFETCH(QString, refuse);
    QFETCH(bool, noUI);
    QFETCH(bool, started);
    QFETCH(bool, tab);
    QFETCH(QStringList, calls);

    RecordingPlugin recording;
    QVERIFY2(recording.driver.Load(), qPrintable(recording.driver.errorString()));
    // Set between Load and Start: the object exists only once the library is loaded, and Start is
    // what makes the calls to be refused.
    recording.driver.instance()->setProperty("refuse", refuse);
    recording.driver.instance()->setProperty("noUI", noUI);

    TqPluginAPI::RanzPluginManager pluginManager;
    QCOMPARE(recording.driver.Start({&pluginManager, nullptr}), started);
    QCOMPARE(recording.driver.failure(), started ? Failure::None : Failure::Refused);
    // Declared after the recording, so the page is destroyed first, while the plug-in object still
    // exists. After a refused start no tab is asked for, which is why those rows list no UI calls.
    std::unique_ptr<QWidget> page(started ? recording.driver.CreateTab().page : nullptr);
    QCOMPARE(page != nullptr, tab);

    recording.driver.Shutdown();
    // The second call must add nothing: the expected list holds Stop and Release once.
    recording.driver.Shutdown();
    QCOMPARE(recording.calls(), calls);
}

// The rows go from a file that is absent to one that loads but offers the wrong interface, each
// failing one stage later or for another reason. The message is only a part of the full error
// text, because the callers test with contains.
void tst_Driver::addUnusableLibraries()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("message");

    QTest::newRow("no such file") << m_dir.filePath(QStringLiteral("absent.so"))
                                  << Failure::FileMissing
                                  << QStringLiteral("plug-in file not found");
    QTest::newRow("a folder") << m_dir.path() << Failure::FileMissing
                              << QStringLiteral("plug-in file not found");
    QTest::newRow("a text file") << m_dir.filePath(QStringLiteral("notes.so"))
                                 << Failure::NotAPlugin << QStringLiteral("not a Qt plug-in");
    QTest::newRow("a library without plug-in data")
        << QDir(binDir()).filePath(QStringLiteral("libTqPluginAPI.so")) << Failure::NotAPlugin
        << QStringLiteral("not a Qt plug-in");
    // Differs from the rows before it in the failure: this file is recognised as a plug-in, and
    // only loading its library fails.
    QTest::newRow("a plug-in whose library does not load")
        << QStringLiteral(UNLOADABLE_PLUGIN) << Failure::LoadError
        << QStringLiteral("library does not load");
    QTest::newRow("a Qt plug-in of another kind")
        << QStringLiteral(PLAIN_PLUGIN) << Failure::WrongInterface
        << QStringLiteral("does not implement com.TqPluginAPI.IClientUIPluginAPI(1.0)");
}

void tst_Driver::driverRefusesLibrary_data()
{
    addUnusableLibraries();
}

void tst_Driver::driverRefusesLibrary()
{
    QFETCH(QString, path);
    QFETCH(Failure, failure);
    QFETCH(QString, message);

    PluginDriver driver(path);
    QVERIFY(!driver.Load());
    QCOMPARE(driver.failure(), failure);
    QVERIFY2(driver.errorString().contains(message), qPrintable(driver.errorString()));
    // After a refused Load the driver must stay usable: it has no plug-in, Start returns false and
    // CreateTab returns an empty result.
    QVERIFY(!driver.plugin());
    QVERIFY(!driver.Start({}));
    QVERIFY(!driver.CreateTab().provider);
}

void tst_Driver::shellQuitsInHostOrder()
{
    const QString log = m_dir.filePath(QStringLiteral("calls.log"));
    QProcessEnvironment environment;
    // The plug-in lives in the child process here, out of reach of the calls property, so it
    // reports through a file named in the environment.
    environment.insert(QStringLiteral("VARNEL_RECORDING_LOG"), log);

    const ShellResult result = runShell({"--plugin", RECORDING_PLUGIN, "--quit-after", "200"},
                                        m_dir.path(), environment);
    QVERIFY2(result.exitCode == 0, qPrintable(result.errorOutput));

    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    // Skipping empty parts drops the piece after the last line break, which would otherwise count
    // as one more call.
    const QStringList calls = QString::fromUtf8(file.readAll())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The page goes last, after Stop and Release. The shell hands over a single manager, so the
    // null entry of the in-process test does not appear.
    const QStringList expected{"AddResourceManager(RanzPluginManager)",
                               "Initialize",
                               "Start",
                               "CreateUI",
                               "GetUI",
                               "UI.GetWidget",
                               "Tab.GetWidget",
                               "Stop",
                               "Release",
                               "Tab page destroyed"};
    QCOMPARE(calls, expected);
}

void tst_Driver::shellScreenshotFollowsSkin()
{
    QHash<QString, QImage> shots;
    for (const QString &skin : {QStringLiteral("White"), QStringLiteral("Black")}) {
        // A relative path names a file in the caller's folder, although the shell runs in its own.
        const QString file = skin + QStringLiteral(".png");
        const ShellResult result = runShell({"--skin", skin, "--screenshot", file, "--size",
                                             "1920x1080", "--quit-after", "300"},
                                            m_dir.path());
        QVERIFY2(result.exitCode == 0, qPrintable(skin + QStringLiteral(": ") + result.errorOutput));

        const QImage shot(m_dir.filePath(file));
        QVERIFY2(!shot.isNull(), qPrintable(skin));
        QCOMPARE(shot.size(), QSize(1920, 1080));
        // Of the 2,073,600 pixels of a 1920 by 1080 shot, at least 2,074 must differ from the most
        // frequent colour.
        QVERIFY2(largestColourShare(shot) < 0.999,
                 qPrintable(skin + QStringLiteral(": the screenshot is blank")));
        shots.insert(skin, shot);
    }
    // The dark skin reaches the module's tab: the same window comes out darker.
    QVERIFY2(meanLuminance(shots.value("Black")) + 20 < meanLuminance(shots.value("White")),
             qPrintable(QStringLiteral("mean grey: Black %1, White %2")
                            .arg(meanLuminance(shots.value("Black")))
                            .arg(meanLuminance(shots.value("White")))));
}

void tst_Driver::shellRefusesLibrary_data()
{
    addUnusableLibraries();
}

void tst_Driver::shellRefusesLibrary()
{
    QFETCH(QString, path);
    QFETCH(QString, message);

    const QString shot = m_dir.filePath(QStringLiteral("refused.png"));
    // No quit delay is given: the program has to end by itself on the refusal, or the time limit
    // leaves -1 and the comparison fails.
    const ShellResult result = runShell({"--plugin", path, "--screenshot", shot}, m_dir.path());
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.errorOutput.contains(message), qPrintable(result.errorOutput));
    // The rows share this file name, which works because no row may create the file.
    QVERIFY(!QFile::exists(shot));
}

void tst_Driver::shellRejectsBadOptions_data()
{
    // The program is a column, so one test body serves both programs. The message is the option or
    // word that the error output must name.
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("skin outside the skin folder")
        << kHost << QStringList{"--skin", "../White"} << QStringLiteral("--skin");
    QTest::newRow("empty skin") << kHost << QStringList{"--skin", ""} << QStringLiteral("--skin");
    QTest::newRow("negative delay")
        << kHost << QStringList{"--quit-after", "-5"} << QStringLiteral("--quit-after");
    QTest::newRow("delay not a number")
        << kHost << QStringList{"--quit-after", "soon"} << QStringLiteral("--quit-after");
    QTest::newRow("empty screenshot name")
        << kHost << QStringList{"--screenshot", ""} << QStringLiteral("--screenshot");
    QTest::newRow("unknown option")
        << kHost << QStringList{"--colour", "red"} << QStringLiteral("colour");
    QTest::newRow("stray argument") << kHost << QStringList{"White"} << QStringLiteral("White");
    QTest::newRow("size without height")
        << kHost << QStringList{"--size", "1920"} << QStringLiteral("--size");
    QTest::newRow("size of nothing")
        << kHost << QStringList{"--size", "0x0"} << QStringLiteral("--size");
    QTest::newRow("player: no alarm 0")
        << kPlayer << QStringList{"--play-alarm", "0"} << QStringLiteral("--play-alarm");
    QTest::newRow("player: alarm not a number")
        << kPlayer << QStringList{"--play-alarm", "last"} << QStringLiteral("--play-alarm");
    QTest::newRow("player: skin outside the skin folder")
        << kPlayer << QStringList{"--skin", "../White"} << QStringLiteral("--skin");
    // One more than the 366 days of a leap year.
    QTest::newRow("player: seeded history beyond a year")
        << kPlayer << QStringList{"--seed-history", "367"} << QStringLiteral("--seed-history");
    // varnel-host accepts this option, as the history test below shows; the player has to refuse
    // it as unknown.
    QTest::newRow("player raises no alarms")
        << kPlayer << QStringList{"--rate", "5"} << QStringLiteral("rate");
}

void tst_Driver::shellRejectsBadOptions()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    const ShellResult result = runProgram(program, arguments, m_dir.path());
    // Bad options exit with 2, apart from the 1 of a refused plug-in, so a script can tell the
    // two.
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.errorOutput.contains(message), qPrintable(result.errorOutput));
}

// The record player program comes up for an alarm of the history that varnel-host seeded in the
// client's data folder, its own default too, and is what the screenshot shows; an alarm the
// history does not hold is refused by name.
void tst_Driver::shellPlaysAnAlarmOfItsHistory()
{
    // A folder of its own gives this client its own data-home, so the history holds just what the
    // seeding run below puts there. Both programs must run from it to find the same data.
    const QString client = m_dir.filePath(QStringLiteral("player-client"));
    QVERIFY(QDir().mkpath(client));
    const ShellResult seeded = runShell({"--seed-history", "1", "--rate", "0", "--quit-after",
                                         "100"},
                                        client);
    QVERIFY2(seeded.exitCode == 0, qPrintable(seeded.errorOutput));

    const ShellResult played = runProgram(kPlayer,
                                          {"--play-alarm", "1", "--screenshot", "player.png",
                                           "--quit-after", "1500"},
                                          client);
    QVERIFY2(played.exitCode == 0, qPrintable(played.errorOutput));
    const QImage shot(QDir(client).filePath(QStringLiteral("player.png")));
    QVERIFY(!shot.isNull());
    // An upper bound, since the player chooses its own size: 900 by 700 passes, while a shot of
    // the 1920 by 1080 shell window would fail.
    QVERIFY2(shot.width() <= 900 && shot.height() <= 700,
             qPrintable(QStringLiteral("%1 x %2").arg(shot.width()).arg(shot.height())));
    QVERIFY2(largestColourShare(shot) < 0.999, "the player's screenshot is blank");

    // Names a data folder that no other run uses, so the history is empty whatever the earlier
    // tests stored. Alarm 3 is a valid number, hence exit code 6 and not the 2 of a bad option.
    const ShellResult refused = runProgram(kPlayer,
                                           {"--data", m_dir.filePath(QStringLiteral("empty-data")),
                                            "--play-alarm", "3"},
                                           m_dir.path());
    QCOMPARE(refused.exitCode, 6);
    QVERIFY2(refused.errorOutput.contains(QStringLiteral("the history holds 0 alarms")),
             qPrintable(refused.errorOutput));
}

// Creates the QApplication that the in-process test needs for its tab page. The moc output is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_Driver)
#include "tst_driver.moc"
