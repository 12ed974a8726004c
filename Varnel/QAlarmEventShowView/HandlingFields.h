#pragma once
#include <QDateTime>
#include <QString>

class QLineEdit;

namespace VarnelUI {

// The handler and remark fields that both handling dialogs share. GUI thread only.
namespace HandlingFields {

constexpr int kHandlerMaxChars = 59; // the edit's own limit, UTF-16 units
constexpr int kHandlerMaxBytes = 59; // the handler's UTF-8 form, as the host stores it
constexpr int kRemarkMaxChars = 256;

// The handler field refuses control characters, the double quote, '#', '$', '*', '/', ':', '<',
// '>', U+FFFE and U+FFFF; the remark field refuses '\', '/', ':', '*', '?', '"', '<', '>' and
// '|'. Each gets its validator (a child of the edit) and its maximum length.
void SetUpHandlerEdit(QLineEdit *edit);
void SetUpRemarkEdit(QLineEdit *edit);

// The text cut at its end, whole characters at a time (a surrogate pair goes together), until
// its UTF-8 form has at most kHandlerMaxBytes bytes; the text itself when it fits.
QString CutHandler(const QString &text);

// Sets the cut handler into the edit when text is too long (the edit signals the change again,
// and the text then fits).
void KeepHandlerInBounds(QLineEdit *edit, const QString &text);

// The stored remark of a handled event: the operator's remark, " ", the translated
// "Handling Time", ":" and the time as "yyyy-MM-dd hh:mm:ss".
QString StampedRemark(const QString &remark, const QString &handlingTimeLabel,
                      const QDateTime &handleTime);

} // namespace HandlingFields

} // namespace VarnelUI
