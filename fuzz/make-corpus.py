#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_receive: real frames from the ESC, whole,
back to back and between noise. Each file is the byte stream as sent."""
import pathlib
import struct

HERE = pathlib.Path(__file__).resolve().parent / "corpus"


def checksum(payload):
    acc = 0x5555
    for i, b in enumerate(payload):
        acc ^= (b << (i % 8)) & 0xFFFF
    return ((acc & 0xFF) + (acc >> 8)) & 0xFF


def frame(ptype, payload, corrupt=False):
    cs = checksum(payload) ^ (0x5A if corrupt else 0)
    return bytes([0xFF] * 4 + [ptype, len(payload), cs]) + bytes(payload)


def record(fmt=2, version=b"2.4.1"):
    r = bytearray(94)
    r[0:5] = bytes([1, 1, 1, 0, 1])
    r[7:9] = bytes([1, 2])
    r[22:26] = struct.pack("<f", 0.5)
    r[26:30] = struct.pack("<f", 0.02)
    r[42:50] = struct.pack("<ff", 5.0, 5.0)
    r[60:62] = struct.pack("<H", 10)
    r[69:71] = struct.pack("<H", 200)
    r[72] = fmt
    r[73:73 + len(version)] = version
    return bytes(r)


def ack(*payload):
    return frame(0, bytes(payload))


NOISE = bytes([0x13, 0x00, 0x7E, 0xFE]) + bytes([0xFF] * 4) + bytes([0, 200, 0x41]) + bytes(range(20))

seeds = {
    "settings": frame(2, record()),
    "settings-incompatible": frame(2, record(3, b"1.4.0")),
    "settings-bad-checksum": frame(2, record(), corrupt=True),
    "settings-incompatible-bad-checksum": frame(2, record(3, b"1.4.0"), corrupt=True),
    "settings-short": frame(2, record()[:80]),
    "ack-write": ack(3),
    "ack-ping": ack(1),
    "ack-commands": b"".join(ack(5, c) for c in range(7)),
    "ack-short-command": ack(5, 2) + ack(5),
    "ack-bad-checksum-then-good": frame(0, b"\x03", corrupt=True) + ack(3),
    "gyro-reading": frame(7, b"\xfb\xff"),
    "command-5-answer": ack(5, 5) + frame(7, b"\x10\x00"),
    "connect-then-write": frame(2, record()) + ack(3) + ack(5, 3),
    "noise-between-frames": NOISE + ack(3) + NOISE + frame(2, record()),
    "oversize-length": bytes([0xFF] * 4 + [0, 151, 0]) + bytes(10) + ack(3),
    "empty-payload": frame(9, b"") + ack(3),
    "sync-inside-payload": frame(2, record()[:40] + bytes([0xFF] * 4) + record()[44:]),
    "long-sync-run": bytes([0xFF] * 9) + bytes([0, 1, checksum(b"\x03"), 3]),
    "sync-run-past-256": bytes([0xFF] * 258) + bytes([0, 1, checksum(b"\x03"), 3]),
    "empty-frame-after-ack": ack(3) + ack() + ack(5, 2) + ack(5) + frame(7, b"\xfb"),
    "back-to-back-no-sync": ack(3) + bytes([0, 2, checksum(b"\x05\x01"), 5, 1]),
    "power-on-garbage": b"\x00\x00\x01\xaa\x00" + frame(2, record()),
}

HERE.mkdir(exist_ok=True)
for stale in HERE.iterdir():
    stale.unlink()
for name, data in seeds.items():
    (HERE / name).write_bytes(data)
print(f"{len(seeds)} seeds in {HERE}")
