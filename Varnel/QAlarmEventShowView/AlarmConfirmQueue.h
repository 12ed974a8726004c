#pragma once
#include <SystemCommon/AlarmEventDef.h>

#include <QDateTime>
#include <QList>
#include <QPair>

#include <functional>

namespace VarnelUI {

// The handling results of single events on their way to the alarm database. Each result waits
// at least kDelaySecs whole seconds after it was queued; at each tick every result that is due
// goes, in the order queued, in one write.
//
// A write that fails keeps its results queued, ahead of the younger ones, and the operator is
// told once until a write succeeds again. The next tick tries them again in one write; when
// that fails too, the batch is split in halves, and halves of halves, so that one record the
// database refuses cannot hold the others back: a record that fails on its own while another
// write of the same tick succeeds is dropped, with a log line naming its event. While no write
// succeeds at all (the database is away) nothing is dropped. Nothing is written twice. The
// listener hears of every result whose write has failed for the first time (held back, or
// refused and dropped) and of every such result written at last, so that its event can show
// unhandled meanwhile.
//
// A result of event id 0 (an event the database could not store) is refused: it has no row. A
// result in state 16 never takes the place of a queued result in state 2 of the same event; a
// result in state 2 takes the place of the held-back results of its event, which it supersedes.
// GUI thread only.
class AlarmConfirmQueue
{
public:
    static constexpr int kDelaySecs = 5;

    // Writes the records in one call; 0 when all were written. The queue's only way out.
    using Writer = std::function<int(const QList<AlarmEventHandleInfo_t> &)>;
    // Tells the operator (a host notification).
    using Notifier = std::function<void(const QString &)>;
    // The write result that means there is no database to write to: the results are dropped.
    static constexpr int kNowhereToWrite = -2;

    // Called after a write with the results whose write failed for the first time and the
    // results written after a failed write; never while the queue is being changed.
    using Listener = std::function<void(const QList<AlarmEventHandleInfo_t> &failed,
                                        const QList<AlarmEventHandleInfo_t> &saved)>;

    AlarmConfirmQueue(Writer writer, Notifier notifier, Listener listener = Listener());

    // false (and the operator is told) for an event that was never stored.
    bool Enqueue(const QDateTime &queuedAt, const AlarmEventHandleInfo_t &info);
    // Results whose write already failed elsewhere: held back as after a failed write of the
    // queue's own (due at the next tick, the operator told, the listener too).
    void HoldBack(const QDateTime &queuedAt, const QList<AlarmEventHandleInfo_t> &results);
    // The tick: writes what is due at now.
    void WriteDue(const QDateTime &now);
    // Writes everything queued, due or not, in one write (the list is going).
    void WriteAll();

    bool IsEmpty() const { return m_queue.isEmpty(); }
    int Size() const { return m_queue.size(); }

private:
    struct Entry
    {
        QDateTime queuedAt;
        AlarmEventHandleInfo_t info;
        bool failed = false; // its last write failed: due at once
    };

    // What a write did to results held back, for the listener.
    struct Outcome
    {
        QList<AlarmEventHandleInfo_t> failed;
        QList<AlarmEventHandleInfo_t> saved;
    };

    enum class Taken { Refused, Covered, Queued }; // Covered: a queued handled result stands for it

    // Enqueue's rules; failed: held back at once.
    Taken Append(const QDateTime &queuedAt, const AlarmEventHandleInfo_t &info, bool failed);
    // Writes the entries at these positions of the queue, one write, and then the halves of
    // a batch that failed again; removes what was written or dropped.
    void Write(const QList<int> &positions);
    // The part failed as a whole: writes its halves, and on failure theirs, down to single
    // records, which are refused.
    void WriteSplit(const QList<int> &part, QList<int> &written, QList<int> &refused);
    QList<AlarmEventHandleInfo_t> Records(const QList<int> &positions) const;
    // The records at these positions whose last write failed (held) or did not (!held).
    QList<AlarmEventHandleInfo_t> RecordsHeld(const QList<int> &positions, bool held) const;
    // The entries at these positions are held back for the next tick: the failure is reported
    // and the listener told of those that were not held back before.
    void HoldAll(const QList<int> &positions);
    void Remove(QList<int> positions);
    void ReportFailure();
    void Tell(const Outcome &outcome) const;

    Writer m_writer;
    Notifier m_notifier;
    Listener m_listener;
    QList<Entry> m_queue; // in the order queued
    bool m_failureReported = false;
};

} // namespace VarnelUI
