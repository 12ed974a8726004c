/*
 * Collects handling results, writes them to the database in batches after a short delay and keeps
 * those that could not be written for another try. Entries wait in m_queue; WriteDue picks the due
 * ones by position and Write passes them to the writer, holding the batch on a first failure and
 * splitting it on a repeated one to find the records the database refuses. The listener hears of
 * newly failed records and of failed ones that were saved later, and the notifier gives the user
 * one message per run of failures. Positions are plain indexes, so the queue must not change
 * between collecting them and the final Remove; the writer therefore must not add entries.
 */
#include "AlarmConfirmQueue.h"

#include "AlarmTypeCodes.h"

#include <libtql/VkPrintLog.h>

#include <QCoreApplication>

#include <algorithm>

namespace VarnelUI {

namespace {

const char kLogFunction[] = "VarnelUI::QAlarmEventListsView::OnUpdateAlarmDB";

// Looks texts up in the translation context of the list view; under another context the existing
// translations would not be found.
QString tr(const char *text)
{
    return QCoreApplication::translate("VarnelUI::QAlarmEventListsView", text);
}

} // namespace

// The writer and the notifier are called without a test and must be callable; the listener may be
// empty.
AlarmConfirmQueue::AlarmConfirmQueue(Writer writer, Notifier notifier, Listener listener)
    : m_writer(std::move(writer))
    , m_notifier(std::move(notifier))
    , m_listener(std::move(listener))
{
}

bool AlarmConfirmQueue::Enqueue(const QDateTime &queuedAt, const AlarmEventHandleInfo_t &info)
{
    // A covered result counts as accepted too, because a handled entry for the same event is
    // already waiting.
    return Append(queuedAt, info, false) != Taken::Refused;
}

void AlarmConfirmQueue::HoldBack(const QDateTime &queuedAt,
                                 const QList<AlarmEventHandleInfo_t> &results)
{
    Outcome outcome;
    for (const AlarmEventHandleInfo_t &info : results) {
        // Entries go in already marked as failed, so the next WriteDue takes them without the
        // delay. Refused and covered ones are not reported as failed.
        if (Append(queuedAt, info, true) == Taken::Queued)
            outcome.failed.append(info);
    }
    if (outcome.failed.isEmpty())
        return;
    ReportFailure();
    Tell(outcome);
}

AlarmConfirmQueue::Taken AlarmConfirmQueue::Append(const QDateTime &queuedAt,
                                                   const AlarmEventHandleInfo_t &info, bool failed)
{
    // Without an event id there is no row to write to. This message comes for every such event and
    // does not depend on m_failureReported.
    if (info.iEventId == 0) {
        m_notifier(tr("The alarm database did not store this event: its handling result cannot "
                      "be saved."));
        return Taken::Refused;
    }
    const int eventId = info.iEventId;
    if (info.iHandleState != kHandleStateHandled) {
        // A queued handling must not be followed by a lesser state for the same event: with event
        // 7 waiting as handled, a confirmation of 7 is covered and the queue stays as it is.
        const bool handledQueued = std::any_of(m_queue.cbegin(), m_queue.cend(),
                                               [eventId](const Entry &entry) {
                                                   return entry.info.iEventId == eventId
                                                          && entry.info.iHandleState
                                                                 == kHandleStateHandled;
                                               });
        if (handledQueued)
            return Taken::Covered;
    } else {
        // The newer handling is what the row is to hold: the held-back ones go unwritten.
        m_queue.erase(std::remove_if(m_queue.begin(), m_queue.end(),
                                     [eventId](const Entry &entry) {
                                         // Just the failed entries of this event go. One still
                                         // waiting for its first write stays ahead of the new one,
                                         // so the newer result is written after it.
                                         return entry.failed && entry.info.iEventId == eventId;
                                     }),
                      m_queue.end());
    }
    m_queue.append(Entry{queuedAt, info, failed});
    return Taken::Queued;
}

void AlarmConfirmQueue::WriteDue(const QDateTime &now)
{
    // Whole seconds are compared: with a delay of 5, an entry queued at 10:00:00.900 is due from
    // 10:00:05.000. Failed entries do not wait.
    const qint64 nowSecs = now.toSecsSinceEpoch();
    QList<int> due;
    for (int i = 0; i < m_queue.size(); ++i) {
        const Entry &entry = m_queue.at(i);
        if (entry.failed || nowSecs >= entry.queuedAt.toSecsSinceEpoch() + kDelaySecs)
            due.append(i);
    }
    if (!due.isEmpty())
        Write(due);
}

void AlarmConfirmQueue::WriteAll()
{
    if (m_queue.isEmpty())
        return;
    QList<int> all;
    for (int i = 0; i < m_queue.size(); ++i)
        all.append(i);
    // One last attempt with everything, due or not. There is no splitting and no word to the
    // listener, and the queue is emptied whatever the result.
    const int result = m_writer(Records(all));
    if (result != 0) {
        tql::VkPrintLog::instance().Log(__FILE__, __LINE__, kLogFunction, "", tql::VK_LOG_INFO,
                                        "%d handling results could not be written: %d",
                                        m_queue.size(), result);
    }
    m_queue.clear();
}

void AlarmConfirmQueue::Write(const QList<int> &positions)
{
    // True when at least one entry has failed before. It decides below whether a failing batch is
    // split or merely held.
    const bool retry = std::any_of(positions.cbegin(), positions.cend(),
                                   [this](int i) { return m_queue.at(i).failed; });
    const int result = m_writer(Records(positions));
    Outcome outcome;
    if (result == 0) {
        // A success ends the run of failures, so the next failure is shown to the user again.
        m_failureReported = false;
        // Just the entries that had failed before are reported as saved. They must be read before
        // Remove, which makes the positions invalid.
        outcome.saved = RecordsHeld(positions, true);
        Remove(positions);
        Tell(outcome);
        return;
    }
    if (result == kNowhereToWrite) {
        tql::VkPrintLog::instance().Log(__FILE__, __LINE__, kLogFunction, "", tql::VK_LOG_INFO,
                                        "no alarm database: %d handling results dropped",
                                        positions.size());
        Remove(positions);
        return;
    }
    // A first failure is held whole and tried again at the next tick. A single entry has no other
    // half to compare with, so it stays queued as long as its write fails.
    if (!retry || positions.size() == 1) {
        HoldAll(positions);
        return;
    }
    // One half written shows the database is there and the other half holds what it refuses;
    // neither written: the database itself fails, and everything waits for the next tick.
    QList<int> written;
    QList<QList<int>> failedHalves;
    // With five positions half is 2, giving parts of two and three; at least two positions are
    // left here, so neither part is empty.
    const int half = positions.size() / 2;
    for (const QList<int> &part : {positions.mid(0, half), positions.mid(half)}) {
        if (m_writer(Records(part)) == 0)
            written.append(part);
        else
            failedHalves.append(part);
    }
    if (written.isEmpty()) {
        HoldAll(positions);
        return;
    }
    m_failureReported = false;
    QList<int> refused;
    for (const QList<int> &part : qAsConst(failedHalves))
        WriteSplit(part, written, refused);
    for (int i : qAsConst(refused)) {
        // The event id is read through the position, so logging has to precede the removal.
        tql::VkPrintLog::instance().Log(__FILE__, __LINE__, kLogFunction, "", tql::VK_LOG_INFO,
                                        "the alarm database refused the handling result of "
                                        "event %d: dropped",
                                        m_queue.at(i).info.iEventId);
    }
    outcome.saved = RecordsHeld(written, true);
    // Refused entries that were already held are left out, since the listener was told of their
    // failure earlier.
    outcome.failed = RecordsHeld(refused, false);
    // Written and refused entries are removed in one call; two calls would leave the second with
    // shifted positions.
    written.append(refused);
    Remove(written);
    Tell(outcome);
}

void AlarmConfirmQueue::WriteSplit(const QList<int> &part, QList<int> &written, QList<int> &refused)
{
    // The caller has already seen the writer fail on this part, so a part of one is itself the
    // refused record.
    if (part.size() == 1) {
        refused.append(part);
        return;
    }
    // Example: for positions 2, 3, 4 with 3 refused, 2 is written, the pair 3 and 4 fails, then 3
    // ends in refused and 4 in written.
    const int half = part.size() / 2;
    for (const QList<int> &piece : {part.mid(0, half), part.mid(half)}) {
        if (m_writer(Records(piece)) == 0)
            written.append(piece);
        else
            WriteSplit(piece, written, refused);
    }
}

QList<AlarmEventHandleInfo_t> AlarmConfirmQueue::Records(const QList<int> &positions) const
{
    QList<AlarmEventHandleInfo_t> records;
    records.reserve(positions.size());
    for (int i : positions)
        records.append(m_queue.at(i).info);
    return records;
}

QList<AlarmEventHandleInfo_t> AlarmConfirmQueue::RecordsHeld(const QList<int> &positions,
                                                             bool held) const
{
    QList<AlarmEventHandleInfo_t> records;
    for (int i : positions) {
        if (m_queue.at(i).failed == held)
            records.append(m_queue.at(i).info);
    }
    return records;
}

void AlarmConfirmQueue::HoldAll(const QList<int> &positions)
{
    Outcome outcome;
    // Collected before the flags are set; afterwards every position would count as held and the
    // list would be empty.
    outcome.failed = RecordsHeld(positions, false);
    for (int i : positions)
        m_queue[i].failed = true;
    ReportFailure();
    Tell(outcome);
}

void AlarmConfirmQueue::Remove(QList<int> positions)
{
    // Highest position first, so the lower ones stay valid: removing 1 before 3 would take out
    // what used to be at 4. The by-value parameter leaves the caller's list unsorted.
    std::sort(positions.begin(), positions.end(), std::greater<int>());
    for (int i : qAsConst(positions))
        m_queue.removeAt(i);
}

void AlarmConfirmQueue::ReportFailure()
{
    if (m_failureReported)
        return;
    // Set before the notifier runs, so a failure that occurs while the message is showing does not
    // raise a second one.
    m_failureReported = true;
    m_notifier(tr("The handling results could not be saved to the alarm database; they are "
                  "kept and saved again shortly."));
}

void AlarmConfirmQueue::Tell(const Outcome &outcome) const
{
    // Both callers in this class tell the listener last, after the queue has been updated, so the
    // listener sees the final state.
    if (m_listener && (!outcome.failed.isEmpty() || !outcome.saved.isEmpty()))
        m_listener(outcome.failed, outcome.saved);
}

} // namespace VarnelUI
