/*
 * Checks the rules of the handler and remark fields, which the two dialogs share. In the
 * table-driven tests a leading flag picks the dialog, and the Dialogs helper turns it into the
 * right line edit. The cutting test passes a name in through the dialog's own entry point and
 * reads the field back, whereas the validator tests call validate() on the field's validator
 * without typing anything.
 */
#include "tst_handling.h"

#include "HandlingFixture.h"

#include <BatchHandleAlarmEventDlg.h>
#include <HandleAlarmEventDlg.h>

#include <QLineEdit>
#include <QValidator>
#include <QtTest>

using VarnelTest::FormWidget;
using VarnelTest::HandlingFixture;
using VarnelTest::MakeAlarmEvent;

namespace {

// Both dialogs share the fields' rules: each case runs on the handler or remark edit of each.
struct Dialogs
{
    // Declared first, so it is built before both dialogs and destroyed after them; members are
    // torn down in reverse order.
    HandlingFixture fixture;
    VarnelUI::HandleAlarmEventDlg single;
    VarnelUI::BatchHandleAlarmEventDlg batch;

    QLineEdit *Handler(bool ofBatch)
    {
        // The handler edit has a different object name in each dialog, while the remark edit is
        // edtRemark in both.
        return ofBatch ? FormWidget<QLineEdit>(batch, "edtPerson")
                       : FormWidget<QLineEdit>(single, "edtHandlePerson");
    }
    QLineEdit *Remark(bool ofBatch)
    {
        return ofBatch ? FormWidget<QLineEdit>(batch, "edtRemark")
                       : FormWidget<QLineEdit>(single, "edtRemark");
    }
    // The operator's name as each dialog takes it.
    void Propose(bool ofBatch, const QString &name)
    {
        // An empty event list is enough here, since the tests read only the handler field
        // afterwards.
        if (ofBatch)
            batch.SetHandleInfo(name, {});
        else
            single.SetAlarmInfo(MakeAlarmEvent(5000000001, 1, 302, 1767080000), name, 2);
    }
};

// Adds the same case once for each dialog; "refuses #" becomes "handling: refuses #" and "batch:
// refuses #". The values are streamed as flag, text, flag, so the calling _data slot must have
// declared its columns in that order and with these types.
void addForBothDialogs(const char *name, const QString &text, bool flag)
{
    QTest::newRow(qPrintable(QStringLiteral("handling: ") + name)) << false << text << flag;
    QTest::newRow(qPrintable(QStringLiteral("batch: ") + name)) << true << text << flag;
}

// Finds a UTF-16 surrogate without its partner, which is what a cut through the middle of a pair
// leaves behind. The tests for the first and last position come before at(), so it is not called
// outside the text.
bool hasHalfAPair(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate()
            && (i + 1 == text.size() || !text.at(i + 1).isLowSurrogate()))
            return true;
        if (text.at(i).isLowSurrogate() && (i == 0 || !text.at(i - 1).isHighSurrogate()))
            return true;
    }
    return false;
}

} // namespace

void tst_Handling::handlerIsCutToFiftyNineBytes_data()
{
    QTest::addColumn<bool>("batch");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kept");
    const QString cjk20 = QString(20, QChar(0x738B)); // 60 bytes
    const QString ascii59 = QString(59, QLatin1Char('n'));
    QString emoji15; // 15 x 4 bytes
    for (int i = 0; i < 15; ++i)
        emoji15 += QString::fromUcs4(U"\U0001F6A8");
    for (bool batch : {false, true}) {
        const char *dialog = batch ? "batch: " : "handling: ";
        // Twenty characters make 60 bytes, one too many. Since 59 bytes would end inside the
        // twentieth, 19 characters with 57 bytes remain.
        QTest::newRow(qPrintable(QString(dialog) + "twenty 3-byte characters"))
            << batch << cjk20 << cjk20.left(19);
        QTest::newRow(qPrintable(QString(dialog) + "59 ASCII stay")) << batch << ascii59 << ascii59;
        // Fourteen emoji take 56 bytes and a fifteenth would reach 60. left() counts UTF-16 units,
        // two for each emoji, hence 28.
        QTest::newRow(qPrintable(QString(dialog) + "pairs go whole"))
            << batch << emoji15 << emoji15.left(28);
        // Three bytes are still free after the 56 letters, but the emoji needs four, so it is
        // dropped whole.
        QTest::newRow(qPrintable(QString(dialog) + "ASCII then a pair past the end"))
            << batch << QString(56, QLatin1Char('a')) + QString::fromUcs4(U"\U0001F6A8")
            << QString(56, QLatin1Char('a'));
    }
}

