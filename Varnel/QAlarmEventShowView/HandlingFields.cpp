#include "HandlingFields.h"

#include <QLineEdit>
#include <QRegExp>
#include <QRegExpValidator>

namespace VarnelUI::HandlingFields {

namespace {

// Every character from '?' up to U+FFFD is in the class, so letters of every script, '?', '\'
// and '|' pass; below '?' only the listed punctuation does.
QString handlerPattern()
{
    return QStringLiteral("^[a-zA-Z0-9._!@()\\[\\]{};',=+&^%~`\\- ?-") + QChar(0xFFFD)
           + QChar(0xFFFD) + QStringLiteral("]*$");
}

QString remarkPattern()
{
    return QStringLiteral("^[^\\\\/:*?\"<>|]*$");
}

} // namespace

void SetUpHandlerEdit(QLineEdit *edit)
{
    edit->setValidator(
        new QRegExpValidator(QRegExp(handlerPattern(), Qt::CaseSensitive, QRegExp::RegExp), edit));
    edit->setMaxLength(kHandlerMaxChars);
}

void SetUpRemarkEdit(QLineEdit *edit)
{
    edit->setValidator(
        new QRegExpValidator(QRegExp(remarkPattern(), Qt::CaseSensitive, QRegExp::RegExp), edit));
    edit->setMaxLength(kRemarkMaxChars);
}

QString CutHandler(const QString &text)
{
    QString cut = text;
    while (cut.toUtf8().size() > kHandlerMaxBytes) {
        const int last = cut.size() - 1;
        const bool pair = last > 0 && cut.at(last).isLowSurrogate()
                          && cut.at(last - 1).isHighSurrogate();
        cut.chop(pair ? 2 : 1);
    }
    return cut;
}

void KeepHandlerInBounds(QLineEdit *edit, const QString &text)
{
    const QString cut = CutHandler(text);
    if (cut.size() != text.size())
        edit->setText(cut);
}

QString StampedRemark(const QString &remark, const QString &handlingTimeLabel,
                      const QDateTime &handleTime)
{
    return remark + QLatin1Char(' ') + handlingTimeLabel + QLatin1Char(':')
           + handleTime.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

} // namespace VarnelUI::HandlingFields
