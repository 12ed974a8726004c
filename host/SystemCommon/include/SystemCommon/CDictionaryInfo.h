#pragma once
#include <SystemCommon/SystemCommonGlobal.h>

#include <QObject>

// The host's data dictionary. The module's dialogs and text builders each own one, created
// without a parent, and read nothing from it.
class SYSTEMCOMMON_EXPORT CDictionaryInfo : public QObject
{
    Q_OBJECT

public:
    explicit CDictionaryInfo(QObject *parent = nullptr);
    ~CDictionaryInfo() override;
};