void tst_Handling::handlerIsCutToFiftyNineBytes()
{
    QFETCH(bool, batch);
    QFETCH(QString, name);
    QFETCH(QString, kept);
    Dialogs dialogs;
    dialogs.Propose(batch, name);
    const QString text = dialogs.Handler(batch)->text();
    QCOMPARE(text, kept);
    QVERIFY(text.toUtf8().size() <= 59);
    QVERIFY(!hasHalfAPair(text));
}

void tst_Handling::handlerTypingStopsAtFiftyNineCharacters()
{
    Dialogs dialogs;
    dialogs.single.show();
    QLineEdit *handler = dialogs.Handler(false);
    // Starting from an empty field, the sixtieth key is the first one past the limit.
    handler->clear();
    handler->setFocus();
    QTest::keyClicks(handler, QString(60, QLatin1Char('x')));
    QCOMPARE(handler->text(), QString(59, QLatin1Char('x')));
}

void tst_Handling::handlerValidator_data()
{
    QTest::addColumn<bool>("batch");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    // The refused character follows two plain letters, so the row shows that one bad character
    // spoils an otherwise ordinary text.
    for (const char *refused : {"#", "$", ":", "\"", "*", "/", "<", ">", "\t"})
        addForBothDialogs(qPrintable(QStringLiteral("refuses %1").arg(QLatin1String(refused))),
                          QStringLiteral("ab") + QLatin1String(refused), false);
    // These two code points are noncharacters outside Latin-1, so they are appended as QChar and
    // not through the loop above.
    addForBothDialogs("refuses U+FFFE", QStringLiteral("ab") + QChar(0xFFFE), false);
    addForBothDialogs("refuses U+FFFF", QStringLiteral("ab") + QChar(0xFFFF), false);
    // The first three are refused in a remark but allowed in a handler, so these rows fail if the
    // two fields ever get the same validator.
    for (const char *accepted : {"?", "\\", "|", "O'Brien (night) [2]", "a.b_c!@{};,=+&^%~`-"})
        addForBothDialogs(qPrintable(QStringLiteral("accepts %1").arg(QLatin1String(accepted))),
                          QLatin1String(accepted), true);
    addForBothDialogs("accepts Cyrillic", QStringLiteral("Иван Петров"), true);
    addForBothDialogs("accepts CJK", QStringLiteral("王伟"), true);
    addForBothDialogs("accepts the empty text", QString(), true);
}

void tst_Handling::handlerValidator()
{
    QFETCH(bool, batch);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    Dialogs dialogs;
    const QValidator *validator = dialogs.Handler(batch)->validator();
    QVERIFY(validator);
    int position = 0;
    // validate() takes the text and the position by reference and may change both, so it gets a
    // copy.
    QString input = text;
    // A validator can also answer Intermediate. Comparing with Acceptable counts that as refused,
    // just like Invalid.
    QCOMPARE(validator->validate(input, position) == QValidator::Acceptable, accepted);
}

void tst_Handling::remarkValidator_data()
{
    QTest::addColumn<bool>("batch");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    for (const char *refused : {"\\", "/", ":", "*", "?", "\"", "<", ">", "|"})
        addForBothDialogs(qPrintable(QStringLiteral("refuses %1").arg(QLatin1String(refused))),
                          QStringLiteral("done ") + QLatin1String(refused), false);
    addForBothDialogs("accepts words and digits", QStringLiteral("false alarm, cat #2 (checked)"),
                      true);
    // This is exactly the maximum length of the field, so the validator must not be stricter than
    // the length limit.
    addForBothDialogs("accepts 256 characters", QString(256, QLatin1Char('r')), true);
    addForBothDialogs("accepts the empty text", QString(), true);
}

void tst_Handling::remarkValidator()
{
    QFETCH(bool, batch);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    Dialogs dialogs;
    QLineEdit *remark = dialogs.Remark(batch);
    QCOMPARE(remark->maxLength(), 256);
    int position = 0;
    QString input = text;
    QCOMPARE(remark->validator()->validate(input, position) == QValidator::Acceptable, accepted);
}
