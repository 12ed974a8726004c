#include "AlarmDbFuzzHost.h"
#include "AlarmTextsFuzzHost.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

// One row per kept input of the corpus folder.
void addCorpusRows(const char *folder)
{
    QTest::addColumn<QString>("path");
    const QDir corpus(QString::fromUtf8(folder));
    const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << corpus.filePath(name);
}

QByteArray readInput(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("%s: %s", qPrintable(path), qPrintable(file.errorString()));
    return file.readAll();
}

template <typename Host>
QString run(Host &host, const QByteArray &input)
{
    return host.Run(reinterpret_cast<const uint8_t *>(input.constData()),
                    static_cast<size_t>(input.size()));
}

} // namespace

// Every input the fuzzers were started from or have found a fault with, run again through the
// fuzz targets' own checks, under the suite's sanitizers.
class tst_FuzzCases : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void alarmTexts_data();
    void alarmTexts();
    void alarmDb_data();
    void alarmDb();

private:
    AlarmTextsFuzzHost m_alarmTexts;
    AlarmDbFuzzHost m_alarmDb;
};

void tst_FuzzCases::initTestCase()
{
    for (const char *folder : {VARNEL_ALARMTEXTS_CORPUS, VARNEL_ALARMDB_CORPUS}) {
        const QDir corpus(QString::fromUtf8(folder));
        QVERIFY2(!corpus.entryList(QDir::Files).isEmpty(),
                 qPrintable("no kept inputs in " + corpus.path()));
    }
}

void tst_FuzzCases::alarmTexts_data()
{
    addCorpusRows(VARNEL_ALARMTEXTS_CORPUS);
}

void tst_FuzzCases::alarmTexts()
{
    QFETCH(QString, path);
    const QString fault = run(m_alarmTexts, readInput(path));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void tst_FuzzCases::alarmDb_data()
{
    addCorpusRows(VARNEL_ALARMDB_CORPUS);
}

void tst_FuzzCases::alarmDb()
{
    QFETCH(QString, path);
    const QString fault = run(m_alarmDb, readInput(path));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// The database's records carry the default thumbnail, a pixmap: a GUI application.
QTEST_MAIN(tst_FuzzCases)
#include "tst_fuzzcases.moc"
