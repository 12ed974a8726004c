/*
 * Shows the outcome of the device tree's "OK" and "Cancel" in a combo box and passes it on to
 * listeners. The constructor makes the popup and connects it, so that Init can build the tree and
 * already have its first selection shown. The selection lives in the popup; the box fetches names
 * and pairs from it on each "OK".
 */
#include "CTreeComboBox.h"

#include "CPopTree.h"

#include <QEvent>
#include <QIcon>

#include <algorithm>

namespace VarnelUI {

namespace {

constexpr int kPopupHeight = 300;

} // namespace

CTreeComboBox::CTreeComboBox(QWidget *parent)
    : TqGUI::TqCustomComboBox(parent)
{
    InitPopup();
}

CTreeComboBox::~CTreeComboBox() = default;

void CTreeComboBox::InitPopup()
{
    m_pPopTree = new CPopTree(this);
    // Lets eventFilter see the popup's Show event.
    m_pPopTree->installEventFilter(this);
    m_pPopTree->setObjectName(QStringLiteral("m_pPopTree"));
    m_pPopTree->setFixedHeight(kPopupHeight);
    connect(m_pPopTree, &CPopTree::SignalOkClicked, this, &CTreeComboBox::OnBtnOkClicked);
    connect(m_pPopTree, &CPopTree::SignalCancelClicked, this, &CTreeComboBox::OnBtnCancelClicked);
    SetPopupContainer(m_pPopTree);
    clear();
}

void CTreeComboBox::Init(ResourceManagerList *context)
{
    if (m_pPopTree)
        m_pPopTree->Init(context);
}

void CTreeComboBox::SetText(const QString &text)
{
    if (m_pPopTree)
        ShowText(text);
}

void CTreeComboBox::GetSelected(QSet<QPair<int64_t, int>> &selected) const
{
    // Without a popup the caller's set stays as it was; it is not emptied.
    if (m_pPopTree)
        selected = m_pPopTree->Selected();
}

void CTreeComboBox::Refresh()
{
    if (!m_pPopTree)
        return;
    // With a tree, the check reports through the signals and so already runs OnBtnOkClicked;
    // listeners then hear SignalOkClicked twice. Without a tree only the call below runs, with the
    // stored selection.
    m_pPopTree->RefreshCheck();
    OnBtnOkClicked();
}

void CTreeComboBox::ReleaseTree()
{
    if (m_pPopTree)
        m_pPopTree->ReleaseTree();
}

bool CTreeComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pPopTree && event->type() == QEvent::Show)
        m_pPopTree->activateWindow();
    return TqGUI::TqCustomComboBox::eventFilter(watched, event);
}

void CTreeComboBox::resizeEvent(QResizeEvent *event)
{
    QComboBox::resizeEvent(event);
    if (m_pPopTree)
        m_pPopTree->setFixedWidth(DropDownWidth());
    QWidget::resizeEvent(event);
}

void CTreeComboBox::showPopup()
{
    // The tree's names change with the devices: the width is worked out at every opening.
    if (m_pPopTree)
        m_pPopTree->setFixedWidth(DropDownWidth());
    TqGUI::TqCustomComboBox::showPopup();
}

int CTreeComboBox::DropDownWidth() const
{
    // A 180-pixel box would cut camera names to a few letters.
    const int wanted = std::max(width(), m_pPopTree ? m_pPopTree->WidthNeeded() : 0);
    // For a box of 180 in a window of 1000, names needing 400 give 400 and names needing 1500 give
    // 1000. The outer max keeps the box's width when the window is narrower than the box.
    return std::max(width(), std::min(wanted, window()->width()));
}

void CTreeComboBox::OnBtnOkClicked()
{
    if (!m_pPopTree)
        return;
    const QString text = m_pPopTree->JoinedDeviceChannelNames(QLatin1Char(','));
    ShowText(text);
    m_selected = m_pPopTree->Selected();
    // A copy: a listener may run "OK" again and replace the set while this emit is on the stack.
    const QSet<QPair<int64_t, int>> selected = m_selected;
    emit SignalOkClicked(selected);
    hidePopup();
}

void CTreeComboBox::OnBtnCancelClicked()
{
    clear();
    // GetSelected reads the popup's set, so emptying it here, before the emit, lets a listener
    // find no selection.
    if (m_pPopTree)
        m_pPopTree->ClearSelected();
    emit SignalCancelClicked();
    hidePopup();
}

void CTreeComboBox::ShowText(const QString &text)
{
    // Emptied first, so that the new text is the only item and thereby the current one.
    clear();
    addItem(QIcon(), text);
    SetAutoTooltip(text);
}

} // namespace VarnelUI
