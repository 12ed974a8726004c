#pragma once
#include <KelvoComponent/KelvoComponentGlobal.h>

#include <QList>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QHBoxLayout;

namespace KelvoComponent {

// The host's split selector: one small button per window count offered, each drawn as its
// grid, and a custom-split button. A click checks the button and reports its count.
// GUI thread only.
class KELVOCOMPONENT_EXPORT SplitToolBar : public QWidget
{
    Q_OBJECT

public:
    explicit SplitToolBar(QWidget *parent = nullptr);
    ~SplitToolBar() override;

    // Offers these window counts, in this order (counts below 1 or above 64 are left out),
    // replacing the buttons offered before.
    void ShowSplit(const QList<int> &splitCounts);
    void HideCustom();
    // The counts offered, in order; 0 when none is checked.
    QList<int> SplitCounts() const;
    int CurrentSplit() const;

signals:
    void SignalSplit(int splitCount);
    void SignalCustomSplit();

private:
    QHBoxLayout *m_layout;           // on the bar
    QButtonGroup *m_group;           // child of the bar; its id is the count
    QAbstractButton *m_customButton; // child of the bar
};

} // namespace KelvoComponent
