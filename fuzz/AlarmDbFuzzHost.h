#pragma once
#include <SystemCommon/AlarmEventDBManager.h>

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

// Drives the stand-in's alarm database with arbitrary stored rows and an arbitrary query
// condition, and checks what must hold for any of them: a malformed condition is refused by
// every query with the out-arguments untouched; a well-formed one finds exactly the rows that
// it describes, every query agreeing with the others; a row reads back as it was stored. The
// fuzz target and the replay of kept inputs in the test suite share it. Needs a
// QGuiApplication (rows read back carry the default thumbnail); GUI thread only.
//
// Input layout (little-endian; a short input reads as if padded with zero bytes; a text is a
// uint16 length and that many bytes):
//   uint8 switches (bit 0: rows are written straight into the table, with the device id and
//   channel columns as given, instead of through InsertAlarmEvents);
//   the condition: int64 tStart, int64 tEnd, int32 iChannel, int32 deal type, int32 alarm type
//   for the two counting queries, texts strDevices and strAlarmTypes;
//   uint8 row count (modulo 9), then per row: int32 alarm type, int32 action, int32 handle
//   state, int64 alarm time, int64 device id, int32 channel, int64 handle time, uint8 row flags
//   (RowFlag), texts source id, source key, picture path, time text, handler, remark, info
//   bytes and extra data.
class AlarmDbFuzzHost
{
public:
    AlarmDbFuzzHost();
    ~AlarmDbFuzzHost();
    AlarmDbFuzzHost(const AlarmDbFuzzHost &) = delete;
    AlarmDbFuzzHost &operator=(const AlarmDbFuzzHost &) = delete;

    // Empty when every check held, otherwise what was broken.
    QString Run(const uint8_t *data, size_t size);

private:
    QTemporaryDir m_folder;
    AlarmEventDBManager m_database;
    QSqlDatabase m_rows;  // a second connection to the same file, for raw rows
    QString m_setupError; // the database could not be set up: every run says so
};
