#include <UICommonModule/CCheckComboBox.h>

#include <TqGui/TqDropDown.h>

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QStylePainter>

namespace UICommonMdl {

namespace {

const int kDataRole = Qt::UserRole;
const int kTypeRole = Qt::UserRole + 1;

bool isSelectAll(const QStandardItem *item)
{
    return item->data(kTypeRole).toInt() == CCheckComboBox::SelectAllItem;
}

bool isChecked(const QStandardItem *item)
{
    return item->checkState() != Qt::Unchecked;
}

} // namespace

CCheckComboBox::CCheckComboBox(QWidget *parent)
    : QComboBox(parent)
    , m_model(new QStandardItemModel(this))
{
    setModel(m_model);
    // The default popup delegate of some styles draws items as menu entries, without their
    // check boxes.
    setItemDelegate(new QStyledItemDelegate(this));
    view()->viewport()->installEventFilter(this);
}

CCheckComboBox::~CCheckComboBox() = default;

void CCheckComboBox::RemoveAllItem()
{
    m_model->clear();
}

void CCheckComboBox::AppendItem(const QString &text, const QVariant &data, int itemType,
                                Qt::CheckState state)
{
    auto *item = new QStandardItem(text); // owned by m_model
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setData(data, kDataRole);
    item->setData(itemType, kTypeRole);
    item->setCheckState(state == Qt::Unchecked ? Qt::Unchecked : Qt::Checked);
    m_model->appendRow(item);
    if (itemType != SelectAllItem)
        SyncSelectAll();
}

void CCheckComboBox::SetAllCheckState(bool checked)
{
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_model->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void CCheckComboBox::GetAllCheckedData(std::vector<QVariant> &data) const
{
    data.clear();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QStandardItem *item = m_model->item(row);
        if (isChecked(item))
            data.push_back(item->data(kDataRole));
    }
}

void CCheckComboBox::GetAllData(std::vector<QVariant> &data) const
{
    data.clear();
    for (int row = 0; row < m_model->rowCount(); ++row)
        data.push_back(m_model->item(row)->data(kDataRole));
}

bool CCheckComboBox::ModifyItem(const QString &text, const QVariant &data)
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QStandardItem *item = m_model->item(row);
        if (item->data(kDataRole) == data) {
            item->setText(text);
            return true;
        }
    }
    return false;
}

void CCheckComboBox::SetCurrentText(const QString &text)
{
    m_text = text;
    update();
}

QString CCheckComboBox::GetCurrentText() const
{
    return m_text;
}

void CCheckComboBox::SetPopupViewMinimumHeight(int height)
{
    view()->setMinimumHeight(height);
}

bool CCheckComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != view()->viewport())
        return QComboBox::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The release toggles; a press must not close the drop-down.
        m_pressedInList = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        return true;
    case QEvent::MouseButtonRelease: {
        // The release of the click that opened the drop-down lands here too: it toggles nothing.
        const bool pressedHere = m_pressedInList;
        m_pressedInList = false;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QModelIndex index = view()->indexAt(mouse->pos());
        if (pressedHere && mouse->button() == Qt::LeftButton && index.isValid())
            ToggleRow(index.row());
        return true; // keeps the drop-down open
    }
    default: return QComboBox::eventFilter(watched, event);
    }
}

void CCheckComboBox::showPopup()
{
    m_pressedInList = false;
    QComboBox::showPopup();
    TqGUI::Standin::PlaceDropDown(this, view()->window());
}

void CCheckComboBox::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText = m_text;
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void CCheckComboBox::ToggleRow(int row)
{
    QStandardItem *item = m_model->item(row);
    if (!item)
        return;
    const bool checked = !isChecked(item);
    if (isSelectAll(item)) {
        SetAllCheckState(checked);
    } else {
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        SyncSelectAll();
    }
    emit SignalItemClicked(item->text());
}

void CCheckComboBox::SyncSelectAll()
{
    QStandardItem *selectAll = SelectAll();
    if (!selectAll)
        return;
    bool all = true;
    for (int row = 0; row < m_model->rowCount() && all; ++row) {
        const QStandardItem *item = m_model->item(row);
        all = isSelectAll(item) || isChecked(item);
    }
    selectAll->setCheckState(all ? Qt::Checked : Qt::Unchecked);
}

QStandardItem *CCheckComboBox::SelectAll() const
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QStandardItem *item = m_model->item(row);
        if (isSelectAll(item))
            return item;
    }
    return nullptr;
}

} // namespace UICommonMdl
