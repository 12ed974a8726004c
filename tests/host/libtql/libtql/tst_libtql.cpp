/*
 * Tests the base library's bounded text helpers, print log and recursive mutex. The text tests are
 * table-driven: a 16-byte buffer is filled with a guard byte, the helper writes with a given size,
 * and then the untouched bytes, the returned length and the text are checked. The log tests share
 * one logger, and those that inspect output give it a temporary folder, log, point it away again
 * and read varnel.log back. cleanup() puts the logger's settings back between them. The mutex test
 * probes the lock from a second thread.
 */
#include <libtql/VkMutex.h>
#include <libtql/VkPrintLog.h>
#include <libtql/VkStr.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

// No size column may exceed this: dest has exactly this many bytes, and a larger size would permit
// writes past it.
constexpr size_t kBuffer = 16;
// Differs from NUL and from every character in the data tables, so a stray write, even of a
// terminator, shows as a changed byte.
constexpr char kGuard = 0x7f;

// The bytes the copy wrote, up to its NUL within the destination size; the rest of the buffer
// must keep the guard.
bool onlyInsideBounds(const char *buffer, size_t size)
{
    // With size 4, bytes 4 to 15 must still hold the guard. With size 0 the loop covers the whole
    // buffer, which is what proves that nothing was written.
    for (size_t i = size; i < kBuffer; ++i) {
        if (buffer[i] != kGuard)
            return false;
    }
    // Size 0 has no room for a NUL, so none is demanded.
    return size == 0 || std::memchr(buffer, '\0', size) != nullptr;
}

QByteArray readFile(const QString &path)
{
    // A missing log reads as empty: it fails the checks that expect text and satisfies the row
    // that expects a line to be dropped.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The host's base library: bounded text helpers, the print log and its mutex.
class tst_LibTql : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void boundedCopy_data();
    void boundedCopy();
    void boundedFormat_data();
    void boundedFormat();

    void logPrintsHostileArgumentLiterally();
    void logKeepsLevelsApart_data();
    void logKeepsLevelsApart();
    void logLinesStayWholeAcrossThreads();
    void logFolderThatCannotBeOpened();

    void mutexGuardIsRecursive();
};

// Qt Test runs this after every test function and every data row, even when a QVERIFY returned
// early, so a folder or level left on the shared logger does not leak into the next test.
void tst_LibTql::cleanup()
{
    tql::VkPrintLog &log = tql::VkPrintLog::instance();
    log.SetLogFolder(std::string());
    log.SetLevel(tql::VK_LOG_DEBUG);
    log.SetStderrLevel(tql::VK_LOG_WARN);
}

void tst_LibTql::boundedCopy_data()
{
    QTest::addColumn<QByteArray>("source"); // held in a buffer of exactly its size, no NUL after
    QTest::addColumn<int>("sourceBound");   // -1: strcpy_x on a NUL-terminated copy
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("fits") << QByteArray("abc") << -1 << 8 << QByteArray("abc");
    QTest::newRow("exact fit with its NUL") << QByteArray("abc") << -1 << 4 << QByteArray("abc");
    // Size 4 holds three characters and the NUL. The expected return is 3, the length written, not
    // the source's 8.
    QTest::newRow("cut to size - 1") << QByteArray("abcdefgh") << -1 << 4 << QByteArray("abc");
    QTest::newRow("size one") << QByteArray("abc") << -1 << 1 << QByteArray("");
    QTest::newRow("size zero writes nothing") << QByteArray("abc") << -1 << 0 << QByteArray();
    QTest::newRow("field without NUL") << QByteArray("abcdef") << 6 << 8 << QByteArray("abcdef");
    QTest::newRow("field cut by its bound") << QByteArray("abcdef") << 3 << 8 << QByteArray("abc");
    QTest::newRow("field cut by the destination")
        << QByteArray("abcdef") << 6 << 4 << QByteArray("abc");
    // The explicit length 5 keeps the bytes behind the NUL in the source. The copy must still stop
    // there and return 2.
    QTest::newRow("NUL inside the field") << QByteArray("ab\0cd", 5) << 5 << 8 << QByteArray("ab");
}

