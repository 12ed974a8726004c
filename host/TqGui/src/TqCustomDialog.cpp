#include <TqGui/TqCustomDialog.h>

#include <TqGui/TqPushButton.h>

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace TqGUI {

TqCustomDialog::TqCustomDialog(QDialogButtonBox::StandardButtons standardButtons, QWidget *parent,
                               int dialogFlags)
    : TqDialog(parent, dialogFlags)
{
    if (!(standardButtons & (QDialogButtonBox::Ok | QDialogButtonBox::Cancel)))
        return;
    auto *row = new QWidget(this);
    row->setObjectName(QStringLiteral("wgtTqDialogButtons"));
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(10, 8, 10, 10);
    rowLayout->addStretch(1);
    const auto addButton = [&](QDialogButtonBox::StandardButton which, const QString &text,
                               const char *name) {
        auto *button = new TqPushButton(text, row);
        button->setObjectName(QLatin1String(name));
        rowLayout->addWidget(button);
        m_buttons.insert(which, button);
        return button;
    };
    if (standardButtons & QDialogButtonBox::Ok)
        connect(addButton(QDialogButtonBox::Ok, tr("OK"), "btnTqDialogOk"), &QPushButton::clicked,
                this, &TqCustomDialog::SignalOkButtonClicked);
    if (standardButtons & QDialogButtonBox::Cancel)
        connect(addButton(QDialogButtonBox::Cancel, tr("Cancel"), "btnTqDialogCancel"),
                &QPushButton::clicked, this, &TqCustomDialog::SignalCancelButtonClicked);
    FrameLayout()->addWidget(row);
}

TqCustomDialog::~TqCustomDialog() = default;

QPushButton *TqCustomDialog::GetButton(QDialogButtonBox::StandardButton which) const
{
    return m_buttons.value(which);
}

void TqCustomDialog::SetButtonText(QDialogButtonBox::StandardButton which, const QString &text)
{
    if (QPushButton *button = m_buttons.value(which))
        button->setText(text);
}

} // namespace TqGUI
