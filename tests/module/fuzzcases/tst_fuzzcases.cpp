#include "AlarmTextsFuzzHost.h"

#include <QDir>
#include <QFile>
#include <QtTest>

// Every input the fuzzer was started from or has found a fault with, run again through the
// fuzz target's own checks, under the suite's sanitizers.
class tst_FuzzCases : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void alarmTexts_data();
    void alarmTexts();

private:
    AlarmTextsFuzzHost m_alarmTexts;
};

void tst_FuzzCases::initTestCase()
{
    const QDir corpus(QStringLiteral(VARNEL_ALARMTEXTS_CORPUS));
    QVERIFY2(!corpus.entryList(QDir::Files).isEmpty(),
             qPrintable("no kept inputs in " + corpus.path()));
}

void tst_FuzzCases::alarmTexts_data()
{
    QTest::addColumn<QString>("path");
    const QDir corpus(QStringLiteral(VARNEL_ALARMTEXTS_CORPUS));
    const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << corpus.filePath(name);
}

void tst_FuzzCases::alarmTexts()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    const QByteArray input = file.readAll();
    const QString fault = m_alarmTexts.Run(reinterpret_cast<const uint8_t *>(input.constData()),
                                           static_cast<size_t>(input.size()));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

QTEST_GUILESS_MAIN(tst_FuzzCases)
#include "tst_fuzzcases.moc"