void tst_LibTql::boundedCopy()
{
    QFETCH(QByteArray, source);
    QFETCH(int, sourceBound);
    QFETCH(int, size);
    QFETCH(QByteArray, expected);

    char dest[kBuffer];
    std::memset(dest, kGuard, sizeof dest);
    size_t copied = 0;
    if (sourceBound < 0) {
        copied = tql::VkStr::strcpy_x(dest, size_t(size), source.constData());
    } else {
        // An exact-size heap copy: a read past the field is a fault the sanitizer reports.
        std::unique_ptr<char[]> field(new char[size_t(source.size())]);
        std::memcpy(field.get(), source.constData(), size_t(source.size()));
        // The bound may be shorter than the field but never longer than source.size(), or the call
        // itself would allow reads past the allocation.
        copied = tql::VkStr::strncpy_x(dest, size_t(size), field.get(), size_t(sourceBound));
    }

    QVERIFY(onlyInsideBounds(dest, size_t(size)));
    QCOMPARE(copied, size_t(expected.size()));
    // At size 0 dest is all guard bytes without a NUL, so building a QByteArray from it would read
    // past the array.
    if (size > 0)
        QCOMPARE(QByteArray(dest), expected);
}

void tst_LibTql::boundedFormat_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("fits") << 16 << QByteArray("cam") << QByteArray("cam$1$0$7");
    // Five characters and the NUL fill size 6, and the expected return is 5. snprintf would report
    // the full nine of "cam$1$0$7".
    QTest::newRow("cut") << 6 << QByteArray("cam") << QByteArray("cam$1");
    QTest::newRow("hostile text stays text")
        << 16 << QByteArray("%s%n") << QByteArray("%s%n$1$0$7");
    QTest::newRow("size one") << 1 << QByteArray("cam") << QByteArray("");
    QTest::newRow("size zero writes nothing") << 0 << QByteArray("cam") << QByteArray();
}

void tst_LibTql::boundedFormat()
{
    QFETCH(int, size);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);

    char dest[kBuffer];
    std::memset(dest, kGuard, sizeof dest);
    const int written = tql::VkStr::sprintf_x(dest, size_t(size), "%s$1$0$%d", text.constData(), 7);
    QVERIFY(onlyInsideBounds(dest, size_t(size)));
    QCOMPARE(written, expected.size());
    if (size > 0)
        QCOMPARE(QByteArray(dest), expected);
}

void tst_LibTql::logPrintsHostileArgumentLiterally()
{
    QTemporaryDir folder;
    tql::VkPrintLog &log = tql::VkPrintLog::instance();
    QVERIFY(log.SetLogFolder(folder.path().toStdString()));
    log.SetStderrLevel(0);
    log.Log("Varnel/QAlarmEventMainWnd.cpp", 42, "VarnelUI::QAlarmEventMainWnd::OnClearDate", "", 4,
            "source[%s] num[%d]", "%s%n%x%%", 3);
    // Taken off the folder before the file is read and before QTemporaryDir removes it on return.
    log.SetLogFolder(std::string());

    const QByteArray text = readFile(folder.filePath(QStringLiteral("varnel.log")));
    QVERIFY2(text.contains("source[%s%n%x%%] num[3]"), text.constData());
    QVERIFY(text.contains("Varnel/QAlarmEventMainWnd.cpp:42"));
    QVERIFY(text.contains("VarnelUI::QAlarmEventMainWnd::OnClearDate"));
}

void tst_LibTql::logKeepsLevelsApart_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("maxLevel");
    QTest::addColumn<bool>("written");
    QTest::newRow("module level kept") << 4 << int(tql::VK_LOG_DEBUG) << true;
    // Smaller numbers are graver. With a limit of 3, levels 2 and 3 are written and 4 is dropped.
    QTest::newRow("graver than the limit") << 2 << 3 << true;
    QTest::newRow("at the limit") << 3 << 3 << true;
    QTest::newRow("below the limit dropped") << 4 << 3 << false;
}

