#!/usr/bin/env python3
"""Writes the starting inputs of fuzz_alarmtexts (seed-*) into corpus/alarmtexts/, one record
of each kind whose texts differ. The layout is the one AlarmTextsFuzzHost.h describes. Inputs
that the fuzzer found faults with sit beside them under their own names; this script leaves
those alone."""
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

if __name__ == "__main__":
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "alarmtexts")
    os.makedirs(folder, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(folder, "seed-" + name), "wb") as f:
            f.write(data)
