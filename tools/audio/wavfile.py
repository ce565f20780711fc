"""Reads and writes the game's WAV clips (16-bit PCM) as lists of floats in -1..1.

A clip may carry a "stmp" chunk: the fingerprint of what it was made from, so a generator can
tell an up-to-date clip from one to make again. The engine's reader skips chunks it does not know.
"""
import array
import struct
import sys

STAMP_CHUNK = b"stmp"


def _chunks(data):
    pos = 12
    while pos + 8 <= len(data):
        cid, size = data[pos:pos + 4], struct.unpack("<I", data[pos + 4:pos + 8])[0]
        yield cid, data[pos + 8:pos + 8 + size]
        pos += 8 + size + (size & 1)


def read(path):
    """(samples as floats of the first channel's mix, rate, stamp or None)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        raise ValueError("%s: not a WAV file" % path)
    fmt = pcm = stamp = None
    for cid, body in _chunks(data):
        if cid == b"fmt ":
            fmt = struct.unpack("<HHIIHH", body[:16])
        elif cid == b"data":
            pcm = body
        elif cid == STAMP_CHUNK:
            stamp = body.rstrip(b"\0").decode("ascii", "replace")
    if fmt is None or pcm is None:
        raise ValueError("%s: no fmt or data chunk" % path)
    tag, channels, rate, _, _, bits = fmt
    if tag != 1 or bits != 16:
        raise ValueError("%s: only 16-bit PCM is read here" % path)
    values = array.array("h")
    values.frombytes(pcm[:len(pcm) // 2 * 2])
    if sys.byteorder != "little":
        values.byteswap()
    if channels == 1:
        return [v / 32768.0 for v in values], rate, stamp
    frames = len(values) // channels
    return [sum(values[i * channels:(i + 1) * channels]) / (32768.0 * channels)
            for i in range(frames)], rate, stamp


def read_stamp(path):
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError:
        return None
    for cid, body in _chunks(data):
        if cid == STAMP_CHUNK:
            return body.rstrip(b"\0").decode("ascii", "replace")
    return None


def to_pcm16(samples):
    """Rounds to 16-bit without dither, so the same samples always give the same bytes."""
    out = array.array("h", (max(-32768, min(32767, int(round(s * 32767.0)))) for s in samples))
    if sys.byteorder != "little":
        out.byteswap()
    return out.tobytes()


def write(path, samples, rate, stamp=None):
    pcm = to_pcm16(samples)
    body = b"WAVE" + b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, rate, rate * 2, 2, 16)
    if stamp:
        text = stamp.encode("ascii")
        if len(text) & 1:
            text += b"\0"
        body += STAMP_CHUNK + struct.pack("<I", len(text)) + text
    body += b"data" + struct.pack("<I", len(pcm)) + pcm
    with open(path, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", len(body)) + body)