void tst_LibTql::logKeepsLevelsApart()
{
    QFETCH(int, level);
    QFETCH(int, maxLevel);
    QFETCH(bool, written);

    QTemporaryDir folder;
    tql::VkPrintLog &log = tql::VkPrintLog::instance();
    QVERIFY(log.SetLogFolder(folder.path().toStdString()));
    log.SetStderrLevel(0);
    log.SetLevel(maxLevel);
    log.Log(__FILE__, __LINE__, "tst_LibTql::logKeepsLevelsApart", "", level, "marker %d", 1234);
    log.SetLogFolder(std::string());
    QCOMPARE(readFile(folder.filePath(QStringLiteral("varnel.log"))).contains("marker 1234"),
             written);
}

void tst_LibTql::logLinesStayWholeAcrossThreads()
{
    QTemporaryDir folder;
    tql::VkPrintLog &log = tql::VkPrintLog::instance();
    QVERIFY(log.SetLogFolder(folder.path().toStdString()));
    log.SetStderrLevel(0);
    const std::string payload(300, 'x');
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        // t is captured by value because the loop changes it while the threads run; log and
        // payload outlive the threads, which are joined below.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i)
                log.Log(__FILE__, __LINE__, "writer", "", 4, "thread %d line %d %s end", t, i,
                        payload.c_str());
        });
    }
    // Every writer must finish before the folder is reset, or its late lines would be missing from
    // the count.
    for (std::thread &thread : threads)
        thread.join();
    log.SetLogFolder(std::string());

    const QList<QByteArray> lines = readFile(folder.filePath(QStringLiteral("varnel.log")))
                                        .split('\n');
    // Anchored only at the end, since the logger puts a prefix before the message. Text from
    // another thread inside the message or after "end" breaks the match.
    const QRegularExpression whole(QStringLiteral("thread [0-7] line \\d+ x{300} end$"));
    int complete = 0;
    for (const QByteArray &line : lines) {
        if (line.isEmpty())
            continue;
        QVERIFY2(whole.match(QString::fromUtf8(line)).hasMatch(), line.left(120).constData());
        ++complete;
    }
    // The count finds lost lines, and also two messages run together on one line, which the
    // pattern alone would accept by its tail.
    QCOMPARE(complete, 8 * 200);
}

// After a refused folder there is no log file path, yet Log must still return normally; reaching
// the end of the test is the check.
void tst_LibTql::logFolderThatCannotBeOpened()
{
    tql::VkPrintLog &log = tql::VkPrintLog::instance();
    QVERIFY(!log.SetLogFolder("/nonexistent-folder/for/the/log"));
    QVERIFY(log.LogFilePath().empty());
    log.SetStderrLevel(0);
    log.Log(__FILE__, __LINE__, "tst_LibTql::logFolderThatCannotBeOpened", "", 2, "still %s",
            "fine");
}

void tst_LibTql::mutexGuardIsRecursive()
{
    tql::VkMutex mutex;
    {
        tql::VkMutexGuard outer(mutex);
        tql::VkMutexGuard inner(mutex); // the host takes it again on nested paths
        bool takenElsewhere = true;
        // The attempt needs another thread, because a recursive mutex would grant it again on this
        // one. join() makes the result ready to read.
        std::thread([&] { takenElsewhere = mutex.TryLock(); }).join();
        QVERIFY(!takenElsewhere);
    }
    bool takenAfter = false;
    std::thread([&] {
        // Succeeds only if both guards released their hold. The same thread unlocks, as it is now
        // the owner.
        takenAfter = mutex.TryLock();
        if (takenAfter)
            mutex.Unlock();
    }).join();
    QVERIFY(takenAfter);
}

QTEST_GUILESS_MAIN(tst_LibTql)
#include "tst_libtql.moc"
