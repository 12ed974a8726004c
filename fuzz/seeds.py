#!/usr/bin/env python3
"""Writes the starting inputs of the fuzz targets (seed-*): fuzz_alarmtexts's into
corpus/alarmtexts/, one record of each kind whose texts differ (the layout AlarmTextsFuzzHost.h
describes), and fuzz_alarmdb's into corpus/alarmdb/, one kind of condition or stored row each
(the layout AlarmDbFuzzHost.h describes). Inputs that the fuzzer found faults with sit beside
them under their own names; this script leaves those alone."""
import os
import struct

SKIP_ACS, VALID, NO_MODULE_DEVICES = 1, 2, 4


def record(alarm_type, action=1, flags=0, utc=0, time=1_700_000_000, switches=VALID,
           info=b"", source=b"5000000001$1$0$1", key=b"KEY", extra=b"", ext=b""):
    def text(b):
        return struct.pack("<H", len(b)) + b
    return (struct.pack("<iiiiqB", alarm_type, action, flags, utc, time, switches)
            + info.ljust(256, b"\0")[:256] + text(source) + text(key) + text(extra) + ext)


def temperature(value, unit, size=281):
    data = bytearray(b"\xab" * size)
    data[272:276] = struct.pack("<f", value)
    data[276:280] = struct.pack("<i", unit)
    return bytes(data)


SEEDS = {
    "tripwire-vehicle": record(302, info=b"vehicle"),
    "intrusion-nonmotor-disappear": record(303, action=2, info=b"nonmotor"),
    "counting-enter": record(316, info=b"number_enter"),
    "crowd-both": record(856, info=b"crowd_density_exceed"),
    "people-number": record(826, info=b"NumDetection$12"),
    "info-without-nul": record(5, info=b"x" * 256),
    "zone-bypass": record(50, flags=4 | 16, source=b"5000000003$1$0$2"),
    "subsystem-arming": record(52, flags=3, source=b"5000000003$1$0$1"),
    "temperature-text": record(183, info=b"Zone$36.5$0$1", extra=b"$36.5$1$0"),
    "mask-temperature-celsius": record(184, ext=temperature(36.5, 0)),
    "mask-temperature-279": record(184, ext=temperature(36.5, 0, size=279)),
    "speeding": record(562, extra=b"AB123$80"),
    "face-access-controller": record(579, source=b"5000000006$1$0$1", extra=b"North|1001|Alice"),
    "door-forced-skip": record(24, switches=SKIP_ACS | VALID, utc=3600),
    "door-held-invalid": record(25, action=2, switches=0, utc=-7200),
    "whole-device-id": record(302, source=b"5000000002", switches=VALID | NO_MODULE_DEVICES),
    "negative-time": record(24, time=-86400, utc=-3600, source=b"-1$1$0$1"),
    "acs-shift-below-int64-min": record(579, time=-(2**63), utc=-1, source=b"5000000001$1$0$1"),
}

RAW_ROWS = 1
ROW_VALID, ROW_SKIP_ACS, NULL_DEVICE, NULL_CHANNEL, NULL_HANDLE_TIME = 1, 2, 4, 8, 16
DAY = 1_700_000_000


def sized(b):
    return struct.pack("<H", len(b)) + b


def row(alarm_type=302, action=1, state=16, time=DAY, device=12, channel=3, handle_time=DAY + 60,
        flags=ROW_VALID, source=None, key=b"KEY", pic=b"/snapshots/1.jpg", time_text=b"2023-11-14 22:13:20",
        handler=b"", remark=b"", info=b"vehicle", ext=b""):
    if source is None:
        source = b"%d$1$0$%d" % (device, channel)
    return (struct.pack("<iiiqqiqB", alarm_type, action, state, time, device, channel, handle_time, flags)
            + b"".join(sized(t) for t in (source, key, pic, time_text, handler, remark, info, ext)))


def query(rows, devices=b"", types=b"", start=DAY - 3600, end=DAY + 3600, channel=-1, deal=-1,
          alarm_type=-1, switches=0):
    return (struct.pack("<Bqqiii", switches, start, end, channel, deal, alarm_type)
            + sized(devices) + sized(types) + struct.pack("<B", len(rows)) + b"".join(rows))


DAY_ROWS = [row(302, state=16), row(303, state=2, handler=b"night", remark=b"checked"),
            row(5, channel=4, state=16), row(302, device=13, state=2), row(302, time=DAY - 86400)]

DB_SEEDS = {
    "devices-and-types": query(DAY_ROWS, devices=b"(12)", types=b"(302,303)"),
    "channel": query(DAY_ROWS, devices=b"(12,13)", channel=3),
    "unhandled-of-one-type": query(DAY_ROWS, deal=16, alarm_type=302),
    "handled-everywhere": query(DAY_ROWS, deal=2),
    "window-reversed": query(DAY_ROWS, start=DAY + 1, end=DAY - 1),
    "extreme-times": query([row(time=-(2**63)), row(time=2**63 - 1, handle_time=-(2**63))],
                           start=-(2**63), end=2**63 - 1),
    "source-without-channel": query([row(source=b"12"), row(source=b"x$1$0$y")], channel=0),
    "batch-with-invalid-state": query([row(state=16), row(state=7)]),
    "raw-null-columns": query([row(flags=NULL_DEVICE | NULL_CHANNEL | NULL_HANDLE_TIME),
                               row(device=-1, channel=-5)], switches=RAW_ROWS),
    "raw-disagreeing-source": query([row(source=b"99$1$0$9", device=12, channel=3)],
                                    devices=b"(12)", channel=3, switches=RAW_ROWS),
    "raw-long-info": query([row(info=b"i" * 300), row(info=b"a\0b" + b"\xff" * 10)], switches=RAW_ROWS),
    "raw-invalid-state": query([row(state=7), row(state=2)], switches=RAW_ROWS),
    "malformed-space": query(DAY_ROWS, devices=b"(12, 13)"),
    "malformed-plus": query(DAY_ROWS, types=b"(+302)"),
    "malformed-empty-list": query(DAY_ROWS, devices=b"()"),
    "malformed-trailing": query(DAY_ROWS, devices=b"(12)x"),
    "device-id-overflow": query(DAY_ROWS, devices=b"(9223372036854775808)"),
    "type-beyond-int32": query(DAY_ROWS, types=b"(2147483648)"),
    "bad-deal-type": query(DAY_ROWS, deal=5),
    "too-many-ids": query(DAY_ROWS, devices=b"(" + b",".join([b"1"] * 32000) + b")"),
}


def write(folder, seeds):
    os.makedirs(folder, exist_ok=True)
    for name, data in seeds.items():
        with open(os.path.join(folder, "seed-" + name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    corpus = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")
    write(os.path.join(corpus, "alarmtexts"), SEEDS)
    write(os.path.join(corpus, "alarmdb"), DB_SEEDS)
