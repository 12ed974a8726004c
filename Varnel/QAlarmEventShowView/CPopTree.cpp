/*
 * Hosts the device tree inside a combo box's popup and turns the chosen pairs into readable names.
 * The tree reports a selection through SignalGetDevChanl; OnGetDevChannl stores it in m_selected
 * and only then tells the combo box. The name methods and the width are worked out on demand, from
 * m_selected and from the tree. The tree can be released and built again while the selection lives
 * on.
 */
#include "CPopTree.h"
#include "SkinStyle.h"

#include "QAlarmEventSearchTree.h"

#include <SystemCommon/AlarmSchemeCommon.h>

#include <QComboBox>
#include <QMetaType>
#include <QMouseEvent>
#include <QStyle>
#include <QStringBuilder>
#include <QStyleOptionComboBox>

namespace VarnelUI {

CPopTree::CPopTree(QWidget *parent)
    : TqGUI::TqComboBoxPopupContainer(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setObjectName(QStringLiteral("CPopTree"));
    ApplySkinStyleSheet(this);
}

CPopTree::~CPopTree() = default;

void CPopTree::Init(ResourceManagerList *context)
{
    // The old tree goes first, and its connections with it, so it can't report into the new
    // selection.
    ReleaseTree();
    m_pTree = new QAlarmEventSearchTree(context, this);
    // No resize event follows from making the tree, so it gets its first size here; later sizes
    // come from resizeEvent.
    m_pTree->setGeometry(rect());
    connect(m_pTree, &QAlarmEventSearchTree::SignalBtnCancel, this, &CPopTree::SignalCancelClicked);
    qRegisterMetaType<QSet<QPair<int64_t, int>>>("QSet<QPair<int64_t,int>>");
    connect(m_pTree, &QAlarmEventSearchTree::SignalGetDevChanl, this, &CPopTree::OnGetDevChannl);
    // Must stay after the connects: the check reports its selection through SignalGetDevChanl, and
    // an unconnected report would be lost.
    m_pTree->DefaultCheck();
}

template <typename Visit>
void CPopTree::ForEachName(const Visit &visit) const
{
    AlarmSchemeCommon schemeCommon;
    for (const QPair<int64_t, int> &pair : m_selected) {
        visit(schemeCommon.GetDeviceName(pair.first),
              schemeCommon.GetChannelName(pair.first, pair.second, 1));
    }
}

QStringList CPopTree::GetDeviceChannelNames() const
{
    QStringList names;
    names.reserve(m_selected.size());
    ForEachName([&names](const std::string &device, const std::string &channel) {
        // Device "Gate" with channel "Cam 1" gives "Gate:Cam 1"; an empty channel name gives
        // "Gate:".
        names.append(QString::fromStdString(device) % QLatin1Char(':')
                     % QString::fromStdString(channel));
    });
    return names;
}

QString CPopTree::JoinedDeviceChannelNames(QChar separator) const
{
    // The names are joined as the host gives them and converted once: thousands of small
    // conversions cost more than the text's one. Whole characters (':' and the separator)
    // stand between the names, so a name with broken bytes reads the same either way.
    const std::string between = QString(separator).toStdString();
    std::string text;
    ForEachName([&text, &between](const std::string &device, const std::string &channel) {
        // Each pair adds at least the ':', so the text is empty only before the first pair, even
        // when names are empty. Pairs ("A", "1") and ("B", "") with ',' give "A:1,B:".
        if (!text.empty())
            text += between;
        text += device;
        text += ':';
        text += channel;
    });
    return QString::fromStdString(text);
}

int CPopTree::WidthNeeded() const
{
    return m_pTree ? m_pTree->WidthNeeded() : 0;
}

void CPopTree::resizeEvent(QResizeEvent *event)
{
    TqGUI::TqComboBoxPopupContainer::resizeEvent(event);
    if (m_pTree)
        m_pTree->setGeometry(rect());
}

void CPopTree::RefreshCheck()
{
    if (m_pTree)
        m_pTree->DefaultCheck();
}

void CPopTree::ReleaseTree()
{
    // Deleted at once, so this must not run from a slot of the tree's own signal. The null pointer
    // then sends the other methods down their no-tree branches.
    delete m_pTree;
    m_pTree = nullptr;
}

void CPopTree::mousePressEvent(QMouseEvent *event)
{
    // While the popup is open it receives presses made outside it too, so the combo box's style is
    // asked which part of the box, if any, lies under the pointer.
    if (auto *comboBox = qobject_cast<QComboBox *>(parentWidget())) {
        QStyleOptionComboBox option;
        option.initFrom(comboBox);
        option.editable = comboBox->isEditable();
        option.subControls = QStyle::SC_All;
        option.activeSubControls = QStyle::SC_ComboBoxArrow;
        const QStyle::SubControl hit
            = comboBox->style()->hitTestComplexControl(QStyle::CC_ComboBox, &option,
                                                       comboBox->mapFromGlobal(event->globalPos()),
                                                       comboBox);
        // An editable box opens only by its arrow, as a press in its text field sets the cursor;
        // any other box opens by a press on whichever part is hit.
        const bool onComboBox = comboBox->isEditable() ? hit == QStyle::SC_ComboBoxArrow
                                                       : hit != QStyle::SC_None;
        // Cleared again for any other press, so that a click elsewhere still reaches its target.
        setAttribute(Qt::WA_NoMouseReplay, onComboBox);
    }
    // This call closes a popup pressed outside its area, so the replay attribute has to be set
    // before it.
    QWidget::mousePressEvent(event);
}

void CPopTree::OnGetDevChannl(const QSet<QPair<int64_t, int>> &devChnList)
{
    // Stored before the emit, because the combo box reads Selected() from within the signal.
    m_selected = devChnList;
    emit SignalOkClicked();
}

} // namespace VarnelUI
