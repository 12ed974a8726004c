/*
 * Shows a row of checkable buttons, one for each window count, followed by a button for a custom
 * split. Each count is also its button's id in the exclusive group, so a click reaches SignalSplit
 * with the count itself. ShowSplit rebuilds the row; the layout keeps its order, which SplitCounts
 * reads back, while the group keeps the checked button, which CurrentSplit reports.
 */
#include <KelvoComponent/SplitToolBar.h>

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>

#include <cmath>

namespace KelvoComponent {

namespace {

constexpr int kIconSide = 16;
constexpr int kMaxSplit = 64;

// The grid of a window count: the smallest square that holds that many windows.
QIcon gridIcon(int splitCount)
{
    // A count of 5 gives side 3 and cells 5 pixels apart, and the first 5 of the 9 squares are
    // drawn. The count must be at least 1, as ShowSplit ensures, or side would be 0.
    const int side = int(std::ceil(std::sqrt(double(splitCount))));
    QPixmap pixmap(kIconSide, kIconSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const double cell = double(kIconSide - 1) / side;
    painter.setPen(QColor(0x8a, 0x96, 0xa8));
    for (int row = 0; row < side; ++row) {
        for (int col = 0; col < side; ++col) {
            if (row * side + col < splitCount)
                painter.drawRect(QRectF(col * cell, row * cell, cell - 1, cell - 1));
        }
    }
    return QIcon(pixmap);
}

QToolButton *makeButton(QWidget *parent, const QString &name, const QString &tip)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(QSize(kIconSide, kIconSide));
    return button;
}

} // namespace

SplitToolBar::SplitToolBar(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QHBoxLayout(this))
    , m_group(new QButtonGroup(this))
    , m_customButton(makeButton(this, QStringLiteral("btnSplitCustom"), tr("Custom Split")))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(2);
    m_group->setExclusive(true);
    m_customButton->setText(QStringLiteral("…"));
    m_layout->addWidget(m_customButton);
    m_layout->addStretch(1);
    connect(m_group, &QButtonGroup::idClicked, this, &SplitToolBar::SignalSplit);
    connect(m_customButton, &QAbstractButton::clicked, this, &SplitToolBar::SignalCustomSplit);
}

SplitToolBar::~SplitToolBar() = default;

void SplitToolBar::ShowSplit(const QList<int> &splitCounts)
{
    const QList<QAbstractButton *> old = m_group->buttons();
    for (QAbstractButton *button : old) {
        m_group->removeButton(button);
        // Deletion also takes the button out of m_layout, so new ones can go in from position 0.
        // The checked state goes with it.
        delete button;
    }
    int position = 0;
    for (int count : splitCounts) {
        // The group lookup drops repeats: 4, 0, 4, 9 shows only 4 and 9.
        if (count < 1 || count > kMaxSplit || m_group->button(count))
            continue;
        QToolButton *button = makeButton(this, QStringLiteral("btnSplit%1").arg(count),
                                         tr("%n Window(s)", nullptr, count));
        button->setCheckable(true);
        button->setIcon(gridIcon(count));
        m_group->addButton(button, count);
        m_layout->insertWidget(position++, button);
    }
}

void SplitToolBar::HideCustom()
{
    m_customButton->hide();
}

QList<int> SplitToolBar::SplitCounts() const
{
    QList<int> counts;
    for (int i = 0; i < m_layout->count(); ++i) {
        auto *button = qobject_cast<QAbstractButton *>(m_layout->itemAt(i)->widget());
        // The custom button is outside the group and the stretch has no widget, so both give -1.
        const int id = button ? m_group->id(button) : -1;
        if (id > 0)
            counts.append(id);
    }
    return counts;
}

int SplitToolBar::CurrentSplit() const
{
    return m_group->checkedButton() ? m_group->checkedId() : 0;
}

} // namespace KelvoComponent
